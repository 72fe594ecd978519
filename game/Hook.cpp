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

}  // namespace

bool InstallHook(GameMemory& memory) {
  const std::vector<std::string_view> tokens = Split(HookCode, HookCodeSeparator);
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const std::int32_t value = TextToLong(std::string(HexPrefix) + std::string(tokens[i]));
    const GameAddress address = HookAddress + static_cast<GameAddress>(i);
    // Some Wine and Proton versions refuse plain writes into read-execute code pages.
    if (!memory.WriteByte(address, value) && !memory.WriteCodeByte(address, value)) return false;
  }
  return true;
}
