/*
 * A window that owns a sound player, two item lists and two one-second timers. The first timer
 * sets each countdown label's tooltip on the main window to its line's three captions joined by
 * two spaces, then recomputes the current week. The second timer highlights today whenever a
 * weekday index is available. Combo1 maps each of the 182 term days to its week.
 */
#include "app/form7.h"

#include "app/startup.h"
#include "mainwindow/form1.h"
#include "timetable/grid.h"

namespace orvenda::ui {

using namespace forms;

namespace {
// Day k of the term lies in week k div 7 + 1: 182 days, weeks 1 to 26.
std::vector<std::string> WeekOfDayItems() {
  std::vector<std::string> items;
  // Day 13 gives 13 / 7 + 1 = 2, and day 181 gives week 26.
  for (int k = 0; k < 182; ++k) items.push_back(std::to_string(k / 7 + 1));
  return items;
}
}  // namespace

Form7::Form7(App& app) : Window(app, "Form7") {
  MMControl1.play = [&app](const std::string& file) { app.desk().sound().Play(file); };
  Timer1.Tick = [this] { Timer1_Timer(); };
  Timer2.Tick = [this] { Timer2_Timer(); };
}

void Form7::Design() {
  DesignWindow({.caption = "Form7", .showInTaskbar = false});
  Place(Combo1, {.visible = false, .items = WeekOfDayItems()});
  Place(Combo2, {.visible = false});
  Place(Timer1, {.enabled = true, .interval = 1000});
  Place(Timer2, {.enabled = true, .interval = 1000});
}

// Countdown tooltips, then the current week.
void Form7::Timer1_Timer() {
  Form1& main = app().Form1();
  for (int c = 1; c <= 3; ++c)
    for (int k = 0; k < 3; ++k)
      main.CountdownLabel(c, k).ToolTipText(main.CountdownLabel(c, 0).Caption() + "  " +
                                            main.CountdownLabel(c, 1).Caption() + "  " +
                                            main.CountdownLabel(c, 2).Caption());
  ComputeCurrentWeek(app());
}

void Form7::Timer2_Timer() {
  if (const auto d = TodayWeekdayIndex(app())) HighlightToday(app(), *d);
}

}  // namespace orvenda::ui
