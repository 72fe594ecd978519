#include "game/Hook.h"

#include <string>
#include <vector>

#include "game/TextToLong.h"

namespace {

constexpr char HookCodeSeparator = ' ';
constexpr std::string_view HexPrefix = "&H";

// Every piece between single separators, empty pieces included.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  std::size_t at;
  while ((at = text.find(separator, start)) != std::string_view::npos) {
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

GameAddress HookByteAddress(std::size_t index) { return HookAddress + static_cast<GameAddress>(index); }

bool WriteCode(GameMemory& memory, GameAddress address, std::int32_t value) {
  // Some Wine and Proton versions refuse plain writes into read-execute code pages.
  return memory.WriteByte(address, value) || memory.WriteCodeByte(address, value);
}

}  // namespace

bool InstallHook(GameMemory& memory) {
  const std::vector<std::string_view> tokens = Split(HookCode, HookCodeSeparator);
  std::vector<std::uint8_t> original(tokens.size());
  for (std::size_t i = 0; i < tokens.size(); ++i)
    if (!memory.ReadByte(HookByteAddress(i), original[i])) return false;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const std::int32_t value = TextToLong(std::string(HexPrefix) + std::string(tokens[i]));
    if (WriteCode(memory, HookByteAddress(i), value)) continue;
    // Backwards, so that the game's code passes back through the states it has already been in.
    for (std::size_t changed = i; changed-- > 0;)
      WriteCode(memory, HookByteAddress(changed), original[changed]);
    return false;
  }
  return true;
}
