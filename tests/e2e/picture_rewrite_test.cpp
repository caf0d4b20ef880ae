// The real programs on a real desktop (Xvfb with openbox) while the file of a picture a window
// shows changes as people and their programs change files: written anew in place (`cp` over it, a
// program writing into it), saved as an editor that keeps a backup saves (the old file renamed
// away, a new one written at its name), removed and made again (also the file a link leads to), a
// link pointed at another file. The window, as the screen shows it, comes to show the new file
// whole without being touched: the main window and the mini window, which draw their clocks every
// second, an open menu, which draws no more than its items again now and then, and Velmora's
// preview, which draws nothing by itself. A file that is no picture, or one refused for its size,
// leaves the whole picture as a window whose picture cannot be read looks. A writer that keeps the
// file open and goes on writing does not keep the new file from the window. Where the system gives
// no file watch, or none on a folder that may be entered but not listed, the program says so once
// and says why, and a window shows the new file once it is drawn again or shown again (restored
// from minimised, uncovered). The screen is read in blocks of 16 by 16 pixels.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "real_program.h"
#include "support/large_pictures.h"
#include "window_manager_run.h"

using namespace std::chrono_literals;

namespace orvenda::test {
namespace {

// A picture of two colours side by side, split at a share of its width: what it shows at a point
// of the area it is stretched over is told by that point alone.
struct TwoColours {
  unsigned long left, right;  // 0xRRGGBB
  double split;               // the share of the width that is left
  // Its colour at a point of an area `width` wide, stretched over it; nothing near the split.
  std::optional<unsigned long> At(int x, int width) const {
    const double edge = split * width;
    if (x + 0.5 > edge - 4 && x + 0.5 < edge + 4) return std::nullopt;
    return x + 0.5 < edge ? left : right;
  }
};
// The picture the window shows at first, and the one written over it. Colours of no text of the
// windows, and far from each other.
constexpr TwoColours kOld{0xDC3C3C, 0x3C3CDC, 0.5};
constexpr TwoColours kNew{0x3CC83C, 0xE6C828, 1.0 / 3};

bool Near(unsigned long a, unsigned long b, int tolerance = 40) {
  for (int shift : {0, 8, 16})
    if (std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255)) >
        tolerance)
      return false;
  return true;
}

// The bytes of a picture file of the given format ("JPG" or "PNG").
std::string Encoded(const TwoColours& picture, int width, int height, const char* format) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(QColor::fromRgb(static_cast<QRgb>(picture.right)));
  QPainter(&image).fillRect(0, 0, static_cast<int>(picture.split * width), height,
                            QColor::fromRgb(static_cast<QRgb>(picture.left)));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  writer.setQuality(95);
  EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
  return bytes.toStdString();
}

// The area of a window where its picture shows, cut into blocks of 16 by 16 pixels; a window of
// an elliptic shape (the mini window) has only the blocks wholly within its ellipse.
struct PictureArea {
  Rect rect;                  // in the client area
  std::optional<Rect> shape;  // the ellipse of the window, in the client area
  std::vector<Rect> Blocks() const {
    std::vector<Rect> blocks;
    for (int y = 0; y + 16 <= rect.height; y += 16)
      for (int x = 0; x + 16 <= rect.width; x += 16) {
        const Rect b{x, y, 16, 16};
        if (!shape || (Inside(b.x, b.y) && Inside(b.x + 15, b.y) && Inside(b.x, b.y + 15) &&
                       Inside(b.x + 15, b.y + 15)))
          blocks.push_back(b);
      }
    return blocks;
  }
  bool Inside(int x, int y) const {
    const double a = shape->width / 2.0, b = shape->height / 2.0;
    const double dx = (rect.x + x + 0.5 - shape->x - a) / a,
                 dy = (rect.y + y + 0.5 - shape->y - b) / b;
    return dx * dx + dy * dy <= 1;
  }
};

// What a block of the screen shows, by the share of its pixels that show each.
struct BlockLook {
  int pixels = 0;  // counted: those near the split of either picture are not
  int old = 0, now = 0, plain = 0;
};

