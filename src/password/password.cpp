/*
 * Ties the password state to the menus. SyncPasswordMenuItems enables one of the add and change
 * items from the PasswordSet flag, and ApplyModifyMode stores the mode and enables or disables
 * menu items to match. The two Show functions open the same login window in its login or uninstall
 * layout. SealPlainPasswordItems rewrites the stored password and hint answer through
 * password::SealPlainItems.
 */
#include "password/password.h"

#include "menus/animal_menu.h"
#include "menus/flower_menu.h"
#include "menus/landscape_menu.h"
#include "menus/love_menu.h"
#include "menus/main_menu.h"
#include "password/admin_login.h"
#include "password/password_menu.h"
#include "password/password_seal.h"
#include "store/settings_store.h"

namespace orvenda {

void SyncPasswordMenuItems(App& app) {
  // Any value other than exactly "1" counts as unset, unlike the login's strict sync, which leaves
  // the items alone for values other than "1" and "0".
  const bool set = app.Store().Flag(flag::PasswordSet) == "1";
  ui::PasswordMenu& menu = app.PasswordMenu();
  menu.AddPasswordItem.Enabled(!set);
  menu.ChangePasswordItem.Enabled(set);
}

void ApplyModifyMode(App& app, bool modify) {
  app.Store().SetFlag(flag::ModifyMode, modify ? "1" : "0");

  ui::MainMenu& main = app.MainMenu();
  // Enabled by a login, left as they are by a Cancel.
  forms::Label* loginItems[] = {&main.WindowBackgroundItem,
                                &main.PasswordItem,
                                &main.ReloginItem,
                                &main.AboutItem,
                                &main.HelpItem,
                                &main.UninstallItem,
                                &main.ExitItem};
  // Follow the mode.
  forms::Label* modeItems[] = {&main.CountdownItem, &main.TimeReminderItem,
                               &main.CoursePropertiesItem};
  if (modify)
    for (forms::Label* item : loginItems) item->Enabled(true);
  // In modify mode both lists end enabled. In read-only mode only the mode items and the themed
  // menus are disabled.
  for (forms::Label* item : modeItems) item->Enabled(modify);

  for (forms::Label* item : app.FlowerMenu().Items()) item->Enabled(modify);
  for (forms::Label* item : app.LandscapeMenu().Items()) item->Enabled(modify);
  for (forms::Label* item : app.AnimalMenu().Items()) item->Enabled(modify);
  for (forms::Label* item : app.LoveMenu().Items()) item->Enabled(modify);

  ui::PasswordMenu& password = app.PasswordMenu();
  // Modify mode enables both items whatever PasswordSet says, so a caller wanting just one enabled
  // syncs afterwards, as ContinueStartup does after a login.
  password.AddPasswordItem.Enabled(modify);
  password.ChangePasswordItem.Enabled(modify);
}

void ShowAdminLogin(App& app) {
  ui::AdminLogin& login = app.AdminLogin();
  login.Show();
  login.LoginLayout();
}

void ShowUninstallGate(App& app) {
  ui::AdminLogin& login = app.AdminLogin();
  login.Show();
  login.UninstallGateLayout();
}

void SealPlainPasswordItems(App& app) {
  SettingsStore& store = app.Store();
  std::string passwordItem = store.Text(text::Password);
  std::string answerItem = store.Text(text::HintAnswer);
  // The store is written back only when SealPlainItems reports true. On false, both stored texts
  // stay as they were.
  if (!password::SealPlainItems(passwordItem, answerItem)) return;
  store.SetText(text::Password, passwordItem);
  store.SetText(text::HintAnswer, answerItem);
}

}  // namespace orvenda
