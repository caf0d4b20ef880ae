// The program and its windows: the registry's slots are created in their order, after the
// program itself.
#include "app/windows.h"

#include "app/app.h"
#include "app/host_window.h"
#include "app/splash.h"
#include "courseeditor/course_editor.h"
#include "mainwindow/main_window.h"
#include "menus/about_box.h"
#include "menus/animal_menu.h"
#include "menus/flower_menu.h"
#include "menus/landscape_menu.h"
#include "menus/love_menu.h"
#include "menus/main_menu.h"
#include "menus/picture_collection_menu.h"
#include "minimode/mini_settings.h"
#include "minimode/mini_window.h"
#include "password/admin_login.h"
#include "password/password_change.h"
#include "password/password_menu.h"
#include "password/password_setup.h"
#include "reminders/alarm_window.h"
#include "reminders/course_reminder.h"
#include "reminders/reminder_settings.h"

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
