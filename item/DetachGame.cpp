/*
 * Holds the one definition of the unattached window, which DetachGame reuses once the process
 * handle has been reset.
 */
#include "item/DetachGame.h"

void ShowNotAttached(FormControls& form) {
  form.SetEnabled(Control::CmdInit, true);
  form.SetEnabled(Control::CmdRead, false);
  form.SetEnabled(Control::CmdSave, false);
  form.SetEnabled(Control::FrmHero, false);
}

void DetachGame(GameProcess& hGameProcess, FormControls& form) {
  hGameProcess.Reset();
  ShowNotAttached(form);
}
