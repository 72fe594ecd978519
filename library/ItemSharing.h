#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "item/ItemState.h"
#include "library/ItemFile.h"
#include "library/LibraryPlatform.h"
#include "ui/Clipboard.h"
#include "ui/Dialogs.h"
#include "ui/FormControls.h"

// An item shared as a text: the whole text of an item file (ItemFileText), which a player puts into a chat
// and a friend copies back out of it.

// The lines of the first [Item] section of a text as a chat hands it on: with lines before and after it,
// quote marks around it or at the start of its lines, and lines ending in CRLF, LF or CR alike. Nothing
// when the text holds no such section.
std::optional<std::vector<std::string>> ItemSectionIn(std::string_view text);

// The item that a text holds, read as an item file is read; a text past the size limit of an item file
// is none.
ItemFileRead ItemOfText(std::string_view text);

// The item of the clipboard's text; when there is none, the message that says why, followed by `ending`,
// what became of the window or of the library.
std::variant<Item, std::string> ClipboardItem(Clipboard& clipboard, std::string_view ending);

// "复制物品(&C)": puts the item on show on the clipboard as the text of an item file. A value that an item
// file cannot give back (ItemTransfer.h) is named and nothing is copied. Nothing while no item is open.
void CopyItem(const FormControls& form, const ItemState& state, Dialogs& dialogs, Clipboard& clipboard,
              const LocalTime& now);

// "粘贴物品(&V)": fills the window with the item of the clipboard's text as applying a file of the library
// does, never the game; a text that is no item, or one with a value the window cannot hold, is refused
// and the window stays as it was. True when it filled the window. Nothing while no item is open.
bool PasteItem(FormControls& form, ItemState& state, Dialogs& dialogs, Clipboard& clipboard);
