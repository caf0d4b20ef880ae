// The main program on the virtual desktop, in a temporary program folder.
#pragma once

#include <gtest/gtest.h>

#include <fstream>

#include "desktop/programfolder.h"
#include "headless/driver.h"
#include "headless/temp_folder.h"
#include "headless/virtual_desktop.h"
#include "mainwindow/form1.h"
#include "store/app.h"
#include "store/frm_splash.h"

namespace storetest {

inline void WriteFile(const std::filesystem::path& p, const std::string& bytes) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

// A program folder that holds every required file, each with a few bytes of its own.
inline void FillRequiredFiles(const headless::TempProgramFolder& folder) {
  for (const auto& group : orvenda::ui::kRequiredFileGroups)
    for (std::string_view name : group) WriteFile(folder.File(std::string(name)), std::string(name) + "\r\n");
}

class ProgramTest : public ::testing::Test {
 protected:
  explicit ProgramTest(const std::filesystem::path& from = {}) : folder(from) {}
  void TearDown() override {
    EXPECT_TRUE(world.errors.empty()) << ::testing::PrintToString(world.errors);
    EXPECT_EQ(world.PendingAnswers(), 0u) << "answers left unused";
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

}  // namespace storetest
