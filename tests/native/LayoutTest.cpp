/*
 * Compares the layout the program holds with a second copy of the same table kept here as plain
 * text and numbers. The first test walks both in step, turning enum values into words and names
 * into controls with the helpers above it, so a changed row must be changed in both places. The
 * later tests take the layout's rows as given and check what is built on them: lookup by control,
 * positions summed through nested containers, captions paired with boxes by position, and twips
 * turned into pixels. The tests share no mutable state and can run in any order.
 */
#include "app/form/Layout.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "app/form/ForumAddress.h"
#include "item/ItemRecord.h"

namespace {

// The controls table of the window as it is written down: kind and container by name.
struct Expected {
  // Doubles as the key for ControlNamed, so an array member must carry its index in parentheses,
  // as in txtItemNum(12).
  const char* name;
  // Must be spelled exactly as KindName returns it, since the two are compared as strings.
  const char* kind;
  // Must match a result of ContainerName. Form1 is the window itself and has no row of its own.
  const char* container;
  const char* caption;
  // Position and size are in twips, and left and top count from the container's corner, not the
  // window's.
  int left, top, width, height, tab;
  // Either empty or the word hidden; any other text would count as a visible control.
  const char* notes;
};

// Stands in the caption column of Label2 as a marker. The row test swaps it for the invitation and
// address constants, so a change of address needs no edit in the table.
constexpr const char* ForumLine = "invitation and forum address";

// clang-format off
const Expected Table[] = {
    {"FrmHero", "frame", "Form1", "物品明细:", 60, 720, 5235, 7815, 0, ""},
    {"CmdInit", "command button", "Form1", "初始化(&I)", 120, 240, 1155, 375, 1, ""},
    {"CmdRead", "command button", "Form1", "读取(&R)", 1440, 240, 1155, 375, 2, ""},
    {"CmdSave", "command button", "Form1", "保存(&S)", 2760, 240, 1155, 375, 3, ""},
    {"CmdExit", "command button", "Form1", "退出(&X)", 4080, 240, 1155, 375, 4, ""},
    {"Picture1(0)", "picture box, no border", "FrmHero", "", 60, 180, 5115, 7575, 5, ""},
    {"Label1(0)", "label", "Picture1(0)", "物品种类:", 120, 240, 810, 180, 6, ""},
    {"Label1(1)", "label", "Picture1(0)", "物品颜色:", 2580, 240, 810, 180, 7, ""},
    {"cbItemColor", "drop-down list", "Picture1(0)", "", 3420, 180, 1455, 300, 8, ""},
    {"Label1(2)", "label", "Picture1(0)", "攻击:", 120, 660, 450, 180, 9, ""},
    {"txtItemNum(0)", "text box", "Picture1(0)", "", 600, 600, 555, 270, 10, ""},
    {"Label1(3)", "label", "Picture1(0)", "命中:", 1380, 660, 450, 180, 11, ""},
    {"txtItemNum(1)", "text box", "Picture1(0)", "", 1860, 600, 555, 270, 12, ""},
    {"Label1(4)", "label", "Picture1(0)", "防御:", 2640, 660, 450, 180, 13, ""},
    {"txtItemNum(2)", "text box", "Picture1(0)", "", 3120, 600, 555, 270, 14, ""},
    {"Label1(5)", "label", "Picture1(0)", "回避:", 3900, 660, 450, 180, 15, ""},
    {"txtItemNum(3)", "text box", "Picture1(0)", "", 4380, 600, 555, 270, 16, ""},
    {"Label1(6)", "label", "Picture1(0)", "魔攻:", 120, 1020, 450, 180, 17, ""},
    {"txtItemNum(4)", "text box", "Picture1(0)", "", 600, 960, 555, 270, 18, ""},
    {"Label1(7)", "label", "Picture1(0)", "魔防:", 2640, 1020, 450, 180, 19, ""},
    {"txtItemNum(5)", "text box", "Picture1(0)", "", 1860, 960, 555, 270, 20, ""},
    {"Label1(8)", "label", "Picture1(0)", "魔命:", 1380, 1020, 450, 180, 21, ""},
    {"txtItemNum(6)", "text box", "Picture1(0)", "", 3120, 960, 555, 270, 22, ""},
    {"txtItemNum(7)", "text box", "Picture1(0)", "", 4380, 960, 555, 270, 23, ""},
    {"Label1(10)", "label", "Picture1(0)", "攻速:", 120, 1380, 450, 180, 24, ""},
    {"txtItemNum(8)", "text box", "Picture1(0)", "", 600, 1320, 555, 270, 25, ""},
    {"Label1(11)", "label", "Picture1(0)", "步速:", 1380, 1380, 450, 180, 26, ""},
    {"txtItemNum(9)", "text box", "Picture1(0)", "", 1860, 1320, 555, 270, 27, ""},
    {"Label1(12)", "label", "Picture1(0)", "耐限:", 2640, 1380, 450, 180, 28, ""},
    {"txtItemNum(10)", "text box", "Picture1(0)", "", 3120, 1320, 555, 270, 29, ""},
    {"Label1(13)", "label", "Picture1(0)", "耐久:", 3900, 1380, 450, 180, 30, ""},
    {"txtItemNum(11)", "text box", "Picture1(0)", "", 4380, 1320, 555, 270, 31, ""},
    {"txtItemNum(12)", "text box", "Picture1(0)", "", 1320, 0, 255, 270, 32, "hidden"},
    {"txtItemNum(13)", "text box", "Picture1(0)", "", 1560, 0, 255, 270, 33, "hidden"},
    {"Label1(9)", "label", "Picture1(0)", "火:", 120, 1740, 270, 180, 34, ""},
    {"txtItemNum(14)", "text box", "Picture1(0)", "", 600, 1680, 555, 270, 35, ""},
    {"Label1(14)", "label", "Picture1(0)", "水:", 1380, 1740, 270, 180, 36, ""},
    {"txtItemNum(15)", "text box", "Picture1(0)", "", 1860, 1680, 555, 270, 37, ""},
    {"Label1(15)", "label", "Picture1(0)", "地:", 2640, 1740, 270, 180, 38, ""},
    {"txtItemNum(16)", "text box", "Picture1(0)", "", 3120, 1680, 555, 270, 39, ""},
    {"Label1(16)", "label", "Picture1(0)", "雷:", 3900, 1740, 270, 180, 40, ""},
    {"txtItemNum(17)", "text box", "Picture1(0)", "", 4380, 1680, 555, 270, 41, ""},
    {"Label1(17)", "label", "Picture1(0)", "圣:", 120, 2100, 270, 180, 42, ""},
    {"txtItemNum(18)", "text box", "Picture1(0)", "", 600, 2040, 555, 270, 43, ""},
    {"Label1(18)", "label", "Picture1(0)", "暗:", 1380, 2100, 270, 180, 44, ""},
    {"txtItemNum(19)", "text box", "Picture1(0)", "", 1860, 2040, 555, 270, 45, ""},
    {"Label1(19)", "label", "Picture1(0)", "透:", 2640, 2100, 270, 180, 46, ""},
    {"txtItemNum(20)", "text box", "Picture1(0)", "", 3120, 2040, 555, 270, 47, ""},
    {"Label1(20)", "label", "Picture1(0)", "机:", 3900, 2100, 270, 180, 48, ""},
    {"txtItemNum(21)", "text box", "Picture1(0)", "", 4380, 2040, 555, 270, 49, ""},
    {"Label1(21)", "label", "Picture1(0)", "魔回:", 3900, 1020, 450, 180, 50, ""},
    {"txtItemNum(22)", "text box", "Picture1(0)", "", 1800, 0, 255, 270, 51, "hidden"},
    {"lstItem", "list box", "Picture1(0)", "", 120, 3360, 4875, 3480, 52, ""},
    {"cmdModRead", "command button", "Picture1(0)", "模板读取", 720, 7080, 1035, 375, 53, ""},
    {"cmdModSave", "command button", "Picture1(0)", "模板存盘", 3060, 7080, 1035, 375, 54, ""},
    {"Label2", "label", "Form1", ForumLine, 120, 8640, 3870, 180, 55, ""},
    {"frmBow", "frame", "Picture1(0)", "远程武器修改", 120, 2400, 4815, 915, 56, ""},
    {"Label1(22)", "label", "frmBow", "箭头种类:", 180, 240, 810, 180, 57, ""},
    {"Label1(23)", "label", "frmBow", "箭支数量:", 2520, 240, 810, 180, 58, ""},
    {"Label1(24)", "label", "frmBow", "箭支速度:", 180, 600, 810, 180, 59, ""},
    {"ckBow", "check box", "frmBow", "箭支贯穿", 2520, 540, 2055, 255, 60, ""},
    {"cbBowDef", "drop-down list", "frmBow", "", 1020, 180, 1275, 300, 61, ""},
    {"cbBowCount", "drop-down list", "frmBow", "", 3360, 180, 1275, 300, 62, ""},
    {"txtBowSpd", "text box", "frmBow", "", 1020, 540, 1275, 270, 63, ""},
};
// clang-format on

std::string KindName(ControlKind kind) {
  // There is no default case, so a compiler that warns about unhandled enumerators can point out a
  // kind added without a name here.
  switch (kind) {
    case ControlKind::CommandButton:
      return "command button";
    case ControlKind::Frame:
      return "frame";
    case ControlKind::PictureBox:
      return "picture box, no border";
    case ControlKind::TextBox:
      return "text box";
    case ControlKind::DropDownList:
      return "drop-down list";
    case ControlKind::ListBox:
      return "list box";
    case ControlKind::CheckBox:
      return "check box";
    case ControlKind::Label:
      return "label";
  }
  // Reached only by a value outside the cases above. No row of the table uses this text, so such a
  // kind fails the comparison instead of passing unnoticed.
  return "?";
}

// Gives the spelling of the table's container column. Picture1 comes back with its index, because
// the table writes it as Picture1(0).
std::string ContainerName(Container container) {
  switch (container) {
    case Container::Form1:
      return "Form1";
    case Container::FrmHero:
      return "FrmHero";
    case Container::Picture1:
      return "Picture1(0)";
    case Container::frmBow:
      return "frmBow";
  }
  return "?";
}

// The control a name of the table stands for, read from the name alone.
Control ControlNamed(const std::string& name) {
  // Controls that are not reached through an index function. Picture1(0) belongs here despite its
  // parentheses; without this entry it would go on to the index parsing below and come out as
  // txtItemNum(0).
  static const std::map<std::string, Control> single = {{"FrmHero", Control::FrmHero},
                                                        {"CmdInit", Control::CmdInit},
                                                        {"CmdRead", Control::CmdRead},
                                                        {"CmdSave", Control::CmdSave},
                                                        {"CmdExit", Control::CmdExit},
                                                        {"Picture1(0)", Control::Picture1},
                                                        {"cbItemColor", Control::cbItemColor},
                                                        {"lstItem", Control::lstItem},
                                                        {"cmdModRead", Control::cmdModRead},
                                                        {"cmdModSave", Control::cmdModSave},
                                                        {"Label2", Control::Label2},
                                                        {"frmBow", Control::frmBow},
                                                        {"ckBow", Control::ckBow},
                                                        {"cbBowDef", Control::cbBowDef},
                                                        {"cbBowCount", Control::cbBowCount},
                                                        {"txtBowSpd", Control::txtBowSpd}};
  // The map has to be asked first, since what follows assumes a name with an index.
  if (auto it = single.find(name); it != single.end()) return it->second;
  // The conversion stops at the closing parenthesis: txtItemNum(12) leaves "12)" and gives 12. A
  // name with no parenthesis that is absent from the map is parsed from its first character,
  // because npos + 1 wraps to 0, and std::stoi then throws on the letter.
  const int index = std::stoi(name.substr(name.find('(') + 1));
  // Whatever does not begin with Label1( is taken for a txtItemNum, so a new control array needs
  // its own branch here.
  return name.starts_with("Label1(") ? Label1(index) : txtItemNum(index);
}

// Rows are matched by position, so the order of FormLayout is checked along with its contents. One
// row inserted in the middle of only one table stops the test at the size check.
TEST(Layout, EveryRowAsTheControlsTableHasIt) {
  // This must be an ASSERT: the loop indexes FormLayout with the positions of Table and would read
  // past its end if it were shorter.
  ASSERT_EQ(std::size(Table), FormLayout().size());
  const std::string forumLine = std::string(ForumInvitation) + " " + std::string(ForumAddress);
  for (std::size_t i = 0; i < std::size(Table); ++i) {
    const Expected& want = Table[i];
    const ControlLayout& row = FormLayout()[i];
    // Adds the control's name to the failures below, which would otherwise show two bare values.
    SCOPED_TRACE(want.name);
    EXPECT_EQ(row.name, want.name);
    // Ties the enum value to the written name; a row with the right name but a neighbour's control
    // would pass the check before this one.
    EXPECT_EQ(row.control, ControlNamed(want.name));
    EXPECT_EQ(KindName(row.kind), want.kind);
    EXPECT_EQ(ContainerName(row.container), want.container);
    // The string_view makes this a comparison of characters; two const char pointers would be
    // compared by address. Only the Label2 row takes the joined text, and the others use their
    // caption as written.
    EXPECT_EQ(row.caption, std::string_view(want.caption) == ForumLine ? forumLine : want.caption);
    EXPECT_EQ(row.left, want.left);
    EXPECT_EQ(row.top, want.top);
    EXPECT_EQ(row.width, want.width);
    EXPECT_EQ(row.height, want.height);
    // In the table the tab index equals the row's position, from 0 for FrmHero to 63 for
    // txtBowSpd.
    EXPECT_EQ(row.tabIndex, want.tab);
    EXPECT_EQ(row.hidden, std::string(want.notes) == "hidden");
  }
}

// Looks for duplicates and gaps at once: a repeated control fails to insert, and an array member
// without a row is absent from the set afterwards.
TEST(Layout, EachControlOnceAndFoundByItsName) {
  std::set<Control> seen;
  for (const ControlLayout& row : FormLayout()) {
    EXPECT_TRUE(seen.insert(row.control).second) << row.name;
    // A round trip: looking up the row's own control must lead back to a row of the same name.
    EXPECT_EQ(LayoutOf(row.control).name, row.name);
  }
  // Covers every index below the array counts, so raising a count without adding its row fails
  // here. The table has Label1 from 0 to 24 and txtItemNum from 0 to 22.
  for (int i = 0; i < Label1Count; ++i) EXPECT_TRUE(seen.count(Label1(i))) << "Label1 " << i;
  for (int i = 0; i < txtItemNumCount; ++i) EXPECT_TRUE(seen.count(txtItemNum(i))) << "txtItemNum " << i;
}

// A control's place in the window is its own offset plus that of each container around it, while
// its size stays as stored. For ckBow the left edge is 2520 + 120 + 60 + 60 = 2760 and the top is
// 540 + 2400 + 180 + 720 = 3840, through frmBow, Picture1 and FrmHero.
TEST(Layout, ContainersBeginWhereTheWindowPutsThem) {
  struct Case {
    Control control;
    TwipsRect rect;
  };
  // The cases go from no enclosing control (Label2, whose offsets stay unchanged) to three levels
  // deep (ckBow), and include a hidden box, which is placed like the others.
  const Case cases[] = {
      {Control::FrmHero, {60, 720, 5235, 7815}}, {Control::Picture1, {120, 900, 5115, 7575}},
      {Control::frmBow, {240, 3300, 4815, 915}}, {Control::ckBow, {2760, 3840, 2055, 255}},
      {txtItemNum(22), {1920, 900, 255, 270}},   {Control::Label2, {120, 8640, 3870, 180}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(LayoutOf(c.control).name);
    const TwipsRect rect = ClientRectOf(c.control);
    EXPECT_EQ(rect.left, c.rect.left);
    EXPECT_EQ(rect.top, c.rect.top);
    EXPECT_EQ(rect.width, c.rect.width);
    EXPECT_EQ(rect.height, c.rect.height);
  }
  // Form1 is the window and no Control, so a control standing directly on it has no container to
  // return.
  EXPECT_EQ(ContainerOf(Control::CmdInit), std::nullopt);
  EXPECT_EQ(ContainerOf(Control::cbBowDef), Control::frmBow);
  EXPECT_EQ(ContainerOf(Control::frmBow), Control::Picture1);
  EXPECT_EQ(ContainerOf(Control::Picture1), Control::FrmHero);
}

// Each label of the base-stat grid stands 480 twips left of and 60 below the box it names.
TEST(Layout, BaseStatLabelsNameTheirBoxes) {
  // Counts matches over all boxes, because a box that finds no label would otherwise skip the
  // caption check silently.
  int labelled = 0;
  for (int i = 0; i < txtItemNumCount; ++i) {
    const ControlLayout& box = LayoutOf(txtItemNum(i));
    // All labels are searched because label and box numbers do not run in parallel: the box
    // txtItemNum(5) at 1860, 960 is named by Label1(8) at 1380, 1020, not by Label1(7).
    for (int l = 0; l < Label1Count; ++l) {
      const ControlLayout& label = LayoutOf(Label1(l));
      // Offsets are relative to the container, so equal numbers mean neighbouring places only when
      // both controls share one.
      if (label.container != box.container || label.left != box.left - 480 || label.top != box.top + 60)
        continue;
      EXPECT_EQ(label.caption, BaseStatCaption[i]) << "txtItemNum " << i;
      ++labelled;
    }
    // A box has an empty caption entry exactly when it is hidden, so hiding or showing one means
    // changing BaseStatCaption too.
    EXPECT_EQ(box.hidden, BaseStatCaption[i].empty()) << "txtItemNum " << i;
  }
  // Of the 23 boxes, 12, 13 and 22 are hidden and have no label beside them, which leaves 20. A
  // missing label or a second one at the same spot changes the count.
  EXPECT_EQ(labelled, 20);
}

// An inch has 1440 twips, so the expected value is twips * dpi / 1440 rounded to the nearest
// pixel.
TEST(Layout, TwipsToPixels) {
  struct Case {
    int twips, dpi, pixels;
  };
  // Halves go up: 5415 at 144 dpi is 541.5 and gives 542, and 8895 gives 890 from 889.5. Below a
  // half it goes down, as 500 at 96 dpi is 33.3 and gives 33.
  const Case cases[] = {
      {15, 96, 1},      {5415, 96, 361}, {8895, 96, 593}, {5415, 144, 542},
      {8895, 144, 890}, {500, 96, 33},   {500, 144, 50},  {0, 120, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Pixels(c.twips, c.dpi), c.pixels) << c.twips << " at " << c.dpi;
}

}  // namespace
