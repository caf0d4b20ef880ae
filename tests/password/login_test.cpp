#include "app/shell.h"
#include "mainwindow/main_window.h"
#include "menus/animal_menu.h"
#include "menus/flower_menu.h"
#include "menus/landscape_menu.h"
#include "menus/love_menu.h"
#include "menus/main_menu.h"
#include "password/admin_login.h"
#include "password/password.h"
#include "password/password_menu.h"
#include "password/password_seal.h"
#include "reminders/course_reminder.h"
#include "support/program_fixture.h"

namespace orvenda::test {
namespace {

using orvenda::flag::CourseReminderOn;
using orvenda::flag::ModifyMode;
using orvenda::flag::PasswordSet;

const char* const kWrongPassword = "您输入的密码不正确，请重新输入！";

// Every item that a login sets, by window, for checking them all at once.
std::vector<forms::Label*> PictureItems(orvenda::App& app) {
  std::vector<forms::Label*> items;
  for (auto* l : app.FlowerMenu().Items()) items.push_back(l);
  for (auto* l : app.LandscapeMenu().Items()) items.push_back(l);
  for (auto* l : app.AnimalMenu().Items()) items.push_back(l);
  for (auto* l : app.LoveMenu().Items()) items.push_back(l);
  return items;
}

// A password is set: the start routes to the login, the main window hidden.
class LoginAtStart : public RunningProgram {
 protected:
  void SetUp() override {
    SetFlag(PasswordSet, "1");
    SetFlag(CourseReminderOn, "0");
    SetFlag(ModifyMode, "0");
    SetText(orvenda::text::Password, "abc12");
    RunToFirstWindow();
    ASSERT_TRUE(Shown(app->AdminLogin()));
  }
  orvenda::ui::AdminLogin& Login() { return app->AdminLogin(); }

  // The enabled state of every menu item that a login sets.
  std::vector<bool> ItemStates() {
    std::vector<bool> states;
    for (auto* item : app->MainMenu().Items()) states.push_back(item->Enabled());
    for (auto* item : PictureItems(*app)) states.push_back(item->Enabled());
    states.push_back(app->PasswordMenu().AddPasswordItem.Enabled());
    states.push_back(app->PasswordMenu().ChangePasswordItem.Enabled());
    return states;
  }

