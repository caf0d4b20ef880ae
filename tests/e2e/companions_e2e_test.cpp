// The companion programs beside the real main program: Velmora.exe and Tindrel.exe start only
// while Orvenda.exe runs and close when it exits; a picture renamed in Velmora reaches the main
// program's picture menu at its next start.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <vector>

#include "app/app.h"
#include "desktop/linelist.h"
#include "desktop/windowdirectory_socket.h"
#include "headless/driver.h"
#include "headless/temp_folder.h"
#include "headless/virtual_desktop.h"
#include "menueditor/velmora.h"
#include "menus/flower_menu.h"
#include "menus/picture_collection_menu.h"
#include "real_program.h"
#include "support/shipped_folder.h"

using namespace orvenda;

namespace {

using namespace std::chrono_literals;

// A program's desktop on the virtual desktop whose window directory is the real one, shared
// with the real programs in the runtime folder: the program finds their windows, and their close
// requests reach it.
class SharedDirectorySession : public headless::Session {
 public:
  SharedDirectorySession(headless::VirtualDesktop& world, const std::string& program,
                         const std::string& folder, const std::filesystem::path& runtime)
      : Session(world, program, folder),
        directory_(runtime, folder, program,
                   {.find = [this](const std::string& caption) -> uint32_t {
                      forms::Program* p = RunningProgram();
                      if (!p || p->Ended()) return 0;
                      for (forms::Form* f : p->LoadedForms())
                        if (f->Peek().caption == caption) return 1;
                      return 0;
                    },
                    .close =
                        [this](uint32_t window) {
                          if (window != 1) return false;
                          closes_.push_back(window);
                          return true;
                        }},
                   static_cast<uint64_t>(::getpid()) * 16 + ++count_) {}
  desktop::WindowDirectory& windows() override { return directory_; }
  // Answers the other programs' requests, then delivers the close requests that came.
  void Serve() {
    directory_.HandleReadable();
    directory_.HandleIdle();
    while (!closes_.empty()) {
      closes_.pop_front();
      forms::Program* p = RunningProgram();
      if (p && !p->Ended())
        for (forms::Form* f : p->LoadedForms()) f->RequestClose(forms::vbFormControlMenu);
    }
  }

 private:
  static inline int count_ = 0;
  desktop::SocketWindowDirectory directory_;
  std::deque<uint32_t> closes_;
};

class CompanionsEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* exe : {"\\Orvenda.exe", "\\Velmora.exe", "\\Tindrel.exe"})
      if (!std::filesystem::exists(folder.File(exe))) GTEST_SKIP() << "no " << exe;
    std::filesystem::create_directory(Runtime());
    std::filesystem::permissions(Runtime(), std::filesystem::perms::owner_all);
  }
  std::filesystem::path Runtime() const { return scratch.Path() / "rt"; }
  // One of the real programs of a program folder (this test's own by default); its runtime
  // folder's parent is its home and holds its standard error. `changes` as ProgramEnvironment
  // takes them.
  std::unique_ptr<test::RealProgram> Run(const std::string& program,
                                         const headless::TempProgramFolder* in = nullptr,
                                         const std::vector<std::string>& changes = {}) {
    std::vector<std::string> env = {"XDG_CONFIG_HOME=" + (scratch.Path() / "config").string(),
                                    "HOME=" + scratch.Path().string()};
    env.insert(env.end(), changes.begin(), changes.end());
    return std::make_unique<test::RealProgram>(
        (in ? *in : folder).Path() / program,
        test::ProgramEnvironment(Runtime(), "2026-09-07 08:00:00", env),
        test::NumberedFile(scratch.Path(), program));
  }
  // Starts the main program and waits until it has marked itself running and routed to its main
  // window.
  std::unique_ptr<test::RealProgram> RunMainProgram(const headless::TempProgramFolder* in = nullptr,
                                                    const std::vector<std::string>& changes = {}) {
    auto main = Run("Orvenda.exe", in, changes);
    test::WindowProbe probe(Runtime(), (in ? *in : folder).Path());
    EXPECT_TRUE(test::WaitUntil([&] { return probe.Routed(); })) << main->Errors();
    EXPECT_EQ(Flag(6, in), "1") << main->Errors();
    return main;
  }
  // Starts a companion and waits until its window is there.
  std::unique_ptr<test::RealProgram> RunCompanion(const std::string& program,
                                                  const headless::TempProgramFolder* in = nullptr,
                                                  const std::vector<std::string>& changes = {}) {
    auto companion = Run(program, in, changes);
    test::WindowProbe probe(Runtime(), (in ? *in : folder).Path());
    const std::string caption = program == "Velmora.exe" ? "Velmora" : "Orvenda--帮助";
    EXPECT_TRUE(test::WaitUntil([&] { return probe.Has(caption); })) << companion->Errors();
    return companion;
  }
  std::string Flag(size_t item, const headless::TempProgramFolder* in = nullptr) const {
    const auto items = desktop::ReadLineList((in ? *in : folder).File("\\critical.bin"));
    return item < items.size() ? items[item] : std::string();
  }
  orvenda::test::ShippedProgramFolder folder;
  headless::TempProgramFolder scratch;
};

