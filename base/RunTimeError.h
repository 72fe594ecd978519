#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// How the messages of the handlers that catch a RunTimeError describe it.
inline constexpr std::string_view TypeMismatchText = "类型不匹配";
inline constexpr std::string_view OverflowText = "溢出";

// The two failures of converting a text or summing an address. Only the save handler and the places
// that guard against bad input catch them; their messages show what() as the failure's description.
enum class RunTimeErrorKind { TypeMismatch, Overflow };

class RunTimeError : public std::runtime_error {
 public:
  explicit RunTimeError(RunTimeErrorKind kind)
      : std::runtime_error(
            std::string(kind == RunTimeErrorKind::TypeMismatch ? TypeMismatchText : OverflowText)) {}
};
