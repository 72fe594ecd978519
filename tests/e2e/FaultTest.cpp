// Faults met end to end: the game going away, a slot that holds no record, a record moved under the
// editor, hostile template files and a drive's root as the executable's folder. Each must end in a clear
// message, with no success claimed and no byte of a record changed except by a write that went through.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "app/win32/ProfileFiles.h"
#include "app/win32/WideText.h"
#include "app/win32/Win32Files.h"
#include "e2e/SaveModel.h"
#include "e2e/Steps.h"
#include "item/GameMessages.h"
#include "item/ItemMessages.h"
#include "item/ItemRecord.h"
#include "templates/TemplateMessages.h"
#include "templates/ZuvOzuIni.h"

namespace {

using namespace steps;

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Asserts that the box is an error box whose text holds every one of `parts`, closes it and checks that
// no other box follows.
void ExpectErrorAndNothingElse(EditorDriver& editor, const std::optional<Box>& box,
                               const std::vector<std::string>& parts) {
  ASSERT_TRUE(box) << "no box";
  EXPECT_EQ(box->icon, "error") << box->text;
  for (const std::string& part : parts)
    EXPECT_TRUE(Contains(box->text, part)) << box->text << " lacks " << part;
  EXPECT_TRUE(CloseLast(editor, *box)) << "another box followed " << box->text;
  EXPECT_TRUE(Answers(editor));
}

// Edits attribute entry `h` and waits until the list shows it.
void EditAttr(EditorDriver& editor, int h, const std::string& text) {
  EditEntry(editor, h, text);
  ASSERT_TRUE(
      WaitUntil([&] { return editor.Entries(Control::lstItem).at(h) == AttrEntry(h, text); }, EffectTimeout));
}

// The editor attached to the stand-in game.
class AttachedEditor : public testing::Test {
 protected:
  Session session{BowArmourRing()};
  GameDriver& game = session.game;
  EditorDriver& editor = session.editor;
};

using GameGone = AttachedEditor;

TEST_F(GameGone, AfterAttachingReadingSaysSoAndDetaches) {
  game.End();
  ExpectErrorAndNothingElse(editor, Press(editor, Control::CmdRead), {std::string(GameEndedMessage)});
  EXPECT_EQ(SettledButtons(editor, NotAttached), NotAttached);
}

TEST_F(GameGone, AfterAReadSavingSaysSoAndDetachesWithoutLosingWhatIsOnShow) {
  OpenAndRead(game, editor, BowRecord);
  editor.SetText(txtItemNum(0), "999");
  const std::vector<std::string> entries = editor.Entries(Control::lstItem);
  game.End();
  ExpectErrorAndNothingElse(editor, Press(editor, Control::CmdSave), {std::string(GameEndedMessage)});
  EXPECT_EQ(SettledButtons(editor, NotAttached), NotAttached);
  EXPECT_EQ(editor.Text(Label1(0)), KindCaption(Weapon));
  EXPECT_EQ(editor.Text(txtItemNum(0)), "999");
  EXPECT_EQ(editor.Entries(Control::lstItem), entries);
}

struct SlotCase {
  const char* name;
  std::uint32_t slot;
};

class BadSlot : public AttachedEditor, public testing::WithParamInterface<SlotCase> {};

TEST_P(BadSlot, ReadingSaysSoAndTouchesNoRecord) {
  const auto before = AllRecords(game);
  game.SetSlot(GetParam().slot);
  ExpectErrorAndNothingElse(editor, Press(editor, Control::CmdRead), {std::string(ReadFailedText)});
  EXPECT_FALSE(editor.Enabled(Control::CmdSave));
  EXPECT_FALSE(editor.Enabled(Control::FrmHero));
  EXPECT_TRUE(editor.Entries(Control::lstItem).empty());
  EXPECT_EQ(game.Slot(), GetParam().slot);
  EXPECT_EQ(AllRecords(game), before);
}

// The stand-in game maps nothing at 0x60000000. From 0x7FFFFF00 the attributes' addresses pass 2^31 - 1;
// 0xFFFFFF00 is negative in the signed sums and read like any other address, but unmapped.
INSTANTIATE_TEST_SUITE_P(Slots, BadSlot,
                         testing::Values(SlotCase{"Unmapped", 0x60000000},
                                         SlotCase{"NearTheTopOfTheSignedRange", 0x7FFFFF00},
                                         SlotCase{"UpperHalf", 0xFFFFFF00}),
                         [](const auto& info) { return std::string(info.param.name); });

using FailedRead = AttachedEditor;

TEST_F(FailedRead, KeepsTheLastItemWhoseSaveStillGoesToItsOwnRecord) {
  OpenAndRead(game, editor, ArmourRecord);
  editor.SetText(txtItemNum(0), "4321");
  const auto before = AllRecords(game);
  game.SetSlot(0xFFFFFF00);
  ExpectErrorAndNothingElse(editor, Press(editor, Control::CmdRead), {std::string(ReadFailedText)});
  ASSERT_EQ(editor.Text(txtItemNum(0)), "4321");

  const ModelledSave model = ModelSave(before[ArmourRecord], ShownInput(editor));
  const auto saved = Press(editor, Control::CmdSave);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->text, SavedText);
  EXPECT_TRUE(CloseLast(editor, *saved));
  EXPECT_EQ(LongAt(model.record, BaseStatOffset), 4321);
  EXPECT_EQ(RecordBytes(game, ArmourRecord), model.record);
  EXPECT_EQ(RecordBytes(game, BowRecord), before[BowRecord]);
  EXPECT_EQ(RecordBytes(game, RingRecord), before[RingRecord]);
}

