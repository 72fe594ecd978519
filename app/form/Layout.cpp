/*
 * Holds the window's stored layout as one constant table and answers questions about it.
 * FormLayout hands out the whole table, LayoutOf finds a control's row in it, ContainerOf turns
 * the row's container into the control that it stands for, and ClientRectOf climbs from container
 * to container to turn a stored place into one in the window. All sizes stay in twips; turning
 * them into pixels is left to the caller. The table is built at compile time and never changes, so
 * the functions may be called in any order.
 */
#include "app/form/Layout.h"

#include <stdexcept>

#include "app/form/ForumAddress.h"

namespace {

using enum ControlKind;
// Names the last argument of Row, so that a hidden control stands out in the table; a row without
// it is shown.
constexpr bool Hidden = true;

// The arguments follow the order of ControlLayout's members, since the braces below fill them by
// position. The five numbers of a row are all int, so two swapped ones would still compile: left
// and top come first, then width and height, then the tab index.
constexpr ControlLayout Row(Control control, std::string_view name, ControlKind kind, Container container,
                            std::string_view caption, int left, int top, int width, int height, int tabIndex,
                            bool hidden = false) {
  return {control, name, kind, container, caption, left, top, width, height, tabIndex, hidden};
}

// Bare FrmHero, Picture1 and frmBow in the table mean what holds a control; the controls of the
// same names are written with Control:: there.
constexpr Container Form1 = Container::Form1;
constexpr Container FrmHero = Container::FrmHero;
constexpr Container Picture1 = Container::Picture1;
constexpr Container frmBow = Container::frmBow;

// A row's tab index equals its position, 0 to 63, and a container's row comes before the rows of
// what it holds. One row too many does not compile, while a missing one would leave a zero-filled
// row at the end. The Label1 widths fit their text exactly in the stored font: "攻击:" takes 2 * 180
// + 90 = 450. Neighbouring rows need not be neighbours on screen: txtItemNum(5) at left 1860
// follows Label1(7) at 2640 but stands right of Label1(8) at 1380.
constexpr std::array<ControlLayout, ControlCount> Layout = {{
    Row(Control::FrmHero, "FrmHero", Frame, Form1, "物品明细:", 60, 720, 5235, 7815, 0),
    Row(Control::CmdInit, "CmdInit", CommandButton, Form1, "初始化(&I)", 120, 240, 1155, 375, 1),
    Row(Control::CmdRead, "CmdRead", CommandButton, Form1, "读取(&R)", 1440, 240, 1155, 375, 2),
    Row(Control::CmdSave, "CmdSave", CommandButton, Form1, "保存(&S)", 2760, 240, 1155, 375, 3),
    Row(Control::CmdExit, "CmdExit", CommandButton, Form1, "退出(&X)", 4080, 240, 1155, 375, 4),
    Row(Control::Picture1, "Picture1(0)", PictureBox, FrmHero, "", 60, 180, 5115, 7575, 5),
    Row(Label1(0), "Label1(0)", Label, Picture1, "物品种类:", 120, 240, 810, 180, 6),
    Row(Label1(1), "Label1(1)", Label, Picture1, "物品颜色:", 2580, 240, 810, 180, 7),
    Row(Control::cbItemColor, "cbItemColor", DropDownList, Picture1, "", 3420, 180, 1455, 300, 8),
    Row(Label1(2), "Label1(2)", Label, Picture1, "攻击:", 120, 660, 450, 180, 9),
    Row(txtItemNum(0), "txtItemNum(0)", TextBox, Picture1, "", 600, 600, 555, 270, 10),
    Row(Label1(3), "Label1(3)", Label, Picture1, "命中:", 1380, 660, 450, 180, 11),
    Row(txtItemNum(1), "txtItemNum(1)", TextBox, Picture1, "", 1860, 600, 555, 270, 12),
    Row(Label1(4), "Label1(4)", Label, Picture1, "防御:", 2640, 660, 450, 180, 13),
    Row(txtItemNum(2), "txtItemNum(2)", TextBox, Picture1, "", 3120, 600, 555, 270, 14),
    Row(Label1(5), "Label1(5)", Label, Picture1, "回避:", 3900, 660, 450, 180, 15),
    Row(txtItemNum(3), "txtItemNum(3)", TextBox, Picture1, "", 4380, 600, 555, 270, 16),
    Row(Label1(6), "Label1(6)", Label, Picture1, "魔攻:", 120, 1020, 450, 180, 17),
    Row(txtItemNum(4), "txtItemNum(4)", TextBox, Picture1, "", 600, 960, 555, 270, 18),
    Row(Label1(7), "Label1(7)", Label, Picture1, "魔防:", 2640, 1020, 450, 180, 19),
    Row(txtItemNum(5), "txtItemNum(5)", TextBox, Picture1, "", 1860, 960, 555, 270, 20),
    Row(Label1(8), "Label1(8)", Label, Picture1, "魔命:", 1380, 1020, 450, 180, 21),
    Row(txtItemNum(6), "txtItemNum(6)", TextBox, Picture1, "", 3120, 960, 555, 270, 22),
    Row(txtItemNum(7), "txtItemNum(7)", TextBox, Picture1, "", 4380, 960, 555, 270, 23),
    Row(Label1(10), "Label1(10)", Label, Picture1, "攻速:", 120, 1380, 450, 180, 24),
    Row(txtItemNum(8), "txtItemNum(8)", TextBox, Picture1, "", 600, 1320, 555, 270, 25),
    Row(Label1(11), "Label1(11)", Label, Picture1, "步速:", 1380, 1380, 450, 180, 26),
    Row(txtItemNum(9), "txtItemNum(9)", TextBox, Picture1, "", 1860, 1320, 555, 270, 27),
    Row(Label1(12), "Label1(12)", Label, Picture1, "耐限:", 2640, 1380, 450, 180, 28),
    Row(txtItemNum(10), "txtItemNum(10)", TextBox, Picture1, "", 3120, 1320, 555, 270, 29),
    Row(Label1(13), "Label1(13)", Label, Picture1, "耐久:", 3900, 1380, 450, 180, 30),
    Row(txtItemNum(11), "txtItemNum(11)", TextBox, Picture1, "", 4380, 1320, 555, 270, 31),
    Row(txtItemNum(12), "txtItemNum(12)", TextBox, Picture1, "", 1320, 0, 255, 270, 32, Hidden),
    Row(txtItemNum(13), "txtItemNum(13)", TextBox, Picture1, "", 1560, 0, 255, 270, 33, Hidden),
    Row(Label1(9), "Label1(9)", Label, Picture1, "火:", 120, 1740, 270, 180, 34),
    Row(txtItemNum(14), "txtItemNum(14)", TextBox, Picture1, "", 600, 1680, 555, 270, 35),
    Row(Label1(14), "Label1(14)", Label, Picture1, "水:", 1380, 1740, 270, 180, 36),
    Row(txtItemNum(15), "txtItemNum(15)", TextBox, Picture1, "", 1860, 1680, 555, 270, 37),
    Row(Label1(15), "Label1(15)", Label, Picture1, "地:", 2640, 1740, 270, 180, 38),
    Row(txtItemNum(16), "txtItemNum(16)", TextBox, Picture1, "", 3120, 1680, 555, 270, 39),
    Row(Label1(16), "Label1(16)", Label, Picture1, "雷:", 3900, 1740, 270, 180, 40),
    Row(txtItemNum(17), "txtItemNum(17)", TextBox, Picture1, "", 4380, 1680, 555, 270, 41),
    Row(Label1(17), "Label1(17)", Label, Picture1, "圣:", 120, 2100, 270, 180, 42),
    Row(txtItemNum(18), "txtItemNum(18)", TextBox, Picture1, "", 600, 2040, 555, 270, 43),
    Row(Label1(18), "Label1(18)", Label, Picture1, "暗:", 1380, 2100, 270, 180, 44),
    Row(txtItemNum(19), "txtItemNum(19)", TextBox, Picture1, "", 1860, 2040, 555, 270, 45),
    Row(Label1(19), "Label1(19)", Label, Picture1, "透:", 2640, 2100, 270, 180, 46),
    Row(txtItemNum(20), "txtItemNum(20)", TextBox, Picture1, "", 3120, 2040, 555, 270, 47),
    Row(Label1(20), "Label1(20)", Label, Picture1, "机:", 3900, 2100, 270, 180, 48),
    Row(txtItemNum(21), "txtItemNum(21)", TextBox, Picture1, "", 4380, 2040, 555, 270, 49),
    Row(Label1(21), "Label1(21)", Label, Picture1, "魔回:", 3900, 1020, 450, 180, 50),
    Row(txtItemNum(22), "txtItemNum(22)", TextBox, Picture1, "", 1800, 0, 255, 270, 51, Hidden),
    Row(Control::lstItem, "lstItem", ListBox, Picture1, "", 120, 3360, 4875, 3480, 52),
    Row(Control::cmdModRead, "cmdModRead", CommandButton, Picture1, "模板读取", 720, 7080, 1035, 375, 53),
    Row(Control::cmdModSave, "cmdModSave", CommandButton, Picture1, "模板存盘", 3060, 7080, 1035, 375, 54),
    Row(Control::Label2, "Label2", Label, Form1, ForumCaption, 120, 8640, 3870, 180, 55),
    Row(Control::frmBow, "frmBow", Frame, Picture1, "远程武器修改", 120, 2400, 4815, 915, 56),
    Row(Label1(22), "Label1(22)", Label, frmBow, "箭头种类:", 180, 240, 810, 180, 57),
    Row(Label1(23), "Label1(23)", Label, frmBow, "箭支数量:", 2520, 240, 810, 180, 58),
    Row(Label1(24), "Label1(24)", Label, frmBow, "箭支速度:", 180, 600, 810, 180, 59),
    Row(Control::ckBow, "ckBow", CheckBox, frmBow, "箭支贯穿", 2520, 540, 2055, 255, 60),
    Row(Control::cbBowDef, "cbBowDef", DropDownList, frmBow, "", 1020, 180, 1275, 300, 61),
    Row(Control::cbBowCount, "cbBowCount", DropDownList, frmBow, "", 3360, 180, 1275, 300, 62),
    Row(Control::txtBowSpd, "txtBowSpd", TextBox, frmBow, "", 1020, 540, 1275, 270, 63),
}};

}  // namespace

