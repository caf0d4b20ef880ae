// The password set-up, change and recovery dialogs, opened from the password submenu and the
// login window: their checks in order, what they store (never readable from the store files),
// and that every way out of them gives the main window back.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/shell.h"
#include "mainwindow/main_window.h"
#include "menus/main_menu.h"
#include "password/admin_login.h"
#include "password/password.h"
#include "password/password_change.h"
#include "password/password_menu.h"
#include "password/password_seal.h"
#include "password/password_setup.h"
#include "support/program_fixture.h"
#include "support/store_writes.h"

namespace orvenda::test {
namespace {

using orvenda::flag::MenuPasswordSet;
using orvenda::flag::ModifyMode;
using orvenda::flag::PasswordSet;
using orvenda::text::HintAnswer;
using orvenda::text::HintQuestion;
using orvenda::text::Password;

// Whether any file of the program folder holds the bytes.
bool FolderHolds(const std::filesystem::path& folder, const std::string& bytes) {
  // Walks every entry below the folder, skipping anything that is not a regular file, and stops at
  // the first file whose raw bytes contain the sequence. Tests call it after ExitProgramNow, once
  // the store has been saved, to show that no secret was written in plain form.
  for (const auto& e : std::filesystem::recursive_directory_iterator(folder)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. The whole file is read in binary so that no bytes are translated.
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (all.find(bytes) != std::string::npos) return true;
  }
  return false;
}

class PasswordDialogs : public RunningProgram {
 protected:
  // No password, modify mode and no course reminder: the start opens the main window directly, and
  // the password submenu offers the add item.
  void SetUp() override {
    SetFlag(PasswordSet, "0");
    SetFlag(MenuPasswordSet, "0");
    SetFlag(orvenda::flag::CourseReminderOn, "0");
    SetFlag(ModifyMode, "1");
    RunToFirstWindow();
    ASSERT_TRUE(Shown(Main()));
  }
  // The submenu's items as the main menu's password item shows them.
  void ClickMenuItem(const char* item) {
    // Shows the main menu and then its password submenu, as a click on the main menu's password
    // item would, so that the item being clicked is on a shown window.
    Do([&] {
      app->MainMenu().Show();
      app->PasswordMenu().Show();
    });
    drive->Click(item);
  }
  void OpenSetup() {
    // The submenu's first label is the add item and opens the set-up dialog. OpenChange uses the
    // second label, which opens the change dialog.
    ClickMenuItem("Form17.Label1");
    ASSERT_TRUE(Shown(app->PasswordSetup()));
  }
  void OpenChange() {
    ClickMenuItem("Form17.Label2");
    ASSERT_TRUE(Shown(app->PasswordChange()));
  }
  // Sets a password through the set-up dialog.
  void SetUpPassword(const std::string& pw, const std::string& question,
                     const std::string& answer) {
    // The same text goes into both password boxes so the confirmation check passes. No message box
    // is scripted, so the dialog must unload without any refusal, which the assertion checks.
    OpenSetup();
    drive->Type("Form4.Text1", pw);
    drive->Type("Form4.Text2", pw);
    drive->Type("Form4.Text3", question);
    drive->Type("Form4.Text4", answer);
    drive->Click("Form4.Command1");
    ASSERT_FALSE(app->PasswordSetup().IsLoaded());
  }
  void ExitProgramNow() {
    // Runs the exit as an event, as the Exit item would. The program must have ended before the
    // tests read the store files, because the saved items are read only after this.
    app->Dispatch("exit", [&] { orvenda::ExitProgram(*app); });
    ASSERT_TRUE(app->Ended());
  }
  bool MainEnabled() { return Main().Peek().enabled; }
};

TEST_F(PasswordDialogs, TheAddItemOpensTheSetUpDialogOverTheDisabledMainWindow) {
  OpenSetup();
  orvenda::ui::PasswordSetup& w = app->PasswordSetup();
  EXPECT_EQ(w.Caption(), "Orvenda--加密设置");
  EXPECT_FALSE(w.Peek().controlBox);
  EXPECT_FALSE(w.Peek().showInTaskbar);
  EXPECT_EQ(w.ScaleWidth(), 4680);
  EXPECT_EQ(w.ScaleHeight(), 3195);
  // Opening the dialog disables the main window, hides both menus and plays no sound. A refused
  // OK, by contrast, plays Start.wav.
  EXPECT_FALSE(MainEnabled());
  EXPECT_FALSE(Shown(app->MainMenu()));
  EXPECT_FALSE(Shown(app->PasswordMenu()));
  EXPECT_TRUE(Sounds().empty());
  for (auto* box : {&w.PasswordBox, &w.ConfirmBox, &w.QuestionBox, &w.AnswerBox})
    EXPECT_EQ(box->Text(), "");
  // Password boxes: masked, eight characters; the question and answer are neither.
  drive->Type("Form4.Text1", "123456789");
  drive->Type("Form4.Text3", "123456789");
  EXPECT_EQ(w.PasswordBox.Text(), "12345678");
  EXPECT_EQ(w.PasswordBox.PasswordChar(), "*");
  EXPECT_EQ(w.ConfirmBox.PasswordChar(), "*");
  EXPECT_EQ(w.ConfirmBox.MaxLength(), 8);
  EXPECT_EQ(w.QuestionBox.Text(), "123456789");
  EXPECT_EQ(w.QuestionBox.PasswordChar(), "");
  // Hovering over a control shows that control's status text. A point on the bare form shows the
  // text for the dialog's area.
  drive->MoveTo("Form4.Text4");
  EXPECT_EQ(Status(), "^_^请您在这里输入问题答案");
  drive->MoveTo("Form4", 100, 100);
  EXPECT_EQ(Status(), "^_^您正处在 密码设置 区");
  // Enter in any box presses OK.
  world.AnswerBox(desktop::vbOK, "请您输入确认密码！");
  drive->Type("Form4.Text4", "\r");
  // A single box shows that Enter ran OK once and that the checks stop at the first failure.
  EXPECT_EQ(world.boxes.size(), 1u);
}

struct SetupCase {
  const char* name;
  const char *pw, *confirm, *question, *answer;
  const char* refusal;
};
void PrintTo(const SetupCase& c, std::ostream* os) { *os << c.name; }

class SetupChecks : public PasswordDialogs, public ::testing::WithParamInterface<SetupCase> {};

// The checks run in their order; the first that fails is the only message, and nothing is
// stored.
TEST_P(SetupChecks, RefuseInOrder) {
  const SetupCase& c = GetParam();
  // A known value in the store lets the test see any write to the password item. "before" must
  // still be there after the refusal and after the Cancel.
  Store().SetText(Password, "before");
  OpenSetup();
  drive->Type("Form4.Text1", c.pw);
  drive->Type("Form4.Text2", c.confirm);
  drive->Type("Form4.Text3", c.question);
  drive->Type("Form4.Text4", c.answer);
  // Answers the next box whatever its text. The text is checked against the case's refusal below.
  world.AnswerBox(desktop::vbOK);
  drive->Click("Form4.Command1");
  ASSERT_EQ(world.boxes.size(), 1u);
  EXPECT_EQ(world.boxes[0].text, c.refusal);
  // Every set-up refusal uses the same box style and title. The change dialog uses a different
  // style for a wrong old password than for a mismatched confirmation.
  EXPECT_EQ(world.boxes[0].style, 48);
  EXPECT_EQ(world.boxes[0].title, "Orvenda v1.23");
  EXPECT_EQ(Sounds(), std::vector<std::string>{"\\Start.wav"});
  EXPECT_TRUE(Shown(app->PasswordSetup()));
  EXPECT_EQ(app->PasswordSetup().AnswerBox.Text(), c.answer);
  EXPECT_EQ(Text(Password), "before");
  EXPECT_EQ(Flag(PasswordSet), "0");
  EXPECT_FALSE(MainEnabled());
  // Cancel after a refusal writes the menu's flag only and gives the main window back.
  Store().SetFlag(MenuPasswordSet, "1");
  drive->Click("Form4.Command2");
  EXPECT_EQ(Flag(MenuPasswordSet), "0");
  EXPECT_EQ(Flag(PasswordSet), "0");
  EXPECT_EQ(Text(Password), "before");
  EXPECT_FALSE(app->PasswordSetup().IsLoaded());
  EXPECT_TRUE(MainEnabled());
}

// Fields are compared trimmed. A password of one blank counts as empty, so its message comes even
// though the later boxes are empty. Blanks in the confirmation count as no confirmation. "ab"
// against "aB" is a mismatch, because the comparison is case-sensitive.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetupChecks,
    ::testing::Values(SetupCase{"Untouched", "", "", "", "", "请您输入密码！"},
                      SetupCase{"PasswordBeforeQuestion", " ", "", "", "", "请您输入密码！"},
                      SetupCase{"NoConfirmation", "ab", "  ", "q", "a", "请您输入确认密码！"},
                      SetupCase{"CaseDiffers", "ab", "aB", "q", "a",
                                "您输入确认密码和原密码不一致！请您重新输入！"},
                      SetupCase{"BlankQuestion", "ab", "ab", "   ", "a", "请您输入密码提示问题！"},
                      SetupCase{"BlankAnswer", "ab", "ab", "q", " ", "请您输入密码提示问题答案！"}),
    [](const auto& info) { return std::string(info.param.name); });

// Cancel's flag takes effect at once (the menu offers the add item again) and is written at
// once, one whole store write, as OK's items are.
TEST_F(PasswordDialogs, TheSetUpDialogsCancelIsWrittenAtOnce) {
  Store().SetFlag(MenuPasswordSet, "1");
  // The file gets the flag too, so the "0" read back from critical.bin can only come from Cancel's
  // own write.
  SetFlag(MenuPasswordSet, "1");  // the file too, as a save before left it
  OpenSetup();
  // StoreWritesOf counts the store writes made during the click, and exactly one is expected.
  // ExpectFilesHoldTheStore then checks that the files agree with the store in memory.
  EXPECT_EQ(StoreWritesOf(folder, world, [&] { drive->Click("Form4.Command2"); }), 1);
  EXPECT_EQ(FileItem("critical.bin", MenuPasswordSet), "0");
  ExpectFilesHoldTheStore(folder, Store());
}

TEST_F(PasswordDialogs, SetUpStoresThePasswordAndAnswerSealedAndSwitchesTheItems) {
  OpenSetup();
  // " Ses7" and "Ses7  " are equal once trimmed, so the confirmation passes. The question is
  // stored trimmed, and the password matches as "Ses7".
  drive->Type("Form4.Text1", " Ses7");
  drive->Type("Form4.Text2", "Ses7  ");
  drive->Type("Form4.Text3", "  宠物？ ");
  drive->Type("Form4.Text4", " Fluffy ");
  drive->Click("Form4.Command1");
  EXPECT_TRUE(world.boxes.empty());
  EXPECT_FALSE(app->PasswordSetup().IsLoaded());
  EXPECT_TRUE(MainEnabled());
  EXPECT_EQ(Flag(PasswordSet), "1");
  EXPECT_EQ(Flag(MenuPasswordSet), "1");
  EXPECT_EQ(Text(HintQuestion), "宠物？");
  // The password and the answer are kept only sealed, while the question stays readable.
  EXPECT_TRUE(password::IsSealed(Text(Password)));
  EXPECT_TRUE(password::IsSealed(Text(HintAnswer)));
  EXPECT_TRUE(password::PasswordMatches(Text(Password), "Ses7", false));
  // With a password now set, the submenu switches to offering only the change item.
  EXPECT_FALSE(app->PasswordMenu().AddPasswordItem.Enabled());
  EXPECT_TRUE(app->PasswordMenu().ChangePasswordItem.Enabled());
  ExitProgramNow();
  // After the save at exit, no file holds the password or the answer as typed.
  EXPECT_FALSE(FolderHolds(folder.Path(), "Ses7"));
  EXPECT_FALSE(FolderHolds(folder.Path(), "Fluffy"));
}

// The change dialog over a password set by the set-up dialog.
class ChangeDialog : public PasswordDialogs {
 protected:
  void SetUp() override {
    // Runs the base start, sets "old1" through the set-up dialog, which enables the change item,
    // then opens the change dialog. Each test therefore begins with the dialog shown and the main
    // window disabled.
    PasswordDialogs::SetUp();
    SetUpPassword("old1", "颜色？", "Qv8Blu");
    OpenChange();
  }
  orvenda::ui::PasswordChange& Dialog() { return app->PasswordChange(); }
};

TEST_F(ChangeDialog, OpensInTheChangeLayout) {
  orvenda::ui::PasswordChange& w = Dialog();
  EXPECT_EQ(w.Caption(), "Orvenda--修改密码");
  EXPECT_FALSE(w.Peek().controlBox);
  EXPECT_FALSE(MainEnabled());
  EXPECT_FALSE(Shown(app->MainMenu()));
  // The change dialog and the recovery share one window. The change layout shows its own boxes and
  // buttons and hides the recovery's answer box, buttons, question and note.
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &w.OldPasswordBox, &w.NewPasswordBox, &w.ConfirmBox, &w.CancelProtectionCheck,
           &w.ChangeOkButton, &w.ChangeCancelButton})
    EXPECT_TRUE(c->Visible()) << c->Name();
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &w.AnswerBox, &w.RecoveryOkButton, &w.RecoveryCancelButton, &w.QuestionLabel,
           &w.RecoveryNote})
    EXPECT_FALSE(c->Visible()) << c->Name();
  EXPECT_EQ(w.CancelProtectionCheck.Value(), 0);
  drive->Type("Form6.Text3", "123456789");
  EXPECT_EQ(w.ConfirmBox.Text(), "12345678");
  drive->MoveTo("Form6", 100, 100);
  EXPECT_EQ(Status(), "^_^您处在 修改密码 区");
  drive->MoveTo("Form6.Check1");
  EXPECT_EQ(Status(), "^_^您真的想取消密码吗？");
  // Enter presses the visible OK.
  world.AnswerBox(desktop::vbOK, "您输入的原密码不正确！");
  drive->Type("Form6.Text1", "\r");
  EXPECT_EQ(world.boxes.size(), 1u);
}

