// Choosing the cell being edited: weekday, period, odd or even week, and the clicks in the subject
// and period-time boxes. Every cell holds its own subjects and weeks, so that a weekday, period or
// parity taken for another shows.
#include "support/course_editor_fixture.h"

namespace orvenda::test {
namespace {

using forms::Control;

// Distinct in every cell: odd-week courses run within weeks 1 to 12, even-week ones within 13 to
// 25, and neighbouring cells differ.
std::string SubjectOf(Parity p, int cell) {
  return (p == Parity::Odd ? "单" : "双") + std::to_string(cell);
}
std::string StartOf(Parity p, int cell) {
  return std::to_string(p == Parity::Odd ? 1 + cell % 6 : 13 + cell % 6);
}
std::string EndOf(Parity p, int cell) {
  return std::to_string(p == Parity::Odd ? 7 + cell % 6 : 19 + cell % 7);
}

class CellSelection : public CourseEditor {
 protected:
  void SetUp() override {
    Term("25", 3);
    for (int c = 0; c < kCellCount; ++c)
      for (Parity p : {Parity::Odd, Parity::Even}) {
        SetSubject(p, c, SubjectOf(p, c));
        SetStartWeek(p, c, StartOf(p, c));
        SetEndWeek(p, c, EndOf(p, c));
      }
    StartAndRoute();
    Editor().Show();
  }

  // The red ones of the 22 captions and boxes that mark the cell being edited.
  std::vector<std::string> RedOnes() {
    orvenda::ui::CourseEditor& f = Editor();
    std::vector<Control*> marks;
    for (int p = 0; p < 5; ++p) marks.push_back(&f.PeriodCaption(p));
    for (Parity r : {Parity::Odd, Parity::Even}) marks.push_back(&f.ParityCaption(r));
    for (Parity r : {Parity::Odd, Parity::Even})
      for (int p = 0; p < 5; ++p) marks.push_back(&f.SubjectBox(r, p));
    for (int p = 0; p < 5; ++p) marks.push_back(&f.PeriodTimeBox(p));
    std::vector<std::string> red;
    for (Control* c : marks) {
      if (c->ForeColor() == 0xFF)
        red.push_back(c->Name());
      else
        EXPECT_EQ(c->ForeColor(), 0x0u) << c->Name();
    }
    return red;
  }

