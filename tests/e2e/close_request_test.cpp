// The window manager's close of the real main program's window on a real desktop (Xvfb with
// openbox), asked while one of its message boxes is open: the request is not lost. The program
// goes on with the box as before; once the box is answered and what the answer started has
// finished (a further box answered too), the main window's closing runs as for any close: the
// store is written with the flags of an exit and the program ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "real_program.h"
#include "window_manager_run.h"

namespace orvenda::test {
namespace {

// critical.bin's items that the closing sets: the running flag, the week-overflow rule and the six
// alarms' re-arm flags, mini mode active.
constexpr int kRunning = 6, kOverflow = 10, kLastArmed = 16, kMiniActive = 30, kModifyMode = 18;

// A key that answers a box: alone, or with Alt held (its access key).
struct Answer {
  KeySym key;
  bool alt = false;
};

struct CloseCase {
  const char* name;
  // Changes locked: a cell's click asks the modify permission (OK, Cancel). Otherwise the main
  // menu's uninstall item asks whether to uninstall (Yes, No).
  bool locked;
  // The boxes' answers, one box after the other: an answer may open the next box.
  std::vector<Answer> answers;
};
void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class CloseRequestRun : public WindowManagerFolderRun,
                        public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseRequestRun, WaitsForTheBoxAndWhatItsAnswerStartedThenClosesTheProgram) {
  const CloseCase& c = GetParam();
  for (int item = kOverflow; item <= kLastArmed; ++item) SetItem("critical.bin", item, "0");
  SetItem("critical.bin", kMiniActive, "1");
  SetItem("critical.bin", kModifyMode, c.locked ? "0" : "1");
  RealProgram& program = Start();
  const Window main = desktop->WaitForFocused(kMain);
  ASSERT_NE(main, 0u) << Errors();
  if (c.locked) {
    ASSERT_TRUE(ClickIn(main, Px(3480 + 487), Px(2280 + 127)));  // Monday "1--2"
  } else {
    const Window menu = OpenMainMenu(main);
    ASSERT_NE(menu, 0u) << Errors();
    ASSERT_TRUE(ClickMenuRow(menu, 11));  // " 卸载"
  }
  std::vector<Window> seen = {main};
  Window box = WaitForBox(seen);
  ASSERT_NE(box, 0u) << "no box with the keyboard\n" << Errors();
  ASSERT_EQ(Flag(kRunning), "1");

  desktop->AskToClose(main);
  desktop->Quiet(main);  // the window manager has passed the request on, the program has taken it

  for (size_t i = 0; i < c.answers.size(); ++i) {
    // The closing waits: the program runs with its box and has written nothing.
    ASSERT_TRUE(program.Running()) << "closed while box " << i + 1 << " was open\n" << Errors();
    EXPECT_EQ(Flag(kRunning), "1") << "the store was written while box " << i + 1 << " was open";
    const bool sent = c.answers[i].alt ? desktop->ChordIn(box, XK_Alt_L, c.answers[i].key)
                                       : desktop->KeyIn(box, c.answers[i].key);
    ASSERT_TRUE(sent) << "box " << i + 1 << " has no focus";
    if (i + 1 == c.answers.size()) break;
    seen.push_back(box);
    box = WaitForBox(seen);
    ASSERT_NE(box, 0u) << "answer " << i + 1 << " opened no further box with the keyboard\n"
                       << Errors();
  }

  ASSERT_TRUE(program.WaitExit(30s)) << "the close request was lost\n" << Errors();
  EXPECT_EQ(program.Ending(), "exit 0") << Errors();
  EXPECT_EQ(Flag(kRunning), "0");
  for (int item = kOverflow; item <= kLastArmed; ++item) EXPECT_EQ(Flag(item), "1") << item;
  EXPECT_EQ(Flag(kMiniActive), "0");
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, CloseRequestRun,
    ::testing::Values(
        CloseCase{"UninstallQuestionAnsweredNo", false, {{XK_n, true}}},
        // Yes goes on to the uninstaller, which is not there: a further box says so.
        CloseCase{"UninstallQuestionAnsweredYesThenTheMissingUninstaller",
                  false,
                  {{XK_y, true}, {XK_Return}}},
        CloseCase{"ReadOnlyWarningCancelled", true, {{XK_Escape}}},
        // OK opens the administrator login; the closing unloads it with the other windows.
        CloseCase{"ReadOnlyWarningAnsweredOk", true, {{XK_Return}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvenda::test