TEST_F(ChangeDialog, TheOldPasswordIsCheckedFirstThenTheConfirmation) {
  // "OLD1" differs from "old1" only in case, yet it is refused first, even though the new password
  // and the confirmation also differ.
  drive->Type("Form6.Text1", "OLD1");
  drive->Type("Form6.Text2", "x");
  drive->Type("Form6.Text3", "y");
  world.AnswerBox(desktop::vbOK, "您输入的原密码不正确！");
  drive->Click("Form6.Command1");
  EXPECT_EQ(world.boxes.back().style, 16);
  // Four backspaces clear "OLD1" before the right old password is typed. Now the confirmation
  // check fails, with a different style, and the second box follows.
  drive->Type("Form6.Text1", "\b\b\b\bold1");
  world.AnswerBox(desktop::vbOK, "您输入的新密码和确认密码不一致！");
  drive->Click("Form6.Command1");
  EXPECT_EQ(world.boxes.back().style, 48);
  EXPECT_EQ(world.boxes.size(), 2u);
  EXPECT_TRUE(Shown(Dialog()));
  // The dialog stays open with the typed text kept, and the stored password is still the old one.
  EXPECT_EQ(Dialog().NewPasswordBox.Text(), "x");
  EXPECT_FALSE(MainEnabled());
  EXPECT_TRUE(password::PasswordMatches(Text(Password), "old1", false));
}

