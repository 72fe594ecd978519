// A long scripted session against the stand-in game: random edits of every kind (boxes, attributes by
// double click and the input box, colours, arrows, templates), typed for real now and then, and after
// every save each byte of every record compared with what the window showed applied to the record as
// it was. VEXMORA_SOAK_EDITS sets the number of edits, VEXMORA_SOAK_SEED the seed. VEXMORA_SOAK_SLICE
// "k/n" runs slice k (from 0) of n: its share of the edits, from seed + k, so that n runs side by side
// make the whole soak.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/win32/WideText.h"
#include "e2e/SaveModel.h"
#include "e2e/Steps.h"
#include "e2e/WindowSnapshot.h"
#include "item/ItemMessages.h"
#include "item/ItemRecord.h"
#include "support/RemoteWindow.h"
#include "templates/TemplateMessages.h"

namespace {

using namespace steps;

constexpr int DefaultEdits = 1000;
constexpr std::uint32_t DefaultSeed = 8;
// Mismatches beyond this many are counted but not described.
constexpr int DescribedMismatches = 20;

// The fallback covers a variable that is unset or empty. A set text without leading digits does
// not fall back: strtoul reads it as 0.
int EnvNumber(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text && *text ? int(std::strtoul(text, nullptr, 10)) : fallback;
}

// A text as it is typed, and what the editor must make of it.
struct Typed {
  std::string text;
  SaveValue value;
};

// A drop-down list as the window must show it: the selected position (-1 none), and the value that an
// extra entry behind the catalogue stands for.
struct Choice {
  int selected = -1;
  std::optional<std::int32_t> extra;
  int catalogueSize = 0;

  // The extra entry counts only while its own position is selected. Once Pick has moved to a
  // catalogue position, `extra` stays set but the value is the position, and -1 stands for an
  // empty selection. This mirrors ChoiceOf, which gets the same value from the window's texts.
  SaveValue Value() const { return extra && selected == catalogueSize ? *extra : selected; }
};

// With a catalogue of 5 entries, 3 selects position 3 and -1 selects nothing, both without an
// extra entry; 9 selects position 5, an added entry that stands for 9.
Choice Shown(std::int32_t value, int catalogueSize) {
  if (value >= -1 && value < catalogueSize) return {value, std::nullopt, catalogueSize};
  return {catalogueSize, value, catalogueSize};
}

// What the window must show, control by control.
struct WindowModel {
  int record = 0;
  std::int32_t kind = 0;
  Choice color;
  // Starts as "0" in each box and is filled anew by every ReadSome, with zeros for kinds without
  // base stats.
  std::vector<Typed> baseStats = std::vector<Typed>(BaseStatCount, {"0", 0});
  std::vector<Typed> attrs;  // entries' value texts; none for kinds without attributes
  bool arrows = false;
  Choice head{-1, std::nullopt, int(ArrowHeadList.size())};
  Choice pattern{-1, std::nullopt, int(ArrowPatternList.size())};
  Typed speed{"0", 0};
  int check = BST_UNCHECKED;
  // The pierce value behind a greyed box that could not show it. It counts only while `check` is
  // BST_INDETERMINATE, so the first tick puts it out of use without clearing it.
  std::optional<std::int32_t> unshownPierce;

