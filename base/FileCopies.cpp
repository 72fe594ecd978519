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

namespace {

// The copy claimed, filled, flushed and moved into place by `move`; removed unless it got there.
Replacement FillAndMove(FileOperations& files, std::string_view path,
                        const std::function<bool(const std::string& copy)>& fill,
                        const std::function<Replacement(const std::string& copy)>& move) {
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
  const Replacement moved =
      fill(copy.path) && files.Flush(copy.path) ? move(copy.path) : Replacement::NotWritten;
  if (moved != Replacement::Replaced) files.Remove(copy.path);
  return moved;
}

}  // namespace

Replacement ReplaceWhole(FileOperations& files, std::string_view path,
                         const std::function<bool(const std::string& copy)>& fill) {
  return FillAndMove(files, path, fill, [&](const std::string& copy) {
    return files.MoveOver(copy, std::string(path)) ? Replacement::Replaced : Replacement::NotWritten;
  });
}

Replacement CreateWhole(FileOperations& files, std::string_view path,
                        const std::function<bool(const std::string& copy)>& fill) {
  return FillAndMove(files, path, fill, [&](const std::string& copy) {
    switch (files.MoveToNew(copy, std::string(path))) {
      case Creation::Created:
        return Replacement::Replaced;
      case Creation::Taken:
        return Replacement::NameTaken;
      case Creation::PathTooLong:
        return Replacement::PathTooLong;
      case Creation::Failed:
        break;
    }
    return Replacement::NotWritten;
  });
}