// What the window shows of its picture, read from the screen.
class ScreenLook {
 public:
  ScreenLook(WindowManagerDesktop::Shot shot, const PictureArea& area)
      : shot_(std::move(shot)), area_(area) {}
  bool Read() const { return !shot_.colours.empty(); }
  // `plain`: the colour of the window where it shows no picture.
  BlockLook Of(const Rect& b, std::optional<unsigned long> plain) const {
    BlockLook look;
    for (int y = b.y; y < b.y + b.height; ++y)
      for (int x = b.x; x < b.x + b.width; ++x) {
        const auto old = kOld.At(x, area_.rect.width);
        const auto now = kNew.At(x, area_.rect.width);
        if (!old || !now) continue;
        const unsigned long c = shot_.At(x, y);
        ++look.pixels;
        look.old += Near(c, *old) ? 1 : 0;
        look.now += Near(c, *now) ? 1 : 0;
        look.plain += plain && Near(c, *plain, 8) ? 1 : 0;
      }
    return look;
  }
  // The colour most of the area shows.
  unsigned long Commonest() const {
    std::map<unsigned long, int> counts;
    for (unsigned long c : shot_.colours) ++counts[c];
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
  }

 private:
  WindowManagerDesktop::Shot shot_;
  const PictureArea& area_;
};

// A writer that keeps a file open and writes the same bytes into it from its start, again and
// again every 50 ms, until it is done with.
class KeptWriting {
 public:
  KeptWriting(const std::filesystem::path& file, std::string bytes)
      : fd_(::open(file.c_str(), O_WRONLY | O_CLOEXEC)), bytes_(std::move(bytes)) {
    EXPECT_GE(fd_, 0) << file;
    thread_ = std::thread([this] {
      std::unique_lock<std::mutex> lock(mutex_);
      do {
        if (::pwrite(fd_, bytes_.data(), bytes_.size(), 0) == static_cast<ssize_t>(bytes_.size()))
          ++writes_;
      } while (!stopped_.wait_for(lock, 50ms, [this] { return stop_; }));
    });
  }
  KeptWriting(const KeptWriting&) = delete;
  KeptWriting& operator=(const KeptWriting&) = delete;
  ~KeptWriting() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    stopped_.notify_one();
    thread_.join();
    if (fd_ >= 0) ::close(fd_);
  }
  int Writes() const { return writes_; }

 private:
  int fd_;
  std::string bytes_;
  std::mutex mutex_;
  std::condition_variable stopped_;
  bool stop_ = false;
  std::atomic<int> writes_{0};
  std::thread thread_;
};

// Most of a block shows it: text and lines drawn over the picture cover the rest.
bool Mostly(int part, int of) { return of > 0 && part * 2 >= of; }

// How often a text occurs in another.
size_t Occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

class PictureRewriteRun : public WindowManagerFolderRun {
 protected:
  // Where the picture shows: the main window's background, the mini window's picture, the skin
  // of the open main menu, Velmora's preview of the first picture of its first collection.
  enum class Target { MainWindow, MiniWindow, OpenMenu, VelmoraPreview };
  enum class How {
    Copy,        // `cp` over it
    WriteInto,   // written into from its start, neither truncated nor made anew
    BackupSave,  // renamed to a backup and written anew, finished right after the program read it
    RemoveMake,  // removed; made anew once the window shows no picture
    RemoveMakeWriteInto,  // removed and made anew with the old picture, then written into
    Relink,               // the path is a link, pointed at another file as `ln -sfn` does
    RemoveMakeLinked,     // the path is a link; its file removed, made anew once none shows
    KeptWriting,          // written into again and again every 50 ms by a writer that keeps it open
  };
  enum class Content { Picture, NoPicture, TooLarge };
  // What the program has to follow the file with: a watch on the file and its folder; no file
  // watch at all (the user's inotify instances used up); no watch on its folder, which may be
  // entered but not listed (as root, which lists every folder, the system is made to refuse it).
  enum class Watch { Given, Withheld, FolderUnlisted };
  // What the window goes through once the file has changed: nothing; or it is shown again, which
  // the window system does from what it last drew, restored from minimised or uncovered.
  enum class Then { Nothing, Restored, Uncovered };
  struct Case {
    const char* name;
    const char* format;
    bool larger;
    How how;
    Content content;
    Watch watch = Watch::Given;
    Then then = Then::Nothing;
  };

  void SetUp() override {
    WindowManagerFolderRun::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The pointer off every window, so that nothing of a window lights up under it.
    desktop->MoveTo(1020, 760);
  }

