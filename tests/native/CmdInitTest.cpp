#include "game/CmdInit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fakes/FakeDialogs.h"
#include "fakes/FakeForm.h"
#include "fakes/FakeGameMemory.h"
#include "fakes/FakeGamePlatform.h"
#include "game/Hook.h"

namespace {

using Op = FakeGameMemory::Op;

constexpr std::uint32_t GamePid = 4242;
constexpr std::uint32_t PatchStart = 0x46624E;
const std::vector<std::uint8_t> Patch = {0x89, 0x0D, 0xF0, 0xFF, 0x48, 0x00, 0xC2, 0x08, 0x00};
constexpr std::uint8_t GameCode = 0xCC;  // what the game has at the patch before it goes in

// The game running with its code mapped around the patch, the window as Form_Load leaves it.
struct CmdInitTest : testing::Test {
  CmdInitTest() {
    platform.windows = {{"SHADOW_FLARE", "ShadowFlare for Window98/Me/2000/XP", GamePid}};
    platform.openable = {GamePid};
    memory.Map(PatchStart - 16, 48);
    for (std::uint32_t a = PatchStart - 16; a < PatchStart + 32; ++a) memory.Poke(a, GameCode);
    form.SetEnabled(Control::CmdRead, false);
  }

  void Press() { CmdInit_Click(platform, memory, form, dialogs, hGameProcess); }

  std::vector<std::uint8_t> PatchBytes() const {
    std::vector<std::uint8_t> bytes;
    for (std::uint32_t i = 0; i < Patch.size(); ++i) bytes.push_back(memory.PeekByte(PatchStart + i));
    return bytes;
  }

  void ExpectNotAttached() const {
    EXPECT_TRUE(form.Enabled(Control::CmdInit));
    EXPECT_FALSE(form.Enabled(Control::CmdRead));
    EXPECT_EQ(hGameProcess.Handle(), 0u);
  }

  void ExpectOneMessage(const char* text, MessageStyle style, const char* title) const {
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, text);
    EXPECT_EQ(dialogs.messages[0].style, style);
    EXPECT_EQ(dialogs.messages[0].title, title);
  }

  FakeGamePlatform platform;
  FakeGameMemory memory;
  FakeForm form;
  FakeDialogs dialogs;
  GameProcess hGameProcess{platform};
};

TEST_F(CmdInitTest, GameNotRunningAsksToStartItAndStaysNotAttached) {
  platform.windows.clear();
  Press();
  ExpectOneMessage("请先运行游戏!", MessageStyle::Error, "初始化出错");
  ExpectNotAttached();
  EXPECT_TRUE(memory.log.empty());
}

TEST_F(CmdInitTest, RefusedProcessGivesTheSameMessageAndNoHandle) {
  platform.openable.clear();
  Press();
  ExpectOneMessage("请先运行游戏!", MessageStyle::Error, "初始化出错");
  ExpectNotAttached();
  EXPECT_TRUE(memory.log.empty());
}

TEST_F(CmdInitTest, SuccessWritesNineBytesInOrderThenTellsThenSwitchesButtons) {
  bool buttonsWhileShown[2] = {};
  dialogs.onShow = [&] {
    buttonsWhileShown[0] = form.Enabled(Control::CmdInit);
    buttonsWhileShown[1] = form.Enabled(Control::CmdRead);
  };
  Press();

  ASSERT_EQ(memory.log.size(), Patch.size());
  for (std::uint32_t i = 0; i < Patch.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(memory.log[i].op, Op::WriteByte);
    EXPECT_EQ(memory.log[i].address, PatchStart + i);
    EXPECT_EQ(memory.log[i].value, Patch[i]);
  }
  EXPECT_EQ(PatchBytes(), Patch);
  EXPECT_EQ(memory.PeekByte(PatchStart - 1), GameCode);
  EXPECT_EQ(memory.PeekByte(PatchStart + Patch.size()), GameCode);

  ExpectOneMessage("初始化成功完成!", MessageStyle::Information, "提示");
  EXPECT_TRUE(buttonsWhileShown[0]);
  EXPECT_FALSE(buttonsWhileShown[1]);
  EXPECT_FALSE(form.Enabled(Control::CmdInit));
  EXPECT_TRUE(form.Enabled(Control::CmdRead));
  EXPECT_EQ(hGameProcess.Handle(), platform.nextHandle - 1);
  EXPECT_TRUE(platform.closed.empty());
}

TEST_F(CmdInitTest, CodePageRefusingPlainWritesTakesEachByteThroughTheCodeWrite) {
  for (std::uint32_t i = 0; i < Patch.size(); ++i) memory.refusePlainWrites.insert(PatchStart + i);
  Press();
  EXPECT_EQ(PatchBytes(), Patch);
  const auto code = memory.Of(Op::WriteCodeByte);
  ASSERT_EQ(code.size(), Patch.size());
  for (std::uint32_t i = 0; i < Patch.size(); ++i) {
    EXPECT_EQ(code[i].address, PatchStart + i);
    // Each byte tries the plain write first, right before its own code write.
    EXPECT_EQ(memory.log[2 * i].op, Op::WriteByte);
    EXPECT_EQ(memory.log[2 * i + 1].op, Op::WriteCodeByte);
  }
  ExpectOneMessage("初始化成功完成!", MessageStyle::Information, "提示");
  EXPECT_TRUE(form.Enabled(Control::CmdRead));
}

// A byte that neither write puts in place: the error, no success, the bytes after it untried.
class RefusedPatchTest : public CmdInitTest, public testing::WithParamInterface<std::uint32_t> {};

TEST_P(RefusedPatchTest, ShowsTheErrorAndStaysNotAttached) {
  const std::uint32_t refused = GetParam();
  memory.failWrites.insert(PatchStart + refused);
  const PlatformHandle opened = platform.nextHandle;
  Press();

  ExpectOneMessage("无法写入游戏代码,初始化未完成!", MessageStyle::Error, "初始化出错");
  ExpectNotAttached();
  EXPECT_EQ(platform.closed, std::vector<PlatformHandle>{opened});
  for (const auto& transfer : memory.log) EXPECT_LE(transfer.address, PatchStart + refused);
  EXPECT_EQ(memory.log.back().op, Op::WriteCodeByte);
}

INSTANTIATE_TEST_SUITE_P(Bytes, RefusedPatchTest, testing::Values(0u, 4u, 8u));

TEST_F(CmdInitTest, PressingAgainAfterARefusedPatchAttaches) {
  memory.failWrites.insert(PatchStart + 3);
  Press();
  memory.failWrites.clear();
  dialogs.messages.clear();
  Press();

  ExpectOneMessage("初始化成功完成!", MessageStyle::Information, "提示");
  EXPECT_EQ(PatchBytes(), Patch);
  EXPECT_EQ(platform.opened.size(), 2u);
  EXPECT_EQ(hGameProcess.Handle(), platform.nextHandle - 1);
  EXPECT_NE(hGameProcess.Handle(), platform.closed.at(0));
  EXPECT_FALSE(form.Enabled(Control::CmdInit));
  EXPECT_TRUE(form.Enabled(Control::CmdRead));
}

}  // namespace
