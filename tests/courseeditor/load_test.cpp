// The course editor's creation: its design, its load at start-up and after a close box, Close.
#include "support/course_editor_fixture.h"

namespace orvenda::test {
namespace {

using forms::ComboBox;

TEST_F(CourseEditor, IsAFixedToolWindowOfItsClientSizeCentredAndHidden) {
  StartAndRoute();
  orvenda::ui::Form10& f = Editor();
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
  EXPECT_EQ(f.Combo2.Items(), WeekEntries(25));
  EXPECT_EQ(f.Combo1.Items(),
            (std::vector<std::string>{"周一", "周二", "周三", "周四", "周五", "周六", "周日"}));
  for (forms::CommandButton* hidden : {&f.Command3, &f.Command4, &f.Command5})
    EXPECT_FALSE(hidden->Visible()) << hidden->Name();
  EXPECT_TRUE(f.Timer1.PeekEnabled());
  EXPECT_EQ(f.Timer1.Interval(), 1);
  // "先单击应用" lies over the gap of blanks in the note line.
  EXPECT_EQ(f.HitTest(2400, 3700), &f.Label21);
  EXPECT_EQ(f.HitTest(1000, 3700), &f.Label7);
}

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

TEST_F(CourseEditor, EnterInASubjectBoxPressesApply) {
  StartAndRoute();
  Editor().Show();
  Trace(Editor().Command2.Click, [] { return "Apply"; });
  Drive().Type("Form10.Text3", "数学\r");
  EXPECT_EQ(trace, (std::vector<std::string>{"Apply"}));
}

TEST_F(CourseEditor, StartUpSelectsTheWeeksOfTermAndFillsTheWeekLists) {
  Term("9", 3);
  SetPeriodTime(0, "8:00-9:40");
  SetPeriodTime(4, std::string(orvenda::kEmptyCellText));
  SetText(text::TimetableName, "  我的 课表 ");
  StartAndRoute();
  orvenda::ui::Form10& f = Editor();
  EXPECT_EQ(f.Combo2.Text(), "9");
  EXPECT_EQ(f.Combo3.Items(), WeekEntries(9));
  EXPECT_EQ(f.Combo3.Text(), "3");
  for (ComboBox* weeks : {&f.Combo6, &f.Combo7}) {
    EXPECT_EQ(weeks->Items(), WeekEntries(9)) << weeks->Name();
    EXPECT_EQ(weeks->ListIndex(), -1) << weeks->Name();  // no cell chosen yet
  }
  EXPECT_EQ(Main().Label41.Caption(), "9");
  EXPECT_EQ(Main().Label42.Caption(), "3");
  EXPECT_EQ(f.Text11.Text(), "8:00-9:40");
  EXPECT_EQ(f.Text15.Text(), std::string(orvenda::kEmptyCellText));  // as stored
  EXPECT_EQ(f.Text16.Text(), "  我的 课表 ");
  for (ComboBox* chosen : {&f.Combo1, &f.Combo4, &f.Combo5}) EXPECT_EQ(chosen->ListIndex(), -1);
  EXPECT_EQ(f.Text1.Text(), "");
  EXPECT_TRUE(f.BasicPanelShown);
  EXPECT_TRUE(f.Frame3.Visible());
  EXPECT_FALSE(f.Frame4.Visible());
  EXPECT_EQ(f.Command6.Caption(), "高级 >>");
  EXPECT_EQ(f.Combo6.ToolTipText(), "请您选择第节周课开课周");
  EXPECT_EQ(f.Combo7.ToolTipText(), "请您选择第节周课节课周");
  EXPECT_EQ(f.Text1.ToolTipText(), "请您输入 第1--2 节单周科目");
  EXPECT_EQ(f.Text10.ToolTipText(), "请您输入 第9--10 节双周科目");
}

struct WeeksCase {
  const char* name;
  std::string stored;  // WeeksOfTerm
  int selected;        // index of TermWeeksSelector after the load, -1 for none
};

class LoadWeeks : public CourseEditor, public ::testing::WithParamInterface<WeeksCase> {};

TEST_P(LoadWeeks, SelectsTheWeeksThatTheMainWindowShows) {
  const WeeksCase& c = GetParam();
  Term(c.stored, 1);
  StartAndRoute();
  orvenda::ui::Form10& f = Editor();
  EXPECT_EQ(f.Combo2.ListIndex(), c.selected);
  if (c.selected < 0) {
    // Nothing selected, nothing run: the week lists stay empty.
    EXPECT_EQ(f.Combo3.ListCount(), 0);
    EXPECT_EQ(f.Combo6.ListCount(), 0);
  } else {
    EXPECT_EQ(f.Combo3.ListCount(), c.selected + 1);
    EXPECT_EQ(Main().Label41.Caption(), std::to_string(c.selected + 1));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadWeeks,
    ::testing::Values(WeeksCase{"Nine", "9", 8}, WeeksCase{"TwentyFiveIsTheLastEntry", "25", 24},
                      WeeksCase{"BlanksAroundTheNumber", " 12 ", 11},
                      WeeksCase{"HalfRoundsToEven", "2.5", 2}, WeeksCase{"Zero", "0", -1},
                      WeeksCase{"NoNumber", "abc", -1}, WeeksCase{"PastTheList", "26", -1}),
    [](const auto& info) { return std::string(info.param.name); });

struct OptionCase {
  const char* name;
  int item;
  std::string stored;
  bool ticked;
};

class LoadOptions : public CourseEditor, public ::testing::WithParamInterface<OptionCase> {};

// Each box starts unticked and is ticked by the exact, untrimmed flag; only a tick runs its
// handler, which stores the same flag again.
TEST_P(LoadOptions, TickTheirBoxExactlyForTheStoredText) {
  const OptionCase& c = GetParam();
  StartAndRoute();
  Store().SetFlag(c.item, c.stored);
  const bool session = c.item == flag::StartWithWindows;
  if (session && c.ticked) world.AnswerBox(desktop::vbOK, kSessionHint);
  const size_t writes = world.EffectsOf("autostart-write").size();
  const size_t deletes = world.EffectsOf("autostart-delete").size();
  Reload();
  orvenda::ui::Form10& f = Editor();
  forms::CheckBox& box = c.item == flag::ShowAllCourses     ? f.Check1
                         : c.item == flag::CourseReminderOn ? f.Check2
                                                            : f.Check4;
  EXPECT_EQ(box.Value(), c.ticked ? 1 : 0);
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
  Drive().Choose("Form10.Combo2", 11);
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
  EXPECT_EQ(Editor().Combo2.Text(), "12");
}

TEST_F(CourseEditor, CloseBoxLeavesTheMainWindowDisabledUntilTheNextRefreshLoadsItAgain) {
  Term("20", 3);
  StartAndRoute();
  Editor().Show();
  Main().Enabled(false);
  SelectQuietly(Editor().Combo1, 2);
  Editor().Text1.Text("未应用");
  Drive().CloseBox("Form10");
  EXPECT_FALSE(Editor().IsLoaded());
  EXPECT_FALSE(Main().Peek().enabled);
  world.Advance(1000);
  ASSERT_TRUE(Editor().IsLoaded());
  EXPECT_FALSE(Editor().Peek().visible);
  EXPECT_TRUE(Main().Peek().enabled);
  // A fresh load: nothing chosen, nothing typed.
  EXPECT_EQ(Editor().Combo1.ListIndex(), -1);
  EXPECT_EQ(Editor().Text1.Text(), "");
  EXPECT_EQ(Editor().Combo2.Text(), "20");
}

// A caption too large for any number selects nothing either, and the load goes on.
TEST_F(CourseEditor, LoadSelectsNothingForAWeekCountBeyondAnyNumber) {
  Term("20", 3);
  StartAndRoute();
  Main().Label41.Caption("1e999");
  Reload();
  EXPECT_EQ(Editor().Combo2.ListIndex(), -1);
  EXPECT_FALSE(Editor().Frame4.Visible());
}

TEST_F(CourseEditor, LoadRunsItsStepsInOrder) {
  Term("20", 3);
  StartAndRoute();
  orvenda::ui::Form10& f = Editor();
  Store().SetPeriodTime(0, "8:00");
  Store().SetText(text::TimetableName, "课表");
  Store().SetFlag(flag::ShowAllCourses, "0");
  Store().SetFlag(flag::CourseReminderOn, "0");
  Store().SetFlag(flag::StartWithWindows, "1");
  Main().Enabled(false);
  const auto yes = [](bool b) { return std::string(b ? "1" : "0"); };
  Trace(f.Combo2.Click, [&] { return "Combo2 main enabled " + yes(Main().Peek().enabled); });
  Trace(f.Combo3.Click, [] { return "Combo3"; });
  Trace(f.Check1.Click, [&] {
    return "Check1 time " + f.Text11.PeekText().text + " name " + f.Text16.PeekText().text +
           " reminder box " + std::to_string(f.Check2.PeekValue());
  });
  Trace(f.Command5.Click, [] { return "FillGridThisWeek"; });
  Trace(f.Check2.Click, [] { return "Check2"; });
  Trace(f.Check4.Click, [&] {
    return "Check4 advanced panel " + yes(f.Frame4.Peek().visible) + " tip " +
           f.Combo6.Peek().toolTip;
  });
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
  EXPECT_EQ(world.autostartEntries.count("ZOR"), 1u);
}

}  // namespace
}  // namespace orvenda::test
