// The main window's cell actions: a click on a grid cell, a week number or a period-time cell
// opens the course editor on a cell, once the modify-permission gate lets the edit go on.
#pragma once

namespace orvenda {

class App;

namespace ui {
class MainWindow;
}

// What the gate does before its test.
enum class GateAnnounce { HourglassThenSound, Sound, Nothing };
// How it refuses: with the offer of the administrator login, whose OK shows the login in its
// login layout (the menu-options item's offer leaves the forgot-password link as it is), or
// with a plain warning.
enum class GateRefusal { LoginOffer, LoginOfferLinkUntouched, Plain };

// The one modify-permission gate of the grid's clicks, the menu-options item and the mini
// window's settings button. True when the edit may go on: ModifyMode (compared as stored, or
// trimmed when asked) is not exactly "0". Otherwise it shows its refusal and returns false after
// the user answered; an OK to the login offer shows the administrator login over the disabled
// main window and gives the main window the default pointer, as does a Cancel after an
// hourglass.
bool CheckModifyPermission(App& app, GateAnnounce announce, bool trimmed, GateRefusal refusal);

// Fills the course editor for weekday d (Monday 0) and period p (0 = "1--2"), odd or even weeks
// by the parity of the current week, and shows it over the disabled main window.
void OpenCourseEditor(App& app, int d, int p);
// Fills the course editor on Monday "1--2", odd weeks, whatever the current week, with the five
// period times ready for editing, and shows it over the disabled main window.
void OpenCourseEditorOnFirstCell(App& app);

// Binds the clicks of the 35 grid cells, the two week numbers and the five period-time cells.
void BindCellActions(ui::MainWindow& window);

}  // namespace orvenda
