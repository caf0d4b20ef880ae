// The main program on the virtual desktop, in a temporary program folder.
#pragma once

#include <gtest/gtest.h>

#include <fstream>

#include "app/form7.h"
#include "app/frm_splash.h"
#include "courseeditor/form10.h"
#include "desktop/linelist.h"
#include "desktop/programfolder.h"
#include "headless/driver.h"
#include "headless/temp_folder.h"
#include "headless/virtual_desktop.h"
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
  void SetFlag(int item, const std::string& value) { SetFileItem("critical.bin", item, value); }
  void SetText(int item, const std::string& value) { SetFileItem("12text.dll", item, value); }
  // A store item as the running program holds it.
  orvenda::SettingsStore& Store() { return app->Store(); }
  std::string Flag(int item) { return Store().Flag(item); }
  std::string Text(int item) { return Store().Text(item); }
  headless::Driver Drive() { return headless::Driver(*app); }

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

}  // namespace orvenda::test