  // Builds the same structure that InputOf makes from a captured window, so Save can compare the
  // two with == and hand the result to ModelSave.
  SaveInput Input() const {
    SaveInput input;
    input.color = color.Value();
    for (int slot = 0; slot < BaseStatCount; ++slot) input.baseStats[slot] = baseStats[slot].value;
    // A kind without attributes has no entries, and InputOf fills the gap with the same error, so
    // the two sides still compare equal. ModelSave refuses such a kind before it would reach these
    // values.
    for (int h = 0; h < AttrCount; ++h)
      input.attrs[h] = h < int(attrs.size()) ? attrs[h].value : SaveValue(RunTimeErrorKind::TypeMismatch);
    input.arrows = arrows;
    input.head = head.Value();
    input.pattern = pattern.Value();
    input.speed = speed.value;
    input.pierce = check == BST_INDETERMINATE && unshownPierce ? *unshownPierce : check;
    return input;
  }
};

std::string Decimal(std::int32_t value) { return std::to_string(value); }

// Drives the game and the editor and keeps its own account of both: `window_` is what the controls
// must show, `records_` what the game must hold. ReadSome derives the window from the records, the
// edits change only the window, and Save turns the window back into record bytes through
// ModelSave. The expected state comes from this account and not from the editor, and deviations
// are counted while the session goes on.
class Soak {
 public:
  // The records are taken before the editor attaches, so a byte that attaching or reading changes
  // in the game is found by the comparison after the first save.
  explicit Soak(std::uint32_t seed) : random_(seed), game_(Items()) {
    records_ = AllRecords(game_);
    Attach(editor_);
  }

  // Works in rounds of one read, one to eight edits and a save. The limit is checked between edits
  // only, and Mend counts its own edits, so the total can end above `edits`. Edits whose save
  // failed and was not mended are dropped when the next round reads an item again.
  void Run(int edits) {
    while (edits_ < edits) {
      ReadSome();
      const int planned = 1 + int(random_() % 8);
      for (int i = 0; i < planned && edits_ < edits; ++i) Edit();
      Save();
      // After a failed save the user mends what stopped it, half the time, and saves again.
      while (lastOutcome_ == SaveOutcome::Failed && random_() % 2 == 0) {
        Mend();
        Save();
      }
    }
  }

  int Edits() const { return edits_; }
  int Saves() const { return saves_; }
  long long BytesVerified() const { return bytesVerified_; }
  long long Mismatches() const { return mismatches_; }

 private:
  // Ranged weapons of both classes, a plain weapon, armour, accessories, a medicine; some with values
  // that the lists or the check box cannot show.
  std::vector<ScenarioItem> Items() {
    struct Kind {
      const char* name;
      std::int32_t kind, weaponClass;
    };
    const Kind kinds[] = {{"长弓", Weapon, 4},    {"十字弩", Weapon, 5}, {"短剑", Weapon, 1},
                          {"皮甲", Armour, 0},    {"锁子甲", Armour, 4}, {"戒指", Accessory, 0},
                          {"项链", Accessory, 0}, {"药草", Medicine, 0}, {"魔弩", Weapon, 5}};
    std::vector<ScenarioItem> items;
    for (const Kind& k : kinds) {
      ScenarioItem item(k.name);
      item.Set(ItemKindOffset, k.kind).Set(WeaponClassOffset, k.weaponClass);
      // The remainder stays below the list's size, so these colours are ones the list can show;
      // the exceptions are set after the loop.
      item.Set(ColorIndexOffset, random_() % ColourList.size());
      if (HasBaseStats(k.kind))
        for (int slot = 0; slot < BaseStatCount; ++slot)
          item.Set(BaseStatOffset + BaseStatStride * slot, RandomValue());
      if (const auto start = AttrStart(k.kind))
        for (int h = 0; h < AttrCount; ++h) item.Set(*start + AttrStride * h, RandomValue());
      // The arrow fields are filled for every item, not only the ranged weapons. A save that wrote
      // them for an item whose arrow controls are closed could then show up in the byte
      // comparison.
      item.Set(ArrowHeadOffset, random_() % ArrowHeadList.size())
          .Set(ArrowPatternOffset, random_() % ArrowPatternList.size())
          .Set(ArrowSpeedOffset, RandomValue())
          .Set(ArrowPierceOffset, random_() % 3);
      items.push_back(item);
    }
    // A pierce of 2 equals BST_INDETERMINATE, so the box greys and yet shows the real value; the
    // -1 leaves the pattern list without a selection.
    items[1].Set(ArrowHeadOffset, 7).Set(ArrowPatternOffset, std::uint32_t(-1)).Set(ArrowPierceOffset, 2);
    items[6].Set(ColorIndexOffset, 9);
    // A pierce of 5 also greys the box but cannot be shown by it, so ReadSome keeps the 5 in
    // `unshownPierce`, and a save must write back 5 and not 2.
    items[8].Set(ArrowPierceOffset, 5).Set(ColorIndexOffset, std::uint32_t(-1));
    return items;
  }

