// Following the game in the editor's window made in this test program: the system menu's entry and the
// line, and the settings file on real files.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "app/form/Settings.h"
#include "app/win32/SettingsFile.h"
#include "app/win32/WideText.h"
#include "item/ItemMessages.h"
#include "resources/resource.h"
#include "support/Programs.h"
#include "support/RemoteWindow.h"
#include "win32/ShownForm.h"

namespace {

// What the system menu's entry shows when the menu opens.
bool EntryChecked(HWND form) {
  HMENU menu = GetSystemMenu(form, FALSE);
  SendMessageW(form, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(0, TRUE));
  return (GetMenuState(menu, IDM_FOLLOW_GAME, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

bool LineShown(HWND form) { return IsWindowVisible(GetDlgItem(form, IDC_FOLLOW_LINE)) != FALSE; }

TEST(FollowingEntry, IsCheckedWhileOnWithTheLineShownAndTheChoiceKept) {
  const EditorControls controls;
  const ShownForm form;
  ASSERT_TRUE(form.Shown());
  const HWND window = form.Window();
  EXPECT_FALSE(EntryChecked(window));
  EXPECT_FALSE(LineShown(window));
  wchar_t entry[32] = L"";
  GetMenuStringW(GetSystemMenu(window, FALSE), IDM_FOLLOW_GAME, entry, 32, MF_BYCOMMAND);
  EXPECT_EQ(Utf8(entry), std::string(FollowMenuText) + "\tCtrl+F");

  SendMessageW(window, WM_SYSCOMMAND, IDM_FOLLOW_GAME, 0);
  EXPECT_TRUE(EntryChecked(window));
  EXPECT_TRUE(LineShown(window));
  EXPECT_EQ(WindowText(GetDlgItem(window, IDC_FOLLOW_LINE)), FollowNotAttachedText);
  EXPECT_EQ(ReadWholeFile(form.File(Wide(SettingsFileName))), SettingsText({true}));

  SendMessageW(window, WM_SYSCOMMAND, IDM_FOLLOW_GAME, 0);
  EXPECT_FALSE(EntryChecked(window));
  EXPECT_FALSE(LineShown(window));
  EXPECT_EQ(ReadWholeFile(form.File(Wide(SettingsFileName))), SettingsText({false}));
}

struct SettingsFileTest : testing::Test {
  std::string Path(const std::wstring& name) const { return Utf8(folder.File(name)); }

  TempFolder folder;
  Win32Files files;
};

TEST_F(SettingsFileTest, IsWrittenWholeAndReadBack) {
  const std::string path = Path(L"Vexmora.ini");
  EXPECT_EQ(LoadSettings(files, path), Settings{});
  ASSERT_TRUE(StoreSettings(files, path, {true}));
  EXPECT_EQ(ReadWholeFile(Wide(path)), SettingsText({true}));
  EXPECT_EQ(LoadSettings(files, path), Settings{true});
  // The copy that the file was written through is gone.
  EXPECT_EQ(GetFileAttributesW(folder.File(L"Vexmora.~00").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(SettingsFileTest, AFolderThatCannotBeWrittenLeavesNothing) {
  const std::string path = Path(L"missing\\Vexmora.ini");
  EXPECT_FALSE(StoreSettings(files, path, {true}));
  EXPECT_EQ(GetFileAttributesW(folder.File(L"missing").c_str()), INVALID_FILE_ATTRIBUTES);
}

// No file of the program's own is that large: what it says is not taken.
TEST_F(SettingsFileTest, AFileLargerThanAnyOfTheProgramsIsReadAsNone) {
  const std::string path = Path(L"Vexmora.ini");
  ASSERT_TRUE(WriteWholeFile(Wide(path), SettingsText({true}) + std::string(8192, ';')));
  EXPECT_EQ(LoadSettings(files, path), Settings{});
}

}  // namespace
