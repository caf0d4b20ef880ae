#include "courseeditor/course_editor.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/shell.h"
#include "common/text.h"
#include "common/ui/looks.h"
#include "courseeditor/editor_texts.h"
#include "desktop/calendar.h"
#include "mainwindow/looks.h"
#include "mainwindow/main_window.h"
#include "store/settings_store.h"
#include "timetable/grid.h"

namespace orvenda::ui {

using namespace forms;

namespace editor {

int WeekIndex(double week) {
  const double index = common::RoundHalfEven(week - 1);
  if (!(index >= std::numeric_limits<int>::min() && index <= std::numeric_limits<int>::max()))
    return -1;
  return static_cast<int>(index);
}

}  // namespace editor

namespace {

constexpr const char* kStartWithSessionHint = "为加快启动速度，本人建议您随系统启动到迷你模式";
const std::string kAutostartWriteFailed = "无法写入开机自动启动项：";
const std::string kAutostartDeleteFailed = "无法删除开机自动启动项：";
constexpr const char* kAutostartFailureTitle = "Orvenda v1.23";

}  // namespace

using editor::IndexAmong;
using editor::kPeriods;
using editor::kWeekdays;
using editor::WeekIndex;

CourseEditor::CourseEditor(App& app) : Window(app, "Form10") {
  WeekdaySelector.Click = [this] { WeekdayChosen(); };
  TermWeeksSelector.Click = [this] { TermWeeksChosen(); };
  CurrentWeekSelector.Click = [this] { CurrentWeekChosen(); };
  PeriodSelector.Click = [this] { PeriodChosen(); };
  ParitySelector.Click = [this] { ParityChosen(); };
  StartWeekSelector.Click = [this] { StartWeekChosen(); };
  EndWeekSelector.Click = [this] { EndWeekChosen(); };
  ApplyButton.Click = [this] { ApplyPressed(); };
  AdvancedButton.Click = [this] { AdvancedPressed(); };
  AdvancedOkButton.Click = [this] { AdvancedOkPressed(); };
  HelpLink.Click = [this] { HelpLinkClicked(); };
  CopySubjectsLink.Click = [this] { CopySubjectsClicked(); };
  ClearSubjectsLink.Click = [this] { ClearSubjectsClicked(); };
  ClearTimesLink.Click = [this] { ClearTimesClicked(); };
  HelpLink.MouseMove = [this](int b, int s, float x, float y) { PointerOverHelpLink(b, s, x, y); };
  CopySubjectsLink.MouseMove = [this](int, int, float, float) {
    LinkHot(CopySubjectsLink, "^_^您可以单击此处复制当前单周科目到双周");
  };
  ClearSubjectsLink.MouseMove = [this](int, int, float, float) {
    LinkHot(ClearSubjectsLink, "^_^您可以单击此处清空当前科目");
  };
  ClearTimesLink.MouseMove = [this](int, int, float, float) {
    LinkHot(ClearTimesLink, "^_^您可以单击此处清空当前时间");
  };
  for (Label* link : {&HelpLink, &CopySubjectsLink, &ClearSubjectsLink, &ClearTimesLink})
    PressedLook(*link);
  for (Parity parity : {Parity::Odd, Parity::Even})
    for (int p = 0; p < kPeriodCount; ++p)
      SubjectBox(parity, p).Click = [this, parity, p] { SelectCellFromSubjectBox(parity, p); };
  for (int p = 0; p < kPeriodCount; ++p) PeriodTimeBox(p).Click = [this, p] { SelectPeriodRow(p); };
  for (TextBox& box : SubjectBoxes)
    box.MouseMove = [this, &box](int, int, float, float) { TextBoxHint(box); };
  for (TextBox& box : PeriodTimeBoxes)
    box.MouseMove = [this, &box](int, int, float, float) { TextBoxHint(box); };
  TimetableNameBox.MouseMove = [this](int, int, float, float) { TextBoxHint(TimetableNameBox); };
  // The name goes into a one-value-per-line store whenever the grid is filled: a line end pasted
  // into the box becomes a blank there at once.
  TimetableNameBox.Change = [this] {
    const std::string& name = TimetableNameBox.Text();
    if (name.find_first_of("\r\n") == std::string::npos) return;
    std::string flat;
    for (size_t i = 0; i < name.size(); ++i) {
      if (name[i] == '\r' && i + 1 < name.size() && name[i + 1] == '\n') ++i;
      flat.push_back(name[i] == '\r' || name[i] == '\n' ? ' ' : name[i]);
    }
    TimetableNameBox.Text(flat);
  };
  HideOutOfWeekCoursesCheck.Click = [this] { HideOutOfWeekCoursesToggled(); };
  CourseReminderOffCheck.Click = [this] { CourseReminderOffToggled(); };
  StartWithSessionCheck.Click = [this] { StartWithSessionToggled(); };
  CloseButton.Click = [this] { ClosePressed(); };
  FillNameAndWeekRangesButton.Click = [this] { FillNameAndWeekRangesPressed(); };
  FillGridAllCoursesButton.Click = [this] { FillGridAllCoursesPressed(); };
  FillGridThisWeekButton.Click = [this] { FillGridThisWeekPressed(); };
  HideOutOfWeekCoursesCheck.MouseMove = [this](int b, int s, float x, float y) {
    PointerOverHideOutOfWeekCourses(b, s, x, y);
  };
  CourseReminderOffCheck.MouseMove = [this](int b, int s, float x, float y) {
    PointerOverCourseReminderOff(b, s, x, y);
  };
  CloseButton.MouseMove = [this](int b, int s, float x, float y) { PointerOverClose(b, s, x, y); };
  ApplyButton.MouseMove = [this](int b, int s, float x, float y) { PointerOverApply(b, s, x, y); };
  PeriodTimeArea.MouseMove = [this](int b, int s, float x, float y) {
    PointerOverPeriodTimes(b, s, x, y);
  };
  SubjectArea.MouseMove = [this](int b, int s, float x, float y) {
    PointerOverSubjects(b, s, x, y);
  };
  NoteLine.MouseMove = [this](int b, int s, float x, float y) { PointerOverNoteLine(b, s, x, y); };
}

// The load sets the week lists, the boxes and the options from the store; it shows nothing.
// Each check box starts unticked, so its handler runs exactly when the load ticks it.
void CourseEditor::Form_Load() {
  App& a = app();
  MainWindow& main = a.MainWindow();
  SettingsStore& store = a.Store();

  main.Enabled(true);
  // Weeks of term as the main window shows them; a caption that is no count from 1 to 25 selects
  // nothing.
  TermWeeksSelector.ListIndex(WeekIndex(common::Val(common::Trim(main.TermWeeksLabel.Caption()))));
  for (int p = 0; p < kPeriodCount; ++p) PeriodTimeBox(p).Text(store.PeriodTime(p));
  TimetableNameBox.Text(store.Text(text::TimetableName));
  if (store.Flag(flag::ShowAllCourses) == "0") HideOutOfWeekCoursesCheck.Value(1);
  if (store.Flag(flag::CourseReminderOn) == "0") CourseReminderOffCheck.Value(1);
  EditorTooltips();
  BasicPanelShown = true;
  WeekSettingsPanel.Visible(true);
  AdvancedPanel.Visible(false);
  AdvancedButton.Caption("高级 >>");
  if (store.Flag(flag::StartWithWindows) == "1") StartWithSessionCheck.Value(1);
}

void CourseEditor::EditorTooltips() {
  const std::string weekday = WeekdaySelector.Text();
  const std::string cell = weekday + "第" + PeriodSelector.Text() + "节" + ParitySelector.Text();
  StartWeekSelector.ToolTipText("请您选择" + cell + "周课开课周");
  EndWeekSelector.ToolTipText("请您选择" + cell + "周课节课周");
  for (Parity parity : {Parity::Odd, Parity::Even})
    for (int p = 0; p < kPeriodCount; ++p)
      SubjectBox(parity, p).ToolTipText("请您输入" + weekday + " 第" + kPeriods[p] + " 节" +
                                        (parity == Parity::Odd ? "单" : "双") + "周科目");
}

// Weeks of term: end weeks after the new last week are brought back to it, start weeks after
// their end week to week 1; the three week lists are refilled with 1 to N and the current week
// and the edited cell's weeks are selected again.
void CourseEditor::TermWeeksChosen() {
  App& a = app();
  MainWindow& main = a.MainWindow();
  SettingsStore& store = a.Store();

  StatusHint(a, "^_^您正在修改本学期总周数");
  const std::string weeks = common::Trim(TermWeeksSelector.Text());
  const double n = common::Val(weeks);

  for (int k = 0; k < kCellCount; ++k) {
    for (Parity p : {Parity::Odd, Parity::Even})
      if (n < common::Val(store.EndWeek(p, k))) store.SetEndWeek(p, k, weeks);
  }
  for (int k = 0; k < kCellCount; ++k) {
    for (Parity p : {Parity::Odd, Parity::Even})
      if (common::Val(store.EndWeek(p, k)) < common::Val(store.StartWeek(p, k)))
        store.SetStartWeek(p, k, "1");
  }

  CurrentWeekSelector.Clear();
  StartWeekSelector.Clear();
  EndWeekSelector.Clear();
  store.SetText(text::WeeksOfTerm, weeks);
  SaveIfChosenByPerson(TermWeeksSelector);
  main.TermWeeksLabel.Caption(common::Trim(store.Text(text::WeeksOfTerm)));
  for (int i = 1; i <= n; ++i) {
    CurrentWeekSelector.AddItem(std::to_string(i));
    StartWeekSelector.AddItem(std::to_string(i));
    EndWeekSelector.AddItem(std::to_string(i));
  }

  if (n < common::Val(common::Trim(store.Text(text::CurrentWeek))))
    store.SetText(text::CurrentWeek, "1");
  CurrentWeekSelector.ListIndex(
      WeekIndex(common::Val(common::Trim(store.Text(text::CurrentWeek)))));
  main.CurrentWeekLabel.Caption(common::Trim(store.Text(text::CurrentWeek)));

  // The cell being edited, when the weekday, period and odd or even week name one.
  const std::optional<int> weekday = IndexAmong(common::Trim(WeekdaySelector.Text()), kWeekdays);
  const std::optional<int> period = IndexAmong(common::Trim(PeriodSelector.Text()), kPeriods);
  const std::string parity = common::Trim(ParitySelector.Text());
  if (!weekday || !period || (parity != "单" && parity != "双")) return;
  const int k = CellIndex(*weekday, *period);
  const Parity p = parity == "单" ? Parity::Odd : Parity::Even;
  StartWeekSelector.ListIndex(WeekIndex(common::Val(store.StartWeek(p, k))));
  EndWeekSelector.ListIndex(WeekIndex(common::Val(store.EndWeek(p, k))));
}

// Current week: shown and stored, and the term anchored on today so that today lies in the
// chosen week: day (week - 1) * 7 + today's weekday of the term.
void CourseEditor::CurrentWeekChosen() {
  App& a = app();
  SettingsStore& store = a.Store();
  StatusHint(a, "^_^您修改了本周在本学期中的位置");
  const std::string week = CurrentWeekSelector.Text();
  a.MainWindow().CurrentWeekLabel.Caption(common::Trim(week));
  store.SetText(text::CurrentWeek, common::Trim(week));
  SaveIfChosenByPerson(CurrentWeekSelector);
  // The anchor is the pair of date and day: both are worked out first and written together, or
  // neither is written, so that the current week is never computed from half an anchor.
  int w = 0;
  for (int i = 1; i <= 25 && w == 0; ++i)
    if (week == std::to_string(i)) w = i;
  if (w == 0) return;
  const std::optional<int> d = TodayWeekdayIndex(a);
  if (!d) return;
  const std::string date = desktop::ShortDate(a.desk().clock().Now().date);
  store.SetText(text::TermAnchorDayOffset, std::to_string((w - 1) * 7 + *d));
  store.SetText(text::TermAnchorDate, date);
}

// Hide the courses outside their weeks: ticked stores "0" and shows this week's courses,
// cleared stores "1" and shows every course of the week's parity.
void CourseEditor::HideOutOfWeekCoursesToggled() {
  SettingsStore& store = app().Store();
  if (HideOutOfWeekCoursesCheck.Value() == 1) {
    store.SetFlag(flag::ShowAllCourses, "0");
    FillGridThisWeekButton.Value(true);
  } else {
    store.SetFlag(flag::ShowAllCourses, "1");
    FillGridAllCoursesButton.Value(true);
  }
  SaveIfChosenByPerson(HideOutOfWeekCoursesCheck);
}

// Course reminder off: takes effect at the next routing.
void CourseEditor::CourseReminderOffToggled() {
  app().Store().SetFlag(flag::CourseReminderOn, CourseReminderOffCheck.Value() == 1 ? "0" : "1");
  SaveIfChosenByPerson(CourseReminderOffCheck);
}

// Start with the session: the autostart entry "ZOR" names Orvenda.exe in the program folder,
// whatever this program file is called. When the entry cannot be written or removed, the flag
// and the box go back to what they were and a box says why. At load (the stored flag says on,
// the box was clear) the flag stays on and the box clear: the choice is kept, and the next load
// tries the entry again. The person's choice is written while the suggestion shows, so that the
// stored flag and the entry agree from then on.
void CourseEditor::StartWithSessionToggled() {
  if (RestoringStartWithSession) return;
  App& a = app();
  SettingsStore& store = a.Store();
  const bool on = StartWithSessionCheck.Value() == 1;
  const std::string before = store.Flag(flag::StartWithWindows);
  store.SetFlag(flag::StartWithWindows, on ? "1" : "0");
  const desktop::AutostartResult result =
      on ? desk().autostart().Write("ZOR", a.Path() + "\\Orvenda.exe")
         : desk().autostart().Delete("ZOR");
  if (!result.done) {
    store.SetFlag(flag::StartWithWindows, before);
    RestoringStartWithSession = true;
    StartWithSessionCheck.Value(on ? 0 : 1);
    RestoringStartWithSession = false;
    a.MsgBox((on ? kAutostartWriteFailed : kAutostartDeleteFailed) + result.reason, 48,
             kAutostartFailureTitle);
    return;
  }
  SaveIfChosenByPerson(StartWithSessionCheck);
  if (on) a.MsgBox(kStartWithSessionHint, 64, kProgramName);
}

// The person's click or key gives the control the focus before it acts; the code that sets the
// lists and boxes runs while the editor is hidden or while another control has the focus.
void CourseEditor::SaveIfChosenByPerson(const Control& control) {
  if (Visible() && Focused() == &control) SaveStoreSoon(app());
}

// Close only hides the editor: its selections and boxes stay for the next opening.
void CourseEditor::ClosePressed() {
  App& a = app();
  PlaySound(a, "\\Start.wav");
  a.MainWindow().Show();
  a.MainWindow().Enabled(true);
  Hide();
}

void CourseEditor::FillNameAndWeekRangesPressed() { FillNameAndWeekRanges(app()); }
void CourseEditor::FillGridAllCoursesPressed() { FillGridAllCourses(app()); }
void CourseEditor::FillGridThisWeekPressed() { FillGridThisWeek(app()); }

// ---------------------------------------------------------------- hints and area resets

void CourseEditor::PointerOverHideOutOfWeekCourses(int, int, float, float) {
  StatusHint(app(), "^_^单击将不在主窗口显示未到上课周和已过上课周的课程科目");
}

void CourseEditor::PointerOverCourseReminderOff(int, int, float, float) {
  StatusHint(app(), "^_^单击关闭课程提醒");
}

void CourseEditor::PointerOverClose(int, int, float, float) {
  StatusHint(app(), "^_^单击关闭本窗口");
}

void CourseEditor::PointerOverApply(int, int, float, float) {
  StatusHint(app(), "^_^单击确定您对 " + WeekdayCaption.Caption() + " 课程的修改");
}

// The window's own background names the area and puts every link back to idle.
void CourseEditor::Form_MouseMove(int, int, float, float) {
  StatusHint(app(), "^_^您处在 修改课程属性 区");
  common::LinkIdleLook(HelpLink, common::kLinkBlue);
  for (Label* link : {&CopySubjectsLink, &ClearSubjectsLink, &ClearTimesLink}) {
    common::LinkIdleLook(*link, common::kLinkBlack);
  }
}

void CourseEditor::PointerOverPeriodTimes(int, int, float, float) {
  common::LinkIdleLook(ClearTimesLink, common::kLinkBlack);
}

void CourseEditor::PointerOverSubjects(int, int, float, float) {
  for (Label* link : {&CopySubjectsLink, &ClearSubjectsLink}) {
    common::LinkIdleLook(*link, common::kLinkBlack);
  }
}

void CourseEditor::PointerOverNoteLine(int, int, float, float) {
  common::LinkIdleLook(HelpLink, common::kLinkBlue);
}

}  // namespace orvenda::ui
