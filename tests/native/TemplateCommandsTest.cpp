/*
 * Runs the template save and load commands against a fake form, fake dialogs and a fake profile
 * store, then compares the list, the messages and the stored sections with what is expected. A
 * test fills the list with Show, seeds the file or sets a fault in the profile, calls Save or
 * Load, and reads the results back through Shown and Stored. The fixture's form, dialogs, ini and
 * state are shared by both commands, so a save followed by a load in one test works on the same
 * file, and the messages of both add up in one list. The parameterised suites repeat one scenario
 * over tables of partial templates, bad values and write failures.
 */
#include "templates/TemplateCommands.h"

#include <gtest/gtest.h>

#include "CaseName.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fakes/FakeDialogs.h"
#include "fakes/FakeForm.h"
#include "fakes/FakeProfile.h"
#include "item/AttrEntry.h"
#include "item/ItemRecord.h"
#include "item/ItemState.h"

namespace {

constexpr const char* Path = "C:\\Games\\ShadowFlare\\ZuvOzu.ini";

std::string Key(int i) { return "ItemAttr" + std::to_string(i); }

// The 47 value texts of an item: attribute i shows `first + i`.
std::vector<std::string> Values(int first) {
  std::vector<std::string> values;
  for (int i = 0; i < AttrCount; ++i) values.push_back(std::to_string(first + i));
  return values;
}

// An item open in the window, the template file's path set as at load.
struct TemplateTest : testing::Test {
  // Both commands reach the file through ini, so the path has to be set before either runs.
  // Setting it creates nothing: a load without a template still expects an empty profile.files.
  TemplateTest() { ini.INIFileName(Path); }

  // An item with these attribute values; one with none is of a kind without attributes.
  void Show(const std::vector<std::string>& values) {
    // The kind follows from the values, so Show({}) is how a test gets an item that templates
    // cannot be used on.
    state.asRead.kind = values.empty() ? Medicine : Weapon;
    // Clearing first lets a test call Show again to replace the list, as the save-then-load tests
    // do.
    form.Clear(Control::lstItem);
    for (int i = 0; i < int(values.size()); ++i) form.AddItem(Control::lstItem, AttrEntry(i, values[i]));
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> values;
    // Drops the attribute name and keeps the value text, so lists can be compared with the vectors
    // given to Show.
    for (const std::string& entry : form.Entries(Control::lstItem)) values.push_back(EntryValueText(entry));
    return values;
  }

  void Save() { cmdModSave_Click(form, dialogs, ini, state); }
  void Load() { cmdModRead_Click(form, dialogs, ini, state); }

  // The file as the profile functions keep it: each section's keys and values in the order written.
  FakeProfile::File& File() { return profile.files[Path]; }
  // Appends the section after those already in the file and writes the keys in index order, so
  // tests can reach a section or a key by its position.
  void StoreTemplate(const std::vector<std::string>& values) {
    FakeProfile::Section mod{"Mod", {}};
    for (int i = 0; i < int(values.size()); ++i) mod.keys.push_back({Key(i), values[i]});
    File().push_back(mod);
  }
  // Gives "key=value" lines in stored order, so comparisons catch wrong order and extra keys as
  // well as wrong values. It goes through File(), whose operator[] adds an entry for a missing
  // path; a test that expects no file must look at profile.files instead.
  std::vector<std::string> Stored(const std::string& section = "Mod") {
    std::vector<std::string> values;
    for (const auto& s : File())
      if (s.name == section)
        for (const auto& k : s.keys) values.push_back(k.name + "=" + k.value);
    return values;
  }
  // Builds what Stored() returns for a section holding just these values: Values(100) gives
  // "ItemAttr0=100" up to "ItemAttr46=146".
  static std::vector<std::string> KeysOf(const std::vector<std::string>& values) {
    std::vector<std::string> lines;
    for (int i = 0; i < int(values.size()); ++i) lines.push_back(Key(i) + "=" + values[i]);
    return lines;
  }

  void ExpectLastMessage(const char* text, MessageStyle style) const {
    // Stops here when no message was shown, because back() on an empty vector is undefined.
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.messages.back().text, text);
    EXPECT_EQ(dialogs.messages.back().style, style);
    EXPECT_EQ(dialogs.messages.back().title, "Vexmora");
  }

  FakeProfile profile;
  // The same fake serves as both constructor arguments. It is declared before ini, so it is
  // constructed first and destroyed last.
  ZuvOzuIni ini{profile, profile};
  FakeForm form;
  FakeDialogs dialogs;
  ItemState state;
};

