#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/CaseFolding.h"
#include "library/LibraryPlatform.h"
#include "library/LibraryWindow.h"

// The library's folder held in memory: file names compared without regard to case, as the file system
// compares them, each file its text, as the profile functions would read it. Files can be folders,
// held by another program, or larger than they hold; the folder can refuse to be made, each change can
// be refused, another program can make a file just before a write, the Recycle Bin can be missing and
// a path too long. Names sort in reverse byte order unless `nameOrder` is cleared, so that a test sees
// the platform's order rather than the bytes'.
class FakeLibraryPlatform : public LibraryPlatform {
 public:
  struct File {
    std::string text;
    bool folder = false;
    bool locked = false;
    std::optional<std::uint64_t> size;  // as listed; the text's length when not given
    bool operator==(const File&) const = default;
  };

  std::vector<LibraryEntry> List() override {
    ++listings;
    std::vector<LibraryEntry> entries;
    if (!folderMade) return entries;
    for (const auto& [name, file] : files) entries.push_back(EntryOf(name, file));
    return entries;
  }
  std::optional<LibraryEntry> Find(std::string_view fileName) override {
    const auto found = Lookup(fileName);
    if (found == files.end()) return std::nullopt;
    return EntryOf(found->first, found->second);
  }
  std::optional<std::vector<std::string>> ReadSection(std::string_view fileName,
                                                      std::string_view section) override {
    ++sectionReads;
    const auto found = Lookup(fileName);
    if (found == files.end()) return std::vector<std::string>{};
    if (found->second.locked) return std::nullopt;
    return SectionLines(found->second.text, section);
  }
  bool PathTooLong(std::string_view fileName) override {
    return folderPathTooLong || fileName.size() > longestFileName;
  }
  bool MakeFolder() override {
    if (!folderMakeable) return false;
    folderMade = true;
    return true;
  }
  Replacement WriteWhole(std::string_view fileName, std::string_view text, bool replace) override {
    if (beforeWrite) std::exchange(beforeWrite, nullptr)();
    if (!folderMade || refuseWrites) return Replacement::NotWritten;
    if (PathTooLong(fileName)) return Replacement::PathTooLong;
    const auto found = Lookup(fileName);
    if (found != files.end() && !replace) return Replacement::NameTaken;
    const std::string name = found == files.end() ? std::string(fileName) : found->first;
    files[name] = File{std::string(text), false, false, std::nullopt};
    return Replacement::Replaced;
  }
  bool Rename(std::string_view from, std::string_view to, bool replace) override {
    const auto source = Lookup(from);
    if (refuseRenames || source == files.end()) return false;
    const auto target = Lookup(to);
    if (target != files.end() && target != source && !replace) return false;
    File file = source->second;
    files.erase(source);
    if (const auto old = Lookup(to); old != files.end()) files.erase(old);
    files[std::string(to)] = file;
    return true;
  }
  Recycling Recycle(std::string_view fileName) override {
    const auto found = Lookup(fileName);
    if (refuseRecycling || found == files.end()) return Recycling::Failed;
    if (!recycleBin) return Recycling::NoRecycleBin;
    recycled.push_back(found->first);
    files.erase(found);
    return Recycling::Recycled;
  }
  bool DeleteForGood(std::string_view fileName) override {
    const auto found = Lookup(fileName);
    if (refuseRecycling || found == files.end()) return false;
    deleted.push_back(found->first);
    files.erase(found);
    return true;
  }
  void OpenFolder() override { ++folderOpenings; }
  LocalTime Now() override { return now; }
  // Each byte turned over: byte order reversed, but for a name before its own extensions.
  std::string SortKey(std::string_view name) override {
    std::string key(name);
    if (nameOrder)
      for (char& c : key) c = char(0xFF - static_cast<unsigned char>(c));
    return key;
  }

  // A file of the folder's, as the tests put it there.
  void Put(const std::string& name, const std::string& text) {
    files[name] = File{text, false, false, std::nullopt};
  }

  std::map<std::string, File> files;
  bool folderMade = true;
  bool folderMakeable = true;
  bool refuseWrites = false;
  bool refuseRenames = false;
  bool refuseRecycling = false;  // and deleting
  bool recycleBin = true;        // the bin takes the files
  bool nameOrder = true;
  bool folderPathTooLong = false;
  std::size_t longestFileName = 200;  // bytes of a file name whose path the system takes
  std::function<void()> beforeWrite;  // another program's doing just before the next write
  LocalTime now{2026, 12, 25, 10, 30, 5};
  std::vector<std::string> recycled;
  std::vector<std::string> deleted;  // for good
  int folderOpenings = 0;
  int listings = 0;
  int sectionReads = 0;

 private:
  static bool Same(std::string_view a, std::string_view b) { return SameIgnoringCase(a, b); }
  std::map<std::string, File>::iterator Lookup(std::string_view name) {
    return std::find_if(files.begin(), files.end(), [&](const auto& file) { return Same(file.first, name); });
  }
  static LibraryEntry EntryOf(const std::string& name, const File& file) {
    return {name, file.size.value_or(file.text.size()), file.folder};
  }
  // The lines of the first section of that name, as GetPrivateProfileSection gives them.
  static std::vector<std::string> SectionLines(const std::string& text, std::string_view section) {
    std::vector<std::string> lines;
    bool inside = false, seen = false;
    std::size_t at = 0;
    while (at < text.size()) {
      std::size_t end = text.find('\n', at);
      if (end == std::string::npos) end = text.size();
      std::string line = text.substr(at, end - at);
      at = end + 1;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty() && line.front() == '[') {
        const std::size_t close = line.find(']');
        inside = !seen && close != std::string::npos && Same(line.substr(1, close - 1), section);
        seen = seen || inside;
        continue;
      }
      if (inside && !line.empty()) lines.push_back(line);
    }
    return lines;
  }
};

// The library's window as plain data.
class FakeLibraryWindow : public LibraryWindow {
 public:
  void ShowRows(const std::vector<LibraryRow>& shown, int row) override {
    rows = shown;
    selected = row;
    ++fills;
  }
  void ShowSort(LibraryColumn column, bool descending) override { sortMark = {column, descending}; }
  int Selected() const override { return selected; }
  void SetEnabled(LibraryButton button, bool enabled) override { this->enabled[button] = enabled; }
  void SetStatus(std::string_view text) override { status = std::string(text); }
  void Close() override { closed = true; }

  bool Enabled(LibraryButton button) const {
    const auto found = enabled.find(button);
    return found != enabled.end() && found->second;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const LibraryRow& row : rows) names.push_back(row.name);
    return names;
  }

  std::vector<LibraryRow> rows;
  int selected = -1;
  int fills = 0;
  std::map<LibraryButton, bool> enabled;
  std::string status;
  std::optional<std::pair<LibraryColumn, bool>> sortMark;  // the column marked, and descending
  bool closed = false;
};