TEST_F(ChangeDialog, AChangeIsCheckedByTheLoginAndShownByTheRecovery) {
  // A minimised main window is brought back to Normal when the change succeeds.
  Main().WindowState(forms::WindowState::Minimized);
  // Blanks are trimmed: " old1 " matches the old password, and " New2" and "New2 " are the same
  // new password.
  drive->Type("Form6.Text1", " old1 ");
  drive->Type("Form6.Text2", " New2");
  drive->Type("Form6.Text3", "New2 ");
  drive->Click("Form6.Command1");
  EXPECT_TRUE(world.boxes.empty());
  EXPECT_FALSE(Dialog().IsLoaded());
  EXPECT_TRUE(MainEnabled());
  EXPECT_EQ(Main().Peek().windowState, forms::WindowState::Normal);
  EXPECT_EQ(Flag(PasswordSet), "1");
  EXPECT_EQ(Flag(MenuPasswordSet), "1");
  EXPECT_FALSE(password::PasswordMatches(Text(Password), "old1", true));
  EXPECT_TRUE(password::PasswordMatches(Text(Password), "New2", true));
  // The recovery, from the login, shows the new password.
  Do([&] {
    orvenda::ShowAdminLogin(*app);
    Main().Enabled(false);
  });
  // The forgotten-password link opens the recovery layout. The answer set with the first password
  // still unlocks the changed one, so the change reseals the password under the same answer.
  drive->Click("Form5.Label4");
  drive->Type("Form6.Text4", "Qv8Blu");
  world.AnswerBox(desktop::vbOK, "请您牢记，您的密码是：New2");
  drive->Click("Form6.Command3");
  EXPECT_EQ(world.boxes.back().text, "请您牢记，您的密码是：New2");
  drive->Type("Form5.Text1", "New2");
  drive->Click("Form5.Command1");
  EXPECT_EQ(Flag(ModifyMode), "1");
  ExitProgramNow();
  // After the save at exit, neither password nor the answer appears in any file.
  for (const char* secret : {"old1", "New2", "Qv8Blu"})
    EXPECT_FALSE(FolderHolds(folder.Path(), secret)) << secret;
}