TEST(TemplatePathTest, NamesTheFileInTheExecutablesDirectory) {
  EXPECT_EQ(TemplatePath("C:\\Games\\ShadowFlare"), "C:\\Games\\ShadowFlare\\ZuvOzu.ini");
  EXPECT_EQ(TemplatePath("D:\\游戏\\修改器"), "D:\\游戏\\修改器\\ZuvOzu.ini");
  // A root directory already ends in a backslash; the doubled one still names the file there.
  EXPECT_EQ(TemplatePath("C:\\"), "C:\\\\ZuvOzu.ini");
}

TEST_F(TemplateTest, SaveAsksThenWritesThe47ValuesInPlainDecimal) {
  // The changed entries cover blanks, a fraction, a sign and a hexadecimal text. 12.5 is stored as
  // 12 because halves round to the even number, and &H10 as 16.
  std::vector<std::string> typed = Values(100);
  typed[0] = " 7 ";
  typed[1] = "12.5";
  typed[2] = "-5";
  typed[3] = "&H10";
  typed[46] = "+3";
  Show(typed);
  Save();

  // One question and one result. No answer was queued, and the save goes ahead as if Yes had been
  // chosen.
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[0].text, "确定要更新现有的模板吗?");
  EXPECT_EQ(dialogs.messages[0].style, MessageStyle::QuestionYesDefault);
  EXPECT_EQ(dialogs.messages[0].title, "Vexmora");
  ExpectLastMessage("存盘成功完成!", MessageStyle::Information);

  std::vector<std::string> plain = Values(100);
  plain[0] = "7";
  plain[1] = "12";
  plain[2] = "-5";
  plain[3] = "16";
  plain[46] = "3";
  EXPECT_EQ(Stored(), KeysOf(plain));
  // Only the file gets the plain decimal form; the list keeps the texts as typed.
  EXPECT_EQ(Shown(), typed);
}

TEST_F(TemplateTest, SaveThenLoadGivesBackTheListInPlainDecimal) {
  std::vector<std::string> typed = Values(-20);
  typed[5] = " 7 ";
  typed[6] = "12.5";
  Show(typed);
  Save();
  // Other values go into the list, so the expected ones can only have come from the file.
  Show(Values(900));
  form.ForgetDrawing();
  Load();

  std::vector<std::string> expected = Values(-20);
  expected[5] = "7";
  expected[6] = "12";
  EXPECT_EQ(Shown(), expected);
  // An entry is the name, a dash and the value, so the value -20 shows two dashes.
  EXPECT_EQ(form.Entries(Control::lstItem)[0], "攻击力--20");
  // The dash here is the separator: attribute 46 has the value -20 + 46 = 26, not -26.
  EXPECT_EQ(form.Entries(Control::lstItem)[46], "机-26");
  // Redrawing must be on again after the load, and no change to the list may have been recorded as
  // drawn along the way.
  EXPECT_TRUE(form.Redraws(Control::lstItem));
  EXPECT_EQ(form.drawnChanges, std::vector<Control>{});
  // Messages 0 and 1 belong to the save, so the load's question is at index 2.
  EXPECT_EQ(dialogs.messages[2].text, "确定要读取配置文件中的模板吗?");
  EXPECT_EQ(dialogs.messages[2].style, MessageStyle::QuestionYesDefault);
  EXPECT_EQ(dialogs.messages[2].title, "Vexmora");
  ExpectLastMessage("读取成功完成!", MessageStyle::Information);
}

TEST_F(TemplateTest, ATemplateFromAWeaponLoadsOntoArmourAtTheSamePositions) {
  const std::vector<std::string> weapon = Values(1000);
  Show(weapon);
  Save();
  // Armour shows other values; its entries carry the same 47 names by position.
  Show(Values(5));
  Load();
  EXPECT_EQ(Shown(), weapon);
  // Comparing whole entries also checks that each name stayed at its position, which Shown() would
  // not reveal.
  for (int i = 0; i < AttrCount; ++i) EXPECT_EQ(form.ListText(Control::lstItem, i), AttrEntry(i, weapon[i]));
}

