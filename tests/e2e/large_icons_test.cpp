// The real Orvenda.exe and Velmora.exe on a real desktop (Xvfb with openbox) with a pointer or a
// window's icon of a picture far larger than a pointer or an icon can be, or a PNG whose compressed
// rows run on far past its picture: the program keeps running and answers, the pointer keeps the
// shape it has where no pointer of the program's own shows, the window comes up holding no more
// memory than with the icon shipped, and a signal ends the program with its save.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "forms/types.h"
#include "real_program.h"
#include "support/large_pictures.h"
#include "window_manager_run.h"

namespace orvenda::test {
namespace {

// An icon (type 1) or cursor (type 2) file whose one image is the PNG, right after its directory,
// which says 256 by 256 (0), as a file of a larger image says.
std::string IconFileOf(int type, const std::string& png) {
  std::string b(22, '\0');
  b[2] = static_cast<char>(type);
  b[4] = 1;
  const auto put32 = [&](size_t at, uint32_t v) {
    for (int k = 0; k < 4; ++k) b[at + k] = static_cast<char>(v >> (8 * k));
  };
  put32(14, static_cast<uint32_t>(png.size()));
  put32(18, 22);
  return b + png;
}

// The most the process has held resident since it started, in kB; -1 once it has gone.
int64_t PeakKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stoll(line.substr(6));
  return -1;
}

class LargeIconRun : public WindowManagerFolderRun {
 protected:
  void SetUp() override {
    WindowManagerFolderRun::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    desktop->MoveTo(1020, 760);  // the pointer off every window
  }
  // The main window, started, once the program has handled all it was sent; 0 when it does not
  // come.
  Window StartMain() {
    Start();
    const Window w = desktop->WaitFor(kMain);
    if (w) desktop->Quiet(w);
    return w;
  }
  // The pointer's shape once it has come to rest on a point of the window and the program has
  // handled it. It comes a pixel beside where it came the time before, as a person moves it, so
  // that the program sets its shape anew; 0 when the point never got clear.
  unsigned long ShapeAt(Window w, std::pair<int, int> at) {
    static int step = 0;
    ++step;
    if (!desktop->MoveIn(w, at.first + step % 2, at.second)) return 0;
    return desktop->PointerShape();
  }