  // The window starts with the file as its picture: the main window's background, named below
  // the folder's bg folder as the picture menus store it; the mini window's picture, chosen
  // anywhere; the menus' skin, named below the program folder; the first picture of Velmora's
  // first collection. A picture is told by its header, whatever its file's name says.
  void UsePicture(Target target) {
    SetItem("12text.dll", 20, "\\flower\\03.jpg");
    switch (target) {
      case Target::MainWindow:
        pictureFile = folder.File("\\bg\\flower\\03.jpg");
        return;
      case Target::MiniWindow:
        pictureFile = runtime.Path() / "picture.jpg";
        SetItem("critical.bin", 24, "1");  // the mini window shows a picture
        SetItem("critical.bin", 25, "0");  // not the built-in colours
        SetItem("critical.bin", 26, "1");  // the program starts in mini mode
        SetItem("12text.dll", 47, pictureFile.string());
        SetItem("12text.dll", 49, "左上角");
        return;
      case Target::OpenMenu:
        pictureFile = folder.File("\\bg\\background\\02.jpg");
        SetItem("12text.dll", 43, "\\bg\\background\\02.jpg");
        return;
      case Target::VelmoraPreview:
        pictureFile = folder.File("\\bg\\flower\\01.jpg");
        return;
    }
  }

  // Starts the program (and Velmora beside it for its preview) and waits for the window that shows
  // the picture; 0 when it does not come.
  Window StartShowing(Target target, const std::vector<std::string>& environment = {}) {
    const bool velmora = target == Target::VelmoraPreview;
    Start("Orvenda.exe", velmora ? std::vector<std::string>{} : environment);
    const Window main = desktop->WaitFor(target == Target::MiniWindow ? kMini : kMain);
    if (!main) return 0;
    desktop->Quiet(main);
    Window w = main;
    if (target == Target::OpenMenu) {
      w = OpenMainMenu(main);
      // The pointer off the menu's items, on its lower edge, where it lights none up.
      if (w) desktop->MoveIn(w, 4, Px(4455) - 4);
    } else if (velmora) {
      Start("Velmora.exe", environment);
      w = desktop->WaitForFocused("Velmora");
    }
    if (w) desktop->Quiet(w);
    return w;
  }

  PictureArea AreaOf(Target target) const {
    switch (target) {
      case Target::MainWindow:
        return {{0, Px(240), Px(10815), Px(6735)}, std::nullopt};
      case Target::MiniWindow:
        // The ellipse the mini window is shaped to, in its pixels.
        return {{0, 0, Px(3630), Px(2175)}, Rect{0, 0, 240, 140}};
      case Target::OpenMenu:
        // Within the skin's flat border.
        return {{1, 1, Px(1815) - 2, Px(4455) - 2}, std::nullopt};
      case Target::VelmoraPreview:
        // The preview, in its frame.
        return {{Px(240 + 3360), Px(240 + 840), Px(1455), Px(1455)}, std::nullopt};
    }
    return {};
  }
  ScreenLook Look(Window w, const PictureArea& area) {
    return ScreenLook(desktop->Grab(w, area.rect), area);
  }

  // What the blocks that show the picture are to come to show: a picture, or (`plain`) the colour
  // of a window whose picture cannot be read.
  struct Expected {
    const TwoColours* picture = nullptr;
    std::optional<unsigned long> plain;
  };
  // Waits until each of the blocks that show the picture mostly shows what is expected, and none
  // mostly shows either of the pictures or the plain colour otherwise: the whole of what the window
  // shows of its picture is of one file.
  bool WaitForWhole(Window w, const PictureArea& area, const std::vector<Rect>& pictureBlocks,
                    const Expected& expected, std::string& tally) {
    const bool shown = WaitUntil(
        [&] {
          const ScreenLook look = Look(w, area);
          if (!look.Read()) return false;
          int now = 0, old = 0, plainBlocks = 0, other = 0;
          std::ostringstream others;
          for (const Rect& b : pictureBlocks) {
            const BlockLook l = look.Of(b, expected.plain);
            if (Mostly(l.old, l.pixels)) {
              ++old;
            } else if (Mostly(l.now, l.pixels)) {
              ++now;
            } else if (Mostly(l.plain, l.pixels)) {
              ++plainBlocks;
            } else if (++other <= 8) {
              others << " " << b.x << "," << b.y << " (" << l.now << " new, " << l.plain
                     << " plain, " << l.old << " old of " << l.pixels << ")";
            }
          }
          std::ostringstream out;
          out << pictureBlocks.size() << " blocks show the picture: " << now << " the new one, "
              << old << " the old one, " << plainBlocks << " no picture, " << other
              << " something else" << others.str();
          tally = out.str();
          // Nothing of the others, and the few blocks that are neither covered by what the window
          // has come to show over its picture since (the mini window's buttons come at the first
          // tick of its clock).
          const int count = expected.plain ? plainBlocks : expected.picture == &kOld ? old : now;
          const int wrong = now + old + plainBlocks - count;
          return wrong == 0 && count * 20 >= static_cast<int>(pictureBlocks.size()) * 19;
        },
        30s);
    if (!shown) desktop->TellFailedWait("the whole window to show the file as it now is");
    return shown;
  }

