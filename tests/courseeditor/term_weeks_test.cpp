// Weeks of term: the end and start weeks brought into the term, the week lists refilled, the
// current week kept or set back to week 1, the edited cell's weeks selected again.
#include "support/course_editor_fixture.h"

namespace orvenda::test {
namespace {

// Start and end week of one cell, as stored.
struct Weeks {
  std::string start, end;
  bool operator==(const Weeks&) const = default;
};
void PrintTo(const Weeks& w, std::ostream* os) {
  *os << '"' << w.start << "\"--\"" << w.end << '"';
}

struct CellCase {
  int cell;
  Weeks before, after;
};

class TermWeeks : public CourseEditor {
 protected:
  void SetUp() override {
    Term("20", 3);
    StartAndRoute();
  }
  // Both parities get the same weeks, so that each rule is seen on the odd and the even lists.
  void SetWeeks(int cell, const Weeks& w) {
    Store().SetStartWeek(Parity::Odd, cell, w.start);
    Store().SetEndWeek(Parity::Odd, cell, w.end);
    Store().SetStartWeek(Parity::Even, cell, w.start);
    Store().SetEndWeek(Parity::Even, cell, w.end);
  }
  Weeks OddWeeks(int cell) {
    return {Store().StartWeek(Parity::Odd, cell), Store().EndWeek(Parity::Odd, cell)};
  }
  Weeks EvenWeeks(int cell) {
    return {Store().StartWeek(Parity::Even, cell), Store().EndWeek(Parity::Even, cell)};
  }
  // The user picks n weeks of term.
  void ChooseWeeks(int n) { Editor().TermWeeksSelector.ListIndex(n - 1); }

