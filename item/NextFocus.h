#pragma once

#include <optional>

#include "item/ItemFields.h"
#include "ui/FormControls.h"

// The focus once a command of the item is over, however it ends, so that Enter does the next step: on
// "读取(&R)", since after a save, an undo or a template command the item is read again to be seen as the
// game holds it, or on "初始化(&I)" when the game has ended meanwhile. A command may name another place
// on its way, such as the control of a value it cannot take; one that did nothing, as when the user
// answered No, leaves the focus where the user left it.
class NextFocus {
 public:
  explicit NextFocus(FormControls& form) : form_(form) {}
  ~NextFocus();
  NextFocus(const NextFocus&) = delete;
  NextFocus& operator=(const NextFocus&) = delete;

  void To(Control control) { control_ = control; }
  // The control of a value to mend; for an attribute, lstItem with the attribute's entry selected.
  void ToField(const ItemField& field) {
    control_ = FieldControl(field);
    field_ = field;
  }
  void Stay() { stay_ = true; }

 private:
  FormControls& form_;
  std::optional<Control> control_;
  std::optional<ItemField> field_;
  bool stay_ = false;
};
