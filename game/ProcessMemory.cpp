/*
 * Carries out reads and writes on the game through the Win32 process memory calls. The handle is
 * fetched from hGameProcess_ for every transfer, so an attach or reset takes effect with the next
 * call. A transfer succeeds only when its full size was moved. Single values are read through a
 * local copy, while blocks go straight into the caller's buffer.
 */
#include "game/ProcessMemory.h"

#include <windows.h>

namespace {

HANDLE AsHandle(PlatformHandle handle) { return reinterpret_cast<HANDLE>(handle); }

// Game addresses are signed sums; the platform sees the same 32 bits as an unsigned address.
void* AsPointer(GameAddress address) {
  // The step through uint32_t prevents sign extension in a 64-bit build: INT32_MIN becomes
  // 0x80000000, not 0xFFFFFFFF80000000.
  return reinterpret_cast<void*>(static_cast<std::uintptr_t>(static_cast<std::uint32_t>(address)));
}

bool Read(HANDLE process, GameAddress address, void* destination, SIZE_T size) {
  SIZE_T read = 0;
  return ReadProcessMemory(process, AsPointer(address), destination, size, &read) && read == size;
}

// Reads into a copy, so that a partial transfer cannot leave half a value in the destination.
template <typename Value>
bool ReadValue(HANDLE process, GameAddress address, Value& destination) {
  Value value{};
  if (!Read(process, address, &value, sizeof value)) return false;
  destination = value;
  return true;
}

bool Write(HANDLE process, GameAddress address, const void* source, SIZE_T size) {
  SIZE_T written = 0;
  return WriteProcessMemory(process, AsPointer(address), source, size, &written) && written == size;
}

bool WriteOneByte(HANDLE process, GameAddress address, std::int32_t value) {
  // Higher bits are dropped: 0x1C2 writes 0xC2, and -1 writes 0xFF.
  const BYTE low = static_cast<BYTE>(value & 0xFF);
  return Write(process, address, &low, sizeof low);
}

}  // namespace

bool ProcessMemory::ReadLong(GameAddress address, std::int32_t& destination) {
  return ReadValue(AsHandle(hGameProcess_.Handle()), address, destination);
}

bool ProcessMemory::ReadByte(GameAddress address, std::uint8_t& destination) {
  return ReadValue(AsHandle(hGameProcess_.Handle()), address, destination);
}

bool ProcessMemory::ReadBytes(GameAddress address, std::span<std::uint8_t> destination) {
  return Read(AsHandle(hGameProcess_.Handle()), address, destination.data(), destination.size());
}

bool ProcessMemory::WriteLong(GameAddress address, std::int32_t value) {
  return Write(AsHandle(hGameProcess_.Handle()), address, &value, sizeof value);
}

bool ProcessMemory::WriteByte(GameAddress address, std::int32_t value) {
  return WriteOneByte(AsHandle(hGameProcess_.Handle()), address, value);
}

CodeByteWrite ProcessMemory::WriteCodeByte(GameAddress address, std::int32_t value) {
  const HANDLE process = AsHandle(hGameProcess_.Handle());
  DWORD protection = 0;
  // On failure the page was never changed, so its protection is reported as intact and the byte as
  // not written.
  if (!VirtualProtectEx(process, AsPointer(address), 1, PAGE_EXECUTE_READWRITE, &protection))
    return {false, true};
  const bool written = WriteOneByte(process, address, value);
  DWORD unused = 0;
  // Runs even after a failed write, so the page does not stay writable. The call fails without a
  // place for the old protection, hence the unused variable.
  const bool restored = VirtualProtectEx(process, AsPointer(address), 1, protection, &unused) != FALSE;
  FlushInstructionCache(process, AsPointer(address), 1);
  return {written, restored};
}
