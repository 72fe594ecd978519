#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/Dialogs.h"
#include "ui/FormControls.h"

// The text of attribute entry `index` of lstItem: AttrName(index), the separator "-", the value text.
std::string AttrEntry(int index, std::string_view valueText);

// Everything after the entry's first "-"; the whole entry when it has none. The first "-" always ends
// the name, so a negative value keeps its own sign.
std::string EntryValueText(std::string_view entry);

// EntryValueText converted by TextToLong; throws RunTimeError as TextToLong does.
std::int32_t EntryValue(std::string_view entry);

// A double click on an attribute entry asks for its new value.
void lstItem_DblClick(FormControls& form, Dialogs& dialogs);