TEST_F(CompanionsEndToEnd, TheCompanionsRunOnlyBesideTheMainProgramAndCloseWithIt) {
  const std::string menu = folder.Bytes("\\menu.dll");
  for (const char* companion : {"Velmora.exe", "Tindrel.exe"}) {
    auto alone = Run(companion);
    ASSERT_TRUE(alone->WaitExit(20s)) << alone->Errors();
    EXPECT_NE(alone->Errors().find("必须运行在Orvenda环境下，请您先启动Orvenda"), std::string::npos)
        << alone->Errors();
  }
  auto main = RunMainProgram();
  auto velmora = RunCompanion("Velmora.exe");
  auto tindrel = RunCompanion("Tindrel.exe");
  EXPECT_TRUE(velmora->Running()) << velmora->Errors();
  EXPECT_TRUE(tindrel->Running()) << tindrel->Errors();
  main->Signal(SIGTERM);
  ASSERT_TRUE(main->WaitExit(20s)) << main->Errors();
  EXPECT_TRUE(velmora->WaitExit(20s)) << velmora->Errors();
  EXPECT_TRUE(tindrel->WaitExit(20s)) << tindrel->Errors();
  EXPECT_EQ(velmora->Errors().find("MSGBOX"), std::string::npos) << velmora->Errors();
  EXPECT_EQ(tindrel->Errors().find("MSGBOX"), std::string::npos) << tindrel->Errors();
  EXPECT_EQ(folder.Bytes("\\menu.dll"), menu);
}

// Two program folders, each with its main program and both companions, on one desktop (a real X
// server) and one runtime folder: a main program's exit closes the companions of its own folder
// and leaves the other folder's running until their own main program ends.
TEST_F(CompanionsEndToEnd, AnExitClosesOnlyTheCompanionsOfItsOwnFolder) {
  const test::VirtualDisplay x(scratch.Path() / "xvfb.log");
  if (x.Display().empty()) GTEST_SKIP() << "no Xvfb: " << x.Problem();
  const std::vector<std::string> onX = {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + x.Display()};
  orvenda::test::ShippedProgramFolder other;
  struct Folder {
    const headless::TempProgramFolder* in;
    std::unique_ptr<test::RealProgram> main, velmora, tindrel;
  };
  std::array<Folder, 2> folders{{{&folder, {}, {}, {}}, {&other, {}, {}, {}}}};
  for (Folder& f : folders) {
    f.main = RunMainProgram(f.in, onX);
    f.velmora = RunCompanion("Velmora.exe", f.in, onX);
    f.tindrel = RunCompanion("Tindrel.exe", f.in, onX);
  }
  // The folder to end first is the one whose editor comes second when the sockets of both
  // folders are taken together in name order: a search beyond the own folder meets the other
  // folder's editor first.
  const size_t first =
      std::to_string(folders[0].velmora->Pid()) < std::to_string(folders[1].velmora->Pid()) ? 1 : 0;
  Folder& ending = folders[first];
  Folder& staying = folders[1 - first];
  ending.main->Signal(SIGTERM);
  ASSERT_TRUE(ending.main->WaitExit(30s)) << ending.main->Errors();
  EXPECT_TRUE(ending.velmora->WaitExit(30s)) << "its own editor stays open";
  EXPECT_TRUE(ending.tindrel->WaitExit(30s)) << "its own help program stays open";
  test::WindowProbe probe(Runtime(), staying.in->Path());
  EXPECT_TRUE(probe.Has("Velmora") && staying.velmora->Running()) << staying.velmora->Errors();
  EXPECT_TRUE(probe.Has("Orvenda--帮助") && staying.tindrel->Running())
      << staying.tindrel->Errors();

  staying.main->Signal(SIGTERM);
  ASSERT_TRUE(staying.main->WaitExit(30s)) << staying.main->Errors();
  EXPECT_TRUE(staying.velmora->WaitExit(30s)) << staying.velmora->Errors();
  EXPECT_TRUE(staying.tindrel->WaitExit(30s)) << staying.tindrel->Errors();
}

