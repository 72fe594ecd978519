/*
 * Checks, against a fake platform, how AttachGame finds the game's window and what becomes of the
 * process handle its owner holds. A table row sets the windows and the process ids that can be
 * opened, then states the result, the handle left in the owner and the id asked for. A separate
 * test takes the owner alone through Attach and Reset and compares the list of closed handles.
 */
#include "game/GameProcess.h"

#include <gtest/gtest.h>

#include "CaseName.h"

#include <optional>
#include <string>
#include <vector>

#include "fakes/FakeGamePlatform.h"

namespace {

constexpr const char* Class = "SHADOW_FLARE";
constexpr const char* Title = "ShadowFlare for Window98/Me/2000/XP";
constexpr std::uint32_t GamePid = 4242;
constexpr PlatformHandle Earlier = 0x77;  // what hGameProcess holds before the call
constexpr PlatformHandle Opened = 0x104;  // the fake's first handle

struct Case {
  const char* name;
  std::vector<FakeGamePlatform::Window> windows;
  std::vector<std::uint32_t> openable;
  AttachResult result;
  PlatformHandle hGameProcess;
  std::optional<std::uint32_t> openedId;  // the process id asked for; none: no open at all
};

// Unless one window matches both class and title, the owner keeps Earlier and no open is tried.
// Once an open is tried and refused, the owner ends with 0, so the old handle does not survive a
// failed attach.
const Case cases[] = {
    {"no window", {}, {GamePid}, AttachResult::NoGameWindow, Earlier, std::nullopt},
    {"right class, other title",
     {{Class, "ShadowFlare", GamePid}},
     {GamePid},
     AttachResult::NoGameWindow,
     Earlier,
     std::nullopt},
    {"right title, other class",
     {{"SHADOWFLARE", Title, GamePid}},
     {GamePid},
     AttachResult::NoGameWindow,
     Earlier,
     std::nullopt},
    {"process refused", {{Class, Title, GamePid}}, {}, AttachResult::ProcessRefused, 0, GamePid},
    {"owner not found opens id 0", {{Class, Title, 0}}, {GamePid}, AttachResult::ProcessRefused, 0, 0u},
    {"attached",
     {{"Notepad", "Untitled", 7}, {Class, Title, GamePid}},
     {GamePid},
     AttachResult::Attached,
     Opened,
     GamePid},
};

class AttachGameTest : public testing::TestWithParam<Case> {};

TEST_P(AttachGameTest, FindsTheWindowAndOpensItsProcess) {
  const Case& c = GetParam();
  FakeGamePlatform platform;
  platform.windows = c.windows;
  platform.openable = c.openable;
  GameProcess hGameProcess(platform);
  // A non-zero handle held beforehand tells an owner left alone from one that was emptied.
  hGameProcess.Attach(Earlier);

  EXPECT_EQ(AttachGame(platform, hGameProcess), c.result);
  EXPECT_EQ(hGameProcess.Handle(), c.hGameProcess);
  if (!c.openedId) {
    EXPECT_TRUE(platform.opened.empty());
    return;
  }
  // Fatal, because the checks below index the first open.
  ASSERT_EQ(platform.opened.size(), 1u);
  EXPECT_EQ(platform.opened[0].access, 0x1F0FFFu);
  EXPECT_FALSE(platform.opened[0].inheritHandle);
  EXPECT_EQ(platform.opened[0].processId, *c.openedId);
}

INSTANTIATE_TEST_SUITE_P(Cases, AttachGameTest, testing::ValuesIn(cases), CaseName());

// The owner closes each handle it gives up exactly once, and never the "no handle" 0.
TEST(GameProcess, ClosesWhatItGivesUpOnce) {
  FakeGamePlatform platform;
  GameProcess hGameProcess(platform);
  hGameProcess.Reset();
  hGameProcess.Attach(0);
  EXPECT_TRUE(platform.closed.empty());

  // Attaching Opened closes Earlier; the second Reset finds no handle and adds nothing to the
  // list.
  hGameProcess.Attach(Earlier);
  hGameProcess.Attach(Opened);
  EXPECT_EQ(platform.closed, std::vector<PlatformHandle>{Earlier});
  hGameProcess.Reset();
  hGameProcess.Reset();
  EXPECT_EQ(platform.closed, (std::vector<PlatformHandle>{Earlier, Opened}));
  EXPECT_EQ(hGameProcess.Handle(), 0u);
}

}  // namespace
