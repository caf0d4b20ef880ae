/*
 * Checks how the host window's once-a-second tick turns the term anchor settings into the current
 * week. Each WeekCase seeds the anchor day offset, the anchor date, the weeks of term and the
 * week-overflow rule, and sets the clock to 8:00 on its day. The test then starts the program and
 * compares the main window's week label and the stored texts after the first tick and again five
 * seconds later.
 */
#include "support/program_fixture.h"

namespace orvenda::test {
namespace {

using orvenda::text::CurrentWeek;
using orvenda::text::WeeksOfTerm;

// The expected weeks fit the offset plus the days from anchor to today, divided by seven, plus
// one: AnchorDay is 16+0 → 3, NextMonday 16+5=21 → 4, and DaySeven 0+7 → 2.
struct WeekCase {
  const char* name;
  std::string offset;  // TermAnchorDayOffset
  std::string anchor;  // TermAnchorDate
  desktop::Date today;
  std::string weeks;        // WeeksOfTerm
  std::string rule;         // WeekOverflowRule
  std::string label;        // CurrentWeekLabel after a tick
  std::string stored;       // CurrentWeek after a tick
  std::string storedWeeks;  // WeeksOfTerm after a tick
};
void PrintTo(const WeekCase& c, std::ostream* os) { *os << c.name; }

class CurrentWeekOfTerm : public StartedProgram, public ::testing::WithParamInterface<WeekCase> {};

TEST_P(CurrentWeekOfTerm, FollowsTheAnchorEverySecond) {
  const WeekCase& c = GetParam();
  world.SetNow({c.today, 8, 0, 0, 0});
  SetText(orvenda::text::TermAnchorDayOffset, c.offset);
  SetText(orvenda::text::TermAnchorDate, c.anchor);
  SetText(WeeksOfTerm, c.weeks);
  // In these cases only a rule of exactly "1" steps back. StepBack's 140 → 21 shows 20 and stores
  // " 20" with a leading blank, while RuleWithBlankIsOff, with "1 ", keeps 21.
  SetFlag(orvenda::flag::WeekOverflowRule, c.rule);
  Start();
  world.Advance(1000);  // the host window's first tick
  EXPECT_EQ(app->MainWindow().CurrentWeekLabel.Caption(), c.label);
  EXPECT_EQ(Text(CurrentWeek), c.stored);
  EXPECT_EQ(Text(WeeksOfTerm), c.storedWeeks);
  // Five more ticks must leave the label and the stored week unchanged; WeeksOfTerm is not checked
  // again.
  world.Advance(5000);  // the step-back never builds up
  EXPECT_EQ(app->MainWindow().CurrentWeekLabel.Caption(), c.label);
  EXPECT_EQ(Text(CurrentWeek), c.stored);
}

// An empty label and stored week are expected past the table with the rule on, for an unreadable
// anchor and for an out-of-range anchor day.
INSTANTIATE_TEST_SUITE_P(
    Cases, CurrentWeekOfTerm,
    ::testing::Values(
        WeekCase{"AnchorDay", "16", "2026-9-9", {2026, 9, 9}, "18", "1", "3", "3", "18"},
        WeekCase{"NextMonday", "16", "2026-9-9", {2026, 9, 14}, "18", "1", "4", "4", "18"},
        WeekCase{"ThatSunday", "16", "2026-9-9", {2026, 9, 20}, "18", "1", "4", "4", "18"},
        WeekCase{"DayZero", "0", "2026-9-7", {2026, 9, 7}, "18", "1", "1", "1", "18"},
        WeekCase{"DaySix", "0", "2026-9-7", {2026, 9, 13}, "18", "1", "1", "1", "18"},
        WeekCase{"DaySeven", "0", "2026-9-7", {2026, 9, 14}, "18", "1", "2", "2", "18"},
        WeekCase{"Day175", "174", "2026-9-6", {2026, 9, 7}, "25", "0", "26", "26", "25"},
        WeekCase{"Day181", "174", "2026-9-6", {2026, 9, 13}, "25", "0", "26", "26", "25"},
        WeekCase{"PastTheTable", "174", "2026-9-6", {2026, 9, 14}, "25", "1", "", "", "25"},
        WeekCase{"StepBack", "140", "2026-9-7", {2026, 9, 7}, "20", "1", "20", " 20", "20"},
        WeekCase{"StepBackWeek22", "147", "2026-9-7", {2026, 9, 7}, "20", "1", "21", " 21", "20"},
        WeekCase{"NoStepBackWhenOff", "140", "2026-9-7", {2026, 9, 7}, "20", "0", "21", "21", "20"},
        WeekCase{
            "RuleWithBlankIsOff", "140", "2026-9-7", {2026, 9, 7}, "20", "1 ", "21", "21", "20"},
        WeekCase{"NoWeeksOfTerm", "0", "2026-9-7", {2026, 9, 7}, "", "1", "0", " 0", ""},
        WeekCase{"BeforeTheAnchor", "0", "2026-9-8", {2026, 9, 7}, "18", "1", "0", "0", "18"},
        WeekCase{"UnreadableAnchor", "0", "someday", {2026, 9, 7}, "18", "1", "", "", "18"},
        WeekCase{"DayOutOfRange", "0", "1900-1-1", {2026, 9, 7}, "18", "1", "", "", "18"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvenda::test
