#include "mainwindow/cell_actions.h"

#include <cmath>
#include <limits>
#include <string>

#include "app/app.h"
#include "app/shell.h"
#include "common/text.h"
#include "courseeditor/course_editor.h"
#include "mainwindow/main_window.h"
#include "password/admin_login.h"
#include "password/password.h"
#include "store/settings_store.h"
#include "timetable/grid.h"

namespace orvenda {

namespace {

constexpr forms::Color kRed = 0xFF;
constexpr const char* kNoPermission = "对不起，您没有修改权限";
constexpr const char* kLoginOfferHint = "如果您仍想修改，请点击确定然后输入正确的密码";
constexpr const char* kPlainHint = "如果您仍想修改，请您退出到主程序输入正确的密码";
// Two sentences of a message are joined by a line feed and a carriage return.
constexpr const char* kBreak = "\n\r";

// The number of a text, rounded half to even, as a list index of week entries "1", "2", ...:
// the number minus 1. A number that no list can hold selects nothing.
int WeekEntryIndex(const std::string& text) {
  const double index = common::RoundHalfEven(common::Val(common::Trim(text)) - 1);
  if (!(index >= -1 && index <= std::numeric_limits<int>::max())) return -1;
  return static_cast<int>(index);
}

// The number of weeks a caption names, for filling the week lists; none below 1.
int WeekCount(const std::string& caption) {
  const double n = common::RoundHalfEven(common::Val(common::Trim(caption)));
  if (!(n >= 1)) return 0;
  return n > 25 ? 25 : static_cast<int>(n);
}

// The editor's boxes and captions by the names their design gives them: Text1 to Text15, Label1
// to Label9.
forms::TextBox& Box(ui::CourseEditor& e, int n) {
  return dynamic_cast<forms::TextBox&>(*e.FindControl("Text" + std::to_string(n)));
}
forms::Label& Caption(ui::CourseEditor& e, int n) {
  return dynamic_cast<forms::Label&>(*e.FindControl("Label" + std::to_string(n)));
}

// The current-week, start-week and end-week lists emptied and filled with "1" to N, each
// number to the three lists before the next.
void RefillWeekLists(ui::CourseEditor& e, int n) {
  e.CurrentWeekSelector.Clear();
  e.StartWeekSelector.Clear();
  e.EndWeekSelector.Clear();
  for (int k = 1; k <= n; ++k)
    for (forms::ComboBox* list : {&e.CurrentWeekSelector, &e.StartWeekSelector, &e.EndWeekSelector})
      list->AddItem(std::to_string(k));
}

// The editor shown over the disabled main window, which is then given the default pointer.
void ShowEditorOverMainWindow(App& app) {
  app.CourseEditor().Show();
  app.MainWindow().Enabled(false);
  app.MainWindow().MousePointer(forms::MousePointer::Default);
}

// The login layout as the menu-options item's login offer sets it: ShowAdminLogin but for the
// forgot-password link, which keeps its visibility.
void ShowLoginLayoutLinkUntouched(App& app) {
  ui::AdminLogin& login = app.AdminLogin();
  login.Show();
  login.UninstallNote.Visible(false);
  login.UninstallOkButton.Visible(false);
  login.UninstallCancelButton.Visible(false);
  login.PasswordCaption.Visible(true);
  login.LoginNote.Visible(true);
  login.LoginOkButton.Visible(true);
  login.LoginCancelButton.Visible(true);
  login.LoginExitButton.Visible(true);
}

}  // namespace

bool CheckModifyPermission(App& app, GateAnnounce announce, bool trimmed, GateRefusal refusal) {
  ui::MainWindow& main = app.MainWindow();
  if (announce == GateAnnounce::HourglassThenSound)
    main.MousePointer(forms::MousePointer::Hourglass);
  if (announce != GateAnnounce::Nothing) PlaySound(app, "\\Start.wav");
  std::string mode = app.Store().Flag(flag::ModifyMode);
  if (trimmed) mode = common::Trim(mode);
  if (mode != "0") return true;
  if (refusal == GateRefusal::Plain) {
    app.MsgBox(std::string(kNoPermission) + kBreak + kPlainHint, 48, kTitle);
    return false;
  }
  const int answer = app.MsgBox(std::string(kNoPermission) + kBreak + kLoginOfferHint, 305, kTitle);
  if (answer == desktop::vbOK) {
    if (refusal == GateRefusal::LoginOffer)
      ShowAdminLogin(app);
    else
      ShowLoginLayoutLinkUntouched(app);
    main.Enabled(false);
    main.MousePointer(forms::MousePointer::Default);
  } else if (announce == GateAnnounce::HourglassThenSound) {
    main.MousePointer(forms::MousePointer::Default);
  }
  return false;
}

// Every selection runs the list's own handler at once, before the next step; the handlers store
// the weeks of term, the current week and the cell's weeks back as the entries they select.
void OpenCourseEditor(App& app, int d, int p) {
  ui::MainWindow& main = app.MainWindow();
  ui::CourseEditor& e = app.CourseEditor();
  SettingsStore& store = app.Store();
  const int c = 5 * d + p;
  Box(e, 11 + p).ForeColor(kRed);
  Caption(e, 1 + p).ForeColor(kRed);
  e.WeekdaySelector.ListIndex(d);
  e.TermWeeksSelector.ListIndex(WeekEntryIndex(main.TermWeeksLabel.Caption()));
  e.PeriodSelector.ListIndex(p);
  for (int k = 0; k < 5; ++k) Box(e, 1 + k).Text(store.Subject(Parity::Odd, 5 * d + k));
  for (int k = 0; k < 5; ++k) Box(e, 6 + k).Text(store.Subject(Parity::Even, 5 * d + k));
  RefillWeekLists(e, WeekCount(main.TermWeeksLabel.Caption()));
  e.CurrentWeekSelector.ListIndex(WeekEntryIndex(main.CurrentWeekLabel.Caption()));
  const Parity parity = WeekIsOdd(main.CurrentWeekLabel.Caption()) ? Parity::Odd : Parity::Even;
  e.ParitySelector.ListIndex(parity == Parity::Odd ? 0 : 1);
  e.StartWeekSelector.ListIndex(WeekEntryIndex(store.StartWeek(parity, c)));
  e.EndWeekSelector.ListIndex(WeekEntryIndex(store.EndWeek(parity, c)));
  Box(e, (parity == Parity::Odd ? 1 : 6) + p).ForeColor(kRed);
  Caption(e, parity == Parity::Odd ? 8 : 9).ForeColor(kRed);
  main.MousePointer(forms::MousePointer::Default);
  e.Show();
  main.Enabled(false);
}

void OpenCourseEditorOnFirstCell(App& app) {
  ui::MainWindow& main = app.MainWindow();
  ui::CourseEditor& e = app.CourseEditor();
  SettingsStore& store = app.Store();
  RefillWeekLists(e, WeekCount(main.TermWeeksLabel.Caption()));
  // Monday "1--2", odd weeks, marked: its subject text selected, its four controls red and the
  // other eighteen black.
  Box(e, 1).SelLength(static_cast<int>(common::Len(Box(e, 1).Text())));
  Caption(e, 1).ForeColor(kRed);
  Caption(e, 8).ForeColor(kRed);
  Box(e, 1).ForeColor(kRed);
  Box(e, 11).ForeColor(kRed);
  for (int n : {2, 3, 4, 5, 9}) Caption(e, n).ForeColor(0);
  for (int n = 2; n <= 10; ++n) Box(e, n).ForeColor(0);
  for (int n = 12; n <= 15; ++n) Box(e, n).ForeColor(0);
  for (int k = 0; k < 5; ++k) Box(e, 1 + k).Text(store.Subject(Parity::Odd, k));
  for (int k = 0; k < 5; ++k) Box(e, 6 + k).Text(store.Subject(Parity::Even, k));
  for (int k = 0; k < 5; ++k) Box(e, 11 + k).Text(store.PeriodTime(k));
  e.WeekdaySelector.ListIndex(0);
  e.PeriodSelector.ListIndex(0);
  e.ParitySelector.ListIndex(0);
  e.TermWeeksSelector.ListIndex(WeekEntryIndex(main.TermWeeksLabel.Caption()));
  e.CurrentWeekSelector.ListIndex(WeekEntryIndex(main.CurrentWeekLabel.Caption()));
  e.StartWeekSelector.ListIndex(WeekEntryIndex(store.StartWeek(Parity::Odd, 0)));
  e.EndWeekSelector.ListIndex(WeekEntryIndex(store.EndWeek(Parity::Odd, 0)));
  ShowEditorOverMainWindow(app);
}

void BindCellActions(ui::MainWindow& window) {
  App& app = window.app();
  const auto gate = [&app] {
    return CheckModifyPermission(app, GateAnnounce::HourglassThenSound, false,
                                 GateRefusal::LoginOffer);
  };
  for (int i = 0; i < kCellCount; ++i)
    window.GridCell(i).Click = [&app, gate, i] {
      if (gate()) OpenCourseEditor(app, i / 5, i % 5);
    };
  for (forms::Label* week : {&window.TermWeeksLabel, &window.CurrentWeekLabel})
    week->Click = [&app, gate] {
      if (gate()) OpenCourseEditor(app, 0, 0);
    };
  for (int p = 0; p < kPeriodCount; ++p)
    window.PeriodTimeCell(p).Click = [&app, gate] {
      if (gate()) OpenCourseEditorOnFirstCell(app);
    };
}

}  // namespace orvenda
