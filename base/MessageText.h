#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// A message with numbers or names in it: each "{}" of the pattern in turn takes the next value.
inline std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string text;
  auto value = values.begin();
  for (std::size_t at = 0; at < pattern.size();) {
    const std::size_t gap = pattern.find("{}", at);
    text += pattern.substr(at, gap - at);
    if (gap == std::string_view::npos) break;
    if (value != values.end()) text += *value++;
    at = gap + 2;
  }
  return text;
}