  // What a window whose picture cannot be read shows where its picture would be: the colour most
  // of that area shows, from a run whose picture file holds no picture at all.
  std::optional<unsigned long> NoPictureColour(Target target) {
    UsePicture(target);
    WriteAll(pictureFile, "no picture");
    const Window w = StartShowing(target);
    if (!w) return std::nullopt;
    const PictureArea area = AreaOf(target);
    std::optional<unsigned long> colour;
    // Once the window is drawn: the same look twice, the program quiet in between.
    std::optional<unsigned long> before;
    WaitUntil([&] {
      const ScreenLook look = Look(w, area);
      if (!look.Read()) return false;
      const unsigned long c = look.Commonest();
      desktop->Quiet(w);
      const bool same = before == c;
      before = c;
      if (same) colour = c;
      return same;
    });
    StopPrograms();
    return colour;
  }

  std::string Bytes(const Case& c) const {
    const int width = c.larger ? 800 : 400, height = c.larger ? 600 : 300;
    switch (c.content) {
      case Content::Picture:
        return Encoded(kNew, width, height, c.format);
      case Content::NoPicture:
        return std::string(4096, 'x');
      case Content::TooLarge:
        return BlackPng(20000, 20000);
    }
    return {};
  }
  std::filesystem::path NewFile() const { return runtime.Path() / "new-picture"; }

  void Run(const char* tool, std::vector<std::string> args) {
    RealProgram run(tool, {}, runtime.Path() / "tool.err", std::move(args));
    ASSERT_TRUE(run.WaitExit(30s));
    ASSERT_EQ(run.Ending(), "exit 0") << ReadAll(runtime.Path() / "tool.err");
  }
  void CopyOver(const std::string& bytes) {
    WriteAll(NewFile(), bytes);
    Run("/bin/cp", {NewFile().string(), pictureFile.string()});
  }
  void WriteInto(const std::string& bytes) {
    // Into the file as it is, from its start, neither truncated nor made anew.
    std::fstream into(pictureFile, std::ios::in | std::ios::out | std::ios::binary);
    into.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(into.good());
  }

  // The file as the case begins: the old picture at the picture's path, a file of its own there
  // (no link an earlier case left), or for a link, in the file the link leads to.
  void Prepare(const Case& c, const std::string& format) {
    std::filesystem::remove(pictureFile);
    if (c.how == How::Relink || c.how == How::RemoveMakeLinked) {
      const auto old = pictureFile.parent_path() / "old-target";
      WriteAll(old, Encoded(kOld, 400, 300, format.c_str()));
      std::filesystem::create_symlink(old, pictureFile);
      return;
    }
    WriteAll(pictureFile, Encoded(kOld, 400, 300, format.c_str()));
  }

  // What the program is started with for the case: a writer that finishes the file saved anew
  // right after the program read it, no file watch, or none on a folder that may not be listed.
  std::vector<std::string> EnvironmentFor(const Case& c) const {
    if (c.how != How::BackupSave && c.watch == Watch::Given) return {};
    std::string asan = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
    // The sanitizer's runtime comes after the preloaded library.
    asan += std::string(asan.empty() ? "" : ":") + "verify_asan_link_order=0";
    std::vector<std::string> env = {std::string("LD_PRELOAD=") + ORV_FILE_TIMING_SHIM,
                                    "ASAN_OPTIONS=" + asan};
    if (c.watch == Watch::Withheld) env.push_back("ORV_TEST_NO_FILE_WATCH=1");
    if (c.watch == Watch::FolderUnlisted) env.push_back("ORV_TEST_FOLDER_MODES=1");
    if (c.how == How::BackupSave) {
      env.push_back("ORV_TEST_FINISH_FILE=" + pictureFile.string());
      env.push_back("ORV_TEST_FINISH_FROM=" + NewFile().string());
    }
    return env;
  }

