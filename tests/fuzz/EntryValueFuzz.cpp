/*
 * Feeds arbitrary bytes as a list entry to the real value extraction and conversion, and aborts
 * where either differs from the reference.
 */
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Agree.h"
#include "Reference.h"
#include "item/AttrEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string entry(reinterpret_cast<const char*>(data), size);
  const std::string valueText = reference::EntryValueText(entry);
  if (EntryValueText(entry) != valueText) {
    std::fprintf(stderr, "value text differs for \"%s\"\n", entry.c_str());
    std::abort();
  }
  // The texts already agree here, so a mismatch now concerns the number.
  ExpectAgreement(
      entry, [&] { return EntryValue(entry); }, reference::TextToLong(valueText));
  return 0;
}
