// Loads a template whose values are whatever the fuzzer makes of the file, and checks that every
// entry holds exactly the value as reading the key gives it.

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
#include "templates/TemplateCommands.h"

namespace {

constexpr const char* Path = "C:\\Game\\ZuvOzu.ini";

[[noreturn]] void Disagree(int index, const std::string& entry) {
  std::fprintf(stderr, "entry %d is \"%s\"\n", index, entry.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Values are the input's lines; a line that starts with '#' stands for a missing key.
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> values;
  for (std::size_t start = 0; start <= input.size() && values.size() < AttrCount;) {
    const std::size_t end = std::min(input.find('\n', start), input.size());
    values.push_back(input.substr(start, end - start));
    start = end + 1;
  }

  FakeProfile profile;
  profile.files[Path].push_back({"Mod", {}});
  for (std::size_t i = 0; i < values.size(); ++i)
    if (values[i].empty() || values[i][0] != '#')
      profile.files[Path][0].keys.push_back({"ItemAttr" + std::to_string(i), values[i]});

  FakeForm form;
  for (int i = 0; i < AttrCount; ++i) form.AddItem(Control::lstItem, AttrEntry(i, "1"));
  FakeDialogs dialogs;
  ZuvOzuIni objIni(profile);
  objIni.INIFileName(Path);
  cmdModRead_Click(form, dialogs, objIni);

  for (int i = 0; i < AttrCount; ++i) {
    const bool present = std::size_t(i) < values.size() && (values[i].empty() || values[i][0] != '#');
    const std::string expected = present ? reference::IniValue(values[i]) : std::string();
    const std::string entry = form.ListText(Control::lstItem, i);
    if (entry != AttrEntry(i, expected) || EntryValueText(entry) != expected) Disagree(i, entry);
  }
  return 0;
}
