// The login window's uninstall layout, which asks for the password before the uninstaller is
// started, and the login layout's Exit.
#include "app/uninstaller.h"
#include "mainwindow/main_window.h"
#include "password/admin_login.h"
#include "password/password.h"
#include "password/password_seal.h"
#include "support/program_fixture.h"

namespace orvenda::test {
namespace {

using orvenda::flag::PasswordSet;
using orvenda::flag::RunningFlag;
using orvenda::flag::UninstallGateFlag;

const char* const kWrong = "您输入的密码不正确，如果您仍要卸载请您重新输入密码,是否继续?";

// A password set and the main window shown; the gate opened as the menu's uninstall item does.
class UninstallGate : public RunningProgram {
 protected:
  void SetUp() override {
    SetFlag(PasswordSet, "0");
    SetFlag(orvenda::flag::CourseReminderOn, "0");
    SetFlag(UninstallGateFlag, "1");
    RunToFirstWindow();
    const password::SealedItems items = password::SealNewPassword("gate7", "a");
    Store().SetText(orvenda::text::Password, items.password);
    Store().SetText(orvenda::text::HintAnswer, items.answer);
    Store().SetText(orvenda::text::TimetableName, "本学期");
    Do([&] { orvenda::ShowUninstallGate(*app); });
  }
  orvenda::ui::AdminLogin& Login() { return app->AdminLogin(); }
  void WithUninstaller() { WriteFile(folder.File("\\Uninstall.exe"), "#!/bin/sh\n"); }
  std::vector<std::string> Starts() const {
    std::vector<std::string> out;
    for (const auto& e : world.EffectsOf("start")) out.push_back(e.detail);
    return out;
  }
};

TEST_F(UninstallGate, ShowsItsOwnNoteAndButtonsOverTheEnabledMainWindow) {
  orvenda::ui::AdminLogin& w = Login();
  EXPECT_TRUE(Shown(w));
  EXPECT_EQ(w.Caption(), "Orvenda--管理员登录");
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &w.UninstallNote, &w.UninstallOkButton, &w.UninstallCancelButton, &w.PasswordBox,
           &w.PasswordCaption})
    EXPECT_TRUE(c->Visible()) << c->Name();
  for (forms::Control* c :
       std::initializer_list<forms::Control*>{&w.LoginNote, &w.ForgotPasswordLink, &w.LoginOkButton,
                                              &w.LoginCancelButton, &w.LoginExitButton})
    EXPECT_FALSE(c->Visible()) << c->Name();
  EXPECT_TRUE(Main().Peek().enabled);
  // Enter presses no hidden button: the login's OK never runs here.
  drive->Type("Form5.Text1", "gate7\r");
  EXPECT_TRUE(Shown(w));
  EXPECT_TRUE(world.boxes.empty());
  EXPECT_TRUE(Sounds().empty());
  // Showing the login layout switches the same window over with the typed text.
  Do([&] { orvenda::ShowAdminLogin(*app); });
  EXPECT_EQ(w.PasswordBox.Text(), "gate7");
  EXPECT_TRUE(w.LoginOkButton.Visible());
  EXPECT_FALSE(w.UninstallOkButton.Visible());
}

TEST_F(UninstallGate, HintsOfItsControls) {
  struct {
    const char* control;
    const char* hint;
  } hints[] = {{"Form5.Command4", "^_^单击确定密码输入"},
               {"Form5.Command5", "^_^单击取消密码输入"},
               {"Form5.Text1", "^_^请您在这里输入密码"}};
  for (const auto& h : hints) {
    drive->MoveTo(h.control);
    EXPECT_EQ(Status(), h.hint) << h.control;
  }
  Do([&] { orvenda::ShowAdminLogin(*app); });
  drive->MoveTo("Form5.Label4");
  EXPECT_EQ(Login().ForgotPasswordLink.ForeColor(), 0xFFu);
  EXPECT_TRUE(Login().ForgotPasswordLink.Font().underline);
  drive->MoveTo("Form5.Command1");
  EXPECT_EQ(Status(), "^_^单击确认密码输入");
  drive->MoveTo("Form5", 60, 60);
  EXPECT_EQ(Status(), "^_^您正处在 管理员登录 区");
  EXPECT_EQ(Login().ForgotPasswordLink.ForeColor(), 0u);
  EXPECT_FALSE(Login().ForgotPasswordLink.Font().underline);
}

// The right password: the store is written and then the uninstaller started, by its absolute
// path in the program folder, as the program's last act.
TEST_F(UninstallGate, TheRightPasswordWritesTheStoreThenStartsTheUninstaller) {
  WithUninstaller();
  drive->Type("Form5.Text1", "  gate7 ");
  drive->Click("Form5.Command4");
  EXPECT_TRUE(world.boxes.empty());
  EXPECT_EQ(Starts(), std::vector<std::string>{folder.Text() + "\\Uninstall.exe"});
  EXPECT_TRUE(app->Ended());
  EXPECT_EQ(FileItem("12text.dll", orvenda::text::TimetableName), "本学期");
  EXPECT_EQ(FileItem("critical.bin", RunningFlag), "0");
  EXPECT_TRUE(password::IsSealed(FileItem("12text.dll", orvenda::text::Password)));
  EXPECT_EQ(Sounds(), std::vector<std::string>{"\\Start.wav"});
}

