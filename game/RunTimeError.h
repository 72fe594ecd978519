#pragma once

#include <stdexcept>
#include <string>

#include "game/GameMessages.h"

// The two failures of converting a text or summing an address. Only the save handler and the places
// that guard against bad input catch them; their messages show what() as the failure's description.
enum class RunTimeErrorKind { TypeMismatch, Overflow };

class RunTimeError : public std::runtime_error {
 public:
  explicit RunTimeError(RunTimeErrorKind kind)
      : std::runtime_error(
            std::string(kind == RunTimeErrorKind::TypeMismatch ? TypeMismatchText : OverflowText)) {}
};
