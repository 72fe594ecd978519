// "模板存盘" and "模板读取" as the user meets them: the file that the real window keeps beside the program,
// its questions and messages, and a template carried from one item to another.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/WideText.h"
#include "e2e/SavingSession.h"
#include "item/ItemRecord.h"
#include "support/Programs.h"

namespace {

using saving::Bytes;
using saving::Differences;
using saving::Put;

enum Item { Staff, Robe };

std::vector<ScenarioItem> Items() {
  std::vector<ScenarioItem> items = {saving::Equipment("法杖", Weapon, 60),
                                     saving::Equipment("长袍", Armour, 8000)};
  items[Staff].Set(WeaponClassOffset, 2);
  return items;
}

std::vector<std::int32_t> AttrsOf(const ScenarioItem& item) {
  const std::int32_t attrStart = AttrStart(item.Long(ItemKindOffset)).value();
  std::vector<std::int32_t> values;
  for (int h = 0; h < AttrCount; ++h) values.push_back(item.Long(attrStart + AttrStride * h));
  return values;
}

std::vector<std::string> EntriesOf(const std::vector<std::int32_t>& values) {
  std::vector<std::string> entries;
  for (int h = 0; h < AttrCount; ++h)
    entries.push_back(std::string(AttrName[h]) + "-" + std::to_string(values[h]));
  return entries;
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
void Answer(saving::SavingSession& session, Control button, const std::string& question, int answer) {
  const auto box = session.Press(button);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->text, question);
  EXPECT_EQ(box->title, "Vexmora");
  EXPECT_EQ(box->icon, "question");
  EXPECT_EQ(box->buttons, (std::vector<int>{IDYES, IDNO}));
  EXPECT_EQ(box->defaultButton, IDYES);
  ASSERT_TRUE(session.editor.Press(*box, answer));
}

// Expects the box that tells how a command ended, and closes it.
void ExpectMessage(saving::SavingSession& session, const std::string& text) {
  const auto box = session.editor.WaitBox();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->text, text);
  EXPECT_EQ(box->title, "Vexmora");
  EXPECT_EQ(box->icon, "information");
  EXPECT_EQ(box->buttons, std::vector<int>{IDOK});
  ASSERT_TRUE(session.editor.Press(*box, IDOK));
}

void SaveTemplate(saving::SavingSession& session) {
  Answer(session, Control::cmdModSave, SaveQuestion, IDYES);
  ExpectMessage(session, "存盘成功完成!");
}

void LoadTemplate(saving::SavingSession& session) {
  Answer(session, Control::cmdModRead, LoadQuestion, IDYES);
  ExpectMessage(session, "读取成功完成!");
}

// After No: no further box, and the list as it was.
void ExpectNothingChanged(saving::SavingSession& session, const std::vector<std::string>& entries) {
  session.Idle();
  EXPECT_FALSE(session.editor.CurrentBox());
  EXPECT_EQ(session.editor.Entries(Control::lstItem), entries);
}

struct TemplateFile : testing::Test {
  std::wstring File() const { return Wide(editor.Directory()) + L"\\ZuvOzu.ini"; }

  saving::SavingSession session{Items()};
  EditorDriver& editor = session.editor;
};