using RecordGone = AttachedEditor;

TEST_F(RecordGone, MovedSinceTheReadTheSaveFailsAndTheNewRecordIsUntouched) {
  OpenAndRead(game, editor, BowRecord);
  editor.SetText(txtItemNum(0), "777");
  const std::uint32_t oldAddress = game.Records()[BowRecord];
  const auto before = AllRecords(game);
  ASSERT_NE(game.MoveItem(BowRecord), 0u);
  ASSERT_TRUE(game.ReadBytes(oldAddress, 4).empty());

  ExpectErrorAndNothingElse(editor, Press(editor, Control::CmdSave), {std::string(RecordUnreadText)});
  EXPECT_EQ(AllRecords(game), before);
  EXPECT_TRUE(editor.Usable(Control::CmdSave));

  // The slot still names the old place until the game opens the item again; then it reads and saves.
  ExpectErrorAndNothingElse(editor, Press(editor, Control::CmdRead), {std::string(ReadFailedText)});
  OpenAndRead(game, editor, BowRecord);
  editor.SetText(txtItemNum(0), "777");
  const ModelledSave model = ModelSave(before[BowRecord], ShownInput(editor));
  const auto saved = Press(editor, Control::CmdSave);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->text, SavedText);
  EXPECT_TRUE(CloseLast(editor, *saved));
  EXPECT_EQ(RecordBytes(game, BowRecord), model.record);
  EXPECT_EQ(LongAt(model.record, BaseStatOffset), 777);
}