  // Shows the window again as the case has it, once its file has changed.
  void ShowAgain(Window w, Then then) {
    switch (then) {
      case Then::Nothing:
        return;
      case Then::Restored:
        desktop->AskToMinimise(w);
        ASSERT_TRUE(WaitUntil([&] { return desktop->State(w) == IconicState; }, 30s))
            << "not minimised\n"
            << Errors();
        desktop->AskToRestore(w);
        ASSERT_TRUE(WaitUntil(
            [&] { return desktop->State(w) == NormalState && desktop->Viewable(w); }, 30s))
            << "not restored\n"
            << Errors();
        return;
      case Then::Uncovered:
        desktop->CoverAndUncover(w);
        return;
    }
  }

  void RunCases(Target target, const std::vector<Case>& cases) {
    const std::optional<unsigned long> noPicture = NoPictureColour(target);
    ASSERT_TRUE(noPicture) << "no window without its picture\n" << Errors();
    ASSERT_FALSE(Near(*noPicture, kNew.left) || Near(*noPicture, kNew.right));
    const PictureArea area = AreaOf(target);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      UsePicture(target);
      Prepare(c, c.format);
      // The picture's folder may be entered and written but not listed, until the case is done.
      const std::filesystem::path pictureFolder = pictureFile.parent_path();
      const auto folderMode = std::filesystem::status(pictureFolder).permissions();
      struct ModeBack {
        std::filesystem::path folder;
        std::filesystem::perms mode;
        ~ModeBack() {
          std::error_code ignored;
          std::filesystem::permissions(folder, mode, ignored);
        }
      } modeBack{pictureFolder, folderMode};
      if (c.watch == Watch::FolderUnlisted)
        std::filesystem::permissions(pictureFolder, std::filesystem::perms::owner_write |
                                                        std::filesystem::perms::owner_exec);
      const Window w = StartShowing(target, EnvironmentFor(c));
      ASSERT_NE(w, 0u) << Errors();
      // The window shows the old picture: the blocks where most of it shows are the picture's.
      std::vector<Rect> pictureBlocks;
      const auto blocks = area.Blocks();
      ASSERT_TRUE(WaitUntil([&] {
        const ScreenLook look = Look(w, area);
        if (!look.Read()) return false;
        pictureBlocks.clear();
        for (const Rect& b : blocks) {
          const BlockLook l = look.Of(b, std::nullopt);
          if (Mostly(l.old, l.pixels)) pictureBlocks.push_back(b);
        }
        // Text and lines cover a few blocks at most.
        return pictureBlocks.size() * 10 >= blocks.size() * 9;
      })) << pictureBlocks.size()
          << " of " << blocks.size() << " blocks show the picture\n"
          << Errors();

      const std::string bytes = Bytes(c);
      const Expected expected{c.content == Content::Picture ? &kNew : nullptr,
                              c.content == Content::Picture ? std::nullopt : noPicture};
      std::string tally;
      std::optional<KeptWriting> writer;
      switch (c.how) {
        case How::Copy:
          CopyOver(bytes);
          break;
        case How::KeptWriting:
          writer.emplace(pictureFile, bytes);
          break;
        case How::WriteInto:
          WriteInto(bytes);
          break;
        case How::BackupSave:
          // The new file is begun at the name once the old one is the backup; the writer finishes
          // it right after the program's first reading of it.
          WriteAll(NewFile(), bytes);
          std::filesystem::rename(pictureFile, pictureFile.string() + "~");
          WriteAll(pictureFile, bytes.substr(0, 16));
          break;
        case How::RemoveMake:
        case How::RemoveMakeLinked: {
          // The file at the path, or the one its link leads to.
          const auto file =
              c.how == How::RemoveMake ? pictureFile : std::filesystem::read_symlink(pictureFile);
          std::filesystem::remove(file);
          EXPECT_TRUE(WaitForWhole(w, area, pictureBlocks, {nullptr, noPicture}, tally)) << tally;
          WriteAll(file, bytes);
          break;
        }
        case How::RemoveMakeWriteInto: {
          std::filesystem::remove(pictureFile);
          const std::string old = Encoded(kOld, 400, 300, c.format);
          WriteAll(pictureFile, old);
          // The file made anew is the one shown, and written into after.
          EXPECT_TRUE(WaitForWhole(w, area, pictureBlocks, {&kOld, std::nullopt}, tally)) << tally;
          WriteInto(bytes);
          break;
        }
        case How::Relink: {
          const auto now = pictureFile.parent_path() / "new-target";
          WriteAll(now, bytes);
          Run("/bin/ln", {"-sfn", now.string(), pictureFile.string()});
          break;
        }
      }
      ShowAgain(w, c.then);
      if (HasFatalFailure()) return;
      // Shown while a writer that keeps the file open is still writing.
      const bool whole = WaitForWhole(w, area, pictureBlocks, expected, tally);
      EXPECT_TRUE(whole) << tally << "\n" << Errors();
      if (writer) {
        EXPECT_GT(writer->Writes(), 1);
        writer.reset();
      }
      if (c.how == How::BackupSave) {
        EXPECT_TRUE(std::filesystem::exists(NewFile().string() + ".finished"))
            << "the file was read while it was being written";
      }
      // Said once, with why, where the file is not followed whole.
      const std::string said = "picture files are not followed";
      EXPECT_EQ(Occurrences(Errors(), said), c.watch == Watch::Given ? 0u : 1u) << Errors();
      if (c.watch == Watch::Withheld) {
        EXPECT_EQ(Occurrences(Errors(), said + " (the user's inotify instances are used up)"), 1u)
            << Errors();
      } else if (c.watch == Watch::FolderUnlisted) {
        EXPECT_EQ(Occurrences(Errors(), "may not be listed)"), 1u) << Errors();
      }
      StopPrograms();
    }
  }

  std::filesystem::path pictureFile;
};

