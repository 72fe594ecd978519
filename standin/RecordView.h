#pragma once

#include <cstdint>
#include <string>

// Fields stand in rows of this many cells, separated by tabs.
inline constexpr int DetailColumns = 3;

// The detail panel's text for a record as it is in memory now: the fields its kind has, named as the
// game's player knows them. Lines end in CRLF for a multi-line edit control. UTF-8.
std::string DescribeRecord(const std::uint8_t* record);
