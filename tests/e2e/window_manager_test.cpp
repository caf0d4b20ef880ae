// The real programs on a real desktop: an X server with the openbox window manager, driven with the
// mouse and keys as a person would. What only a window manager shows: moves it carries out, the
// frames it draws, minimising, focus and stacking.
#include <gtest/gtest.h>
#include <signal.h>

#include <memory>
#include <string>
#include <vector>

#include "real_program.h"
#include "window_manager_run.h"

namespace orvenda::test {
namespace {

constexpr const char* kLogin = "Orvenda--管理员登录";
constexpr const char* kCourseEditor = "Orvenda--课程属性";

class WindowManagerRun : public WindowManagerFolderRun {
 protected:
  // Mini mode at the top-left corner in the built-in colours, nothing else at start.
  void StartInMiniMode() {
    SetItem("critical.bin", 26, "1");
    SetItem("12text.dll", 49, "左上角");
    Start();
  }

  // A person's drag on the bottom right corner of the window's frame, outwards by (dx, dy); the
  // window manager has handled it on return.
  void DragFrameCorner(Window w, int dx, int dy) {
    desktop->Quiet(w);
    const Rect outer = Outer(w);
    const int x = outer.x + outer.width - 1, y = outer.y + outer.height - 1;
    desktop->MoveTo(x, y);
    desktop->Press();
    for (int step = 1; step <= 10; ++step) desktop->MoveTo(x + dx * step / 10, y + dy * step / 10);
    desktop->Release();
    desktop->Settle();
  }
};

// ---------------------------------------------------------------- the mini window

TEST_F(WindowManagerRun, ADoubleClickOnTheMiniWindowsBackgroundLeavesMiniMode) {
  StartInMiniMode();
  const Window mini = desktop->WaitFor(kMini);
  ASSERT_NE(mini, 0u) << Errors();

  ASSERT_TRUE(LeaveMiniMode(mini)) << Errors();

  EXPECT_NE(desktop->WaitFor(kMain), 0u) << Errors();
  EXPECT_TRUE(desktop->WaitGone(kMini));
}

TEST_F(WindowManagerRun, TheMiniWindowDraggedAwayReturnsToItsCorner) {
  StartInMiniMode();
  const Window mini = desktop->WaitFor(kMini);
  ASSERT_NE(mini, 0u) << Errors();
  const Rect corner = desktop->ClientRect(mini);
  ASSERT_EQ(corner.x, 0);
  ASSERT_EQ(corner.y, 0);

  // Pressed on the background and dragged: the window manager moves the window with the pointer,
  // from the step after the one where the program has asked it to.
  ASSERT_TRUE(desktop->WaitClickable(mini, kMiniBackgroundX, kMiniBackgroundY));
  const auto [x, y] = At(mini, kMiniBackgroundX, kMiniBackgroundY);
  desktop->MoveTo(x, y);
  desktop->Press();
  bool moved = false;
  for (int step = 1; step <= 60 && !moved; ++step) {
    desktop->MoveTo(x + 5 * step, y + 4 * step);
    desktop->Quiet(mini);
    moved = desktop->ClientRect(mini).x > 0;
  }
  desktop->MoveTo(x + 320, y + 260);
  WaitUntil([&] { return desktop->ClientRect(mini).x >= 300; });
  desktop->Release();
  ASSERT_TRUE(moved) << "the window manager did not move the mini window";

  // The window goes back to its corner at the next tick of its clock.
  EXPECT_TRUE(WaitUntil([&] { return desktop->ClientRect(mini) == corner; }))
      << "still at " << desktop->ClientRect(mini).x << "," << desktop->ClientRect(mini).y;
}

// ---------------------------------------------------------------- frames

TEST_F(WindowManagerRun, TheSplashHasItsBorderButNoTitleBar) {
  const pid_t program = Start().Pid();
  // The splash, the program's first window and the one before the main window, is there for a
  // second and a half. Its frame and client area are read with the desktop frozen the moment the
  // window manager has framed it, so that they are the splash's however soon it goes after.
  std::vector<long> extents;
  Rect client;
  ASSERT_TRUE(WaitUntil([&] {
    return desktop->Frozen([&] {
      for (Window w : desktop->Stacking())
        if (desktop->PidOf(w) == program && desktop->Title(w) != kMain &&
            desktop->State(w) == NormalState && (extents = desktop->FrameExtents(w)).size() == 4) {
          client = desktop->ClientRect(w);
          return true;
        }
      return false;
    });
  })) << "the splash was never seen framed\n"
      << Errors();

  // A border of the same width all round: no title bar above.
  EXPECT_EQ(extents[2], extents[0]) << "a title bar of " << extents[2] - extents[0] << " pixels";
  EXPECT_EQ(extents[3], extents[0]);
  // The design's 6930 × 4140 twips less its border of 3 pixels on each side.
  EXPECT_EQ(client.width, Px(6930) - 6);
  EXPECT_EQ(client.height, Px(4140) - 6);
}

// A window with a frame of the system, how to open it, the client area of its design in twips,
// whether its design has a minimise button, and where its design puts its client area on the
// screen, in twips, where the design gives a place (-1 where it does not).
struct FramedWindow {
  const char* name;
  const char* title;
  enum class Opened { AtStartWithAPassword, FromTheMainMenu, FromTheMiniWindow } opened;
  int menuRow;
  int clientWidth, clientHeight;
  bool minButton;
  int clientLeft = -1, clientTop = -1;
};

void PrintTo(const FramedWindow& w, std::ostream* out) { *out << w.name; }

class FramedWindowRun : public WindowManagerRun,
                        public ::testing::WithParamInterface<FramedWindow> {};

TEST_P(FramedWindowRun, HasTheClientAreaOfItsDesignAndOffersOnlyItsButtons) {
  const FramedWindow& design = GetParam();
  Window w = 0;
  switch (design.opened) {
    case FramedWindow::Opened::AtStartWithAPassword:
      SetItem("critical.bin", 7, "1");
      SetItem("12text.dll", 15, "abc");
      Start();
      break;
    case FramedWindow::Opened::FromTheMainMenu: {
      Start();
      const Window main = desktop->WaitForFocused(kMain);
      ASSERT_NE(main, 0u) << Errors();
      const Window menu = OpenMainMenu(main);
      ASSERT_NE(menu, 0u) << Errors();
      ASSERT_TRUE(ClickMenuRow(menu, design.menuRow)) << Errors();
      break;
    }
    case FramedWindow::Opened::FromTheMiniWindow: {
      StartInMiniMode();
      const Window mini = desktop->WaitFor(kMini);
      ASSERT_NE(mini, 0u) << Errors();
      OpenMiniSettings(mini);
      break;
    }
  }
  // Each of them takes the focus when it comes: the window manager is done with it once it has.
  w = desktop->WaitForFocused(design.title);
  ASSERT_NE(w, 0u) << Errors();

  // The client area is the design's, whatever frame the window manager draws around it, and so is
  // its place on the screen where the design gives one.
  const Rect client = desktop->ClientRect(w);
  EXPECT_EQ(client.width, Px(design.clientWidth));
  EXPECT_EQ(client.height, Px(design.clientHeight));
  if (design.clientLeft >= 0) {
    EXPECT_EQ(client.x, Px(design.clientLeft));
    EXPECT_EQ(client.y, Px(design.clientTop));
  }

  // Every one of these windows keeps its size: the window manager is asked for that size as the
  // least and the most, and offers neither a resize nor a maximise.
  const auto [least, most] = desktop->SizeLimits(w);
  EXPECT_EQ(least, (Rect{0, 0, client.width, client.height}));
  EXPECT_EQ(most, (Rect{0, 0, client.width, client.height}));
  for (const std::string& action : desktop->AllowedActions(w))
    for (const char* never :
         {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"})
      EXPECT_NE(action, never);
  // A drag on the frame's corner and a maximise leave it as it is, where it is.
  DragFrameCorner(w, 50, 40);
  EXPECT_EQ(desktop->ClientRect(w), client);
  desktop->AskToMaximise(w);
  desktop->Settle();
  EXPECT_EQ(desktop->ClientRect(w), client);

  const auto motif = desktop->Motif(w);
  ASSERT_TRUE(motif.has_value());
  const bool minimiseAsked =
      (motif->flags & MotifHints::kFunctions) && (motif->functions & MotifHints::kMinimiseFunction);
  const bool minimiseShown = (motif->flags & MotifHints::kDecorations) &&
                             (motif->decorations & MotifHints::kMinimiseButton);
  EXPECT_EQ(minimiseAsked, design.minButton);
  EXPECT_EQ(minimiseShown, design.minButton);
  if (design.minButton) return;

  // Minimised all the same (a window manager that draws its own buttons): it comes back, and so
  // does the main window it may have taken along.
  {
    WindowManagerDesktop::StateWatch watch(*desktop, w);
    desktop->AskToMinimise(w);
    ASSERT_TRUE(watch.WaitForChange()) << "the window manager did not minimise it";
  }
  EXPECT_TRUE(WaitUntil([&] { return desktop->State(w) == NormalState; })) << "left minimised";
  EXPECT_TRUE(WaitUntil([&] {
    const Window main = desktop->Find(kMain);
    return design.opened == FramedWindow::Opened::AtStartWithAPassword || main != 0;
  })) << "the main window was left minimised";
}

using Opened = FramedWindow::Opened;
const FramedWindow kFramedWindows[] = {
    {"Login", kLogin, Opened::AtStartWithAPassword, 0, 4680, 3105, false},
    {"Velmora", "Velmora", Opened::FromTheMainMenu, 2, 5535, 3765, true, 4590, 3375},
    {"CountdownSettings", "Orvenda--倒计时设置", Opened::FromTheMainMenu, 3, 7575, 3915, false},
    {"CourseEditor", kCourseEditor, Opened::FromTheMainMenu, 5, 7485, 3915, false},
    {"AboutBox", "关于Orvenda", Opened::FromTheMainMenu, 9, 6735, 4815, false},
    {"Tindrel", "Orvenda--帮助", Opened::FromTheMainMenu, 10, 6150, 5775, true},
    {"MiniSettings", kMiniSettings, Opened::FromTheMiniWindow, 0, 7695, 3600, true},
};

std::string FramedWindowName(const ::testing::TestParamInfo<FramedWindow>& info) {
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Windows, FramedWindowRun, ::testing::ValuesIn(kFramedWindows),
                         FramedWindowName);

// ---------------------------------------------------------------- the main window

// The main window has no close box, and still closes on the window manager's close as on its own
// close label: the flags set and the eight store files written, the companions closed, the
// program ended.
enum class CloseBy { AltF4, TheWindowManagersCloseCommand };
const char* NameOf(CloseBy c) {
  return c == CloseBy::AltF4 ? "AltF4" : "TheWindowManagersCloseCommand";
}
void PrintTo(CloseBy c, std::ostream* out) { *out << NameOf(c); }

class MainWindowClose : public WindowManagerRun, public ::testing::WithParamInterface<CloseBy> {};

TEST_P(MainWindowClose, SavesClosesTheCompanionsAndEndsTheProgram) {
  SetItem("critical.bin", 10, "0");  // the week-overflow rule
  SetItem("critical.bin", 14, "0");  // the first time reminder, acknowledged
  RealProgram& orvenda = Start();
  const Window main = desktop->WaitForFocused(kMain);
  ASSERT_NE(main, 0u) << Errors();
  const Window menu = OpenMainMenu(main);
  ASSERT_NE(menu, 0u) << Errors();
  ASSERT_TRUE(ClickMenuRow(menu, 2));  // the menu names: Velmora
  // Velmora takes the focus when it comes; only then is the main window made the active one.
  ASSERT_NE(desktop->WaitForFocused("Velmora"), 0u) << Errors();
  ASSERT_TRUE(ClickIn(main, 200, Px(6960) + 8));  // the status line
  ASSERT_TRUE(desktop->WaitFocused(main)) << "the keyboard is with window " << desktop->Active();

  if (GetParam() == CloseBy::AltF4)
    ASSERT_TRUE(desktop->ChordIn(main, XK_Alt_L, XK_F4));
  else
    desktop->AskToClose(main);

  ASSERT_TRUE(orvenda.WaitExit(30s)) << "still running\n" << Errors();
  EXPECT_EQ(orvenda.Ending(), "exit 0");
  EXPECT_TRUE(desktop->WaitGone("Velmora"));
  const auto flags = Items("critical.bin");
  ASSERT_GT(flags.size(), 30u);
  EXPECT_EQ(flags[6], "0");  // no longer running
  for (int item = 10; item <= 16; ++item) EXPECT_EQ(flags[item], "1") << item;
  EXPECT_EQ(flags[30], "0");  // mini mode inactive
}

INSTANTIATE_TEST_SUITE_P(Ways, MainWindowClose,
                         ::testing::Values(CloseBy::AltF4, CloseBy::TheWindowManagersCloseCommand),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

// Dragged away by its title strip and dropped back where it was: the program knows where the
// window is, and the main menu opens at the pointer as before.
TEST_F(WindowManagerRun, TheMainMenuOpensAtThePointerAfterTheMainWindowIsDraggedAwayAndBack) {
  Start();
  const Window main = desktop->WaitForFocused(kMain);
  ASSERT_NE(main, 0u) << Errors();
  const Window menu = OpenMainMenu(main);
  ASSERT_NE(menu, 0u) << Errors();
  const Rect before = desktop->ClientRect(menu);
  ASSERT_TRUE(ClickIn(main, 690, 400));  // a click on the background, clear of the menu, closes it
  ASSERT_TRUE(desktop->WaitGone("ZorMenu1"));

  constexpr int kTitleStripX = 248, kTitleStripY = 6;
  ASSERT_TRUE(DragWindowBy(main, kTitleStripX, kTitleStripY, 100, 80));
  ASSERT_TRUE(DragWindowBy(main, kTitleStripX, kTitleStripY, -100, -80));

  const Window again = OpenMainMenu(main);
  ASSERT_NE(again, 0u) << Errors();
  const Rect after = desktop->ClientRect(again);
  EXPECT_EQ(after.x, before.x);
  EXPECT_EQ(after.y, before.y);
}

// ---------------------------------------------------------------- focus and stacking

TEST_F(WindowManagerRun, AfterTheWrongPasswordMessageTheLoginHasTheKeyboardAgain) {
  SetItem("critical.bin", 7, "1");
  SetItem("critical.bin", 17, "1");
  SetItem("12text.dll", 15, "abc");
  Start();
  // Read-only at start, then the login again from the main menu, over the disabled main window.
  Window login = desktop->WaitForFocused(kLogin);
  ASSERT_NE(login, 0u) << Errors();
  ASSERT_TRUE(ClickIn(login, Px(1800) + 20, Px(2280) + 12));  // 取消
  ASSERT_TRUE(desktop->WaitGone(kLogin));
  const Window main = desktop->WaitForFocused(kMain);
  ASSERT_NE(main, 0u) << Errors();
  // The re-login item is enabled at the next tick of the menu's clock after the read-only start:
  // it is clicked once it lights up under the pointer.
  const Window menu = OpenMainMenu(main);
  ASSERT_NE(menu, 0u) << Errors();
  ASSERT_TRUE(WaitForLitMenuRow(menu, 8)) << Errors();
  ASSERT_TRUE(ClickMenuRow(menu, 8));
  login = desktop->WaitForFocused(kLogin);
  ASSERT_NE(login, 0u) << Errors();

  ASSERT_TRUE(desktop->TypeIn(login, "abx"));
  ASSERT_TRUE(desktop->KeyIn(login, XK_Return));
  const Window box = desktop->WaitForFocused(kMain, main);
  ASSERT_NE(box, 0u) << "no message box with the keyboard\n" << Errors();
  ASSERT_TRUE(desktop->KeyIn(box, XK_Return));
  ASSERT_TRUE(WaitUntil([&] { return desktop->Find(kMain, main) == 0; }));

  EXPECT_TRUE(desktop->WaitFocused(login)) << "the keyboard went to window " << desktop->Active();
  // What is typed now reaches the password box: the right password logs in.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(desktop->KeyIn(login, XK_BackSpace));
  ASSERT_TRUE(desktop->TypeIn(login, "abc"));
  ASSERT_TRUE(desktop->KeyIn(login, XK_Return));
  EXPECT_TRUE(desktop->WaitGone(kLogin));
}

TEST_F(WindowManagerRun, MenusStayAboveTheMainWindowWhenItIsClicked) {
  Start();
  const Window main = desktop->WaitForFocused(kMain);
  ASSERT_NE(main, 0u) << Errors();
  const Window menu = OpenMainMenu(main);
  ASSERT_NE(menu, 0u) << Errors();
  // The window-background item opens the picture-collection submenu beside it.
  ASSERT_TRUE(desktop->MoveIn(menu, 60, 16));
  ASSERT_TRUE(desktop->MoveIn(menu, 62, 16));
  const Window submenu = desktop->WaitFor("ZorMenu2");
  ASSERT_NE(submenu, 0u) << Errors();
  desktop->Quiet(submenu);

  // A click on the main window's status line, which leaves the menus open: the window manager
  // raises the main window.
  ASSERT_TRUE(ClickIn(main, 200, Px(6960) + 8));

  EXPECT_TRUE(desktop->IsAbove(menu, main));
  EXPECT_TRUE(desktop->IsAbove(submenu, main));
  EXPECT_NE(desktop->Find("ZorMenu1"), 0u);
}

TEST_F(WindowManagerRun, AClickOnTheDisabledMainWindowLeavesTheKeyboardWithTheDialog) {
  Start();
  const Window main = desktop->WaitForFocused(kMain);
  ASSERT_NE(main, 0u) << Errors();
  const Window menu = OpenMainMenu(main);
  ASSERT_NE(menu, 0u) << Errors();
  ASSERT_TRUE(ClickMenuRow(menu, 5));  // the course editor, over the disabled main window
  const Window editor = desktop->WaitForFocused(kCourseEditor);
  ASSERT_NE(editor, 0u) << Errors();

  // A click on the main window's background, which the window manager answers by focusing it.
  ASSERT_TRUE(ClickIn(main, 60, 100));
  EXPECT_TRUE(desktop->WaitFocused(editor)) << "the keyboard went to window " << desktop->Active();
  // What is typed now reaches the editor: its close button's access key closes it.
  ASSERT_TRUE(desktop->ChordIn(editor, XK_Alt_L, XK_e));
  EXPECT_TRUE(desktop->WaitGone(kCourseEditor));
}

TEST_F(WindowManagerRun, TheFileDialogOpensAboveTheMiniSettingsAndGivesTheKeyboardBack) {
  // Own colours with a background picture: the picture button is enabled.
  SetItem("critical.bin", 25, "0");
  SetItem("critical.bin", 24, "1");
  StartInMiniMode();
  const Window mini = desktop->WaitFor(kMini);
  ASSERT_NE(mini, 0u) << Errors();
  const Window settings = OpenMiniSettings(mini);
  ASSERT_NE(settings, 0u) << Errors();

  // The picture button, in the colour frame, kept above all other windows with its window.
  ASSERT_TRUE(ClickIn(settings, Px(240 + 3480) + 12, Px(240 + 2280) + 12));
  const Window dialog = desktop->WaitForFocused("打开");
  ASSERT_NE(dialog, 0u) << Errors();
  EXPECT_TRUE(desktop->IsAbove(dialog, settings));

  ASSERT_TRUE(desktop->KeyIn(dialog, XK_Escape));
  ASSERT_TRUE(desktop->WaitGone("打开"));
  EXPECT_TRUE(desktop->WaitFocused(settings))
      << "the keyboard went to window " << desktop->Active();
}

// ---------------------------------------------------------------- tooltips

// The windows that never take the focus (the mini window, the menus) show their tooltips all the
// same: a tooltip comes when the pointer rests on one of their controls.
TEST_F(WindowManagerRun, TheMiniWindowShowsItsTooltipThoughItNeverTakesTheFocus) {
  StartInMiniMode();
  const Window mini = desktop->WaitFor(kMini);
  ASSERT_NE(mini, 0u) << Errors();
  // The pointer brought to rest on the background.
  ASSERT_TRUE(desktop->MoveIn(mini, kMiniBackgroundX, kMiniBackgroundY));
  EXPECT_TRUE(desktop->WaitForTooltip()) << Errors();
}

TEST_F(WindowManagerRun, TheMainMenuShowsTheTooltipOfAnItem) {
  Start();
  const Window main = desktop->WaitForFocused(kMain);
  ASSERT_NE(main, 0u) << Errors();
  const Window menu = OpenMainMenu(main);
  ASSERT_NE(menu, 0u) << Errors();
  ASSERT_TRUE(desktop->MoveIn(menu, 40, 16 + 24 * 4));  // the course-properties item
  EXPECT_TRUE(desktop->WaitForTooltip()) << Errors();
}

// ---------------------------------------------------------------- what a failed wait tells

// What a failed wait writes: each program, running or how it ended, with its windows; whether the
// window manager runs, and the windows it manages.
TEST_F(WindowManagerRun, AFailedWaitsReportTellsEachProgramsStateAndWindows) {
  StartInMiniMode();
  const Window mini = desktop->WaitFor(kMini);
  ASSERT_NE(mini, 0u) << Errors();
  const std::string program = "  Orvenda.exe (pid " + std::to_string(Program().Pid()) + "): ";
  const std::string miniLine = "    " + desktop->Name(mini) + ", viewable, WM_STATE normal";
  // The part of the report from one line to the next line that starts with `next`.
  const auto part = [](const std::string& report, const std::string& line,
                       const std::string& next) {
    const size_t from = report.find("\n" + line);
    if (from == std::string::npos) return std::string();
    return report.substr(from + 1, report.find("\n" + next, from + 1) - from);
  };

  std::string report = desktop->Report();
  EXPECT_NE(part(report, program + "running\n", "  openbox").find(miniLine + "\n"),
            std::string::npos)
      << report;
  EXPECT_NE(part(report, "  openbox: running\n", "  active").find(miniLine + ", pid "),
            std::string::npos)
      << report;

  Program().Signal(SIGKILL);
  ASSERT_TRUE(Program().WaitExit(30s));
  ASSERT_TRUE(desktop->WaitGone(kMini));
  report = desktop->Report();
  EXPECT_NE(report.find("\n" + program + "signal 9\n  openbox: running\n"), std::string::npos)
      << report;
}

}  // namespace
}  // namespace orvenda::test
