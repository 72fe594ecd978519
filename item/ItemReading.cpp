#include "item/ItemReading.h"

#include <optional>
#include <string>

#include "item/AttrEntry.h"
#include "item/ChoiceValue.h"
#include "item/ItemMessages.h"
#include "item/ItemPass.h"

namespace {

constexpr std::string_view NoBaseStat = "0";

void ShowBaseStats(FormControls& form, const ItemPass& pass) {
  for (int slot = 0; slot < BaseStatCount; ++slot)
    form.SetText(txtItemNum(slot),
                 pass.baseStats ? std::to_string((*pass.baseStats)[slot]) : std::string(NoBaseStat));
}

void ShowAttrs(FormControls& form, const ItemPass& pass) {
  form.SetRedraw(Control::lstItem, false);
  form.Clear(Control::lstItem);
  for (int index = 0; index < int(pass.attrs.size()); ++index)
    form.AddItem(Control::lstItem, AttrEntry(index, std::to_string(pass.attrs[index])));
  form.SetRedraw(Control::lstItem, true);
}

// Other kinds leave the arrow controls as they were; only the frame changes.
void ShowArrows(FormControls& form, ItemState& state, const ItemPass& pass) {
  form.SetEnabled(Control::frmBow, pass.arrows.has_value());
  if (!pass.arrows) return;
  ShowChoice(form, ArrowHeadChoice, pass.arrows->head);
  ShowChoice(form, ArrowPatternChoice, pass.arrows->pattern);
  form.SetText(Control::txtBowSpd, std::to_string(pass.arrows->speed));
  ShowArrowPierce(form, state, pass.arrows->pierce);
}

}  // namespace

void CmdRead_Click(GameSession& game, FormControls& form, Dialogs& dialogs) {
  const std::optional<ItemPass> pass = ReadItemPass(game.memory);
  if (!pass) {
    if (!DetachEndedGame(game, form, dialogs, ReadFailedTitle))
      dialogs.MsgBox(ReadFailedText, MessageStyle::Error, ReadFailedTitle);
    return;
  }
  ItemState& state = game.state;
  DrawingHold hold(form);
  form.SetText(Label1(0), KindCaption(pass->kind));
  ShowBaseStats(form, *pass);
  ShowAttrs(form, *pass);
  ShowArrows(form, state, *pass);
  ShowChoice(form, ItemColorChoice, pass->colorIndex);
  state.ItemBase = pass->itemBase;
  state.shownKind = pass->kind;
  state.shownRanged = pass->arrows.has_value();
  form.SetEnabled(Control::CmdSave, true);
  form.SetEnabled(Control::FrmHero, true);
}