TEST_F(TemplateFile, SavingAsksThenWritesTheListInPlainDecimalAndKeepsTheRestOfTheFile) {
  session.Read(Staff);
  // One value typed with real keys, blanks around it; one with a fraction.
  editor.DoubleClickEntry(3);
  const auto input = editor.WaitBox();
  ASSERT_TRUE(input);
  editor.Type(" 7 ");
  editor.Keys({VK_RETURN});
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(input->window); }, saving::EffectTimeout));
  session.EditEntry(4, "12.5");
  const std::vector<std::string> entries = editor.Entries(Control::lstItem);
  ASSERT_EQ(entries[3], std::string(AttrName[3]) + "- 7 ");
  ASSERT_EQ(entries[4], std::string(AttrName[4]) + "-12.5");
  const std::vector<Bytes> game = session.Records();

  Answer(session, Control::cmdModSave, SaveQuestion, IDNO);
  ExpectNothingChanged(session, entries);
  EXPECT_FALSE(Exists(File()));

  SaveTemplate(session);
  std::vector<std::int32_t> values = AttrsOf(session.game.Items()[Staff]);
  values[3] = 7;
  values[4] = 12;
  EXPECT_EQ(ReadWholeFile(File()), TemplateText(values));
  // Saving changes neither the list nor the game.
  EXPECT_EQ(editor.Entries(Control::lstItem), entries);
  EXPECT_EQ(Differences(game, session.Records()), "");

  // A second save replaces the 47 values and leaves what else the file holds.
  ASSERT_TRUE(
      WriteWholeFile(File(), "[Notes]\r\nOwner=player\r\n" + ReadWholeFile(File()) + "Comment=kept\r\n"));
  session.EditEntry(5, "-99");
  values[5] = -99;
  SaveTemplate(session);
  EXPECT_EQ(ProfileValue(File(), L"Notes", L"Owner"), "player");
  EXPECT_EQ(ProfileValue(File(), L"Mod", L"Comment"), "kept");
  for (int h = 0; h < AttrCount; ++h) {
    SCOPED_TRACE(h);
    EXPECT_EQ(ProfileValue(File(), L"Mod", L"ItemAttr" + std::to_wstring(h)), std::to_string(values[h]));
  }
}

TEST_F(TemplateFile, LoadingAsksThenPutsTheTemplateOntoAnotherItemWhichTakesItOnlyWhenSaved) {
  session.Read(Staff);
  const std::vector<std::string> staff = editor.Entries(Control::lstItem);
  // Before any save there is no template: a notice, and the list stays.
  Answer(session, Control::cmdModRead, LoadQuestion, IDYES);
  ExpectMessage(session, "还没有存盘的模板!");
  EXPECT_EQ(editor.Entries(Control::lstItem), staff);
  EXPECT_FALSE(Exists(File()));

  session.EditEntry(3, " 7 ");
  session.EditEntry(4, "12.5");
  SaveTemplate(session);
  std::vector<std::int32_t> values = AttrsOf(session.game.Items()[Staff]);
  values[3] = 7;
  values[4] = 12;

  session.Read(Robe);
  const std::vector<std::string> robe = editor.Entries(Control::lstItem);
  ASSERT_EQ(robe, EntriesOf(AttrsOf(session.game.Items()[Robe])));
  const std::vector<Bytes> before = session.Records();
  Answer(session, Control::cmdModRead, LoadQuestion, IDNO);
  ExpectNothingChanged(session, robe);

  // The values come back in plain decimal, at the positions they were saved from.
  LoadTemplate(session);
  EXPECT_EQ(editor.Entries(Control::lstItem), EntriesOf(values));
  EXPECT_EQ(Differences(before, session.Records()), "");

  const auto saved = session.Press(Control::CmdSave);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->title, "写入成功");
  ASSERT_TRUE(editor.Press(*saved, IDOK));
  std::vector<Bytes> want = before;
  for (int h = 0; h < AttrCount; ++h) Put(want[Robe], ArmourAttrStart + AttrStride * h, values[h]);
  EXPECT_EQ(Differences(want, session.Records()), "");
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
  saving::SavingSession session(Items(), Utf8(folder.Path()), Utf8(elsewhere.Path()));
  session.Read(Staff);
  SaveTemplate(session);
  const std::vector<std::int32_t> values = AttrsOf(session.game.Items()[Staff]);
  EXPECT_EQ(ReadWholeFile(folder.Path() + L"\\ZuvOzu.ini"), TemplateText(values));
  EXPECT_FALSE(Exists(elsewhere.File(L"ZuvOzu.ini")));

  session.EditEntry(0, "5");
  LoadTemplate(session);
  EXPECT_EQ(session.editor.Entries(Control::lstItem), EntriesOf(values));
}

}  // namespace