  // Out of ten draws, on average one is an edge value, three are arbitrary 32-bit patterns, two
  // lie in -5000 to 5000 and four in 0 to 200.
  std::int32_t RandomValue() {
    switch (random_() % 10) {
      case 0: {
        const std::int32_t edges[] = {INT32_MIN, INT32_MAX, -1, 0};
        return edges[random_() % 4];
      }
      case 1:
      case 2:
      case 3:
        return std::int32_t(random_());
      case 4:
      case 5:
        // The cast comes before the subtraction because the generator's result is unsigned: a
        // remainder of 10 has to give -4990 and not a huge positive number.
        return std::int32_t(random_() % 10001) - 5000;
      default:
        return std::int32_t(random_() % 201);
    }
  }

  // A number in one of the forms the editor reads: plain, with blanks, with a sign, with a fraction that
  // rounds half to even, or hexadecimal after "&H".
  Typed Number() {
    // The number is drawn first and then dressed in one of the forms, with the expected result
    // worked out from sign and magnitude and not by calling the converter under test.
    const std::int32_t v = RandomValue();
    const std::string plain = Decimal(v);
    // Widened to 64 bits before negating, since the magnitude of INT32_MIN, 2147483648, does not
    // fit in 32 bits.
    const std::int64_t magnitude = v < 0 ? -std::int64_t{v} : v;
    const int sign = v < 0 ? -1 : 1;
    // Puts the sign back and checks the range, so a number at the edge can turn into an error:
    // 2147483647.75 rounds to 2147483648, which is an overflow.
    const auto rounded = [&](std::int64_t m) -> SaveValue {
      const std::int64_t value = sign * m;
      if (value < INT32_MIN || value > INT32_MAX) return RunTimeErrorKind::Overflow;
      return std::int32_t(value);
    };
    switch (random_() % 8) {
      case 0:
        return {"  " + plain + " ", v};
      case 1:
        // Negative numbers keep their own sign, as "+-5" would be no number.
        return {v >= 0 ? "+" + plain : plain, v};
      case 2:
        return {plain + ".25", v};
      case 3:
        // The fraction moves the number away from zero: "7.75" gives 8 and "-7.75" gives -8.
        return {plain + ".75", rounded(magnitude + 1)};
      case 4:
        // A half goes to the even neighbour: "7.5" gives 8, "6.5" gives 6 and "-7.5" gives -8.
        return {plain + ".5", rounded(magnitude % 2 ? magnitude + 1 : magnitude)};
      case 5:
        // Only numbers from 0 up are written in hexadecimal; 255 becomes "&HFF" or "&hff".
        // Negative ones fall through to the plain form.
        if (v >= 0) {
          char hex[16];
          std::snprintf(hex, sizeof hex, random_() % 2 ? "&H%" PRIX32 : "&h%" PRIx32, std::uint32_t(v));
          return {hex, v};
        }
        return {plain, v};
      default:
        return {plain, v};
    }
  }

  // A text that is no number for the editor, or one out of range.
  Typed NotANumber() {
    // Each text is paired with the error expected for it. "-2147483649" is one below the smallest
    // 32-bit value, and "&H80000000" is expected to overflow instead of wrapping to a negative
    // number.
    const Typed bad[] = {
        {"abc", RunTimeErrorKind::TypeMismatch},     {"12abc", RunTimeErrorKind::TypeMismatch},
        {"1-2", RunTimeErrorKind::TypeMismatch},     {"&H", RunTimeErrorKind::TypeMismatch},
        {"99999999999", RunTimeErrorKind::Overflow}, {"-2147483649", RunTimeErrorKind::Overflow},
        {"&H80000000", RunTimeErrorKind::Overflow},  {"攻击", RunTimeErrorKind::TypeMismatch}};
    return bad[random_() % (sizeof bad / sizeof bad[0])];
  }