// The table is a compile-time constant, so the reference is good for the whole run, even in
// constructors of global objects.
const std::array<ControlLayout, ControlCount>& FormLayout() { return Layout; }

// Searches for the control instead of using its value as an index, since the rows are in tab
// order, with labels and boxes mixed, and not in the order of the enumeration.
const ControlLayout& LayoutOf(Control control) {
  for (const ControlLayout& row : Layout)
    if (row.control == control) return row;
  // A value of Control without a row ends here, and the exception passes on through ContainerOf
  // and ClientRectOf.
  throw std::out_of_range("no such control");
}

std::optional<Control> ContainerOf(Control control) {
  // There is no default case, so that a compiler can warn when a container is added without its
  // control here.
  switch (LayoutOf(control).container) {
    case Container::Form1:
      // Form1 is the window itself and no control, which ends the climb in ClientRectOf.
      return std::nullopt;
    case Container::FrmHero:
      return Control::FrmHero;
    case Container::Picture1:
      return Control::Picture1;
    case Container::frmBow:
      return Control::frmBow;
  }
  // Reached only with a value outside the enumeration; it keeps every path returning something.
  return std::nullopt;
}

// Adds up the offsets of all containers around the control; the size stays as stored. For
// txtBowSpd the left edges are 1020 in frmBow, 120 in Picture1, 60 in FrmHero and 60 in Form1,
// together 1260, and the tops 540 + 2400 + 180 + 720 = 3840, which is pixel 84, 256 at 96 dots per
// inch.
TwipsRect ClientRectOf(Control control) {
  const ControlLayout& row = LayoutOf(control);
  TwipsRect rect{row.left, row.top, row.width, row.height};
  if (const std::optional<Control> container = ContainerOf(control)) {
    // The container's own place comes from the same function, so any depth works as long as no
    // container holds itself, directly or through others.
    const TwipsRect origin = ClientRectOf(*container);
    rect.left += origin.left;
    rect.top += origin.top;
  }
  return rect;
}
