// Looks and texts of the main window that other windows share: the pressed look of a label that
// acts as a button, the idle look the window returns to over its background, and today's
// classes as the grid shows them.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "forms/control.h"

namespace orvenda {

class App;

namespace ui {
class MainWindow;
}

// The hint written when the pointer is on the main window's background.
// Idle text colours of the main window's clickable labels.
inline constexpr forms::Color kGridIdle = 0x8000, kWeekNumberIdle = 0xFF00FF,
                              kFrameLabelIdle = 0xC0C000;

// The close label, then the minimise label, in their idle look.
void FrameLabelsIdle(ui::MainWindow& f);

inline constexpr const char* kWelcomeHint =
    "^_^欢迎您使用Orvenda v1.23，寻求帮助请您单击鼠标右键查看‘帮助’选项";

// A label that acts as a button shows a single border from any mouse button's press on it to
// the release (the release always reaches the pressed label: the toolkit captures the mouse).
// Binds the label's MouseDown and MouseUp; nothing else of the label changes.
void PressedLook(forms::Label& label);
// The two halves, for a window that binds its own handlers.
void ShowPressed(forms::Label& label);
void ShowReleased(forms::Label& label);

// The grid's clickable labels Label1 to Label40: the 35 grid cells (k = CellIndex) and then the
// five period-time cells (k = 35 + period).
forms::Label& ClickableGridLabel(ui::MainWindow& window, int k);

// Writes the welcome hint into the status line.
void WelcomeHint(App& app);
// The main window's idle look: the welcome hint, the week numbers and the grid's labels in their
// idle colours, the close and minimise labels idle, the submenus and the day summary hidden,
// every menu item idle. Every write is made each time.
void ResetMainWindowLook(App& app);

using DayClassList = std::array<std::string, 5>;
// Weekday d's five subjects (periods 1--2 to 9--10) exactly as the grid shows them, so that a
// course outside its weeks shows as the blanks the grid holds.
DayClassList DayClasses(App& app, int d);
// Today's five subjects as the grid shows them; nothing when the system's name of today's
// weekday is none of 星期一 to 星期日.
std::optional<DayClassList> TodayClasses(App& app);
// True when every subject trims to nothing: an empty subject and a course outside its weeks
// both count as no class.
bool NoClasses(std::span<const std::string> subjects);

}  // namespace orvenda
