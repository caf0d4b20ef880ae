/*
 * Builds the main right-click menu: twelve items over a stretched skin image, a separator line and
 * three one-second timers. One timer keeps the re-login item's enabled state in step with two
 * stored flags. The other two drive the grid, and each shuts the other off when it fires. Only the
 * normal refresh runs at start, so the grid is refreshed every tick until the mini timer is
 * enabled.
 */
#include "menus/main_menu.h"

#include "courseeditor/course_editor.h"
#include "mainwindow/main_window.h"
#include "menus/menu_looks.h"
#include "store/settings_store.h"
#include "timetable/grid.h"

namespace orvenda::ui {

using namespace forms;

namespace {
constexpr Twips kWidth = 1815, kHeight = 4455;
constexpr Twips kItemWidth = 1695;
}  // namespace

// items_ is not in row order: MiniModeItem, row 6 in Design, comes last, and MenuOptionsItem, row
// 2, comes fourth. Code that indexes items_ therefore cannot treat an index as a row.
MainMenu::MainMenu(App& app)
    : Window(app, "Form11"),
      items_{&WindowBackgroundItem,
             &CountdownItem,
             &TimeReminderItem,
             &MenuOptionsItem,
             &CoursePropertiesItem,
             &PasswordItem,
             &ReloginItem,
             &AboutItem,
             &HelpItem,
             &UninstallItem,
             &ExitItem,
             &MiniModeItem} {
  ReloginStateTimer.Tick = [this] { ReloginStateTick(); };
  MiniRefreshTimer.Tick = [this] { MiniRefreshTick(); };
  NormalRefreshTimer.Tick = [this] { NormalRefreshTick(); };
  BindItems();
}

void MainMenu::Design() {
  DesignWindow(MenuWindowDesign("ZorMenu1", kWidth, kHeight));
  // clang-format off
  Place(SkinImage, {.left = 0, .top = 0, .width = kWidth, .height = kHeight, .borderStyle = 1, .appearance = Appearance::Flat, .stretch = true});
  Place(WindowBackgroundItem, MenuItemDesign(1, kMenuItemLeft, kItemWidth, " 窗口背景    >>", "修改窗口背景"));
  Place(MenuOptionsItem, MenuItemDesign(2, kMenuItemLeft, kItemWidth, " 菜单选项", "更改菜单名称"));
  Place(CountdownItem, MenuItemDesign(3, kMenuItemLeft, kItemWidth, " 倒计时", "倒计时设置"));
  Place(TimeReminderItem, MenuItemDesign(4, kMenuItemLeft, kItemWidth, " 时间提醒", "实时提醒"));
  Place(CoursePropertiesItem, MenuItemDesign(5, kMenuItemLeft, kItemWidth, " 课程属性", "打开课程设置"));
  Place(MiniModeItem, MenuItemDesign(6, kMenuItemLeft, kItemWidth, " 迷你模式", "打开到迷你模式"));
  Place(PasswordItem, MenuItemDesign(7, kMenuItemLeft, kItemWidth, " 给设置加密  >>", "给Orvenda加密"));
  Place(ReloginItem, MenuItemDesign(8, kMenuItemLeft, kItemWidth, " 修改设置", "如果你是非正确登录,您可以在此重新登录"));
  Place(AboutItem, MenuItemDesign(9, kMenuItemLeft, kItemWidth, " 关于", "关于Orvenda"));
  Place(HelpItem, MenuItemDesign(10, kMenuItemLeft, kItemWidth, " 帮助", "Orvenda帮助"));
  Place(UninstallItem, MenuItemDesign(11, kMenuItemLeft, kItemWidth, " 卸载", "卸载Orvenda"));
  Place(ExitItem, MenuItemDesign(12, kMenuItemLeft, kItemWidth, " 退出", "退出Orvenda"));
  Place(SeparatorLine, {.borderColor = 0xFF8080, .x1 = 120, .y1 = 2880, .x2 = 1680, .y2 = 2880});
  // The re-login check and the normal refresh start running; the mini refresh waits until
  // something enables it.
  Place(ReloginStateTimer, {.enabled = true, .interval = 1000});
  Place(MiniRefreshTimer, {.enabled = false, .interval = 1000});
  Place(NormalRefreshTimer, {.enabled = true, .interval = 1000});
  // clang-format on
}

// At start this is what takes the hourglass off the main window.
void MainMenu::Form_Load() {
  app().MainWindow().MousePointer(MousePointer::Default);
  LayOutMenuItems(items_, kItemWidth);
}

// The re-login item is enabled exactly when a password protects changes and the program runs
// read-only; both flags are compared as stored, and other combinations leave it as it is.
void MainMenu::ReloginStateTick() {
  // The flags are read anew on each tick, so a change made elsewhere reaches the item within one
  // tick.
  SettingsStore& store = app().Store();
  const std::string menuPassword = store.Flag(flag::MenuPasswordSet);
  const std::string modifyMode = store.Flag(flag::ModifyMode);
  // For example, a password flag of "1" with ModifyMode "0" fails the first two tests and reaches
  // the third, which enables the item; "1" and "1" disables it.
  if (menuPassword == "1" && modifyMode == "1")
    ReloginItem.Enabled(false);
  else if (menuPassword == "0")
    ReloginItem.Enabled(false);
  else if (modifyMode == "0")
    ReloginItem.Enabled(true);
}

// Mini mode entered from the menu: this week's courses only, whatever the stored option.
void MainMenu::MiniRefreshTick() {
  // The normal refresh is stopped so that it no longer calls RefreshGrid. This timer is not
  // stopped, so it sets the button again on every tick.
  NormalRefreshTimer.Enabled(false);
  app().CourseEditor().FillGridThisWeekButton.Value(true);
}

void MainMenu::NormalRefreshTick() {
  MiniRefreshTimer.Enabled(false);
  RefreshGrid(app());
}

}  // namespace orvenda::ui
