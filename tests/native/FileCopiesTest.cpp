#include "base/FileCopies.h"

#include <gtest/gtest.h>

#include <string>

#include "fakes/FakeProfile.h"

namespace {

constexpr const char* Path = "C:\\lib\\剑.ini";
constexpr const char* CopyPath = "C:\\lib\\剑.~00";

// The copy gets one key, as a profile file's writer would put it.
bool FillOne(FakeProfile& files, const std::string& copy, const std::string& value) {
  return files.WriteKey("Item", "Kind", value, copy);
}

// A new file lands whole where nothing is; whatever another program has put at its path by the move
// stays as it is, and the copy goes.
TEST(CreateWhole, WritesANewFileAndNeverReplacesOneThatCameMeanwhile) {
  FakeProfile files;
  EXPECT_EQ(CreateWhole(files, Path, [&](const std::string& copy) { return FillOne(files, copy, "0"); }),
            Replacement::Replaced);
  EXPECT_EQ(files.files.at(Path)[0].keys[0].value, "0");

  const FakeProfile::File theirs = files.files.at(Path);
  const Replacement second =
      CreateWhole(files, Path, [&](const std::string& copy) { return FillOne(files, copy, "1"); });
  EXPECT_EQ(second, Replacement::NameTaken);
  EXPECT_EQ(files.files.at(Path), theirs);
  EXPECT_EQ(files.files.count(CopyPath), 0u);
  EXPECT_EQ(files.files.size(), 1u);

  // The same write replacing does replace.
  EXPECT_EQ(ReplaceWhole(files, Path, [&](const std::string& copy) { return FillOne(files, copy, "2"); }),
            Replacement::Replaced);
  EXPECT_EQ(files.files.at(Path)[0].keys[0].value, "2");
}

}  // namespace
