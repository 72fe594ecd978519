#pragma once

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "Reference.h"
#include "base/RunTimeError.h"

// Runs the real conversion and stops the fuzzer when it disagrees with the reference.
inline void ExpectAgreement(const std::string& input, const std::function<std::int32_t()>& real,
                            const reference::Result& expected) {
  reference::Result got;
  try {
    got.value = real();
  } catch (const RunTimeError& error) {
    // The two failures differ only in their descriptions.
    got.failure = error.what() == std::string(OverflowText) ? RunTimeErrorKind::Overflow
                                                            : RunTimeErrorKind::TypeMismatch;
  }
  const bool same = got.value == expected.value && (got.value || got.failure == expected.failure);
  if (!same) {
    std::fprintf(stderr, "disagreement on \"%s\"\n", input.c_str());
    std::abort();
  }
}
