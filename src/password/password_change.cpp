/*
 * Runs the password dialog, one window with two layouts that callers choose after Show:
 * ChangeLayout changes or cancels the password, and RecoveryLayout reads the password back through
 * the hint answer. Each OK handler reads the settings store, checks or seals through the password
 * seal routines, stores, schedules a save and unloads the dialog. Form_Unload wipes the boxes and
 * enables the main window on every unload, so a handler that wants the main window disabled must
 * disable it after its unload. The recovery handlers return control to the administrator login
 * window.
 */
#include "password/password_change.h"

#include "app/shell.h"
#include "common/text.h"
#include "mainwindow/main_window.h"
#include "password/admin_login.h"
#include "password/password.h"
#include "password/password_seal.h"
#include "store/settings_store.h"

namespace orvenda::ui {

using namespace forms;

// The clicks are bound once at construction, so they hold whichever layout is showing later.
PasswordChange::PasswordChange(App& app) : Window(app, "Form6") {
  ChangeOkButton.Click = [this] { ChangeOkPressed(); };
  ChangeCancelButton.Click = [this] { ChangeCancelPressed(); };
  RecoveryOkButton.Click = [this] { RecoveryOkPressed(); };
  RecoveryCancelButton.Click = [this] { RecoveryCancelPressed(); };
  HintOnMouseMove(CancelProtectionCheck, app, "^_^您真的想取消密码吗？");
  HintOnMouseMove(ChangeOkButton, app, "^_^单击确认密码输入");
  HintOnMouseMove(ChangeCancelButton, app, "^_^单击取消密码输入");
  HintOnMouseMove(OldPasswordBox, app, "^_^请您在这里输入原始密码");
  HintOnMouseMove(NewPasswordBox, app, "^_^请您输入新密码");
  HintOnMouseMove(ConfirmBox, app, "^_^请您再次输入新密码");
  HintOnMouseMove(AnswerBox, app, "^_^请您在这里输入问题答案");
  HintOnMouseMove(RecoveryOkButton, app, "^_^单击确认您的答案输入");
  HintOnMouseMove(RecoveryCancelButton, app, "^_^单击取消您的答案输入");
}

void PasswordChange::Design() {
  DesignWindow({.caption = "Orvenda--修改密码",
                .clientWidth = 4695,
                .clientHeight = 3000,
                .borderStyle = BorderStyle::FixedToolWindow,
                .controlBox = false,
                .minButton = false,
                .maxButton = false,
                .showInTaskbar = false,
                .startUpPosition = StartUpPosition::CenterScreen});
  // clang-format off
  Place(OldPasswordCaption, {.left = 720, .top = 360, .width = 1695, .height = 255, .caption = "原始密码："});
  Place(OldPasswordBox, {.left = 1920, .top = 360, .width = 2055, .height = 270, .text = "", .toolTip = "请您输入原始密码", .tabIndex = 0, .passwordChar = "*", .maxLength = 8});
  Place(NewPasswordCaption, {.left = 720, .top = 840, .width = 1575, .height = 255, .caption = "新密码："});
  Place(NewPasswordBox, {.left = 1920, .top = 840, .width = 2055, .height = 270, .text = "", .toolTip = "请您输入新密码", .tabIndex = 1, .passwordChar = "*", .maxLength = 8});
  Place(ConfirmCaption, {.left = 720, .top = 1320, .width = 1695, .height = 255, .caption = "新密码确认："});
  Place(ConfirmBox, {.left = 1920, .top = 1320, .width = 2055, .height = 270, .text = "", .toolTip = "请您再次输入新密码", .tabIndex = 2, .passwordChar = "*", .maxLength = 8});
  Place(CancelProtectionNote, {.left = 600, .top = 1920, .width = 3855, .height = 255, .caption = "如果您想取消密码，请您选择"});
  Place(CancelProtectionCheck, {.left = 3000, .top = 1920, .width = 1095, .height = 255, .caption = "取消密码", .toolTip = "取消密码请您点击此处", .tabIndex = 8, .value = 0});
  Place(ChangeOkButton, {.left = 960, .top = 2400, .width = 855, .height = 375, .caption = "确认(&O)", .toolTip = "确认密码修改", .tabIndex = 3, .isDefault = true});
  Place(ChangeCancelButton, {.left = 2760, .top = 2400, .width = 855, .height = 375, .caption = "取消(&C)", .toolTip = "取消密码修改", .tabIndex = 4});
  // The recovery labels and answer box start hidden. The recovery buttons sit in the change
  // buttons' row and overlap them, so a layout must show only one pair.
  Place(RecoveryNote, {.left = 1320, .top = 600, .width = 1935, .height = 255, .caption = "请您回答以下问题：", .visible = false});
  Place(QuestionCaption, {.left = 720, .top = 1080, .width = 1095, .height = 255, .caption = "管理员问题：", .visible = false});
  Place(QuestionLabel, {.left = 1920, .top = 1080, .width = 2535, .height = 255, .caption = "Label6", .visible = false, .wordWrap = false});
  Place(AnswerCaption, {.left = 720, .top = 1680, .width = 1095, .height = 255, .caption = "您的答案是：", .visible = false});
  Place(AnswerBox, {.left = 1920, .top = 1680, .width = 2295, .height = 270, .text = "", .visible = false, .toolTip = "请您输入您的答案", .tabIndex = 5});
  Place(RecoveryOkButton, {.left = 840, .top = 2400, .width = 855, .height = 375, .caption = "确认(&K)", .toolTip = "确认问题答案", .tabIndex = 6});
  Place(RecoveryCancelButton, {.left = 2880, .top = 2400, .width = 855, .height = 375, .caption = "取消(&A)", .toolTip = "取消找回密码", .tabIndex = 7});
  // clang-format on
}

// The caption is set back too, because RecoveryLayout replaces it.
void PasswordChange::ChangeLayout() {
  Caption("Orvenda--修改密码");
  for (Control* c : std::initializer_list<Control*>{
           &CancelProtectionCheck, &OldPasswordCaption, &NewPasswordCaption, &ConfirmCaption,
           &CancelProtectionNote, &ChangeOkButton, &ChangeCancelButton, &OldPasswordBox,
           &NewPasswordBox, &ConfirmBox})
    c->Visible(true);
  for (Control* c :
       std::initializer_list<Control*>{&AnswerCaption, &QuestionLabel, &QuestionCaption,
                                       &RecoveryOkButton, &RecoveryCancelButton, &AnswerBox})
    c->Visible(false);
}

// The question is read from the store each time this layout is applied, so it follows the latest
// set-up.
void PasswordChange::RecoveryLayout() {
  for (Control* c : std::initializer_list<Control*>{
           &CancelProtectionCheck, &OldPasswordCaption, &NewPasswordCaption, &ConfirmCaption,
           &CancelProtectionNote, &OldPasswordBox, &NewPasswordBox, &ConfirmBox, &ChangeOkButton,
           &ChangeCancelButton})
    c->Visible(false);
  for (Control* c : std::initializer_list<Control*>{&AnswerCaption, &QuestionLabel,
                                                    &QuestionCaption, &RecoveryNote, &AnswerBox})
    c->Visible(true);
  QuestionLabel.Caption(app().Store().Text(text::HintQuestion));
  RecoveryOkButton.Visible(true);
  RecoveryCancelButton.Visible(true);
  Caption("Orvenda--密码查询");
}

// The layout is judged by whether the change OK button is visible.
void PasswordChange::Form_MouseMove(int, int, float, float) {
  StatusHint(app(), ChangeOkButton.Visible() ? "^_^您处在 修改密码 区" : "^_^您处在 查询密码 区");
}

// However the dialog closes, the main window is enabled again, and what its password boxes held
// goes.
void PasswordChange::Form_Unload(int&) {
  for (forms::TextBox* box : {&OldPasswordBox, &NewPasswordBox, &ConfirmBox, &AnswerBox})
    box->Wipe();
  // This runs inside each handler's Unload call, so any disable that must outlast the dialog has
  // to come after that call.
  app().MainWindow().Enabled(true);
}

// OK of the change layout: cancels protection when the check box is ticked, else changes the
// password after checking the old one.
void PasswordChange::ChangeOkPressed() {
  App& a = app();
  SettingsStore& store = a.Store();
  PlaySound(a, "\\Start.wav");
  // Cancelling protection asks first; any answer other than yes leaves the store untouched and the
  // dialog open. The password item becomes the fixed no-password value, which SealPlainItems later
  // leaves plain.
  if (CancelProtectionCheck.Value() == 1) {
    if (a.MsgBox("您真的想取消密码设置吗？", 52, kTitle) != desktop::vbYes) return;
    store.SetFlag(flag::PasswordSet, "0");
    store.SetFlag(flag::MenuPasswordSet, "0");
    SyncPasswordMenuItems(a);
    a.MainWindow().Enabled(true);
    a.MainWindow().WindowState(WindowState::Normal);
    store.SetText(text::Password, password::kNoPasswordValue);
    SaveStoreSoon(a);
    Unload();
    return;
  }
  // With trimStored false, the stored text is compared as stored. A sealed item marked '~'
  // therefore never matches here, and a damaged item is reported as a wrong old password.
  if (!password::PasswordMatches(store.Text(text::Password), OldPasswordBox.Text(), false)) {
    a.MsgBox("您输入的原密码不正确！", 16, kTitle);
    return;
  }
  // Only the trimmed confirmation is kept, and the guard wipes it on each return below. For
  // example, new " abc" and confirm "abc " both trim to "abc" and pass.
  std::string confirm = common::Trim(ConfirmBox.Text());
  struct Wiped {
    std::string& text;
    ~Wiped() { password::Wipe(text); }
  } wiped{confirm};
  if (common::Trim(NewPasswordBox.Text()) != confirm) {
    a.MsgBox("您输入的新密码和确认密码不一致！", 48, kTitle);
    return;
  }
  store.SetFlag(flag::PasswordSet, "1");
  store.SetFlag(flag::MenuPasswordSet, "1");
  a.MainWindow().Enabled(true);
  a.MainWindow().WindowState(WindowState::Normal);
  // Sealed again for the recovery, with the key that the stored answer holds.
  store.SetText(text::Password,
                password::SealChangedPassword(confirm, store.Text(text::HintAnswer)));
  // The answer item may fail to parse, as a plain or damaged one does. Then the new password item
  // has no sealed part, and a later recovery accepts the answer but reports the record as damaged.
  SaveStoreSoon(a);
  Unload();
}

// Cancel of the change layout: nothing is stored.
void PasswordChange::ChangeCancelPressed() {
  App& a = app();
  PlaySound(a, "\\Start.wav");
  a.MainWindow().Enabled(true);
  a.MainWindow().WindowState(WindowState::Normal);
  Unload();
}

// Unload comes last and enables the main window through Form_Unload, so each caller decides
// afterwards whether it stays enabled.
void PasswordChange::BackToLogin() {
  App& a = app();
  AdminLogin& login = a.AdminLogin();
  login.Show();
  login.LoginLayout();
  Unload();
}

// OK of the recovery layout: the right answer shows the password, then the login comes back
// over the disabled main window.
void PasswordChange::RecoveryOkPressed() {
  App& a = app();
  SettingsStore& store = a.Store();
  PlaySound(a, "\\Start.wav");
  // This check must run before RecoverPassword. If the stored answer item were plain and empty, an
  // empty entry would compare equal after trimming.
  if (common::Trim(AnswerBox.Text()).empty()) {
    a.MsgBox("请您输入密码提示答案！", 16, kTitle);
    return;
  }
  // The typed text is passed untrimmed because RecoverPassword trims it. Either item may be plain
  // or sealed.
  const password::Recovery r = password::RecoverPassword(
      store.Text(text::Password), store.Text(text::HintAnswer), AnswerBox.Text());
  if (!r.answerRight) {
    a.MsgBox("对不起，您的回答不正确！", 16, kTitle);
    return;
  }
  // The password is shown to the person alone: a box answered without one never writes it.
  if (r.password)
    desktop::MsgBox(a.desk(), "请您牢记，您的密码是：" + *r.password, 64, kTitle,
                    desktop::BoxText::Secret);
  else
    a.MsgBox("密码记录已损坏，无法找回密码。", 16, kTitle);
  BackToLogin();
  // This must follow BackToLogin, whose Unload enables the main window. In the reverse order the
  // login would sit over an enabled main window.
  a.MainWindow().Enabled(false);
}

// Cancel of the recovery layout: the login comes back, the main window left enabled.
void PasswordChange::RecoveryCancelPressed() {
  PlaySound(app(), "\\Start.wav");
  BackToLogin();
}

}  // namespace orvenda::ui
