// The real Orvenda.exe with a background picture chosen from the picture menus, as a click
// leaves it in the store: the run shows it and the store written at the end keeps it for the
// next start; a damaged stored path stops nothing and is kept as it was.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>

#include "desktop/linelist.h"
#include "headless/temp_folder.h"
#include "real_program.h"
#include "store/settings_store.h"
#include "support/shipped_folder.h"

namespace {

using namespace std::chrono_literals;
using orvenda::headless::TempProgramFolder;

constexpr int kBackgroundLine = orvenda::text::BackgroundPicture;
constexpr int kRunningFlag = orvenda::flag::RunningFlag;

class PictureMenusEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(folder.File("\\Orvenda.exe"))) GTEST_SKIP() << "no Orvenda.exe";
    rt = scratch.Path() / "rt";
    std::filesystem::create_directory(rt);
    std::filesystem::permissions(rt, std::filesystem::perms::owner_all);
  }
  std::vector<std::string> Items(const char* file) const {
    return orvenda::desktop::ReadLineList(folder.File(std::string("\\") + file));
  }
  void SetItem(const char* file, int item, const std::string& value) {
    auto items = Items(file);
    if (item >= static_cast<int>(items.size())) items.resize(item + 1);
    items[item] = value;
    orvenda::desktop::WriteLineList(folder.File(std::string("\\") + file), items);
  }
  // Runs the program until it has routed and stood a while, then ends its session; returns
  // its standard error.
  std::string RunOnce() {
    orvenda::test::RealProgram run(
        folder.File("\\Orvenda.exe"),
        orvenda::test::ProgramEnvironment(rt, "2026-09-07 08:00:00", {"XDG_CONFIG_HOME"}),
        rt / "stderr");
    orvenda::test::WindowProbe probe(rt, folder.Path());
    EXPECT_TRUE(orvenda::test::WaitUntil([&] { return probe.Routed(); })) << run.Errors();
    run.Signal(SIGTERM);
    run.WaitExit(60s);
    return run.Errors();
  }

  orvenda::test::ShippedProgramFolder folder;
  TempProgramFolder scratch;
  std::filesystem::path rt;
};

TEST_F(PictureMenusEndToEnd, AChosenPictureIsKeptForTheNextStart) {
  SetItem("12text.dll", kBackgroundLine, "\\love\\07.jpg");
  for (int run = 0; run < 2; ++run) {
    const std::string errors = RunOnce();
    EXPECT_EQ(Items("critical.bin")[kRunningFlag], "0") << errors;
    EXPECT_EQ(Items("12text.dll")[kBackgroundLine], "\\love\\07.jpg") << errors;
    EXPECT_EQ(errors.find("MSGBOX"), std::string::npos) << errors;
  }
}

TEST_F(PictureMenusEndToEnd, ADamagedStoredPathStopsNothingAndIsKept) {
  for (const char* damaged : {"\\..\\..\\..\\etc\\passwd", "/etc/passwd", "\\bg\\none.jpg"}) {
    SetItem("12text.dll", kBackgroundLine, damaged);
    const std::string errors = RunOnce();
    EXPECT_EQ(Items("critical.bin")[kRunningFlag], "0") << damaged << errors;
    EXPECT_EQ(Items("12text.dll")[kBackgroundLine], damaged) << errors;
    EXPECT_EQ(errors.find("MSGBOX"), std::string::npos) << damaged << errors;
  }
}

}  // namespace
