// The course editor's creation: its design, its load at start-up and after a close box, Close.
#include "support/course_editor_fixture.h"

namespace orvenda::test {
namespace {

using forms::ComboBox;

// The editor is loaded at start-up but stays hidden. The client area is checked at 7485 by 3915,
// while Left and Top centre the whole window, border included, on the screen.
TEST_F(CourseEditor, IsAFixedToolWindowOfItsClientSizeCentredAndHidden) {
  StartAndRoute();
  orvenda::ui::CourseEditor& f = Editor();
  EXPECT_TRUE(f.IsLoaded());
  EXPECT_FALSE(f.Peek().visible);
  EXPECT_EQ(f.Caption(), "Orvenda--课程属性");
  EXPECT_EQ(f.BorderStyle(), forms::BorderStyle::FixedToolWindow);
  EXPECT_FALSE(f.ShowInTaskbar());
  EXPECT_FALSE(f.Peek().minButton);
  EXPECT_FALSE(f.Peek().maxButton);
  EXPECT_EQ(f.ScaleWidth(), 7485);
  EXPECT_EQ(f.ScaleHeight(), 3915);
  EXPECT_EQ(f.Left(), (world.ScreenWidth() - f.Width()) / 2);
  EXPECT_EQ(f.Top(), (world.ScreenHeight() - f.Height()) / 2);
  // The weeks-of-term list holds all 25 entries. The current, start and end week lists are sized
  // later from its selection, as the 9-week test below shows.
  EXPECT_EQ(f.TermWeeksSelector.Items(), WeekEntries(25));
  EXPECT_EQ(f.WeekdaySelector.Items(),
            (std::vector<std::string>{"周一", "周二", "周三", "周四", "周五", "周六", "周日"}));
  // The three fill buttons stay hidden. LoadRunsItsStepsInOrder still traces one of them, which
  // shows that a hidden button's Click handler is run from code.
  for (forms::CommandButton* hidden :
       {&f.FillNameAndWeekRangesButton, &f.FillGridAllCoursesButton, &f.FillGridThisWeekButton})
    EXPECT_FALSE(hidden->Visible()) << hidden->Name();
  // "先单击应用" lies over the gap of blanks in the note line.
  EXPECT_EQ(f.HitTest(2400, 3700), &f.NoteHighlight);
  EXPECT_EQ(f.HitTest(1000, 3700), &f.NoteLine);
}

// The three lists are set without their handlers. The tooltips still name the new weekday, period
// and parity, so they must be built when the pointer reaches the control.
TEST_F(CourseEditor, ATooltipThatShowsNamesTheChosenWeekdayPeriodAndParity) {
  StartAndRoute();
  orvenda::ui::CourseEditor& f = Editor();
  f.Show();
  SelectQuietly(f.WeekdaySelector, 2);
  SelectQuietly(f.PeriodSelector, 2);
  SelectQuietly(f.ParitySelector, 1);
  EXPECT_EQ(Drive().ToolTipOver("Form10.Combo6"), "请您选择周三第5--6节双周课开课周");
  EXPECT_EQ(Drive().ToolTipOver("Form10.Combo7"), "请您选择周三第5--6节双周课节课周");
  // A subject box names its own period (Text2 is the odd 3--4 box) and its own parity. Only the
  // weekday comes from the lists.
  EXPECT_EQ(Drive().ToolTipOver("Form10.Text2"), "请您输入周三 第3--4 节单周科目");
  // A later choice shows in the next tooltip; the time boxes keep their own.
  SelectQuietly(f.WeekdaySelector, 6);
  SelectQuietly(f.ParitySelector, 0);
  EXPECT_EQ(Drive().ToolTipOver("Form10.Combo6"), "请您选择周日第5--6节单周课开课周");
  EXPECT_EQ(Drive().ToolTipOver("Form10.Text10"), "请您输入周日 第9--10 节双周科目");
  // A time box names its period alone, with neither weekday nor parity.
  EXPECT_EQ(Drive().ToolTipOver("Form10.Text11"), "请您输入1--2节课的时间");
}

// Typing nothing into Text1 gives it focus to start the walk. The 30 tabs pass the 29 shown stops
// and wrap back to Text1 and Text2, which proves the order cycles.
TEST_F(CourseEditor, TabMovesThroughTheShownControlsInTheirOrder) {
  StartAndRoute();
  Editor().Show();
  forms::Form& f = Editor();
  Drive().Type("Form10.Text1", "");
  std::vector<std::string> order{f.Focused()->Name()};
  for (int i = 0; i < 30; ++i) {
    app->Dispatch("tab", [&] { f.InputKeyDown(forms::vbKeyTab, 0); });
    order.push_back(f.Focused()->Name());
  }
  // The advanced panel is hidden: its lists and button are skipped.
  const std::vector<std::string> expected = {
      "Text1",    "Text2",  "Text3",  "Text4",    "Text5",  "Text6",  "Text7",  "Text8",
      "Text9",    "Text10", "Text11", "Text12",   "Text13", "Text14", "Text15", "Command1",
      "Command2", "Combo1", "Text16", "Check1",   "Check2", "Combo2", "Combo3", "Combo4",
      "Combo5",   "Combo6", "Combo7", "Command6", "Check4", "Text1",  "Text2"};
  EXPECT_EQ(order, expected);
}

// The trailing carriage return acts as Enter. Trace logs each run of Apply's Click handler, so the
// single entry means Enter pressed Apply once and the letters before it did not.
TEST_F(CourseEditor, EnterInASubjectBoxPressesApply) {
  StartAndRoute();
  Editor().Show();
  Trace(Editor().ApplyButton.Click, [] { return "Apply"; });
  Drive().Type("Form10.Text3", "数学\r");
  EXPECT_EQ(trace, (std::vector<std::string>{"Apply"}));
}

// The term is 9 weeks long with week 3 current, as the checks below expect. Time 4 is stored as
// the empty-cell text, and the name carries blanks.
TEST_F(CourseEditor, StartUpSelectsTheWeeksOfTermAndFillsTheWeekLists) {
  Term("9", 3);
  SetPeriodTime(0, "8:00-9:40");
  SetPeriodTime(4, std::string(orvenda::kEmptyCellText));
  SetText(text::TimetableName, "  我的 课表 ");
  StartAndRoute();
  orvenda::ui::CourseEditor& f = Editor();
  EXPECT_EQ(f.TermWeeksSelector.Text(), "9");
  // Selecting 9 in the weeks-of-term list sizes the current, start and end week lists to 9
  // entries.
  EXPECT_EQ(f.CurrentWeekSelector.Items(), WeekEntries(9));
  EXPECT_EQ(f.CurrentWeekSelector.Text(), "3");
  for (ComboBox* weeks : {&f.StartWeekSelector, &f.EndWeekSelector}) {
    EXPECT_EQ(weeks->Items(), WeekEntries(9)) << weeks->Name();
    EXPECT_EQ(weeks->ListIndex(), -1) << weeks->Name();  // no cell chosen yet
  }
  EXPECT_EQ(Main().TermWeeksLabel.Caption(), "9");
  EXPECT_EQ(Main().CurrentWeekLabel.Caption(), "3");
  EXPECT_EQ(f.PeriodTimeBox(0).Text(), "8:00-9:40");
  // The empty-cell text and the name's blanks are loaded verbatim, with no trimming.
  EXPECT_EQ(f.PeriodTimeBox(4).Text(), std::string(orvenda::kEmptyCellText));  // as stored
  EXPECT_EQ(f.TimetableNameBox.Text(), "  我的 课表 ");
  for (ComboBox* chosen : {&f.WeekdaySelector, &f.PeriodSelector, &f.ParitySelector})
    EXPECT_EQ(chosen->ListIndex(), -1);
  EXPECT_EQ(f.SubjectBox(Parity::Odd, 0).Text(), "");
  EXPECT_TRUE(f.BasicPanelShown);
  EXPECT_TRUE(f.WeekSettingsPanel.Visible());
  EXPECT_FALSE(f.AdvancedPanel.Visible());
  EXPECT_EQ(f.AdvancedButton.Caption(), "高级 >>");
  // No weekday, period or parity is chosen yet, so those parts of the week tooltips are empty. The
  // subject boxes still carry their own period and parity.
  EXPECT_EQ(f.StartWeekSelector.ToolTipText(), "请您选择第节周课开课周");
  EXPECT_EQ(f.EndWeekSelector.ToolTipText(), "请您选择第节周课节课周");
  EXPECT_EQ(f.SubjectBox(Parity::Odd, 0).ToolTipText(), "请您输入 第1--2 节单周科目");
  EXPECT_EQ(f.SubjectBox(Parity::Even, 4).ToolTipText(), "请您输入 第9--10 节双周科目");
}

struct WeeksCase {
  const char* name;
  std::string stored;  // WeeksOfTerm
  int selected;        // index of TermWeeksSelector after the load, -1 for none
};
void PrintTo(const WeeksCase& c, std::ostream* os) { *os << c.name; }

class LoadWeeks : public CourseEditor, public ::testing::WithParamInterface<WeeksCase> {};

// The selection follows the week count that the main window shows. Where an entry is selected, its
// handler rewrites the label from that entry, so "2.5" ends up shown as 3.
TEST_P(LoadWeeks, SelectsTheWeeksThatTheMainWindowShows) {
  const WeeksCase& c = GetParam();
  Term(c.stored, 1);
  StartAndRoute();
  orvenda::ui::CourseEditor& f = Editor();
  EXPECT_EQ(f.TermWeeksSelector.ListIndex(), c.selected);
  if (c.selected < 0) {
    // Nothing selected, nothing run: the week lists stay empty.
    EXPECT_EQ(f.CurrentWeekSelector.ListCount(), 0);
    EXPECT_EQ(f.StartWeekSelector.ListCount(), 0);
  } else {
    // The current-week list has one entry per week of the selected count, that is, index plus one.
    EXPECT_EQ(f.CurrentWeekSelector.ListCount(), c.selected + 1);
    EXPECT_EQ(Main().TermWeeksLabel.Caption(), std::to_string(c.selected + 1));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadWeeks,
    ::testing::Values(WeeksCase{"Nine", "9", 8}, WeeksCase{"TwentyFiveIsTheLastEntry", "25", 24},
                      WeeksCase{"BlanksAroundTheNumber", " 12 ", 11},
                      WeeksCase{"HalfRoundsToEven", "2.5", 2}, WeeksCase{"Zero", "0", -1},
                      WeeksCase{"NoNumber", "abc", -1}, WeeksCase{"PastTheList", "26", -1}),
    [](const auto& info) { return std::string(info.param.name); });

// The item is the flag number, stored is its exact text, and ticked says whether the load should
// tick the matching box.
struct OptionCase {
  const char* name;
  int item;
  std::string stored;
  bool ticked;
};
void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.name; }

class LoadOptions : public CourseEditor, public ::testing::WithParamInterface<OptionCase> {};

// Each box starts unticked and is ticked by the exact, untrimmed flag; only a tick runs its
// handler, which stores the same flag again.
TEST_P(LoadOptions, TickTheirBoxExactlyForTheStoredText) {
  const OptionCase& c = GetParam();
  StartAndRoute();
  // The flag is changed after start-up, so only the Reload below reads it.
  Store().SetFlag(c.item, c.stored);
  const bool session = c.item == flag::StartWithWindows;
  // Ticking the session box writes the autostart entry and shows the hint box. The answer is
  // queued first so that box finds its reply.
  if (session && c.ticked) world.AnswerBox(desktop::vbOK, kSessionHint);
  // These counts are taken before the load, so the checks isolate its own effects: one write for a
  // ticked session box, and no delete in any case, "0" included.
  const size_t writes = world.EffectsOf("autostart-write").size();
  const size_t deletes = world.EffectsOf("autostart-delete").size();
  Reload();
  orvenda::ui::CourseEditor& f = Editor();
  // The hide box is ticked by ShowAllCourses "0" and the reminder-off box by CourseReminderOn "0".
  // Only the session box is ticked by "1".
  forms::CheckBox& box = c.item == flag::ShowAllCourses     ? f.HideOutOfWeekCoursesCheck
                         : c.item == flag::CourseReminderOn ? f.CourseReminderOffCheck
                                                            : f.StartWithSessionCheck;
  EXPECT_EQ(box.Value(), c.ticked ? 1 : 0);
  // The flag keeps its exact text, blanks and all, whether or not the box was ticked.
  EXPECT_EQ(Flag(c.item), c.stored);
  EXPECT_EQ(world.EffectsOf("autostart-write").size(), writes + (session && c.ticked ? 1 : 0));
  EXPECT_EQ(world.EffectsOf("autostart-delete").size(), deletes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadOptions,
    ::testing::Values(OptionCase{"HideCoursesZero", flag::ShowAllCourses, "0", true},
                      OptionCase{"HideCoursesBlankZero", flag::ShowAllCourses, " 0", false},
                      OptionCase{"HideCoursesEmpty", flag::ShowAllCourses, "", false},
                      OptionCase{"HideCoursesOne", flag::ShowAllCourses, "1", false},
                      OptionCase{"ReminderZero", flag::CourseReminderOn, "0", true},
                      OptionCase{"ReminderZeroBlank", flag::CourseReminderOn, "0 ", false},
                      OptionCase{"ReminderOne", flag::CourseReminderOn, "1", false},
                      OptionCase{"SessionOne", flag::StartWithWindows, "1", true},
                      OptionCase{"SessionBlankOne", flag::StartWithWindows, " 1", false},
                      OptionCase{"SessionEmpty", flag::StartWithWindows, "", false},
                      OptionCase{"SessionZero", flag::StartWithWindows, "0", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CourseEditor, CloseHidesTheEditorAndGivesBackTheMainWindow) {
  Term("20", 3);
  StartAndRoute();
  Main().Hide();
  Main().Enabled(false);
  Editor().Show();
  // Entry 11 of the weeks-of-term list is "12", the value checked after the editor is reopened.
  Drive().Choose("Form10.Combo2", 11);
  // Close only hides the editor. It shows and enables the main window and plays Start.wav from the
  // program folder as its last sound.
  Drive().Click("Form10.Command1");
  EXPECT_TRUE(Editor().IsLoaded());
  EXPECT_FALSE(Editor().Peek().visible);
  EXPECT_TRUE(Main().Peek().visible);
  EXPECT_TRUE(Main().Peek().enabled);
  const auto sounds = world.EffectsOf("sound");
  ASSERT_FALSE(sounds.empty());
  EXPECT_EQ(sounds.back().detail, folder.Text() + "\\Start.wav");
  // Its selections stay for the next opening.
  Editor().Show();
  EXPECT_EQ(Editor().TermWeeksSelector.Text(), "12");
}

// Unlike Close, the close box unloads the editor and leaves the main window disabled. After 1000
// ms of timers, the editor is loaded again, hidden, and the main window is enabled.
TEST_F(CourseEditor, CloseBoxLeavesTheMainWindowDisabledUntilTheNextRefreshLoadsItAgain) {
  Term("20", 3);
  StartAndRoute();
  Editor().Show();
  Main().Enabled(false);
  // A weekday and a typed subject that were never applied. The fresh load below must drop both.
  SelectQuietly(Editor().WeekdaySelector, 2);
  Editor().SubjectBox(Parity::Odd, 0).Text("未应用");
  Drive().CloseBox("Form10");
  EXPECT_FALSE(Editor().IsLoaded());
  EXPECT_FALSE(Main().Peek().enabled);
  world.Advance(1000);
  ASSERT_TRUE(Editor().IsLoaded());
  EXPECT_FALSE(Editor().Peek().visible);
  EXPECT_TRUE(Main().Peek().enabled);
  // A fresh load: nothing chosen, nothing typed.
  EXPECT_EQ(Editor().WeekdaySelector.ListIndex(), -1);
  EXPECT_EQ(Editor().SubjectBox(Parity::Odd, 0).Text(), "");
  EXPECT_EQ(Editor().TermWeeksSelector.Text(), "20");
}

// A caption too large for any number selects nothing either, and the load goes on.
TEST_F(CourseEditor, LoadSelectsNothingForAWeekCountBeyondAnyNumber) {
  // "1e999" is too large to convert, so no entry is selected, yet the load still runs to its end
  // and leaves the advanced panel hidden.
  Term("20", 3);
  StartAndRoute();
  Main().TermWeeksLabel.Caption("1e999");
  Reload();
  EXPECT_EQ(Editor().TermWeeksSelector.ListIndex(), -1);
  EXPECT_FALSE(Editor().AdvancedPanel.Visible());
}

// Each traced handler reports the state it finds when it runs. Combo2 runs after the main window
// is enabled again. Check1 runs after the time and name boxes are filled but before the reminder
// box is ticked. Check4 runs while the advanced panel is hidden and the week tooltip is still
// empty.
TEST_F(CourseEditor, LoadRunsItsStepsInOrder) {
  Term("20", 3);
  StartAndRoute();
  orvenda::ui::CourseEditor& f = Editor();
  Store().SetPeriodTime(0, "8:00");
  Store().SetText(text::TimetableName, "课表");
  Store().SetFlag(flag::ShowAllCourses, "0");
  Store().SetFlag(flag::CourseReminderOn, "0");
  Store().SetFlag(flag::StartWithWindows, "1");
  // The main window is disabled first, so the first trace shows that the load enables it before it
  // selects the term's weeks.
  Main().Enabled(false);
  const auto yes = [](bool b) { return std::string(b ? "1" : "0"); };
  Trace(f.TermWeeksSelector.Click,
        [&] { return "Combo2 main enabled " + yes(Main().Peek().enabled); });
  Trace(f.CurrentWeekSelector.Click, [] { return "Combo3"; });
  Trace(f.HideOutOfWeekCoursesCheck.Click, [&] {
    return "Check1 time " + f.PeriodTimeBox(0).PeekText().text + " name " +
           f.TimetableNameBox.PeekText().text + " reminder box " +
           std::to_string(f.CourseReminderOffCheck.PeekValue());
  });
  Trace(f.FillGridThisWeekButton.Click, [] { return "FillGridThisWeek"; });
  Trace(f.CourseReminderOffCheck.Click, [] { return "Check2"; });
  Trace(f.StartWithSessionCheck.Click, [&] {
    return "Check4 advanced panel " + yes(f.AdvancedPanel.Peek().visible) + " tip " +
           f.StartWeekSelector.Peek().toolTip;
  });
  // Ticking the session box shows the hint box, so its answer is queued ahead of the load.
  world.AnswerBox(desktop::vbOK, kSessionHint);
  Reload();
  EXPECT_EQ(trace,
            (std::vector<std::string>{
                "Combo2 main enabled 1", "Combo3", "Check1 time 8:00 name 课表 reminder box 0",
                "FillGridThisWeek",  // ticking Check1 shows this week's courses
                "Check2", "Check4 advanced panel 0 tip 请您选择第节周课开课周",
                "FillGridThisWeek",  // the refresh whose press created the editor
            }));
  EXPECT_EQ(Status(), "^_^您修改了本周在本学期中的位置");
  // The session tick during the load wrote the autostart entry under "ZOR".
  EXPECT_EQ(world.autostartEntries.count("ZOR"), 1u);
}

}  // namespace
}  // namespace orvenda::test