// A cursor file of one colour, 32 by 32 pixels, its hot spot in the middle.
std::string SolidCursor(unsigned long colour) {
  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(QColor::fromRgb(static_cast<QRgb>(colour)));
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(image.save(&buffer, "PNG"));
  const auto u16 = [](int v) {
    return std::string{static_cast<char>(v & 255), static_cast<char>(v >> 8)};
  };
  const auto u32 = [&](uint32_t v) {
    return u16(static_cast<int>(v & 0xFFFF)) + u16(static_cast<int>(v >> 16));
  };
  return u16(0) + u16(2) + u16(1) +                       // a cursor file of one image
         std::string{32, 32, 0, 0} + u16(16) + u16(16) +  // 32 by 32, hot spot
         u32(static_cast<uint32_t>(png.size())) + u32(22) + png.toStdString();
}

// The pointer shows a cursor file, and once the file is saved anew by an editor that keeps a
// backup, finished right after the program read it, the new one, though nothing is drawn anew.
TEST_F(PictureRewriteRun, ThePointerShowsItsCursorFileSavedWithABackup) {
  pictureFile = folder.File("\\cur&ico\\GRIDHAND.cur");
  WriteAll(pictureFile, SolidCursor(kOld.left));
  Start("Orvenda.exe", EnvironmentFor({"", "", false, How::BackupSave, Content::Picture}));
  const Window main = desktop->WaitFor(kMain);
  ASSERT_NE(main, 0u) << Errors();
  desktop->Quiet(main);
  // The pointer rests on the week number, a pixel further at each look, since the program sets
  // the pointer's shape as the pointer moves.
  const auto pointerShows = [&](unsigned long colour) {
    int step = 0;
    return WaitUntil([&] {
      return desktop->MoveIn(main, Px(8280) + 10 + step++ % 2, Px(1080) + 8) &&
             desktop->PointerShareOf(colour) > 0.9;
    });
  };
  ASSERT_TRUE(pointerShows(kOld.left)) << Errors();

  const std::string bytes = SolidCursor(kNew.left);
  WriteAll(NewFile(), bytes);
  std::filesystem::rename(pictureFile, pictureFile.string() + "~");
  WriteAll(pictureFile, bytes.substr(0, 16));
  EXPECT_TRUE(pointerShows(kNew.left)) << Errors();
  EXPECT_TRUE(std::filesystem::exists(NewFile().string() + ".finished"))
      << "the file was read while it was being written";
}

