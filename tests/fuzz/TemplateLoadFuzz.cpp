// Loads a template whose values and missing keys are whatever the fuzzer makes of the file, and checks
// that every entry whose key is there holds exactly the value as reading the key gives it, that every
// other entry keeps what it showed, and that the message counts the keys loaded.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Reference.h"
#include "fakes/FakeDialogs.h"
#include "fakes/FakeForm.h"
#include "fakes/FakeProfile.h"
#include "item/AttrEntry.h"
#include "item/ItemRecord.h"
#include "item/ItemState.h"
#include "templates/TemplateCommands.h"
#include "templates/TemplateMessages.h"

namespace {

constexpr const char* Path = "C:\\Game\\ZuvOzu.ini";

[[noreturn]] void Disagree(const char* what, const std::string& text) {
  std::fprintf(stderr, "%s is \"%s\"\n", what, text.c_str());
  std::abort();
}

// What each entry shows before the load.
std::string Before(int index) { return std::to_string(1000 + index); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Values are the input's lines; a line that starts with '#' stands for a missing key, one that starts
  // with '~' for a key named in small letters with the rest of the line as its value.
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> values;
  for (std::size_t start = 0; start <= input.size() && values.size() < AttrCount;) {
    const std::size_t end = std::min(input.find('\n', start), input.size());
    values.push_back(input.substr(start, end - start));
    start = end + 1;
  }

  FakeProfile profile;
  profile.files[Path].push_back({"Mod", {}});
  std::vector<bool> present(AttrCount, false);
  for (std::size_t i = 0; i < values.size(); ++i) {
    present[i] = values[i].empty() || values[i][0] != '#';
    if (!present[i]) continue;
    const bool small = !values[i].empty() && values[i][0] == '~';
    if (small) values[i].erase(0, 1);
    profile.files[Path][0].keys.push_back({(small ? "itemattr" : "ItemAttr") + std::to_string(i), values[i]});
  }

  FakeForm form;
  for (int i = 0; i < AttrCount; ++i) form.AddItem(Control::lstItem, AttrEntry(i, Before(i)));
  FakeDialogs dialogs;
  ZuvOzuIni objIni(profile, profile);
  objIni.INIFileName(Path);
  const ItemState weaponOnShow;
  cmdModRead_Click(form, dialogs, objIni, weaponOnShow);

  int loaded = 0;
  for (int i = 0; i < AttrCount; ++i) {
    loaded += present[i];
    const std::string expected = present[i] ? reference::IniValue(values[i]) : Before(i);
    const std::string entry = form.ListText(Control::lstItem, i);
    if (entry != AttrEntry(i, expected) || EntryValueText(entry) != expected) Disagree("an entry", entry);
  }
  const std::string message = loaded == 0           ? std::string(NoTemplateMessage)
                              : loaded == AttrCount ? std::string(LoadDoneMessage)
                                                    : PartLoadedMessage(loaded);
  if (dialogs.messages.empty() || dialogs.messages.back().text != message)
    Disagree("the message", dialogs.messages.empty() ? "none" : dialogs.messages.back().text);
  return 0;
}
