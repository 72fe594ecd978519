/*
 * Drives the game and the editor attached to it through whole user steps, and hands the game's
 * records back as bytes that a test can compare. A test gives its items to SavingSession, calls
 * Read so that the item frame opens, edits and presses buttons, and then holds Record or Records
 * against bytes prepared with Put. Differences puts what deviates into words. Read, EditEntry and
 * Record throw when their step fails, while Press leaves a missing box to its caller.
 */
#include "e2e/SavingSession.h"

#include <cstdio>
#include <stdexcept>
#include <utility>

#include "support/Programs.h"
#include "support/RemoteWindow.h"

namespace saving {

namespace {

// Every read fills txtItemNum(0), so a text that no read gives shows when the read has been handled.
constexpr char Unread[] = "尚未读取";

// Covers the half-open range from `from` to `to`: the bytes 0A and FF become "0A FF", and an empty
// range gives an empty text.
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

// The header declares `game` before `editor`, so the game exists before the editor is built and
// attached, and it outlives the editor on destruction.
SavingSession::SavingSession(const std::vector<ScenarioItem>& items, const std::string& directory,
                             const std::string& workingDirectory)
    : game(items), editor(directory, workingDirectory) {
  steps::Attach(editor);
}

void SavingSession::Read(int item) {
  if (!game.OpenItem(item)) throw std::runtime_error("the game has no record " + std::to_string(item));
  // The marker has to be in the box before the click. Without it, the text of an earlier read
  // would end the wait at once.
  editor.SetText(txtItemNum(0), Unread);
  editor.Click(Control::CmdRead);
  // The handler answers no message before it has filled every control.
  if (!WaitUntil([&] { return editor.Text(txtItemNum(0)) != Unread || editor.CurrentBox(); }, EffectTimeout))
    throw std::runtime_error("读取(&R) showed nothing");
  if (const auto box = editor.CurrentBox()) throw std::runtime_error("读取(&R) answered " + box->text);
  if (!editor.Enabled(Control::CmdSave) || !editor.Enabled(Control::FrmHero))
    throw std::runtime_error("读取(&R) left the item frame locked");
}

std::optional<EditorDriver::Box> SavingSession::Press(Control button) {
  editor.Click(button);
  return editor.WaitBox();
}

void SavingSession::EditEntry(int index, const std::string& value) {
  editor.DoubleClickEntry(index);
  const auto box = editor.WaitBox();
  if (!box) throw std::runtime_error("a double click on entry " + std::to_string(index) + " showed no box");
  editor.SetInputText(*box, value);
  if (!editor.Press(*box, IDOK)) throw std::runtime_error("the input box stayed open");
}

void SavingSession::Idle() const { SendWithTimeout(editor.Window(), WM_NULL); }

Bytes SavingSession::Record(int item) const {
  Bytes bytes = game.ReadBytes(game.Records().at(item), StandinRecordSize);
  if (bytes.empty())
    throw std::runtime_error("the game's record " + std::to_string(item) + " cannot be read");
  return bytes;
}

std::vector<Bytes> SavingSession::Records() const {
  std::vector<Bytes> records;
  for (std::size_t item = 0; item < game.Records().size(); ++item) records.push_back(Record(int(item)));
  return records;
}

ScenarioItem Equipment(std::string name, ItemKind kind, std::int32_t seed) {
  ScenarioItem item(std::move(name));
  item.Set(ItemKindOffset, kind).Set(ColorIndexOffset, 1);
  if (HasBaseStats(kind))
    for (int slot = 0; slot < BaseStatCount; ++slot)
      item.Set(BaseStatOffset + BaseStatStride * slot, seed + slot);
  // value() throws std::bad_optional_access for a kind without attributes. Signs alternate below:
  // seed 100 gives 100, -101, 102.
  const std::int32_t attrStart = AttrStart(kind).value();
  for (int h = 0; h < AttrCount; ++h) item.Set(attrStart + AttrStride * h, h % 2 ? -(seed + h) : seed + h);
  return item;
}

Bytes& Put(Bytes& bytes, std::size_t offset, std::int32_t value) {
  // The shift works on the unsigned value, so -2 becomes FE FF FF FF. The vector never grows: at()
  // throws when the four bytes do not fit.
  for (std::size_t i = 0; i < sizeof value; ++i)
    bytes.at(offset + i) = std::uint8_t(std::uint32_t(value) >> (8 * i));
  return bytes;
}

std::string Differences(const Bytes& want, const Bytes& got) {
  if (want.size() != got.size())
    return "want " + std::to_string(want.size()) + " bytes, got " + std::to_string(got.size()) + "\n";
  std::string lines;
  for (std::size_t i = 0; i < want.size();) {
    if (want[i] == got[i]) {
      ++i;
      continue;
    }
    // Finds the end of the run that starts at i. Wanting 01 02 03 and getting 01 05 06 gives the
    // single line "+1: want 02 03, got 05 06".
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

}  // namespace saving
