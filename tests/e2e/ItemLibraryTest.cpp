// The item library as the user meets it: reached from the window's system menu or with Ctrl+L, an item
// stored from one record and applied onto another, saved, and taken back; the game's records byte for byte.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/win32/LibraryFolder.h"
#include "app/win32/WideText.h"
#include "app/win32/Win32Dialogs.h"
#include "app/win32/Win32Files.h"
#include "app/win32/Win32Metrics.h"
#include "base/MessageText.h"
#include "e2e/Steps.h"
#include "item/ItemMessages.h"
#include "library/ItemFile.h"
#include "library/LibraryMessages.h"
#include "resources/resource.h"
#include "support/ClipboardText.h"
#include "support/Programs.h"
#include "support/RemoteListView.h"

namespace {

using namespace steps;

// The values index both the list that Items() builds and the game's records, so their order must
// match that list: before[Blade] is the second item's bytes.
enum Item { Sword, Blade, Ring };

// The 100 given to the sword is the number its first text box shows in TheSameByKeyboard. Sword
// and blade get different weapon classes, so applying one onto the other has to change that field
// as well.
std::vector<ScenarioItem> Items() {
  std::vector<ScenarioItem> items = {Equipment("长剑", Weapon, 100), Equipment("大刀", Weapon, 500),
                                     Equipment("戒指", Accessory, 900)};
  items[Sword].Set(WeaponClassOffset, 1).Set(ColorIndexOffset, 3);
  items[Blade].Set(WeaponClassOffset, 2);
  return items;
}

POINT Middle(const RECT& rect) { return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }

// Puts an item into the library beside the editor, as a friend's file put there would be.
void PutItem(const EditorDriver& editor, const std::string& name, std::int32_t kind, std::int32_t colour,
             const std::string& storedAt) {
  StoredItem item{{kind, 0, {}}, storedAt};
  item.item[ColourField()] = colour;
  Win32Files files;
  LibraryFolder folder(Wide(editor.Directory() + "\\" + std::string(LibraryFolderName)), files);
  ASSERT_TRUE(folder.MakeFolder());
  ASSERT_EQ(folder.WriteWhole(name + ".ini", ItemFileText(item), true), Replacement::Replaced);
}

// Within a pixel or two of the middle of `owner`.
void ExpectCentredOver(HWND window, HWND owner) {
  RECT inner{}, outer{};
  GetWindowRect(window, &inner);
  GetWindowRect(owner, &outer);
  EXPECT_NEAR(inner.left + inner.right, outer.left + outer.right, 2);
  EXPECT_NEAR(inner.top + inner.bottom, outer.top + outer.bottom, 2);
}

// The library's window as the user sees it: its line below the list, its rows, its buttons.
struct LibraryView {
  HWND window;
  std::string Status() const { return WindowText(GetDlgItem(window, IDC_LIBRARY_STATUS)); }
  HWND List() const { return GetDlgItem(window, IDC_LIBRARY_LIST); }
  int Rows() const { return int(SendWithTimeout(List(), LVM_GETITEMCOUNT)); }
  std::vector<std::string> Names() const { return ListViewColumn(List(), 0); }
  // The row selected and with the focus mark: where the arrow keys go on from.
  int KeyboardRow() const {
    const int row = ListViewSelection(List());
    return row >= 0 && ListViewRowFocused(List(), row) ? row : -1;
  }
  bool ListHasFocus() const { return FocusOf(window) == List(); }
  bool Enabled(int id) const { return IsWindowEnabled(GetDlgItem(window, id)); }
  void Click(int id) const { PostMessageW(GetDlgItem(window, id), BM_CLICK, 0, 0); }
  bool Gone() const {
    return WaitUntil([&] { return !IsWindow(window); }, EffectTimeout);
  }
  std::optional<Box> WaitBox() const { return WaitOwnedBox(window, EffectTimeout); }
  std::optional<Box> WaitInputBox() const { return WaitOwnedBox(window, EffectTimeout, {InputBoxPromptId}); }
};

// The bounds of what stands out from the ground, the commonest colour, in pixels of `width` per row; empty
// when nothing does.
RECT InkOf(const std::vector<std::uint32_t>& pixels, int width) {
  std::map<std::uint32_t, int> counts;
  for (std::uint32_t pixel : pixels) ++counts[pixel];
  const auto ground = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                        return a.second < b.second;
                      })->first;
  const auto light = [](std::uint32_t p) { return int(p >> 16 & 0xFF) + int(p >> 8 & 0xFF) + int(p & 0xFF); };
  RECT ink{LONG_MAX, LONG_MAX, LONG_MIN, LONG_MIN};
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    if (std::abs(light(pixels[i]) - light(ground)) < 120) continue;
    const LONG x = LONG(i % width), y = LONG(i / width);
    ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
           std::max(ink.bottom, y + 1)};
  }
  return ink.left == LONG_MAX ? RECT{} : ink;
}