  bool Chance(int percent) { return int(random_() % 100) < percent; }

  // Counts and goes on instead of ending the test, so one run can report several deviations. The
  // edit count in the line tells how far the session had come, and the flush gets the line out
  // even if the process ends early.
  void Mismatch(const std::string& what) {
    if (mismatches_ < DescribedMismatches) {
      std::printf("soak mismatch after %d edits: %s\n", edits_, what.c_str());
      std::fflush(stdout);
    }
    ++mismatches_;
  }

  void Expect(bool holds, const std::string& what) {
    if (!holds) Mismatch(what);
  }

  // The box a step shows: its text must be `text`; closed with OK, and no other box may follow.
  void ExpectBox(const std::optional<Box>& box, const std::string& text, const char* icon) {
    // A missing box counts as one mismatch, and the checks that need a box are skipped.
    if (!box) return Mismatch("no box where " + text + " was due");
    Expect(box->text == text && box->icon == icon,
           "box " + box->text + " (" + box->icon + ") where " + text + " was due");
    Expect(CloseLast(editor_, *box), "another box followed " + box->text);
  }

  void ReadSome() {
    const int record = int(random_() % records_.size());
    OpenAndRead(game_, editor_, record);
    const std::vector<std::uint8_t>& bytes = records_[record];
    window_.record = record;
    window_.kind = LongAt(bytes, ItemKindOffset);
    window_.color = Shown(LongAt(bytes, ColorIndexOffset), int(ColourList.size()));
    for (int slot = 0; slot < BaseStatCount; ++slot) {
      // For a kind without base stats the window must show zeros, whatever bytes the record holds
      // there.
      const std::int32_t value =
          HasBaseStats(window_.kind) ? LongAt(bytes, BaseStatOffset + BaseStatStride * slot) : 0;
      window_.baseStats[slot] = {Decimal(value), value};
    }
    // An empty list also serves as the mark of a kind without attributes: Edit looks at it before
    // choosing an attribute or template step.
    window_.attrs.clear();
    if (const auto start = AttrStart(window_.kind))
      for (int h = 0; h < AttrCount; ++h) {
        const std::int32_t value = LongAt(bytes, *start + AttrStride * h);
        window_.attrs.push_back({Decimal(value), value});
      }
    // Other kinds leave the arrow controls as they were.
    window_.arrows = window_.kind == Weapon && IsRanged(LongAt(bytes, WeaponClassOffset));
    if (window_.arrows) {
      window_.head = Shown(LongAt(bytes, ArrowHeadOffset), int(ArrowHeadList.size()));
      window_.pattern = Shown(LongAt(bytes, ArrowPatternOffset), int(ArrowPatternList.size()));
      const std::int32_t speed = LongAt(bytes, ArrowSpeedOffset);
      window_.speed = {Decimal(speed), speed};
      const std::int32_t pierce = LongAt(bytes, ArrowPierceOffset);
      const bool showable = pierce >= BST_UNCHECKED && pierce <= BST_INDETERMINATE;
      window_.check = showable ? pierce : BST_INDETERMINATE;
      // Emptied for a showable value, so that a real 2 is saved as 2 and not replaced by what an
      // earlier item left here.
      window_.unshownPierce = showable ? std::nullopt : std::optional<std::int32_t>(pierce);
    }
    CheckWindow(Capture(editor_), "after reading " + std::to_string(record));
  }

  void CheckChoice(const ShownList& list, const Choice& choice, const std::string& name,
                   const std::string& when) {
    Expect(list.selected == choice.selected, name + " selects " + std::to_string(list.selected) +
                                                 " instead of " + std::to_string(choice.selected) + " " +
                                                 when);
    // The count depends on whether an extra entry exists, not on whether it is selected: the entry
    // must stay in the list after another position has been picked.
    const std::size_t count = choice.catalogueSize + (choice.extra ? 1 : 0);
    Expect(list.entries.size() == count && (!choice.extra || list.entries.back() == Decimal(*choice.extra)),
           name + " has " + std::to_string(list.entries.size()) + " entries " + when);
  }

