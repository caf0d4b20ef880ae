#include "common/text.h"
#include "courseeditor/form10.h"
#include "mainwindow/form1.h"
#include "menus/form11.h"
#include "menus/form12.h"
#include "menus/form13.h"
#include "menus/form14.h"
#include "menus/form15.h"
#include "menus/form16.h"
#include "support/program_fixture.h"

namespace orvenda::test {
namespace {

using orvenda::flag::MenuPasswordSet;
using orvenda::flag::ModifyMode;
using orvenda::flag::ShowAllCourses;

class MenuWindows : public RunningProgram {
 protected:
  void SetUp() override {
    SetFlag(orvenda::flag::PasswordSet, "0");
    SetFlag(orvenda::flag::CourseReminderOn, "0");
    RunToFirstWindow();
    ASSERT_TRUE(Shown(app->Form1()));
  }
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

TEST_F(MenuWindows, TheMainMenuIsCreatedHiddenWithItsTwelveRowsAndTheDefaultPointerBack) {
  orvenda::ui::Form11& m = app->Form11();
  ExpectSkinnedMenuWindow(m, m.Image1, 1815, 4455);
  struct Row {
    forms::Label& item;
    const char* caption;
  };
  const Row rows[] = {
      {m.Label1, " 窗口背景    >>"}, {m.Label4, " 菜单选项"}, {m.Label2, " 倒计时"},
      {m.Label3, " 时间提醒"},       {m.Label5, " 课程属性"}, {m.Label12, " 迷你模式"},
      {m.Label6, " 给设置加密  >>"}, {m.Label7, " 修改设置"}, {m.Label8, " 关于"},
      {m.Label9, " 帮助"},           {m.Label10, " 卸载"},    {m.Label11, " 退出"}};
  for (int r = 0; r < 12; ++r) {
    ExpectIdleItem(rows[r].item, 120 + 360 * r, 1695);
    EXPECT_EQ(rows[r].item.Caption(), rows[r].caption);
  }
  EXPECT_EQ(m.Label7.ToolTipText(), "如果你是非正确登录,您可以在此重新登录");
  EXPECT_EQ(m.Line1.Y1(), 2880);
  EXPECT_EQ(m.Line1.BorderColor(), 0xFF8080u);
  EXPECT_EQ(app->Form1().MousePointer(), forms::MousePointer::Default);
  EXPECT_TRUE(m.Timer1.PeekEnabled());
  EXPECT_FALSE(m.Timer2.PeekEnabled());
  EXPECT_TRUE(m.Timer3.PeekEnabled());
  EXPECT_EQ(m.Timer3.PeekInterval(), 1000);
}

struct SubmenuCase {
  const char* name;
  int items;
  float clientWidth, clientHeight, itemWidth;
};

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
  EXPECT_FALSE(app->Form12().Command1.Visible());
}

struct ReloginCase {
  const char* name;
  const char* menuPasswordSet;
  const char* modifyMode;
  std::optional<bool> enabled;  // nothing: the item keeps its state
};

class ReloginItem : public MenuWindows, public ::testing::WithParamInterface<ReloginCase> {};

// Both flags are compared as stored; the first matching rule decides.
TEST_P(ReloginItem, FollowsThePasswordAndTheMode) {
  const ReloginCase& c = GetParam();
  orvenda::ui::Form11& m = app->Form11();
  Store().SetFlag(MenuPasswordSet, c.menuPasswordSet);
  Store().SetFlag(ModifyMode, c.modifyMode);
  for (bool before : {true, false}) {
    m.Label7.Enabled(before);
    ASSERT_TRUE(m.Timer1.Fire());
    EXPECT_EQ(m.Label7.Enabled(), c.enabled.value_or(before)) << before;
  }
}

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
  void SetUp() override {
    SetSubject(orvenda::Parity::Odd, 0, "语文");
    SetStartWeek(orvenda::Parity::Odd, 0, "3");
    SetEndWeek(orvenda::Parity::Odd, 0, "4");
    SetFlag(ShowAllCourses, "1");
    MenuWindows::SetUp();
  }
  std::string FirstCell() { return app->Form1().GridCell(0).Caption(); }
};

TEST_F(RefreshTimers, TheNormalRefreshStopsTheMiniOneAndRendersByTheOption) {
  orvenda::ui::Form11& m = app->Form11();
  m.Timer2.Enabled(true);
  app->Form1().GridCell(0).Caption("");
  ASSERT_TRUE(m.Timer3.Fire());
  EXPECT_FALSE(m.Timer2.PeekEnabled());
  EXPECT_EQ(FirstCell(), "语文");
  Store().SetFlag(ShowAllCourses, "0");
  ASSERT_TRUE(m.Timer3.Fire());
  EXPECT_EQ(common::Trim(FirstCell()), "");
}

TEST_F(RefreshTimers, TheMiniRefreshStopsTheNormalOneAndLeavesThisWeeksCourses) {
  orvenda::ui::Form11& m = app->Form11();
  m.Timer2.Enabled(true);
  ASSERT_TRUE(m.Timer2.Fire());
  EXPECT_FALSE(m.Timer3.PeekEnabled());
  EXPECT_TRUE(m.Timer2.PeekEnabled());
  EXPECT_EQ(common::Trim(FirstCell()), "");
}

}  // namespace
}  // namespace orvenda::test
