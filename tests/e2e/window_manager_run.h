// A test's own program folder on a desktop of its own (Xvfb with openbox); the test is skipped
// where either is not installed.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "program_folder_fixture.h"
#include "window_manager_desktop.h"

namespace orvenda::test {

// Design positions and sizes are in twips, 15 to the pixel.
constexpr int Px(int twips) { return twips / 15; }

class WindowManagerFolderRun : public ProgramFolderRun {
 protected:
  void SetUp() override {
    ProgramFolderRun::SetUp();
    if (IsSkipped()) return;
    for (const char* tool : {"/usr/bin/Xvfb", "/usr/bin/openbox"})
      if (!std::filesystem::exists(tool)) GTEST_SKIP() << "no " << tool;
    desktop = std::make_unique<WindowManagerDesktop>(Runtime());
    ASSERT_TRUE(desktop->Ready()) << desktop->Problem();
  }

  // A derived fixture's programs are members of its own, so they end before this desktop.
  std::unique_ptr<WindowManagerDesktop> desktop;
};

}  // namespace orvenda::test
