// "模板存盘" and "模板读取" as the user meets them: the file that the real window keeps beside the program,
// its questions and messages, and a template carried from one item to another.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/win32/WideText.h"
#include "e2e/Steps.h"
#include "item/ItemRecord.h"
#include "support/Programs.h"

namespace {

using namespace steps;

enum Item { Staff, Robe };

std::vector<ScenarioItem> Items() {
  std::vector<ScenarioItem> items = {Equipment("法杖", Weapon, 60), Equipment("长袍", Armour, 8000)};
  items[Staff].Set(WeaponClassOffset, 2);
  return items;
}

std::vector<std::int32_t> AttrsOf(const ScenarioItem& item) {
  const std::int32_t attrStart = AttrStart(item.Long(ItemKindOffset)).value();
  std::vector<std::int32_t> values;
  for (int h = 0; h < AttrCount; ++h) values.push_back(item.Long(attrStart + AttrStride * h));
  return values;
}

// The file as a first save writes it: the section, then the 47 keys in index order.
std::string TemplateText(const std::vector<std::int32_t>& values) {
  std::string text = "[Mod]\r\n";
  for (int h = 0; h < AttrCount; ++h)
    text += "ItemAttr" + std::to_string(h) + "=" + std::to_string(values[h]) + "\r\n";
  return text;
}

std::string ProfileValue(const std::wstring& file, const wchar_t* section, const std::wstring& key) {
  wchar_t value[256];
  GetPrivateProfileStringW(section, key.c_str(), L"(none)", value, 256, file.c_str());
  return Utf8(value);
}

bool Exists(const std::wstring& file) { return GetFileAttributesW(file.c_str()) != INVALID_FILE_ATTRIBUTES; }

constexpr char SaveQuestion[] = "确定要更新现有的模板吗?";
constexpr char LoadQuestion[] = "确定要读取配置文件中的模板吗?";

// Presses a template button, checks the question it asks and answers it.
void Answer(EditorDriver& editor, Control button, const std::string& question, int answer) {
  const auto box = Press(editor, button);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->text, question);
  EXPECT_EQ(box->title, "Vexmora");
  EXPECT_EQ(box->icon, "question");
  EXPECT_EQ(box->buttons, (std::vector<int>{IDYES, IDNO}));
  EXPECT_EQ(box->defaultButton, IDYES);
  ASSERT_TRUE(editor.Press(*box, answer));
}

// Expects the box that tells how a command ended, and closes it.
void ExpectMessage(EditorDriver& editor, const std::string& text) {
  const auto box = editor.WaitBox();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->text, text);
  EXPECT_EQ(box->title, "Vexmora");
  EXPECT_EQ(box->icon, "information");
  EXPECT_EQ(box->buttons, std::vector<int>{IDOK});
  ASSERT_TRUE(editor.Press(*box, IDOK));
}

void SaveTemplate(EditorDriver& editor) {
  Answer(editor, Control::cmdModSave, SaveQuestion, IDYES);
  ExpectMessage(editor, "存盘成功完成!");
}

void LoadTemplate(EditorDriver& editor) {
  Answer(editor, Control::cmdModRead, LoadQuestion, IDYES);
  ExpectMessage(editor, "读取成功完成!");
}

// After No: no further box, and the list as it was.
void ExpectNothingChanged(EditorDriver& editor, const std::vector<std::string>& entries) {
  EXPECT_TRUE(NoBox(editor));
  EXPECT_EQ(editor.Entries(Control::lstItem), entries);
}

struct TemplateFile : testing::Test {
  std::wstring File() const { return Wide(editor.Directory()) + L"\\ZuvOzu.ini"; }

  Session session{Items()};
  GameDriver& game = session.game;
  EditorDriver& editor = session.editor;
};

TEST_F(TemplateFile, SavingAsksThenWritesTheListInPlainDecimalAndKeepsTheRestOfTheFile) {
  OpenAndRead(game, editor, Staff);
  // One value typed with real keys, blanks around it; one with a fraction.
  editor.DoubleClickEntry(3);
  const auto input = editor.WaitBox();
  ASSERT_TRUE(input);
  editor.Type(" 7 ");
  editor.Keys({VK_RETURN});
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(input->window); }, EffectTimeout));
  EditEntry(editor, 4, "12.5");
  const std::vector<std::string> entries = editor.Entries(Control::lstItem);
  ASSERT_EQ(entries[3], std::string(AttrName[3]) + "- 7 ");
  ASSERT_EQ(entries[4], std::string(AttrName[4]) + "-12.5");
  const std::vector<Bytes> records = AllRecords(game);

  Answer(editor, Control::cmdModSave, SaveQuestion, IDNO);
  ExpectNothingChanged(editor, entries);
  EXPECT_FALSE(Exists(File()));

  SaveTemplate(editor);
  std::vector<std::int32_t> values = AttrsOf(game.Items()[Staff]);
  values[3] = 7;
  values[4] = 12;
  EXPECT_EQ(ReadWholeFile(File()), TemplateText(values));
  // Saving changes neither the list nor the game.
  EXPECT_EQ(editor.Entries(Control::lstItem), entries);
  EXPECT_EQ(Differences(records, AllRecords(game)), "");

  // A second save replaces the 47 values and leaves what else the file holds.
  ASSERT_TRUE(
      WriteWholeFile(File(), "[Notes]\r\nOwner=player\r\n" + ReadWholeFile(File()) + "Comment=kept\r\n"));
  EditEntry(editor, 5, "-99");
  values[5] = -99;
  SaveTemplate(editor);
  EXPECT_EQ(ProfileValue(File(), L"Notes", L"Owner"), "player");
  EXPECT_EQ(ProfileValue(File(), L"Mod", L"Comment"), "kept");
  for (int h = 0; h < AttrCount; ++h) {
    SCOPED_TRACE(h);
    EXPECT_EQ(ProfileValue(File(), L"Mod", L"ItemAttr" + std::to_wstring(h)), std::to_string(values[h]));
  }
}

