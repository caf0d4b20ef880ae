/*
 * Tests what one tick of the per-second timer does to the main window and the course reminder: the
 * grid is filled first, and today's five cells are then copied, as displayed, into the reminder,
 * whose day line says whether any shown cell holds a class. SecondTick adds readers for the
 * reminder's lines; Tick() and world.Advance drive the timer, one tick per 1000 ms as the
 * five-second clock test counts. Other tests cover the hidden main window, the name tooltip,
 * today's red header and week-range lines, the change of day at midnight, and clock texts that are
 * rewritten only when their second changes.
 */
#include "courseeditor/course_editor.h"
#include "reminders/course_reminder.h"
#include "support/main_window_fixture.h"

namespace orvenda::test {
namespace {

const std::string kHidden(orvenda::kHiddenCellText);
const std::string kEmpty(orvenda::kEmptyCellText);

class SecondTick : public MainWindow {
 protected:
  // Reminder lines are indexed by period, 0 for 1--2 through 4 for 9--10.
  std::string ReminderLine(int p) { return app->CourseReminder().ReminderClassLine(p).Caption(); }
  std::string ReminderDay() { return app->CourseReminder().ReminderDayLine().Caption(); }
};

// With every course shown, cell 0 displays its course although week 1 lies outside weeks 3 to 16,
// and the reminder copies that display; Tuesday's cell 5 does not reach today's reminder, and
// period 2, with no course set, shows the empty-cell text.
TEST_F(SecondTick, RendersTheGridBeforeItCopiesTodaysClassesToTheCourseReminder) {
  ShowAllCourses("1");
  SetCourse(0, " 化学 ", "3", "16");  // Monday 1--2, outside its weeks in week 1
  SetCourse(1, "物理", "1", "18");
  SetCourse(5, "英语", "1", "18");  // Tuesday
  Tick();
  EXPECT_EQ(Main().GridCell(0).Caption(), " 化学 ");
  EXPECT_EQ(ReminderLine(0), " 化学 ");  // as displayed, untrimmed
  EXPECT_EQ(ReminderLine(1), "物理");
  EXPECT_EQ(ReminderLine(2), kEmpty);
  EXPECT_EQ(ReminderDay(), "您今天有课：");
}

// One row: the ShowAllCourses option, a course's week range, and what the reminder should then
// show for 3--4 and on its day line.
struct ReminderCase {
  const char* name;
  std::string option;      // ShowAllCourses
  std::string start, end;  // weeks of Monday 3--4 in week 1
  std::string line;        // the reminder's 3--4 line
  std::string day;
};
void PrintTo(const ReminderCase& c, std::ostream* os) { *os << c.name; }

class Reminder : public SecondTick, public ::testing::WithParamInterface<ReminderCase> {};

TEST_P(Reminder, CountsWhatTheGridShows) {
  const ReminderCase& c = GetParam();
  ShowAllCourses(c.option);
  SetCourse(1, "物理", c.start, c.end);
  // One second, so exactly one tick runs.
  world.Advance(1000);
  EXPECT_EQ(ReminderLine(1), c.line);
  EXPECT_EQ(ReminderDay(), c.day);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Reminder,
    ::testing::Values(ReminderCase{"ThisWeekWithin", "0", "1", "18", "物理", "您今天有课："},
                      ReminderCase{"ThisWeekOutside", "0", "3", "16", kHidden, "您今天没有课！"},
                      ReminderCase{"AllCoursesOutside", "1", "3", "16", "物理", "您今天有课："},
                      ReminderCase{"EmptyOptionShowsAll", "", "3", "16", "物理", "您今天有课："}),
    [](const auto& info) { return std::string(info.param.name); });

// The tick reloads the unloaded reminder and fills it, but does not make it visible, and it
// renders the grid even while the main window is hidden.
TEST_F(SecondTick, KeepsTheCourseReminderLoadedAndFilledWhileTheMainWindowIsHidden) {
  Do([&] {
    Main().Hide();
    app->CourseReminder().Unload();
  });
  SetCourse(2, "数学", "1", "18");
  world.Advance(1000);
  ASSERT_TRUE(app->CourseReminder().IsLoaded());
  EXPECT_FALSE(app->CourseReminder().Peek().visible);
  EXPECT_EQ(Main().GridCell(2).Caption(), "数学");
  EXPECT_EQ(ReminderLine(2), "数学");
  EXPECT_EQ(ReminderDay(), "您今天有课：");
}

// The this-week fill trims the editor's name into the label; the all-courses fill leaves the
// label's caption as it was, and each tick copies whatever caption results into the tooltip.
TEST_F(SecondTick, TheTimetableNameBecomesItsOwnTooltipAfterTheGridIsRendered) {
  ShowAllCourses("0");
  Do([&] { app->CourseEditor().TimetableNameBox.Text("  新课表 "); });
  Tick();
  EXPECT_EQ(Main().TimetableNameLabel.Caption(), "新课表");
  EXPECT_EQ(Main().TimetableNameLabel.ToolTipText(), "新课表");
  ShowAllCourses("1");  // the other fill keeps the name
  Do([&] { Main().TimetableNameLabel.Caption("旧"); });
  Tick();
  EXPECT_EQ(Main().TimetableNameLabel.ToolTipText(), "旧");
}

TEST_F(SecondTick, ColoursOnlyTodaysHeaderAndWeekRangeLinesRed) {
  Do([&] {
    for (int d = 0; d < 7; ++d) Main().WeekdayHeader(d).ForeColor(0x123456);
    for (int i = 0; i < 35; ++i) Main().WeekRangeLine(i).ForeColor(0x123456);
  });
  Tick();
  for (int d = 0; d < 7; ++d)
    EXPECT_EQ(Main().WeekdayHeader(d).ForeColor(), d == 0 ? 0xFFu : 0x123456u) << d;
  for (int i = 0; i < 35; ++i)
    EXPECT_EQ(Main().WeekRangeLine(i).ForeColor(), i < 5 ? 0xFFu : 0x123456u) << i;
}

TEST_F(SecondTick, FillsTheCourseReminderFromTheNewDayAfterMidnight) {
  world.SetNow({{2026, 9, 7}, 23, 59, 59, 500});
  SetCourse(1, "周一课", "1", "18");
  SetCourse(6, "周二课", "1", "18");
  world.Advance(1000);
  EXPECT_EQ(ReminderLine(1), "周二课");
  EXPECT_EQ(Main().ClockLine.Caption(), "<*>现在是：2026年09月08日 星期二 00:00:00");
  EXPECT_EQ(Main().WeekdayHeader(1).ForeColor(), 0xFFu);
  // The previous day's header leaves the red and takes 0xFF0000.
  EXPECT_EQ(Main().WeekdayHeader(0).ForeColor(), 0xFF0000u);
}

// Serial() counts writes to a label, so an unchanged serial means the text was not written again.
TEST_F(SecondTick, WritesTheClockTextsOnlyWhenTheyChange) {
  forms::Label& clock = Main().ClockLine;
  Tick();  // brings the texts to the present second
  const uint64_t line = clock.Serial();
  std::vector<uint64_t> tips;
  for (forms::Label* l : {&Main().DayPartLabel(0), &Main().TimeCornerLabel})
    tips.push_back(l->Serial());
  Tick();  // the same second
  EXPECT_EQ(clock.Serial(), line);
  EXPECT_EQ(Main().DayPartLabel(0).Serial(), tips[0]);
  EXPECT_EQ(Main().TimeCornerLabel.Serial(), tips[1]);
  // Five new seconds mean five writes each to the clock line and to the time-corner tooltip.
  world.Advance(5000);  // five ticks, five new seconds
  EXPECT_EQ(clock.Serial(), line + 5);
  EXPECT_EQ(Main().TimeCornerLabel.Serial(), tips[1] + 5);
  EXPECT_EQ(clock.Caption(), "<*>现在是：2026年09月07日 星期一 08:00:06");
  // All five labels share one tooltip text, formatted differently from the clock line (no
  // zero-padded hour, weekday last).
  for (forms::Label* l : {&Main().DayPartLabel(0), &Main().DayPartLabel(1), &Main().DayPartLabel(2),
                          &Main().WeekdayCornerLabel, &Main().TimeCornerLabel})
    EXPECT_EQ(l->ToolTipText(), "现在是：2026年09月07日 8:00:06 星期一") << l->Name();
}

}  // namespace
}  // namespace orvenda::test
