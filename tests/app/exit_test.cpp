/*
 * Drives the program's exit and its saves of the store through the test fixture. Each test starts
 * the program, changes the store or the files, then closes it through ExitProgram, a main-window
 * close with a given unload mode or another program's request. It then checks the files written,
 * the windows unloaded and the companions ended. Exit adds ExitNow and FlagsAtExit,
 * MainWindowClosed runs one case per unload mode, and ConfirmedChanges counts the store writes
 * each confirmed action makes, using StoreWritesOf and ExpectFilesHoldTheStore.
 */
#include "app/shell.h"
#include "help/tindrel.h"
#include "menueditor/velmora.h"
#include "password/password_seal.h"
#include "support/program_fixture.h"
#include "support/store_writes.h"

namespace orvenda::test {
namespace {

class Exit : public StartedProgram {
 protected:
  // Runs ExitProgram through the app's Dispatch under the name "exit" rather than calling it
  // directly from the test.
  void ExitNow() {
    app->Dispatch("exit", [&] { orvenda::ExitProgram(*app); });
  }
  // critical.bin as the exit writes it from the flags held now: the week-overflow rule and the six
  // alarms armed, the program stopped, mini mode inactive.
  std::vector<std::string> FlagsAtExit() {
    // Starts from the flag list as the store holds it now, so the expected file differs from the
    // store only in the overrides below; call it after the test's own store changes and before
    // ExitNow.
    auto flags = Store().Items(orvenda::StoreList::FlagList);
    flags[orvenda::flag::WeekOverflowRule] = "1";
    // n runs from 1 to 3 for both alarm kinds, which gives the six armed flags.
    for (int n = 1; n <= 3; ++n) {
      flags[orvenda::flag::CountdownArmed(n)] = "1";
      flags[orvenda::flag::TimeReminderArmed(n)] = "1";
    }
    flags[orvenda::flag::RunningFlag] = "0";
    flags[orvenda::flag::MiniModeActive] = "0";
    return flags;
  }
};

// Countdown2Armed and WeekOverflowRule start at "0", and MiniModeActive is set to "1", so
// critical.bin shows the exit's overrides; the subject and the extra text line check that the
// other files are written from the store too.
TEST_F(Exit, WritesTheStoreWithTheAlarmsRearmedAndTheProgramMarkedStopped) {
  SetFlag(orvenda::flag::Countdown2Armed, "0");
  SetFlag(orvenda::flag::WeekOverflowRule, "0");
  StartAndRoute();
  Store().SetFlag(orvenda::flag::MiniModeActive, "1");
  Store().SetSubject(orvenda::Parity::Odd, 3, "物理");
  Store().AddItem(orvenda::StoreList::TextList, "an extra line");
  const auto expected = FlagsAtExit();
  ExitNow();
  EXPECT_TRUE(app->Ended());
  EXPECT_EQ(FileItems("critical.bin"), expected);
  EXPECT_EQ(FileSubject(orvenda::Parity::Odd, 3), "物理");
  EXPECT_EQ(FileItems("12text.dll").back(), "an extra line");
}

// Every effect named "create" records a window being created; the six windows listed must not
// appear among them, and every form must end unloaded.
TEST_F(Exit, UnloadsOnlyTheLoadedWindowsAndCreatesNone) {
  StartAndRoute();
  ExitNow();
  for (forms::Form* f : app->Forms()) EXPECT_FALSE(f->IsLoaded()) << f->Name();
  std::vector<std::string> created;
  for (const auto& e : world.EffectsOf("create")) created.push_back(e.detail);
  for (const char* never : {"Form2", "Form4", "Form6", "Form9", "Form18", "Form20"})
    EXPECT_EQ(std::count(created.begin(), created.end(), never), 0) << never;
}

// Both companions are attached to the same program folder, so the exit's close requests reach
// them.
TEST_F(Exit, AsksTheCompanionsToCloseTheMenuEditorFirst) {
  StartAndRoute();
  std::vector<std::string> closed;
  headless::Session& vs = world.Attach("Velmora", folder.Text());
  headless::Session& ts = world.Attach("Tindrel", folder.Text());
  velmora::App velmora(vs);
  tindrel::App tindrel(ts);
  velmora.Start();
  tindrel.Start();
  ExitNow();
  EXPECT_TRUE(velmora.MenuNameEditor().IsLoaded());  // posted: they close in their own time
  // Delivers the posted requests; after this, both companions have unloaded their windows and
  // ended.
  world.RunPending();
  EXPECT_FALSE(velmora.MenuNameEditor().IsLoaded());
  EXPECT_FALSE(tindrel.HelpWindow().IsLoaded());
  EXPECT_TRUE(velmora.Ended());
  EXPECT_TRUE(tindrel.Ended());
}

TEST_F(Exit, ASessionEndSavesLikeTheCloseLabelAndEndsTheProgram) {
  StartAndRoute();
  app->MiniWindow().Load();  // the mini window does not keep the program alive
  // vbAppWindows is the unload mode of the session's end. The program has already ended when
  // RequestClose returns, without RunPending, and critical.bin marks it stopped.
  app->MainWindow().RequestClose(forms::vbAppWindows);
  EXPECT_TRUE(app->Ended());
  EXPECT_EQ(FileItem("critical.bin", orvenda::flag::RunningFlag), "0");
  const size_t boxes = world.boxes.size();
  // Ten seconds of virtual time must add no box and leave no timer armed after the end.
  world.Advance(10'000);  // no timer creates a window again
  EXPECT_EQ(world.boxes.size(), boxes);
  EXPECT_EQ(world.ArmedTimers(), 0u);
}

TEST_F(Exit, AFileThatCannotBeWrittenIsReportedAndTheOthersAreWritten) {
  StartAndRoute();
  // A folder in class2.dat's place makes that file fail to be written. OK is queued for the box
  // naming it, and the odd start week and the stopped flag must still reach their own files.
  std::filesystem::remove(folder.File("\\class2.dat"));
  std::filesystem::create_directory(folder.File("\\class2.dat"));
  Store().SetStartWeek(orvenda::Parity::Odd, 0, "7");
  world.AnswerBox(desktop::vbOK, "class2.dat");
  ExitNow();
  EXPECT_EQ(FileStartWeek(orvenda::Parity::Odd, 0), "7");
  EXPECT_EQ(FileItem("critical.bin", orvenda::flag::RunningFlag), "0");
}

TEST_F(Exit, TheMainWindowTakesAnotherProgramsCloseRequestThoughItHasNoCloseBox) {
  StartAndRoute();
  headless::Session& vs = world.Attach("Velmora", folder.Text());
  ASSERT_FALSE(Main().ControlBox());
  // PostClose sends the close to the window found by the main window's title; ControlBox being
  // false shows it has no close box, yet RunPending delivers the request and the program ends.
  EXPECT_TRUE(vs.windows().PostClose(vs.windows().FindWindow("Orvenda v1.23")));
  world.RunPending();
  EXPECT_TRUE(app->Ended());
  EXPECT_EQ(FileItem("critical.bin", orvenda::flag::RunningFlag), "0");
}

// The main window has no close box, yet every close of it runs its whole closing, as the close
// label's exit does: the window manager's close command and Alt+F4, the session's end, another
// program's request.
struct MainWindowClose {
  const char* name;
  // Passed to RequestClose as the unload mode of the close.
  int unloadMode;
};
void PrintTo(const MainWindowClose& c, std::ostream* os) { *os << c.name; }

class MainWindowClosed : public Exit, public ::testing::WithParamInterface<MainWindowClose> {};

TEST_P(MainWindowClosed, SavesClosesTheCompanionsUnloadsEveryWindowAndEnds) {
  // TimeReminderArmed(2) and WeekOverflowRule start at "0" so that the exit's rearming shows in
  // critical.bin.
  SetFlag(orvenda::flag::TimeReminderArmed(2), "0");
  SetFlag(orvenda::flag::WeekOverflowRule, "0");
  StartAndRoute();
  Store().SetFlag(orvenda::flag::MiniModeActive, "1");
  Store().SetSubject(orvenda::Parity::Even, 7, "化学");
  const auto expected = FlagsAtExit();
  headless::Session& vs = world.Attach("Velmora", folder.Text());
  velmora::App velmora(vs);
  velmora.Start();
  // The about box is loaded so that a window besides the main one must be unloaded as well.
  Do([&] { app->AboutBox().Show(); });
  ASSERT_FALSE(Main().ControlBox());

  app->MainWindow().RequestClose(GetParam().unloadMode);
  // Delivers the close posted to the companion, so velmora ends too.
  world.RunPending();

  EXPECT_TRUE(app->Ended());
  EXPECT_EQ(FileItems("critical.bin"), expected);
  EXPECT_EQ(FileSubject(orvenda::Parity::Even, 7), "化学");
  for (forms::Form* f : app->Forms()) EXPECT_FALSE(f->IsLoaded()) << f->Name();
  EXPECT_TRUE(velmora.Ended());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, MainWindowClosed,
    ::testing::Values(MainWindowClose{"TheSystemsCloseCommand", forms::vbFormControlMenu},
                      MainWindowClose{"TheSessionsEnd", forms::vbAppWindows},
                      MainWindowClose{"AnotherProgramsRequest", forms::vbFormCloseRequest}),
    [](const auto& info) { return std::string(info.param.name); });

// A change the person confirms is written at once, whole, as the exit writes it, and once per
// action; what the person does not confirm waits for the exit.
struct SaveCase {
  const char* name;
  // act performs one action on the running program; writes is the number of whole store writes it
  // must cause.
  std::function<void(RunningProgram&)> act;
  int writes;
};
void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

// Makes the fixture's protected members public so that the free helpers and the lambdas in
// kSaveCases can drive it.
class ConfirmedChanges : public RunningProgram, public ::testing::WithParamInterface<SaveCase> {
 public:
  void Act(const std::function<void()>& code) { Do(code); }
  headless::Driver& D() { return *drive; }
  headless::VirtualDesktop& World() { return world; }
  orvenda::App& A() { return *app; }
};

TEST_P(ConfirmedChanges, AreWrittenWholeOncePerAction) {
  const SaveCase& c = GetParam();
  SetFlag(orvenda::flag::ModifyMode, "1");
  RunToFirstWindow();
  // When writes is zero the files are not compared, since nothing was written.
  EXPECT_EQ(StoreWritesOf(folder, world, [&] { c.act(*this); }), c.writes);
  if (c.writes > 0) ExpectFilesHoldTheStore(folder, Store());
}

void OpenEditor(ConfirmedChanges& t) {
  t.Act([&] { t.A().CourseEditor().Show(); });
}
void OpenChange(ConfirmedChanges& t) {
  // Stores the password field SealNewPassword makes from "old1" and "a", with PasswordSet on, so
  // the change window starts from a set password; PasswordChanged then types "old1" as the old
  // one.
  t.A().Store().SetText(orvenda::text::Password, password::SealNewPassword("old1", "a").password);
  t.A().Store().SetFlag(orvenda::flag::PasswordSet, "1");
  t.Act([&] {
    t.A().PasswordChange().Show();
    t.A().PasswordChange().ChangeLayout();
  });
}

const SaveCase kSaveCases[] = {
    {"CourseEditorApply",
     [](RunningProgram& p) {
       // The case receives a RunningProgram; the downcast holds because the test passes its own
       // ConfirmedChanges object.
       auto& t = static_cast<ConfirmedChanges&>(p);
       OpenEditor(t);
       t.A().CourseEditor().SubjectBox(orvenda::Parity::Odd, 0).Text("物理");
       t.D().Click("Form10.Command2");
     },
     1},
    {"AdvancedOk",
     [](RunningProgram& p) {
       auto& t = static_cast<ConfirmedChanges&>(p);
       OpenEditor(t);
       // Opens the advanced settings with Command6, picks item 3 of Combo10 and confirms with
       // Command7: one write.
       t.D().Click("Form10.Command6");
       t.D().Choose("Form10.Combo10", 3);
       t.D().Click("Form10.Command7");
     },
     1},
    {"ReminderSettingsOk",
     [](RunningProgram& p) {
       auto& t = static_cast<ConfirmedChanges&>(p);
       t.Act([&] { t.A().ReminderSettings().Show(); });
       t.D().Click("Form2.Command1");
     },
     1},
    {"ReminderSettingsCancel",
     [](RunningProgram& p) {
       auto& t = static_cast<ConfirmedChanges&>(p);
       t.Act([&] { t.A().ReminderSettings().Show(); });
       // Cancelling the reminder settings writes nothing, unlike the OK of the previous case.
       t.D().Click("Form2.Command2");
     },
     0},
    {"PictureChosen",
     [](RunningProgram& p) {
       auto& t = static_cast<ConfirmedChanges&>(p);
       t.Act([&] { t.A().FlowerMenu().Show(); });
       t.D().Click("Form13.Label3");
     },
     1},
    {"MiniSettingsOk",
     [](RunningProgram& p) {
       auto& t = static_cast<ConfirmedChanges&>(p);
       t.Act([&] {
         t.A().MiniSettings().Show();
         t.A().MiniSettings().Open();
       });
       // Toggles Check2, then confirms with Command2.
       t.D().Click("Form18.Check2");
       t.D().Click("Form18.Command2");
     },
     1},
    {"PasswordSet",
     [](RunningProgram& p) {
       auto& t = static_cast<ConfirmedChanges&>(p);
       t.Act([&] { t.A().PasswordSetup().Show(); });
       // Text1 and Text2 get the same "pw12", Text3 and Text4 get "q" and "a", and Command1
       // confirms.
       for (const char* box : {"Form4.Text1", "Form4.Text2"}) t.D().Type(box, "pw12");
       t.D().Type("Form4.Text3", "q");
       t.D().Type("Form4.Text4", "a");
       t.D().Click("Form4.Command1");
     },
     1},
    {"PasswordChanged",
     [](RunningProgram& p) {
       auto& t = static_cast<ConfirmedChanges&>(p);
       OpenChange(t);
       t.D().Type("Form6.Text1", "old1");
       for (const char* box : {"Form6.Text2", "Form6.Text3"}) t.D().Type(box, "new1");
       t.D().Click("Form6.Command1");
     },
     1},
    {"PasswordCancelled",
     [](RunningProgram& p) {
       auto& t = static_cast<ConfirmedChanges&>(p);
       OpenChange(t);
       // With Check1 ticked, Command1 brings up the queued question, which is answered Yes; that
       // confirmed cancel writes once.
       t.D().Click("Form6.Check1");
       t.World().AnswerBox(desktop::vbYes, "您真的想取消密码设置吗？");
       t.D().Click("Form6.Command1");
     },
     1},
    {"PasswordChangeRefused",
     [](RunningProgram& p) {
       auto& t = static_cast<ConfirmedChanges&>(p);
       OpenChange(t);
       // A wrong old password brings up a box that is answered OK, and no write follows.
       t.D().Type("Form6.Text1", "wrong");
       t.World().AnswerBox(desktop::vbOK, "您输入的原密码不正确！");
       t.D().Click("Form6.Command1");
     },
     0},
};

INSTANTIATE_TEST_SUITE_P(Cases, ConfirmedChanges, ::testing::ValuesIn(kSaveCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The store saved after a confirmed change is the one a killed program leaves: a failed file is
// told at once and reported, the others are written, and the exit tries it again.
TEST_F(ConfirmedChanges, AFileThatCannotBeWrittenLeavesTheOthersWrittenAndWaitsForTheExit) {
  // Choosing Label3 of the flower menu asks for a save, which runs on a timer, so Advance(100)
  // lets it happen. The failure shows one box and one error line naming class2.dat, and the
  // background picture in 12text.dll shows the other files were written.
  SetFlag(orvenda::flag::ModifyMode, "1");
  RunToFirstWindow();
  std::filesystem::remove(folder.File("\\class2.dat"));
  std::filesystem::create_directory(folder.File("\\class2.dat"));
  Act([&] { A().FlowerMenu().Show(); });
  world.AnswerBox(desktop::vbOK, "class2.dat");
  D().Click("Form13.Label3");
  world.Advance(100);
  ASSERT_EQ(world.boxes.size(), 1u);
  ASSERT_EQ(world.errors.size(), 1u);
  EXPECT_NE(world.errors[0].find("class2.dat"), std::string::npos) << world.errors[0];
  world.errors.clear();
  EXPECT_EQ(FileItem("12text.dll", orvenda::text::BackgroundPicture),
            Store().Text(orvenda::text::BackgroundPicture));
  // The exit tries class2.dat again, so its box needs a second OK.
  world.AnswerBox(desktop::vbOK, "class2.dat");
  Do([&] { orvenda::ExitProgram(*app); });
}

// 12text.dll holds the password's hash: whoever wrote it last, it is its owner's alone.
TEST_F(Exit, TheTextFileIsWrittenForItsOwnerOnlyAndTheOthersKeepTheirMode) {
  StartAndRoute();
  // 12text.dll is loosened to 0644 before the exit yet must end at 0600, while class1.dat keeps
  // its 0640 and critical.bin ends at 0644.
  std::filesystem::permissions(folder.File("\\12text.dll"), std::filesystem::perms(0644));
  std::filesystem::permissions(folder.File("\\class1.dat"), std::filesystem::perms(0640));
  ExitNow();
  const auto mode = [&](const char* name) {
    // Masks the status down to the owner, group and other bits, so that no special bits enter the
    // comparison.
    return std::filesystem::status(folder.File(name)).permissions() & std::filesystem::perms::all;
  };
  EXPECT_EQ(mode("\\12text.dll"), std::filesystem::perms(0600));
  EXPECT_EQ(mode("\\class1.dat"), std::filesystem::perms(0640));
  EXPECT_EQ(mode("\\critical.bin"), std::filesystem::perms(0644));
}

}  // namespace
}  // namespace orvenda::test