  // The login went through in modify mode and the main window is shown.
  void ExpectLoggedIn() {
    EXPECT_FALSE(Login().IsLoaded());
    EXPECT_EQ(Flag(ModifyMode), "1");
    orvenda::ui::MainWindow& main = app->MainWindow();
    EXPECT_TRUE(Shown(main));
    EXPECT_TRUE(main.Peek().enabled);
    EXPECT_EQ(main.Peek().windowState, forms::WindowState::Normal);
    for (auto* item : app->MainMenu().Items()) EXPECT_TRUE(item->Enabled()) << item->FullName();
    for (auto* item : PictureItems(*app)) EXPECT_TRUE(item->Enabled()) << item->FullName();
    // A password is set: only the change item.
    EXPECT_FALSE(app->PasswordMenu().AddPasswordItem.Enabled());
    EXPECT_TRUE(app->PasswordMenu().ChangePasswordItem.Enabled());
  }
};

TEST_F(LoginAtStart, OpensInTheLoginLayoutOverTheHiddenMainWindow) {
  orvenda::ui::AdminLogin& w = Login();
  EXPECT_EQ(w.Caption(), "Orvenda--管理员登录");
  EXPECT_EQ(w.ScaleWidth(), 4680);
  EXPECT_EQ(w.ScaleHeight(), 3105);
  EXPECT_FALSE(w.Peek().controlBox);
  for (forms::Control* c : {static_cast<forms::Control*>(&w.UninstallNote),
                            static_cast<forms::Control*>(&w.UninstallOkButton),
                            static_cast<forms::Control*>(&w.UninstallCancelButton)})
    EXPECT_FALSE(c->Visible()) << c->Name();
  for (forms::Control* c : {static_cast<forms::Control*>(&w.PasswordCaption),
                            static_cast<forms::Control*>(&w.LoginNote),
                            static_cast<forms::Control*>(&w.ForgotPasswordLink),
                            static_cast<forms::Control*>(&w.LoginOkButton),
                            static_cast<forms::Control*>(&w.LoginCancelButton),
                            static_cast<forms::Control*>(&w.LoginExitButton),
                            static_cast<forms::Control*>(&w.PasswordBox)})
    EXPECT_TRUE(c->Visible()) << c->Name();
  EXPECT_EQ(w.PasswordBox.Text(), "");
  // The password box comes first in the tab order: a key typed into the new window goes there.
  if (!w.InputKeyDown('A', 0)) w.InputChar(U'a');
  EXPECT_EQ(w.PasswordBox.Text(), "a");
  EXPECT_FALSE(Shown(app->MainWindow()));
}

TEST_F(LoginAtStart, ThePasswordBoxHidesItsCharactersAndTakesEight) {
  drive->Type("Form5.Text1", "123456789");
  EXPECT_EQ(Login().PasswordBox.Text(), "12345678");
  EXPECT_EQ(Login().PasswordBox.PasswordChar(), "*");
}

struct TypedCase {
  const char* name;
  const char* typed;
  bool accepted;
};
void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }

class TypedPassword : public LoginAtStart, public ::testing::WithParamInterface<TypedCase> {};

// The typed and the stored password are compared trimmed, exactly and case-sensitively.
TEST_P(TypedPassword, IsAcceptedOrRefused) {
  const TypedCase& c = GetParam();
  const std::vector<bool> itemsBefore = ItemStates();
  drive->Type("Form5.Text1", c.typed);
  if (!c.accepted) world.AnswerBox(desktop::vbOK, kWrongPassword);
  drive->Click("Form5.Command1");
  EXPECT_EQ(Sounds(), std::vector<std::string>{"\\Start.wav"});
  if (c.accepted) {
    EXPECT_TRUE(world.boxes.empty());
    ExpectLoggedIn();
    return;
  }
  ASSERT_EQ(world.boxes.size(), 1u);
  EXPECT_EQ(world.boxes[0].text, kWrongPassword);
  EXPECT_EQ(world.boxes[0].style, 16);
  EXPECT_EQ(world.boxes[0].title, "Orvenda v1.23");
  // The window stays as it was, with the typed text; nothing else changes.
  EXPECT_TRUE(Shown(Login()));
  EXPECT_EQ(Login().PasswordBox.Text(), c.typed);
  EXPECT_EQ(Login().MousePointer(), forms::MousePointer::Default);
  EXPECT_EQ(Flag(ModifyMode), "0");
  EXPECT_FALSE(Shown(app->MainWindow()));
  EXPECT_EQ(ItemStates(), itemsBefore);
}

INSTANTIATE_TEST_SUITE_P(Cases, TypedPassword,
                         ::testing::Values(TypedCase{"Exact", "abc12", true},
                                           TypedCase{"BlanksAroundIgnored", "  abc12 ", true},
                                           TypedCase{"LetterCaseCounts", "ABC12", false},
                                           TypedCase{"InnerBlankCounts", "abc 12", false},
                                           TypedCase{"Empty", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoginAtStart, AWrongPasswordMayBeCorrected) {
  drive->Type("Form5.Text1", "abc");
  world.AnswerBox(desktop::vbOK, kWrongPassword);
  drive->Click("Form5.Command1");
  drive->Type("Form5.Text1", "12");
  drive->Click("Form5.Command1");
  ExpectLoggedIn();
}

TEST_F(LoginAtStart, EnterInThePasswordBoxPressesOk) {
  drive->Type("Form5.Text1", "abc12\r");
  ExpectLoggedIn();
}

TEST_F(LoginAtStart, CancelEntersReadOnlyModeAndShowsTheMainWindow) {
  drive->Type("Form5.Text1", "abc12");  // not looked at
  drive->Click("Form5.Command2");
  EXPECT_EQ(Sounds(), std::vector<std::string>{"\\Start.wav"});
  EXPECT_FALSE(Login().IsLoaded());
  EXPECT_EQ(Flag(ModifyMode), "0");
  EXPECT_TRUE(Shown(app->MainWindow()));
  orvenda::ui::MainMenu& menu = app->MainMenu();
  for (auto* item : {&menu.CountdownItem, &menu.TimeReminderItem, &menu.CoursePropertiesItem})
    EXPECT_FALSE(item->Enabled()) << item->Name();
  for (auto* item :
       {&menu.WindowBackgroundItem, &menu.MenuOptionsItem, &menu.PasswordItem, &menu.ReloginItem,
        &menu.AboutItem, &menu.HelpItem, &menu.UninstallItem, &menu.ExitItem, &menu.MiniModeItem})
    EXPECT_TRUE(item->Enabled()) << item->Name();
  for (auto* item : PictureItems(*app)) EXPECT_FALSE(item->Enabled()) << item->FullName();
  // No sync after a Cancel: both password items stay disabled.
  EXPECT_FALSE(app->PasswordMenu().AddPasswordItem.Enabled());
  EXPECT_FALSE(app->PasswordMenu().ChangePasswordItem.Enabled());
}

TEST_F(LoginAtStart, ALaterLoginInTheSameRunEnablesWhatTheCancelDisabled) {
  drive->Click("Form5.Command2");
  Do([&] {
    orvenda::ShowAdminLogin(*app);
    app->MainWindow().Enabled(false);
  });
  ASSERT_TRUE(Shown(Login()));
  EXPECT_EQ(Login().PasswordBox.Text(), "");  // a new window
  drive->Type("Form5.Text1", "abc12");
  drive->Click("Form5.Command1");
  ExpectLoggedIn();
}

TEST_F(LoginAtStart, OkWithTheCourseReminderOnShowsTheReminderFirst) {
  Store().SetFlag(CourseReminderOn, "1");
  drive->Type("Form5.Text1", "abc12");
  drive->Click("Form5.Command1");
  EXPECT_EQ(Flag(ModifyMode), "1");
  EXPECT_TRUE(Shown(app->CourseReminder()));
  EXPECT_FALSE(Shown(app->MainWindow()));
  EXPECT_TRUE(app->MainWindow().Peek().enabled);
  drive->Click("Form3.Command1");
  EXPECT_TRUE(Shown(app->MainWindow()));
}

// No password at start: the login opened later, from the running program.
class LoginDuringTheRun : public RunningProgram {
 protected:
  void SetUp() override {
    SetFlag(PasswordSet, "0");
    SetFlag(CourseReminderOn, "0");
    SetText(orvenda::text::Password, "pw");
    RunToFirstWindow();
    ASSERT_TRUE(Shown(app->MainWindow()));
  }
  // As the menus and grid do: show the login, then disable the main window.
  void OpenLogin() {
    Do([&] {
      orvenda::ShowAdminLogin(*app);
      app->MainWindow().Enabled(false);
    });
  }
};

TEST_F(LoginDuringTheRun, CreatingTheWindowEnablesTheMainWindowShowingItAgainDoesNot) {
  app->MainWindow().Enabled(false);
  Do([&] { orvenda::ShowAdminLogin(*app); });
  EXPECT_TRUE(app->MainWindow().Peek().enabled);
  app->MainWindow().Enabled(false);
  drive->Type("Form5.Text1", "typed");
  app->AdminLogin().UninstallOkButton.Visible(true);
  Do([&] { orvenda::ShowAdminLogin(*app); });
  EXPECT_FALSE(app->MainWindow().Peek().enabled);
  EXPECT_EQ(app->AdminLogin().PasswordBox.Text(), "typed");
  EXPECT_FALSE(app->AdminLogin().UninstallOkButton.Visible());
}

TEST_F(LoginDuringTheRun, OkEnablesAndRestoresTheMainWindow) {
  OpenLogin();
  app->MainWindow().WindowState(forms::WindowState::Minimized);
  drive->Type("Form5.Text1", "pw");
  drive->Click("Form5.Command1");
  EXPECT_TRUE(app->MainWindow().Peek().enabled);
  EXPECT_EQ(app->MainWindow().Peek().windowState, forms::WindowState::Normal);
  EXPECT_TRUE(Shown(app->MainWindow()));
  // No password set: the add item only.
  EXPECT_TRUE(app->PasswordMenu().AddPasswordItem.Enabled());
  EXPECT_FALSE(app->PasswordMenu().ChangePasswordItem.Enabled());
}

// A PasswordSet that is neither "1" nor "0": the login's own sync leaves both items enabled; the
// second sync, before the main window is shown, runs only when no course reminder comes first.
TEST_F(LoginDuringTheRun, AnOddPasswordFlagLeavesBothItemsOnlyWhenTheReminderComesFirst) {
  for (const char* reminder : {"1", "0"}) {
    SCOPED_TRACE(reminder);
    Store().SetFlag(PasswordSet, " 1");
    Store().SetFlag(CourseReminderOn, reminder);
    OpenLogin();
    drive->Type("Form5.Text1", "pw");
    drive->Click("Form5.Command1");
    const bool reminderFirst = std::string(reminder) == "1";
    EXPECT_TRUE(app->PasswordMenu().AddPasswordItem.Enabled());
    EXPECT_EQ(app->PasswordMenu().ChangePasswordItem.Enabled(), reminderFirst);
    if (reminderFirst) drive->Click("Form3.Command1");
  }
}

struct SyncCase {
  const char* name;
  const char* passwordSet;
  bool addEnabled;
};
void PrintTo(const SyncCase& c, std::ostream* os) { *os << c.name; }

class SyncItems : public LoginDuringTheRun, public ::testing::WithParamInterface<SyncCase> {};

// Only "1" as stored counts as a password set.
TEST_P(SyncItems, EnablesExactlyOneItem) {
  Store().SetFlag(PasswordSet, GetParam().passwordSet);
  for (bool before : {true, false}) {
    app->PasswordMenu().AddPasswordItem.Enabled(before);
    app->PasswordMenu().ChangePasswordItem.Enabled(before);
    orvenda::SyncPasswordMenuItems(*app);
    EXPECT_EQ(app->PasswordMenu().AddPasswordItem.Enabled(), GetParam().addEnabled);
    EXPECT_EQ(app->PasswordMenu().ChangePasswordItem.Enabled(), !GetParam().addEnabled);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SyncItems,
                         ::testing::Values(SyncCase{"One", "1", false}, SyncCase{"Empty", "", true},
                                           SyncCase{"OneWithBlank", " 1", true},
                                           SyncCase{"Zero", "0", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Items that a mode leaves alone keep whatever state they had.
TEST_F(LoginDuringTheRun, ApplyModifyModeSetsOnlyItsItems) {
  orvenda::ui::MainMenu& menu = app->MainMenu();
  for (auto* item : menu.Items()) item->Enabled(false);
  orvenda::ApplyModifyMode(*app, true);
  EXPECT_EQ(Flag(ModifyMode), "1");
  for (auto* item : menu.Items())
    EXPECT_EQ(item->Enabled(), item != &menu.MenuOptionsItem && item != &menu.MiniModeItem)
        << item->Name();
  EXPECT_TRUE(app->PasswordMenu().AddPasswordItem.Enabled());
  EXPECT_TRUE(app->PasswordMenu().ChangePasswordItem.Enabled());

  for (auto* item : menu.Items()) item->Enabled(true);
  orvenda::ApplyModifyMode(*app, false);
  EXPECT_EQ(Flag(ModifyMode), "0");
  for (auto* item : menu.Items())
    EXPECT_EQ(item->Enabled(), item != &menu.CountdownItem && item != &menu.TimeReminderItem &&
                                   item != &menu.CoursePropertiesItem)
        << item->Name();
  for (auto* item : PictureItems(*app)) EXPECT_FALSE(item->Enabled()) << item->FullName();
  EXPECT_FALSE(app->PasswordMenu().AddPasswordItem.Enabled());
  EXPECT_FALSE(app->PasswordMenu().ChangePasswordItem.Enabled());
}

// What the store holds at start, each kind of item against a typed entry, answered by OK or
// by Cancel: OK enters modify mode only with the right password, Cancel always enters
// read-only mode, and both carry on to the main window.
struct StoredCase {
  const char* name;
  std::string stored;  // 12text.dll item as the file holds it
  const char* typed;
  bool accepted;
  // What a refused OK says.
  const char* refusal = kWrongPassword;
};
void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }

std::string Sealed(const std::string& pw) { return password::SealNewPassword(pw, "a").password; }

class StoredPassword : public RunningProgram,
                       public ::testing::WithParamInterface<std::tuple<StoredCase, bool>> {
 protected:
  void SetUp() override {
    SetFlag(PasswordSet, "1");
    SetFlag(CourseReminderOn, "0");
    SetFlag(ModifyMode, "0");
    SetText(orvenda::text::Password, std::get<0>(GetParam()).stored);
    RunToFirstWindow();
    ASSERT_TRUE(Shown(app->AdminLogin()));
    ASSERT_FALSE(Shown(app->MainWindow()));
  }
};

TEST_P(StoredPassword, OkOrCancel) {
  const auto& [c, ok] = GetParam();
  drive->Type("Form5.Text1", c.typed);
  if (ok && !c.accepted) {
    world.AnswerBox(desktop::vbOK, c.refusal);
    drive->Click("Form5.Command1");
    // Refused: nothing changes, the start-up waits for the login.
    EXPECT_TRUE(Shown(app->AdminLogin()));
    EXPECT_EQ(Flag(ModifyMode), "0");
    EXPECT_FALSE(Shown(app->MainWindow()));
    EXPECT_TRUE(app->MainMenu().CountdownItem.Enabled());
    return;
  }
  drive->Click(ok ? "Form5.Command1" : "Form5.Command2");
  EXPECT_FALSE(app->AdminLogin().IsLoaded());
  EXPECT_EQ(Flag(ModifyMode), ok ? "1" : "0");
  // The continuation: no course reminder, so the main window, enabled.
  EXPECT_TRUE(Shown(app->MainWindow()));
  EXPECT_TRUE(app->MainWindow().Peek().enabled);
  EXPECT_EQ(app->MainMenu().CountdownItem.Enabled(), ok);
  EXPECT_EQ(app->MainMenu().CoursePropertiesItem.Enabled(), ok);
  EXPECT_TRUE(app->MainMenu().MenuOptionsItem.Enabled());
  for (auto* item : PictureItems(*app)) EXPECT_EQ(item->Enabled(), ok) << item->FullName();
  EXPECT_FALSE(app->PasswordMenu().AddPasswordItem.Enabled());
  EXPECT_EQ(app->PasswordMenu().ChangePasswordItem.Enabled(), ok);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoredPassword,
    ::testing::Combine(
        ::testing::Values(StoredCase{"LegacyPlain", "abc12", "abc12", true},
                          StoredCase{"LegacyWithBlanks", " ab ", "ab", true},
                          StoredCase{"Sealed", Sealed("abc12"), " abc12 ", true},
                          StoredCase{"SealedOtherCase", Sealed("abc12"), "ABC12", false},
                          StoredCase{"NoPasswordValue", "11100111", "11100111", true},
                          StoredCase{"EmptyTakesBlanks", "", "  ", true},
                          StoredCase{"EmptyRefusesText", "", "x", false},
                          // A record that cannot be read says so: no password is wrong here.
                          StoredCase{"Damaged", "orv1|=|$argon2id$v=19$m=1|", "", false,
                                     "密码记录已损坏，无法验证您输入的密码。"},
                          StoredCase{"OtherVersion", "orv9|=|x|y", "x", false,
                                     "密码记录已损坏，无法验证您输入的密码。"}),
        ::testing::Bool()),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) +
             (std::get<1>(info.param) ? "Ok" : "Cancel");
    });

// A plain password and answer of an older store are written sealed at the next save; the
// no-password value stays as it is.
TEST_F(LoginAtStart, APlainPasswordIsWrittenSealedAtTheNextSave) {
  drive->Type("Form5.Text1", "abc12");
  drive->Click("Form5.Command1");
  app->Dispatch("exit", [&] { orvenda::ExitProgram(*app); });
  const std::string item = FileItem("12text.dll", orvenda::text::Password);
  EXPECT_TRUE(password::IsSealed(item));
  EXPECT_EQ(item.find("abc12"), std::string::npos);
  EXPECT_TRUE(password::PasswordMatches(item, "abc12", false));
}

}  // namespace
}  // namespace orvenda::test
