// The companion programs on the virtual desktop, in a temporary copy of the program folder,
// beside a stand-in for the main program: a program of one window with the main window's
// caption, shown or hidden.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/text.h"
#include "desktop/linelist.h"
#include "forms/form.h"
#include "forms/program.h"
#include "headless/driver.h"
#include "headless/temp_folder.h"
#include "headless/virtual_desktop.h"
#include "help/tindrel.h"
#include "menueditor/velmora.h"
#include "support/shipped_folder.h"

namespace orvenda::test {

// A one-window form named "Form1" whose design sets only the caption, giving the companions a main
// window to search for by caption.
class StandInWindow : public forms::Form {
 public:
  StandInWindow(forms::Program& p, std::string caption)
      : Form(p, "Form1"), caption_(std::move(caption)) {}

 protected:
  void Design() override { DesignWindow({.caption = caption_}); }

 private:
  std::string caption_;
};

class StandInProgram : public forms::Program {
 public:
  // window is built in the initializer list after the Program base, so it receives a fully
  // constructed program.
  StandInProgram(desktop::Desktop& d, const std::string& caption)
      : Program("Orvenda", d), window(*this, caption) {}
  StandInWindow window;
};

// The 39 names the installation ships, in line order.
inline std::vector<std::string> DesignNames() {
  return {"花香",         "百合",     "蒲公英",   "一枝花",    "绿色的回忆", "天蓝色的回忆",
          "浅蓝色的回忆", "玫瑰1",    "玫瑰2",    "玫瑰3",     "春色僚人",   "山水",
          "冬日",         "山中小瀑", "太阳系",   "晨曦",      "动物",       "奔马1",
          "奔马2",        "红耳鸭图", "凤凰图",   "叶上昆虫1", "叶上昆虫2",  "仙鹤戏水图",
          "雄鹰展翅图",   "爱情",     "好想你",   "寻找你",    "等待你",     "淑女图1",
          "淑女图2",      "淑女图3",  "爱情之花", "爱情村庄",  "一生陪你",   "绿色的爱情",
          "臧青色的爱",   "爱情玫瑰", "爱的枫林"};
}

class CompanionTest : public ::testing::Test {
 protected:
  CompanionTest() = default;
  // Each test ends by requiring that the virtual desktop recorded no errors and that every queued
  // message-box answer was used. A box a test expected but that never appeared therefore fails it.
  void TearDown() override {
    EXPECT_TRUE(world.errors.empty()) << ::testing::PrintToString(world.errors);
    EXPECT_EQ(world.PendingAnswers(), 0u) << "answers left unused";
  }

  // A window captioned as the main window, loaded hidden or shown.
  void StartMainProgram(bool shown = true, const std::string& caption = "Orvenda v1.23") {
    mainProgram = std::make_unique<StandInProgram>(world.Attach("Orvenda", folder.Text()), caption);
    mainProgram->Dispatch("test",
                          [&] { shown ? mainProgram->window.Show() : mainProgram->window.Load(); });
  }
  velmora::App& StartVelmora() {
    velmora = std::make_unique<velmora::App>(world.Attach("Velmora", folder.Text()));
    velmora->Start();
    return *velmora;
  }
  tindrel::App& StartTindrel() {
    tindrel = std::make_unique<tindrel::App>(world.Attach("Tindrel", folder.Text()));
    tindrel->Start();
    return *tindrel;
  }

  // menu.dll as bytes, and as lines.
  std::string MenuBytes() const { return folder.Bytes("\\menu.dll"); }
  void WriteMenuBytes(const std::string& bytes) {
    // A temporary binary stream opened with trunc replaces the whole file with exactly these
    // bytes.
    std::ofstream(folder.File("\\menu.dll"), std::ios::binary | std::ios::trunc) << bytes;
  }
  std::vector<std::string> MenuLines() const {
    return desktop::ReadLineList(folder.File("\\menu.dll"));
  }
  void WriteMenuLines(const std::vector<std::string>& lines) {
    desktop::WriteLineList(folder.File("\\menu.dll"), lines);
  }

  // An unloaded form counts as hidden, whatever its visible flag says.
  static bool Shown(const forms::Form& f) { return f.IsLoaded() && f.Peek().visible; }

  test::ShippedProgramFolder folder;
  headless::VirtualDesktop world;
  // Declared after world, so these programs are destroyed before the desktop they attached to.
  std::unique_ptr<StandInProgram> mainProgram;
  std::unique_ptr<velmora::App> velmora;
  std::unique_ptr<tindrel::App> tindrel;
};

}  // namespace orvenda::test
