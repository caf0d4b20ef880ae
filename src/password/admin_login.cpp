#include "password/admin_login.h"

#include "app/shell.h"
#include "app/startup.h"
#include "app/uninstaller.h"
#include "common/text.h"
#include "mainwindow/looks.h"
#include "mainwindow/main_window.h"
#include "password/password.h"
#include "password/password_change.h"
#include "password/password_menu.h"
#include "password/password_seal.h"
#include "store/settings_store.h"

namespace orvenda::ui {

using namespace forms;

namespace {

// The login's own form of the password items' sync: a PasswordSet that is neither "1" nor "0"
// leaves both items as they are.
void SyncPasswordMenuItemsStrict(App& app) {
  const std::string set = app.Store().Flag(flag::PasswordSet);
  PasswordMenu& menu = app.PasswordMenu();
  if (set == "1") {
    menu.AddPasswordItem.Enabled(false);
    menu.ChangePasswordItem.Enabled(true);
  } else if (set == "0") {
    menu.AddPasswordItem.Enabled(true);
    menu.ChangePasswordItem.Enabled(false);
  }
}

// After the login the start-up carries on from its course-reminder step. OK also syncs the
// password items once more just before the main or mini window is shown.
void ContinueStartup(App& app, bool ok) {
  if (ok)
    CourseReminderTest(app, false, [&app] { SyncPasswordMenuItems(app); });
  else
    CourseReminderTest(app);
}

}  // namespace

AdminLogin::AdminLogin(App& app) : Window(app, "Form5") {
  LoginOkButton.Click = [this] { LoginOkPressed(); };
  LoginCancelButton.Click = [this] { LoginCancelPressed(); };
  LoginExitButton.Click = [this] { LoginExitPressed(); };
  UninstallOkButton.Click = [this] { UninstallOkPressed(); };
  UninstallCancelButton.Click = [this] { UninstallCancelPressed(); };
  ForgotPasswordLink.Click = [this] { ForgotPasswordClicked(); };
  ForgotPasswordLink.MouseMove = [this](int b, int s, float x, float y) {
    PointerOverForgotPassword(b, s, x, y);
  };
  ForgotPasswordLink.MouseDown = [this](int, int, float, float) {
    ShowPressed(ForgotPasswordLink);
  };
  ForgotPasswordLink.MouseUp = [this](int, int, float, float) { ShowReleased(ForgotPasswordLink); };
  HintOnMouseMove(LoginOkButton, app, "^_^单击确认密码输入");
  HintOnMouseMove(LoginCancelButton, app, "^_^单击取消密码输入");
  HintOnMouseMove(UninstallOkButton, app, "^_^单击确定密码输入");
  HintOnMouseMove(UninstallCancelButton, app, "^_^单击取消密码输入");
  HintOnMouseMove(PasswordBox, app, "^_^请您在这里输入密码");
}

void AdminLogin::Design() {
  DesignWindow({.caption = "Orvenda--管理员登录",
                .clientWidth = 4680,
                .clientHeight = 3105,
                .borderStyle = BorderStyle::FixedToolWindow,
                .controlBox = false,
                .minButton = false,
                .maxButton = false,
                .showInTaskbar = false,
                .startUpPosition = StartUpPosition::CenterScreen});
  // clang-format off
  Place(LoginNote, {.left = 480, .top = 360, .width = 3735, .height = 735, .caption = "    为确保数据的安全，该程序修改设置的属性已被管理员锁定，如果你是管理员您可以点击确定以修改模式进入；否则，您将无法对该程序的任何设置进行修改", .wordWrap = true});
  Place(UninstallNote, {.left = 720, .top = 480, .width = 3255, .height = 615, .caption = "    为确保数据的安全，该程序已被管理员锁定，请您输入正确的密码以启动卸载程序", .wordWrap = true});
  Place(PasswordCaption, {.left = 600, .top = 1680, .width = 615, .height = 255, .caption = "密码："});
  Place(PasswordBox, {.left = 1320, .top = 1560, .width = 1935, .height = 270, .text = "", .toolTip = "请您输入密码", .tabIndex = 0, .passwordChar = "*", .maxLength = 8});
  Place(ForgotPasswordLink, {.left = 3480, .top = 1680, .width = 855, .height = 255, .caption = "找回密码", .foreColor = 0, .toolTip = "忘记密码吗？", .mousePointer = MousePointer::Custom, .mouseIcon = "\\cur&ico\\H_POINT.cur"});
  Place(LoginOkButton, {.left = 480, .top = 2280, .width = 855, .height = 375, .caption = "确定(&O)", .toolTip = "确定密码输入", .tabIndex = 1, .isDefault = true});
  Place(LoginCancelButton, {.left = 1800, .top = 2280, .width = 975, .height = 375, .caption = "取消(&C)", .toolTip = "取消密码输入", .tabIndex = 2});
  Place(LoginExitButton, {.left = 3240, .top = 2280, .width = 855, .height = 375, .caption = "退出(&E)", .toolTip = "退出Orvenda", .tabIndex = 3});
  Place(UninstallOkButton, {.left = 1080, .top = 2280, .width = 855, .height = 375, .caption = "确定(&K)", .toolTip = "确定密码输入", .tabIndex = 4});
  Place(UninstallCancelButton, {.left = 2640, .top = 2280, .width = 855, .height = 375, .caption = "取消(&A)", .toolTip = "取消密码输入", .tabIndex = 5});
  // clang-format on
}

// Whoever opens the login during the run disables the main window after showing it.
void AdminLogin::Form_Load() { app().MainWindow().Enabled(true); }

// The window has no control box and is left only through its buttons; a close by the user's
// keyboard would leave a hidden main window with nothing to bring it back.
void AdminLogin::Form_QueryUnload(int& cancel, int unloadMode) {
  if (unloadMode == vbFormControlMenu) cancel = 1;
}

void AdminLogin::LoginLayout() {
  UninstallNote.Visible(false);
  UninstallOkButton.Visible(false);
  UninstallCancelButton.Visible(false);
  PasswordCaption.Visible(true);
  LoginNote.Visible(true);
  ForgotPasswordLink.Visible(true);
  LoginOkButton.Visible(true);
  LoginCancelButton.Visible(true);
  LoginExitButton.Visible(true);
}

void AdminLogin::UninstallGateLayout() {
  LoginNote.Visible(false);
  ForgotPasswordLink.Visible(false);
  UninstallNote.Visible(true);
  LoginOkButton.Visible(false);
  LoginCancelButton.Visible(false);
  LoginExitButton.Visible(false);
  UninstallOkButton.Visible(true);
  UninstallCancelButton.Visible(true);
}

// OK: the password typed and the stored one are compared trimmed, exactly.
void AdminLogin::LoginOkPressed() {
  App& a = app();
  MousePointer(MousePointer::Hourglass);
  PlaySound(a, "\\Start.wav");
  if (!password::PasswordMatches(a.Store().Text(text::Password), PasswordBox.Text(), true)) {
    a.MsgBox("您输入的密码不正确，请重新输入！", 16, kTitle);
    MousePointer(MousePointer::Default);
    return;
  }
  ApplyModifyMode(a, true);
  Unload();
  MainWindow& main = a.MainWindow();
  main.Enabled(true);
  main.WindowState(WindowState::Normal);
  SyncPasswordMenuItemsStrict(a);
  ContinueStartup(a, true);
}

// Cancel: read-only mode; the password box is not looked at.
void AdminLogin::LoginCancelPressed() {
  App& a = app();
  MousePointer(MousePointer::Hourglass);
  PlaySound(a, "\\Start.wav");
  ApplyModifyMode(a, false);
  Unload();
  ContinueStartup(a, false);
}

// The area hint; the forgot-password link goes back to idle.
void AdminLogin::Form_MouseMove(int, int, float, float) {
  StatusHint(app(), "^_^您正处在 管理员登录 区");
  ForgotPasswordLink.ForeColor(0);
  ForgotPasswordLink.FontUnderline(false);
}

void AdminLogin::PointerOverForgotPassword(int, int, float, float) {
  StatusHint(app(), "^_^单击查询密码");
  ForgotPasswordLink.ForeColor(0xFF);
  ForgotPasswordLink.FontUnderline(true);
}

// The forgot-password link: this window goes, the password dialog asks the hint question.
void AdminLogin::ForgotPasswordClicked() {
  App& a = app();
  PlaySound(a, "\\Start.wav");
  PasswordChange& dialog = a.PasswordChange();
  dialog.Show();
  Unload();
  dialog.RecoveryLayout();
}

void AdminLogin::ExitFromLogin() {
  App& a = app();
  Unload();
  for (Window* w : a.WindowsAt(AtExit::Close)) w->Unload();
  for (Window* w : a.WindowsAt(AtExit::Main)) w->Unload();
  a.End();
}

// Exit: the program ends, the store saved by the main window's closing.
void AdminLogin::LoginExitPressed() {
  PlaySound(app(), "\\Start.wav");
  ExitFromLogin();
}

// The uninstall layout's OK: the typed password, trimmed, against the stored one as stored.
void AdminLogin::UninstallOkPressed() {
  App& a = app();
  MousePointer(MousePointer::Hourglass);
  PlaySound(a, "\\Start.wav");
  if (password::PasswordMatches(a.Store().Text(text::Password), PasswordBox.Text(), false)) {
    StartUninstaller(a);
    // Still running: the uninstaller could not be started and said so. The window goes, as
    // after Cancel, and the program goes on.
    Unload();
    a.MainWindow().Enabled(true);
    return;
  }
  if (a.MsgBox("您输入的密码不正确，如果您仍要卸载请您重新输入密码,是否继续?", 20, kTitle) ==
      desktop::vbYes) {
    Show();
    MousePointer(MousePointer::Default);
    return;
  }
  Unload();
  a.MainWindow().Enabled(true);
}

// The uninstall layout's Cancel.
void AdminLogin::UninstallCancelPressed() {
  App& a = app();
  PlaySound(a, "\\Start.wav");
  a.Store().SetFlag(flag::UninstallGateFlag, "0");
  Unload();
  a.MainWindow().Enabled(true);
}

}  // namespace orvenda::ui
