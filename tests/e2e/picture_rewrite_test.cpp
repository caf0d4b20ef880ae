// The real Orvenda.exe on a real desktop (Xvfb with openbox) while the file of the picture its
// window shows is written anew in place, as `cp` over it or a program writing into it does: the
// window, as the screen shows it, comes to show the new file whole, without being touched; a file
// that is no picture, or one refused for its size, leaves the whole window as a window whose
// picture cannot be read looks. The screen is read in blocks of 16 by 16 pixels.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "real_program.h"
#include "support/large_pictures.h"
#include "window_manager_run.h"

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

// Most of a block shows it: text and lines drawn over the picture cover the rest.
bool Mostly(int part, int of) { return of > 0 && part * 2 >= of; }

class PictureRewriteRun : public WindowManagerFolderRun {
 protected:
  enum class Target { MainWindow, MiniWindow };
  enum class How { Copy, WriteInto };
  enum class Content { Picture, NoPicture, TooLarge };
  struct Case {
    const char* name;
    const char* format;
    bool larger;
    How how;
    Content content;
  };

  void SetUp() override {
    WindowManagerFolderRun::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The pointer off every window, so that nothing of a window lights up under it.
    desktop->MoveTo(1020, 760);
  }

  // The window starts with the file as its picture: the main window's background, named below
  // the folder's bg folder as the picture menus store it, or the mini window's picture, chosen
  // anywhere. A picture is told by its header, whatever its file's name says.
  void UsePicture(Target target) {
    if (target == Target::MainWindow) {
      pictureFile = folder.File("\\bg\\flower\\03.jpg");
      SetItem("12text.dll", 20, "\\flower\\03.jpg");
      return;
    }
    pictureFile = runtime.Path() / "picture.jpg";
    SetItem("critical.bin", 24, "1");  // the mini window shows a picture
    SetItem("critical.bin", 25, "0");  // not the built-in colours
    SetItem("critical.bin", 26, "1");  // the program starts in mini mode
    SetItem("12text.dll", 47, pictureFile.string());
    SetItem("12text.dll", 49, "左上角");
  }

  // Starts the program and waits for its window; 0 when it does not come.
  Window StartShowing(Target target) {
    Start();
    const Window w = desktop->WaitFor(target == Target::MainWindow ? kMain : kMini);
    if (w) desktop->Quiet(w);
    return w;
  }
  void StopProgram() {
    programs.back()->Stop();
    programs.clear();
  }

  PictureArea AreaOf(Target target) const {
    if (target == Target::MainWindow) return {{0, Px(240), Px(10815), Px(6735)}, std::nullopt};
    // The ellipse the mini window is shaped to, in its pixels.
    return {{0, 0, Px(3630), Px(2175)}, Rect{0, 0, 240, 140}};
  }
  ScreenLook Look(Window w, const PictureArea& area) {
    return ScreenLook(desktop->Grab(w, area.rect), area);
  }

  // Waits until the blocks of the area that show the picture show the new picture, or (`plain`)
  // the colour of a window whose picture cannot be read: each mostly, and none mostly anything
  // else. The blocks that show the picture are those of the first look that mostly showed the old
  // one.
  bool WaitForWhole(Window w, const PictureArea& area, const std::vector<Rect>& pictureBlocks,
                    std::optional<unsigned long> plain, std::string& tally) {
    const bool shown = WaitUntil(
        [&] {
          const ScreenLook look = Look(w, area);
          if (!look.Read()) return false;
          int now = 0, old = 0, plainBlocks = 0, other = 0;
          std::ostringstream others;
          for (const Rect& b : pictureBlocks) {
            const BlockLook l = look.Of(b, plain);
            if (Mostly(l.old, l.pixels)) {
              ++old;
            } else if (Mostly(l.now, l.pixels)) {
              ++now;
            } else if (Mostly(l.plain, l.pixels)) {
              ++plainBlocks;
            } else {
              ++other;
              others << " " << b.x << "," << b.y << " (" << l.now << " new, " << l.plain
                     << " plain, " << l.old << " old of " << l.pixels << ")";
            }
          }
          std::ostringstream out;
          out << pictureBlocks.size() << " blocks show the picture: " << now << " the new one, "
              << old << " the old one, " << plainBlocks << " no picture, " << other
              << " something else" << others.str();
          tally = out.str();
          // Nothing of the old picture, nothing of the other look, and the few blocks that are
          // neither covered by what the window has come to show over its picture since (the mini
          // window's buttons come at the first tick of its clock).
          const int expected = plain ? plainBlocks : now, wrong = plain ? now : plainBlocks;
          return old == 0 && wrong == 0 &&
                 expected * 20 >= static_cast<int>(pictureBlocks.size()) * 19;
        },
        30s);
    if (!shown) desktop->TellFailedWait("the whole window to show the file as written anew");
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
    StopProgram();
    return colour;
  }

  void Rewrite(const Case& c) {
    const int width = c.larger ? 800 : 400, height = c.larger ? 600 : 300;
    std::string bytes;
    switch (c.content) {
      case Content::Picture:
        bytes = Encoded(kNew, width, height, c.format);
        break;
      case Content::NoPicture:
        bytes = std::string(4096, 'x');
        break;
      case Content::TooLarge:
        bytes = BlackPng(20000, 20000);
        break;
    }
    if (c.how == How::Copy) {
      const auto source = runtime.Path() / "new-picture";
      WriteAll(source, bytes);
      RealProgram cp("/bin/cp", {}, runtime.Path() / "cp.err",
                     {source.string(), pictureFile.string()});
      ASSERT_TRUE(cp.WaitExit(30s));
      ASSERT_EQ(cp.Ending(), "exit 0") << ReadAll(runtime.Path() / "cp.err");
      return;
    }
    // Into the file as it is, from its start, neither truncated nor made anew.
    std::fstream into(pictureFile, std::ios::in | std::ios::out | std::ios::binary);
    into.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(into.good());
  }

  void RunCases(Target target, const std::vector<Case>& cases) {
    const std::optional<unsigned long> noPicture = NoPictureColour(target);
    ASSERT_TRUE(noPicture) << "no window without its picture\n" << Errors();
    ASSERT_FALSE(Near(*noPicture, kNew.left) || Near(*noPicture, kNew.right));
    const PictureArea area = AreaOf(target);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      UsePicture(target);
      WriteAll(pictureFile, Encoded(kOld, 400, 300, c.format));
      const Window w = StartShowing(target);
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

      Rewrite(c);
      std::string tally;
      const bool whole = WaitForWhole(
          w, area, pictureBlocks, c.content == Content::Picture ? std::nullopt : noPicture, tally);
      EXPECT_TRUE(whole) << tally << "\n" << Errors();
      StopProgram();
    }
  }

  std::filesystem::path pictureFile;
};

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
      });
}

TEST_F(PictureRewriteRun, TheMiniWindowShowsItsPictureWrittenAnewWhole) {
  RunCases(
      Target::MiniWindow,
      {
          {"a JPEG of the same size, copied over it", "JPG", false, How::Copy, Content::Picture},
          {"a larger PNG, written into it", "PNG", true, How::WriteInto, Content::Picture},
          {"no picture, written into it", "PNG", false, How::WriteInto, Content::NoPicture},
      });
}

}  // namespace
}  // namespace orvenda::test
