/*
 * Feeds every fuzzer input, unaltered and with any NUL bytes kept, to TextToLong and the regex
 * reference, aborting on disagreement.
 */
#include <cstddef>
#include <cstdint>
#include <string>

#include "Agree.h"
#include "Reference.h"
#include "base/TextToLong.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  ExpectAgreement(
      text, [&] { return TextToLong(text); }, reference::TextToLong(text));
  return 0;
}