// Text in the system's ANSI code page, as profile files hold it.
std::string Ansi(const std::string& utf8) {
  const std::wstring wide = Wide(utf8);
  const int size =
      WideCharToMultiByte(CP_ACP, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string ansi(size, '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.data(), int(wide.size()), ansi.data(), size, nullptr, nullptr);
  return ansi;
}

std::string KeyOf(int h) { return std::string(TemplateKeyPrefix) + std::to_string(h); }

// The editor with the bow read, and its template file.
class HostileTemplate : public AttachedEditor {
 protected:
  HostileTemplate() {
    ini.INIFileName(Utf8(path));
    OpenAndRead(game, editor, BowRecord);
  }

  // What GetIniKey gives for each attribute's key: read in this process through the same class.
  std::vector<std::string> Stored() {
    std::vector<std::string> values;
    for (int h = 0; h < AttrCount; ++h) values.push_back(ini.GetIniKey(TemplateSection, KeyOf(h)));
    return values;
  }
  // Which of the keys the file holds: a missing key reads as a default that no value of the file is.
  std::vector<bool> Present() {
    const std::string missing = "\x01\x02missing";
    std::vector<bool> present;
    for (int h = 0; h < AttrCount; ++h) {
      const std::string buffer =
          profile.ReadKey(TemplateSection, KeyOf(h), missing, std::string(1024, ' '), Utf8(path));
      present.push_back(buffer.rfind(missing + '\0', 0) != 0);
    }
    return present;
  }

  std::vector<std::string> EntriesOf(const std::vector<std::string>& values) {
    std::vector<std::string> entries;
    for (int h = 0; h < AttrCount; ++h) entries.push_back(AttrEntry(h, values[h]));
    return entries;
  }

  // Loads the file with "模板读取"; the box that ends it.
  std::optional<Box> Load() { return PressAndConfirm(editor, Control::cmdModRead); }

  // Saves the item and checks the outcome against the window's values applied to the record.
  ModelledSave SaveAndCompare() {
    const auto before = RecordBytes(game, BowRecord);
    const ModelledSave model = ModelSave(before, ShownInput(editor));
    const auto box = Press(editor, Control::CmdSave);
    if (model.outcome == SaveOutcome::Saved) {
      EXPECT_TRUE(box && box->text == SavedText) << (box ? box->text : "no box");
      if (box) {
        EXPECT_TRUE(CloseLast(editor, *box));
      }
    } else {
      ExpectErrorAndNothingElse(editor, box, {model.field, Description(model.error)});
    }
    EXPECT_EQ(RecordBytes(game, BowRecord), model.record);
    return model;
  }

  const std::wstring path = Wide(editor.Directory()) + L"\\ZuvOzu.ini";
  ProfileFiles profile;
  Win32Files files;
  ZuvOzuIni ini{profile, files};
};

// Checks what hostile content loads as: the entries of the keys the file holds show exactly what GetIniKey
// gives, each value without NUL and at most 1023 bytes in the ANSI code page, the others stay, and the
// message counts the keys; then a save works or fails cleanly.
void ExpectLoadedAsStored(EditorDriver& editor, const std::vector<std::string>& before,
                          const std::vector<std::string>& stored, const std::vector<bool>& present,
                          const std::optional<Box>& box) {
  ASSERT_TRUE(box);
  EXPECT_EQ(box->icon, "information");
  const int loaded = int(std::count(present.begin(), present.end(), true));
  if (loaded == 0) {
    EXPECT_EQ(box->text, NoTemplateMessage);
    EXPECT_EQ(editor.Entries(Control::lstItem), before);
  } else {
    EXPECT_EQ(box->text, loaded == AttrCount ? std::string(LoadDoneMessage) : PartLoadedMessage(loaded));
    const std::vector<std::string> entries = editor.Entries(Control::lstItem);
    ASSERT_EQ(entries.size(), std::size_t(AttrCount));
    for (int h = 0; h < AttrCount; ++h) {
      EXPECT_EQ(entries[h], present[h] ? AttrEntry(h, stored[h]) : before[h]) << "attribute " << h;
      EXPECT_EQ(stored[h].find('\0'), std::string::npos);
      EXPECT_LE(Ansi(stored[h]).size(), 1023u);
    }
  }
  EXPECT_TRUE(CloseLast(editor, *box));
}

TEST_F(HostileTemplate, RandomBytesLoadAsGetIniKeyGivesThemAndASaveEndsCleanly) {
  const char* fixed = std::getenv("VEXMORA_FAULT_SEED");
  const std::uint32_t seed = fixed ? std::uint32_t(std::strtoul(fixed, nullptr, 10)) : 20240601;
  std::printf("random template files from seed %u\n", unsigned(seed));
  std::mt19937 random(seed);
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::string bytes;
    const auto junk = [&](int count) {
      for (int i = 0; i < count; ++i) bytes += char(random() % 256);
    };
    junk(200);
    bytes += "\r\n[Mod]\r\n";
    for (int h = 0; h < AttrCount; ++h) {
      if (random() % 4 == 0) junk(random() % 40);
      bytes += KeyOf(h) + "=";
      // A number, a number with bytes behind it, or bytes alone.
      const int form = random() % 4;
      if (form < 3) bytes += std::to_string(std::int32_t(random()));
      if (form > 1) junk(1 + random() % 12);
      bytes += "\r\n";
    }
    junk(300);
    ASSERT_TRUE(WriteWholeFile(path, bytes));

    const std::vector<std::string> before = editor.Entries(Control::lstItem);
    const auto loaded = Load();
    ExpectLoadedAsStored(editor, before, Stored(), Present(), loaded);
    const ModelledSave save = SaveAndCompare();
    std::printf("round %d: %s; the save %s\n", round, loaded ? loaded->text.c_str() : "no box",
                save.outcome == SaveOutcome::Saved ? "went through" : ("stopped at " + save.field).c_str());
    if (!editor.Enabled(Control::FrmHero)) Read(editor);
  }
}

TEST_F(HostileTemplate, OneMebibyteLoadsSavesAndKeepsTheRestOfTheFile) {
  std::string text;
  for (int section = 0; text.size() < (1u << 20); ++section) {
    text += "[Other" + std::to_string(section) + "]\r\n";
    for (int key = 0; key < 20; ++key)
      text += "Key" + std::to_string(key) + "=" + std::string(40, 'x') + "\r\n";
  }
  text += "[Mod]\r\n";
  std::vector<std::string> values;
  for (int h = 0; h < AttrCount; ++h) {
    values.push_back(std::to_string((h % 2 ? -1 : 1) * (70000 + h)));
    text += KeyOf(h) + "=" + values.back() + "\r\n";
  }
  ASSERT_TRUE(WriteWholeFile(path, text));

  const auto loaded = Load();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->text, LoadDoneMessage);
  EXPECT_TRUE(CloseLast(editor, *loaded));
  EXPECT_EQ(editor.Entries(Control::lstItem), EntriesOf(values));

  EditAttr(editor, 0, "-42");
  const auto saved = PressAndConfirm(editor, Control::cmdModSave);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->text, SaveDoneMessage);
  EXPECT_TRUE(CloseLast(editor, *saved));
  values[0] = "-42";
  EXPECT_EQ(Stored(), values);
  EXPECT_GE(ReadWholeFile(path).size(), std::size_t(1u << 20));
  EXPECT_EQ(ini.GetIniKey("Other0", "Key19"), std::string(40, 'x'));

  SaveAndCompare();
  const auto record = RecordBytes(game, BowRecord);
  for (int h = 0; h < AttrCount; ++h)
    EXPECT_EQ(std::to_string(LongAt(record, WeaponAttrStart + AttrStride * h)), values[h]);
}

