#include "app/win32/ShellFunctions.h"

namespace {

using ShellExecuteFunction = HINSTANCE(WINAPI*)(HWND, const wchar_t*, const wchar_t*, const wchar_t*,
                                                const wchar_t*, int);
using FileOperationFunction = int(WINAPI*)(SHFILEOPSTRUCTW*);
using QueryRecycleBinFunction = HRESULT(WINAPI*)(const wchar_t*, SHQUERYRBINFO*);

template <typename Function>
Function ShellProcedure(const char* name) {
  static const HMODULE shell = LoadLibraryW(L"shell32.dll");
  return shell ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(shell, name))) : nullptr;
}

}  // namespace

void ShellOpen(HWND owner, const std::wstring& target, int show) {
  if (const auto open = ShellProcedure<ShellExecuteFunction>("ShellExecuteW"))
    open(owner, L"open", target.c_str(), nullptr, nullptr, show);
}

int ShellFileOperation(SHFILEOPSTRUCTW& operation) {
  const auto operate = ShellProcedure<FileOperationFunction>("SHFileOperationW");
  return operate ? operate(&operation) : ERROR_PROC_NOT_FOUND;
}

std::optional<std::int64_t> RecycleBinItems(const std::wstring& path) {
  const auto query = ShellProcedure<QueryRecycleBinFunction>("SHQueryRecycleBinW");
  SHQUERYRBINFO bin{};
  bin.cbSize = sizeof bin;
  if (!query || FAILED(query(path.c_str(), &bin))) return std::nullopt;
  return bin.i64NumItems;
}
