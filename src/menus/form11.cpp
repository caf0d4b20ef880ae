#include "menus/form11.h"

#include "courseeditor/form10.h"
#include "mainwindow/form1.h"
#include "menus/menu_looks.h"
#include "store/settings_store.h"
#include "timetable/grid.h"

namespace orvenda::ui {

using namespace forms;

namespace {
constexpr Twips kWidth = 1815, kHeight = 4455;
constexpr Twips kItemWidth = 1695;
}  // namespace

Form11::Form11(App& app)
    : Window(app, "Form11"), items_{&Label1, &Label2, &Label3, &Label4,  &Label5,  &Label6,
                                    &Label7, &Label8, &Label9, &Label10, &Label11, &Label12} {
  Timer1.Tick = [this] { Timer1_Timer(); };
  Timer2.Tick = [this] { Timer2_Timer(); };
  Timer3.Tick = [this] { Timer3_Timer(); };
}

void Form11::Design() {
  DesignWindow(MenuWindowDesign("ZorMenu1", kWidth, kHeight));
  Place(Image1, {.left = 0,
                 .top = 0,
                 .width = kWidth,
                 .height = kHeight,
                 .borderStyle = 1,
                 .appearance = Appearance::Flat,
                 .stretch = true});
  Place(Label1, MenuItemDesign(1, kMenuItemLeft, kItemWidth, " 窗口背景    >>", "修改窗口背景"));
  Place(Label4, MenuItemDesign(2, kMenuItemLeft, kItemWidth, " 菜单选项", "更改菜单名称"));
  Place(Label2, MenuItemDesign(3, kMenuItemLeft, kItemWidth, " 倒计时", "倒计时设置"));
  Place(Label3, MenuItemDesign(4, kMenuItemLeft, kItemWidth, " 时间提醒", "实时提醒"));
  Place(Label5, MenuItemDesign(5, kMenuItemLeft, kItemWidth, " 课程属性", "打开课程设置"));
  Place(Label12, MenuItemDesign(6, kMenuItemLeft, kItemWidth, " 迷你模式", "打开到迷你模式"));
  Place(Label6, MenuItemDesign(7, kMenuItemLeft, kItemWidth, " 给设置加密  >>", "给Orvenda加密"));
  Place(Label7, MenuItemDesign(8, kMenuItemLeft, kItemWidth, " 修改设置",
                               "如果你是非正确登录,您可以在此重新登录"));
  Place(Label8, MenuItemDesign(9, kMenuItemLeft, kItemWidth, " 关于", "关于Orvenda"));
  Place(Label9, MenuItemDesign(10, kMenuItemLeft, kItemWidth, " 帮助", "Orvenda帮助"));
  Place(Label10, MenuItemDesign(11, kMenuItemLeft, kItemWidth, " 卸载", "卸载Orvenda"));
  Place(Label11, MenuItemDesign(12, kMenuItemLeft, kItemWidth, " 退出", "退出Orvenda"));
  Place(Line1, {.borderColor = 0xFF8080, .x1 = 120, .y1 = 2880, .x2 = 1680, .y2 = 2880});
  Place(Timer1, {.enabled = true, .interval = 1000});
  Place(Timer2, {.enabled = false, .interval = 1000});
  Place(Timer3, {.enabled = true, .interval = 1000});
}

// At start this is what takes the hourglass off the main window.
void Form11::Form_Load() {
  app().Form1().MousePointer(MousePointer::Default);
  LayOutMenuItems(items_, kItemWidth);
}

// The re-login item is enabled exactly when a password protects changes and the program runs
// read-only; both flags are compared as stored, and other combinations leave it as it is.
void Form11::Timer1_Timer() {
  SettingsStore& store = app().Store();
  const std::string menuPassword = store.Flag(flag::MenuPasswordSet);
  const std::string modifyMode = store.Flag(flag::ModifyMode);
  if (menuPassword == "1" && modifyMode == "1")
    Label7.Enabled(false);
  else if (menuPassword == "0")
    Label7.Enabled(false);
  else if (modifyMode == "0")
    Label7.Enabled(true);
}

// Mini mode entered from the menu: all courses, then this week's, which stay on the grid.
void Form11::Timer2_Timer() {
  Timer3.Enabled(false);
  Form10& editor = app().Form10();
  editor.Command4.Value(true);
  editor.Command5.Value(true);
}

void Form11::Timer3_Timer() {
  Timer2.Enabled(false);
  RefreshGrid(app());
}

}  // namespace orvenda::ui