TEST_F(ChangeDialog, CancellingProtectionAsksThenStoresTheNoPasswordValue) {
  drive->Click("Form6.Check1");
  // With the check ticked, the old-password box is not read, so a wrong entry does not stop the
  // question.
  drive->Type("Form6.Text1", "wrong");  // not read
  // Answering No keeps the dialog open with the check still ticked and the password flag
  // unchanged.
  world.AnswerBox(desktop::vbNo, "您真的想取消密码设置吗？");
  drive->Click("Form6.Command1");
  EXPECT_EQ(world.boxes.back().style, 52);
  EXPECT_TRUE(Shown(Dialog()));
  EXPECT_EQ(Dialog().CancelProtectionCheck.Value(), 1);
  EXPECT_EQ(Flag(PasswordSet), "1");
  // Saved so the test can show that cancelling protection leaves the sealed answer item as it was.
  const std::string answerBefore = Text(HintAnswer);

  world.AnswerBox(desktop::vbYes, "您真的想取消密码设置吗？");
  drive->Click("Form6.Command1");
  EXPECT_FALSE(Dialog().IsLoaded());
  EXPECT_TRUE(MainEnabled());
  // Answering Yes stores the no-password value in plain form, clears both flags and switches the
  // submenu back to the add item. The question and the answer stay.
  EXPECT_EQ(Text(Password), "11100111");
  EXPECT_EQ(Flag(PasswordSet), "0");
  EXPECT_EQ(Flag(MenuPasswordSet), "0");
  EXPECT_EQ(Text(HintQuestion), "颜色？");
  EXPECT_EQ(Text(HintAnswer), answerBefore);
  EXPECT_TRUE(app->PasswordMenu().AddPasswordItem.Enabled());
  EXPECT_FALSE(app->PasswordMenu().ChangePasswordItem.Enabled());
  // A login opened later in the run accepts exactly the no-password value.
  Do([&] {
    orvenda::ShowAdminLogin(*app);
    Main().Enabled(false);
  });
  // The old password is now refused. After four backspaces, the no-password value itself is
  // accepted and the login closes.
  drive->Type("Form5.Text1", "old1");
  world.AnswerBox(desktop::vbOK, "您输入的密码不正确，请重新输入！");
  drive->Click("Form5.Command1");
  drive->Type("Form5.Text1", "\b\b\b\b11100111");
  drive->Click("Form5.Command1");
  EXPECT_FALSE(app->AdminLogin().IsLoaded());
}

