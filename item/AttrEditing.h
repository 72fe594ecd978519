#pragma once

#include "ui/FormControls.h"
#include "ui/Dialogs.h"

// A double click on an attribute entry asks for its new value.
void lstItem_DblClick(FormControls& form, Dialogs& dialogs);
