/*
 * Tests the main window's frame through the MainWindow fixture: the close and minimise labels, the
 * title strip that drags the window, the background's right press that opens the main menu, and
 * which chrome controls hide which menus as the pointer passes. Frame adds a reader of recorded
 * effect details and a helper that opens the main menu and two submenus together. Most cases are
 * parameterised tables of control, button and outcome. PressedLook fills five cells with a course
 * before checking that a pressed label keeps a border until its release.
 */
#include <algorithm>

#include "app/host_window.h"
#include "menus/love_menu.h"
#include "menus/main_menu.h"
#include "menus/picture_collection_menu.h"
#include "password/password_menu.h"
#include "support/main_window_fixture.h"

namespace orvenda::test {
namespace {

using forms::vbLeftButton;
using forms::vbMiddleButton;
using forms::vbRightButton;

class Frame : public MainWindow {
 protected:
  // Keeps only the detail strings of one kind of effect, in recorded order.
  std::vector<std::string> Details(const std::string& what) {
    std::vector<std::string> out;
    for (const auto& e : world.EffectsOf(what)) out.push_back(e.detail);
    return out;
  }
  void OpenMenus() {
    // All three menus are shown in one Do call so each menu test starts with them open.
    Do([&] {
      app->MainMenu().Show();
      app->PictureCollectionMenu().Show();
      app->PasswordMenu().Show();
    });
  }
};

TEST_F(Frame, TheCloseLabelSavesUnloadsOnlyLoadedWindowsAndEnds) {
  Store().SetSubject(orvenda::Parity::Odd, 3, "物理");
  // Counting create effects first shows that closing created no window just to unload it.
  const size_t created = world.EffectsOf("create").size();
  Drive().Click("Form1.Label52");
  EXPECT_TRUE(app->Ended());
  EXPECT_EQ(world.EffectsOf("create").size(), created) << "a window was created to be closed";
  for (forms::Form* f : app->Forms()) EXPECT_FALSE(f->IsLoaded()) << f->Name();
  // A subject set only in the store before the click is found in the file, so closing saves; the
  // running flag is written as "0".
  EXPECT_EQ(FileSubject(orvenda::Parity::Odd, 3), "物理");
  EXPECT_EQ(FileItem("critical.bin", orvenda::flag::RunningFlag), "0");
}

TEST_F(Frame, TheMinimiseLabelMinimisesThenPlaysTheCameraSound) {
  std::vector<forms::WindowState> stateWhenPlayed;
  // The old hook is wrapped, so the sound still plays while the window state at that moment is
  // recorded; a single Minimized entry shows the minimise came first.
  auto play = app->HostWindow().SoundPlayer.play;
  app->HostWindow().SoundPlayer.play = [&](const std::string& file) {
    stateWhenPlayed.push_back(Main().Peek().windowState);
    play(file);
  };
  // The main menu is opened first so the label's effect on it can be seen.
  Drive().ClickAt("Form1.Image1", 500, 500, vbRightButton);
  ASSERT_TRUE(Shown(app->MainMenu()));
  Drive().Click("Form1.Label91");
  EXPECT_EQ(Main().WindowState(), forms::WindowState::Minimized);
  EXPECT_EQ(stateWhenPlayed, std::vector<forms::WindowState>{forms::WindowState::Minimized});
  EXPECT_EQ(Details("sound"), std::vector<std::string>{folder.Text() + "\\CAMERA.wav"});
  EXPECT_FALSE(Shown(app->MainMenu()));                  // the pointer passed over the label
  EXPECT_EQ(Main().MinimiseLabel.ForeColor(), 0xC000u);  // the released look stays
  const std::string clock = Main().ClockLine.Caption();
  world.Advance(1000);  // minimised, it keeps ticking
  // The clock line's caption changes after a second, so its timer keeps running while minimised.
  EXPECT_NE(Main().ClockLine.Caption(), clock);
}

class FrameLabels : public Frame, public ::testing::WithParamInterface<std::string> {};

// Steps one label through hover colour without border, pressed with a border and three-D look,
// released colour and flat, then the idle colour once the pointer reaches Image4.
TEST_P(FrameLabels, LookHoveredHeldReleasedAndIdle) {
  forms::Label& l = L("Form1." + GetParam());
  EXPECT_EQ(l.Appearance(), forms::Appearance::Flat) << "as laid out";
  Drive().MoveTo(l.FullName());
  EXPECT_EQ(l.ForeColor(), 0xFFFF80u);
  EXPECT_EQ(l.BorderStyle(), 0);
  // The right button, so that no click follows.
  Drive().Press(l.FullName(), vbRightButton);
  EXPECT_EQ(l.ForeColor(), 0xFFFF80u);
  EXPECT_EQ(l.BorderStyle(), 1);
  EXPECT_EQ(l.Appearance(), forms::Appearance::ThreeD);
  Drive().Release(l.FullName(), vbRightButton);
  EXPECT_EQ(l.ForeColor(), 0xC000u);
  EXPECT_EQ(l.BorderStyle(), 0);
  EXPECT_EQ(l.Appearance(), forms::Appearance::Flat);
  Drive().MoveTo("Form1.Image4");
  EXPECT_EQ(l.ForeColor(), 0xC0C000u);
}

// The close and minimise labels share these looks.
INSTANTIATE_TEST_SUITE_P(CloseAndMinimise, FrameLabels, ::testing::Values("Label52", "Label91"));

TEST_F(Frame, ARightPressOnTheBackgroundOpensTheMainMenuAtThePointer) {
  Do([&] { Main().Move(12000, 600); });  // the menu then reaches past the screen's edge
  Drive().ClickAt("Form1.Image1", 500, 1000, vbRightButton);
  ASSERT_TRUE(Shown(app->MainMenu()));
  // The menu's corner is the window's position plus the point clicked, 12000+500 and 600+1000,
  // with no shift to keep it on screen.
  EXPECT_EQ(app->MainMenu().Left(), 12000 + 500);
  EXPECT_EQ(app->MainMenu().Top(), 600 + 1000);
  EXPECT_EQ(Main().MousePointer(), forms::MousePointer::Default);
  Drive().ClickAt("Form1.Image1", 700, 700);  // a left click hides it and opens nothing
  EXPECT_FALSE(Shown(app->MainMenu()));
  EXPECT_EQ(Main().MousePointer(), forms::MousePointer::Default);
}

struct PressCase {
  std::string control;
  int button;
  bool moves;
};
void PrintTo(const PressCase& c, std::ostream* os) { *os << c.control << " button " << c.button; }

class TitleStrip : public Frame, public ::testing::WithParamInterface<PressCase> {};

// Only a left press on Image4 or Label90 records one move effect for Form1; any button's press
// hides the main menu yet leaves the picture collection menu open.
TEST_P(TitleStrip, ALeftPressDragsTheWindowAndAnyPressHidesTheMainMenu) {
  OpenMenus();
  Drive().Press("Form1." + GetParam().control, GetParam().button);
  EXPECT_EQ(Details("move"),
            GetParam().moves ? std::vector<std::string>{"Form1"} : std::vector<std::string>{});
  EXPECT_FALSE(Shown(app->MainMenu()));
  EXPECT_TRUE(Shown(app->PictureCollectionMenu()));
}

INSTANTIATE_TEST_SUITE_P(Cases, TitleStrip,
                         ::testing::Values(PressCase{"Image4", vbLeftButton, true},
                                           PressCase{"Image4", vbRightButton, false},
                                           PressCase{"Label90", vbLeftButton, true},
                                           PressCase{"Label90", vbRightButton, false},
                                           PressCase{"Label90", vbMiddleButton, false}));

struct ChromeCase {
  std::string control;
  bool mainMenuShown, submenusShown;
  std::optional<std::pair<float, float>> at = {};  // the centre when not given
};
void PrintTo(const ChromeCase& c, std::ostream* os) { *os << c.control; }

class Chrome : public Frame, public ::testing::WithParamInterface<ChromeCase> {};

TEST_P(Chrome, ThePointerOnTheWindowsChromeHidesTheMenus) {
  OpenMenus();
  const ChromeCase& c = GetParam();
  if (c.at)
    Drive().MoveTo("Form1." + c.control, c.at->first, c.at->second);
  else
    Drive().MoveTo("Form1." + c.control);
  EXPECT_EQ(Shown(app->MainMenu()), GetParam().mainMenuShown);
  EXPECT_EQ(Shown(app->PictureCollectionMenu()), GetParam().submenusShown);
  EXPECT_EQ(Shown(app->PasswordMenu()), GetParam().submenusShown);
}

// Most chrome hides only the main menu; Label93 and Label94 hide the submenus too, the background
// at 500,500 hides only the submenus, and Label53 and Label90 hide nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, Chrome,
    ::testing::Values(ChromeCase{"Image4", false, true}, ChromeCase{"Image2", false, true},
                      ChromeCase{"Label89", false, true}, ChromeCase{"Label52", false, true},
                      ChromeCase{"Label91", false, true}, ChromeCase{"Label93", false, false},
                      ChromeCase{"Label94", false, false},
                      ChromeCase{"Image1", true, false, {{500, 500}}},
                      ChromeCase{"Label53", true, true}, ChromeCase{"Label90", true, true}),
    [](const auto& info) { return info.param.control; });

// Label94 returns both labels to idle, whereas after Label93 the close label keeps its hover
// colour.
TEST_F(Frame, TheRightEdgeStripPutsTheCloseAndMinimiseLabelsBackToIdle) {
  Drive().MoveTo("Form1.Label52");
  Drive().MoveTo("Form1.Label91");
  Drive().MoveTo("Form1.Label94");
  EXPECT_EQ(Main().CloseLabel.ForeColor(), 0xC0C000u);
  EXPECT_EQ(Main().MinimiseLabel.ForeColor(), 0xC0C000u);
  Drive().MoveTo("Form1.Label52");
  Drive().MoveTo("Form1.Label93");  // the left one does not
  EXPECT_EQ(Main().CloseLabel.ForeColor(), 0xFFFF80u);
}

// The pressed look of the labels that act as buttons.
struct PressedCase {
  std::string label;
  int button;
};
void PrintTo(const PressedCase& c, std::ostream* os) { *os << c.label << " button " << c.button; }

class PressedLook : public Frame, public ::testing::WithParamInterface<PressedCase> {
 protected:
  void SetUp() override {
    Frame::SetUp();
    ShowAllCourses("1");
    for (int cell = 25; cell <= 29; ++cell) SetCourse(cell, "课", "1", "18");  // lines shown
    world.Advance(1000);
  }
};

TEST_P(PressedLook, ABorderFromAnyButtonsPressToItsRelease) {
  forms::Label& l = L("Form1." + GetParam().label);
  Drive().Press(l.FullName(), GetParam().button);
  // The colour at press is kept to show that the release changes only the border.
  const forms::Color hovered = l.ForeColor();
  EXPECT_EQ(l.BorderStyle(), 1);
  // The release goes to the pressed label wherever the pointer is.
  Drive().Release("Form1.Label20", GetParam().button);
  EXPECT_EQ(l.BorderStyle(), 0);
  EXPECT_EQ(l.ForeColor(), hovered);
  // GridCell(19) stays without a border, so the release presses nothing where it lands.
  EXPECT_EQ(Main().GridCell(19).BorderStyle(), 0);
}

// Left, right and middle presses all count, on grid cells and other button-like labels alike.
INSTANTIATE_TEST_SUITE_P(
    Labels, PressedLook,
    ::testing::Values(PressedCase{"Label1", vbLeftButton}, PressedCase{"Label35", vbRightButton},
                      PressedCase{"Label36", vbMiddleButton}, PressedCase{"Label40", vbLeftButton},
                      PressedCase{"Label41", vbRightButton}, PressedCase{"Label42", vbLeftButton},
                      PressedCase{"Label80", vbLeftButton}, PressedCase{"Label82", vbRightButton}),
    [](const auto& info) { return info.param.label + "_" + std::to_string(info.param.button); });

// A right press and release on Label7 leaves GridCell(6) in its colour with no border, and the
// other week-range lines, Label79 and Label83, take no border when pressed.
TEST_F(PressedLook, AHighlightedCellKeepsItsColourAndOtherWeekRangeLinesShowNothing) {
  Drive().Press("Form1.Label7", vbRightButton);
  EXPECT_EQ(Main().GridCell(6).ForeColor(), 0xFFFFu);
  Drive().Release("Form1.Label7", vbRightButton);
  EXPECT_EQ(Main().GridCell(6).ForeColor(), 0xFFFFu);
  EXPECT_EQ(Main().GridCell(6).BorderStyle(), 0);
  for (const char* line : {"Form1.Label79", "Form1.Label83"}) {
    Drive().Press(line);
    EXPECT_EQ(L(line).BorderStyle(), 0) << line;
    Drive().Release(line);
  }
}

}  // namespace
}  // namespace orvenda::test