TEST_F(ChangeDialog, ANewPasswordMayBeEmpty) {
  drive->Type("Form6.Text1", "old1");
  // Blanks trim to an empty new password, which still counts as set: the flag stays "1" and the
  // sealed item matches "".
  drive->Type("Form6.Text2", "  ");
  drive->Click("Form6.Command1");
  EXPECT_EQ(Flag(PasswordSet), "1");
  EXPECT_TRUE(password::PasswordMatches(Text(Password), "", false));
  EXPECT_FALSE(password::PasswordMatches(Text(Password), "old1", false));
}

// A login window at start, a password and its answer set by an older program: plain items.
class Recovery : public RunningProgram {
 protected:
  void SetUp() override {
    // Plain items as an older program left them, with blanks around the question and the answer.
    // The set-up types into the login, then hovers over the forgotten-password link and clicks it,
    // so each test starts in the recovery layout.
    SetFlag(PasswordSet, "1");
    SetFlag(orvenda::flag::CourseReminderOn, "0");
    SetText(Password, "Pass9");
    SetText(HintQuestion, "  最喜欢的书？");
    SetText(HintAnswer, " Dune ");
    RunToFirstWindow();
    ASSERT_TRUE(Shown(app->AdminLogin()));
    drive->Type("Form5.Text1", "typed");
    drive->MoveTo("Form5.Label4");
    drive->Click("Form5.Label4");
  }
  orvenda::ui::PasswordChange& Dialog() { return app->PasswordChange(); }
};

