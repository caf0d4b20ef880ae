#include "password/password.h"

#include "menus/form11.h"
#include "menus/form13.h"
#include "menus/form14.h"
#include "menus/form15.h"
#include "menus/form16.h"
#include "password/form17.h"
#include "password/form5.h"
#include "store/settings_store.h"

namespace orvenda {

void SyncPasswordMenuItems(App& app) {
  const bool set = app.Store().Flag(flag::PasswordSet) == "1";
  ui::Form17& menu = app.Form17();
  menu.Label1.Enabled(!set);
  menu.Label2.Enabled(set);
}

void ApplyModifyMode(App& app, bool modify) {
  app.Store().SetFlag(flag::ModifyMode, modify ? "1" : "0");

  ui::Form11& main = app.Form11();
  // Enabled by a login, left as they are by a Cancel.
  forms::Label* loginItems[] = {&main.Label1, &main.Label6,  &main.Label7, &main.Label8,
                                &main.Label9, &main.Label10, &main.Label11};
  // Follow the mode.
  forms::Label* modeItems[] = {&main.Label2, &main.Label3, &main.Label5};
  if (modify)
    for (forms::Label* item : loginItems) item->Enabled(true);
  for (forms::Label* item : modeItems) item->Enabled(modify);

  for (forms::Label* item : app.Form13().Items()) item->Enabled(modify);
  for (forms::Label* item : app.Form14().Items()) item->Enabled(modify);
  for (forms::Label* item : app.Form15().Items()) item->Enabled(modify);
  for (forms::Label* item : app.Form16().Items()) item->Enabled(modify);

  ui::Form17& password = app.Form17();
  password.Label1.Enabled(modify);
  password.Label2.Enabled(modify);
}

void ShowAdminLogin(App& app) {
  ui::Form5& login = app.Form5();
  login.Show();
  login.LoginLayout();
}

}  // namespace orvenda
