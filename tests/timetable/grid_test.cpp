/*
 * Tests the timetable grid against a started program: which course each cell shows for a given
 * current week, the week-range line under it, the parity of a week text, and the colouring of
 * today's column. The Grid fixture writes a few courses into the running store after routing; each
 * test then stores a week text and dispatches one fill routine as an event, reading back captions
 * and visibility. Parity calls WeekIsOdd with no program at all, Highlight moves the virtual clock
 * across midnight, and TodayWeekday builds an App that is never started.
 */
#include "timetable/grid.h"

#include "support/case_names.h"
#include "support/program_fixture.h"

namespace orvenda::test {
namespace {

// The expected captions come from the program's own constants, so the cases follow any change to
// them.
const std::string kHidden(orvenda::kHiddenCellText);
const std::string kEmpty(orvenda::kEmptyCellText);

// A running program whose store holds a few courses; each test sets the current week and
// renders directly.
class Grid : public StartedProgram {
 protected:
  void SetUp() override {
    // The app and its store exist only after the start, so the courses go into the running store;
    // nothing is drawn from them until a test calls Render.
    StartAndRoute();
    // Cell 0 (Monday 1--2): odd weeks 数学 from week 3 to 16, even weeks 英语 from 1 to 18.
    SettingsStore& store = Store();
    store.SetSubject(orvenda::Parity::Odd, 0, "数学");
    // The blanks around 3 are kept: FillGridThisWeek shows " 3 --16" as stored, while
    // AnnotateWeekRanges trims it to "3--16".
    store.SetStartWeek(orvenda::Parity::Odd, 0, " 3 ");
    store.SetEndWeek(orvenda::Parity::Odd, 0, "16");
    store.SetSubject(orvenda::Parity::Even, 0, "英语");
    store.SetStartWeek(orvenda::Parity::Even, 0, "1");
    store.SetEndWeek(orvenda::Parity::Even, 0, "18");
    // Cell 12 (Wednesday 5--6): a subject with a leading blank, weeks 1 to 18 in both parities.
    store.SetSubject(orvenda::Parity::Odd, 12, " 化学");
    store.SetSubject(orvenda::Parity::Even, 12, " 化学");
    // Cell 34 (Sunday 9--10): start week after its end week.
    store.SetSubject(orvenda::Parity::Odd, 34, "体育");
    // Start week 10 after end week 4, so no odd week lies within its weeks; only
    // FillGridAllCourses shows it, with "10--4".
    store.SetStartWeek(orvenda::Parity::Odd, 34, "10");
    store.SetEndWeek(orvenda::Parity::Odd, 34, "4");
  }
  // The week is stored as text and left unparsed, so cases can hold blanks, an empty string or
  // non-numbers.
  void Week(const std::string& w) { Store().SetText(orvenda::text::CurrentWeek, w); }
  std::string Cell(int i) { return app->MainWindow().GridCell(i).Caption(); }
  forms::Label& Line(int i) { return app->MainWindow().WeekRangeLine(i); }
  // Runs the fill routine as one event of the program, as a handler would, before the test reads
  // the controls.
  void Render(void (*fill)(orvenda::App&)) {
    app->Dispatch("render", [&] { fill(*app); });
  }
};

struct ThisWeekCase {
  std::string week;
  std::string cell0, line0;
  bool line0Shown;
  std::string cell34;
};
// Quotes the week so that a case with blanks or an empty week is told apart in the output.
void PrintTo(const ThisWeekCase& c, std::ostream* os) { *os << "week \"" << c.week << '"'; }

class ThisWeek : public Grid, public ::testing::WithParamInterface<ThisWeekCase> {};

TEST_P(ThisWeek, ShowsOnlyCoursesWithinTheirWeeks) {
  const ThisWeekCase& c = GetParam();
  Week(c.week);
  Render(orvenda::FillGridThisWeek);
  EXPECT_EQ(Cell(0), c.cell0);
  EXPECT_EQ(Line(0).Visible(), c.line0Shown);
  if (c.line0Shown) {
    EXPECT_EQ(Line(0).Caption(), c.line0);
  }
  EXPECT_EQ(Cell(34), c.cell34);
  EXPECT_FALSE(Line(34).Visible());
}

// Week "3" is odd and within 3--16, so cell 0 shows 数学; week " 1" is odd but before week 3, and
// "17" after week 16, so both hide it; "2" is even, giving 英语, while cell 34 has no even-week
// subject and shows the empty text.
INSTANTIATE_TEST_SUITE_P(Cases, ThisWeek,
                         ::testing::Values(ThisWeekCase{"3", "数学", " 3 --16", true, kHidden},
                                           ThisWeekCase{"15", "数学", " 3 --16", true, kHidden},
                                           ThisWeekCase{" 1", kHidden, "", false, kHidden},
                                           ThisWeekCase{"17", kHidden, "", false, kHidden},
                                           ThisWeekCase{"2", "英语", "1--18", true, kEmpty},
                                           ThisWeekCase{"16", "英语", "1--18", true, kEmpty},
                                           ThisWeekCase{"", kHidden, "", false, kHidden}),
                         [](const auto& info) { return NameOfText(info.param.week); });

// Cell 1 was never given a subject, so it gets the empty text and no week-range line.
TEST_F(Grid, ThisWeekKeepsSubjectsAsStoredAndBlanksEmptyCells) {
  Week("5");
  Render(orvenda::FillGridThisWeek);
  EXPECT_EQ(Cell(12), " 化学");
  EXPECT_TRUE(Line(12).Visible());
  EXPECT_EQ(Cell(1), std::string(orvenda::kEmptyCellText));  // an empty subject within its weeks
  EXPECT_FALSE(Line(1).Visible());
}

// Only the outer blanks are dropped: "  新 课表  " becomes "新 课表" in both the label and the store.
TEST_F(Grid, TheNameGoesTrimmedToTheLabelAndTheStore) {
  app->CourseEditor().TimetableNameBox.Text("  新 课表  ");
  Render(orvenda::FillGridThisWeek);
  EXPECT_EQ(app->MainWindow().TimetableNameLabel.Caption(), "新 课表");
  EXPECT_EQ(Text(orvenda::text::TimetableName), "新 课表");
}

// Week 17 is odd, so the odd-week courses show whatever their weeks; in even week 2 cell 34 has no
// subject, so its line hides but keeps the caption from the render before.
TEST_F(Grid, AllCoursesShowsEveryCourseOfTheParityWithItsWeeks) {
  Week("17");
  app->MainWindow().TimetableNameLabel.Caption("kept");
  Render(orvenda::FillGridAllCourses);
  EXPECT_EQ(Cell(0), "数学");  // outside its weeks, shown all the same
  EXPECT_EQ(Line(0).Caption(), " 3 --16");
  EXPECT_EQ(Cell(34), "体育");
  EXPECT_EQ(Line(34).Caption(), "10--4");
  EXPECT_EQ(app->MainWindow().TimetableNameLabel.Caption(), "kept");
  Week("2");
  Render(orvenda::FillGridAllCourses);
  EXPECT_EQ(Cell(34), std::string(orvenda::kEmptyCellText));
  EXPECT_FALSE(Line(34).Visible());
  EXPECT_EQ(Line(34).Caption(), "10--4");  // a hidden line keeps its caption
}

// A line hidden before the annotation stays hidden even though its cell holds a course.
TEST_F(Grid, TheAnnotationTrimsTheWeeksAndNeverShowsAHiddenLine) {
  Week("3");
  Render(orvenda::FillGridAllCourses);
  Line(0).Visible(false);
  Render(orvenda::AnnotateWeekRanges);
  EXPECT_EQ(Line(0).Caption(), "3--16");
  EXPECT_FALSE(Line(0).Visible());
}

// Each refresh reads the parity anew: week 4 is even, so cell 0 turns from 数学 to 英语.
TEST_F(Grid, WhenANewWeekBeginsTheGridShowsItsParityAtOnce) {
  Week("3");
  Render(orvenda::RefreshGrid);
  Week("4");  // the host window's tick stored the new week
  Render(orvenda::RefreshGrid);
  EXPECT_EQ(Cell(0), "英语");
}

// Only an option of exactly "0" keeps this-week mode, where week 17 hides cell 0; "1", an empty
// option and " 0" all show every course.
TEST_F(Grid, RefreshFollowsTheStoredOptionAsStored) {
  Week("17");
  for (const auto& [option, cell0] : std::vector<std::pair<std::string, std::string>>{
           {"0", "      "}, {"1", "数学"}, {"", "数学"}, {" 0", "数学"}}) {
    Store().SetFlag(orvenda::flag::ShowAllCourses, option);
    Render(orvenda::RefreshGrid);
    EXPECT_EQ(Cell(0), cell0) << "option \"" << option << "\"";
  }
}

// The refresh loads the unloaded course editor again but leaves it hidden.
TEST_F(Grid, AClosedCourseEditorIsLoadedAgainByTheNextRefresh) {
  app->CourseEditor().Unload();
  Render(orvenda::RefreshGrid);
  EXPECT_TRUE(app->CourseEditor().IsLoaded());
  EXPECT_FALSE(app->CourseEditor().Peek().visible);
}

struct ParityCase {
  std::string week;
  bool odd;
};
void PrintTo(const ParityCase& c, std::ostream* os) { *os << "week \"" << c.week << '"'; }

class Parity : public ::testing::TestWithParam<ParityCase> {};

// The week text is taken to the nearest whole number: "2.6" gives 3, odd; "1.5" and "2.5" give 2
// and "3.5" gives 4, so halves go to the even neighbour.
TEST_P(Parity, ByTheNearestWholeWeek) {
  EXPECT_EQ(orvenda::WeekIsOdd(GetParam().week), GetParam().odd);
}

INSTANTIATE_TEST_SUITE_P(Cases, Parity,
                         ::testing::Values(ParityCase{"1", true}, ParityCase{"3", true},
                                           ParityCase{"25", true}, ParityCase{" 3 ", true},
                                           ParityCase{"3a", true}, ParityCase{"2.6", true},
                                           ParityCase{"-1", true}, ParityCase{"2", false},
                                           ParityCase{"0", false}, ParityCase{"", false},
                                           ParityCase{"周", false}, ParityCase{"1.5", false},
                                           ParityCase{"2.5", false}, ParityCase{"3.5", false},
                                           ParityCase{"99999999999", false}),
                         [](const auto& info) { return NameOfText(info.param.week); });

class Highlight : public StartedProgram {
 protected:
  std::vector<forms::Color> Headers() {
    std::vector<forms::Color> out;
    for (int d = 0; d < 7; ++d) out.push_back(app->MainWindow().WeekdayHeader(d).ForeColor());
    return out;
  }
  int RedLines(int d) {
    int n = 0;
    // Day d's column holds cells 5d to 5d+4; 0xFF is the colour today's header and lines get, as
    // the expectations below show.
    for (int p = 0; p < 5; ++p) n += app->MainWindow().WeekRangeLine(5 * d + p).ForeColor() == 0xFF;
    return n;
  }
};

TEST_F(Highlight, MarksTodaysColumnAndMovesAtMidnight) {
  // At 23:59 on Sunday one second lets a tick colour Sunday; the following minute crosses midnight
  // into Monday, and the colouring moves there.
  world.SetNow({{2026, 9, 13}, 23, 59, 0, 0});  // a Sunday
  StartAndRoute();
  world.Advance(1000);
  EXPECT_EQ(Headers(), (std::vector<forms::Color>{0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000,
                                                  0xFF0000, 0xFF}));
  EXPECT_EQ(RedLines(6), 5);
  EXPECT_EQ(app->MainWindow().WeekRangeLine(29).ForeColor(), 0x8000u);
  world.Advance(60'000);  // Monday
  EXPECT_EQ(Headers()[0], 0xFFu);
  EXPECT_EQ(Headers()[6], 0xFF0000u);
  EXPECT_EQ(RedLines(0), 5);
  EXPECT_EQ(RedLines(6), 0);
  EXPECT_EQ(app->MainWindow().WeekRangeLine(34).ForeColor(), 0x8000u);
}

// The App is built but never started, so the index comes from the clock alone: 2026-9-7 is a
// Monday, giving 0, through Sunday, giving 6.
TEST(TodayWeekday, IndexesMondayToSunday) {
  headless::TempProgramFolder folder;
  headless::VirtualDesktop world;
  auto& s = world.Attach("Orvenda", folder.Text());
  orvenda::App app(s);
  for (int d = 0; d < 7; ++d) {
    world.SetNow({{2026, 9, 7 + d}, 12, 0, 0, 0});
    EXPECT_EQ(orvenda::TodayWeekdayIndex(app), d);
  }
}

}  // namespace
}  // namespace orvenda::test
