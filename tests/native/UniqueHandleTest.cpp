#include "base/UniqueHandle.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Handles are numbers here, 0 the empty one; every close is noted.
std::vector<int> closed;

struct NumberKind {
  using Handle = int;
  static Handle Empty() { return 0; }
  static void Close(Handle handle) { closed.push_back(handle); }
};
using Owned = UniqueHandle<NumberKind>;

class UniqueHandleTest : public testing::Test {
 protected:
  void SetUp() override { closed.clear(); }
};

TEST_F(UniqueHandleTest, ClosesWhatItHoldsOnceAndNothingEmpty) {
  { const Owned empty; }
  { const Owned held(7); }
  EXPECT_EQ(closed, std::vector<int>{7});
}

TEST_F(UniqueHandleTest, AMovedHandleIsClosedByItsLastOwnerOnly) {
  {
    Owned first(3);
    Owned second(std::move(first));
    EXPECT_FALSE(first.Valid());
    Owned third(5);
    third = std::move(second);
    EXPECT_EQ(closed, std::vector<int>{5});
    EXPECT_EQ(third.Get(), 3);
  }
  EXPECT_EQ(closed, (std::vector<int>{5, 3}));
}

TEST_F(UniqueHandleTest, ResetClosesTheOldHandleAndReleaseGivesItUp) {
  Owned owned(4);
  owned.Reset(6);
  EXPECT_EQ(closed, std::vector<int>{4});
  EXPECT_EQ(owned.Release(), 6);
  EXPECT_FALSE(owned.Valid());
  EXPECT_EQ(closed, std::vector<int>{4});
}

}  // namespace
