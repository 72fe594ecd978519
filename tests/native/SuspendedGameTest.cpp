#include "game/SuspendedGame.h"

#include <gtest/gtest.h>

#include <new>
#include <vector>

#include "CaseName.h"
#include "fakes/FakeGamePlatform.h"

namespace {

using Step = FakeGamePlatform::Step;
using Thread = FakeGamePlatform::Thread;

constexpr PlatformHandle Game = 0x104;

// One step of the suspension throws, as an allocation that fails there would.
struct ThrowCase {
  const char* name;
  Step step;
  int call;
  int heldBefore;  // threads suspended by then, which must run again
};

const ThrowCase throwCases[] = {
    {"the first listing", Step::ThreadIds, 0, 0},
    {"the listing after the first round", Step::ThreadIds, 1, 2},
    {"opening the second thread", Step::OpenThread, 1, 1},
    {"suspending the second thread", Step::SuspendThread, 1, 1},
    {"looking where the second thread stands", Step::InstructionPointer, 1, 2},
    {"opening a thread that started meanwhile", Step::OpenThread, 2, 2},
};

class HoldThrowTest : public testing::TestWithParam<ThrowCase> {};

// Every thread that was suspended runs again and every handle it opened is closed, though its
// constructor never finished.
TEST_P(HoldThrowTest, LeavesNoThreadSuspendedAndNoHandleOpen) {
  FakeGamePlatform platform;
  platform.threads = {{1}, {2}, {.id = 3, .firstListing = 1}};
  platform.throwAt = FakeGamePlatform::Throw{GetParam().step, GetParam().call};
  EXPECT_THROW(SuspendedGame(platform, Game), std::bad_alloc);
  int suspended = 0;
  for (const Thread& thread : platform.threads) {
    SCOPED_TRACE(thread.id);
    EXPECT_EQ(thread.suspendCount, 0);
    EXPECT_EQ(thread.openHandles, 0);
    suspended += thread.suspensions;
  }
  EXPECT_EQ(suspended, GetParam().heldBefore);
}

INSTANTIATE_TEST_SUITE_P(Steps, HoldThrowTest, testing::ValuesIn(throwCases), CaseName());

TEST(SuspendedGame, HoldsEveryThreadUntilItGoes) {
  FakeGamePlatform platform;
  platform.threads = {{1}, {2}, {.id = 3, .firstListing = 1}};
  {
    const SuspendedGame game(platform, Game);
    EXPECT_TRUE(game.StandsStill());
    EXPECT_TRUE(platform.GameStandsStill());
  }
  for (const Thread& thread : platform.threads) {
    EXPECT_EQ(thread.suspensions, 1) << thread.id;
    EXPECT_EQ(thread.suspendCount, 0) << thread.id;
    EXPECT_EQ(thread.openHandles, 0) << thread.id;
  }
}

// Suspending the editor's own threads would stop the editor itself.
TEST(SuspendedGame, NeverHoldsTheEditorsOwnProcess) {
  FakeGamePlatform platform;
  platform.openable = {platform.editorProcessId};
  const PlatformHandle own = platform.OpenProcess(0x1F0FFF, false, platform.editorProcessId);
  const SuspendedGame game(platform, own);
  EXPECT_FALSE(game.StandsStill());
  EXPECT_EQ(platform.listings, 0);
  EXPECT_EQ(platform.threads[0].suspensions, 0);
}

}  // namespace
