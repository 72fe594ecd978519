#include "item/NextFocus.h"

#include "item/ItemRecord.h"

NextFocus::~NextFocus() {
  if (stay_) return;
  if (field_) {
    // A box that is never shown cannot take the focus: the message that names it is all there is to go by.
    if (field_->group == FieldGroup::BaseStat && BaseStatCaption[field_->index].empty()) return;
    if (field_->group == FieldGroup::Attr) form_.SetListIndex(Control::lstItem, field_->index);
  }
  if (!control_) control_ = form_.Enabled(Control::CmdRead) ? Control::CmdRead : Control::CmdInit;
  form_.SetFocus(*control_);
}
