// The program and its windows: the registry's slots are created in their order, after the
// program itself.
#include "app/windows.h"

#include "app/app.h"
#include "app/form7.h"
#include "app/frm_splash.h"
#include "courseeditor/form10.h"
#include "mainwindow/form1.h"
#include "menus/form11.h"
#include "menus/form12.h"
#include "menus/form13.h"
#include "menus/form14.h"
#include "menus/form15.h"
#include "menus/form16.h"
#include "menus/form9.h"
#include "minimode/form18.h"
#include "minimode/form8.h"
#include "password/form17.h"
#include "password/form4.h"
#include "password/form5.h"
#include "password/form6.h"
#include "reminders/form2.h"
#include "reminders/form20.h"
#include "reminders/form3.h"

namespace orvenda {

template <class W>
WindowSlot<W>::WindowSlot(App& app, WindowRegistry& registry, AtExit atExit)
    : window_(std::make_unique<W>(app)) {
  registry.Add(*window_, atExit);
}

template <class W>
WindowSlot<W>::~WindowSlot() = default;

App::App(desktop::Desktop& desktop) : forms::Program(kProgramName, desktop), desktop_(&desktop) {
  SetFolderText(desktop.ProgramFolderText());
  // Closing the main window ends the program; the mini and alarm windows do not keep it alive.
  for (Window* main : WindowsAt(AtExit::Main)) EndWithWindow(*main);
}

App::~App() = default;

}  // namespace orvenda