TEST_F(HostileTemplate, VeryLongValuesAreCutAndNeitherSaveWritesThem) {
  std::string text = "[Mod]\r\n";
  text += KeyOf(0) + "=1" + std::string(5000, '2') + "\r\n";
  text += KeyOf(1) + "=" + std::string(3000, 'a') + "\r\n";
  std::string chinese;
  for (int i = 0; i < 2000; ++i) chinese += "长";
  text += KeyOf(2) + "=" + chinese + "\r\n";
  text += KeyOf(3) + "=" + std::string(1100, ' ') + "7\r\n";
  text += KeyOf(4) + "=12" + std::string(2000, ' ') + "x\r\n";
  for (int h = 5; h < AttrCount; ++h) text += KeyOf(h) + "=" + std::to_string(h) + "\r\n";
  ASSERT_TRUE(WriteWholeFile(path, Ansi(text)));

  const std::vector<std::string> before = editor.Entries(Control::lstItem);
  const std::vector<std::string> stored = Stored();
  EXPECT_EQ(stored[0], "1" + std::string(1022, '2'));
  EXPECT_EQ(stored[1], std::string(1023, 'a'));
  ExpectLoadedAsStored(editor, before, stored, Present(), Load());

  const std::string file = ReadWholeFile(path);
  const auto refused = PressAndConfirm(editor, Control::cmdModSave);
  ExpectErrorAndNothingElse(editor, refused,
                            {std::string(AttrName[0]), Description(RunTimeErrorKind::Overflow)});
  EXPECT_EQ(ReadWholeFile(path), file);

  const auto record = RecordBytes(game, BowRecord);
  SaveAndCompare();
  EXPECT_EQ(RecordBytes(game, BowRecord), record);
}

TEST_F(HostileTemplate, DuplicateSectionsAndKeysGiveTheFirstOfEach) {
  std::string text = "[Mod]\r\n" + KeyOf(0) + "=11\r\n" + KeyOf(0) + "=12\r\n";
  for (int h = 1; h < AttrCount; ++h) text += KeyOf(h) + "=" + std::to_string(100 + h) + "\r\n";
  text += "[Other]\r\nx=1\r\n[mod]\r\n" + KeyOf(0) + "=13\r\n" + KeyOf(1) + "=14\r\n[MOD]\r\n" + KeyOf(46) +
          "=99\r\n";
  ASSERT_TRUE(WriteWholeFile(path, text));

  std::vector<std::string> first = {"11"};
  for (int h = 1; h < AttrCount; ++h) first.push_back(std::to_string(100 + h));
  EXPECT_EQ(Stored(), first);
  const auto loaded = Load();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->text, LoadDoneMessage);
  EXPECT_TRUE(CloseLast(editor, *loaded));
  EXPECT_EQ(editor.Entries(Control::lstItem), EntriesOf(first));
  SaveAndCompare();
  EXPECT_EQ(LongAt(RecordBytes(game, BowRecord), WeaponAttrStart), 11);
}