TEST_F(Recovery, TheLinkOpensTheQuestionAndClosesTheLogin) {
  // This status comes from the hover in SetUp. The question below is shown exactly as stored,
  // leading blanks included.
  EXPECT_EQ(Status(), "^_^单击查询密码");
  EXPECT_FALSE(app->AdminLogin().IsLoaded());
  ASSERT_TRUE(Shown(Dialog()));
  EXPECT_EQ(Dialog().Caption(), "Orvenda--密码查询");
  EXPECT_EQ(Dialog().QuestionLabel.Caption(), "  最喜欢的书？");
  EXPECT_TRUE(Dialog().AnswerBox.Visible());
  EXPECT_FALSE(Dialog().ChangeOkButton.Visible());
  EXPECT_FALSE(Dialog().CancelProtectionCheck.Visible());
  EXPECT_FALSE(Shown(Main()));  // at start the main window stays hidden
  drive->MoveTo("Form6", 100, 100);
  EXPECT_EQ(Status(), "^_^您处在 查询密码 区");
  // Enter presses no hidden button.
  drive->Type("Form6.Text4", "\r");
  EXPECT_TRUE(Shown(Dialog()));
}

TEST_F(Recovery, EmptyAndWrongAnswersAreRefused) {
  // A blank answer trims to empty and gets its own message. "dune" differs from the stored answer
  // only in case and is refused as wrong. Neither box is marked secret.
  struct {
    const char* typed;
    const char* message;
  } cases[] = {{"   ", "请您输入密码提示答案！"}, {"dune", "对不起，您的回答不正确！"}};
  for (const auto& c : cases) {
    drive->Type("Form6.Text4", c.typed);
    world.AnswerBox(desktop::vbOK, c.message);
    drive->Click("Form6.Command3");
    EXPECT_EQ(world.boxes.back().style, 16);
    EXPECT_FALSE(world.boxes.back().secret);
    EXPECT_TRUE(Shown(Dialog()));
    EXPECT_EQ(Dialog().AnswerBox.Text(), c.typed);
    // One backspace per character of the typed text empties the box for the next case. The byte
    // count equals the character count because both entries are ASCII.
    drive->Type("Form6.Text4", std::string(std::string(c.typed).size(), '\b'));
  }
}

TEST_F(Recovery, TheRightAnswerShowsThePasswordAndTheLoginComesBack) {
  // "Dune  " and the stored " Dune " match once both are trimmed.
  drive->Type("Form6.Text4", "Dune  ");
  world.AnswerBox(desktop::vbOK);
  drive->Click("Form6.Command3");
  ASSERT_EQ(world.boxes.size(), 1u);
  EXPECT_EQ(world.boxes[0].text, "请您牢记，您的密码是：Pass9");
  EXPECT_EQ(world.boxes[0].style, 64);
  // Marked as a secret: nothing that answers it in place of a person writes its text.
  EXPECT_TRUE(world.boxes[0].secret);
  // The recovery closes and the login comes back empty, with its link shown. The main window stays
  // hidden because this is still the start.
  EXPECT_FALSE(Dialog().IsLoaded());
  ASSERT_TRUE(Shown(app->AdminLogin()));
  EXPECT_EQ(app->AdminLogin().PasswordBox.Text(), "");
  EXPECT_TRUE(app->AdminLogin().ForgotPasswordLink.Visible());
  EXPECT_FALSE(app->AdminLogin().UninstallOkButton.Visible());
  EXPECT_FALSE(Shown(Main()));
  // The store files hold neither in clear after the run.
  drive->Type("Form5.Text1", "Pass9");
  drive->Click("Form5.Command1");
  EXPECT_EQ(Flag(ModifyMode), "1");
  app->Dispatch("exit", [&] { orvenda::ExitProgram(*app); });
  ASSERT_TRUE(app->Ended());
  EXPECT_FALSE(FolderHolds(folder.Path(), "Pass9"));
  EXPECT_FALSE(FolderHolds(folder.Path(), "Dune"));
  EXPECT_TRUE(password::IsSealed(FileItem("12text.dll", Password)));
  EXPECT_TRUE(password::IsSealed(FileItem("12text.dll", HintAnswer)));
}