TEST_F(TemplateTest, SavingAgainReplacesTheTemplateAndLeavesTheRestOfTheFile) {
  // The section starts with a foreign key and an old ItemAttr0, so the save has to overwrite one
  // key in place and add the other 46.
  File() = {{"Window", {{"Left", "10"}}}, {"Mod", {{"Note", "mine"}, {Key(0), "1"}}}};
  Show(Values(50));
  Save();
  Show(Values(60));
  Save();

  EXPECT_EQ(Stored("Window"), std::vector<std::string>{"Left=10"});
  // The second save leaves 47 attribute keys, not 94, and the note keeps its place in front of
  // them.
  std::vector<std::string> expected = KeysOf(Values(60));
  expected.insert(expected.begin(), "Note=mine");
  EXPECT_EQ(Stored(), expected);
}

TEST_F(TemplateTest, LoadTakesEveryTextAsItIsAndLeavesTheEntryOfAMissingKey) {
  // Loading does not check for numbers: letters, an inner blank and an empty text go into the list
  // unchanged, although a save would refuse them.
  std::vector<std::string> file = Values(0);
  file[3] = "abc";
  file[4] = "1 2";
  file[5] = "";
  StoreTemplate(file);
  File()[0].keys.erase(File()[0].keys.begin() + 10);  // ItemAttr10 removed by hand
  Show(Values(500));
  Load();

  std::vector<std::string> expected = file;
  // Entry 10 keeps the value from Show, 500 + 10.
  expected[10] = "510";
  EXPECT_EQ(Shown(), expected);
  // A key with an empty value counts as present, so the entry loses its value and ends at the
  // dash. Only the erased key is missing, which makes the count 46.
  EXPECT_EQ(form.ListText(Control::lstItem, 5), "魔法防御力-");
  ExpectLastMessage("模板中只有46项属性,已读取这46项,其余1项属性保持不变!", MessageStyle::Information);
}

// A template that holds some of the 47 keys, written by hand: the keys that are there are loaded
// whatever their values, the entries of the others keep what they show.
struct PartCase {
  const char* name;
  std::vector<FakeProfile::Key> keys;
  std::vector<std::pair<int, std::string>> loaded;  // the entries the template changes, and their values
  const char* message;
};

// The rows fix how keys are matched: case is ignored, and the first of two equal keys wins.
// ItemAttr47 lies past the last index, 46, and ItemAttr05 is not the spelling used for 5, so
// neither counts. With no matching key the message is the same as for a template that was never
// saved.
const PartCase partCases[] = {
    {"one key", {{"ItemAttr46", "-1"}}, {{46, "-1"}}, "模板中只有1项属性,已读取这1项,其余46项属性保持不变!"},
    {"names in other cases and an empty value",
     {{"itemattr0", "5"}, {"ITEMATTR12", ""}, {"ItemAttr30", "x"}},
     {{0, "5"}, {12, ""}, {30, "x"}},
     "模板中只有3项属性,已读取这3项,其余44项属性保持不变!"},
    {"a key written twice counts once",
     {{"ItemAttr7", "1"}, {"ItemAttr7", "2"}},
     {{7, "1"}},
     "模板中只有1项属性,已读取这1项,其余46项属性保持不变!"},
    {"only other keys",
     {{"ItemAttr47", "1"}, {"ItemAttr05", "1"}, {"ItemAttr", "1"}, {"Note", "1"}},
     {},
     "还没有存盘的模板!"},
    {"an empty section", {}, {}, "还没有存盘的模板!"},
};

class LoadPartTest : public TemplateTest, public testing::WithParamInterface<PartCase> {};

TEST_P(LoadPartTest, LoadsTheKeysThatAreThereAndSaysHowMany) {
  File() = {{"Mod", GetParam().keys}};
  Show(Values(500));
  Load();

  // Starts from the shown values and changes only the listed entries: for "one key", entry 46
  // becomes -1 while 0 to 45 keep 500 to 545.
  std::vector<std::string> expected = Values(500);
  for (const auto& [i, value] : GetParam().loaded) expected[i] = value;
  EXPECT_EQ(Shown(), expected);
  ExpectLastMessage(GetParam().message, MessageStyle::Information);
}

INSTANTIATE_TEST_SUITE_P(Keys, LoadPartTest, testing::ValuesIn(partCases), CaseName());

TEST_F(TemplateTest, NoToEitherQuestionChangesNothing) {
  StoreTemplate(Values(1));
  Show(Values(2));
  // The first answer goes to the save's question, the second to the load's.
  dialogs.answers = {false, false};
  Save();
  Load();
  EXPECT_EQ(Stored(), KeysOf(Values(1)));
  EXPECT_EQ(Shown(), Values(2));
  // Just the two questions; a refused command shows no result message.
  EXPECT_EQ(dialogs.messages.size(), 2u);
}

