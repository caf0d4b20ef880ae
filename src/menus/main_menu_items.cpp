// The main menu's items: the hovers that highlight an item and open or close the submenus, and
// the clicks that open the settings, the login, the about box, help, mini mode, uninstall and
// exit.
#include "app/help_program.h"
#include "app/shell.h"
#include "app/uninstaller.h"
#include "common/text.h"
#include "courseeditor/course_editor.h"
#include "mainwindow/cell_actions.h"
#include "mainwindow/main_window.h"
#include "menus/about_box.h"
#include "menus/animal_menu.h"
#include "menus/flower_menu.h"
#include "menus/landscape_menu.h"
#include "menus/love_menu.h"
#include "menus/main_menu.h"
#include "menus/menu_looks.h"
#include "menus/picture_collection_menu.h"
#include "minimode/mini_window.h"
#include "password/admin_login.h"
#include "password/password.h"
#include "password/password_menu.h"
#include "reminders/reminder_settings.h"
#include "store/settings_store.h"

namespace orvenda::ui {

using namespace forms;

namespace {

// The login layout as the menu-options item sets it: the forgot-password link keeps its
// visibility.
void ShowLoginLayoutKeepingLink(App& app) {
  // Show comes before the visibility writes, so the window is up while its three uninstall
  // controls are switched off and its five login controls on; any control not named here keeps the
  // visibility it had.
  AdminLogin& login = app.AdminLogin();
  login.Show();
  login.UninstallNote.Visible(false);
  login.UninstallOkButton.Visible(false);
  login.UninstallCancelButton.Visible(false);
  login.PasswordCaption.Visible(true);
  login.LoginNote.Visible(true);
  login.LoginOkButton.Visible(true);
  login.LoginCancelButton.Visible(true);
  login.LoginExitButton.Visible(true);
}

}  // namespace

// Ten items share one hover handler through the table below; the window-background and password
// items get their own because they open submenus. The same ten items get click handlers, and those
// two get none.
void MainMenu::BindItems() {
  struct Plain {
    Label& item;
    const char* hint;
  };
  const Plain plain[] = {
      {MenuOptionsItem, "^_^您可以在这里设定更改菜单名称"},
      {CountdownItem, "^_^您可以在这里设定倒计时让 Orvenda 到日提醒您"},
      {TimeReminderItem, "^_^您可以在这里设定时间提醒让 Orvenda 到时提醒您"},
      {CoursePropertiesItem, "^_^您可以单击这里修改您的课程"},
      {MiniModeItem, "^_^迷你模式只显示今天的课程，完整的日程请您查看您的日程安排程序"},
      {ReloginItem, "^_^如果您不是以修改模式进入本程序的话，您可以在这里重新登录"},
      {AboutItem, "^_^您可以单击这里浏览有关 Orvenda v1.23的一些信息"},
      {HelpItem, "^_^您可以单击这里浏览有关 Orvenda v1.23的一些重要说明"},
      {UninstallItem, "^_^如果您想卸载 Orvenda v1.23请单击这里"},
      {ExitItem, "^_^退出 Orvenda v1.23 请您单击这里"},
  };
  for (const Plain& p : plain) {
    // The lambda captures the label's address and the hint pointer rather than p, because p refers
    // into a local array that ends with this function; the hint literals have static storage, so
    // the pointer stays valid.
    Label* item = &p.item;
    const char* hint = p.hint;
    item->MouseMove = [this, item, hint](int, int, float, float) {
      HoverPlainMenuItem(*item, hint);
    };
  }
  WindowBackgroundItem.MouseMove = [this](int, int, float, float) {
    PointerOverWindowBackgroundItem();
  };
  PasswordItem.MouseMove = [this](int, int, float, float) { PointerOverPasswordItem(); };
  // The skin is the picture under the items, so this fires when the pointer is between or around
  // items.
  SkinImage.MouseMove = [this](int, int, float, float) { PointerOverSkin(); };

  CountdownItem.Click = [this] { CountdownItemClicked(); };
  TimeReminderItem.Click = [this] { TimeReminderItemClicked(); };
  MenuOptionsItem.Click = [this] { MenuOptionsItemClicked(); };
  CoursePropertiesItem.Click = [this] { CoursePropertiesItemClicked(); };
  ReloginItem.Click = [this] { ReloginItemClicked(); };
  AboutItem.Click = [this] { AboutItemClicked(); };
  HelpItem.Click = [this] { HelpItemClicked(); };
  UninstallItem.Click = [this] { UninstallItemClicked(); };
  ExitItem.Click = [this] { ExitItemClicked(); };
  MiniModeItem.Click = [this] { MiniModeItemClicked(); };
}

// --- hovers ---

void MainMenu::HoverPlainMenuItem(Label& item, const char* hint) {
  StatusHint(app(), hint);
  // Every label in items_ is written, so a highlight left on any other item is cleared and exactly
  // one item ends highlighted.
  for (Label* l : items_) l == &item ? HighlightMenuItem(*l) : ResetMenuItem(*l);
  // All six submenus close, so hovering a plain item closes whatever submenu the previous hover
  // opened.
  HideSubmenus(app());
}

void MainMenu::PointerOverWindowBackgroundItem() {
  App& a = app();
  StatusHint(a, "^_^您可以在这里选择背景图");
  for (Label* l : items_) l == &WindowBackgroundItem ? HighlightMenuItem(*l) : ResetMenuItem(*l);
  // Leftover highlights in the four picture submenus and the password submenu are cleared before
  // the collection menu appears.
  ResetPictureAndPasswordItems(a);
  MarkCurrentBackground(a);
  // Shown before the other five are hidden and before it is placed, so PlaceSubmenu moves a window
  // that is already visible.
  a.PictureCollectionMenu().Show();
  for (Form* f : {static_cast<Form*>(&a.FlowerMenu()), static_cast<Form*>(&a.LandscapeMenu()),
                  static_cast<Form*>(&a.AnimalMenu()), static_cast<Form*>(&a.LoveMenu()),
                  static_cast<Form*>(&a.PasswordMenu())})
    f->Hide();
  // For example, an item 1200 twips wide in a main menu whose left is 5000 puts the submenu's left
  // at 1200 + 5000 + 60 = 6260.
  PlaceSubmenu(a.PictureCollectionMenu(), *this, WindowBackgroundItem);
}

void MainMenu::PointerOverPasswordItem() {
  App& a = app();
  StatusHint(a, "^_^您可以在这里设定或修改密码");
  for (Label* l : items_) l == &PasswordItem ? HighlightMenuItem(*l) : ResetMenuItem(*l);
  ResetPictureAndPasswordItems(a);
  a.PasswordMenu().Show();
  for (Form* f : {static_cast<Form*>(&a.PictureCollectionMenu()),
                  static_cast<Form*>(&a.FlowerMenu()), static_cast<Form*>(&a.LandscapeMenu()),
                  static_cast<Form*>(&a.AnimalMenu()), static_cast<Form*>(&a.LoveMenu())})
    f->Hide();
  PlaceSubmenu(a.PasswordMenu(), *this, PasswordItem);
}

// ResetAllMenuItems writes kMenuItemText on every item of the seven menus, including the picture
// items, so MarkCurrentBackground must run after it to put the current picture's marks back.
void MainMenu::PointerOverSkin() {
  HideSubmenus(app());
  ResetAllMenuItems(app());
  MarkCurrentBackground(app());
}

// --- clicks ---

void MainMenu::CountdownItemClicked() { ShowReminderSettings(true, CountdownItem); }
void MainMenu::TimeReminderItemClicked() { ShowReminderSettings(false, TimeReminderItem); }

// The settings window with one of its halves, over the disabled main window.
void MainMenu::ShowReminderSettings(bool countdowns, Label& item) {
  App& a = app();
  ReminderSettings& settings = a.ReminderSettings();
  settings.Show();
  // FindControl may return null; each half is toggled only when it is found, so a missing frame
  // leaves the other half still set. With countdowns true Frame1 shows and Frame5 hides, with
  // false the reverse.
  Control* countdownHalf = settings.FindControl("Frame1");
  Control* reminderHalf = settings.FindControl("Frame5");
  if (countdownHalf) countdownHalf->Visible(countdowns);
  if (reminderHalf) reminderHalf->Visible(!countdowns);
  settings.Caption(countdowns ? "Orvenda--倒计时设置" : "Orvenda--时间设置");
  // Every menu hides and the clicked item returns to the idle look, then the main window is
  // disabled so it takes no input while the settings window is open.
  HideAllMenus(a);
  ResetMenuItem(item);
  a.MainWindow().Enabled(false);
}

// The menu-name editor starts only in modify mode and while the store allows it; in read-only
// mode the user is offered the administrator login instead.
void MainMenu::MenuOptionsItemClicked() {
  App& a = app();
  // The main menu is hidden before any branch, so it closes whether or not anything is started.
  HideMainMenu(a);
  // Any ModifyMode value other than "0" counts as modify mode; MenuEditorEnabled must be exactly
  // "1", otherwise the click does nothing more.
  if (a.Store().Flag(flag::ModifyMode) != "0") {
    if (a.Store().Flag(flag::MenuEditorEnabled) != "1") return;
    // Only a false result from Start is reported; the editor is looked for in the program folder.
    if (!a.desk().processes().Start(a.Path() + "\\Velmora.exe"))
      a.MsgBox("无法启动菜单名称编辑程序 Velmora.exe，请检查程序文件夹中的该文件。", 48, kTitle);
    return;
  }
  const int answer = a.MsgBox(
      "对不起，您没有修改权限\n\r如果您仍想修改，请点击确定然后输入正确的密码", 305, kTitle);
  // Any answer other than OK leaves everything as it was.
  if (answer != desktop::vbOK) return;
  ShowLoginLayoutKeepingLink(a);
  a.MainWindow().Enabled(false);
  a.MainWindow().MousePointer(MousePointer::Default);
}

void MainMenu::CoursePropertiesItemClicked() {
  App& a = app();
  // The hourglass pointer is set first, before the menu hides and OpenCourseEditorOnFirstCell
  // runs; it is not set back in this method.
  a.MainWindow().MousePointer(MousePointer::Hourglass);
  HideMainMenu(a);
  ResetMenuItem(CoursePropertiesItem);
  OpenCourseEditorOnFirstCell(a);
}

void MainMenu::ReloginItemClicked() {
  App& a = app();
  // The login window is shown before the main window is disabled, so it stays usable while the
  // main window takes no input.
  ShowAdminLogin(a);
  a.MainWindow().Enabled(false);
  HideMainMenu(a);
  ResetMenuItem(ReloginItem);
}

void MainMenu::AboutItemClicked() {
  app().AboutBox().Show();
  HideMainMenu(app());
  ResetMenuItem(AboutItem);
}

void MainMenu::HelpItemClicked() {
  HideMainMenu(app());
  StartHelpProgram(app());
}

void MainMenu::UninstallItemClicked() {
  App& a = app();
  // The item is reset and every menu hidden before the confirmation box, so no menu stays up under
  // it.
  ResetMenuItem(UninstallItem);
  HideAllMenus(a);
  if (a.MsgBox("您确实要卸载 Orvenda v1.23Kaldor吗？", 308, kTitle) != desktop::vbYes) return;
  // With a password set ("1") the uninstall first goes through the password gate; otherwise the
  // uninstaller starts at once.
  if (a.Store().Flag(flag::PasswordSet) == "1")
    ShowUninstallGate(a);
  else
    StartUninstaller(a);
}

void MainMenu::ExitItemClicked() {
  ResetMenuItem(ExitItem);
  ExitProgram(app());
}

// From here on the grid is rendered by the mini refresh until mini mode is left.
void MainMenu::MiniModeItemClicked() {
  App& a = app();
  // NormalRefreshTimer goes off before MiniRefreshTimer comes on, so at no point in this method
  // are both enabled.
  NormalRefreshTimer.Enabled(false);
  MiniRefreshTimer.Enabled(true);
  HideMainMenu(a);
  // The main window hides before the mini window shows.
  a.MainWindow().Hide();
  a.MiniWindow().Show();
}

}  // namespace orvenda::ui
