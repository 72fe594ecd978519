// Where the focus is once a command of the item is over, so that Enter does the next step: whichever way
// the command ended, or where the user was when they answered No.
#include "item/NextFocus.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <ostream>

#include "CaseName.h"
#include "ItemFixture.h"
#include "fakes/FakeProfile.h"
#include "item/AttrEntry.h"
#include "templates/TemplateCommands.h"
#include "templates/ZuvOzuIni.h"

namespace {

// A ranged weapon read into the window, beside the game and the template file.
struct Commands {
  Commands() { ini.INIFileName("C:\\Vexmora\\ZuvOzu.ini"); }

  // Edits the colour and saves, which leaves a save to take back.
  void EditAndSave() {
    s.form.SetListIndex(Control::cbItemColor, 3);
    s.Save();
  }
  void SaveTemplate() { cmdModSave_Click(s.form, s.dialogs, ini, s.state); }
  void LoadTemplate() { cmdModRead_Click(s.form, s.dialogs, ini, s.state); }

  ItemSession s{ItemGame::RangedWeapon(), ItemSession::AfterRead{}};
  FakeProfile profile;
  ZuvOzuIni ini{profile, profile};
};

struct FocusCase {
  const char* name;
  std::function<void(Commands&)> before;  // what led up to the command
  std::deque<bool> answers;               // to the command's questions
  std::function<void(Commands&)> command;
  std::optional<Control> focus;  // nothing: where the user was
  int selected = -1;             // lstItem's entry selected then
  friend void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.name; }
};

void Nothing(Commands&) {}
void Save(Commands& c) { c.s.Save(); }
void EditAndSave(Commands& c) { c.EditAndSave(); }
void Undo(Commands& c) { c.s.Undo(); }
void SaveTemplate(Commands& c) { c.SaveTemplate(); }
void LoadTemplate(Commands& c) { c.LoadTemplate(); }

const FocusCase cases[] = {
    {"a save that goes in", Nothing, {}, EditAndSave, Control::CmdRead},
    {"a save of a kind without attributes",
     [](Commands& c) {
       c.s.game.Set(ItemKindOffset, Medicine);
       c.s.Read();
     },
     {},
     EditAndSave,
     Control::CmdRead},
    {"a save into a record that holds another kind now",
     [](Commands& c) { c.s.game.Set(ItemKindOffset, Armour); },
     {},
     Save,
     Control::CmdRead},
    {"a save that the game refuses part-way",
     [](Commands& c) { c.s.game.memory.failWrites.insert(c.s.game.At(BaseStatOffset)); },
     {},
     Save,
     Control::CmdRead},
    {"a save after the game has ended", [](Commands& c) { c.s.EndGame(); }, {}, Save, Control::CmdInit},
    {"an undo that goes in", EditAndSave, {true}, Undo, Control::CmdRead},
    {"an undo refused: the record holds another item",
     [](Commands& c) {
       c.EditAndSave();
       c.s.game.Set(ItemKindOffset, Armour);
     },
     {false},
     Undo,
     Control::CmdRead},
    {"an undo answered No", EditAndSave, {false}, Undo, std::nullopt},
    {"an undo with nothing to take back", Nothing, {}, Undo, std::nullopt},
    {"a template saved", Nothing, {true}, SaveTemplate, Control::CmdRead},
    {"a template save with an entry that is no number",
     [](Commands& c) { c.s.form.SetListText(Control::lstItem, 7, AttrEntry(7, "x")); },
     {true},
     SaveTemplate,
     Control::lstItem,
     7},
    {"a template save answered No", Nothing, {false}, SaveTemplate, std::nullopt},
    {"a template loaded: it is to be saved into the game",
     [](Commands& c) { c.SaveTemplate(); },
     {true},
     LoadTemplate,
     Control::CmdSave},
    {"a template load from a file without one", Nothing, {true}, LoadTemplate, Control::CmdRead},
    {"a template load answered No",
     [](Commands& c) { c.SaveTemplate(); },
     {false},
     LoadTemplate,
     std::nullopt},
};

class NextFocusTest : public testing::TestWithParam<FocusCase> {};

TEST_P(NextFocusTest, IsWhereTheNextStepIs) {
  const FocusCase& c = GetParam();
  Commands commands;
  c.before(commands);
  // The user is on a control that none of the commands chooses.
  commands.s.form.SetFocus(Control::CmdExit);
  commands.s.dialogs.answers = c.answers;
  c.command(commands);
  EXPECT_EQ(commands.s.form.Focus(), c.focus.value_or(Control::CmdExit));
  EXPECT_EQ(commands.s.form.ListIndex(Control::lstItem), c.selected);
}

INSTANTIATE_TEST_SUITE_P(Commands, NextFocusTest, testing::ValuesIn(cases), CaseName());

}  // namespace
