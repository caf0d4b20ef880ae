/*
 * Checks, against a running program, how the main menu and the five numbered submenu forms look
 * once loaded, how the relogin item's timer follows two stored flags, and how the two refresh
 * timers stop each other. SetUp clears two flags before the program runs to its first window.
 * ExpectIdleItem and ExpectSkinnedMenuWindow hold the looks that several tests share: an unhovered
 * item, and a hidden borderless window with a stretched skin under its items. The parameterized
 * suites reuse this fixture. RefreshTimers seeds the store before calling the base SetUp.
 */
#include "common/text.h"
#include "courseeditor/course_editor.h"
#include "mainwindow/main_window.h"
#include "menus/animal_menu.h"
#include "menus/flower_menu.h"
#include "menus/landscape_menu.h"
#include "menus/love_menu.h"
#include "menus/main_menu.h"
#include "menus/picture_collection_menu.h"
#include "support/program_fixture.h"

namespace orvenda::test {
namespace {

using orvenda::flag::MenuPasswordSet;
using orvenda::flag::ModifyMode;
using orvenda::flag::ShowAllCourses;

class MenuWindows : public RunningProgram {
 protected:
  // The flags are written before RunToFirstWindow. Later tests change the store through Store()
  // instead.
  void SetUp() override {
    SetFlag(orvenda::flag::PasswordSet, "0");
    SetFlag(orvenda::flag::CourseReminderOn, "0");
    RunToFirstWindow();
    ASSERT_TRUE(Shown(app->MainWindow()));
  }
  // The look of an item that is not hovered: flat, transparent and borderless, with 0x8000 text in
  // the 10.5-point font, 60 from the left and 255 high. Callers pass the top of row r as 120 + 360
  // * r.
  static void ExpectIdleItem(forms::Label& l, float top, float width) {
    SCOPED_TRACE(l.FullName());
    EXPECT_EQ(l.Left(), 60);
    EXPECT_EQ(l.Top(), top);
    EXPECT_EQ(l.Width(), width);
    EXPECT_EQ(l.Height(), 255);
    EXPECT_EQ(l.Appearance(), forms::Appearance::Flat);
    EXPECT_EQ(l.BackStyle(), 0);
    EXPECT_EQ(l.BorderStyle(), 0);
    EXPECT_EQ(l.ForeColor(), 0x8000u);
    EXPECT_EQ(l.Font().name, "宋体");
    EXPECT_EQ(l.Font().size, 10.5);
    EXPECT_TRUE(l.Enabled());
    EXPECT_TRUE(l.Visible());
  }
  // The skin must match the client size exactly, so a window and its skin are checked against one
  // width and height.
  static void ExpectSkinnedMenuWindow(forms::Form& w, forms::Image& skin, float width,
                                      float height) {
    SCOPED_TRACE(w.Name());
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_FALSE(w.Peek().visible);
    EXPECT_EQ(w.Peek().borderStyle, forms::BorderStyle::None);
    EXPECT_FALSE(w.Peek().showInTaskbar);
    EXPECT_EQ(w.ScaleWidth(), width);
    EXPECT_EQ(w.ScaleHeight(), height);
    EXPECT_EQ(skin.Left(), 0);
    EXPECT_EQ(skin.Top(), 0);
    EXPECT_EQ(skin.Width(), width);
    EXPECT_EQ(skin.Height(), height);
    EXPECT_TRUE(skin.Stretch());
    EXPECT_NE(skin.Picture(), nullptr);
    // The skin lies beneath every item.
    EXPECT_EQ(w.ZOrderList().front(), &skin);
  }
};

// Twelve rows at a 360 pitch end at 120 + 360 * 11 + 255 = 4335, which leaves the same 120 margin
// below as above in the 4455-high window.
TEST_F(MenuWindows, TheMainMenuIsCreatedHiddenWithItsTwelveRowsAndTheDefaultPointerBack) {
  orvenda::ui::MainMenu& m = app->MainMenu();
  ExpectSkinnedMenuWindow(m, m.SkinImage, 1815, 4455);
  struct Row {
    forms::Label& item;
    const char* caption;
  };
  const Row rows[] = {{m.WindowBackgroundItem, " 窗口背景    >>"},
                      {m.MenuOptionsItem, " 菜单选项"},
                      {m.CountdownItem, " 倒计时"},
                      {m.TimeReminderItem, " 时间提醒"},
                      {m.CoursePropertiesItem, " 课程属性"},
                      {m.MiniModeItem, " 迷你模式"},
                      {m.PasswordItem, " 给设置加密  >>"},
                      {m.ReloginItem, " 修改设置"},
                      {m.AboutItem, " 关于"},
                      {m.HelpItem, " 帮助"},
                      {m.UninstallItem, " 卸载"},
                      {m.ExitItem, " 退出"}};
  // Row 0 is at top 120 and row 7, the relogin item, is at 120 + 360 * 7 = 2640.
  for (int r = 0; r < 12; ++r) {
    ExpectIdleItem(rows[r].item, 120 + 360 * r, 1695);
    EXPECT_EQ(rows[r].item.Caption(), rows[r].caption);
  }
  EXPECT_EQ(m.ReloginItem.ToolTipText(), "如果你是非正确登录,您可以在此重新登录");
  EXPECT_EQ(m.SeparatorLine.Y1(), 2880);
  EXPECT_EQ(m.SeparatorLine.BorderColor(), 0xFF8080u);
  EXPECT_EQ(app->MainWindow().MousePointer(), forms::MousePointer::Default);
  // At load the relogin timer and the normal refresh timer are on and the mini refresh timer is
  // off. The normal refresh ticks at an interval of 1000.
  EXPECT_TRUE(m.ReloginStateTimer.PeekEnabled());
  EXPECT_FALSE(m.MiniRefreshTimer.PeekEnabled());
  EXPECT_TRUE(m.NormalRefreshTimer.PeekEnabled());
  EXPECT_EQ(m.NormalRefreshTimer.PeekInterval(), 1000);
}

// The client height follows from the item count with the same 120 margins. For Form13, 120 + 360 *
// 9 + 255 + 120 = 3735, and for four items it is 1575.
struct SubmenuCase {
  const char* name;
  int items;
  float clientWidth, clientHeight, itemWidth;
};
// Lets gtest print a case by its form name.
void PrintTo(const SubmenuCase& c, std::ostream* os) { *os << c.name; }

class Submenus : public MenuWindows, public ::testing::WithParamInterface<SubmenuCase> {};

// Each submenu's load puts its items at left 60 with the window's item width, one row per item.
TEST_P(Submenus, AreCreatedHiddenWithTheirItemsLaidOut) {
  const SubmenuCase& c = GetParam();
  auto& w = static_cast<orvenda::Window&>(*app->FindForm(c.name));
  auto& skin = static_cast<forms::Image&>(*w.FindControl("Image1"));
  ExpectSkinnedMenuWindow(w, skin, c.clientWidth, c.clientHeight);
  for (int k = 1; k <= c.items; ++k)
    ExpectIdleItem(static_cast<forms::Label&>(*w.FindControl("Label" + std::to_string(k))),
                   120 + 360 * (k - 1), c.itemWidth);
  // No label past the count exists, so the loop has covered every item on the form.
  EXPECT_EQ(w.FindControl("Label" + std::to_string(c.items + 1)), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Windows, Submenus,
                         ::testing::Values(SubmenuCase{"Form12", 4, 1335, 1575, 1235},
                                           SubmenuCase{"Form13", 10, 1695, 3735, 1575},
                                           SubmenuCase{"Form14", 4, 1575, 1575, 1455},
                                           SubmenuCase{"Form15", 8, 1695, 3015, 1575},
                                           SubmenuCase{"Form16", 13, 1695, 4815, 1575}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuWindows, TheCollectionMenusHiddenButtonIsNeverShown) {
  EXPECT_FALSE(app->PictureCollectionMenu().ClearPictureItemsButton.Visible());
}

// When enabled is empty, a tick must not write the item's state at all.
struct ReloginCase {
  const char* name;
  const char* menuPasswordSet;
  const char* modifyMode;
  std::optional<bool> enabled;  // nothing: the item keeps its state
};
void PrintTo(const ReloginCase& c, std::ostream* os) { *os << c.name; }

class ReloginItem : public MenuWindows, public ::testing::WithParamInterface<ReloginCase> {};

// Both flags are compared as stored; the first matching rule decides.
TEST_P(ReloginItem, FollowsThePasswordAndTheMode) {
  const ReloginCase& c = GetParam();
  orvenda::ui::MainMenu& m = app->MainMenu();
  Store().SetFlag(MenuPasswordSet, c.menuPasswordSet);
  Store().SetFlag(ModifyMode, c.modifyMode);
  // The tick is run from both starting states, which tells "set to" apart from "left alone". A
  // written value must come out the same both times, while an empty expectation must echo the
  // state set just before.
  for (bool before : {true, false}) {
    m.ReloginItem.Enabled(before);
    ASSERT_TRUE(m.ReloginStateTimer.Fire());
    EXPECT_EQ(m.ReloginItem.Enabled(), c.enabled.value_or(before)) << before;
  }
}

// Only the exact text "1" counts as a set password. " 1" with mode "1" matches no rule and leaves
// the item as it was, while "0" with mode "1" disables it. An empty password with mode "0" enables
// it, just as "1" does.
INSTANTIATE_TEST_SUITE_P(Rules, ReloginItem,
                         ::testing::Values(ReloginCase{"PasswordAndModify", "1", "1", false},
                                           ReloginCase{"PasswordReadOnly", "1", "0", true},
                                           ReloginCase{"NoPasswordModify", "0", "1", false},
                                           ReloginCase{"NoPasswordReadOnly", "0", "0", false},
                                           ReloginCase{"EmptyPasswordReadOnly", "", "0", true},
                                           ReloginCase{"PasswordEmptyMode", "1", "", std::nullopt},
                                           ReloginCase{"BlankedPasswordModify", " 1", "1",
                                                       std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first cell holds an odd-week course taught in weeks 3 to 4; in week 1 only the all-courses
// view shows it.
class RefreshTimers : public MenuWindows {
 protected:
  // The course and the option are stored before the base SetUp, so the main window's load already
  // sees them.
  void SetUp() override {
    SetSubject(orvenda::Parity::Odd, 0, "语文");
    SetStartWeek(orvenda::Parity::Odd, 0, "3");
    SetEndWeek(orvenda::Parity::Odd, 0, "4");
    SetFlag(ShowAllCourses, "1");
    MenuWindows::SetUp();
  }
  std::string FirstCell() { return app->MainWindow().GridCell(0).Caption(); }
};

TEST_F(RefreshTimers, TheNormalRefreshStopsTheMiniOneAndRendersByTheOption) {
  orvenda::ui::MainMenu& m = app->MainMenu();
  m.MiniRefreshTimer.Enabled(true);
  // The cell is blanked first, so the later caption must come from this tick and not from the
  // load.
  app->MainWindow().GridCell(0).Caption("");
  ASSERT_TRUE(m.NormalRefreshTimer.Fire());
  EXPECT_FALSE(m.MiniRefreshTimer.PeekEnabled());
  EXPECT_EQ(FirstCell(), "语文");
  // With the option off, week 1 shows nothing in the cell. Trim allows for any padding in the
  // rendered caption.
  Store().SetFlag(ShowAllCourses, "0");
  ASSERT_TRUE(m.NormalRefreshTimer.Fire());
  EXPECT_EQ(common::Trim(FirstCell()), "");
}

TEST_F(RefreshTimers, TheMiniRefreshStopsTheNormalOneAndLeavesThisWeeksCourses) {
  orvenda::ui::MainMenu& m = app->MainMenu();
  // The mini timer is off at load, so it is switched on before the tick. After the tick it stays
  // on and has turned the normal timer off. It renders only this week's courses, so the cell stays
  // blank even with ShowAllCourses at "1".
  m.MiniRefreshTimer.Enabled(true);
  ASSERT_TRUE(m.MiniRefreshTimer.Fire());
  EXPECT_FALSE(m.NormalRefreshTimer.PeekEnabled());
  EXPECT_TRUE(m.MiniRefreshTimer.PeekEnabled());
  EXPECT_EQ(common::Trim(FirstCell()), "");
}

}  // namespace
}  // namespace orvenda::test
