/*
 * Implements the main window's shared looks: press and release borders on labels, mapping
 * clickable-label numbers onto grid and period-time cells, resetting the whole window to idle, and
 * reading a weekday's subjects straight from the grid's captions.
 */
#include "mainwindow/looks.h"

#include "app/shell.h"
#include "common/text.h"
#include "mainwindow/main_window.h"
#include "menus/menu_looks.h"
#include "timetable/grid.h"

namespace orvenda {

namespace {}  // namespace

void ShowPressed(forms::Label& label) { label.BorderStyle(1); }
void ShowReleased(forms::Label& label) { label.BorderStyle(0); }

void PressedLook(forms::Label& label) {
  // The lambdas capture the label by reference, so the label must outlive these bindings.
  label.MouseDown = [&label](int, int, float, float) { ShowPressed(label); };
  label.MouseUp = [&label](int, int, float, float) { ShowReleased(label); };
}

forms::Label& ClickableGridLabel(ui::MainWindow& window, int k) {
  // For example, k = 37 gives PeriodTimeCell(2).
  return k < 35 ? window.GridCell(k) : window.PeriodTimeCell(k - 35);
}

void FrameLabelsIdle(ui::MainWindow& f) {
  f.CloseLabel.ForeColor(kFrameLabelIdle);
  f.MinimiseLabel.ForeColor(kFrameLabelIdle);
}

void WelcomeHint(App& app) { StatusHint(app, kWelcomeHint); }

void ResetMainWindowLook(App& app) {
  ui::MainWindow& f = app.MainWindow();
  WelcomeHint(app);
  f.TermWeeksLabel.ForeColor(kWeekNumberIdle);
  f.CurrentWeekLabel.ForeColor(kWeekNumberIdle);
  for (int k = 0; k < 40; ++k) ClickableGridLabel(f, k).ForeColor(kGridIdle);
  FrameLabelsIdle(f);
  HideSubmenus(app);
  f.DaySummaryPopup.Visible(false);
  ResetAllMenuItems(app);
}

DayClassList DayClasses(App& app, int d) {
  ui::MainWindow& f = app.MainWindow();
  DayClassList classes;
  // Weekday d's periods are cells 5 * d to 5 * d + 4, so d = 2 reads cells 10 to 14.
  for (int p = 0; p < 5; ++p) classes[p] = f.GridCell(5 * d + p).Caption();
  return classes;
}

std::optional<DayClassList> TodayClasses(App& app) {
  const std::optional<int> today = TodayWeekdayIndex(app);
  if (!today) return std::nullopt;
  return DayClasses(app, *today);
}

// An empty span returns true.
bool NoClasses(std::span<const std::string> subjects) {
  for (const std::string& s : subjects)
    if (!common::Trim(s).empty()) return false;
  return true;
}

}  // namespace orvenda
