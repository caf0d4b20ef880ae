#include "app/shell.h"
#include "help/tindrel.h"
#include "menueditor/velmora.h"
#include "support/program_fixture.h"

namespace orvenda::test {
namespace {

class Exit : public StartedProgram {
 protected:
  void ExitNow() {
    app->Dispatch("exit", [&] { orvenda::ExitProgram(*app); });
  }
};

TEST_F(Exit, WritesTheStoreWithTheAlarmsRearmedAndTheProgramMarkedStopped) {
  SetFlag(orvenda::flag::Countdown2Armed, "0");
  SetFlag(orvenda::flag::WeekOverflowRule, "0");
  StartAndRoute();
  Store().SetFlag(orvenda::flag::MiniModeActive, "1");
  Store().SetSubject(orvenda::Parity::Odd, 3, "物理");
  Store().AddItem(orvenda::StoreList::TextList, "an extra line");
  auto expected = Store().Items(orvenda::StoreList::FlagList);
  expected[orvenda::flag::WeekOverflowRule] = "1";
  for (int n = 1; n <= 3; ++n) {
    expected[orvenda::flag::CountdownArmed(n)] = "1";
    expected[orvenda::flag::TimeReminderArmed(n)] = "1";
  }
  expected[orvenda::flag::RunningFlag] = "0";
  expected[orvenda::flag::MiniModeActive] = "0";
  ExitNow();
  EXPECT_TRUE(app->Ended());
  EXPECT_EQ(FileItems("critical.bin"), expected);
  EXPECT_EQ(FileSubject(orvenda::Parity::Odd, 3), "物理");
  EXPECT_EQ(FileItems("12text.dll").back(), "an extra line");
}

TEST_F(Exit, UnloadsOnlyTheLoadedWindowsAndCreatesNone) {
  StartAndRoute();
  ExitNow();
  for (forms::Form* f : app->Forms()) EXPECT_FALSE(f->IsLoaded()) << f->Name();
  std::vector<std::string> created;
  for (const auto& e : world.EffectsOf("create")) created.push_back(e.detail);
  for (const char* never : {"Form2", "Form4", "Form6", "Form9", "Form18", "Form20"})
    EXPECT_EQ(std::count(created.begin(), created.end(), never), 0) << never;
}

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
  world.RunPending();
  EXPECT_FALSE(velmora.MenuNameEditor().IsLoaded());
  EXPECT_FALSE(tindrel.HelpWindow().IsLoaded());
  EXPECT_TRUE(velmora.Ended());
  EXPECT_TRUE(tindrel.Ended());
}

TEST_F(Exit, ASessionEndSavesLikeTheCloseLabelAndEndsTheProgram) {
  StartAndRoute();
  app->MiniWindow().Load();  // the mini window does not keep the program alive
  app->MainWindow().RequestClose(forms::vbAppWindows);
  EXPECT_TRUE(app->Ended());
  EXPECT_EQ(FileItem("critical.bin", orvenda::flag::RunningFlag), "0");
  const size_t boxes = world.boxes.size();
  world.Advance(10'000);  // no timer creates a window again
  EXPECT_EQ(world.boxes.size(), boxes);
  EXPECT_EQ(world.ArmedTimers(), 0u);
}

TEST_F(Exit, AFileThatCannotBeWrittenIsReportedAndTheOthersAreWritten) {
  StartAndRoute();
  std::filesystem::remove(folder.File("\\class2.dat"));
  std::filesystem::create_directory(folder.File("\\class2.dat"));
  Store().SetStartWeek(orvenda::Parity::Odd, 0, "7");
  world.AnswerBox(desktop::vbOK, "class2.dat");
  ExitNow();
  EXPECT_EQ(FileStartWeek(orvenda::Parity::Odd, 0), "7");
  EXPECT_EQ(FileItem("critical.bin", orvenda::flag::RunningFlag), "0");
}

}  // namespace
}  // namespace orvenda::test
