#pragma once

#include "ui/FormControls.h"

// The window as it starts, and as it is again once the game has been given up: only "初始化(&I)" of the
// three game buttons can be pressed, and the item frame takes no input.
inline void ShowNotAttached(FormControls& form) {
  form.SetEnabled(Control::CmdInit, true);
  form.SetEnabled(Control::CmdRead, false);
  form.SetEnabled(Control::CmdSave, false);
  form.SetEnabled(Control::FrmHero, false);
}