  // Everything the window shows against the model.
  void CheckWindow(const WindowSnapshot& screen, const std::string& when) {
    Expect(screen.kindCaption == KindCaption(window_.kind), "the kind caption " + when);
    CheckChoice(screen.color, window_.color, "cbItemColor", when);
    for (int slot = 0; slot < BaseStatCount; ++slot)
      Expect(screen.baseStats[slot] == window_.baseStats[slot].text,
             "txtItemNum(" + std::to_string(slot) + ") shows " + screen.baseStats[slot] + " instead of " +
                 window_.baseStats[slot].text + " " + when);
    Expect(screen.entries.size() == window_.attrs.size(),
           "lstItem has " + std::to_string(screen.entries.size()) + " entries " + when);
    // Stops at the shorter of the two lists, so a wrong number of entries, already counted above,
    // does not lead to an index past the end.
    for (std::size_t h = 0; h < screen.entries.size() && h < window_.attrs.size(); ++h)
      Expect(screen.entries[h] == AttrEntry(int(h), window_.attrs[h].text),
             "entry " + std::to_string(h) + " is " + screen.entries[h] + " instead of " +
                 window_.attrs[h].text + " " + when);
    Expect(screen.baseStatsOpen == HasBaseStats(window_.kind), "the base-stat boxes' state " + when);
    Expect(screen.attrsOpen == AttrStart(window_.kind).has_value(), "lstItem's state " + when);
    Expect(screen.arrows == window_.arrows, "frmBow's state " + when);
    CheckChoice(screen.head, window_.head, "cbBowDef", when);
    CheckChoice(screen.pattern, window_.pattern, "cbBowCount", when);
    Expect(screen.speed == window_.speed.text, "txtBowSpd " + when);
    Expect(screen.check == window_.check, "ckBow " + when);
  }

  // Puts a text into a box: set as a paste would, or typed key by key after clearing the box.
  void Enter(Control box, const std::string& text) {
    if (Chance(75)) {
      editor_.SetText(box, text);
      return;
    }
    editor_.ClickAt(box);
    // Backspace deletes to the left, so the caret goes to the end first. The presses are counted
    // on the wide text because a text such as "攻击" has more bytes than characters.
    std::vector<WORD> keys = {VK_END};
    keys.insert(keys.end(), Wide(editor_.Text(box)).size(), VK_BACK);
    editor_.Keys(keys);
    editor_.Type(text);
    // The typed keys are handled in the editor's own process, so the text may arrive a little
    // later than the call returns.
    Expect(WaitUntil([&] { return editor_.Text(box) == text; }, EffectTimeout),
           "typing " + text + " gave " + editor_.Text(box));
  }

  // The boxes the user can reach: the hidden ones are not among them.
  Control VisibleBaseStat() {
    for (;;) {
      const int slot = int(random_() % BaseStatCount);
      if (slot != 12 && slot != 13 && slot != 22) return txtItemNum(slot);
    }
  }

  void EditBaseStat(bool bad) {
    const Control box = VisibleBaseStat();
    const Typed typed = bad ? NotANumber() : Number();
    Enter(box, typed.text);
    // The slot is recovered from the control's number, which relies on the boxes of txtItemNum
    // being numbered in a row. A bad text is stored too, since it must fail at the save and not
    // here.
    window_.baseStats[int(box) - int(txtItemNum(0))] = typed;
  }

