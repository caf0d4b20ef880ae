// The main window's creation at start and its closing at exit: the store is loaded, the program
// marked as running and the grid rendered before any window is shown; at exit the store is
// written whole and the other windows are closed.
#include "app/app.h"
#include "app/shell.h"
#include "app/splash.h"
#include "app/startup.h"
#include "common/text.h"
#include "courseeditor/course_editor.h"
#include "desktop/pictures.h"
#include "mainwindow/clock.h"
#include "mainwindow/main_window.h"
#include "menus/menu_looks.h"
#include "minimode/mini_settings.h"
#include "password/password.h"
#include "reminders/alarm_window.h"
#include "store/settings_store.h"
#include "timetable/grid.h"

namespace orvenda::ui {

using namespace forms;

namespace {
constexpr const char* kPeriodTips[] = {
    "请您单击左键修改1--2节课的时间", "请您单击左键修改3--4节课的时间",
    "请您单击左键修改5--6节课的时间", "请您单击左键修改7--8节课的时间",
    "请您单击左键修改9--10节课的时间"};
}  // namespace

// The grid cells and period-time cells, Label1 to Label40.
static std::vector<forms::Label*> ClickableCells(MainWindow& f) {
  std::vector<forms::Label*> cells;
  for (int i = 0; i < 35; ++i) cells.push_back(&f.GridCell(i));
  for (int p = 0; p < 5; ++p) cells.push_back(&f.PeriodTimeCell(p));
  return cells;
}

void MainWindow::Form_Initialize() {
  App& a = app();
  a.Splash().MousePointer(MousePointer::Hourglass);
  // The first touch of the window itself runs its load.
  MousePointer(MousePointer::Hourglass);
  const auto cells = ClickableCells(*this);
  for (forms::Label* l : cells) l->AutoSize(true);
  for (forms::Label* l : cells) l->MousePointer(MousePointer::Custom);
  CloseLabel.MousePointer(MousePointer::Custom);
  for (forms::Label* l : cells) l->ForeColor(0x8000);
  ClockLine.Caption(MainClockLine(desk().clock().Now()));
  for (forms::Label* l : {&DayPartLabel(0), &DayPartLabel(1), &DayPartLabel(2), &WeekdayCornerLabel,
                          &TimeCornerLabel})
    l->ToolTipText(MainClockTooltip(desk().clock().Now()));
  SettingsStore& store = a.Store();
  TermWeeksLabel.ToolTipText("本学期共有" + store.Text(text::WeeksOfTerm) + "周");
  CurrentWeekLabel.ToolTipText("本周是第" + store.Text(text::CurrentWeek) + "周");
  for (int i = 0; i < 35; ++i) GridCell(i).ToolTipText("请您单击左键修改本节课");
  for (int p = 0; p < 5; ++p) PeriodTimeCell(p).ToolTipText(kPeriodTips[p]);
}

void MainWindow::Form_Load() {
  App& a = app();
  MousePointer(MousePointer::Hourglass);
  const auto cells = ClickableCells(*this);
  for (forms::Label* l : cells) l->Enabled(false);
  SettingsStore& store = a.Store();
  store.Load();
  store.SetFlag(flag::RunningFlag, "1");
  store.Save(StoreList::FlagList);
  for (int p = 0; p < kPeriodCount; ++p) PeriodTimeCell(p).Caption(store.PeriodTime(p));
  TimetableNameLabel.Caption(store.Text(text::TimetableName));
  // A background that cannot be loaded, or a stored path that leads out of the program folder or
  // names no file, leaves the window without one; start-up goes on.
  const std::string background = common::Trim(store.Text(text::BackgroundPicture));
  if (UsableBackgroundPath(a, background))
    MainBackground.Picture(desktop::LoadFolderPicture(a, "\\bg" + background));
  ComputeCurrentWeekAtLoad(a);
  RefreshGrid(a);
  TitleLabel.Caption(" Orvenda v1.23(Kaldor)");
  for (int i = 0; i < 35; ++i) WeekRangeLine(i).ForeColor(0x8000);
  MousePointer(MousePointer::Hourglass);
  SyncPasswordMenuItems(a);
  MousePointer(MousePointer::Default);
  for (forms::Label* l : cells) l->Enabled(true);
  AnnotateWeekRangesButton.Value(true);
}

// Closing never refuses: what the end saves is saved and the other windows are unloaded.
void MainWindow::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) {
  SaveForTheEnd();
  for (Window* w : app().WindowsAt(AtExit::Close)) w->Unload();
}

// The session ends (a signal, a logout): the mini settings, when loaded, close first with their
// own closing step, as the exit from the mini window closes them before the main window; then the
// main window closes with the session's end as its reason.
void MainWindow::CloseForTheSessionsEnd() {
  App& a = app();
  if (a.MiniSettings().IsLoaded()) a.MiniSettings().Unload();
  RequestClose(forms::vbAppWindows);
}

void MainWindow::SaveForTheLostDisplay() {
  App& a = app();
  if (a.MiniSettings().IsLoaded()) a.MiniSettings().SaveForTheEnd();
  SaveForTheEnd();
}

void MainWindow::SaveForTheEnd() {
  App& a = app();
  SetExitFlags(a);
  a.AlarmWindow().GiveBackMiniOnTop();
  WriteStore(a);
  CloseCompanions(a);
}

}  // namespace orvenda::ui
