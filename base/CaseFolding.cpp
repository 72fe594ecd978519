#include "base/CaseFolding.h"

#include <algorithm>
#include <iterator>

#include "base/TextCoding.h"
#include "base/UppercaseTable.h"

namespace {

char16_t Upper(char16_t unit) {
  // The last run that starts at or before the unit.
  const auto after = std::upper_bound(std::begin(UppercaseRuns), std::end(UppercaseRuns), unit,
                                      [](char16_t u, const UppercaseRun& run) { return u < run.first; });
  if (after == std::begin(UppercaseRuns)) return unit;
  const UppercaseRun& run = *std::prev(after);
  if (unit > run.last || (unit - run.first) % run.stride != 0) return unit;
  return char16_t(unit + run.delta);
}

}  // namespace

std::string Folded(std::string_view name) {
  // ASCII alone, as most names and every profile key are, needs no trip through UTF-16.
  if (std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    std::string folded(name);
    for (char& c : folded) c = char(Upper(static_cast<unsigned char>(c)));
    return folded;
  }
  std::u16string units = Utf16(name);
  std::transform(units.begin(), units.end(), units.begin(), Upper);
  return Utf8(units);
}

bool SameIgnoringCase(std::string_view a, std::string_view b) { return Folded(a) == Folded(b); }