// Velmora, driven as a user would, beside the real main program: the renamed picture is in
// menu.dll at once, a Velmora still open when the main program exits closes without saving, and
// the main program's next start shows the new name in its flower menu.
TEST_F(CompanionsEndToEnd, ARenamedPictureReachesThePictureMenuAtTheNextStart) {
  headless::VirtualDesktop world;
  auto main = RunMainProgram();
  {
    SharedDirectorySession session(world, "Velmora", folder.Text(), Runtime());
    velmora::App editor(session);
    editor.Start();
    ASSERT_TRUE(editor.MenuNameEditor().Peek().visible) << ::testing::PrintToString(world.boxes);
    headless::Driver drive(editor);
    drive.Choose("Form1.List1", 1);
    editor.Dispatch("clear", [&] { editor.MenuNameEditor().PictureName.Text(""); });
    drive.Type("Form1.Text2", "山野蒲公英\r");
    world.AnswerBox(desktop::vbOK, "您必须重新启动Orvenda");
    drive.Click("Form1.Command1");
    EXPECT_TRUE(editor.Ended());
  }
  EXPECT_EQ(desktop::ReadLineList(folder.File("\\menu.dll"))[2], "山野蒲公英");

  // A second Velmora with a rename not confirmed by OK is closed by the main program's exit.
  SharedDirectorySession session(world, "Velmora", folder.Text(), Runtime());
  velmora::App second(session);
  second.Start();
  headless::Driver(second).Type("Form1.Text1", "不保存\r");
  main->Signal(SIGTERM);
  ASSERT_TRUE(main->WaitExit(20s, [&] { session.Serve(); })) << main->Errors();
  session.Serve();
  EXPECT_TRUE(second.Ended());
  const auto names = desktop::ReadLineList(folder.File("\\menu.dll"));
  EXPECT_EQ(names[0], "花香");
  EXPECT_EQ(names[2], "山野蒲公英");

  // The main program's next start.
  headless::Session& next = world.Attach("Orvenda", folder.Text());
  App orvenda(next);
  orvenda.Start();
  world.Advance(1500);
  EXPECT_EQ(orvenda.FlowerMenu().Items()[1]->Caption(), " 山野蒲公英");
  EXPECT_EQ(orvenda.PictureCollectionMenu().Items()[0]->Caption(), " 花香    >>");
  EXPECT_TRUE(world.errors.empty()) << ::testing::PrintToString(world.errors);
}

// A damaged menu.dll (empty, short, no GBK text, large): the main program starts and ends on
// it, Velmora opens on it, and neither of them changes the file.
struct DamagedMenu {
  const char* name;
  std::string bytes;
};
void PrintTo(const DamagedMenu& c, std::ostream* os) { *os << c.name; }

class DamagedMenuFile : public CompanionsEndToEnd,
                        public ::testing::WithParamInterface<DamagedMenu> {};

TEST_P(DamagedMenuFile, NeitherProgramFailsOnItAndNeitherWritesIt) {
  {
    std::ofstream out(folder.File("\\menu.dll"), std::ios::binary | std::ios::trunc);
    out << GetParam().bytes;
  }
  const std::string before = folder.Bytes("\\menu.dll");
  auto main = RunMainProgram();
  auto velmora = RunCompanion("Velmora.exe");
  EXPECT_TRUE(velmora->Running()) << velmora->Errors();
  main->Signal(SIGTERM);
  ASSERT_TRUE(main->WaitExit(30s)) << main->Errors();
  EXPECT_TRUE(velmora->WaitExit(30s)) << velmora->Errors();
  EXPECT_EQ(main->Errors().find("MSGBOX"), std::string::npos) << main->Errors();
  EXPECT_EQ(velmora->Errors().find("MSGBOX"), std::string::npos) << velmora->Errors();
  EXPECT_EQ(folder.Bytes("\\menu.dll"), before);
}

// Large, and yet within the size and line caps of the programs' files.
std::string LargeMenu() {
  std::string bytes = std::string(2 << 20, '\xB0') + "\r\n";  // one line of lead bytes alone
  for (size_t k = 1; k < desktop::kMaxLineListLines; ++k)
    bytes += "name" + std::to_string(k) + "\r\n";
  if (bytes.size() > desktop::kMaxLineListBytes) std::abort();
  return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedMenuFile,
    ::testing::Values(DamagedMenu{"Empty", ""},
                      DamagedMenu{"FiveLinesNoLastLineEnd", "a\r\nb\rc\nd\r\ne"},
                      DamagedMenu{"NotGbk",
                                  std::string("\x80\xFF\xFE\r\n\x81\r\n\xC0\x7F\r\n", 12)},
                      DamagedMenu{"Large", LargeMenu()}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
