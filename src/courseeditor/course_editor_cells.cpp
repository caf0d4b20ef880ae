// Choosing the cell being edited: the weekday, the period and the odd or even week, the start
// and end weeks of the cell, and the clicks in the subject and period-time boxes. Setting a
// list's selection from code runs its handler at once, so these handlers run nested in one
// another; every writer sets the weekday, period and parity before the week lists, because each
// week handler stores into the cell that the three selectors name at that moment.
#include "app/shell.h"
#include "common/text.h"
#include "courseeditor/course_editor.h"
#include "courseeditor/editor_texts.h"
#include "mainwindow/main_window.h"
#include "store/settings_store.h"
#include "timetable/grid.h"

namespace orvenda::ui {

using namespace forms;
using editor::IndexAmong;
using editor::kPeriods;
using editor::kWeekdays;
using editor::WeekIndex;

namespace {

constexpr Color kRed = 0xFF;
constexpr Color kBlack = 0x0;

// The week index of a stored week: its number (blanks at both ends removed) minus 1.
int StoredWeekIndex(const std::string& item) { return WeekIndex(common::Val(common::Trim(item))); }

// The hourglass on a window while a handler works, the default pointer again on every way out.
class Hourglass {
 public:
  explicit Hourglass(Form& f) : f_(f) { f_.MousePointer(MousePointer::Hourglass); }
  ~Hourglass() { f_.MousePointer(MousePointer::Default); }
  Hourglass(const Hourglass&) = delete;
  Hourglass& operator=(const Hourglass&) = delete;

