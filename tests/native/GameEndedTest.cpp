#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ItemFixture.h"

namespace {

// A read or a save that finds the attached game's process ended.
struct EndedCase {
  const char* name;
  std::function<void(ItemSession&)> press;
  const char* title;
  friend void PrintTo(const EndedCase& c, std::ostream* os) { *os << c.name; }
};

const EndedCase ended[] = {
    {"read", [](ItemSession& s) { s.Read(); }, "读取出错"},
    {"save", [](ItemSession& s) { s.Save(); }, "Vexmora"},
};

class GameEndedTest : public testing::TestWithParam<EndedCase> {};

// The user is told, the handle closed and the window back to not attached, so that "初始化(&I)" can
// attach the game started anew; the values on show stay.
TEST_P(GameEndedTest, SaysSoClosesTheHandleAndGoesBackToNotAttached) {
  ItemSession s(ItemGame::RangedWeapon());
  s.Read();
  s.form.SetText(txtItemNum(0), "999");
  const FormSnapshot shown = Snapshot(s.form);
  s.EndGame();
  std::vector<bool> enabledWhileShown;
  s.dialogs.onShow = [&] {
    enabledWhileShown = {s.form.Enabled(Control::CmdInit), s.form.Enabled(Control::CmdSave)};
  };

  GetParam().press(s);

  ASSERT_EQ(s.dialogs.messages.size(), 1u);
  EXPECT_EQ(s.dialogs.messages[0].text, "游戏已经关闭,请重新运行游戏,再按“初始化”重新连接!");
  EXPECT_EQ(s.dialogs.messages[0].style, MessageStyle::Error);
  EXPECT_EQ(s.dialogs.messages[0].title, GetParam().title);
  EXPECT_EQ(enabledWhileShown, (std::vector<bool>{false, true}));
  EXPECT_EQ(s.platform.closed, std::vector<PlatformHandle>{AttachedHandle});
  EXPECT_EQ(s.hGameProcess.Handle(), 0u);
  EXPECT_TRUE(s.form.Enabled(Control::CmdInit));
  EXPECT_FALSE(s.form.Enabled(Control::CmdRead));
  EXPECT_FALSE(s.form.Enabled(Control::CmdSave));
  EXPECT_FALSE(s.form.Enabled(Control::FrmHero));
  FormSnapshot now = Snapshot(s.form);
  now.enabled = shown.enabled;
  EXPECT_TRUE(now == shown);
}

INSTANTIATE_TEST_SUITE_P(Presses, GameEndedTest, testing::ValuesIn(ended), CaseName());

}  // namespace