  void EditAttr(bool bad) {
    const int h = int(random_() % AttrCount);
    editor_.DoubleClickEntry(h);
    const auto box = editor_.WaitBox();
    if (!box || box->text != EditPrompt) return Mismatch("no input box for entry " + std::to_string(h));
    // The input box must offer the entry's text as it was typed, for example "7.5", and not the
    // number 8 that it converts to.
    Expect(editor_.InputText(*box) == window_.attrs[h].text,
           "the input box offers " + editor_.InputText(*box) + " for entry " + std::to_string(h));
    // Cancelling, and confirming an empty text below, must both leave the entry as it was, so the
    // model is not touched on either path. The next CheckWindow finds an entry that changed all
    // the same.
    if (Chance(8)) {
      editor_.Press(*box, IDCANCEL);
      return;
    }
    if (Chance(5)) {
      editor_.SetInputText(*box, "");
      editor_.Press(*box, IDOK);
      return;
    }
    const Typed typed = bad ? NotANumber() : Number();
    if (Chance(70)) {
      editor_.SetInputText(*box, typed.text);
      editor_.Press(*box, IDOK);
    } else {
      // The box opens with its text selected, so typing replaces it.
      Expect(BringToForeground(box->window), "the input box does not come to the foreground");
      TypeText(box->window, typed.text);
      PressKeys(box->window, {VK_RETURN});
      Expect(WaitUntil([&] { return !IsWindow(box->window); }, EffectTimeout),
             "Enter left the input box open");
    }
    window_.attrs[h] = typed;
  }

  // Changes the model through the reference and the window together. The extra entry can be picked
  // again as long as it exists, but an empty selection cannot be brought back this way.
  void Pick(Control list, Choice& choice) {
    const int count = choice.catalogueSize + (choice.extra ? 1 : 0);
    choice.selected = int(random_() % count);
    editor_.Select(list, choice.selected);
  }

  void TickPierce() {
    // A greyed box becomes checked, as only a checked one is cleared. A box that does not follow
    // within the wait is counted by the next CheckWindow.
    window_.check = window_.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
    if (Chance(50))
      editor_.Click(Control::ckBow);
    else
      editor_.Tick(Control::ckBow);
    WaitUntil([&] { return editor_.CheckState(Control::ckBow) == window_.check; }, EffectTimeout);
  }

  // Finds the first entry, in list order, that does not convert and gives the words an error
  // message must begin with. `firstBad` is left alone when every entry converts.
  bool AllAttrsAreNumbers(std::string* firstBad) const {
    for (int h = 0; h < int(window_.attrs.size()); ++h)
      if (std::holds_alternative<RunTimeErrorKind>(window_.attrs[h].value)) {
        *firstBad = "属性“" + std::string(AttrName[h]) + "”:";
        return false;
      }
    return true;
  }

  void SaveTemplate() {
    const auto question = Press(editor_, Control::cmdModSave);
    if (!question || question->text != SaveQuestion)
      return Mismatch("no question before saving the template");
    if (Chance(10)) {
      editor_.Press(*question, IDNO);
      Expect(NoBox(editor_), "a box after No");
      return;
    }
    editor_.Press(*question, IDYES);
    const auto box = editor_.WaitBox();
    std::string bad;
    if (AllAttrsAreNumbers(&bad)) {
      ExpectBox(box, std::string(SaveDoneMessage), "information");
      // Reached only when every attribute converts; a refused question or a bad entry leaves the
      // earlier template in force. Numbers are stored and not texts, so an entry "7.5" comes back
      // from the template as "8".
      template_.clear();
      for (const Typed& attr : window_.attrs) template_.push_back(std::get<std::int32_t>(attr.value));
    } else {
      if (!box) return Mismatch("no box for a template that cannot be saved");
      Expect(box->icon == "error" && box->text.rfind(bad, 0) == 0, "saving the template said " + box->text);
      Expect(CloseLast(editor_, *box), "another box followed " + box->text);
    }
  }

  void LoadTemplate() {
    const auto box = PressAndConfirm(editor_, Control::cmdModRead);
    if (template_.empty()) return ExpectBox(box, std::string(NoTemplateMessage), "information");
    ExpectBox(box, std::string(LoadDoneMessage), "information");
    // Only the attributes are replaced; base stats, colour and arrows keep their edits. The
    // template is not tied to the item it came from, so one saved on a weapon can be loaded onto
    // armour.
    for (int h = 0; h < AttrCount; ++h) window_.attrs[h] = {Decimal(template_[h]), template_[h]};
    CheckWindow(Capture(editor_), "after loading the template");
  }

