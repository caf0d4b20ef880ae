// Current week: chosen by the user, stored and shown at once, and the term anchored on today.
#include "app/startup.h"
#include "support/course_editor_fixture.h"

namespace orvenda::test {
namespace {

struct AnchorCase {
  const char* name;
  desktop::Date today;
  int week;
  std::string date;    // TermAnchorDate
  std::string offset;  // TermAnchorDayOffset
};
void PrintTo(const AnchorCase& c, std::ostream* os) { *os << c.name; }

class CurrentWeek : public CourseEditor, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(CurrentWeek, AnchorsTheTermSoThatTodayLiesInTheChosenWeek) {
  const AnchorCase& c = GetParam();
  world.SetNow({c.today, 10, 0, 0, 0});
  SetText(text::WeeksOfTerm, "25");
  SetText(text::TermAnchorDate, "2026-9-7");
  SetText(text::TermAnchorDayOffset, "0");
  StartAndRoute();
  Editor().Show();
  Drive().Choose("Form10.Combo3", c.week - 1);
  const std::string week = std::to_string(c.week);
  EXPECT_EQ(Status(), "^_^您修改了本周在本学期中的位置");
  EXPECT_EQ(Main().CurrentWeekLabel.Caption(), week);
  EXPECT_EQ(Text(text::CurrentWeek), week);
  EXPECT_EQ(Text(text::TermAnchorDate), c.date);
  EXPECT_EQ(Text(text::TermAnchorDayOffset), c.offset);
  // The current week computed from the new anchor is the chosen one.
  orvenda::ComputeCurrentWeek(*app);
  EXPECT_EQ(Text(text::CurrentWeek), week);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CurrentWeek,
    ::testing::Values(AnchorCase{"WeekOneOnMonday", {2026, 9, 7}, 1, "2026-9-7", "0"},
                      AnchorCase{"WeekOneOnSunday", {2026, 9, 13}, 1, "2026-9-13", "6"},
                      AnchorCase{"WeekThreeOnWednesday", {2026, 9, 9}, 3, "2026-9-9", "16"},
                      AnchorCase{"WeekTwentyFiveOnSunday", {2026, 9, 13}, 25, "2026-9-13", "174"},
                      AnchorCase{"WeekTwoOnTheFirstOfNextYear", {2027, 1, 1}, 2, "2027-1-1", "11"}),
    [](const auto& info) { return std::string(info.param.name); });

// The anchor holds the date alone: a week chosen late on a Sunday moves on at midnight.
TEST_F(CourseEditor, AWeekChosenLateOnSundayMovesOnAtMidnight) {
  world.SetNow({{2026, 9, 13}, 23, 59, 0, 0});
  Term("20", 1);
  StartAndRoute();
  Editor().Show();
  Drive().Choose("Form10.Combo3", 0);
  EXPECT_EQ(Text(text::TermAnchorDayOffset), "6");
  world.Advance(30'000);
  EXPECT_EQ(Main().CurrentWeekLabel.Caption(), "1");
  world.Advance(60'000);  // Monday
  EXPECT_EQ(Main().CurrentWeekLabel.Caption(), "2");
  EXPECT_EQ(Text(text::CurrentWeek), "2");
}

// Choosing the week that is current already changes no week, now or later, but moves the anchor
// to today.
TEST_F(CourseEditor, ChoosingTheCurrentWeekAgainOnlyMovesTheAnchor) {
  SetText(text::WeeksOfTerm, "20");
  SetText(text::TermAnchorDate, "2026-9-1");  // a Tuesday, day 13 of the term
  SetText(text::TermAnchorDayOffset, "13");
  StartAndRoute();
  ASSERT_EQ(Main().CurrentWeekLabel.Caption(), "3");
  Editor().Show();
  Drive().Choose("Form10.Combo3", 2);
  EXPECT_EQ(Text(text::TermAnchorDate), "2026-9-7");
  EXPECT_EQ(Text(text::TermAnchorDayOffset), "14");
  world.SetNow({{2026, 9, 20}, 12, 0, 0, 0});  // the Sunday after
  orvenda::ComputeCurrentWeek(*app);
  EXPECT_EQ(Main().CurrentWeekLabel.Caption(), "4");
}

}  // namespace
}  // namespace orvenda::test
