#include "app/win32/LibraryFolder.h"

#include "app/win32/LocalClock.h"
#include "app/win32/ShellFunctions.h"
#include "app/win32/WideText.h"
#include "app/win32/Win32Handles.h"
#include "base/CaseFolding.h"
#include "base/FileCopies.h"
#include "library/ItemFile.h"

namespace {

// Names sort as on a Simplified Chinese system, Han characters by their reading, whatever the user's own
// locale.
const LCID ChineseSort = MAKELCID(MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED), SORT_DEFAULT);

constexpr wchar_t ByteOrderMark = 0xFEFF;

// CreateDirectoryW takes a folder's path of up to MAX_PATH - 12 characters, the file functions a file's of
// up to MAX_PATH - 1.
constexpr std::size_t LongestFolderPath = MAX_PATH - 13;
constexpr std::size_t LongestFilePath = MAX_PATH - 1;

std::uint64_t SizeOf(DWORD high, DWORD low) { return (std::uint64_t{high} << 32) | low; }

}  // namespace

std::wstring LibraryFolder::PathOf(std::string_view fileName) const {
  return folder_ + L"\\" + Wide(fileName);
}

std::vector<LibraryEntry> LibraryFolder::List() {
  std::vector<LibraryEntry> entries;
  WIN32_FIND_DATAW found;
  const UniqueFind search(FindFirstFileW((folder_ + L"\\*.ini").c_str(), &found));
  if (!search.Valid()) return entries;
  do {
    entries.push_back({Utf8(found.cFileName), SizeOf(found.nFileSizeHigh, found.nFileSizeLow),
                       (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
  } while (FindNextFileW(search, &found));
  return entries;
}

std::optional<LibraryEntry> LibraryFolder::Find(std::string_view fileName) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(PathOf(fileName).c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
  return LibraryEntry{std::string(fileName), SizeOf(data.nFileSizeHigh, data.nFileSizeLow),
                      (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0};
}

std::optional<std::vector<std::string>> LibraryFolder::ReadSection(std::string_view fileName,
                                                                   std::string_view section) {
  // Room for every character of a file within the size limit, in any encoding, and the closing NULs.
  section_.resize(ItemFileSizeLimit + 2);
  const std::wstring path = PathOf(fileName);
  const DWORD length =
      GetPrivateProfileSectionW(Wide(section).c_str(), section_.data(), DWORD(section_.size()), path.c_str());
  std::vector<std::string> lines;
  if (length == 0) {
    // The profile functions read a file they cannot open as one without the section.
    if (files_.Unreadable(Utf8(path))) return std::nullopt;
    return lines;
  }
  // One conversion of the whole section, then its lines apart at their NULs.
  const std::string block = Utf8({section_.data(), length});
  for (std::size_t at = 0; at < block.size();) {
    const std::size_t end = std::min(block.find('\0', at), block.size());
    if (end == at) break;
    lines.push_back(block.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

bool LibraryFolder::PathTooLong(std::string_view fileName) {
  return folder_.size() > LongestFolderPath ||
         (!fileName.empty() && PathOf(fileName).size() > LongestFilePath);
}

bool LibraryFolder::MakeFolder() {
  if (CreateDirectoryW(folder_.c_str(), nullptr)) return true;
  const DWORD attributes = GetFileAttributesW(folder_.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

Replacement LibraryFolder::WriteWhole(std::string_view fileName, std::string_view text, bool replace) {
  const std::wstring wide = ByteOrderMark + Wide(text);
  const auto fill = [&](const std::string& copy) {
    return files_.Write(copy, {reinterpret_cast<const char*>(wide.data()), wide.size() * sizeof(wchar_t)});
  };
  const std::string path = Utf8(PathOf(fileName));
  return replace ? ReplaceWhole(files_, path, fill) : CreateWhole(files_, path, fill);
}

bool LibraryFolder::Rename(std::string_view from, std::string_view to, bool replace) {
  const std::string source = Utf8(PathOf(from));
  const std::string target = Utf8(PathOf(to));
  if (!SameIgnoringCase(from, to))
    return replace ? files_.MoveOver(source, target) : files_.MoveToNew(source, target) == Creation::Created;
  // A new spelling of the same name: moved onto itself, a file can keep its old spelling (Wine keeps it),
  // so it goes by a name of its own beside it, claimed as a copy's is.
  const ClaimedCopy step = ClaimCopy(files_, source);
  if (step.outcome != Creation::Created) return false;
  if (!files_.MoveOver(source, step.path)) {
    files_.Remove(step.path);
    return false;
  }
  if (files_.MoveToNew(step.path, target) == Creation::Created) return true;
  files_.MoveToNew(step.path, source);  // back to its old spelling
  return false;
}

// The shell deletes for good, without a word, a file that the bin does not take (a drive without a bin, a
// file too large for it, a bin switched off): a copy beside it keeps the file until the bin is seen to
// hold one item more, and takes its place again when it does not.
Recycling LibraryFolder::Recycle(std::string_view fileName) {
  const std::wstring path = PathOf(fileName);
  const std::string file = Utf8(path);
  const std::optional<std::int64_t> before = RecycleBinItems(path);
  if (!before) return Recycling::NoRecycleBin;
  const ClaimedCopy kept = ClaimCopy(files_, file);
  if (kept.outcome != Creation::Created) return Recycling::Failed;
  if (!files_.Copy(file, kept.path)) {
    files_.Remove(kept.path);
    return Recycling::Failed;
  }
  const std::wstring from = path + L'\0';  // a list of paths, ended by an empty one
  SHFILEOPSTRUCTW operation{};
  operation.hwnd = owner_;
  operation.wFunc = FO_DELETE;
  operation.pFrom = from.c_str();
  operation.fFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_SILENT | FOF_NOERRORUI;
  // Where the file is tells more than what the shell answers.
  ShellFileOperation(operation);
  const bool left = files_.Exists(file);
  const std::optional<std::int64_t> after = RecycleBinItems(path);
  if (left || (after && *after > *before)) {
    files_.Remove(kept.path);
    return left ? Recycling::Failed : Recycling::Recycled;
  }
  return files_.MoveToNew(kept.path, file) == Creation::Created ? Recycling::NoRecycleBin : Recycling::Failed;
}

bool LibraryFolder::DeleteForGood(std::string_view fileName) {
  const std::string path = Utf8(PathOf(fileName));
  files_.Remove(path);
  return !files_.Exists(path);
}

void LibraryFolder::OpenFolder() { ShellOpen(owner_, folder_, SW_SHOWNORMAL); }

LocalTime LibraryFolder::Now() { return LocalNow(); }

// The keys that CompareStringW compares for the locale, made once per name.
std::string LibraryFolder::SortKey(std::string_view name) {
  const std::wstring wide = Wide(name);
  std::string key(LCMapStringW(ChineseSort, LCMAP_SORTKEY, wide.c_str(), -1, nullptr, 0), '\0');
  LCMapStringW(ChineseSort, LCMAP_SORTKEY, wide.c_str(), -1, reinterpret_cast<wchar_t*>(key.data()),
               int(key.size()));
  return key;
}
