/*
 * Small shared actions for the program's windows: a sound played through Form7's MMControl1, a
 * window drag, hiding Form11 alone or Form11 to Form17, a status hint written into Form1's
 * Label53, and the exit that unloads the windows and ends the program.
 */
#include "mainwindow/shared.h"

#include "store/all_windows.h"

namespace orvenda {

void PlaySound(App& app, const std::string& file) {
  ui::Form7& host = app.Form7();
  // The file is joined to the program path with no separator added, so callers pass a leading
  // backslash, as in "\\CAMERA.wav".
  host.MMControl1.FileName(app.Path() + file);
  host.MMControl1.Command("sound");
}

void DragWindow(forms::Form& window) { window.StartMove(); }

void HideMainMenu(App& app) { app.Form11().Hide(); }

void HideAllMenus(App& app) {
  forms::Form* menus[] = {&app.Form11(), &app.Form12(), &app.Form13(), &app.Form14(),
                          &app.Form15(), &app.Form16(), &app.Form17()};
  for (forms::Form* m : menus) m->Hide();
}

void ExitProgram(App& app) {
  forms::Form* windows[] = {&app.frmSplash(), &app.Form2(),  &app.Form3(),  &app.Form4(),
                            &app.Form5(),     &app.Form6(),  &app.Form7(),  &app.Form9(),
                            &app.Form10(),    &app.Form11(), &app.Form12(), &app.Form13(),
                            &app.Form14(),    &app.Form15(), &app.Form16(), &app.Form17()};
  for (forms::Form* w : windows) w->Unload();
  // Form1 is unloaded only after every window in the list, and the program ends after that.
  app.Form1().Unload();
  app.End();
}

void StatusHint(App& app, const std::string& hint) { app.Form1().Label53.Caption(hint); }

}  // namespace orvenda
