#include "app/host_window.h"

#include <stdexcept>
#include <string>

#include "app/shell.h"
#include "app/startup.h"
#include "mainwindow/main_window.h"
#include "timetable/grid.h"

namespace orvenda::ui {

using namespace forms;

namespace {
// Day k of the term lies in week k div 7 + 1: 182 days, weeks 1 to 26.
std::vector<std::string> WeekOfDayItems() {
  std::vector<std::string> items;
  for (int k = 0; k < 182; ++k) items.push_back(std::to_string(k / 7 + 1));
  return items;
}
}  // namespace

HostWindow::HostWindow(App& app) : Window(app, "Form7") {
  SoundPlayer.play = [&app](const std::string& file) { app.desk().sound().Play(file); };
  CurrentWeekTimer.Tick = [this] { CurrentWeekTick(); };
  TodayHighlightTimer.Tick = [this] { TodayHighlightTick(); };
  StoreSaveTimer.Tick = [this] { SaveStoreNow(); };
}

void HostWindow::Design() {
  DesignWindow({.caption = "Form7", .showInTaskbar = false});
  Place(WeekOfDayTable, {.visible = false, .items = WeekOfDayItems()});
  Place(MenuNameList, {.visible = false});
  Place(CurrentWeekTimer, {.enabled = true, .interval = 1000});
  Place(TodayHighlightTimer, {.enabled = true, .interval = 1000});
  Place(StoreSaveTimer, {.enabled = false, .interval = 1});
}

// Countdown tooltips, then the current week.
void HostWindow::CurrentWeekTick() {
  MainWindow& main = app().MainWindow();
  for (int c = 1; c <= 3; ++c)
    for (int k = 0; k < 3; ++k)
      main.CountdownLabel(c, k).ToolTipText(main.CountdownLabel(c, 0).Caption() + "  " +
                                            main.CountdownLabel(c, 1).Caption() + "  " +
                                            main.CountdownLabel(c, 2).Caption());
  ComputeCurrentWeek(app());
}

void HostWindow::TodayHighlightTick() {
  if (const auto d = TodayWeekdayIndex(app())) HighlightToday(app(), *d);
}

// The save that SaveStoreSoon asked for. This timer's ticks wait while its own message is open,
// and a save asked for meanwhile comes after it.
void HostWindow::SaveStoreNow() {
  const std::string failed = WriteStore(app(), TellUnsaved::FirstInRun);
  if (!failed.empty()) throw std::runtime_error("the store was not saved whole: " + failed);
}

}  // namespace orvenda::ui
