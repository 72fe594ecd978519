#pragma once

#include <windows.h>

#include "item/ValueChanges.h"

// lstItem and the three drop-down lists draw their own entries, so that a changed value can take its
// mark's colour; everything else about them is drawn as the system draws its plain lists.

// The height of an entry of a plain list in `font`, which the owner-drawn lists are given.
int EntryHeight(HFONT font);

// Draws one entry, or a drop-down list's closed field, as a plain list draws it: the selection in the
// highlight colours, a disabled list's text greyed, the focus rectangle while the keyboard cues show,
// otherwise the colours the list has set in the device context. An enabled entry marked other than as
// read takes its mark's colour where one reads on its ground; one whose value cannot be saved is framed in
// red, under a high-contrast theme too.
void DrawEntry(const DRAWITEMSTRUCT& entry, ValueState mark, bool highContrast);
