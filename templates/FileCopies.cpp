/*
 * Claims a name beside a file by trying numbered names in order and creating an empty file at the
 * first that is free.
 */
#include "templates/FileCopies.h"

namespace {

constexpr int CopyNames = 100;

std::string CopyPath(std::string_view path, int number) {
  const std::size_t name = path.find_last_of("\\/") + 1;
  const std::size_t dot = path.find_last_of('.');
  // A dot counts only behind the last separator: "a.b\c" becomes "a.b\c.~00", and "a\c.ini"
  // becomes "a\c.~00".
  const std::string stem = dot != std::string_view::npos && dot >= name ? std::string(path.substr(0, dot + 1))
                                                                        : std::string(path) + '.';
  return stem + (number < 10 ? "~0" : "~") + std::to_string(number);
}

}  // namespace

ClaimedCopy ClaimCopy(ProfileFunctions& files, std::string_view path) {
  for (int number = 0; number < CopyNames; ++number) {
    std::string copy = CopyPath(path, number);
    const Creation created = files.CreateNew(copy);
    // Only a held name leads to the next number; other failures end the search at once.
    if (created != Creation::Taken) return {created, created == Creation::Created ? std::move(copy) : ""};
  }
  return {Creation::Taken, ""};
}