// Saves the template as it stands and returns the file's bytes.
std::string SaveTemplate(EditorDriver& editor, const std::wstring& path) {
  const auto box = PressAndConfirm(editor, Control::cmdModSave);
  EXPECT_TRUE(box);
  if (!box) return {};
  EXPECT_EQ(box->text, SaveDoneMessage);
  EXPECT_TRUE(CloseLast(editor, *box));
  return ReadWholeFile(path);
}

// Whether this process may open the file for writing: the editor's writes meet the same rules.
bool Writable(const std::wstring& path) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

// As root under Wine the read-only attribute does not stop writing, on Windows it does: either way the
// message must tell what happened to the file.
TEST_F(HostileTemplate, ReadOnlyFileTheMessageTellsWhatHappened) {
  const std::string file = SaveTemplate(editor, path);
  ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
  struct Restore {
    const std::wstring& path;
    ~Restore() { SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL); }
  } restore{path};
  EditAttr(editor, 0, "555");
  const bool writable = Writable(path);
  std::printf("a read-only template file %s written here\n", writable ? "can be" : "cannot be");

  const auto box = PressAndConfirm(editor, Control::cmdModSave);
  if (writable) {
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text, SaveDoneMessage);
    EXPECT_TRUE(CloseLast(editor, *box));
    EXPECT_EQ(ini.GetIniKey(TemplateSection, KeyOf(0)), "555");
  } else {
    ExpectErrorAndNothingElse(editor, box, {std::string(FileNotWrittenMessage)});
    EXPECT_EQ(ReadWholeFile(path), file);
  }
}

// The file held open by this process, as another program holds it: `share` says what others may still do.
class FileLock {
 public:
  FileLock(const std::wstring& path, DWORD share)
      : handle_(CreateFileW(path.c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING, 0, nullptr)) {}
  ~FileLock() {
    if (Held()) CloseHandle(handle_);
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool Held() const { return handle_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE handle_;
};

TEST_F(HostileTemplate, LockedByAnotherProcessSavingFailsAndLoadingChangesNothingItCannotRead) {
  const std::string file = SaveTemplate(editor, path);
  EditAttr(editor, 0, "555");
  {
    const FileLock readersWelcome(path, FILE_SHARE_READ);
    ASSERT_TRUE(readersWelcome.Held());
    ExpectErrorAndNothingElse(editor, PressAndConfirm(editor, Control::cmdModSave),
                              {std::string(FileNotWrittenMessage)});
    EXPECT_EQ(ReadWholeFile(path), file);

    const auto loaded = Load();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->text, LoadDoneMessage);
    EXPECT_TRUE(CloseLast(editor, *loaded));
    EXPECT_EQ(editor.Entries(Control::lstItem).at(0), AttrEntry(0, "1000"));
  }
  {
    // Held against readers too, the file cannot be loaded: the list stays and the message says why.
    const FileLock noneWelcome(path, 0);
    ASSERT_TRUE(noneWelcome.Held());
    EditAttr(editor, 0, "557");
    ExpectErrorAndNothingElse(editor, Load(), {std::string(FileNotReadMessage)});
    EXPECT_EQ(editor.Entries(Control::lstItem).at(0), AttrEntry(0, "557"));
    ExpectErrorAndNothingElse(editor, PressAndConfirm(editor, Control::cmdModSave),
                              {std::string(FileNotWrittenMessage)});
  }

  EditAttr(editor, 0, "556");
  SaveTemplate(editor, path);
  EXPECT_EQ(ini.GetIniKey(TemplateSection, KeyOf(0)), "556");
}

// Wine's conversions between its Unix paths and drive paths.
std::string UnixPathOf(const std::wstring& path) {
  using ToUnix = char*(CDECL*)(const WCHAR*);
  const auto toUnix = reinterpret_cast<ToUnix>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name")));
  if (!toUnix) return {};
  char* unix = toUnix(path.c_str());
  std::string result = unix ? unix : "";
  HeapFree(GetProcessHeap(), 0, unix);
  return result;
}

std::wstring DosPathOf(const std::string& unixPath) {
  using ToDos = WCHAR*(CDECL*)(const char*);
  const auto toDos = reinterpret_cast<ToDos>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_dos_file_name")));
  if (!toDos) return {};
  WCHAR* dos = toDos(unixPath.c_str());
  std::wstring result = dos ? dos : L"";
  HeapFree(GetProcessHeap(), 0, dos);
  return result;
}

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// A spare drive letter that names a folder while it lives. Windows maps it with DefineDosDevice; Wine's
// drives are the links in its prefix's dosdevices folder, and Wine starts a Unix program such as ln
// when asked to start it (without a handle to wait on, so its effect is waited for).
class MappedDrive {
 public:
  explicit MappedDrive(const std::wstring& folder) {
    for (wchar_t letter = L'V'; letter <= L'Y' && root_.empty(); ++letter)
      if (!Exists(std::wstring(1, letter) + L":\\")) root_ = std::wstring(1, letter) + L":\\";
    if (root_.empty()) return;
    if (DefineDosDeviceW(0, Device().c_str(), folder.c_str()) && Exists(root_)) {
      defined_ = true;
      return;
    }
    DefineDosDeviceW(DDD_REMOVE_DEFINITION, Device().c_str(), nullptr);
    const std::string drives = UnixPathOf(L"C:\\");  // .../dosdevices/c:/
    const std::size_t cut = drives.rfind("c:/");
    if (cut == std::string::npos) return;
    link_ = drives.substr(0, cut) + char(std::tolower(char(root_[0]))) + ":";
    Run(L"/bin/ln", "-sfn \"" + UnixPathOf(folder) + "\" \"" + link_ + "\"");
    WaitUntil([&] { return Exists(root_); }, EffectTimeout);
  }