// Without Uninstall.exe a message says so and the program goes on with nothing lost.
TEST_F(UninstallGate, WithoutTheUninstallerTheProgramGoesOn) {
  const std::string fileBefore = FileItem("critical.bin", RunningFlag);
  drive->Type("Form5.Text1", "gate7");
  world.AnswerBox(desktop::vbOK, "Uninstall.exe");
  drive->Click("Form5.Command4");
  ASSERT_EQ(world.boxes.size(), 1u);
  EXPECT_EQ(world.boxes[0].title, "Orvenda v1.23");
  EXPECT_TRUE(Starts().empty());
  EXPECT_FALSE(app->Ended());
  EXPECT_FALSE(Login().IsLoaded());
  EXPECT_TRUE(Main().Peek().enabled);
  EXPECT_TRUE(Shown(Main()));
  EXPECT_EQ(Flag(RunningFlag), "1");
  EXPECT_EQ(Text(orvenda::text::TimetableName), "本学期");
  EXPECT_EQ(FileItem("critical.bin", RunningFlag), fileBefore);
  // The same for a caller that is not the gate (the menu's uninstall item).
  world.AnswerBox(desktop::vbOK, "Uninstall.exe");
  Do([&] { orvenda::StartUninstaller(*app); });
  EXPECT_FALSE(app->Ended());
}

struct GateCase {
  const char* name;
  const char* typed;
};
void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }

class WrongGatePassword : public UninstallGate, public ::testing::WithParamInterface<GateCase> {};

// A wrong entry asks whether to go on: Yes keeps the window and the entry, No closes it.
TEST_P(WrongGatePassword, AsksWhetherToTryAgain) {
  WithUninstaller();
  drive->Type("Form5.Text1", GetParam().typed);
  world.AnswerBox(desktop::vbYes, kWrong);
  drive->Click("Form5.Command4");
  EXPECT_EQ(world.boxes.back().style, 20);
  EXPECT_TRUE(Shown(Login()));
  EXPECT_TRUE(Login().UninstallOkButton.Visible());
  EXPECT_EQ(Login().PasswordBox.Text(), GetParam().typed);
  EXPECT_EQ(Login().MousePointer(), forms::MousePointer::Default);

  Main().Enabled(false);
  world.AnswerBox(desktop::vbNo, kWrong);
  drive->Click("Form5.Command4");
  EXPECT_FALSE(Login().IsLoaded());
  EXPECT_TRUE(Main().Peek().enabled);
  EXPECT_TRUE(Starts().empty());
  EXPECT_FALSE(app->Ended());
}

INSTANTIATE_TEST_SUITE_P(Cases, WrongGatePassword,
                         ::testing::Values(GateCase{"LetterCase", "Gate7"},
                                           GateCase{"InnerBlank", "gate 7"}, GateCase{"Empty", ""},
                                           GateCase{"Blanks", "   "}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UninstallGate, CancelClearsTheGateFlagAndGoesOn) {
  drive->Type("Form5.Text1", "gate7");
  drive->Click("Form5.Command5");
  EXPECT_EQ(Sounds(), std::vector<std::string>{"\\Start.wav"});
  EXPECT_EQ(Flag(UninstallGateFlag), "0");
  EXPECT_FALSE(Login().IsLoaded());
  EXPECT_TRUE(Main().Peek().enabled);
  EXPECT_FALSE(app->Ended());
  Do([&] { orvenda::ShowUninstallGate(*app); });
  EXPECT_EQ(Login().PasswordBox.Text(), "");
}

// The login layout's Exit ends the program at start, the store saved by the main window's close.
TEST_F(RunningProgram, TheLoginsExitEndsTheProgramAndSavesTheStore) {
  SetFlag(PasswordSet, "1");
  SetText(orvenda::text::Password, "pw");
  RunToFirstWindow();
  ASSERT_TRUE(Shown(app->AdminLogin()));
  Store().SetText(orvenda::text::TimetableName, "退出前");
  drive->Click("Form5.Command3");
  EXPECT_TRUE(app->Ended());
  EXPECT_EQ(Sounds(), std::vector<std::string>{"\\Start.wav"});
  EXPECT_EQ(FileItem("12text.dll", orvenda::text::TimetableName), "退出前");
  EXPECT_EQ(FileItem("critical.bin", RunningFlag), "0");
  EXPECT_TRUE(world.EffectsOf("start").empty());
}

}  // namespace
}  // namespace orvenda::test
