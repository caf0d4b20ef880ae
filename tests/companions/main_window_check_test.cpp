// Both companions run only beside the main program: its window is found by its exact caption
// among our own programs' windows, hidden ones too.
#include "companion_fixture.h"
#include "support/shipped_folder.h"

namespace orvenda::test {
namespace {

struct MainWindowCase {
  const char* name;
  bool mainProgram;  // a window of our programs with the caption below
  bool shown;
  const char* caption;
  bool runs;
};
void PrintTo(const MainWindowCase& c, std::ostream* os) { *os << c.name; }

class MainWindowCheck : public CompanionTest,
                        public ::testing::WithParamInterface<MainWindowCase> {};

const MainWindowCase kMainWindowCases[] = {
    {"NoMainProgram", false, false, "", false},
    {"MainWindowShown", true, true, "Orvenda v1.23", true},
    {"MainWindowHidden", true, false, "Orvenda v1.23", true},
    {"CaptionOnlyBeginsWithIt", true, true, "Orvenda v1.23 (副本)", false},
    {"CaptionInOtherCase", true, true, "orvenda v1.23", false},
};

TEST_P(MainWindowCheck, VelmoraStartsOrRefusesWithItsMessage) {
  const MainWindowCase& c = GetParam();
  if (c.mainProgram) StartMainProgram(c.shown, c.caption);
  const std::string before = MenuBytes();
  if (!c.runs) world.AnswerBox(desktop::vbOK);
  StartVelmora();
  if (c.runs) {
    EXPECT_TRUE(Shown(velmora->MenuNameEditor()));
    EXPECT_FALSE(velmora->Ended());
    EXPECT_TRUE(world.boxes.empty());
    return;
  }
  ASSERT_EQ(world.boxes.size(), 1u);
  EXPECT_EQ(world.boxes[0].text, "Orvenda配置程序必须运行在Orvenda环境下，请您先启动Orvenda");
  EXPECT_EQ(world.boxes[0].title, "Velmora");
  EXPECT_EQ(world.boxes[0].style, 64);
  EXPECT_TRUE(velmora->Ended());
  EXPECT_FALSE(velmora->MenuNameEditor().Peek().visible);
  EXPECT_EQ(velmora->MenuNameEditor().MenuLines.PeekItems().size(), 0u);  // menu.dll not read
  EXPECT_EQ(MenuBytes(), before);
}

TEST_P(MainWindowCheck, TindrelStartsOrRefusesWithItsMessage) {
  const MainWindowCase& c = GetParam();
  if (c.mainProgram) StartMainProgram(c.shown, c.caption);
  if (!c.runs) world.AnswerBox(desktop::vbOK);
  StartTindrel();
  if (c.runs) {
    EXPECT_TRUE(Shown(tindrel->HelpWindow()));
    EXPECT_FALSE(tindrel->Ended());
    EXPECT_TRUE(world.boxes.empty());
    return;
  }
  ASSERT_EQ(world.boxes.size(), 1u);
  EXPECT_EQ(world.boxes[0].text, "Orvenda帮助程序必须运行在Orvenda环境下，请您先启动Orvenda");
  EXPECT_EQ(world.boxes[0].title, "Tindrel");
  EXPECT_EQ(world.boxes[0].style, 64);
  EXPECT_TRUE(tindrel->Ended());
  EXPECT_FALSE(tindrel->HelpWindow().Peek().visible);
  EXPECT_TRUE(tindrel->HelpWindow().Panels[0].PeekLabel().caption.empty());  // no load ran
}

INSTANTIATE_TEST_SUITE_P(Cases, MainWindowCheck, ::testing::ValuesIn(kMainWindowCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The main program's exit asks one window of each caption to close; a further window of either
// companion stays open and goes on working alone. Velmora closes without writing.
TEST_F(CompanionTest, AClosingMainProgramClosesOneWindowOfEachCompanion) {
  StartMainProgram();
  StartVelmora();
  const std::string before = MenuBytes();
  headless::Driver(*velmora).Type("Form1.Text1", "改名\r");
  tindrel::App first(world.Attach("Tindrel", folder.Text()));
  tindrel::App second(world.Attach("Tindrel", folder.Text()));
  first.Start();
  second.Start();
  for (const char* caption : {"Velmora", "Orvenda--帮助"})
    world.PostClose(world.FindWindow(caption));
  world.RunPending();
  EXPECT_TRUE(velmora->Ended());
  EXPECT_EQ(MenuBytes(), before);
  EXPECT_NE(first.Ended(), second.Ended());
  EXPECT_TRUE(world.boxes.empty());
}

// A companion started again in one run replaces its first program: the desktop's directory then
// reaches the second only, never the program that is gone.
TEST_F(CompanionTest, ACompanionStartedAgainIsTheOneFoundAndClosed) {
  StartMainProgram();
  StartVelmora();
  StartTindrel();
  StartVelmora();  // the first Velmora is destroyed without having ended
  StartTindrel();
  ASSERT_TRUE(Shown(velmora->MenuNameEditor()));
  ASSERT_TRUE(Shown(tindrel->HelpWindow()));
  desktop::WindowDirectory& windows = world.Attach("Orvenda", folder.Text()).windows();
  for (const char* caption : {"Velmora", "Orvenda--帮助"}) {
    const uint64_t found = windows.FindWindow(caption);
    ASSERT_NE(found, 0u) << caption;
    EXPECT_TRUE(windows.PostClose(found)) << caption;
  }
  world.RunPending();
  EXPECT_TRUE(velmora->Ended());
  EXPECT_TRUE(tindrel->Ended());
  EXPECT_EQ(windows.FindWindow("Velmora"), 0u);
}

// Each program folder has its own main program and companions: a program finds the windows of
// its own folder only.
TEST_F(CompanionTest, ProgramsOfAnotherFolderAreNotFound) {
  ShippedProgramFolder other;
  StandInProgram otherMain(world.Attach("Orvenda", other.Text()), "Orvenda v1.23");
  otherMain.Dispatch("test", [&] { otherMain.window.Show(); });
  world.AnswerBox(desktop::vbOK, "请您先启动Orvenda");
  StartVelmora();
  EXPECT_TRUE(velmora->Ended());

  StartMainProgram();
  StartVelmora();
  ASSERT_TRUE(Shown(velmora->MenuNameEditor()));
  desktop::WindowDirectory& otherWindows = world.Attach("Orvenda", other.Text()).windows();
  EXPECT_EQ(otherWindows.FindWindow("Velmora"), 0u);
  EXPECT_NE(world.Attach("Orvenda", folder.Text()).windows().FindWindow("Velmora"), 0u);
}

}  // namespace
}  // namespace orvenda::test
