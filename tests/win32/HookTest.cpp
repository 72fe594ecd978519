// The hook through the real transfers and platform, into a stand-in game whose own thread calls the
// routine without pause while the bytes go in.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "game/GameProcess.h"
#include "game/Hook.h"
#include "game/ProcessMemory.h"
#include "game/Win32GamePlatform.h"
#include "support/GameDriver.h"
#include "support/Programs.h"

namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t RoutineAddress = 0x46624E;
const std::vector<std::uint8_t> HookBytes = {0x89, 0x0D, 0xF0, 0xFF, 0x48, 0x00, 0xC2, 0x08, 0x00};
// Every round starts a fresh game, so that each one patches the game's own code.
constexpr int Rounds = 10;

TEST(HookInARunningGame, GoesInWhileAThreadCallsTheRoutineAndTheGameLivesOn) {
  for (int round = 0; round < Rounds; ++round) {
    SCOPED_TRACE(round);
    GameDriver game(std::string(), GameDriver::RoutineCalls::WithoutPause);
    ASSERT_TRUE(game.BusyCallsGoOn(1000));
    Win32GamePlatform platform;
    GameProcess hGameProcess(platform);
    hGameProcess.Attach(platform.OpenProcess(GameProcessAccess, false, game.ProcessId()));
    ASSERT_NE(hGameProcess.Handle(), 0u);
    ProcessMemory memory(hGameProcess);

    const HookInstall hook = InstallHook(platform, hGameProcess.Handle(), memory);
    EXPECT_EQ(hook.outcome, HookOutcome::Installed);
    EXPECT_FALSE(hook.protectionLeft);
    ASSERT_TRUE(game.BusyCallsGoOn(10000)) << "the game ended with code " << game.ExitCode();
    EXPECT_EQ(game.ReadBytes(RoutineAddress, HookBytes.size()), HookBytes);
    // The hooked routine now publishes what the thread passes: the item the player opened last.
    EXPECT_EQ(game.Slot(), game.Records()[0]);
    ASSERT_TRUE(game.OpenItem(3));
    EXPECT_TRUE(game.BusyCallsGoOn(10000));
    EXPECT_EQ(game.Slot(), game.Records()[3]);
    EXPECT_TRUE(game.Responding());
  }
}

// Where a suspended thread of another process goes on; 0 when it cannot be read.
DWORD InstructionPointerOf(HANDLE thread) {
  if (SuspendThread(thread) == DWORD(-1)) return 0;
  CONTEXT context{};
  context.ContextFlags = CONTEXT_CONTROL;
  const DWORD at = GetThreadContext(thread, &context) ? context.Eip : 0;
  ResumeThread(thread);
  return at;
}

// A thread of the game that never leaves the routine's first bytes: a jump to itself there.
TEST(HookInARunningGame, AThreadThatStaysInThePatchRefusesItAndIsLetGo) {
  GameDriver game;
  const std::vector<std::uint8_t> jumpToItself = {0xEB, 0xFE};
  game.WriteBytes(RoutineAddress, jumpToItself);
  const std::vector<std::uint8_t> code = game.ReadBytes(RoutineAddress, 16);
  Win32GamePlatform platform;
  GameProcess hGameProcess(platform);
  hGameProcess.Attach(platform.OpenProcess(GameProcessAccess, false, game.ProcessId()));
  ASSERT_NE(hGameProcess.Handle(), 0u);
  const HANDLE parked = OpenThread(THREAD_ALL_ACCESS, FALSE, game.StartThreadAt(RoutineAddress));
  ASSERT_NE(parked, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return InstructionPointerOf(parked) == RoutineAddress; }, 5s));
  ProcessMemory memory(hGameProcess);

  EXPECT_EQ(InstallHook(platform, hGameProcess.Handle(), memory).outcome, HookOutcome::ThreadInRoutine);
  EXPECT_EQ(game.ReadBytes(RoutineAddress, 16), code);
  // Both threads run again: neither is left suspended.
  EXPECT_EQ(SuspendThread(parked), 0u);
  ResumeThread(parked);
  EXPECT_TRUE(game.Responding());

  // Once the thread is gone, the same press goes through.
  ASSERT_TRUE(TerminateThread(parked, 0));
  ASSERT_EQ(WaitForSingleObject(parked, 5000), WAIT_OBJECT_0);
  CloseHandle(parked);
  EXPECT_EQ(InstallHook(platform, hGameProcess.Handle(), memory).outcome, HookOutcome::Installed);
  EXPECT_EQ(game.ReadBytes(RoutineAddress, HookBytes.size()), HookBytes);
  ASSERT_TRUE(game.OpenItem(2));
  EXPECT_EQ(game.Slot(), game.Records()[2]);
}

}  // namespace