TEST_F(TemplateFile, LoadingAsksThenPutsTheTemplateOntoAnotherItemWhichTakesItOnlyWhenSaved) {
  OpenAndRead(game, editor, Staff);
  const std::vector<std::string> staff = editor.Entries(Control::lstItem);
  // Before any save there is no template: a notice, and the list stays.
  Answer(editor, Control::cmdModRead, LoadQuestion, IDYES);
  ExpectMessage(editor, "还没有存盘的模板!");
  EXPECT_EQ(editor.Entries(Control::lstItem), staff);
  EXPECT_FALSE(Exists(File()));

  EditEntry(editor, 3, " 7 ");
  EditEntry(editor, 4, "12.5");
  SaveTemplate(editor);
  std::vector<std::int32_t> values = AttrsOf(game.Items()[Staff]);
  values[3] = 7;
  values[4] = 12;

  OpenAndRead(game, editor, Robe);
  const std::vector<std::string> robe = editor.Entries(Control::lstItem);
  ASSERT_EQ(robe, EntriesOf(AttrsOf(game.Items()[Robe])));
  const std::vector<Bytes> before = AllRecords(game);
  Answer(editor, Control::cmdModRead, LoadQuestion, IDNO);
  ExpectNothingChanged(editor, robe);

  // The values come back in plain decimal, at the positions they were saved from.
  LoadTemplate(editor);
  EXPECT_EQ(editor.Entries(Control::lstItem), EntriesOf(values));
  EXPECT_EQ(Differences(before, AllRecords(game)), "");

  const auto saved = Press(editor, Control::CmdSave);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->title, "写入成功");
  ASSERT_TRUE(editor.Press(*saved, IDOK));
  std::vector<Bytes> want = before;
  for (int h = 0; h < AttrCount; ++h) Put(want[Robe], ArmourAttrStart + AttrStride * h, values[h]);
  EXPECT_EQ(Differences(want, AllRecords(game)), "");
}

// A template edited by hand that lacks keys: the keys that are there are loaded as they stand, whatever
// the case of their names, the entries of the others keep the item's values, and the notice says how
// many of the 47 were loaded.
TEST_F(TemplateFile, LoadingATemplateThatLacksKeysLoadsTheOnesThereAndSaysHowMany) {
  OpenAndRead(game, editor, Robe);
  const std::vector<std::string> robe = editor.Entries(Control::lstItem);
  ASSERT_TRUE(WriteWholeFile(File(),
                             "[Notes]\r\nItemAttr1=9\r\n[mod]\r\nitemattr0=77\r\nItemAttr5=\r\n"
                             "ITEMATTR46=abc\r\nItemAttr47=1\r\n"));
  Answer(editor, Control::cmdModRead, LoadQuestion, IDYES);
  ExpectMessage(editor, "模板中只有3项属性,已读取这3项,其余44项属性保持不变!");
  std::vector<std::string> expected = robe;
  expected[0] = std::string(AttrName[0]) + "-77";
  expected[5] = std::string(AttrName[5]) + "-";
  expected[46] = std::string(AttrName[46]) + "-abc";
  EXPECT_EQ(editor.Entries(Control::lstItem), expected);

  // A section without any of the 47 keys holds no template.
  ASSERT_TRUE(WriteWholeFile(File(), "[Mod]\r\nItemAttr47=1\r\n"));
  Answer(editor, Control::cmdModRead, LoadQuestion, IDYES);
  ExpectMessage(editor, "还没有存盘的模板!");
  EXPECT_EQ(editor.Entries(Control::lstItem), expected);
}

// A folder under the temporary folder whose name the ANSI code page holds only as Chinese; removed with
// the editor's files when destroyed.
class ChineseFolder {
 public:
  ChineseFolder() {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    path_ = std::wstring(temp) + L"修改器 模板-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
            std::to_wstring(GetTickCount());
  }
  ~ChineseFolder() {
    for (const wchar_t* file : {L"Vexmora.exe", L"ZuvOzu.ini"}) DeleteFileW((path_ + L"\\" + file).c_str());
    RemoveDirectoryW(path_.c_str());
  }
  ChineseFolder(const ChineseFolder&) = delete;
  ChineseFolder& operator=(const ChineseFolder&) = delete;

  const std::wstring& Path() const { return path_; }

 private:
  std::wstring path_;
};

// Started from another folder, as from a shortcut: the template still lives beside the program.
TEST(TemplateInAChineseFolder, IsSavedAndLoadedBesideTheProgram) {
  const ChineseFolder folder;  // outlives the editor, whose program it holds
  const TempFolder elsewhere;
  Session session(Items(), Utf8(folder.Path()), Utf8(elsewhere.Path()));
  GameDriver& game = session.game;
  EditorDriver& editor = session.editor;
  OpenAndRead(game, editor, Staff);
  SaveTemplate(editor);
  const std::vector<std::int32_t> values = AttrsOf(game.Items()[Staff]);
  EXPECT_EQ(ReadWholeFile(folder.Path() + L"\\ZuvOzu.ini"), TemplateText(values));
  EXPECT_FALSE(Exists(elsewhere.File(L"ZuvOzu.ini")));

  EditEntry(editor, 0, "5");
  LoadTemplate(editor);
  EXPECT_EQ(editor.Entries(Control::lstItem), EntriesOf(values));
}

}  // namespace
