#include "game/CmdInit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "CaseName.h"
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

TEST_F(CmdInitTest, RefusedProcessAsksToRunAsAdministratorAndLeavesNoHandle) {
  platform.openable.clear();
  Press();
  ExpectOneMessage("找到了游戏窗口,但无法打开游戏进程来读写内存,请以管理员身份运行Vexmora后再试!",
                   MessageStyle::Error, "初始化出错");
  ExpectNotAttached();
  EXPECT_TRUE(memory.log.empty());
  EXPECT_TRUE(platform.closed.empty());
}

TEST_F(CmdInitTest, SuccessWritesNineBytesInOrderThenTellsThenSwitchesButtons) {
  bool buttonsWhileShown[2] = {};
  dialogs.onShow = [&] {
    buttonsWhileShown[0] = form.Enabled(Control::CmdInit);
    buttonsWhileShown[1] = form.Enabled(Control::CmdRead);
  };
  Press();

  // The game's own bytes are read first, so that a refused byte can be undone.
  ASSERT_EQ(memory.log.size(), 2 * Patch.size());
  for (std::uint32_t i = 0; i < Patch.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(memory.log[i].op, Op::ReadByte);
    EXPECT_EQ(memory.log[i].address, PatchStart + i);
    const auto& write = memory.log[Patch.size() + i];
    EXPECT_EQ(write.op, Op::WriteByte);
    EXPECT_EQ(write.address, PatchStart + i);
    EXPECT_EQ(write.value, Patch[i]);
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
    EXPECT_EQ(memory.log[Patch.size() + 2 * i].op, Op::WriteByte);
    EXPECT_EQ(memory.log[Patch.size() + 2 * i + 1].op, Op::WriteCodeByte);
  }
  ExpectOneMessage("初始化成功完成!", MessageStyle::Information, "提示");
  EXPECT_TRUE(form.Enabled(Control::CmdRead));
}

// A byte of the patch that cannot be read beforehand, or that neither write puts in place.
struct RefusedCase {
  const char* name;
  std::uint32_t refused;  // the byte's index in the patch
  bool unreadable;        // its read fails, or else its writes
  bool codePage;          // the page refuses every plain write
};

const RefusedCase refusals[] = {
    {"first", 0, false, false},
    {"middle", 4, false, false},
    {"last", 8, false, false},
    {"middle of a code page", 4, false, true},
    {"last of a code page", 8, false, true},
    {"unreadable", 4, true, false},
};

class RefusedPatchTest : public CmdInitTest, public testing::WithParamInterface<RefusedCase> {};

// The game's code ends as it was: the bytes already changed get their own back, the bytes after the
// refused one are not tried. Then the error, no success, not attached.
TEST_P(RefusedPatchTest, LeavesTheGamesCodeWholeAndStaysNotAttached) {
  const RefusedCase& c = GetParam();
  if (c.codePage)
    for (std::uint32_t i = 0; i < Patch.size(); ++i) memory.refusePlainWrites.insert(PatchStart + i);
  (c.unreadable ? memory.failReads : memory.failWrites).insert(PatchStart + c.refused);
  const PlatformHandle opened = platform.nextHandle;
  Press();

  EXPECT_EQ(PatchBytes(), std::vector<std::uint8_t>(Patch.size(), GameCode));
  // The writes that went through: the patch up to the refused byte, then the same bytes undone from
  // the last one back.
  std::vector<std::uint32_t> patched, undone;
  for (const auto& transfer : memory.log) {
    if (transfer.op != Op::ReadByte) EXPECT_LE(transfer.address, PatchStart + c.refused);
    if (transfer.op != Op::ReadByte && transfer.ok)
      (transfer.value == GameCode ? undone : patched).push_back(transfer.address);
  }
  std::vector<std::uint32_t> before;
  if (!c.unreadable)
    for (std::uint32_t i = 0; i < c.refused; ++i) before.push_back(PatchStart + i);
  EXPECT_EQ(patched, before);
  EXPECT_EQ(undone, std::vector<std::uint32_t>(before.rbegin(), before.rend()));

  ExpectOneMessage("无法写入游戏代码,初始化未完成!", MessageStyle::Error, "初始化出错");
  ExpectNotAttached();
  EXPECT_EQ(platform.closed, std::vector<PlatformHandle>{opened});
}

INSTANTIATE_TEST_SUITE_P(Bytes, RefusedPatchTest, testing::ValuesIn(refusals), CaseName());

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