// What is drawn in the list below `top`, in screen coordinates.
RECT InkInList(HWND list, LONG top) {
  RECT area{};
  GetClientRect(list, &area);
  MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&area), 2);
  area.top = std::max(area.top, top);
  RECT ink = InkOf(ScreenPixels(area), area.right - area.left);
  if (ink.right > 0) OffsetRect(&ink, area.left, area.top);
  return ink;
}

// The ink of a text in the window's font, as this program draws it.
RECT InkOfText(std::string_view text) {
  const std::wstring wide = Wide(text);
  const UniqueMemoryDc dc = ScreenMemoryDc();
  const SelectedObject font(dc, FormFont());
  RECT area{};
  DrawTextW(dc, wide.c_str(), int(wide.size()), &area, DT_CALCRECT);
  const UniqueGdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(WindowDC(nullptr), area.right, area.bottom));
  const SelectedObject canvas(dc, bitmap);
  FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  SetBkMode(dc, TRANSPARENT);
  DrawTextW(dc, wide.c_str(), int(wide.size()), &area, 0);
  return InkOf(PixelsOf(dc, area), area.right);
}

// Empty when no library window appears in time, which callers must check before using the view. A
// wrong title is only recorded as a failure, and the view is still returned.
std::optional<LibraryView> WaitLibrary(const EditorDriver& editor) {
  const auto box = WaitOwnedBox(editor.Window(), EffectTimeout, {IDC_LIBRARY_STATUS});
  if (!box) return std::nullopt;
  EXPECT_EQ(box->title, LibraryTitle);
  return LibraryView{box->window};
}

// Alt+Space opens the menu under the window's icon, L picks the library.
std::optional<LibraryView> FromTheSystemMenu(EditorDriver& editor) {
  editor.KeyWith(VK_MENU, VK_SPACE);
  // The L must not be sent before the menu is up, or it would not pick a menu entry. "#32768" is
  // the window class Windows gives to menus.
  const bool shown = WaitUntil(
      [&] {
        HWND menu = FindProcessWindow(editor.ProcessId(), L"#32768", L"");
        return menu && IsWindowVisible(menu);
      },
      EffectTimeout);
  EXPECT_TRUE(shown) << "no system menu";
  PressKeys(editor.Window(), {'L'});
  return WaitLibrary(editor);
}

// The notice of an apply, which comes over the main window once the library has closed, closed with OK.
void ExpectNotice(const LibraryView& library, EditorDriver& editor, const std::string& text) {
  ASSERT_TRUE(library.Gone()) << "the library stayed open";
  const auto box = editor.WaitBox();
  ASSERT_TRUE(box) << "no notice";
  EXPECT_EQ(box->text, text);
  EXPECT_EQ(box->icon, "information");
  ASSERT_TRUE(editor.Press(*box, IDOK));
}

