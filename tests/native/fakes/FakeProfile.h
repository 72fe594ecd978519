#pragma once

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/FileOperations.h"
#include "templates/ProfileFunctions.h"

// Profile files held in memory as the platform keeps them: sections and keys in the order written,
// names compared without regard to case, values kept as they were written. An unreadable file reads
// as a missing one, as it does through the profile functions. Writes, flushes and moves can be refused
// from a given step on, as a disk that fills up or a file that another program takes hold of refuses them.
class FakeProfile : public ProfileFunctions, public FileOperations {
 public:
  struct Key {
    std::string name;
    std::string value;
    bool operator==(const Key&) const = default;
  };
  struct Section {
    std::string name;
    std::vector<Key> keys;
    bool operator==(const Section&) const = default;
  };
  using File = std::vector<Section>;

  std::string ReadKey(std::string_view section, std::string_view key, std::string_view defaultText,
                      std::string buffer, std::string_view path) override {
    std::string value(defaultText);
    if (const Key* found = FindKey(path, section, key)) value = found->value;
    if (buffer.empty()) return buffer;
    value.resize(std::min(value.size(), buffer.size() - 1));
    std::copy(value.begin(), value.end(), buffer.begin());
    buffer[value.size()] = '\0';
    return buffer;
  }

  bool WriteKey(std::string_view section, std::string_view key, std::string_view value,
                std::string_view path) override {
    if (readOnly.count(std::string(path))) return false;
    if (writesLeft && (*writesLeft)-- <= 0) return false;
    File& file = files[std::string(path)];
    auto sectionIt =
        std::find_if(file.begin(), file.end(), [&](const Section& s) { return Same(s.name, section); });
    if (sectionIt == file.end()) {
      file.push_back({std::string(section), {}});
      sectionIt = file.end() - 1;
    }
    auto& keys = sectionIt->keys;
    auto keyIt = std::find_if(keys.begin(), keys.end(), [&](const Key& k) { return Same(k.name, key); });
    if (keyIt != keys.end())
      keyIt->value = std::string(value);
    else
      keys.push_back({std::string(key), std::string(value)});
    return true;
  }

  std::vector<std::string> KeyNames(std::string_view section, std::string_view path) override {
    std::vector<std::string> names;
    auto it = files.find(std::string(path));
    if (it == files.end() || Unreadable(path)) return names;
    auto found = std::find_if(it->second.begin(), it->second.end(),
                              [&](const Section& s) { return Same(s.name, section); });
    if (found != it->second.end())
      for (const Key& k : found->keys) names.push_back(k.name);
    return names;
  }

  bool Unreadable(std::string_view path) override { return unreadable.count(std::string(path)) != 0; }

  bool Exists(std::string_view path) override {
    return files.count(std::string(path)) != 0 || others.count(std::string(path)) != 0;
  }

  Creation CreateNew(std::string_view path) override {
    if (path.size() > longestPath) return Creation::PathTooLong;
    if (Exists(path)) return Creation::Taken;
    if (readOnlyFolder) return Creation::Failed;
    files[std::string(path)];
    return Creation::Created;
  }

  bool Copy(std::string_view from, std::string_view to) override {
    auto it = files.find(std::string(from));
    if (it == files.end() || Unreadable(from) || readOnly.count(std::string(to))) return false;
    files[std::string(to)] = it->second;
    return true;
  }

  bool Flush(std::string_view path) override { return !refuseFlushes && files.count(std::string(path)) != 0; }

  bool MoveOver(std::string_view from, std::string_view to) override {
    auto it = files.find(std::string(from));
    if (refuseMoves || it == files.end() || readOnly.count(std::string(to))) return false;
    File moved = std::move(it->second);
    files.erase(it);
    files[std::string(to)] = std::move(moved);
    return true;
  }

  Creation MoveToNew(std::string_view from, std::string_view to) override {
    if (Exists(to)) return Creation::Taken;
    return MoveOver(from, to) ? Creation::Created : Creation::Failed;
  }

  void Remove(std::string_view path) override {
    if (!readOnly.count(std::string(path))) files.erase(std::string(path));
  }

  std::map<std::string, File> files;
  std::set<std::string> readOnly;    // paths that can be neither written, replaced nor removed
  std::set<std::string> unreadable;  // paths of files that exist but cannot be opened for reading
  std::set<std::string> others;      // paths of what is there but no profile file: folders, other files
  std::size_t longestPath = 259;     // no file can be created at a longer path
  bool readOnlyFolder = false;       // no file can be created at all
  std::optional<int> writesLeft;     // when set, the writes after this many fail
  bool refuseMoves = false;
  bool refuseFlushes = false;

 private:
  static bool Same(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
             return std::tolower(static_cast<unsigned char>(x)) ==
                    std::tolower(static_cast<unsigned char>(y));
           });
  }
  const Key* FindKey(std::string_view path, std::string_view section, std::string_view key) const {
    auto it = files.find(std::string(path));
    if (it == files.end() || unreadable.count(std::string(path))) return nullptr;
    for (const Section& s : it->second)
      if (Same(s.name, section))
        for (const Key& k : s.keys)
          if (Same(k.name, key)) return &k;
    return nullptr;
  }
};
