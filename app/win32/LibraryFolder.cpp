#include "app/win32/LibraryFolder.h"

#include <shellapi.h>

#include "app/win32/LocalClock.h"
#include "app/win32/WideText.h"
#include "app/win32/Win32Handles.h"
#include "base/FileCopies.h"
#include "library/ItemFile.h"

namespace {

using FileOperationFunction = int(WINAPI*)(SHFILEOPSTRUCTW*);
using ShellExecuteFunction = HINSTANCE(WINAPI*)(HWND, const wchar_t*, const wchar_t*, const wchar_t*,
                                                const wchar_t*, int);

// Names sort as on a Simplified Chinese system, Han characters by their reading, whatever the user's own
// locale.
const LCID ChineseSort = MAKELCID(MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED), SORT_DEFAULT);

constexpr wchar_t ByteOrderMark = 0xFEFF;

// The shell stays loaded once loaded, as it expects.
void* ShellProcedure(const char* name) {
  HMODULE shell = LoadLibraryW(L"shell32.dll");
  return shell ? reinterpret_cast<void*>(GetProcAddress(shell, name)) : nullptr;
}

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

bool LibraryFolder::MakeFolder() {
  if (CreateDirectoryW(folder_.c_str(), nullptr)) return true;
  const DWORD attributes = GetFileAttributesW(folder_.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool LibraryFolder::WriteWhole(std::string_view fileName, std::string_view text) {
  const std::wstring wide = ByteOrderMark + Wide(text);
  const auto fill = [&](const std::string& copy) {
    return files_.Write(copy, {reinterpret_cast<const char*>(wide.data()), wide.size() * sizeof(wchar_t)});
  };
  return ReplaceWhole(files_, Utf8(PathOf(fileName)), fill) == Replacement::Replaced;
}

bool LibraryFolder::Rename(std::string_view from, std::string_view to, bool replace) {
  const DWORD flags = MOVEFILE_WRITE_THROUGH | (replace ? MOVEFILE_REPLACE_EXISTING : 0);
  return MoveFileExW(PathOf(from).c_str(), PathOf(to).c_str(), flags);
}

bool LibraryFolder::Recycle(std::string_view fileName) {
  const auto operate = reinterpret_cast<FileOperationFunction>(ShellProcedure("SHFileOperationW"));
  if (!operate) return false;
  const std::wstring from = PathOf(fileName) + L'\0';  // a list of paths, ended by an empty one
  SHFILEOPSTRUCTW operation{};
  operation.hwnd = owner_;
  operation.wFunc = FO_DELETE;
  operation.pFrom = from.c_str();
  operation.fFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_SILENT | FOF_NOERRORUI;
  return operate(&operation) == 0 && !operation.fAnyOperationsAborted &&
         GetFileAttributesW(PathOf(fileName).c_str()) == INVALID_FILE_ATTRIBUTES;
}

void LibraryFolder::OpenFolder() {
  const auto open = reinterpret_cast<ShellExecuteFunction>(ShellProcedure("ShellExecuteW"));
  if (open) open(owner_, L"open", folder_.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

LocalTime LibraryFolder::Now() { return LocalNow(); }

// The keys that CompareStringW compares for the locale, made once per name.
std::string LibraryFolder::SortKey(std::string_view name) {
  const std::wstring wide = Wide(name);
  std::string key(LCMapStringW(ChineseSort, LCMAP_SORTKEY, wide.c_str(), -1, nullptr, 0), '\0');
  LCMapStringW(ChineseSort, LCMAP_SORTKEY, wide.c_str(), -1, reinterpret_cast<wchar_t*>(key.data()),
               int(key.size()));
  return key;
}