void ExpectSaved(EditorDriver& editor) {
  const auto box = editor.WaitBox();
  ASSERT_TRUE(box) << "no box after the save";
  EXPECT_EQ(box->text, SavedText);
  ASSERT_TRUE(CloseLast(editor, *box));
}

std::string FileStart(const std::string& path) {
  std::ifstream file(Wide(path).c_str(), std::ios::binary);
  // A missing or shorter file leaves NULs in the string, so the comparison in the test fails
  // instead of reading past the data.
  std::string start(2, '\0');
  file.read(start.data(), 2);
  return start;
}

// `game` and `editor` refer into `session`, which therefore has to be declared before them.
struct LibraryUse : testing::Test {
  // Stores the item on show by posted clicks under `name`; returns once its row is listed.
  void StoreByClicks(const std::string& name) {
    // An item must already have been read, or the store button is not enabled. The status and row
    // checks below expect exactly one item, so this suits only the first store of a test.
    auto library = FromTheSystemMenu(editor);
    ASSERT_TRUE(library);
    ASSERT_TRUE(library->Enabled(IDC_LIBRARY_STORE));
    library->Click(IDC_LIBRARY_STORE);
    const auto input = library->WaitInputBox();
    ASSERT_TRUE(input) << "no input box";
    EXPECT_EQ(input->text, StorePrompt);
    // Only the start of the suggested name is checked: rfind with position 0 can match nowhere
    // else.
    EXPECT_EQ(editor.InputText(*input).rfind("武器 桔色 20", 0), 0u) << editor.InputText(*input);
    editor.SetInputText(*input, name);
    ASSERT_TRUE(editor.Press(*input, IDOK));
    EXPECT_TRUE(WaitUntil([&] { return library->Status() == "共有1件物品"; }, EffectTimeout))
        << library->Status();
    EXPECT_EQ(library->Rows(), 1);
    library->Click(IDCANCEL);
    ASSERT_TRUE(library->Gone());
  }

  Session session{Items()};
  GameDriver& game = session.game;
  EditorDriver& editor = session.editor;
};

TEST_F(LibraryUse, AWeaponStoredAndAppliedOntoAnotherIsSavedFieldForField) {
  OpenAndRead(game, editor, Sword);
  const std::vector<Bytes> before = AllRecords(game);
  StoreByClicks("我的剑");
  EXPECT_EQ(FileStart(editor.Directory() + "\\物品库\\我的剑.ini"), "\xFF\xFE");

  OpenAndRead(game, editor, Blade);
  auto library = FromTheSystemMenu(editor);
  ASSERT_TRUE(library);
  EXPECT_TRUE(library->Enabled(IDOK)) << "the first row is selected";
  library->Click(IDOK);
  ExpectNotice(*library, editor, "套用成功完成!已填入71项数值,请按“保存”写入游戏!");
  EXPECT_TRUE(WaitUntil([&] { return editor.Focus() == editor.Find(Control::CmdSave); }, EffectTimeout));
  EXPECT_EQ(AllRecords(game), before) << "applying wrote into the game";

  Push(editor, Control::CmdSave);
  ExpectSaved(editor);
  std::vector<Bytes> expected = before;
  expected[Blade] = Applied(before[Blade], {Weapon, false}, before[Sword], {Weapon, false}, false);
  EXPECT_EQ(Differences(expected, AllRecords(game)), "");
}