// A value with no integer in it: the error names the attribute and the file stays as it was.
struct BadValue {
  const char* name;
  // Position in the list, 0 to 46; the message has to name the attribute at this position.
  int index;
  std::string text;
  const char* message;
};

// 2147483648 is one more than a 32-bit signed integer holds, so it is reported as an overflow,
// while texts without a number are a type mismatch.
const BadValue badValues[] = {
    {"letters", 30, "abc", "属性“队友HP”:类型不匹配,模板没有存盘!"},
    {"empty", 0, "", "属性“攻击力”:类型不匹配,模板没有存盘!"},
    {"too large", 46, "2147483648", "属性“机”:溢出,模板没有存盘!"},
};

class SaveBadValueTest : public TemplateTest, public testing::WithParamInterface<BadValue> {};

TEST_P(SaveBadValueTest, NamesTheAttributeAndKeepsTheOldTemplateWhole) {
  StoreTemplate(Values(7));
  std::vector<std::string> shown = Values(300);
  shown[GetParam().index] = GetParam().text;
  Show(shown);
  Save();
  ExpectLastMessage(GetParam().message, MessageStyle::Error);
  // With the bad value at 46, the 46 good ones before it must not have reached the file either.
  EXPECT_EQ(Stored(), KeysOf(Values(7)));
  EXPECT_EQ(dialogs.messages.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Values, SaveBadValueTest, testing::ValuesIn(badValues), CaseName());

TEST_F(TemplateTest, AnItemWithoutAttributesGetsANoticeAndNoQuestion) {
  StoreTemplate(Values(1));
  Show({});
  Save();
  ExpectLastMessage("此物品没有属性,无法使用模板!", MessageStyle::Information);
  Load();
  ExpectLastMessage("此物品没有属性,无法使用模板!", MessageStyle::Information);
  // One notice for each command, with no question before it.
  EXPECT_EQ(dialogs.messages.size(), 2u);
  EXPECT_TRUE(form.Entries(Control::lstItem).empty());
  EXPECT_EQ(Stored(), KeysOf(Values(1)));
}

TEST_F(TemplateTest, LoadingWithoutASavedTemplateKeepsTheListAndCreatesNoFile) {
  Show(Values(40));
  Load();
  ExpectLastMessage("还没有存盘的模板!", MessageStyle::Information);
  EXPECT_EQ(Shown(), Values(40));
  // Has to come before the File() call below, which itself adds the entry.
  EXPECT_TRUE(profile.files.empty());

  // An attribute key in another section must not be taken for a template.
  File() = {{"Other", {{Key(0), "9"}}}};
  Load();
  ExpectLastMessage("还没有存盘的模板!", MessageStyle::Information);
  EXPECT_EQ(Shown(), Values(40));
  // Two loads, each with its question and its notice.
  EXPECT_EQ(dialogs.messages.size(), 4u);
}

TEST_F(TemplateTest, LoadingAFileThatCannotBeReadSaysSoAndKeepsTheList) {
  // The template exists, so the error can only come from the failed read and not from a missing
  // section.
  StoreTemplate(Values(1));
  profile.unreadable.insert(Path);
  Show(Values(40));
  Load();
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[0].style, MessageStyle::QuestionYesDefault);
  ExpectLastMessage("无法读取模板文件,请检查它是否被其他程序占用或不允许读取!", MessageStyle::Error);
  EXPECT_EQ(Shown(), Values(40));
}

TEST_F(TemplateTest, ASaveThatCannotWriteTheFileSaysSo) {
  profile.readOnly.insert(Path);
  Show(Values(1));
  Save();
  ExpectLastMessage("无法写入模板文件,请检查它是否只读或被其他程序占用!", MessageStyle::Error);
  EXPECT_EQ(dialogs.messages.size(), 2u);
}

// A save that cannot even begin says why, and the file stays as it was.
struct Unstarted {
  const char* name;
  // Puts the fake profile into the state that keeps the save from beginning; called after the old
  // template is stored.
  std::function<void(FakeProfile&)> set;
  const char* message;
};

