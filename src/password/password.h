// The password protection's shared routines.
//
// The administrator password and the hint answer live in the settings store only (12text.dll),
// hashed and sealed (password/password_seal.h); they are never logged, written anywhere else or
// shown in a message other than the recovery's.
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
// Shows the same window in its uninstall layout; the main window is left as it is.
void ShowUninstallGate(App& app);
// Turns plain password and answer items of an older store into their sealed form, so that the
// next save writes no readable secret. Run once the store is read for the run.
void SealPlainPasswordItems(App& app);

}  // namespace orvenda