// Ctrl+L from inside a text box, the access keys, the arrows and Enter: no mouse at all.
TEST_F(LibraryUse, TheSameByKeyboard) {
  OpenAndRead(game, editor, Sword);
  const std::vector<Bytes> before = AllRecords(game);
  editor.ClickAt(txtItemNum(0));
  editor.KeyWith(VK_CONTROL, 'L');
  auto library = WaitLibrary(editor);
  ASSERT_TRUE(library);
  editor.AltKey('A');
  ASSERT_TRUE(library->WaitInputBox());
  editor.Type("宝剑");
  editor.Keys({VK_RETURN});
  ASSERT_TRUE(WaitUntil([&] { return library->Rows() == 1; }, EffectTimeout));
  editor.Keys({VK_ESCAPE});
  ASSERT_TRUE(library->Gone());
  EXPECT_EQ(editor.Text(txtItemNum(0)), std::to_string(100)) << "Ctrl+L went into the text box";

  OpenAndRead(game, editor, Blade);
  editor.KeyWith(VK_CONTROL, 'L');
  library = WaitLibrary(editor);
  ASSERT_TRUE(library);
  editor.Keys({VK_DOWN, VK_RETURN});
  ASSERT_TRUE(library->Gone());
  const auto notice = editor.WaitBox();
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->text, "套用成功完成!已填入71项数值,请按“保存”写入游戏!");
  editor.Keys({VK_RETURN});
  ASSERT_TRUE(WaitUntil([&] { return !editor.CurrentBox(); }, EffectTimeout)) << "the notice stayed open";
  // The focus is on "保存(&S)": Enter saves.
  ASSERT_TRUE(WaitUntil([&] { return editor.Focus() == editor.Find(Control::CmdSave); }, EffectTimeout));
  editor.Keys({VK_RETURN});
  ExpectSaved(editor);
  std::vector<Bytes> expected = before;
  expected[Blade] = Applied(before[Blade], {Weapon, false}, before[Sword], {Weapon, false}, false);
  EXPECT_EQ(Differences(expected, AllRecords(game)), "");
}

TEST_F(LibraryUse, ARealDoubleClickOnTheFirstRowAppliesIt) {
  OpenAndRead(game, editor, Sword);
  const std::vector<Bytes> before = AllRecords(game);
  StoreByClicks("我的剑");
  OpenAndRead(game, editor, Blade);
  editor.KeyWith(VK_CONTROL, 'L');
  const auto library = WaitLibrary(editor);
  ASSERT_TRUE(library);
  MouseClick(library->window, Middle(ListViewRowRect(library->List(), 0)), 2);
  ExpectNotice(*library, editor, "套用成功完成!已填入71项数值,请按“保存”写入游戏!");
  ASSERT_TRUE(library->Gone());
  Push(editor, Control::CmdSave);
  ExpectSaved(editor);
  std::vector<Bytes> expected = before;
  expected[Blade] = Applied(before[Blade], {Weapon, false}, before[Sword], {Weapon, false}, false);
  EXPECT_EQ(Differences(expected, AllRecords(game)), "");
}

// The keyboard always has a row to go on from: the first on opening, the one stored last when the
// library opens again, the next after a delete. The boxes the library opens stand over it.
TEST_F(LibraryUse, TheKeyboardGoesOnFromTheFirstRowTheOneStoredLastOrTheNext) {
  PutItem(editor, "宝剑1", Weapon, 0, "2026-12-20 10:00:00");
  PutItem(editor, "宝剑3", Weapon, 0, "2026-12-20 10:00:00");
  OpenAndRead(game, editor, Sword);
  editor.KeyWith(VK_CONTROL, 'L');
  auto library = WaitLibrary(editor);
  ASSERT_TRUE(library);
  EXPECT_EQ(library->Names(), (std::vector<std::string>{"宝剑1", "宝剑3"}));
  EXPECT_TRUE(
      WaitUntil([&] { return library->KeyboardRow() == 0 && library->ListHasFocus(); }, EffectTimeout));

  editor.AltKey('A');
  const auto input = library->WaitInputBox();
  ASSERT_TRUE(input);
  ExpectCentredOver(input->window, library->window);
  editor.Type("宝剑2");
  editor.Keys({VK_RETURN});
  ASSERT_TRUE(WaitUntil([&] { return library->Rows() == 3; }, EffectTimeout));
  EXPECT_EQ(library->Names(), (std::vector<std::string>{"宝剑1", "宝剑2", "宝剑3"}));
  EXPECT_TRUE(WaitUntil([&] { return library->KeyboardRow() == 1; }, EffectTimeout));
  editor.Keys({VK_ESCAPE});
  ASSERT_TRUE(library->Gone());

  editor.KeyWith(VK_CONTROL, 'L');
  library = WaitLibrary(editor);
  ASSERT_TRUE(library);
  EXPECT_TRUE(
      WaitUntil([&] { return library->KeyboardRow() == 1 && library->ListHasFocus(); }, EffectTimeout))
      << "not the row stored last";
  editor.Keys({VK_END});
  for (const int next : {1, 0}) {
    editor.AltKey('D');
    const auto question = library->WaitBox();
    ASSERT_TRUE(question) << "no question";
    ExpectCentredOver(question->window, library->window);
    ASSERT_TRUE(editor.Press(*question, IDYES));
    ASSERT_TRUE(WaitUntil([&] { return library->Rows() == next + 1; }, EffectTimeout));
    EXPECT_TRUE(WaitUntil([&] { return library->KeyboardRow() == next; }, EffectTimeout)) << next;
  }
  EXPECT_EQ(library->Names(), std::vector<std::string>{"宝剑1"});
}

