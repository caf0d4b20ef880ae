// The main program: its windows and the desktop it runs on. Windows reach each other through it
// (app.CourseEditor().CurrentWeekSelector), each window one instance, created on its first touch.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/windows.h"
#include "desktop/services.h"
#include "forms/form.h"
#include "forms/program.h"
#include "store/settings_store.h"

namespace orvenda {

class App;

namespace ui {
class Splash;
class MainWindow;
class ReminderSettings;
class CourseReminder;
class PasswordSetup;
class AdminLogin;
class PasswordChange;
class HostWindow;
class MiniWindow;
class AboutBox;
class CourseEditor;
class MainMenu;
class PictureCollectionMenu;
class FlowerMenu;
class LandscapeMenu;
class AnimalMenu;
class LoveMenu;
class PasswordMenu;
class MiniSettings;
class AlarmWindow;
}  // namespace ui

// A window of the main program.
class Window : public forms::Form {
 public:
  Window(App& app, std::string name);
  App& app() const { return *app_; }
  desktop::Desktop& desk() const;

 private:
  App* app_;
};

inline constexpr const char* kProgramName = "Orvenda";
inline constexpr const char* kTitle = "Orvenda v1.23";

class App : public forms::Program {
 public:
  explicit App(desktop::Desktop& desktop);
  ~App() override;

  desktop::Desktop& desk() const { return *desktop_; }
  // The program folder as the program writes it, followed by a backslash name.
  std::string Path() const { return desktop_->ProgramFolderText(); }

  // The windows that the end of the program treats as `atExit` says, in registry order.
  std::vector<Window*> WindowsAt(AtExit atExit) const { return registry_.At(atExit); }

  // The settings store, held by the main window's hidden lists.
  SettingsStore& Store() { return store_; }

  // The platform creates the start-up window, loads it and shows it.
  void Start();
  // Shows a message box titled as given and returns the button pressed.
  int MsgBox(const std::string& text, int style, const std::string& title);

 private:
  desktop::Desktop* desktop_;
  SettingsStore store_{*this};
  WindowRegistry registry_;

 public:
  // The registry: every window of the program, one line each, in the order in which the program
  // creates them and the end of the program closes them (see AtExit). A new window is one line
  // here, its class declared above and its header included by app/windows.cpp.
  WindowSlot<ui::Splash> Splash{*this, registry_, AtExit::Splash};
  WindowSlot<ui::MainWindow> MainWindow{*this, registry_, AtExit::Main};
  WindowSlot<ui::ReminderSettings> ReminderSettings{*this, registry_, AtExit::Close};
  WindowSlot<ui::CourseReminder> CourseReminder{*this, registry_, AtExit::Close};
  WindowSlot<ui::PasswordSetup> PasswordSetup{*this, registry_, AtExit::Close};
  WindowSlot<ui::AdminLogin> AdminLogin{*this, registry_, AtExit::Close};
  WindowSlot<ui::PasswordChange> PasswordChange{*this, registry_, AtExit::Close};
  WindowSlot<ui::HostWindow> HostWindow{*this, registry_, AtExit::Close};
  WindowSlot<ui::MiniWindow> MiniWindow{*this, registry_, AtExit::Keep};
  WindowSlot<ui::AboutBox> AboutBox{*this, registry_, AtExit::Close};
  WindowSlot<ui::CourseEditor> CourseEditor{*this, registry_, AtExit::Close};
  WindowSlot<ui::MainMenu> MainMenu{*this, registry_, AtExit::Close};
  WindowSlot<ui::PictureCollectionMenu> PictureCollectionMenu{*this, registry_, AtExit::Close};
  WindowSlot<ui::FlowerMenu> FlowerMenu{*this, registry_, AtExit::Close};
  WindowSlot<ui::LandscapeMenu> LandscapeMenu{*this, registry_, AtExit::Close};
  WindowSlot<ui::AnimalMenu> AnimalMenu{*this, registry_, AtExit::Close};
  WindowSlot<ui::LoveMenu> LoveMenu{*this, registry_, AtExit::Close};
  WindowSlot<ui::PasswordMenu> PasswordMenu{*this, registry_, AtExit::Close};
  WindowSlot<ui::MiniSettings> MiniSettings{*this, registry_, AtExit::Keep};
  WindowSlot<ui::AlarmWindow> AlarmWindow{*this, registry_, AtExit::Keep};
};

}  // namespace orvenda
