// The test fixtures of the main program: the program on the virtual desktop in a temporary
// program folder, started at a chosen time, driven by control name, its store read and written by
// item name, and what it played and showed recorded. Area fixtures (main_window_fixture.h,
// course_editor_fixture.h) build on these.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/host_window.h"
#include "app/splash.h"
#include "courseeditor/course_editor.h"
#include "desktop/linelist.h"
#include "desktop/programfolder.h"
#include "headless/driver.h"
#include "headless/temp_folder.h"
#include "headless/virtual_desktop.h"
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
#include "store/settings_store.h"

namespace orvenda::test {

inline void WriteFile(const std::filesystem::path& p, const std::string& bytes) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

// A program folder that holds every required file, each with a few bytes of its own.
inline void FillRequiredFiles(const headless::TempProgramFolder& folder) {
  for (const auto& group : orvenda::ui::kRequiredFileGroups)
    for (std::string_view name : group)
      WriteFile(folder.File(std::string(name)), std::string(name) + "\r\n");
}

// The main program started in a copy of the program folder the build assembles.
class ProgramTest : public ::testing::Test {
 protected:
  static std::string ListFile(orvenda::StoreList list) { return std::string(StoreFile(list)); }
  static orvenda::StoreList SubjectList(orvenda::Parity p) {
    return p == orvenda::Parity::Odd ? orvenda::StoreList::OddSubjectList
                                     : orvenda::StoreList::EvenSubjectList;
  }
  static orvenda::StoreList StartWeekList(orvenda::Parity p) {
    return p == orvenda::Parity::Odd ? orvenda::StoreList::OddStartWeekList
                                     : orvenda::StoreList::EvenStartWeekList;
  }
  static orvenda::StoreList EndWeekList(orvenda::Parity p) {
    return p == orvenda::Parity::Odd ? orvenda::StoreList::OddEndWeekList
                                     : orvenda::StoreList::EvenEndWeekList;
  }

  explicit ProgramTest(const std::filesystem::path& from = {},
                       const std::filesystem::path& firstFiles = {})
      : folder(from, firstFiles) {
    world.SetNow({{2026, 9, 7}, 8, 0, 0, 0});  // a Monday
  }
  void TearDown() override {
    EXPECT_TRUE(world.errors.empty()) << ::testing::PrintToString(world.errors);
    EXPECT_EQ(world.PendingAnswers(), 0u) << "answers left unused";
  }
  // An item of a line-list file of the program folder, read from or written to the file.
  std::string FileItem(const std::string& file, int item) const {
    const auto items = desktop::ReadLineList(folder.File("\\" + file));
    return item < static_cast<int>(items.size()) ? items[item] : std::string();
  }
  std::vector<std::string> FileItems(const std::string& file) const {
    return desktop::ReadLineList(folder.File("\\" + file));
  }
  void SetFileItem(const std::string& file, int item, const std::string& value) {
    auto items = desktop::ReadLineList(folder.File("\\" + file));
    if (item >= static_cast<int>(items.size())) items.resize(item + 1);
    items[item] = value;
    desktop::WriteLineList(folder.File("\\" + file), items);
  }
  // Store items written to the files before the start, by name.
  void SetFlag(int item, const std::string& value) { SetFileItem("critical.bin", item, value); }
  void SetText(int item, const std::string& value) { SetFileItem("12text.dll", item, value); }
  void SetSubject(orvenda::Parity p, int cell, const std::string& value) {
    SetFileItem(ListFile(SubjectList(p)), cell, value);
  }
  void SetStartWeek(orvenda::Parity p, int cell, const std::string& value) {
    SetFileItem(ListFile(StartWeekList(p)), cell, value);
  }
  void SetEndWeek(orvenda::Parity p, int cell, const std::string& value) {
    SetFileItem(ListFile(EndWeekList(p)), cell, value);
  }
  void SetPeriodTime(int period, const std::string& value) {
    SetFileItem(ListFile(orvenda::StoreList::OddSubjectList), orvenda::kCellCount + period, value);
  }
  // Store items as the files hold them, after a save.
  std::string FileSubject(orvenda::Parity p, int cell) const {
    return FileItem(ListFile(SubjectList(p)), cell);
  }
  std::string FileStartWeek(orvenda::Parity p, int cell) const {
    return FileItem(ListFile(StartWeekList(p)), cell);
  }
  // The store of the running program; Flag and Text read an item as it holds it.
  orvenda::SettingsStore& Store() { return app->Store(); }
  std::string Flag(int item) { return Store().Flag(item); }
  std::string Text(int item) { return Store().Text(item); }
  headless::Driver Drive() { return headless::Driver(*app); }

  // Runs code as one event of the program, the way a handler would run it.
  void Do(const std::function<void()>& code) { app->Dispatch("test", code); }
  static bool Shown(const forms::Form& f) { return f.IsLoaded() && f.Peek().visible; }
  orvenda::ui::MainWindow& Main() { return app->MainWindow(); }
  // The main window's status line.
  std::string Status() { return Main().StatusLine.Caption(); }
  // The sounds played so far, by file name below the program folder.
  std::vector<std::string> Sounds() const {
    std::vector<std::string> out;
    for (const auto& e : world.EffectsOf("sound"))
      out.push_back(e.detail.substr(e.detail.rfind('\\')));
    return out;
  }

  orvenda::App& Start() {
    session = &world.Attach("Orvenda", folder.Text());
    app = std::make_unique<orvenda::App>(*session);
    app->Start();
    return *app;
  }

  headless::TempProgramFolder folder;
  headless::VirtualDesktop world;
  headless::Session* session = nullptr;
  std::unique_ptr<orvenda::App> app;
};

class StartedProgram : public ProgramTest {
 protected:
  StartedProgram() : ProgramTest(ORV_PROGRAM_FOLDER, ORV_ASSETS_STAGING) {}
  // Starts the program and lets start-up run to its routing.
  orvenda::App& StartAndRoute() {
    Start();
    world.Advance(1500);
    return *app;
  }
};

// The program started from the shipped program folder with some store items changed beforehand,
// and run through its splash to the first window.
class RunningProgram : public StartedProgram {
 protected:
  // The term begins on Monday 2026-12-7, as the shipped one does when the folder is assembled in
  // that week (it begins on the Monday of the week of the assembly), whatever week it is.
  RunningProgram() { SetText(orvenda::text::TermAnchorDate, "2026-12-7"); }
  // Starts on Monday 2026-12-7 at 10:00, the first day of the term (week 1), and lets the splash
  // run to the first window (skins at one second, routing at one and a half).
  void RunToFirstWindow() {
    world.SetNow({{2026, 12, 7}, 10, 0, 0, 0});
    StartAndRoute();
    drive = std::make_unique<headless::Driver>(*app);
  }

  std::unique_ptr<headless::Driver> drive;
};

}  // namespace orvenda::test
