// Libraries planted beside Vexmora.exe under the names of system libraries are not loaded into it: it
// imports only libraries that Windows always takes from its own folder, and asks for the system's own
// folder from its first line for every library loaded later. Wine takes its builtin libraries whatever
// lies beside the program, so that only Windows can show it.
#include <gtest/gtest.h>
#include <windows.h>

#include <tlhelp32.h>

#include <string>
#include <vector>

#include "app/win32/WideText.h"
#include "e2e/Steps.h"
#include "support/EditorDriver.h"
#include "support/GameDriver.h"
#include "support/Programs.h"

namespace {

using namespace steps;

// Libraries that a window program such as the editor loads at start or on the way (themes, the input
// method, the common controls, version and shell helpers) and that are not always taken from the
// system's folder.
constexpr const wchar_t* PlantedNames[] = {
    L"uxtheme.dll", L"comctl32.dll",  L"dwmapi.dll",  L"version.dll", L"imm32.dll",      L"winmm.dll",
    L"msimg32.dll", L"cryptbase.dll", L"propsys.dll", L"profapi.dll", L"textshaping.dll"};

std::wstring Lower(std::wstring text) {
  CharLowerBuffW(text.data(), DWORD(text.size()));
  return text;
}

// The full paths of the modules loaded into the process.
std::vector<std::wstring> ModulePaths(DWORD processId) {
  std::vector<std::wstring> paths;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, processId);
  if (snapshot == INVALID_HANDLE_VALUE) return paths;
  MODULEENTRY32W module{};
  module.dwSize = sizeof module;
  for (BOOL more = Module32FirstW(snapshot, &module); more; more = Module32NextW(snapshot, &module))
    paths.push_back(module.szExePath);
  CloseHandle(snapshot);
  return paths;
}

TEST(LibraryLoading, LibrariesPlantedBesideTheProgramAreNotLoaded) {
  if (UnderWine())
    GTEST_SKIP() << "Wine resolves libraries by its own rules (it lists the planted ones as loaded, "
                    "under its builtins); only Windows shows what its search takes from beside the program";
  const TempFolder folder;
  const std::wstring planted = ProgramFolder() + L"\\planted.dll";
  for (const wchar_t* name : PlantedNames)
    ASSERT_TRUE(CopyFileW(planted.c_str(), folder.File(name).c_str(), FALSE)) << Utf8(planted);

  GameDriver game(BowArmourRing());
  EditorDriver editor(Utf8(folder.Path()));
  // Everything that loads libraries on the way: the common controls, a box, a read that opens the frame.
  Attach(editor);
  OpenAndRead(game, editor, BowRecord);
  const std::vector<std::wstring> modules = ModulePaths(editor.ProcessId());
  ASSERT_GT(modules.size(), 3u) << "the editor's modules cannot be listed";
  const std::wstring beside = Lower(folder.Path() + L"\\");
  const std::wstring program = beside + L"vexmora.exe";
  for (const std::wstring& path : modules) {
    const std::wstring lower = Lower(path);
    EXPECT_TRUE(lower.rfind(beside, 0) != 0 || lower == program) << "loaded from beside it: " << Utf8(path);
  }
}

}  // namespace
