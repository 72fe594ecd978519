#include "game/Hook.h"

#include <new>
#include <optional>
#include <string>
#include <vector>

#include "base/TextToLong.h"
#include "game/SuspendedGame.h"

namespace {

constexpr char HookCodeSeparator = ' ';
constexpr std::string_view HexPrefix = "&H";

// How often the game is suspended before a thread that keeps standing in the patch makes it give up:
// a thread of the game passes through the patch in a moment, unless it calls the routine again and again.
constexpr int SuspendAttempts = 10;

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

// Puts one byte into the game's code; notes in `hook` a page that kept the protection given for it.
bool WriteCode(GameMemory& memory, GameAddress address, std::int32_t value, HookInstall& hook) {
  // Some Wine and Proton versions refuse plain writes into read-execute code pages.
  if (memory.WriteByte(address, value)) return true;
  const CodeByteWrite code = memory.WriteCodeByte(address, value);
  if (!code.protectionRestored) hook.protectionLeft = true;
  return code.written;
}

// Each token prefixed with "&H" and converted.
std::vector<std::int32_t> HookValues(const std::vector<std::string_view>& tokens) {
  std::vector<std::int32_t> values;
  for (std::string_view token : tokens)
    values.push_back(TextToLong(std::string(HexPrefix) + std::string(token)));
  return values;
}

// The nine writes of the patch, after reading what they replace into `original`, and the put-back of a
// refused patch. Nothing in it allocates, as it runs while the game stands still.
HookInstall WriteHook(GameMemory& memory, const std::vector<std::int32_t>& values,
                      std::vector<std::uint8_t>& original) {
  HookInstall hook{HookOutcome::Unchanged, false};
  for (std::size_t i = 0; i < values.size(); ++i)
    if (!memory.ReadByte(HookByteAddress(i), original[i])) return hook;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (WriteCode(memory, HookByteAddress(i), values[i], hook)) continue;
    // Backwards, so that the game's code passes back through the states it has already been in.
    for (std::size_t changed = i; changed-- > 0;)
      if (!WriteCode(memory, HookByteAddress(changed), original[changed], hook))
        hook.outcome = HookOutcome::LeftChanged;
    return hook;
  }
  hook.outcome = HookOutcome::Installed;
  return hook;
}

}  // namespace

HookInstall InstallHook(GamePlatform& platform, PlatformHandle process, GameMemory& memory) {
  const std::vector<std::int32_t> values = HookValues(Split(HookCode, HookCodeSeparator));
  std::vector<std::uint8_t> original(values.size());
  const auto size = static_cast<std::uint32_t>(values.size());
  const auto address = static_cast<std::uint32_t>(HookAddress);
  for (int attempt = 0; attempt < SuspendAttempts; ++attempt) {
    if (attempt > 0) platform.Pause();
    // Listing and suspending the threads allocates; a failure there resumes every thread suspended so far.
    std::optional<SuspendedGame> game;
    try {
      game.emplace(platform, process);
    } catch (const std::bad_alloc&) {
      return {HookOutcome::ThreadNotSuspended, false};
    }
    if (!game->StandsStill()) return {HookOutcome::ThreadNotSuspended, false};
    // Such a thread would go on in the middle of the new instructions.
    if (game->AnyThreadIn(address, size)) continue;
    const HookInstall hook = WriteHook(memory, values, original);
    platform.FlushInstructionCache(process, address, size);
    return hook;
  }
  return {HookOutcome::ThreadInRoutine, false};
}