  void Check(int n, const std::vector<CellCase>& cases) {
    for (int k = 0; k < 35; ++k) SetWeeks(k, {"", ""});
    for (const CellCase& c : cases) SetWeeks(c.cell, c.before);
    ChooseWeeks(n);
    for (const CellCase& c : cases) {
      EXPECT_EQ(OddWeeks(c.cell), c.after) << "odd cell " << c.cell;
      EXPECT_EQ(EvenWeeks(c.cell), c.after) << "even cell " << c.cell;
    }
  }
};

TEST_F(TermWeeks, FewerWeeksBringEveryCourseIntoTheTerm) {
  Check(16, {
                {0, {"3", "18"}, {"3", "16"}},
                {1, {"17", "20"}, {"1", "16"}},  // wholly after the term: weeks 1 to 16
                {2, {"1", "16"}, {"1", "16"}},
                {3, {"2", "9"}, {"2", "9"}},
                {4, {"", ""}, {"", ""}},
                {5, {"4", ""}, {"1", ""}},         // no end week: the start becomes week 1
                {6, {" 9", " 18"}, {" 9", "16"}},  // written as the selector's trimmed text
                {34, {"10", "9"}, {"1", "9"}},     // weeks compared as numbers, not as texts
            });
}

TEST_F(TermWeeks, MoreWeeksChangeNoEndWeek) {
  Check(25, {
                {0, {"3", "18"}, {"3", "18"}},
                {7, {"5", "3"}, {"1", "3"}},  // a start after its end is put back all the same
                {8, {"4", ""}, {"1", ""}},
                {9, {"", ""}, {"", ""}},
            });
}

TEST_F(TermWeeks, OneWeekPutsEverythingIntoWeekOne) {
  Check(1, {
               {0, {"3", "18"}, {"1", "1"}},
               {1, {"1", "1"}, {"1", "1"}},
           });
  orvenda::ui::CourseEditor& f = Editor();
  for (forms::ComboBox* weeks : {&f.CurrentWeekSelector, &f.StartWeekSelector, &f.EndWeekSelector})
    EXPECT_EQ(weeks->Items(), WeekEntries(1)) << weeks->Name();
  EXPECT_EQ(Text(text::CurrentWeek), "1");
  EXPECT_EQ(f.CurrentWeekSelector.Text(), "1");
}

TEST_F(TermWeeks, StoresAndShowsTheWeeksAndRefillsOnlyTheThreeWeekLists) {
  orvenda::ui::CourseEditor& f = Editor();
  f.BulkWeekSelector.Clear();
  f.BulkWeekSelector.AddItem("7");
  SelectQuietly(f.BulkWeekSelector, 0);
  ChooseWeeks(16);
  EXPECT_EQ(Text(text::WeeksOfTerm), "16");
  EXPECT_EQ(Main().TermWeeksLabel.Caption(), "16");
  for (forms::ComboBox* weeks : {&f.CurrentWeekSelector, &f.StartWeekSelector, &f.EndWeekSelector})
    EXPECT_EQ(weeks->Items(), WeekEntries(16)) << weeks->Name();
  EXPECT_EQ(f.BulkWeekSelector.Items(), std::vector<std::string>{"7"});
  EXPECT_EQ(f.BulkWeekSelector.ListIndex(), 0);
  // The current week stays and is chosen again, which anchors the term on today.
  EXPECT_EQ(f.CurrentWeekSelector.Text(), "3");
  EXPECT_EQ(Main().CurrentWeekLabel.Caption(), "3");
  EXPECT_EQ(Text(text::TermAnchorDate), "2026-9-7");
  EXPECT_EQ(Text(text::TermAnchorDayOffset), "14");
  EXPECT_EQ(Status(), "^_^您修改了本周在本学期中的位置");
}

struct CurrentCase {
  const char* name;
  std::string stored;    // CurrentWeek before
  std::string current;   // CurrentWeek after
  std::string selected;  // the text of CurrentWeekSelector after
  std::string offset;    // TermAnchorDayOffset after ("77" before)
  std::string status;
};
void PrintTo(const CurrentCase& c, std::ostream* os) { *os << c.name; }

class TermWeeksCurrent : public TermWeeks, public ::testing::WithParamInterface<CurrentCase> {};

TEST_P(TermWeeksCurrent, KeepsTheCurrentWeekOrSetsItBackToWeekOne) {
  const CurrentCase& c = GetParam();
  Store().SetText(text::CurrentWeek, c.stored);
  Store().SetText(text::TermAnchorDayOffset, "77");
  ChooseWeeks(16);
  EXPECT_EQ(Text(text::CurrentWeek), c.current);
  EXPECT_EQ(Editor().CurrentWeekSelector.Text(), c.selected);
  EXPECT_EQ(Main().CurrentWeekLabel.Caption(), common::Trim(c.current));
  EXPECT_EQ(Text(text::TermAnchorDayOffset), c.offset);
  EXPECT_EQ(Status(), c.status);
}

const char* const kOwnHint = "^_^您正在修改本学期总周数";
const char* const kCurrentHint = "^_^您修改了本周在本学期中的位置";

INSTANTIATE_TEST_SUITE_P(
    Cases, TermWeeksCurrent,
    ::testing::Values(
        // Today is a Monday: week w begins on day (w - 1) * 7.
        CurrentCase{"AfterTheTermBecomesWeekOne", "18", "1", "1", "0", kCurrentHint},
        CurrentCase{"TheLastWeekStays", "16", "16", "16", "105", kCurrentHint},
        CurrentCase{"BlanksAroundIt", " 5 ", "5", "5", "28", kCurrentHint},
        // Before the term or past the day table: no entry is chosen and the anchor stays.
        CurrentCase{"BeforeTheTerm", "0", "0", "", "77", kOwnHint},
        CurrentCase{"PastTheDayTable", "", "", "", "77", kOwnHint}),
    [](const auto& info) { return std::string(info.param.name); });

struct EditedCase {
  const char* name;
  int weekday, period, parity;  // list indices, -1 for nothing chosen
  std::string start, end;       // selected afterwards
};
void PrintTo(const EditedCase& c, std::ostream* os) { *os << c.name; }

class TermWeeksEditedCell : public TermWeeks, public ::testing::WithParamInterface<EditedCase> {};

TEST_P(TermWeeksEditedCell, SelectsTheEditedCellsWeeksAgain) {
  const EditedCase& c = GetParam();
  orvenda::ui::CourseEditor& f = Editor();
  // Wednesday 3--4 is cell 11.
  Store().SetStartWeek(Parity::Odd, 11, "6");
  Store().SetEndWeek(Parity::Odd, 11, "8");
  Store().SetStartWeek(Parity::Even, 11, "4");
  Store().SetEndWeek(Parity::Even, 11, " 12");
  SelectQuietly(f.WeekdaySelector, c.weekday);
  SelectQuietly(f.PeriodSelector, c.period);
  SelectQuietly(f.ParitySelector, c.parity);
  ChooseWeeks(20);
  EXPECT_EQ(f.StartWeekSelector.Text(), c.start);
  EXPECT_EQ(f.EndWeekSelector.Text(), c.end);
}

INSTANTIATE_TEST_SUITE_P(Cases, TermWeeksEditedCell,
                         ::testing::Values(EditedCase{"OddWeeks", 2, 1, 0, "6", "8"},
                                           EditedCase{"EvenWeeks", 2, 1, 1, "4", "12"},
                                           EditedCase{"NoWeekday", -1, 1, 1, "", ""},
                                           EditedCase{"NoParity", 2, 1, -1, "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvenda::test
