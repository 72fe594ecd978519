#include "standin/GameCode.h"

#include <windows.h>

#include <cstring>

namespace {

constexpr std::uint32_t PageSize = 0x1000;
constexpr std::uint32_t RoutinePage = ItemDetailsRoutine & ~(PageSize - 1);

// Stands for the part of the game's image that holds the routine and the slot. The program is linked
// at 0x400000 and never relocated, so this array in .bss spans both addresses; PlaceGameCode checks it.
std::uint8_t fixedImage[1 << 20];

volatile std::uint32_t openCount;
volatile std::uint32_t shownItem;
// The routine as placed, to tell when someone has written over it.
std::uint8_t placedCode[15];

bool Covers(std::uint32_t address, std::uint32_t size) {
  const auto first = reinterpret_cast<std::uintptr_t>(fixedImage);
  return address >= first && address + size <= first + sizeof fixedImage;
}

std::uint8_t* At(std::uint32_t address) {
  return fixedImage + (address - reinterpret_cast<std::uintptr_t>(fixedImage));
}

void PutAddress(std::uint8_t* code, volatile std::uint32_t* variable) {
  const auto address = std::uint32_t(reinterpret_cast<std::uintptr_t>(variable));
  std::memcpy(code, &address, sizeof address);
}

using ItemRoutine = void(__attribute__((thiscall)) *)(std::uint32_t record, int position, int mode);

}  // namespace

std::string PlaceGameCode() {
  if (!Covers(RoutinePage, PageSize) || !Covers(ItemSlot, sizeof(std::uint32_t))) {
    return "游戏的固定地址 0x46624E 和 0x48FFF0 不在程序映像内 (程序需在 0x400000 载入且不重定位)";
  }
  std::uint8_t code[] = {
      0x89, 0x0D, 0,    0, 0, 0,  // mov [shownItem], ecx
      0xFF, 0x05, 0,    0, 0, 0,  // inc dword ptr [openCount]
      0xC2, 0x08, 0x00,           // ret 8
  };
  PutAddress(code + 2, &shownItem);
  PutAddress(code + 8, &openCount);
  static_assert(sizeof code == sizeof placedCode);
  std::memcpy(placedCode, code, sizeof code);
  std::memcpy(At(ItemDetailsRoutine), code, sizeof code);
  DWORD previous;
  if (!VirtualProtect(At(RoutinePage), PageSize, PAGE_EXECUTE_READ, &previous)) {
    return "无法使 0x466000 处的代码页可执行 (错误 " + std::to_string(GetLastError()) + ")";
  }
  FlushInstructionCache(GetCurrentProcess(), At(ItemDetailsRoutine), sizeof code);
  return {};
}

void OpenItemDetails(std::uint32_t record, int position) {
  const auto routine = reinterpret_cast<ItemRoutine>(std::uintptr_t{ItemDetailsRoutine});
  routine(record, position, 0);
}

std::int32_t StackMovedByCall(std::uint32_t record) {
  std::int32_t moved;
  // In assembly, so that the stack pointer is compared around the call alone and put back at once,
  // whatever the routine did to it.
  asm volatile(
      "movl %%esp, %%esi\n\t"
      "pushl $0\n\t"  // the view mode
      "pushl $0\n\t"  // the record's list position
      "call *%%edi\n\t"
      "movl %%esp, %%eax\n\t"
      "subl %%esi, %%eax\n\t"
      "movl %%esi, %%esp\n\t"
      : "=a"(moved), "+c"(record)
      : "D"(std::uintptr_t{ItemDetailsRoutine})
      : "edx", "esi", "memory", "cc");
  return moved;
}

bool RoutineReplaced() { return std::memcmp(At(ItemDetailsRoutine), placedCode, sizeof placedCode) != 0; }

std::uint32_t OpenCount() { return openCount; }
std::uint32_t ShownItem() { return shownItem; }

std::uint32_t ItemSlotValue() {
  std::uint32_t value;
  std::memcpy(&value, At(ItemSlot), sizeof value);
  return value;
}

void SetItemSlotValue(std::uint32_t value) { std::memcpy(At(ItemSlot), &value, sizeof value); }
