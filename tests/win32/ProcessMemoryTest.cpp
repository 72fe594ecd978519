/*
 * Exercises memory transfers between this program and a second process, and the steps that find a
 * game window and open its process. The fixture starts that process suspended, fills a page of it
 * with a known byte, and lets ProcessMemory read or write there through the handle held by
 * hGameProcess. Results are checked through a separate handle and direct Windows calls, so an
 * error in the transfers cannot hide itself. The last test needs no second process, because its
 * window belongs to this one.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/GameProcess.h"
#include "game/ProcessMemory.h"
#include "game/Win32GamePlatform.h"

namespace {

constexpr std::int32_t Untouched = 0x5A5A5A5A;  // what a destination holds before a read
// Not zero, so that neighbours a write must leave alone can be told from fresh, zeroed memory.
// Four of them read as a long give 0x11111111, which also differs from Untouched.
constexpr BYTE Filler = 0x11;
// Ranges that no process has mapped; under Wine only such reads truly fail.
constexpr GameAddress Unmapped[] = {0x1000, 0x60000000};

GameAddress AddressOf(const void* pointer) {
  return static_cast<GameAddress>(reinterpret_cast<std::uintptr_t>(pointer));
}

// A second process standing in for the game: a suspended copy of this test program, with one page of
// its memory allocated for each test.
struct ProcessMemoryTest : testing::Test {
  void SetUp() override {
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // Suspended, the copy never reaches its own main; running, it would start the whole test suite
    // again, this test included. Its memory can be allocated, read and written all the same.
    ASSERT_TRUE(CreateProcessW(self, nullptr, nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr, nullptr,
                               &startup, &child));
    // A second handle to the child, opened with the access the editor asks for. The helpers below
    // use child.hProcess instead, which keeps working while hGameProcess is reset.
    hGameProcess.Attach(platform.OpenProcess(GameProcessAccess, false, child.dwProcessId));
  }
  // Also runs after EndGame: ending the process a second time merely fails, and the wait returns
  // at once. The handles in child stay open until here, so the process id cannot pass to another
  // process during a test.
  void TearDown() override {
    hGameProcess.Reset();
    TerminateProcess(child.hProcess, 0);
    WaitForSingleObject(child.hProcess, INFINITE);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
  }

  // A page of the child, filled with Filler.
  GameAddress Page(DWORD protection = PAGE_READWRITE) {
    // Committed as writable whatever the caller wants, since the filler has to go in first; the
    // requested protection is set afterwards. The page is not freed by itself but goes with the
    // child.
    void* page = VirtualAllocEx(child.hProcess, nullptr, 4096, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    EXPECT_NE(page, nullptr);
    const std::vector<BYTE> fill(4096, Filler);
    SIZE_T written = 0;
    WriteProcessMemory(child.hProcess, page, fill.data(), fill.size(), &written);
    DWORD old = 0;
    VirtualProtectEx(child.hProcess, page, 4096, protection, &old);
    return AddressOf(page);
  }
  // Reads without ProcessMemory. If the read fails, the bytes stay zero and so match no filler.
  std::vector<BYTE> Bytes(GameAddress address, std::size_t count) const {
    std::vector<BYTE> bytes(count);
    SIZE_T read = 0;
    // The step through uint32_t widens the address with zeros, so that one from 0x80000000 up
    // cannot be sign-extended.
    ReadProcessMemory(child.hProcess, reinterpret_cast<void*>(std::uintptr_t(std::uint32_t(address))),
                      bytes.data(), count, &read);
    return bytes;
  }
  DWORD Protection(GameAddress address) const {
    MEMORY_BASIC_INFORMATION info{};
    VirtualQueryEx(child.hProcess, reinterpret_cast<void*>(std::uintptr_t(std::uint32_t(address))), &info,
                   sizeof info);
    return info.Protect;
  }
  // TerminateProcess only starts the end; without the wait, a transfer right after it could still
  // find the memory there.
  void EndGame() {
    TerminateProcess(child.hProcess, 0);
    WaitForSingleObject(child.hProcess, INFINITE);
  }

  // The order matters: members are built from top to bottom, and hGameProcess is made from
  // platform, memory from hGameProcess.
  PROCESS_INFORMATION child{};
  Win32GamePlatform platform;
  GameProcess hGameProcess{platform};
  ProcessMemory memory{hGameProcess};
};

TEST_F(ProcessMemoryTest, LongsGoAndComeBackLittleEndian) {
  const GameAddress at = Page();
  EXPECT_TRUE(memory.WriteLong(at + 4, -5));
  EXPECT_TRUE(memory.WriteLong(at + 8, 0x12345678));
  // -5 is 0xFFFFFFFB, so its low byte FB comes first. The filler before and after the two longs
  // shows that neither write spilled over.
  EXPECT_EQ(Bytes(at, 16), (std::vector<BYTE>{0x11, 0x11, 0x11, 0x11, 0xFB, 0xFF, 0xFF, 0xFF, 0x78, 0x56,
                                              0x34, 0x12, 0x11, 0x11, 0x11, 0x11}));
  std::int32_t value = Untouched;
  EXPECT_TRUE(memory.ReadLong(at + 4, value));
  EXPECT_EQ(value, -5);
  EXPECT_TRUE(memory.ReadLong(at + 8, value));
  EXPECT_EQ(value, 0x12345678);
}

TEST_F(ProcessMemoryTest, WriteByteWritesOnlyTheLowByteAndReadByteReadsOne) {
  const GameAddress at = Page();
  EXPECT_TRUE(memory.WriteByte(at + 2, 0x1FF));
  // Of 0x1FF only FF arrives. A wider write would have put 01 into the next byte, which still
  // holds 11.
  EXPECT_EQ(Bytes(at, 5), (std::vector<BYTE>{0x11, 0x11, 0xFF, 0x11, 0x11}));
  std::uint8_t byte = 0;
  EXPECT_TRUE(memory.ReadByte(at + 2, byte));
  EXPECT_EQ(byte, 0xFF);
  EXPECT_TRUE(memory.ReadByte(at + 3, byte));
  EXPECT_EQ(byte, Filler);
}

TEST_F(ProcessMemoryTest, ReadBytesTakesABlockInOneGoOrReportsThatItCouldNot) {
  const GameAddress at = Page();
  EXPECT_TRUE(memory.WriteLong(at + 8, 0x12345678));
  std::vector<std::uint8_t> block(8, 0);
  EXPECT_TRUE(memory.ReadBytes(at + 6, block));
  // The block covers offsets 6 to 13: two filler bytes, the long at 8 to 11, then two more filler
  // bytes.
  EXPECT_EQ(block, (std::vector<std::uint8_t>{0x11, 0x11, 0x78, 0x56, 0x34, 0x12, 0x11, 0x11}));
  for (GameAddress unmapped : Unmapped) EXPECT_FALSE(memory.ReadBytes(unmapped, block)) << unmapped;
  EndGame();
  EXPECT_FALSE(memory.ReadBytes(at, block));
}

TEST_F(ProcessMemoryTest, AFailedReadLeavesTheDestinationAsItWas) {
  for (GameAddress at : Unmapped) {
    std::int32_t value = Untouched;
    EXPECT_FALSE(memory.ReadLong(at, value)) << at;
    EXPECT_EQ(value, Untouched) << at;
    std::uint8_t byte = 0x5A;
    EXPECT_FALSE(memory.ReadByte(at, byte)) << at;
    EXPECT_EQ(byte, 0x5A) << at;
  }
}

TEST_F(ProcessMemoryTest, EveryCallUsesTheHandleAsItIsThen) {
  const GameAddress at = Page();
  hGameProcess.Reset();
  std::int32_t value = Untouched;
  EXPECT_FALSE(memory.ReadLong(at, value));
  EXPECT_FALSE(memory.WriteLong(at, 1));
  hGameProcess.Attach(platform.OpenProcess(GameProcessAccess, false, child.dwProcessId));
  EXPECT_TRUE(memory.ReadLong(at, value));
  // The filler also proves that the write of 1 refused above changed nothing. The same
  // ProcessMemory object works again without being rebuilt.
  EXPECT_EQ(value, 0x11111111);
}

TEST_F(ProcessMemoryTest, AfterTheGameHasEndedNothingTransfersAndThePlatformTellsWhy) {
  const GameAddress at = Page();
  EXPECT_FALSE(platform.ProcessEnded(hGameProcess.Handle()));
  EndGame();
  // The handle outlives the process, so the platform can still be asked about it.
  EXPECT_TRUE(platform.ProcessEnded(hGameProcess.Handle()));
  std::int32_t value = Untouched;
  EXPECT_FALSE(memory.ReadLong(at, value));
  EXPECT_EQ(value, Untouched);
  std::uint8_t byte = 0;
  EXPECT_FALSE(memory.ReadByte(at, byte));
  EXPECT_FALSE(memory.WriteLong(at, 1));
  EXPECT_FALSE(memory.WriteByte(at, 1));
  EXPECT_FALSE(memory.WriteCodeByte(at, 1).written);
}

TEST_F(ProcessMemoryTest, WriteCodeBytePatchesAReadExecutePageAndRestoresItsProtection) {
  const GameAddress at = Page(PAGE_EXECUTE_READ);
  // Checked first, because finding this protection after the patch proves nothing unless the page
  // had it before.
  ASSERT_EQ(Protection(at), DWORD(PAGE_EXECUTE_READ));
  const CodeByteWrite patched = memory.WriteCodeByte(at + 5, 0x1C3);
  EXPECT_TRUE(patched.written);
  EXPECT_TRUE(patched.protectionRestored);
  EXPECT_EQ(Bytes(at + 4, 3), (std::vector<BYTE>{0x11, 0xC3, 0x11}));
  EXPECT_EQ(Protection(at), DWORD(PAGE_EXECUTE_READ));
  // A page that cannot be made writable keeps what it had.
  const CodeByteWrite unmapped = memory.WriteCodeByte(Unmapped[1], 0xC3);
  EXPECT_FALSE(unmapped.written);
  // True although nothing was written: no protection was changed, so none is left to put back.
  EXPECT_TRUE(unmapped.protectionRestored);
}

// A window of the game's class and title inside this process stands in for the game's window.
TEST(Win32GamePlatformTest, FindsTheGameWindowByClassAndWholeTitleAndOpensItsProcess) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "SHADOW_FLARE";
  RegisterClassA(&windowClass);
  // Created without WS_VISIBLE, so nothing appears on the screen; a hidden top-level window is
  // found all the same.
  const HWND window = CreateWindowA("SHADOW_FLARE", "ShadowFlare for Window98/Me/2000/XP", WS_OVERLAPPED, 0,
                                    0, 100, 100, nullptr, nullptr, windowClass.hInstance, nullptr);
  ASSERT_NE(window, nullptr);

  Win32GamePlatform platform;
  EXPECT_EQ(platform.FindWindowA("SHADOW_FLARE", "ShadowFlare for Window98/Me/2000/XP"),
            reinterpret_cast<PlatformHandle>(window));
  // The start of the title is not enough for a match.
  EXPECT_EQ(platform.FindWindowA("SHADOW_FLARE", "ShadowFlare"), 0u);
  std::uint32_t processId = 0;
  platform.GetWindowThreadProcessId(reinterpret_cast<PlatformHandle>(window), processId);
  EXPECT_EQ(processId, GetCurrentProcessId());

  GameProcess hGameProcess(platform);
  EXPECT_EQ(AttachGame(platform, hGameProcess), AttachResult::Attached);
  EXPECT_EQ(GetProcessId(reinterpret_cast<HANDLE>(hGameProcess.Handle())), GetCurrentProcessId());
  // Emptied here so that the zero handle checked below shows that a failed attach puts nothing in.
  hGameProcess.Reset();

  DestroyWindow(window);
  EXPECT_EQ(AttachGame(platform, hGameProcess), AttachResult::NoGameWindow);
  EXPECT_EQ(hGameProcess.Handle(), 0u);
  // Comes after DestroyWindow, since a class cannot be unregistered while a window of it exists.
  UnregisterClassA("SHADOW_FLARE", windowClass.hInstance);
}

}  // namespace