  // The boxes of a kind without base stats take no input, and the list of a kind without attributes.
  void Edit() {
    // Counted before the step is chosen, so a cancelled input box or a template question answered
    // with No is an edit too.
    ++edits_;
    const bool attrs = !window_.attrs.empty();
    const bool baseStats = HasBaseStats(window_.kind);
    const bool bad = Chance(3);
    // One roll is compared with rising limits, and a step the kind does not offer passes its share
    // on. A ranged weapon gets 40 in 100 attributes, 20 base stats, 10 colours, 15 arrow controls,
    // 8 template saves and 7 loads; without arrows, rolls 70 to 92 all save a template.
    const int roll = int(random_() % 100);
    if (attrs && roll < 40) return EditAttr(bad);
    if (baseStats && roll < 60) return EditBaseStat(bad);
    if (roll < 70) return Pick(Control::cbItemColor, window_.color);
    if (window_.arrows && roll < 85) {
      switch (random_() % 4) {
        case 0:
          return Pick(Control::cbBowDef, window_.head);
        case 1:
          return Pick(Control::cbBowCount, window_.pattern);
        case 2: {
          const Typed typed = bad ? NotANumber() : Number();
          Enter(Control::txtBowSpd, typed.text);
          window_.speed = typed;
          return;
        }
        default:
          return TickPierce();
      }
    }
    if (attrs && roll < 93) return SaveTemplate();
    if (attrs) return LoadTemplate();
    if (baseStats) return EditBaseStat(bad);
    Pick(Control::cbItemColor, window_.color);
  }

  // Puts a number into each field where the last save stopped or would stop later.
  void Mend() {
    for (int slot = 0; slot < BaseStatCount; ++slot)
      if (std::holds_alternative<RunTimeErrorKind>(window_.baseStats[slot].value)) {
        ++edits_;
        // The new number can itself overflow, such as "2147483647.75", so the save after mending
        // may fail again; the loop in Run allows for that.
        window_.baseStats[slot] = Number();
        Enter(txtItemNum(slot), window_.baseStats[slot].text);
      }
    // A bad speed matters only while the arrow controls are open. With them closed a save does not
    // write it, and the text left from an earlier weapon stays as it is.
    if (window_.arrows && std::holds_alternative<RunTimeErrorKind>(window_.speed.value)) {
      ++edits_;
      window_.speed = Number();
      Enter(Control::txtBowSpd, window_.speed.text);
    }
    for (int h = 0; h < int(window_.attrs.size()); ++h) {
      if (!std::holds_alternative<RunTimeErrorKind>(window_.attrs[h].value)) continue;
      ++edits_;
      window_.attrs[h] = Number();
      EditEntry(editor_, h, window_.attrs[h].text);
    }
  }