TEST_F(LibraryUse, AttributesAloneOntoAnAccessoryAndCtrlZTakesTheSaveBack) {
  OpenAndRead(game, editor, Sword);
  const std::vector<Bytes> before = AllRecords(game);
  StoreByClicks("剑的属性");

  OpenAndRead(game, editor, Ring);
  editor.KeyWith(VK_CONTROL, 'L');
  auto library = WaitLibrary(editor);
  ASSERT_TRUE(library);
  ASSERT_TRUE(WaitUntil([&] { return library->Enabled(IDC_LIBRARY_ATTRS); }, EffectTimeout));
  editor.AltKey('T');
  ExpectNotice(*library, editor, std::string(AttrsAppliedText));
  Push(editor, Control::CmdSave);
  ExpectSaved(editor);
  std::vector<Bytes> expected = before;
  expected[Ring] = Applied(before[Ring], {Accessory, false}, before[Sword], {Weapon, false}, true);
  EXPECT_EQ(Differences(expected, AllRecords(game)), "");

  const auto question = KeyForBox(editor, VK_CONTROL, 'Z');
  ASSERT_TRUE(question);
  EXPECT_EQ(question->title, UndoTitle);
  ASSERT_TRUE(editor.Press(*question, IDYES));
  const auto done = editor.WaitBox();
  ASSERT_TRUE(done);
  EXPECT_EQ(done->title, UndoneTitle);
  ASSERT_TRUE(CloseLast(editor, *done));
  EXPECT_EQ(Differences(before, AllRecords(game)), "");
}

// A list value that no list or check box of the window holds comes from no file into the game: such a
// file is counted as unreadable, and one that turns so after it was listed fills nothing.
TEST_F(LibraryUse, AFileWithListValuesOutsideTheirListsFillsNothing) {
  OpenAndRead(game, editor, Sword);
  const std::vector<Bytes> before = AllRecords(game);
  const std::string folder = editor.Directory() + "\\物品库\\";
  CreateDirectoryW(Wide(folder).c_str(), nullptr);
  const auto write = [&](const std::string& name, const std::string& text) {
    std::ofstream(Wide(folder + name).c_str(), std::ios::binary) << text;
  };
  write("越界.ini", "[Item]\r\nKind=0\r\nColor=99\r\nArrowHead=-7\r\nArrowPattern=1000\r\nArrowPierce=9\r\n");
  write("好.ini", "[Item]\r\nKind=0\r\nWeaponClass=1\r\nColor=2\r\nBaseStat0=5\r\n");
  editor.KeyWith(VK_CONTROL, 'L');
  auto library = WaitLibrary(editor);
  ASSERT_TRUE(library);
  EXPECT_EQ(library->Status(), "共有1件物品,另有1个文件无法读取,第一个是“越界.ini”");
  EXPECT_EQ(library->Rows(), 1);

  write("好.ini", "[Item]\r\nKind=0\r\nWeaponClass=1\r\nColor=4\r\nBaseStat0=5\r\n");
  editor.Keys({VK_DOWN});
  ASSERT_TRUE(WaitUntil([&] { return library->Enabled(IDOK); }, EffectTimeout));
  library->Click(IDOK);
  const auto refused = library->WaitBox();
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->text, FillIn(BadValueText, {"好.ini", "Color", NotInListText}));
  EXPECT_EQ(refused->icon, "error");
  ASSERT_TRUE(editor.Press(*refused, IDOK));
  editor.Keys({VK_ESCAPE});
  ASSERT_TRUE(library->Gone());

  Push(editor, Control::CmdSave);
  ExpectSaved(editor);
  EXPECT_EQ(Differences(before, AllRecords(game)), "");
}

