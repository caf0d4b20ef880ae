#include "password/password_setup.h"

#include "app/shell.h"
#include "common/text.h"
#include "mainwindow/main_window.h"
#include "password/password_menu.h"
#include "password/password_seal.h"
#include "store/settings_store.h"

namespace orvenda::ui {

using namespace forms;

PasswordSetup::PasswordSetup(App& app) : Window(app, "Form4") {
  OkButton.Click = [this] { OkPressed(); };
  CancelButton.Click = [this] { CancelPressed(); };
  HintOnMouseMove(OkButton, app, "^_^单击确定密码设置");
  HintOnMouseMove(CancelButton, app, "^_^单击取消密码设置");
  HintOnMouseMove(PasswordBox, app, "^_^请您在这里输入密码");
  HintOnMouseMove(ConfirmBox, app, "^_^请您再次输入密码");
  HintOnMouseMove(QuestionBox, app, "^_^请您输入密码提示问题");
  HintOnMouseMove(AnswerBox, app, "^_^请您在这里输入问题答案");
}

void PasswordSetup::Design() {
  DesignWindow({.caption = "Orvenda--加密设置",
                .clientWidth = 4680,
                .clientHeight = 3195,
                .borderStyle = BorderStyle::FixedToolWindow,
                .controlBox = false,
                .minButton = false,
                .maxButton = false,
                .showInTaskbar = false,
                .startUpPosition = StartUpPosition::CenterScreen});
  // clang-format off
  Place(SetupNote, {.left = 480, .top = 120, .width = 3735, .height = 375, .caption = "   为确保您数据设置的安全，您可以在下面用密码锁定，非法用户将无法修改：", .wordWrap = true, .tabIndex = 10});
  Place(PasswordCaption, {.left = 720, .top = 720, .width = 615, .height = 255, .caption = "密码：", .tabIndex = 0});
  Place(PasswordBox, {.left = 2040, .top = 720, .width = 1935, .height = 270, .text = "", .toolTip = "请您输入少于六位数的密码", .tabIndex = 4, .passwordChar = "*", .maxLength = 8});
  Place(ConfirmCaption, {.left = 720, .top = 1200, .width = 975, .height = 255, .caption = "确认密码：", .tabIndex = 1});
  Place(ConfirmBox, {.left = 2040, .top = 1200, .width = 1935, .height = 270, .text = "", .toolTip = "请您再次输入该密码", .tabIndex = 5, .passwordChar = "*", .maxLength = 8});
  Place(QuestionCaption, {.left = 720, .top = 1680, .width = 1335, .height = 255, .caption = "密码提示问题：", .tabIndex = 2});
  Place(QuestionBox, {.left = 2040, .top = 1680, .width = 1935, .height = 270, .text = "", .toolTip = "请您输入密码提示问题", .tabIndex = 6});
  Place(AnswerCaption, {.left = 720, .top = 2160, .width = 1335, .height = 255, .caption = "提示问题答案：", .tabIndex = 3});
  Place(AnswerBox, {.left = 2040, .top = 2160, .width = 1935, .height = 270, .text = "", .toolTip = "请您输入密码提示答案", .tabIndex = 7});
  Place(OkButton, {.left = 720, .top = 2640, .width = 855, .height = 375, .caption = "确定(&O)", .toolTip = "确定密码设置并关闭本窗口", .tabIndex = 8, .isDefault = true});
  Place(CancelButton, {.left = 3000, .top = 2640, .width = 855, .height = 375, .caption = "取消(&C)", .toolTip = "取消设置并关闭本窗口", .tabIndex = 9});
  // clang-format on
}

void PasswordSetup::Form_MouseMove(int, int, float, float) {
  StatusHint(app(), "^_^您正处在 密码设置 区");
}

// Closed by the program or the system, the dialog unloads itself and gives the main window
// back. It has no close box, so the person's close is refused before this runs (the main window
// is never left disabled behind a closed dialog).
void PasswordSetup::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) {
  if (unloadingItself_) return;
  unloadingItself_ = true;
  Unload();
  unloadingItself_ = false;
  app().MainWindow().Enabled(true);
}

// However the dialog goes, what its password boxes held goes with it.
void PasswordSetup::Form_Unload(int&) {
  PasswordBox.Wipe();
  ConfirmBox.Wipe();
  AnswerBox.Wipe();
}

// OK: the boxes are checked in order and the first that fails says so; all passing, the
// password and the answer are stored sealed, the question as typed (trimmed).
void PasswordSetup::OkPressed() {
  App& a = app();
  PlaySound(a, "\\Start.wav");
  std::string password = common::Trim(PasswordBox.Text());
  std::string confirm = common::Trim(ConfirmBox.Text());
  const std::string question = common::Trim(QuestionBox.Text());
  std::string answer = common::Trim(AnswerBox.Text());
  struct Wiped {
    std::string &password, &confirm, &answer;
    ~Wiped() {
      password::Wipe(password);
      password::Wipe(confirm);
      password::Wipe(answer);
    }
  } wiped{password, confirm, answer};
  const char* refusal = nullptr;
  if (password.empty())
    refusal = "请您输入密码！";
  else if (confirm.empty())
    refusal = "请您输入确认密码！";
  else if (password != confirm)
    refusal = "您输入确认密码和原密码不一致！请您重新输入！";
  else if (question.empty())
    refusal = "请您输入密码提示问题！";
  else if (answer.empty())
    refusal = "请您输入密码提示问题答案！";
  if (refusal) {
    a.MsgBox(refusal, 48, kTitle);
    return;
  }
  const password::SealedItems sealed = password::SealNewPassword(password, answer);
  SettingsStore& store = a.Store();
  store.SetText(text::Password, sealed.password);
  store.SetText(text::HintQuestion, question);
  store.SetText(text::HintAnswer, sealed.answer);
  store.SetFlag(flag::PasswordSet, "1");
  store.SetFlag(flag::MenuPasswordSet, "1");
  SaveStoreSoon(a);
  a.PasswordMenu().AddPasswordItem.Enabled(false);
  a.PasswordMenu().ChangePasswordItem.Enabled(true);
  Unload();
  a.MainWindow().Enabled(true);
}

// Cancel: only the menu's password flag is stored, and written at once as OK's items are.
void PasswordSetup::CancelPressed() {
  App& a = app();
  PlaySound(a, "\\Start.wav");
  a.Store().SetFlag(flag::MenuPasswordSet, "0");
  SaveStoreSoon(a);
  Unload();
  a.MainWindow().Enabled(true);
}

}  // namespace orvenda::ui
