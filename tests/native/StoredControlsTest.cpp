#include "app/form/StoredControls.h"

#include <gtest/gtest.h>

#include "app/form/Layout.h"

namespace {

// Start-up makes the windows from these values, so before anything is set they are the stored window.
TEST(StoredControlsTest, StartAsTheStoredWindow) {
  const StoredControls stored;
  for (const ControlLayout& row : FormLayout()) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(stored.Text(row.control), row.kind == ControlKind::TextBox ? StoredBoxText : row.caption);
    EXPECT_TRUE(stored.Enabled(row.control));
    EXPECT_EQ(stored.ListCount(row.control), 0);
    EXPECT_EQ(stored.ListIndex(row.control), -1);
    EXPECT_EQ(stored.Check(row.control), CheckState::Unticked);
  }
  EXPECT_EQ(stored.Caption(), FormStoredCaption);
}

}  // namespace
