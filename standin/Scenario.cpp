/*
 * Converts between scenario text and item records. ParseScenario goes through the text line by
 * line, opens a record at each "item" line and writes the number lines that follow into the newest
 * record through Set. FormatScenario goes the other way and leaves out words equal to a fresh
 * record's filler, which the constructor puts back on reading. Bad input ends parsing with a
 * ScenarioError that carries the line number.
 */
#include "standin/Scenario.h"

#include <charconv>
#include <cstring>
#include <optional>

ScenarioItem::ScenarioItem(std::string itemName) : name(std::move(itemName)), bytes(StandinRecordSize) {
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = FillerByte(i);
}

ScenarioItem& ScenarioItem::Set(std::size_t offset, std::uint32_t value) {
  // Subtracting from the size instead of adding to the offset keeps a huge offset from wrapping
  // round. In a record of 1024 bytes, 1020 is the last offset accepted.
  if (offset > bytes.size() - sizeof value) throw std::out_of_range("offset past the record");
  for (std::size_t i = 0; i < sizeof value; ++i) bytes[offset + i] = std::uint8_t(value >> (8 * i));
  return *this;
}

// Reads in the machine's own byte order, which matches what Set stores on a little-endian machine.
// The caller keeps the offset at 1020 or below.
std::int32_t ScenarioItem::Long(std::size_t offset) const {
  std::int32_t value;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

ScenarioError::ScenarioError(int line, const std::string& what)
    : std::runtime_error("场景文件第 " + std::to_string(line) + " 行: " + what), line_(line) {}

namespace {

// The carriage return is here so that lines ending in CRLF parse like those ending in LF.
constexpr std::string_view Blanks = " \t\r";

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(Blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// A whole token as a number: decimal with an optional sign, or 0x followed by hex digits.
std::optional<std::int64_t> Number(std::string_view token) {
  bool negative = false;
  if (!token.empty() && (token[0] == '-' || token[0] == '+')) {
    negative = token[0] == '-';
    token.remove_prefix(1);
  }
  int base = 10;
  // A bare "0x" is too short for this branch; it is read as decimal, stops at the x and is
  // refused.
  if (token.size() > 2 && token[0] == '0' && (token[1] == 'x' || token[1] == 'X')) {
    base = 16;
    token.remove_prefix(2);
  }
  std::uint64_t magnitude = 0;
  // The unsigned type takes no sign of its own, so "--5" fails after the first sign is removed.
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), magnitude, base);
  if (token.empty() || error != std::errc() || end != token.data() + token.size()) return std::nullopt;
  // This limit lies beyond every 32-bit value and keeps the conversion and negation below within
  // range; callers apply their narrower limits.
  if (magnitude > std::uint64_t{1} << 33) return std::nullopt;
  return negative ? -std::int64_t(magnitude) : std::int64_t(magnitude);
}

}  // namespace

std::vector<ScenarioItem> ParseScenario(std::string_view text) {
  // Notepad starts a UTF-8 file with a byte-order mark.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<ScenarioItem> items;
  int lineNumber = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    const std::string_view line = Trim(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Counted before blank lines and comments are skipped, so that errors give the line an editor
    // shows.
    ++lineNumber;
    if (line.empty() || line[0] == '#') continue;

    const auto split = line.find_first_of(Blanks);
    const std::string_view first = line.substr(0, split);
    const std::string_view rest = split == std::string_view::npos ? "" : Trim(line.substr(split));
    if (first == "item") {
      if (rest.empty()) throw ScenarioError(lineNumber, "物品缺少名称");
      items.emplace_back(std::string(rest));
      continue;
    }
    if (items.empty()) throw ScenarioError(lineNumber, "第一个物品 (item 名称) 之前不能有数值");
    // Exactly one token may follow the offset, so a comment behind a value is an error.
    if (rest.empty() || rest.find_first_of(Blanks) != std::string_view::npos) {
      throw ScenarioError(lineNumber, "应为 \"偏移 数值\"");
    }
    const auto offset = Number(first);
    // The same limit as in Set, tested here so that the error names the line. Offsets need not be
    // multiples of 4, and where lines overlap the later one wins.
    if (!offset || *offset < 0 || *offset > std::int64_t(StandinRecordSize - 4)) {
      throw ScenarioError(lineNumber, "偏移应在 0 到 " + std::to_string(StandinRecordSize - 4) + " 之间");
    }
    const auto value = Number(rest);
    // Signed and unsigned spellings are both taken: -1 and 0xFFFFFFFF store the same four bytes.
    if (!value || *value < INT32_MIN || *value > UINT32_MAX) {
      throw ScenarioError(lineNumber, "数值应为 32 位整数");
    }
    items.back().Set(std::size_t(*offset), std::uint32_t(*value));
  }
  return items;
}

std::string FormatScenario(const std::vector<ScenarioItem>& items) {
  const ScenarioItem filler("");
  std::string text;
  for (const ScenarioItem& item : items) {
    text += "item " + item.name + "\n";
    for (std::size_t offset = 0; offset < StandinRecordSize; offset += 4) {
      // One changed byte is enough to write the whole word, so a value set at offset 2 comes out
      // as two lines, for 0 and 4.
      if (item.Long(offset) == filler.Long(offset)) continue;
      text += std::to_string(offset) + " " + std::to_string(item.Long(offset)) + "\n";
    }
  }
  return text;
}
