/*
 * Checks what Form_Load leaves behind on a fake form and a fake profile store. The fixture runs
 * the load once in its constructor, so each test body starts with a loaded window and looks only
 * at the result. Googletest builds a new fixture for each test, so no state passes between them.
 */
#include "app/form/FormEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/FakeForm.h"
#include "fakes/FakeProfile.h"
#include "templates/ZuvOzuIni.h"

namespace {

struct FormLoadTest : testing::Test {
  FormLoadTest() {
    // Starts the boxes at a text other than "0", so that one the load skips fails the zero check.
    for (int i = 0; i < txtItemNumCount; ++i) form.SetText(txtItemNum(i), "Text1");
    form.SetText(Control::txtBowSpd, "Text1");
    // Drops what the calls above recorded, leaving only the load's own drawing to be counted.
    form.ForgetDrawing();
    Form_Load(form, objIni, R"(C:\Games\Vexmora)");
  }

  FakeForm form;
  // Must stay declared before objIni, which is constructed from it.
  FakeProfile profile;
  ZuvOzuIni objIni{profile, profile};
};

TEST_F(FormLoadTest, FillsTheChoiceListsInCatalogueOrderWithNothingSelected) {
  const std::vector<std::string> colours = {"白色", "蓝色", "金色", "桔色"};
  const std::vector<std::string> heads = {"石头", "普通箭头", "火焰箭头", "寒冰箭头"};
  const std::vector<std::string> patterns = {"普通", "2WAY",     "2WAY跟随", "3WAY",    "3WAY跟随",
                                             "5WAY", "5WAY跟随", "7WAY",     "7WAY跟随"};
  EXPECT_EQ(form.Entries(Control::cbItemColor), colours);
  EXPECT_EQ(form.Entries(Control::cbBowDef), heads);
  EXPECT_EQ(form.Entries(Control::cbBowCount), patterns);
  for (Control list : {Control::cbItemColor, Control::cbBowDef, Control::cbBowCount, Control::lstItem})
    EXPECT_EQ(form.ListIndex(list), -1);
  EXPECT_TRUE(form.Entries(Control::lstItem).empty());
  EXPECT_EQ(form.Check(Control::ckBow), CheckState::Unticked);
}

TEST_F(FormLoadTest, EveryBoxShowsZeroHiddenOnesToo) {
  for (int i = 0; i < txtItemNumCount; ++i) EXPECT_EQ(form.Text(txtItemNum(i)), "0") << "txtItemNum " << i;
  EXPECT_EQ(form.Text(Control::txtBowSpd), "0");
}

TEST_F(FormLoadTest, LeavesTheWindowNotAttached) {
  EXPECT_FALSE(form.Enabled(Control::CmdRead));
  EXPECT_FALSE(form.Enabled(Control::CmdSave));
  EXPECT_FALSE(form.Enabled(Control::FrmHero));
  for (Control on : {Control::CmdInit, Control::CmdExit, Control::frmBow, Control::Label2, Control::Picture1})
    EXPECT_TRUE(form.Enabled(on)) << int(on);
  EXPECT_EQ(form.Caption(), "Vexmora V0.2 By Tobrecht");
}

TEST_F(FormLoadTest, PreparesTheWindowWithDrawingHeld) {
  EXPECT_EQ(form.drawnChanges, std::vector<Control>{});
  EXPECT_EQ(form.windowDraws, 1);
}

TEST_F(FormLoadTest, PointsTheTemplateAtTheProgramsFolderWithoutTouchingIt) {
  // Checked before the file is added, so it shows that the load wrote nothing. The key then reads
  // as "5" only if objIni points at ZuvOzu.ini in the folder given to Form_Load.
  EXPECT_TRUE(profile.files.empty());
  profile.files[R"(C:\Games\Vexmora\ZuvOzu.ini)"] = {{"Mod", {{"ItemAttr0", "5"}}}};
  EXPECT_EQ(objIni.GetIniKey("Mod", "ItemAttr0"), "5");
}

}  // namespace