TEST_F(Recovery, CancelBringsTheLoginBackWithTheMainWindowEnabled) {
  // The main window is disabled on purpose, so that enabling it must come from the recovery's
  // Cancel.
  Main().Enabled(false);
  drive->Click("Form6.Command4");
  EXPECT_FALSE(Dialog().IsLoaded());
  ASSERT_TRUE(Shown(app->AdminLogin()));
  EXPECT_TRUE(Main().Peek().enabled);
  EXPECT_EQ(Sounds().size(), 2u);  // the link's and Cancel's
}

// Every way out of each dialog opened during the run leaves the main window enabled, and no
// dialog can be closed by the window manager.
TEST_F(PasswordDialogs, EveryWayOutGivesTheMainWindowBack) {
  // Each pair is an opener and the control that leaves the window. The window's name is the part
  // before the dot, so "Form6.Command4" gives "Form6".
  Store().SetText(HintAnswer, "a");
  const std::vector<std::pair<std::function<void()>, std::string>> ways = {
      {[&] { OpenSetup(); }, "Form4.Command2"},
      {[&] { OpenChange(); }, "Form6.Command2"},
      {[&] {
         // With the flag "1" and an empty stored password, OK on empty boxes passes every check:
         // the old password "" matches and the new password equals the confirmation.
         Store().SetFlag(PasswordSet, "1");
         OpenChange();
       },
       "Form6.Command1"},  // an unchanged empty password: a change
      {[&] {
         Do([&] {
           orvenda::ShowAdminLogin(*app);
           Main().Enabled(false);
         });
       },
       "Form5.Command2"},
      {[&] {
         Do([&] {
           orvenda::ShowAdminLogin(*app);
           Main().Enabled(false);
         });
         drive->Click("Form5.Label4");
       },
       "Form6.Command4"},
  };
  for (const auto& [open, out] : ways) {
    SCOPED_TRACE(out);
    // Both items are enabled again before each way, because the previous way's close may have
    // switched one off and OpenSetup or OpenChange would then click a disabled item.
    app->PasswordMenu().ChangePasswordItem.Enabled(true);
    app->PasswordMenu().AddPasswordItem.Enabled(true);
    // Resets the password to empty each time, so that the change way's empty old password matches.
    Store().SetText(Password, "");
    open();
    const std::string window = out.substr(0, out.find('.'));
    // The window manager's close (there is no close box) is refused.
    drive->FormNamed(window).RequestClose(forms::vbFormControlMenu);
    EXPECT_TRUE(Shown(drive->FormNamed(window)));
    drive->Click(out);
    EXPECT_TRUE(MainEnabled());
    // Leaving the recovery brings the login back, so it is cancelled too. The main window must
    // still be enabled afterwards.
    if (app->AdminLogin().IsLoaded()) drive->Click("Form5.Command2");
    EXPECT_TRUE(MainEnabled());
  }
}