// A friend's item from a chat stored with "从剪贴板存入(&B)", and a stored item copied with "复制(&C)" as
// the text of its file; by keys alone.
TEST_F(LibraryUse, AnItemStoredFromTheClipboardAndOneCopiedOntoIt) {
  OpenAndRead(game, editor, Sword);
  ASSERT_TRUE(PutOnClipboard("小红 20:31\n> [Item]\n> Kind=1\n> Color=2\n> BaseStat4=55\n谢谢"));
  editor.KeyWith(VK_CONTROL, 'L');
  auto library = WaitLibrary(editor);
  ASSERT_TRUE(library);
  editor.AltKey('B');
  const auto input = library->WaitInputBox();
  ASSERT_TRUE(input) << "no name was asked for";
  EXPECT_EQ(editor.InputText(*input).rfind("防具 金色 20", 0), 0u) << editor.InputText(*input);
  editor.SetInputText(*input, "小红的甲");
  editor.Keys({VK_RETURN});
  ASSERT_TRUE(WaitUntil([&] { return library->Rows() == 1; }, EffectTimeout)) << library->Status();
  const std::string file = editor.Directory() + "\\物品库\\小红的甲.ini";
  EXPECT_EQ(FileStart(file), "\xFF\xFE");

  PutOnClipboard("别的");
  editor.AltKey('C');
  ASSERT_TRUE(WaitUntil([] { return ClipboardText().value_or("").find("[Item]") != std::string::npos; },
                        EffectTimeout));
  const std::string copied = *ClipboardText();
  EXPECT_EQ(copied.rfind("; Vexmora 物品库: 防具 金色\r\n[Item]\r\n", 0), 0u) << copied;
  EXPECT_NE(copied.find("\r\nBaseStat4=55\r\n"), std::string::npos) << copied;
  EXPECT_EQ(copied.find("BaseStat5"), std::string::npos) << "a key the friend's text lacks was added";
  editor.Keys({VK_ESCAPE});
  ASSERT_TRUE(library->Gone());
}