  // A point of the main window's background, where the pointer has the shape no pointer of the
  // program's own gives it.
  static constexpr std::pair<int, int> kBackground{60, 100};
};

// A pointer file holding a picture larger than a pointer may be: a cursor file whose image is a PNG
// of 2048x2048 (one more pixel a side than an X server takes in a pointer) or 4096x4096, or a PNG
// of either size under the cursor's name. Where the pointer would take it (the week numbers take
// GRIDHAND.cur, the minimise label point.cur), it keeps the shape it has on the window's
// background, and the program keeps running and answers; the cursor shipped there shows its own.
TEST_F(LargeIconRun, APointerLargerThanAPointerMayBeKeepsTheUsualShape) {
  const std::string png2048 = BlackPng(2048, 2048), png4096 = BlackPng(4096, 4096);
  const struct {
    const char* name;
    const char* file;
    std::pair<int, int> at;  // where the pointer takes it, in the main window
    std::string bytes;       // empty: the file shipped
  } cases[] = {
      {"the cursor shipped", "GRIDHAND.cur", {564, 80}, ""},
      {"a cursor of a PNG of 2048x2048", "GRIDHAND.cur", {564, 80}, IconFileOf(2, png2048)},
      {"a cursor of a PNG of 4096x4096", "point.cur", {672, 10}, IconFileOf(2, png4096)},
      {"a PNG of 2048x2048", "point.cur", {672, 10}, png2048},
      {"a PNG of 4096x4096", "GRIDHAND.cur", {564, 80}, png4096},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    desktop->MoveTo(1020, 760);  // off the window that comes
    const auto file = folder.File(std::string("\\cur&ico\\") + c.file);
    const std::string shipped = ReadAll(file);
    if (!c.bytes.empty()) WriteAll(file, c.bytes);
    const Window w = StartMain();
    ASSERT_NE(w, 0u) << Errors();
    const unsigned long background = ShapeAt(w, kBackground);
    ASSERT_NE(background, 0u);
    if (c.bytes.empty()) {
      EXPECT_TRUE(WaitUntil([&] { return ShapeAt(w, c.at) != background; }))
          << "the cursor's own shape";
    } else {
      // Onto the point, and a pixel on within it, the program having handled each move.
      ShapeAt(w, c.at);
      EXPECT_EQ(ShapeAt(w, c.at), background) << "the shape of the background";
    }
    EXPECT_TRUE(Program().Running()) << Program().Ending() << "\n" << Errors();
    EXPECT_TRUE(desktop->Ping(w)) << "the program answers";
    StopPrograms();
    WriteAll(file, shipped);
  }
}

// The pointer's file written anew, while the program runs, with a cursor of a PNG of 4096x4096:
// once the program has read it again, the pointer keeps the shape it has on the background where
// it showed the cursor shipped, and the program keeps running.
TEST_F(LargeIconRun, APointerFileWrittenLargerKeepsTheUsualShape) {
  constexpr std::pair<int, int> kWeeks{564, 80};
  const Window w = StartMain();
  ASSERT_NE(w, 0u) << Errors();
  const unsigned long background = ShapeAt(w, kBackground);
  ASSERT_NE(background, 0u);
  ASSERT_TRUE(WaitUntil([&] { return ShapeAt(w, kWeeks) != background; })) << "the cursor shipped";
  ShapeAt(w, kBackground);

  WriteAll(folder.File("\\cur&ico\\GRIDHAND.cur"), IconFileOf(2, BlackPng(4096, 4096)));
  // The pointer goes between the background and the week numbers until the program has read the
  // file again and the pointer keeps its shape there, or the program has ended.
  EXPECT_TRUE(WaitUntil([&] {
    if (!Program().Running()) return true;
    ShapeAt(w, kBackground);
    return ShapeAt(w, kWeeks) == background;
  }));
  EXPECT_TRUE(Program().Running()) << Program().Ending() << "\n" << Errors();
  EXPECT_TRUE(desktop->Ping(w)) << "the program answers";
}

// A window's icon of a picture larger than an icon may be: Orvenda's icon file holding a PNG of
// 4096x4096, and Velmora's a PNG of 4096x4096 under the icon's name. The window comes up, and the
// program holds at its peak about what it holds with the icon shipped, run beside it from a
// program folder of its own: the picture is decoded for no icon (it would take 64 MB, and Qt more
// to hand it on). Velmora runs only beside the main program of its folder.
TEST_F(LargeIconRun, AWindowsIconLargerThanAnIconMayBeIsNotDecoded) {
  const std::string png4096 = BlackPng(4096, 4096);
  const struct {
    const char* exe;
    const char* title;
    const char* file;
    std::string bytes;
  } cases[] = {
      {"Orvenda.exe", kMain, "Orvenda.ico", IconFileOf(1, png4096)},
      {"Velmora.exe", "Velmora", "Velmora.ico", png4096},
  };
  ShippedProgramFolder stockFolder;
  // Starts a program of a folder and waits for its window; nullptr when the window does not come.
  const auto start = [&](const headless::TempProgramFolder& in, const std::string& exe,
                         const std::string& title) -> RealProgram* {
    RealProgram* p = &Start(exe, {}, &in);
    Window w = 0;
    if (!WaitUntil([&] {
          w = desktop->FirstOf(p->Pid());
          return w != 0 && desktop->Title(w) == title;
        }))
      return nullptr;
    desktop->Quiet(w);
    return p;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.exe);
    const auto file = folder.File(std::string("\\icons\\") + c.file);
    const std::string shipped = ReadAll(file);
    WriteAll(file, c.bytes);
    if (std::string(c.exe) != "Orvenda.exe") {
      for (const auto* in : {&folder, &stockFolder}) {
        ASSERT_TRUE(start(*in, "Orvenda.exe", kMain)) << Errors();
      }
    }
    RealProgram* large = start(folder, c.exe, c.title);
    ASSERT_TRUE(large) << Errors();
    RealProgram* stock = start(stockFolder, c.exe, c.title);
    ASSERT_TRUE(stock) << Errors();
    const int64_t largePeak = PeakKb(large->Pid()), stockPeak = PeakKb(stock->Pid());
    ASSERT_GT(stockPeak, 0);
    EXPECT_LT(largePeak, stockPeak + (32 << 10))
        << "kB at the peak, beside " << stockPeak << " kB with the icon shipped";
    StopPrograms();
    WriteAll(file, shipped);
  }
}