 private:
  Form& f_;
};

}  // namespace

// Weekday: the day's period times and subjects are loaded and the day's first cell, 1--2 odd
// weeks, becomes the one being edited.
void CourseEditor::WeekdayChosen() {
  SettingsStore& store = app().Store();
  StatusHint(app(), "^_^请您在这里选择周数");
  for (int p = 0; p < kPeriodCount; ++p) {
    const Color colour = p == 0 ? kRed : kBlack;
    PeriodCaption(p).ForeColor(colour);
    SubjectBox(Parity::Odd, p).ForeColor(colour);
    SubjectBox(Parity::Even, p).ForeColor(kBlack);
    PeriodTimeBox(p).ForeColor(colour);
  }
  ParityCaption(Parity::Odd).ForeColor(kRed);
  for (int p = 0; p < kPeriodCount; ++p) PeriodTimeBox(p).Text(store.PeriodTime(p));
  PeriodSelector.ListIndex(0);
  ParitySelector.ListIndex(0);

  const std::optional<int> d = IndexAmong(WeekdaySelector.Text(), kWeekdays);
  if (!d) return;
  ApplyButton.ToolTipText(std::string("确定对") + kWeekdays[*d] + "课程的修改");
  for (Parity parity : {Parity::Odd, Parity::Even})
    for (int p = 0; p < kPeriodCount; ++p)
      SubjectBox(parity, p).Text(store.Subject(parity, CellIndex(*d, p)));
  StartWeekSelector.ListIndex(StoredWeekIndex(store.StartWeek(Parity::Odd, CellIndex(*d, 0))));
  EndWeekSelector.ListIndex(StoredWeekIndex(store.EndWeek(Parity::Odd, CellIndex(*d, 0))));
  WeekdayCaption.Caption(kWeekdays[*d]);
}

void CourseEditor::PeriodChosen() { SelectEditorCell("^_^您正在选择科目所在节数"); }
void CourseEditor::ParityChosen() { SelectEditorCell("^_^您正在选择单双周"); }

void CourseEditor::SelectEditorCell(const std::string& hint) {
  SettingsStore& store = app().Store();
  StatusHint(app(), hint);
  Hourglass busy(*this);
  StartWeekSelector.Clear();
  EndWeekSelector.Clear();
  const double n = common::RoundHalfEven(common::Val(common::Trim(TermWeeksSelector.Text())));
  for (int i = 1; i <= n; ++i) {
    StartWeekSelector.AddItem(std::to_string(i));
    EndWeekSelector.AddItem(std::to_string(i));
  }

  const std::optional<int> d = IndexAmong(WeekdaySelector.Text(), kWeekdays);
  const std::optional<int> p = IndexAmong(PeriodSelector.Text(), kPeriods);
  if (!d || !p) return;
  // Any text but "单" (also no choice) names the even-week course.
  const Parity parity = ParitySelector.Text() == "单" ? Parity::Odd : Parity::Even;
  const int c = CellIndex(*d, *p);
  TextBox& box = SubjectBox(parity, *p);
  box.SelLength(static_cast<int>(common::Len(box.Text())));
  for (int q = 0; q < kPeriodCount; ++q) {
    PeriodCaption(q).ForeColor(q == *p ? kRed : kBlack);
    PeriodTimeBox(q).ForeColor(q == *p ? kRed : kBlack);
    for (Parity r : {Parity::Odd, Parity::Even})
      SubjectBox(r, q).ForeColor(q == *p && r == parity ? kRed : kBlack);
  }
  for (Parity r : {Parity::Odd, Parity::Even})
    ParityCaption(r).ForeColor(r == parity ? kRed : kBlack);
  StartWeekSelector.ListIndex(StoredWeekIndex(store.StartWeek(parity, c)));
  EndWeekSelector.ListIndex(StoredWeekIndex(store.EndWeek(parity, c)));
}

namespace {

enum class Edge { Start, End };

// A week chosen in the start or end week list is stored at once for the cell that the weekday,
// period and odd or even week selectors name; nothing is stored for any other text.
void StoreChosenWeek(CourseEditor& f, App& app, Edge edge) {
  ComboBox& list = edge == Edge::Start ? f.StartWeekSelector : f.EndWeekSelector;
  Hourglass busy(f);
  StatusHint(app, "^_^您正在修改 " + f.WeekdaySelector.Text() + " 第 " + f.PeriodSelector.Text() +
                      "节 " + f.ParitySelector.Text() +
                      (edge == Edge::Start ? "周课的开课周" : "周课的结课周"));
  const std::optional<int> d = IndexAmong(f.WeekdaySelector.Text(), kWeekdays);
  const std::optional<int> p = IndexAmong(f.PeriodSelector.Text(), kPeriods);
  const std::string parityText = f.ParitySelector.Text();
  if (!d || !p || (parityText != "单" && parityText != "双")) return;
  const std::string week = common::Trim(list.Text());
  if (week.empty()) return;  // nothing is stored through an empty selection
  const Parity parity = parityText == "单" ? Parity::Odd : Parity::Even;
  if (edge == Edge::Start)
    app.Store().SetStartWeek(parity, CellIndex(*d, *p), week);
  else
    app.Store().SetEndWeek(parity, CellIndex(*d, *p), week);
  f.SaveIfChosenByPerson(list);
}

}  // namespace

void CourseEditor::StartWeekChosen() { StoreChosenWeek(*this, app(), Edge::Start); }
void CourseEditor::EndWeekChosen() { StoreChosenWeek(*this, app(), Edge::End); }

void CourseEditor::SelectCellFromSubjectBox(Parity parity, int period) {
  SettingsStore& store = app().Store();
  TextBox& box = SubjectBox(parity, period);
  box.SelLength(static_cast<int>(common::Len(box.Text())));
  for (int q = 0; q < kPeriodCount; ++q) {
    PeriodCaption(q).ForeColor(q == period ? kRed : kBlack);
    PeriodTimeBox(q).ForeColor(q == period ? kRed : kBlack);
    for (Parity r : {Parity::Odd, Parity::Even})
      SubjectBox(r, q).ForeColor(q == period && r == parity ? kRed : kBlack);
  }
  for (Parity r : {Parity::Odd, Parity::Even})
    ParityCaption(r).ForeColor(r == parity ? kRed : kBlack);
  PeriodSelector.ListIndex(period);
  ParitySelector.ListIndex(parity == Parity::Odd ? 0 : 1);
  TermWeeksSelector.ListIndex(StoredWeekIndex(store.Text(text::WeeksOfTerm)));
  CurrentWeekSelector.ListIndex(StoredWeekIndex(store.Text(text::CurrentWeek)));
  const std::optional<int> d = IndexAmong(WeekdaySelector.Text(), kWeekdays);
  if (!d) return;  // no weekday chosen: no cell to show the weeks of
  StartWeekSelector.ListIndex(StoredWeekIndex(store.StartWeek(parity, CellIndex(*d, period))));
  EndWeekSelector.ListIndex(StoredWeekIndex(store.EndWeek(parity, CellIndex(*d, period))));
}

void CourseEditor::SelectPeriodRow(int period) {
  SettingsStore& store = app().Store();
  TextBox& box = PeriodTimeBox(period);
  box.SelLength(static_cast<int>(common::Len(box.Text())));
  box.ForeColor(kRed);
  SubjectBox(Parity::Odd, period).ForeColor(kRed);
  SubjectBox(Parity::Even, period).ForeColor(kRed);
  PeriodCaption(period).ForeColor(kRed);
  ParityCaption(Parity::Odd).ForeColor(kRed);
  ParityCaption(Parity::Even).ForeColor(kRed);
  for (int q = 0; q < kPeriodCount; ++q)
    if (q != period) SubjectBox(Parity::Odd, q).ForeColor(kBlack);
  for (int q = 0; q < kPeriodCount; ++q)
    if (q != period) SubjectBox(Parity::Even, q).ForeColor(kBlack);
  for (int q = 0; q < kPeriodCount; ++q)
    if (q != period) PeriodTimeBox(q).ForeColor(kBlack);
  for (int q = 0; q < kPeriodCount; ++q)
    if (q != period) PeriodCaption(q).ForeColor(kBlack);
  TermWeeksSelector.ListIndex(StoredWeekIndex(store.Text(text::WeeksOfTerm)));
  CurrentWeekSelector.ListIndex(StoredWeekIndex(store.Text(text::CurrentWeek)));
}

}  // namespace orvenda::ui