// Browsing needs no game: the library opens before attaching, with nothing to store.
TEST(LibraryBeforeAttaching, OpensWithStoringGreyed) {
  EditorDriver editor;
  editor.KeyWith(VK_CONTROL, 'L');
  const auto library = WaitLibrary(editor);
  ASSERT_TRUE(library);
  EXPECT_EQ(library->Status(), "共有0件物品");
  EXPECT_FALSE(library->Enabled(IDC_LIBRARY_STORE));
  EXPECT_FALSE(library->Enabled(IDOK));
  EXPECT_TRUE(library->Enabled(IDC_LIBRARY_FOLDER));
  // Fixed in size, centred on the main window, the list in four columns.
  EXPECT_FALSE(GetWindowLongW(library->window, GWL_STYLE) & WS_THICKFRAME);
  RECT dialog{}, form{};
  GetWindowRect(library->window, &dialog);
  GetWindowRect(editor.Window(), &form);
  EXPECT_NEAR(dialog.left + dialog.right, form.left + form.right, 2);
  EXPECT_NEAR(dialog.top + dialog.bottom, form.top + form.bottom, 2);
  HWND header = HWND(SendWithTimeout(GetDlgItem(library->window, IDC_LIBRARY_LIST), LVM_GETHEADER));
  EXPECT_EQ(SendWithTimeout(header, HDM_GETITEMCOUNT), 4);
  // The empty list says, in the window's font and centred below its header, what fills it: its ink is
  // that text's.
  const RECT text = InkOfText(EmptyListText);
  const LONG headerBottom = HeaderItemRect(library->List(), 0).bottom;
  RECT ink{};
  // Until the list has painted, what lies below its header may be anything.
  const auto sameSize = [&] {
    return std::abs((ink.right - ink.left) - (text.right - text.left)) <= 1 &&
           std::abs((ink.bottom - ink.top) - (text.bottom - text.top)) <= 1;
  };
  EXPECT_TRUE(WaitUntil(
      [&] {
        ink = InkInList(library->List(), headerBottom);
        return sameSize();
      },
      EffectTimeout))
      << "no hint in the list";
  EXPECT_NEAR(ink.right - ink.left, text.right - text.left, 1);
  EXPECT_NEAR(ink.bottom - ink.top, text.bottom - text.top, 1);
  RECT list{};
  GetWindowRect(library->List(), &list);
  EXPECT_NEAR(ink.left + ink.right, list.left + list.right, 6);
  editor.Keys({VK_ESCAPE});
  EXPECT_TRUE(library->Gone());
  EXPECT_TRUE(Answers(editor));
}

// A click on a header sorts by its column and a second click the other way, with the header's mark; the
// row selected stays selected; a list with rows has no hint below them.
TEST(LibrarySorting, AHeaderClickSortsByItsColumnAndASecondTurnsItRound) {
  EditorDriver editor;
  PutItem(editor, "1", Armour, 2, "2026-12-22 08:00:00");
  PutItem(editor, "2", Accessory, 0, "2026-12-20 08:00:00");
  PutItem(editor, "3", Weapon, 1, "2026-12-21 08:00:00");
  editor.KeyWith(VK_CONTROL, 'L');
  const auto library = WaitLibrary(editor);
  ASSERT_TRUE(library);
  HWND list = library->List();
  EXPECT_EQ(library->Names(), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(SortMark(list, 0), 1);
  EXPECT_EQ(ListViewSelection(list), 0);
  EXPECT_TRUE(WaitUntil([&] { return InkInList(list, ListViewRowRect(list, 2).bottom + 1).right == 0; },
                        EffectTimeout))
      << "a hint below the rows";

  struct Click {
    int column;
    std::vector<std::string> names;
    int mark;
  };
  for (const Click& click :
       {Click{1, {"3", "1", "2"}, 1}, Click{1, {"2", "1", "3"}, -1}, Click{2, {"2", "3", "1"}, 1},
        Click{3, {"2", "3", "1"}, 1}, Click{3, {"1", "3", "2"}, -1}, Click{0, {"1", "2", "3"}, 1}}) {
    SCOPED_TRACE(click.column);
    MouseClick(library->window, Middle(HeaderItemRect(list, click.column)), 1);
    EXPECT_TRUE(WaitUntil(
        [&] { return library->Names() == click.names && SortMark(list, click.column) == click.mark; },
        EffectTimeout))
        << library->Names().front();
    for (int column = 0; column < 4; ++column)
      EXPECT_EQ(SortMark(list, column), column == click.column ? click.mark : 0) << column;
    const int selected = ListViewSelection(list);
    ASSERT_GE(selected, 0);
    EXPECT_EQ(library->Names()[selected], "1");
  }
  editor.Keys({VK_ESCAPE});
  EXPECT_TRUE(library->Gone());
}

}  // namespace