// What the secret boxes held is gone from the window once it has closed, however it closed: the
// boxes keep their text while unloaded, until the window is loaded again.
TEST_F(PasswordDialogs, SecretBoxesAreEmptiedWhenTheirWindowCloses) {
  orvenda::ui::PasswordSetup& setup = app->PasswordSetup();
  orvenda::ui::PasswordChange& change = app->PasswordChange();
  orvenda::ui::AdminLogin& login = app->AdminLogin();
  const auto showLogin = [&] {
    Do([&] {
      orvenda::ShowAdminLogin(*app);
      Main().Enabled(false);
    });
  };
  // Each way is an opener, an optional fill, the control that closes the window and the boxes that
  // must end up empty. Without a fill, the secret boxes get "Pass9" directly.
  struct Way {
    std::string name;
    std::function<void()> open, fill;
    std::string out;
    std::vector<forms::TextBox*> secrets;
  };
  const std::vector<Way> ways = {
      {"set-up cancelled",
       [&] { OpenSetup(); },
       nullptr,
       "Form4.Command2",
       {&setup.PasswordBox, &setup.ConfirmBox, &setup.AnswerBox}},
      {"set-up confirmed",
       [&] { OpenSetup(); },
       [&] {
         drive->Type("Form4.Text1", "Pass9");
         drive->Type("Form4.Text2", "Pass9");
         drive->Type("Form4.Text3", "q");
         drive->Type("Form4.Text4", "answer");
       },
       "Form4.Command1",
       {&setup.PasswordBox, &setup.ConfirmBox, &setup.AnswerBox}},
      {"change cancelled",
       [&] { OpenChange(); },
       nullptr,
       "Form6.Command2",
       {&change.OldPasswordBox, &change.NewPasswordBox, &change.ConfirmBox, &change.AnswerBox}},
      {"login cancelled", showLogin, nullptr, "Form5.Command2", {&login.PasswordBox}},
      {"login confirmed",
       showLogin,
       [&] { drive->Type("Form5.Text1", "Pass9"); },
       "Form5.Command1",
       {&login.PasswordBox}},
      {"recovery cancelled",
       [&] {
         showLogin();
         drive->Click("Form5.Label4");
       },
       nullptr,
       "Form6.Command4",
       {&change.AnswerBox, &change.OldPasswordBox}},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    app->PasswordMenu().ChangePasswordItem.Enabled(true);
    app->PasswordMenu().AddPasswordItem.Enabled(true);
    // The store holds "Pass9" and "answer", so the confirmed login and the confirmed set-up both
    // go through and close their windows.
    Store().SetText(Password, "Pass9");
    Store().SetText(HintAnswer, "answer");
    way.open();
    if (way.fill)
      way.fill();
    else
      Do([&] {
        for (forms::TextBox* box : way.secrets) box->Text("Pass9");
      });
    // Every secret box must hold text before the close, so that the empty text read afterwards
    // shows the close emptied it.
    for (forms::TextBox* box : way.secrets) ASSERT_FALSE(box->PeekText().text.empty());
    drive->Click(way.out);
    const std::string window = way.out.substr(0, way.out.find('.'));
    ASSERT_FALSE(drive->FormNamed(window).IsLoaded());
    // The text is read through PeekText because the window is unloaded by now.
    for (forms::TextBox* box : way.secrets) EXPECT_EQ(box->PeekText().text, "") << box->Name();
    // After the recovery's Cancel the login is shown again, so it is cancelled before the next
    // way.
    if (login.IsLoaded()) drive->Click("Form5.Command2");
  }
}

// A password and an answer with characters outside GBK go through the store files unchanged.
TEST_F(PasswordDialogs, CharactersOutsideGbkRoundTripThroughTheFiles) {
  // Both the password and the answer contain a character outside GBK.
  SetUpPassword("密😀码", "问题", "答😀");
  ExitProgramNow();
  const std::string pw = FileItem("12text.dll", Password);
  const std::string answer = FileItem("12text.dll", HintAnswer);
  EXPECT_TRUE(password::PasswordMatches(pw, "密😀码", false));
  // Read back from the saved file, the sealed answer still recovers the exact password, emoji
  // included.
  EXPECT_EQ(password::RecoverPassword(pw, answer, "答😀").password, "密😀码");
}

// A password item that cannot be read back: the right answer says so instead of showing it,
// and the login comes back.
TEST_F(PasswordDialogs, ADamagedPasswordItemIsNotShown) {
  const password::SealedItems items = password::SealNewPassword("pw", "ans");
  // Cutting the last six characters from a freshly sealed password spoils that item while the
  // answer item stays whole, so the right answer reaches a password that cannot be read.
  Store().SetText(Password, items.password.substr(0, items.password.size() - 6));
  Store().SetText(HintAnswer, items.answer);
  Do([&] {
    orvenda::ShowAdminLogin(*app);
    Main().Enabled(false);
  });
  drive->Click("Form5.Label4");
  drive->Type("Form6.Text4", "ans");
  world.AnswerBox(desktop::vbOK, "密码记录已损坏");
  drive->Click("Form6.Command3");
  // The refusal comes with a style-16 box, and the login comes back. The main window stays
  // disabled because the login is open over it.
  EXPECT_EQ(world.boxes.back().style, 16);
  EXPECT_TRUE(Shown(app->AdminLogin()));
  EXPECT_FALSE(MainEnabled());
}

}  // namespace
}  // namespace orvenda::test
