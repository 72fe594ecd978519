#include "item/CmdInit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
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
    EXPECT_EQ(form.Focus(), std::nullopt);
  }

  void ExpectAttached() const {
    EXPECT_FALSE(form.Enabled(Control::CmdInit));
    EXPECT_TRUE(form.Enabled(Control::CmdRead));
    EXPECT_EQ(form.Focus(), Control::CmdRead);
    EXPECT_EQ(hGameProcess.Handle(), platform.nextHandle - 1);
  }

  void RefusePlainWritesOfThePatch() {
    for (std::uint32_t i = 0; i < Patch.size(); ++i) memory.refusePlainWrites.insert(PatchStart + i);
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
  ExpectOneMessage("找到了游戏窗口,但无法打开游戏进程来读写内存,请以管理员身份运行修改器后再试!",
                   MessageStyle::Error, "初始化出错");
  ExpectNotAttached();
  EXPECT_TRUE(memory.log.empty());
  EXPECT_TRUE(platform.closed.empty());
}

TEST_F(CmdInitTest, SuccessWritesNineBytesInOrderThenTellsThenSwitchesButtonsAndFocus) {
  bool buttonsWhileShown[2] = {};
  std::optional<Control> focusWhileShown;
  dialogs.onShow = [&] {
    buttonsWhileShown[0] = form.Enabled(Control::CmdInit);
    buttonsWhileShown[1] = form.Enabled(Control::CmdRead);
    focusWhileShown = form.Focus();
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
  EXPECT_EQ(focusWhileShown, std::nullopt);
  ExpectAttached();
  EXPECT_TRUE(platform.closed.empty());
}

TEST_F(CmdInitTest, CodePageRefusingPlainWritesTakesEachByteThroughTheCodeWrite) {
  RefusePlainWritesOfThePatch();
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
  ExpectAttached();
}

// The patch is in, but a page made writable for it stays so: the success says that much.
TEST_F(CmdInitTest, CodePageLeftWritableStillAttachesAndSaysSo) {
  RefusePlainWritesOfThePatch();
  memory.keepProtection.insert(PatchStart + 6);
  Press();
  EXPECT_EQ(PatchBytes(), Patch);
  ExpectOneMessage(
      "初始化成功完成!游戏代码所在的内存页没能恢复原来的保护属性,在游戏重新运行前可能一直可以写入!",
      MessageStyle::Information, "提示");
  ExpectAttached();
}

// A byte of the patch that cannot be read beforehand, or that neither write puts in place; and what
// else fails on the way back.
struct RefusedCase {
  const char* name;
  std::uint32_t refused;                    // the byte's index in the patch
  bool unreadable;                          // its read fails, or else its writes
  bool codePage;                            // the page refuses every plain write
  std::optional<std::uint32_t> stuck = {};  // a byte before it that cannot be given its own back
  bool protectionLeft = false;              // a code write that cannot restore the page's protection
};

const RefusedCase refusals[] = {
    {"first", 0, false, false},
    {"middle", 4, false, false},
    {"last", 8, false, false},
    {"middle of a code page", 4, false, true},
    {"last of a code page", 8, false, true},
    {"unreadable", 4, true, false},
    {"last, with the first not put back", 8, false, false, 0},
    {"middle, with the one before not put back", 5, false, false, 4},
    {"middle of a code page, with one not put back", 4, false, true, 2},
    {"middle of a code page left writable", 4, false, true, {}, true},
    {"middle of a code page left writable, with one not put back", 4, false, true, 1, true},
};

class RefusedPatchTest : public CmdInitTest, public testing::WithParamInterface<RefusedCase> {};

// Every byte already changed is tried backwards once, the ones after the refused byte not at all. What
// the user is told says what is known: the game's code as it was, or maybe changed and to be restarted;
// and a page that may have stayed writable, where that is not covered by the restart. Not attached.
TEST_P(RefusedPatchTest, PutsTheGamesCodeBackAndSaysWhatIsKnown) {
  const RefusedCase& c = GetParam();
  if (c.codePage) RefusePlainWritesOfThePatch();
  (c.unreadable ? memory.failReads : memory.failWrites).insert(PatchStart + c.refused);
  if (c.stuck) memory.failRewrites.insert(PatchStart + *c.stuck);
  if (c.protectionLeft) memory.keepProtection.insert(PatchStart + 2);
  const PlatformHandle opened = platform.nextHandle;
  Press();

  std::vector<std::uint8_t> left(Patch.size(), GameCode);
  if (c.stuck) left[*c.stuck] = Patch[*c.stuck];
  EXPECT_EQ(PatchBytes(), left);
  // The writes that went through: the patch up to the refused byte, then the same bytes undone from
  // the last one back, but for the stuck one, whose put-back is tried.
  std::vector<std::uint32_t> patched, undone, tried;
  for (const auto& transfer : memory.log) {
    if (transfer.op == Op::ReadByte) continue;
    EXPECT_LE(transfer.address, PatchStart + c.refused);
    if (transfer.value == GameCode && (tried.empty() || tried.back() != transfer.address))
      tried.push_back(transfer.address);
    if (transfer.ok) (transfer.value == GameCode ? undone : patched).push_back(transfer.address);
  }
  std::vector<std::uint32_t> before;
  if (!c.unreadable)
    for (std::uint32_t i = 0; i < c.refused; ++i) before.push_back(PatchStart + i);
  EXPECT_EQ(patched, before);
  EXPECT_EQ(tried, std::vector<std::uint32_t>(before.rbegin(), before.rend()));
  std::vector<std::uint32_t> restored = tried;
  if (c.stuck) std::erase(restored, PatchStart + *c.stuck);
  EXPECT_EQ(undone, restored);

  if (c.stuck)
    ExpectOneMessage(
        "无法写入游戏代码,也无法把已写入的部分恢复原样,游戏的代码可能已被改动!请退出游戏并重新运行,"
        "再按“初始化”!",
        MessageStyle::Error, "初始化出错");
  else if (c.protectionLeft)
    ExpectOneMessage(
        "无法写入游戏代码,初始化未完成!游戏代码所在的内存页没能恢复原来的保护属性,"
        "在游戏重新运行前可能一直可以写入!",
        MessageStyle::Error, "初始化出错");
  else
    ExpectOneMessage("无法写入游戏代码,初始化未完成!", MessageStyle::Error, "初始化出错");
  ExpectNotAttached();
  EXPECT_EQ(platform.closed, std::vector<PlatformHandle>{opened});
}

INSTANTIATE_TEST_SUITE_P(Bytes, RefusedPatchTest, testing::ValuesIn(refusals), CaseName());

using Thread = FakeGamePlatform::Thread;
constexpr std::uint32_t Elsewhere = FakeGamePlatform::Elsewhere;
constexpr const char* DoneMessage = "初始化成功完成!";
constexpr const char* InRoutineMessage =
    "游戏一直在运行要改写的那段代码,修改器无法安全地写入,游戏的代码没有被改动,初始化未完成!"
    "请稍后再按“初始化”!";
constexpr const char* NotSuspendedMessage =
    "无法暂停游戏的线程,修改器不能在游戏运行时写入游戏代码,游戏的代码没有被改动,初始化未完成!"
    "请以管理员身份运行修改器后再试!";

// The game's threads while the patch goes in.
struct ThreadCase {
  const char* name;
  std::vector<Thread> threads;
  const char* message;
  int pauses;                // between holding the game still and holding it again; -1: a few
  bool listable = true;      // the threads can be listed
  bool refusedByte = false;  // the patch's fifth byte cannot be written, so the first four go back
  std::optional<FakeGamePlatform::Throw> thrown = std::nullopt;  // a step of the suspension that throws
};

const ThreadCase threadCases[] = {
    {"two threads elsewhere", {{1}, {2}}, DoneMessage, 0},
    {"one just before and one just past the patch",
     {{1, {PatchStart - 1}}, {2, {PatchStart + 9}}},
     DoneMessage,
     0},
    {"one at the patch's first byte once", {{1}, {2, {PatchStart, Elsewhere}}}, DoneMessage, 1},
    {"one at the patch's last byte twice",
     {{1, {PatchStart + 8, PatchStart + 8, Elsewhere}}},
     DoneMessage,
     2},
    {"one in the patch every time", {{1}, {2, {PatchStart + 6}}}, InRoutineMessage, -1},
    {"one started after the first listing", {{1}, {.id = 2, .firstListing = 1}}, DoneMessage, 0},
    {"one that ends before it can be opened",
     {{1}, {.id = 2, .openable = false, .lastListing = 0}},
     DoneMessage,
     0},
    {"one that cannot be opened", {{1}, {.id = 2, .openable = false}, {3}}, NotSuspendedMessage, 0},
    {"one that cannot be suspended", {{1}, {.id = 2, .suspendable = false}, {3}}, NotSuspendedMessage, 0},
    {"one whose place cannot be read", {{1}, {.id = 2, .readable = false}, {3}}, NotSuspendedMessage, 0},
    {"threads that cannot be listed", {{1}}, NotSuspendedMessage, 0, false},
    {"a refused byte put back", {{1}, {2}}, "无法写入游戏代码,初始化未完成!", 0, true, true},
    {"a listing that fails to allocate once both are suspended",
     {{1}, {2}},
     NotSuspendedMessage,
     0,
     true,
     false,
     FakeGamePlatform::Throw{FakeGamePlatform::Step::ThreadIds, 1}},
};

class GameThreadsTest : public CmdInitTest, public testing::WithParamInterface<ThreadCase> {};

// Nothing of the game's code is read or written while a thread of the game runs, and the instruction
// cache is flushed for the patch after its writes, before any thread runs again. A thread standing in
// the patch is let go and the game suspended again after a pause, a few times; a thread that cannot be
// suspended refuses the attach at once. Whatever happens, every thread suspended is resumed and its handle
// closed.
TEST_P(GameThreadsTest, ThePatchGoesInOnlyWhileTheGameStandsStill) {
  const ThreadCase& c = GetParam();
  platform.threads = c.threads;
  platform.threadsListable = c.listable;
  platform.throwAt = c.thrown;
  if (c.refusedByte) memory.failWrites.insert(PatchStart + 4);
  int whileRunning = 0;
  memory.onTransfer = [&](const FakeGameMemory::Transfer&) { whileRunning += !platform.GameStandsStill(); };
  Press();

  EXPECT_EQ(whileRunning, 0);
  for (const Thread& thread : platform.threads) {
    SCOPED_TRACE(thread.id);
    EXPECT_EQ(thread.suspendCount, 0);
    EXPECT_EQ(thread.openHandles, 0);
  }
  const bool done = c.message == DoneMessage;
  ExpectOneMessage(c.message, done ? MessageStyle::Information : MessageStyle::Error,
                   done ? "提示" : "初始化出错");
  if (done)
    ExpectAttached();
  else
    ExpectNotAttached();
  EXPECT_EQ(PatchBytes(), done ? Patch : std::vector<std::uint8_t>(Patch.size(), GameCode));

  const bool written = done || c.refusedByte;
  EXPECT_EQ(memory.log.empty(), !written);
  if (written) {
    ASSERT_EQ(platform.flushes.size(), 1u);
    EXPECT_EQ(platform.flushes[0].process, platform.nextHandle - 1);
    EXPECT_EQ(platform.flushes[0].address, PatchStart);
    EXPECT_EQ(platform.flushes[0].size, Patch.size());
    EXPECT_TRUE(platform.flushes[0].gameStoodStill);
  } else {
    EXPECT_TRUE(platform.flushes.empty());
  }

  // Each round suspends every thread once; the pauses lie between the rounds.
  if (c.pauses >= 0) {
    EXPECT_EQ(platform.pauses, c.pauses);
  } else {
    EXPECT_GE(platform.pauses, 2);
  }
  for (const Thread& thread : platform.threads) {
    if (!thread.openable || !c.listable) continue;
    EXPECT_EQ(thread.suspensions, thread.suspendable ? platform.pauses + 1 : 0) << thread.id;
  }
}

INSTANTIATE_TEST_SUITE_P(Threads, GameThreadsTest, testing::ValuesIn(threadCases), CaseName());

// A window of the game's class and title in the editor's own process is no game to suspend.
TEST_F(CmdInitTest, TheEditorsOwnProcessIsNeverHeld) {
  platform.windows[0].processId = platform.editorProcessId;
  platform.openable = {platform.editorProcessId};
  Press();
  ExpectOneMessage(NotSuspendedMessage, MessageStyle::Error, "初始化出错");
  ExpectNotAttached();
  EXPECT_EQ(platform.threads[0].suspensions, 0);
  EXPECT_TRUE(memory.log.empty());
}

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
  ExpectAttached();
}

}  // namespace
