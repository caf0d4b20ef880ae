/*
 * The alarm window opens with Form_Load: it hides the mini window, clears the mini window's
 * always-on-top, stays above other windows, plays a sound and writes the date line. While open,
 * one timer refreshes the date line every second and two timers beep whenever the beep flag is on.
 * Acknowledge disarms the alarm, closes the window and restores the mini window.
 * miniOnTopSuspended_ records whether this opening cleared the mini window's always-on-top.
 * Restore and GiveBackMiniOnTop read it to write the flag back once.
 */
#include "reminders/alarm_window.h"

#include "app/shell.h"
#include "common/text.h"
#include "desktop/calendar.h"
#include "minimode/mini_window.h"
#include "reminders/alarm_checks.h"
#include "store/settings_store.h"

namespace orvenda::ui {

using namespace forms;

namespace {
// The beep tone's frequency in Hz and length in ms, as passed to Beep.
constexpr int kBeepHz = 1760, kBeepMs = 200;
}  // namespace

AlarmWindow::AlarmWindow(App& app) : Window(app, "Form20") {
  // k is captured by value, so each button acknowledges its own alarm.
  for (int k = 0; k < kAlarmCount; ++k) AckButton(k).Click = [this, k] { Acknowledge(k); };
  ClockBeepTimer.Tick = [this] { ClockBeepTick(); };
  SecondBeepTimer.Tick = [this] { SecondBeepTick(); };
}

void AlarmWindow::Design() {
  DesignWindow({.caption = "Orvenda",
                .left = 5370,
                .top = 4965,
                .clientWidth = 4470,
                .clientHeight = 2055,
                .borderStyle = BorderStyle::FixedToolWindow,
                .controlBox = false,
                .minButton = false,
                .maxButton = false,
                .showInTaskbar = false,
                .startUpPosition = StartUpPosition::Manual});
  // clang-format off
  Place(AlarmDateLine, {.left = 360, .top = 240, .width = 3735, .height = 255, .caption = "Label2", .alignment = Alignment::Center});
  Place(ClockIcon, {.left = 120, .top = 600, .width = 495, .height = 495, .stretch = true});
  Place(AlarmMessage, {.left = 840, .top = 720, .width = 3495, .height = 735, .caption = "Label1", .alignment = Alignment::Left, .wordWrap = true});
  // All six buttons share one place; RaiseAlarm leaves only one of them visible.
  for (int k = 0; k < kAlarmCount; ++k)
    Place(AckButton(k), {.left = 1800, .top = 1560, .width = 975, .height = 375, .caption = "确定(&O)", .tabIndex = k});
  // Both timers beep: with the flag on, that is one beep per second from this timer plus one per
  // half second from the other.
  Place(ClockBeepTimer, {.enabled = true, .interval = 1000});
  Place(SecondBeepTimer, {.enabled = true, .interval = 500});
  // clang-format on
}

void AlarmWindow::Form_Load() {
  // Suspending first clears miniOnTopSuspended_, so a value left from an earlier opening is never
  // given back.
  SuspendMiniWindow();
  TopMost(true);
  PlaySound(app(), "\\timein.wav");
  AlarmDateLine.Caption(DateLine());
}

// "现在是2004年5月1日 星期六 08:05:09".
std::string AlarmWindow::DateLine() const {
  const desktop::DateTime now = desk().clock().Now();
  return "现在是" + desktop::FormatDateTime(now, "yyyy年m月d日") + " " +
         desktop::LongWeekdayName(now.date) + " " + desktop::FormatDateTime(now, "hh:mm:ss");
}

void AlarmWindow::BeepIfOn() {
  // The flag must be exactly "1"; it is not trimmed here.
  if (app().Store().Flag(flag::AlarmBeep) == "1") desk().sound().Beep(kBeepHz, kBeepMs);
}

void AlarmWindow::ClockBeepTick() {
  const std::string line = DateLine();
  if (AlarmDateLine.Caption() != line) AlarmDateLine.Caption(line);
  BeepIfOn();
}

void AlarmWindow::SecondBeepTick() { BeepIfOn(); }

// The visible button disarms its own alarm until the settings are confirmed again or the next
// start, closes the window and gives the mini window back.
void AlarmWindow::Acknowledge(int k) {
  App& a = app();
  // k 0 to 2 maps to countdowns 1 to 3, and k 3 to 5 to reminders 1 to 3. For example, k=4 gives
  // TimeReminderArmed(2).
  const int item = k < 3 ? flag::CountdownArmed(k + 1) : flag::TimeReminderArmed(k - 2);
  // Without disarming, the next tick in the same minute would find the reminder due and raise the
  // window again.
  a.Store().SetFlag(item, "0");
  TopMost(false);
  Unload();
  RestoreMiniWindow();
}

// The window has no close box: a close from the window manager is refused, since it would leave
// the alarm armed and a suspended mini window hidden. Only a button closes it.
void AlarmWindow::Form_QueryUnload(int& cancel, int unloadMode) {
  // Any other unload mode goes ahead.
  if (unloadMode == vbFormControlMenu) cancel = 1;
}

void AlarmWindow::SuspendMiniWindow() {
  App& a = app();
  SettingsStore& store = a.Store();
  miniOnTopSuspended_ = false;
  if (common::Trim(store.Flag(flag::MiniModeActive)) != "1") return;
  MiniWindow& mini = a.MiniWindow();
  mini.Hide();
  mini.OnTopTimer.Enabled(false);
  // The flag is recorded as suspended only when it was on, so Restore never switches on an
  // always-on-top that was off.
  if (store.Flag(flag::MiniAlwaysOnTop) == "1") {
    miniOnTopSuspended_ = true;
    store.SetFlag(flag::MiniAlwaysOnTop, "0");
  }
}

void AlarmWindow::RestoreMiniWindow() {
  App& a = app();
  SettingsStore& store = a.Store();
  // The flag is written back before the mini window is shown, so the window comes back with its
  // own always-on-top setting.
  if (miniOnTopSuspended_) store.SetFlag(flag::MiniAlwaysOnTop, "1");
  miniOnTopSuspended_ = false;
  if (store.Flag(flag::MiniModeActive) == "1") {
    MiniWindow& mini = a.MiniWindow();
    mini.Show();
    mini.OnTopTimer.Enabled(true);
  }
}

void AlarmWindow::GiveBackMiniOnTop() {
  // Only the stored flag is written back; the mini window stays as it is.
  if (!miniOnTopSuspended_) return;
  app().Store().SetFlag(flag::MiniAlwaysOnTop, "1");
  miniOnTopSuspended_ = false;
}

}  // namespace orvenda::ui