// A PNG whose compressed rows run on by 4 GB past the 64x64 pixels its header states (a file of
// some 4 MB, which Qt's decoder would take minutes to inflate, each time it decodes it) where the
// main program takes a picture: the main window's icon, its background and the pointer of the
// grid's week numbers. The program takes it as a file that is no picture, inflating no more than
// its header states: the main window comes up without an icon, its background showing the
// window's own colour, the pointer over the week numbers keeps the shape it has on the background,
// the program answers, and SIGTERM ends it with the exit's save. The window's icon is then the one
// a window shows whose icon file holds no picture; with the files shipped, the window shows its
// icon and the pointer its hand.
TEST_F(LargeIconRun, APngWhoseRowsRunOnIsTakenAsNoPicture) {
  const std::string runOn = RunOnPng(64, 64, uint64_t{4} << 30);
  constexpr std::pair<int, int> kWeeks{564, 80};
  const forms::Color face = forms::ResolveColor(forms::syscolor::ButtonFace);
  const unsigned long windowColour = (static_cast<unsigned long>(forms::Red(face)) << 16) |
                                     (static_cast<unsigned long>(forms::Green(face)) << 8) |
                                     forms::Blue(face);
  const std::string icon = "\\icons\\Orvenda.ico", background = "\\bg\\flower\\01.jpg",
                    pointer = "\\cur&ico\\GRIDHAND.cur";
  const std::string noPicture(4096, 'x');
  const struct {
    const char* name;
    std::string file;  // empty: the files as shipped
    std::string bytes;
  } cases[] = {
      {"the files shipped", "", ""},
      {"the window's icon, a file of no picture", icon, noPicture},
      {"the window's icon", icon, IconFileOf(1, runOn)},
      {"the background", background, runOn},
      {"the week numbers' pointer", pointer, IconFileOf(2, runOn)},
  };
  // The window's icon with the files shipped, and as a window shows it whose icon file holds no
  // picture (Qt's own).
  std::pair<long, long> shippedIcon, unreadIcon;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string shipped;
    if (!c.file.empty()) {
      shipped = ReadAll(folder.File(c.file));
      WriteAll(folder.File(c.file), c.bytes);
    }
    desktop->MoveTo(1020, 760);  // off the window that comes
    const Window w = StartMain();
    ASSERT_NE(w, 0u) << Errors();
    if (c.file.empty()) {
      shippedIcon = desktop->IconSize(w);
    } else if (c.file == icon && c.bytes == noPicture) {
      unreadIcon = desktop->IconSize(w);
    } else {
      EXPECT_EQ(desktop->IconSize(w), c.file == icon ? unreadIcon : shippedIcon)
          << "the icon as with " << (c.file == icon ? "a file of no picture" : "the file shipped");
    }
    if (c.file == background) {
      EXPECT_TRUE(WaitUntil([&] {
        return desktop->ColourIn(w, kBackground.first, kBackground.second) == windowColour;
      })) << "the window's own colour where its background shows";
    }
    const unsigned long usual = ShapeAt(w, kBackground);
    ASSERT_NE(usual, 0u);
    if (c.file == pointer) {
      ShapeAt(w, kWeeks);
      EXPECT_EQ(ShapeAt(w, kWeeks), usual) << "the shape of the background";
    } else {
      EXPECT_TRUE(WaitUntil([&] { return ShapeAt(w, kWeeks) != usual; })) << "the hand shipped";
    }
    EXPECT_TRUE(desktop->Ping(w)) << "the program answers";

    ASSERT_EQ(Flag(6), "1") << "running, as the start saved it";
    Program().Signal(SIGTERM);
    ASSERT_TRUE(Program().WaitExit(kEndCeiling)) << Errors();
    EXPECT_EQ(Program().Ending(), "exit 0") << Errors();
    EXPECT_EQ(Flag(6), "0") << "the exit's save";
    StopPrograms();
    if (!c.file.empty()) WriteAll(folder.File(c.file), shipped);
  }
}

}  // namespace
}  // namespace orvenda::test