TEST_F(PictureRewriteRun, TheMainWindowShowsItsBackgroundWrittenAnewWhole) {
  RunCases(
      Target::MainWindow,
      {
          {"a JPEG of the same size, copied over it", "JPG", false, How::Copy, Content::Picture},
          {"a larger JPEG, written into it", "JPG", true, How::WriteInto, Content::Picture},
          {"a PNG of the same size, written into it", "PNG", false, How::WriteInto,
           Content::Picture},
          {"a larger PNG, copied over it", "PNG", true, How::Copy, Content::Picture},
          {"no picture, copied over it", "JPG", false, How::Copy, Content::NoPicture},
          {"a picture refused for its size, written into it", "PNG", false, How::WriteInto,
           Content::TooLarge},
          {"a JPEG saved with a backup, finished right after its reading", "JPG", false,
           How::BackupSave, Content::Picture},
          {"a JPEG copied over it without a file watch", "JPG", false, How::Copy, Content::Picture,
           Watch::Withheld},
          {"removed, then a JPEG made anew, in a folder that may not be listed", "JPG", false,
           How::RemoveMake, Content::Picture, Watch::FolderUnlisted},
      });
}

TEST_F(PictureRewriteRun, TheMiniWindowShowsItsPictureWrittenAnewWhole) {
  RunCases(
      Target::MiniWindow,
      {
          {"a JPEG of the same size, copied over it", "JPG", false, How::Copy, Content::Picture},
          {"a larger PNG, written into it", "PNG", true, How::WriteInto, Content::Picture},
          {"no picture, written into it", "PNG", false, How::WriteInto, Content::NoPicture},
          {"a PNG saved with a backup, finished right after its reading", "PNG", false,
           How::BackupSave, Content::Picture},
      });
}

// A menu draws its picture again only under an item drawn again, and Velmora's preview not at all:
// the watch on the file's name brings the new file to them, and without it the preview's window
// shown again.
TEST_F(PictureRewriteRun, AnOpenMenuShowsItsSkinChangedWhole) {
  RunCases(Target::OpenMenu,
           {
               {"a JPEG copied over it", "JPG", false, How::Copy, Content::Picture},
               {"a JPEG saved with a backup, finished right after its reading", "JPG", false,
                How::BackupSave, Content::Picture},
               {"removed, then a PNG made anew", "PNG", false, How::RemoveMake, Content::Picture},
               {"removed and made anew, then a JPEG written into it", "JPG", true,
                How::RemoveMakeWriteInto, Content::Picture},
               {"its link pointed at another JPEG", "JPG", false, How::Relink, Content::Picture},
               {"its link pointed at a file that is no picture", "JPG", false, How::Relink,
                Content::NoPicture},
           });
}

TEST_F(PictureRewriteRun, VelmorasPreviewShowsItsPictureChangedWhole) {
  RunCases(
      Target::VelmoraPreview,
      {
          {"a JPEG copied over it", "JPG", false, How::Copy, Content::Picture},
          {"a JPEG saved with a backup, finished right after its reading", "JPG", false,
           How::BackupSave, Content::Picture},
          {"removed, then a JPEG made anew", "JPG", false, How::RemoveMake, Content::Picture},
          {"removed and made anew, then a PNG written into it", "PNG", true,
           How::RemoveMakeWriteInto, Content::Picture},
          {"its link pointed at another JPEG", "JPG", false, How::Relink, Content::Picture},
          {"the file its link leads to removed, then a JPEG made anew", "JPG", false,
           How::RemoveMakeLinked, Content::Picture},
          {"a JPEG written into it again and again by a writer that keeps it open", "JPG", false,
           How::KeptWriting, Content::Picture},
          {"a JPEG copied over it without a file watch, the window restored from minimised", "JPG",
           false, How::Copy, Content::Picture, Watch::Withheld, Then::Restored},
          {"a JPEG copied over it without a file watch, the window uncovered", "JPG", false,
           How::Copy, Content::Picture, Watch::Withheld, Then::Uncovered},
          {"removed, then a JPEG made anew, in a folder that may not be listed, the window "
           "uncovered",
           "JPG", false, How::RemoveMake, Content::Picture, Watch::FolderUnlisted, Then::Uncovered},
          {"removed, then a JPEG made anew, in a folder that may not be listed, the window "
           "restored from minimised",
           "JPG", false, How::RemoveMake, Content::Picture, Watch::FolderUnlisted, Then::Restored},
      });
}

}  // namespace
}  // namespace orvenda::test