  // The editor shows cell (d, p, parity) as the one being edited.
  void ExpectCell(int d, int p, Parity parity) {
    orvenda::ui::CourseEditor& f = Editor();
    const int c = CellIndex(d, p);
    const char* names[] = {"周一", "周二", "周三", "周四", "周五", "周六", "周日"};
    const char* periods[] = {"1--2", "3--4", "5--6", "7--8", "9--10"};
    EXPECT_EQ(f.WeekdaySelector.Text(), names[d]);
    EXPECT_EQ(f.PeriodSelector.Text(), periods[p]);
    EXPECT_EQ(f.ParitySelector.Text(), parity == Parity::Odd ? "单" : "双");
    EXPECT_EQ(f.WeekdayCaption.Caption(), names[d]);
    EXPECT_EQ(f.ApplyButton.ToolTipText(), std::string("确定对") + names[d] + "课程的修改");
    for (Parity r : {Parity::Odd, Parity::Even})
      for (int q = 0; q < 5; ++q)
        EXPECT_EQ(f.SubjectBox(r, q).Text(), SubjectOf(r, CellIndex(d, q))) << q;
    EXPECT_EQ(f.StartWeekSelector.Items(), WeekEntries(25));
    EXPECT_EQ(f.StartWeekSelector.Text(), StartOf(parity, c));
    EXPECT_EQ(f.EndWeekSelector.Text(), EndOf(parity, c));
    const std::string odd =
        parity == Parity::Odd ? "Text" + std::to_string(1 + p) : "Text" + std::to_string(6 + p);
    std::vector<std::string> red = {"Label" + std::to_string(1 + p),
                                    parity == Parity::Odd ? "Label8" : "Label9", odd,
                                    "Text" + std::to_string(11 + p)};
    std::vector<std::string> seen = RedOnes();
    std::sort(red.begin(), red.end());
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, red);
    // The end-week list's handler runs last and names the cell.
    EXPECT_EQ(Status(), std::string("^_^您正在修改 ") + names[d] + " 第 " + periods[p] + "节 " +
                            (parity == Parity::Odd ? "单" : "双") + "周课的结课周");
    // Selecting a cell stores its weeks back unchanged, and no other cell's.
    for (int k = 0; k < kCellCount; ++k)
      for (Parity r : {Parity::Odd, Parity::Even}) {
        EXPECT_EQ(Store().StartWeek(r, k), StartOf(r, k)) << k;
        EXPECT_EQ(Store().EndWeek(r, k), EndOf(r, k)) << k;
      }
  }
};

struct SelectionCase {
  const char* name;
  std::vector<std::pair<std::string, int>> choices;  // (list, entry) as the user picks them
  std::string click;                                 // then a click in this box, if any
  int weekday, period;
  Parity parity;
};
void PrintTo(const SelectionCase& c, std::ostream* os) { *os << c.name; }

class CellSelectionCases : public CellSelection,
                           public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(CellSelectionCases, ShowsTheCellNamedAndItsStoredWeeks) {
  const SelectionCase& c = GetParam();
  for (const auto& [list, entry] : c.choices) Drive().Choose("Form10." + list, entry);
  if (!c.click.empty()) Drive().Click("Form10." + c.click);
  ExpectCell(c.weekday, c.period, c.parity);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CellSelectionCases,
    ::testing::Values(
        // A weekday moves to its first cell, 1--2 odd weeks, whatever was chosen before.
        SelectionCase{"WeekdayGoesToItsFirstCell", {{"Combo1", 3}}, "", 3, 0, Parity::Odd},
        SelectionCase{"WeekdayAfterAnotherCell",
                      {{"Combo1", 1}, {"Combo4", 4}, {"Combo5", 1}, {"Combo1", 2}},
                      "",
                      2,
                      0,
                      Parity::Odd},
        SelectionCase{"Period", {{"Combo1", 2}, {"Combo4", 3}}, "", 2, 3, Parity::Odd},
        SelectionCase{"Parity", {{"Combo1", 2}, {"Combo5", 1}}, "", 2, 0, Parity::Even},
        SelectionCase{
            "LastCell", {{"Combo1", 6}, {"Combo4", 4}, {"Combo5", 1}}, "", 6, 4, Parity::Even},
        SelectionCase{"EvenSubjectBox", {{"Combo1", 2}}, "Text8", 2, 2, Parity::Even},
        SelectionCase{"OddSubjectBoxFromAnEvenCell",
                      {{"Combo1", 4}, {"Combo5", 1}},
                      "Text5",
                      4,
                      4,
                      Parity::Odd}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CellSelection, AWeekPickedIsStoredForTheCellShownAtOnce) {
  Drive().Choose("Form10.Combo1", 2);
  Drive().Choose("Form10.Combo4", 2);
  Drive().Choose("Form10.Combo5", 1);
  Drive().Choose("Form10.Combo6", 6);  // "7"
  Drive().Choose("Form10.Combo7", 2);  // "3": before the start, taken as it is
  EXPECT_EQ(Store().StartWeek(Parity::Even, 12), "7");
  EXPECT_EQ(Store().EndWeek(Parity::Even, 12), "3");
  EXPECT_EQ(Store().StartWeek(Parity::Odd, 12), StartOf(Parity::Odd, 12));
  EXPECT_EQ(Status(), "^_^您正在修改 周三 第 5--6节 双周课的结课周");
}

TEST_F(CellSelection, AStoredWeekWithBlanksIsStoredBackWithoutThem) {
  Store().SetStartWeek(Parity::Odd, 5, " 3 ");
  Store().SetEndWeek(Parity::Odd, 5, "");
  Drive().Choose("Form10.Combo1", 1);
  EXPECT_EQ(Editor().StartWeekSelector.Text(), "3");
  EXPECT_EQ(Store().StartWeek(Parity::Odd, 5), "3");
  EXPECT_EQ(Editor().EndWeekSelector.ListIndex(), -1);  // an empty week selects nothing
  EXPECT_EQ(Store().EndWeek(Parity::Odd, 5), "");
}

TEST_F(CellSelection, AStoredWeekBeyondTheListSelectsNothingAndStoresNothing) {
  Store().SetStartWeek(Parity::Odd, 5, "40");
  Store().SetEndWeek(Parity::Odd, 5, "-3");
  Drive().Choose("Form10.Combo1", 1);
  EXPECT_EQ(Editor().StartWeekSelector.ListIndex(), -1);
  EXPECT_EQ(Editor().EndWeekSelector.ListIndex(), -1);
  EXPECT_EQ(Store().StartWeek(Parity::Odd, 5), "40");
  EXPECT_EQ(Store().EndWeek(Parity::Odd, 5), "-3");
}

TEST_F(CellSelection, AClickInATimeBoxMarksItsRowAndChoosesTheWeeksAgain) {
  Drive().Choose("Form10.Combo1", 2);
  Store().SetText(text::TermAnchorDate, "2026-1-1");
  Drive().Click("Form10.Text13");
  std::vector<std::string> red = RedOnes();
  std::sort(red.begin(), red.end());
  EXPECT_EQ(red,
            (std::vector<std::string>{"Label3", "Label8", "Label9", "Text13", "Text3", "Text8"}));
  // The cell being edited stays 1--2 odd weeks; the current week chosen again re-anchors.
  EXPECT_EQ(Editor().PeriodSelector.Text(), "1--2");
  EXPECT_EQ(Editor().StartWeekSelector.Text(), StartOf(Parity::Odd, 10));
  EXPECT_EQ(Text(text::TermAnchorDate), "2026-9-7");
  EXPECT_EQ(Status(), "^_^您修改了本周在本学期中的位置");
}

TEST_F(CellSelection, ASubjectBoxClickBringsACurrentWeekBeyondTheTermBackToWeekOne) {
  Drive().Choose("Form10.Combo1", 0);
  Store().SetText(text::WeeksOfTerm, "18");
  Store().SetText(text::CurrentWeek, "20");
  Drive().Click("Form10.Text2");
  EXPECT_EQ(Text(text::CurrentWeek), "1");
  EXPECT_EQ(Editor().CurrentWeekSelector.Text(), "1");
  EXPECT_EQ(Text(text::TermAnchorDayOffset), "0");  // a Monday in week 1
}

}  // namespace
}  // namespace orvenda::test
