#include "base/FileCopies.h"

namespace {

constexpr int CopyNames = 100;

std::string CopyPath(std::string_view path, int number) {
  const std::size_t name = path.find_last_of("\\/") + 1;
  const std::size_t dot = path.find_last_of('.');
  const std::string stem = dot != std::string_view::npos && dot >= name ? std::string(path.substr(0, dot + 1))
                                                                        : std::string(path) + '.';
  return stem + (number < 10 ? "~0" : "~") + std::to_string(number);
}

}  // namespace

ClaimedCopy ClaimCopy(FileOperations& files, std::string_view path) {
  for (int number = 0; number < CopyNames; ++number) {
    std::string copy = CopyPath(path, number);
    const Creation created = files.CreateNew(copy);
    if (created != Creation::Taken) return {created, created == Creation::Created ? std::move(copy) : ""};
  }
  return {Creation::Taken, ""};
}

Replacement ReplaceWhole(FileOperations& files, std::string_view path,
                         const std::function<bool(const std::string& copy)>& fill) {
  const ClaimedCopy copy = ClaimCopy(files, path);
  switch (copy.outcome) {
    case Creation::Created:
      break;
    case Creation::Taken:
      return Replacement::NoCopyName;
    case Creation::PathTooLong:
      return Replacement::PathTooLong;
    case Creation::Failed:
      return Replacement::NotWritten;
  }
  if (fill(copy.path) && files.Flush(copy.path) && files.MoveOver(copy.path, std::string(path)))
    return Replacement::Replaced;
  files.Remove(copy.path);
  return Replacement::NotWritten;
}