// The first row allows one character less than Path has, the smallest excess that must be refused.
const Unstarted unstarted[] = {
    {"the path too long", [](FakeProfile& p) { p.longestPath = std::string(Path).size() - 1; },
     "无法写入模板文件,它的路径太长,请把程序放到路径较短的文件夹中!"},
    {"every copy name taken",
     [](FakeProfile& p) {
       // Takes all 100 names, with a leading zero below ten: 7 gives ZuvOzu.~07.
       for (int i = 0; i < 100; ++i)
         p.others.insert("C:\\Games\\ShadowFlare\\ZuvOzu.~" + std::string(i < 10 ? "0" : "") +
                         std::to_string(i));
     },
     "无法写入模板文件,程序文件夹中的ZuvOzu.~00到ZuvOzu.~99都已存在,请删掉不用的!"},
};

class UnstartedSaveTest : public TemplateTest, public testing::WithParamInterface<Unstarted> {};

TEST_P(UnstartedSaveTest, SaysWhyAndLeavesTheFile) {
  StoreTemplate(Values(7));
  const std::map<std::string, FakeProfile::File> before = profile.files;
  GetParam().set(profile);
  Show(Values(300));
  Save();
  ExpectLastMessage(GetParam().message, MessageStyle::Error);
  EXPECT_EQ(dialogs.messages.size(), 2u);
  // Compares every file in the fake, so a copy left behind would fail the test as well as a
  // changed template.
  EXPECT_EQ(profile.files, before);
}

INSTANTIATE_TEST_SUITE_P(Causes, UnstartedSaveTest, testing::ValuesIn(unstarted), CaseName());

// A save refused part-way: by the write of one key, by putting the new file on the disk, or by the move
// that puts it in place.
struct Refusal {
  const char* name;
  // How many key writes succeed before one is refused; nullopt sets no limit.
  std::optional<int> writesLeft;
  bool refuseFlush;
  bool refuseMove;
};

// With 46 writes allowed, ItemAttr0 to ItemAttr45 go through and ItemAttr46 is refused, the latest
// point at which a key can fail.
const Refusal refusals[] = {
    {"at the first key", 0, false, false},      {"at a middle key", 23, false, false},
    {"at the last key", 46, false, false},      {"at the flush", std::nullopt, true, false},
    {"at the move", std::nullopt, false, true},
};

class RefusedSaveTest : public TemplateTest, public testing::WithParamInterface<Refusal> {
 protected:
  void Refuse() {
    profile.writesLeft = GetParam().writesLeft;
    profile.refuseFlushes = GetParam().refuseFlush;
    profile.refuseMoves = GetParam().refuseMove;
  }
  // Undoes all three settings of Refuse, whichever the row used, so the next save meets no fault.
  void Allow() {
    profile.writesLeft.reset();
    profile.refuseFlushes = false;
    profile.refuseMoves = false;
  }
};

TEST_P(RefusedSaveTest, LeavesTheFileAsItWasAndTheNextSaveGoesThrough) {
  File() = {{"Window", {{"Left", "10"}}}};
  StoreTemplate(Values(7));
  // Index 1 is the Mod section, since StoreTemplate appended it after Window.
  File()[1].keys.insert(File()[1].keys.begin(), {"Note", "mine"});
  // Copied once the file is complete and before the save, to compare sections, keys and order
  // afterwards.
  const std::map<std::string, FakeProfile::File> before = profile.files;
  Show(Values(300));
  Refuse();
  Save();
  ExpectLastMessage("无法写入模板文件,请检查它是否只读或被其他程序占用!", MessageStyle::Error);
  EXPECT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(profile.files, before);

  Allow();
  Save();
  ExpectLastMessage("存盘成功完成!", MessageStyle::Information);
  EXPECT_EQ(Stored("Window"), std::vector<std::string>{"Left=10"});
  std::vector<std::string> expected = KeysOf(Values(300));
  expected.insert(expected.begin(), "Note=mine");
  EXPECT_EQ(Stored(), expected);
  // Neither the refused save nor the good one leaves a second file behind.
  EXPECT_EQ(profile.files.size(), 1u);
}

TEST_P(RefusedSaveTest, OfTheFirstTemplateCreatesNoFile) {
  Show(Values(300));
  Refuse();
  Save();
  ExpectLastMessage("无法写入模板文件,请检查它是否只读或被其他程序占用!", MessageStyle::Error);
  // Checked on the map itself, since File() would create the entry.
  EXPECT_TRUE(profile.files.empty());
}

INSTANTIATE_TEST_SUITE_P(Steps, RefusedSaveTest, testing::ValuesIn(refusals), CaseName());

}  // namespace
