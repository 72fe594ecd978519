#include <windows.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/win32/LibraryDialog.h"
#include "app/win32/LibraryFolder.h"
#include "app/win32/WideText.h"
#include "bench/Figures.h"
#include "bench/HostForm.h"
#include "bench/Sections.h"
#include "bench/Timing.h"
#include "item/ItemState.h"
#include "library/ItemFile.h"
#include "library/LibraryMessages.h"
#include "support/Programs.h"

namespace {

constexpr int Items = 2000;
// Each opening varies by milliseconds with the X server: enough rounds that the medians settle.
constexpr int Rounds = 15;
constexpr double OpenGoal = 1.5;

// Names as players give them: Chinese words in many orders, so that sorting them is real work.
std::string ItemName(int k) {
  static const char* const words[] = {"屠龙", "倚天", "落日", "长弓", "龙鳞", "疾风", "寒冰", "烈火",
                                      "紫电", "青霜", "玄铁", "白虹", "流星", "追月", "破军", "天狼"};
  return std::string(words[k % 16]) + words[(k / 16) % 16] + " " + std::to_string(Items - k);
}

StoredItem ItemNumber(int k) {
  const std::int32_t kinds[] = {Weapon, Armour, Accessory};
  StoredItem stored{{kinds[k % 3], k % 6, {}}, "2026-12-25 10:30:05"};
  for (const ItemField& field : ItemFields()) {
    if (!FieldOffset(field, stored.item.Shape())) continue;
    const auto bounds = BoundsOf(field);
    stored.item[field] = bounds ? bounds->lowest + k % (bounds->highest - bounds->lowest + 1)
                                : (k * 131 + field.id * 17) % 5000 - 100;
  }
  return stored;
}

// The first time the dialog's loop has nothing left to do, its window filled and painted, it is
// closed; until then the owner notes nothing.
WNDPROC ownerProc = nullptr;
double idleAt = 0;

LRESULT CALLBACK Owner(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ENTERIDLE && wParam == MSGF_DIALOGBOX && idleAt == 0) {
    idleAt = Microseconds();
    PostMessageW(reinterpret_cast<HWND>(lParam), WM_COMMAND, IDCANCEL, 0);
  }
  return CallWindowProcW(ownerProc, window, message, wParam, lParam);
}

double OpenLibrary(HostForm& form, ItemState& state) {
  idleAt = 0;
  const double start = Microseconds();
  ShowItemLibrary(form.Window(), form.Controls(), state);
  if (idleAt == 0) throw std::runtime_error("the library's window never came to rest");
  return idleAt - start;
}

// The bare work: the folder listed, each file's section read through the same profile function into a
// buffer of the same size.
double ReadBare(const std::wstring& folder, std::vector<wchar_t>& buffer) {
  const double start = Microseconds();
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((folder + L"\\*.ini").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) throw std::runtime_error("the library's folder is empty");
  int read = 0;
  do {
    read += GetPrivateProfileSectionW(L"Item", buffer.data(), DWORD(buffer.size()),
                                      (folder + L"\\" + found.cFileName).c_str()) > 0;
  } while (FindNextFileW(search, &found));
  FindClose(search);
  if (read != Items) throw std::runtime_error("the bare reads found " + std::to_string(read) + " items");
  return Microseconds() - start;
}

}  // namespace

void LibraryBench() {
  // The window lists the folder beside the program that shows it: this one.
  const std::wstring folder = ProgramFolder() + L"\\" + Wide(LibraryFolderName);
  std::filesystem::remove_all(folder);
  Win32Files fileOperations;
  LibraryFolder files(folder, fileOperations);
  if (!files.MakeFolder()) throw std::runtime_error("cannot make " + Utf8(folder));
  for (int k = 0; k < Items; ++k)
    if (files.WriteWhole(ItemName(k) + ".ini", ItemFileText(ItemNumber(k)), true) != Replacement::Replaced)
      throw std::runtime_error("cannot write item " + std::to_string(k));

  HostForm form;
  ownerProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(form.Window(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Owner)));
  ItemState state;
  std::vector<wchar_t> buffer(ItemFileSizeLimit + 2);
  std::vector<double> opened, bare;
  // A first round of each, not counted, brings the files into the cache.
  OpenLibrary(form, state);
  ReadBare(folder, buffer);
  for (int round = 0; round < Rounds; ++round) {
    opened.push_back(OpenLibrary(form, state));
    bare.push_back(ReadBare(folder, buffer));
  }
  PrintRatio(
      "library window with 2,000 items opened, filled and painted, against listing the folder and "
      "reading each file's section",
      opened, bare, OpenGoal);
  PrintMedian("listing the folder and reading each of the 2,000 files' section", bare);
  std::filesystem::remove_all(folder);
}
