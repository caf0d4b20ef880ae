// The password protection's shared routines.
//
// The administrator password lives in the settings store only (TextList item 15, 12text.dll),
// as the plain text that the store files have always held, so that an existing program folder
// keeps working. It is never logged, shown in a message or written anywhere else.
#pragma once

namespace orvenda {

class App;

// The password submenu's add item is enabled exactly when no password is set (PasswordSet is
// not "1", as stored), its change item when one is.
void SyncPasswordMenuItems(App& app);
// Stores the mode (ModifyMode "1" or "0"), then sets the menu items: modify mode enables the
// main menu's items but the menu-options and mini-mode items, all picture items and both
// password items; read-only mode disables the countdown, time-reminder and course-properties
// items, all picture items and both password items.
void ApplyModifyMode(App& app, bool modify);
// Shows the administrator login window in its login layout. Callers during the run disable the
// main window after it.
void ShowAdminLogin(App& app);

}  // namespace orvenda