  ~MappedDrive() {
    if (defined_) DefineDosDeviceW(DDD_REMOVE_DEFINITION, Device().c_str(), nullptr);
    if (!link_.empty()) {
      Run(L"/bin/rm", "-f \"" + link_ + "\"");
      WaitUntil([&] { return !Exists(root_); }, EffectTimeout);
    }
  }
  MappedDrive(const MappedDrive&) = delete;
  MappedDrive& operator=(const MappedDrive&) = delete;

  // "V:\" once the drive names the folder, else empty.
  std::wstring Root() const { return Exists(root_) ? root_ : L""; }

 private:
  std::wstring Device() const { return root_.substr(0, 2); }

  static void Run(const std::wstring& unixProgram, const std::string& arguments) {
    const std::wstring program = DosPathOf(Utf8(unixProgram));
    std::wstring commandLine = L"\"" + program + L"\" " + Wide(arguments);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started))
      return;
    if (started.hThread) CloseHandle(started.hThread);
    if (started.hProcess) CloseHandle(started.hProcess);
  }

  std::wstring root_;
  bool defined_ = false;
  std::string link_;
};

std::wstring ImagePath(DWORD processId) {
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
  if (!process) return {};
  std::wstring path(MAX_PATH, L'\0');
  DWORD size = DWORD(path.size());
  if (!QueryFullProcessImageNameW(process, 0, path.data(), &size)) size = 0;
  CloseHandle(process);
  path.resize(size);
  return path;
}

// From a drive's root the template's path holds a doubled backslash, which still names the file there.
TEST(ExecutablePlace, DriveRootSavesAndLoadsTheTemplateThere) {
  TempFolder folder;
  MappedDrive drive(folder.Path());
  ASSERT_FALSE(drive.Root().empty()) << "no spare drive letter could be mapped";
  GameDriver game(BowArmourRing());
  EditorDriver editor(Utf8(drive.Root()));
  const std::wstring image = ImagePath(editor.ProcessId());
  EXPECT_EQ(image.rfind(drive.Root(), 0), 0u) << Utf8(image);
  Attach(editor);
  OpenAndRead(game, editor, BowRecord);

  EditAttr(editor, 0, "321");
  const std::string saved = SaveTemplate(editor, drive.Root() + L"ZuvOzu.ini");
  EXPECT_EQ(saved.rfind("[Mod]\r\nItemAttr0=321\r\nItemAttr1=1001\r\n", 0), 0u) << saved.substr(0, 80);
  EXPECT_EQ(ReadWholeFile(folder.File(L"ZuvOzu.ini")), saved);

  EditAttr(editor, 0, "9");
  const auto loaded = PressAndConfirm(editor, Control::cmdModRead);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->text, LoadDoneMessage);
  EXPECT_TRUE(CloseLast(editor, *loaded));
  EXPECT_EQ(editor.Entries(Control::lstItem).at(0), AttrEntry(0, "321"));

  const ModelledSave model = ModelSave(RecordBytes(game, BowRecord), ShownInput(editor));
  const auto box = Press(editor, Control::CmdSave);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->text, SavedText);
  EXPECT_TRUE(CloseLast(editor, *box));
  EXPECT_EQ(RecordBytes(game, BowRecord), model.record);
}

}  // namespace