  void Save() {
    const WindowSnapshot screen = Capture(editor_);
    CheckWindow(screen, "before saving");
    const SaveInput meant = window_.Input();
    // Converts the captured texts and compares them with the values noted at each edit, so a text
    // that looks right but converts to another number is found before the save.
    Expect(InputOf(screen, window_.unshownPierce) == meant,
           "the window's values convert to other numbers than the ones entered");
    // Worked out from the bytes as they were before the button is pressed; the outcome also
    // decides which box is due.
    const ModelledSave model = ModelSave(records_[window_.record], meant);

    const auto box = Press(editor_, Control::CmdSave);
    ++saves_;
    // Taken from the model and not from the box shown, so the further course of the session
    // follows what should have happened.
    lastOutcome_ = model.outcome;
    switch (model.outcome) {
      case SaveOutcome::Saved:
        ExpectBox(box, std::string(SavedText), "information");
        Expect(SettledButtons(editor_, Attached) == Attached, "the item frame stayed open");
        break;
      case SaveOutcome::Refused:
        // The colour is written before the kind is checked, so the expected record of a refused
        // item carries the new colour and is otherwise unchanged.
        ExpectBox(box, std::string(RefusedKindText), "information");
        break;
      case SaveOutcome::Failed:
        if (!box) {
          Mismatch("no box for a save that had to stop at " + model.field);
          break;
        }
        Expect(box->icon == "error" && box->text.find(model.field) != std::string::npos &&
                   box->text.find(Description(model.error)) != std::string::npos,
               "the save stopped with " + box->text + " where " + model.field + " was due");
        Expect(CloseLast(editor_, *box), "another box followed " + box->text);
        break;
    }

    // After a failed save this is the record as it was, including fields that came before the one
    // that failed.
    records_[window_.record] = model.record;
    // Every record is read back, not only the saved one, so a write into a neighbouring item, or
    // one made outside a save since the last comparison, is found as well.
    const auto now = AllRecords(game_);
    for (std::size_t r = 0; r < records_.size(); ++r) {
      bytesVerified_ += static_cast<long long>(records_[r].size());
      if (now[r].size() != records_[r].size()) {
        Mismatch("record " + std::to_string(r) + " cannot be read");
        continue;
      }
      for (std::size_t at = 0; at < now[r].size(); ++at)
        if (now[r][at] != records_[r][at])
          Mismatch("record " + std::to_string(r) + " byte " + std::to_string(at) + " holds " +
                   std::to_string(now[r][at]) + " instead of " + std::to_string(records_[r][at]));
    }
    // Continues from what the game really holds, so a wrong byte is counted once and not again
    // after each later save.
    records_ = now;
  }

  // Must stay declared before `game_`: members are initialised in the order of declaration, and
  // Items() already draws from it to make the game's records.
  std::mt19937 random_;
  GameDriver game_;
  EditorDriver editor_;
  std::vector<std::vector<std::uint8_t>> records_;  // as they must be now
  WindowModel window_;
  std::vector<std::int32_t> template_;  // the template saved last, none yet
  SaveOutcome lastOutcome_ = SaveOutcome::Saved;
  int edits_ = 0;
  int saves_ = 0;
  long long bytesVerified_ = 0;
  long long mismatches_ = 0;
};

// Slice k of n as "k/n"; the whole soak when unset.
struct Slice {
  int index = 0, count = 1;
};

Slice SliceOf(const char* text) {
  Slice slice;
  if (!text || !*text) return slice;
  // "0/4" to "3/4" are accepted, while "4/4", "-1/4" and "1/0" throw, which fails the test instead
  // of running the wrong share.
  if (std::sscanf(text, "%d/%d", &slice.index, &slice.count) != 2 || slice.count < 1 || slice.index < 0 ||
      slice.index >= slice.count)
    throw std::invalid_argument(std::string("VEXMORA_SOAK_SLICE is not k/n: ") + text);
  return slice;
}

TEST(Soak, RandomEditsEverySaveVerifiedByteByByte) {
  const Slice slice = SliceOf(std::getenv("VEXMORA_SOAK_SLICE"));
  const std::uint32_t seed = std::uint32_t(EnvNumber("VEXMORA_SOAK_SEED", DefaultSeed)) + slice.index;
  const int total = EnvNumber("VEXMORA_SOAK_EDITS", DefaultEdits);
  // The difference of two rounded-down bounds leaves no edit out and none double: 1000 edits in 3
  // slices give 333, 333 and 334.
  const int edits = total * (slice.index + 1) / slice.count - total * slice.index / slice.count;
  std::printf("soak: slice %d of %d, seed %u, %d edits planned\n", slice.index, slice.count, unsigned(seed),
              edits);
  const auto start = std::chrono::steady_clock::now();
  // Starts the game and attaches the editor, so the time printed below includes this start.
  Soak soak(seed);
  soak.Run(edits);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::printf("soak: %d saves in %.1f s\n", soak.Saves(), took.count());
  std::printf("soak: %d edits, %lld bytes verified, %lld mismatches\n", soak.Edits(), soak.BytesVerified(),
              soak.Mismatches());
  std::fflush(stdout);
  // The one check of the test: deviations were only counted on the way, and a single one fails it
  // here.
  EXPECT_EQ(soak.Mismatches(), 0);
}

}  // namespace
