#include "e2e/Steps.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "item/ItemFields.h"
#include "item/ItemRecord.h"

namespace steps {

namespace {

// Every read sets the kind caption, and a handler answers no message from outside until it is done:
// once this text, which no read gives, has gone, the read is over.
constexpr char ReadUnderWay[] = "(读取中)";

// Covers just the four buttons listed; Push with Pressing::AccessKey throws for any other control.
char AccessKeyOf(Control button) {
  switch (button) {
    case Control::CmdInit:
      return 'i';
    case Control::CmdRead:
      return 'r';
    case Control::CmdSave:
      return 's';
    case Control::CmdExit:
      return 'x';
    default:
      throw std::invalid_argument("the button has no access key");
  }
}

// Formats the half-open range from..to, so the bytes 0A FF give "0A FF" and an empty range gives
// an empty string.
std::string Hex(const Bytes& bytes, std::size_t from, std::size_t to) {
  std::string text;
  char byte[4];
  for (std::size_t i = from; i < to; ++i) {
    std::snprintf(byte, sizeof byte, "%02X", unsigned(bytes[i]));
    if (i > from) text += ' ';
    text += byte;
  }
  return text;
}

}  // namespace

void Push(EditorDriver& editor, Control button, Pressing how) {
  switch (how) {
    case Pressing::Message:
      return editor.Click(button);
    case Pressing::Mouse:
      return editor.ClickAt(button);
    case Pressing::AccessKey:
      return editor.AltKey(AccessKeyOf(button));
  }
}

void Attach(EditorDriver& editor) {
  const auto box = Press(editor, Control::CmdInit);
  if (!box) throw std::runtime_error("初始化(&I) showed no box");
  if (box->title != "提示") throw std::runtime_error("初始化(&I) answered " + box->title + ": " + box->text);
  if (!editor.Press(*box, IDOK)) throw std::runtime_error("the box of 初始化(&I) stayed open");
  // The box closing does not prove that the buttons have changed yet, so their state is awaited
  // separately.
  if (SettledButtons(editor, Attached) != Attached)
    throw std::runtime_error("the buttons did not change as attaching changes them");
}

std::ostream& operator<<(std::ostream& out, const Buttons& buttons) {
  const auto state = [](bool enabled) { return enabled ? "enabled" : "disabled"; };
  return out << "初始化 " << state(buttons.init) << ", 读取 " << state(buttons.read) << ", 保存 "
             << state(buttons.save) << ", item frame " << state(buttons.frame);
}

Buttons SettledButtons(const EditorDriver& editor, const Buttons& expected) {
  const auto now = [&] {
    return Buttons{editor.Enabled(Control::CmdInit), editor.Enabled(Control::CmdRead),
                   editor.Enabled(Control::CmdSave), editor.Enabled(Control::FrmHero)};
  };
  // The result of the wait is dropped on purpose: the buttons are read once more below, and the
  // caller compares them with what it expected, so a timeout shows up as a mismatch that can be
  // printed.
  WaitUntil([&] { return now() == expected; }, EffectTimeout);
  return now();
}

void Read(EditorDriver& editor, Pressing how) {
  // Must come before the push. Set afterwards, the marker could overwrite the caption of a read
  // already finished, and the wait below would run into its timeout.
  editor.SetText(Label1(0), ReadUnderWay);
  Push(editor, Control::CmdRead, how);
  std::optional<Box> box;
  const bool done = WaitUntil(
      [&] {
        // Stored in the outer variable so that an error box ends the wait at once and its text can
        // be reported.
        box = editor.CurrentBox();
        return box || editor.Text(Label1(0)) != ReadUnderWay;
      },
      EffectTimeout);
  // Tested before `done`, which is also true when a box ended the wait.
  if (box) throw std::runtime_error("读取(&R) answered " + box->title + ": " + box->text);
  if (!done) throw std::runtime_error("读取(&R) did not finish");
  if (SettledButtons(editor, ItemOpen) != ItemOpen)
    throw std::runtime_error("读取(&R) left the item frame locked");
}

void OpenAndRead(GameDriver& game, EditorDriver& editor, int index, Pressing how) {
  if (!game.OpenItem(index)) throw std::runtime_error("the game has no record " + std::to_string(index));
  Read(editor, how);
}

std::optional<Box> Press(EditorDriver& editor, Control button) {
  editor.Click(button);
  return editor.WaitBox();
}

std::optional<Box> KeyForBox(EditorDriver& editor, WORD modifier, WORD key) {
  constexpr int Presses = 3;
  // Each press gets a third of the timeout in whole seconds: 20 / 3 = 6, so three presses wait
  // about 18 seconds in total.
  for (int press = 0; press < Presses; ++press) {
    editor.KeyWith(modifier, key);
    if (auto box = editor.WaitBox(EffectTimeout / Presses)) return box;
  }
  return std::nullopt;
}

std::optional<Box> PressAndConfirm(EditorDriver& editor, Control button) {
  const auto question = Press(editor, button);
  // Without a box this is an empty list, so the search below finds no Yes and the empty optional
  // is returned. The reference keeps the temporary vector alive until the function ends.
  const auto& buttons = question ? question->buttons : std::vector<int>{};
  if (std::find(buttons.begin(), buttons.end(), IDYES) == buttons.end()) return question;
  // If the question stays open it is returned itself, so a caller that checks the text sees the
  // question instead of a result.
  if (!editor.Press(*question, IDYES)) return question;
  return editor.WaitBox();
}

bool CloseLast(EditorDriver& editor, const Box& box) { return editor.Press(box, IDOK) && NoBox(editor); }

// The box that a handler shows exists before the handler answers another message, shown or about to be:
// once the editor answers, a box that is not there will not come from what came before.
bool NoBox(const EditorDriver& editor) {
  editor.Idle();
  return !HasOwnedDialog(editor.Window());
}

// WM_NULL asks for nothing, so a reply within 20 seconds shows only that the window's thread is
// handling messages.
bool Answers(const EditorDriver& editor) {
  DWORD_PTR result = 0;
  return editor.Running() &&
         SendMessageTimeoutW(editor.Window(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 20000, &result) &&
         !editor.CurrentBox();
}

void EditEntry(EditorDriver& editor, int index, const std::string& value) {
  editor.DoubleClickEntry(index);
  const auto box = editor.WaitBox();
  if (!box) throw std::runtime_error("a double click on entry " + std::to_string(index) + " showed no box");
  editor.SetInputText(*box, value);
  if (!editor.Press(*box, IDOK)) throw std::runtime_error("the input box stayed open");
}

// Members are built in declaration order, the game before the editor, and destroyed in reverse,
// also when Attach throws.
Session::Session(const std::vector<ScenarioItem>& items, const std::string& directory,
                 const std::string& workingDirectory)
    : game(items), editor(directory, workingDirectory) {
  Attach(editor);
}

ScenarioItem Equipment(std::string name, ItemKind kind, std::int32_t seed) {
  ScenarioItem item(std::move(name));
  item.Set(ItemKindOffset, kind).Set(ColorIndexOffset, 1);
  if (HasBaseStats(kind))
    for (int slot = 0; slot < BaseStatCount; ++slot)
      item.Set(BaseStatOffset + BaseStatStride * slot, seed + slot);
  const std::int32_t attrStart = AttrStart(kind).value();
  // With seed 60 the attributes run 60, -61, 62, -63 and so on, which exercises both signs.
  for (int h = 0; h < AttrCount; ++h) item.Set(attrStart + AttrStride * h, h % 2 ? -(seed + h) : seed + h);
  return item;
}

std::vector<ScenarioItem> BowArmourRing() {
  ScenarioItem bow("长弓"), armour("锁子甲"), ring("戒指");
  bow.Set(ItemKindOffset, Weapon).Set(WeaponClassOffset, 4).Set(ColorIndexOffset, 2);
  armour.Set(ItemKindOffset, Armour).Set(ColorIndexOffset, 1);
  ring.Set(ItemKindOffset, Accessory).Set(ColorIndexOffset, 3);
  for (int slot = 0; slot < BaseStatCount; ++slot) {
    bow.Set(BaseStatOffset + BaseStatStride * slot, 100 + slot);
    armour.Set(BaseStatOffset + BaseStatStride * slot, 200 + slot);
  }
  // The ranges do not overlap (1000 to 1046, 2000 to 2046, -3000 to -3046), so a value read from
  // the wrong record or position stands out.
  for (int h = 0; h < AttrCount; ++h) {
    bow.Set(WeaponAttrStart + AttrStride * h, 1000 + h);
    armour.Set(ArmourAttrStart + AttrStride * h, 2000 + h);
    ring.Set(AccessoryAttrStart + AttrStride * h, -3000 - h);
  }
  bow.Set(ArrowHeadOffset, 1).Set(ArrowPatternOffset, 3).Set(ArrowSpeedOffset, 30).Set(ArrowPierceOffset, 1);
  // The order must match SampleRecord, whose enumerators serve as indexes.
  return {bow, armour, ring};
}

// The hyphen is a separator, not a sign: -61 gives the name followed by "--61".
std::string EntryOf(int attr, std::int32_t value) {
  return std::string(AttrName[attr]) + "-" + std::to_string(value);
}

std::vector<std::string> EntriesOf(const ScenarioItem& item, std::int32_t attrStart) {
  std::vector<std::string> entries;
  for (int h = 0; h < AttrCount; ++h) entries.push_back(EntryOf(h, item.Long(attrStart + AttrStride * h)));
  return entries;
}

std::vector<std::string> EntriesOf(const std::vector<std::int32_t>& values) {
  std::vector<std::string> entries;
  for (int h = 0; h < int(values.size()); ++h) entries.push_back(EntryOf(h, values[h]));
  return entries;
}

Bytes RecordBytes(const GameDriver& game, int index) {
  return game.ReadBytes(game.Records().at(index), StandinRecordSize);
}

std::vector<Bytes> AllRecords(const GameDriver& game) {
  std::vector<Bytes> records;
  for (int i = 0; i < int(game.Records().size()); ++i) records.push_back(RecordBytes(game, i));
  return records;
}

// The top byte is widened to unsigned before the shift, as 0x80 or more would not fit a signed
// int. C3 FF FF FF reads as -61; an offset too near the end throws std::out_of_range.
std::int32_t LongAt(const Bytes& bytes, std::size_t offset) {
  return std::int32_t(bytes.at(offset) | bytes.at(offset + 1) << 8 | bytes.at(offset + 2) << 16 |
                      std::uint32_t(bytes.at(offset + 3)) << 24);
}

// Inverse of LongAt, changing `bytes` in place: -61 is stored as C3 FF FF FF.
Bytes& Put(Bytes& bytes, std::size_t offset, std::int32_t value) {
  for (std::size_t i = 0; i < sizeof value; ++i)
    bytes.at(offset + i) = std::uint8_t(std::uint32_t(value) >> (8 * i));
  return bytes;
}

Bytes Applied(Bytes target, ItemShape targetShape, const Bytes& source, ItemShape sourceShape,
              bool attrsOnly) {
  for (const ItemField& field : ItemFields()) {
    const auto to = FieldOffset(field, targetShape), from = FieldOffset(field, sourceShape);
    if (to && from && (!attrsOnly || field.group == FieldGroup::Attr))
      Put(target, *to, LongAt(source, *from));
  }
  return target;
}

// Want 01 02 03 04 against got 01 09 08 04 gives "+1: want 02 03, got 09 08". Offsets are decimal,
// and buffers of unequal size are not compared byte by byte.
std::string Differences(const Bytes& want, const Bytes& got) {
  if (want.size() != got.size())
    return "want " + std::to_string(want.size()) + " bytes, got " + std::to_string(got.size()) + "\n";
  std::string lines;
  for (std::size_t i = 0; i < want.size();) {
    if (want[i] == got[i]) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < want.size() && want[end] != got[end]) ++end;
    char offset[16];
    std::snprintf(offset, sizeof offset, "+%u", unsigned(i));
    lines += std::string(offset) + ": want " + Hex(want, i, end) + ", got " + Hex(got, i, end) + "\n";
    i = end;
  }
  return lines;
}

std::string Differences(const std::vector<Bytes>& want, const std::vector<Bytes>& got) {
  if (want.size() != got.size()) return "a different number of records\n";
  std::string lines;
  for (std::size_t item = 0; item < want.size(); ++item) {
    const std::string differences = Differences(want[item], got[item]);
    if (!differences.empty()) lines += "record " + std::to_string(item) + ":\n" + differences;
  }
  return lines;
}

}  // namespace steps
