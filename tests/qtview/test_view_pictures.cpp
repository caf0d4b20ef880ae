// Decoded pictures: a picture decoded whole is given back once it has not been drawn whole for a
// while, small areas drawn on their own are kept as parts, and what the parts draw is exactly what
// the whole picture draws.
#include <gtest/gtest.h>
#include <malloc.h>

#include <QBuffer>
#include <QExposeEvent>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTimer>
#include <QWindow>
#include <QtEndian>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>

#include "desktop/pictures.h"
#include "forms/program.h"
#include "headless/temp_folder.h"
#include "headless/virtual_desktop.h"
#include "qtview/pictures.h"
#include "support/large_pictures.h"
#include "support/png_files.h"
#include "view_fixture.h"

namespace orvenda::view_test {

using qtview::CacheStateOf;
using qtview::DrawPicture;
using qtview::DrawPictureIn;
using qtview::ReleaseIdlePictures;

// The folder of the pictures the tests write: a picture is read from its file when it is loaded
// and again whenever the view decodes it.
headless::TempProgramFolder& PictureFolder() {
  static headless::TempProgramFolder folder;
  return folder;
}

// Writes the bytes to a new file of the folder and loads it as the programs do.
PictureRef PictureFile(const QByteArray& bytes, const std::string& ext) {
  static int files = 0;
  const fs::path file = PictureFolder().Path() / ("p" + std::to_string(++files) + "." + ext);
  std::ofstream(file, std::ios::binary).write(bytes.constData(), bytes.size());
  const std::optional<forms::PictureReading> read = desktop::ReadPictureFile(file.string()).picture;
  return read ? std::make_shared<const forms::Picture>(*read) : nullptr;
}

QByteArray Encoded(const QImage& image, const char* format, bool progressive = false) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  writer.setProgressiveScanWrite(progressive);
  EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
  return bytes;
}

// A PNG picture in which neighbouring pixels differ, so that a part drawn one pixel off shows.
QImage TestImage(int w, int h, int shift = 0) {
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      image.setPixel(x, y, qRgb((x * 7 + shift) % 256, (y * 5) % 256, x ^ y));
  return image;
}
PictureRef TestPicture(int w, int h) { return PictureFile(Encoded(TestImage(w, h), "PNG"), "png"); }

QImage Canvas() {
  QImage canvas(420, 320, QImage::Format_RGB32);
  canvas.fill(qRgb(128, 128, 128));
  return canvas;
}

QImage Drawn(const PictureRef& picture, QPoint at, const QRegion& dirty) {
  QImage canvas = Canvas();
  QPainter p(&canvas);
  p.setClipRegion(dirty);
  DrawPicture(p, at, picture, dirty);
  return canvas;
}

// What the picture's file looks like drawn whole and clipped.
QImage Expected(const PictureRef& picture, QPoint at, const QRegion& dirty) {
  const QImage source(QString::fromStdString(picture->Now().path));
  QImage canvas = Canvas();
  QPainter p(&canvas);
  p.setClipRegion(dirty);
  p.drawImage(at, source);
  return canvas;
}

class PictureCacheTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { TheApplication(); }
};

TEST_F(PictureCacheTest, PartsDrawTheSamePixelsAsTheWholePicture) {
  const QPoint at(5, 5);
  const struct {
    const char* name;
    QRegion dirty;
  } cases[] = {
      {"a line inside", QRegion(40, 260, 160, 14)},
      {"the top-left corner", QRegion(0, 0, 12, 12)},
      {"across the picture's edge", QRegion(390, 290, 40, 40)},
      {"two lines far apart", QRegion(10, 10, 60, 10).united(QRegion(320, 280, 60, 10))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PictureRef picture = TestPicture(400, 300);
    Drawn(picture, at, QRegion(0, 0, 420, 320));  // shown whole first
    Drawn(picture, at, c.dirty);                  // the area redrawn: kept as a part
    ReleaseIdlePictures(0);
    ASSERT_FALSE(CacheStateOf(picture).whole);
    ASSERT_GT(CacheStateOf(picture).parts, 0);

    EXPECT_EQ(Drawn(picture, at, c.dirty), Expected(picture, at, c.dirty));
    EXPECT_FALSE(CacheStateOf(picture).whole) << "drawn from its parts, nothing decoded";
    // The whole picture, decoded again, is the same picture.
    EXPECT_EQ(Drawn(picture, at, QRegion(0, 0, 420, 320)),
              Expected(picture, at, QRegion(0, 0, 420, 320)));
  }
}

TEST_F(PictureCacheTest, OnlyTheAreasDrawnAgainAndAgainStayDecoded) {
  const PictureRef picture = TestPicture(400, 300);
  QImage canvas(400, 300, QImage::Format_RGB32);
  QPainter p(&canvas);
  const QRegion whole(0, 0, 400, 300);
  const QRegion clockLine(20, 270, 200, 16);

  DrawPicture(p, QPoint(0, 0), picture, whole);
  EXPECT_TRUE(CacheStateOf(picture).whole);
  EXPECT_EQ(CacheStateOf(picture).parts, 0) << "a whole draw keeps no part";

  DrawPicture(p, QPoint(0, 0), picture, clockLine);
  EXPECT_EQ(CacheStateOf(picture).parts, 1);
  ReleaseIdlePictures();  // drawn just now: kept
  EXPECT_TRUE(CacheStateOf(picture).whole);
  ReleaseIdlePictures(0);
  EXPECT_FALSE(CacheStateOf(picture).whole);

  // The line a little wider or moved a little: still its part.
  DrawPicture(p, QPoint(0, 0), picture, QRegion(14, 268, 212, 18));
  EXPECT_FALSE(CacheStateOf(picture).whole);
  EXPECT_EQ(CacheStateOf(picture).parts, 1);

  // Another area far from it: decoded again, and kept as a second part.
  DrawPicture(p, QPoint(0, 0), picture, QRegion(300, 10, 60, 12));
  EXPECT_TRUE(CacheStateOf(picture).whole);
  EXPECT_EQ(CacheStateOf(picture).parts, 2);

  // A large area is no part: the parts stay as they are.
  DrawPicture(p, QPoint(0, 0), picture, QRegion(0, 0, 300, 200));
  EXPECT_EQ(CacheStateOf(picture).parts, 2);

  // Stretched to another size: stretched once, kept while the picture stays decoded.
  ReleaseIdlePictures(0);
  DrawPictureIn(p, QRect(0, 0, 200, 150), picture, QRegion(0, 0, 10, 10));
  EXPECT_TRUE(CacheStateOf(picture).whole);
  EXPECT_TRUE(CacheStateOf(picture).stretched);
  ReleaseIdlePictures(0);
  EXPECT_FALSE(CacheStateOf(picture).stretched);
}

TEST_F(PictureCacheTest, AStretchedPictureFillsItsTargetAtEverySize) {
  const PictureRef picture = TestPicture(400, 300);
  const QImage source(QString::fromStdString(picture->Now().path));
  for (const QSize size : {QSize(200, 150), QSize(17, 17), QSize(721, 17), QSize(200, 150)}) {
    QImage canvas(800, 400, QImage::Format_RGB32);
    canvas.fill(qRgb(128, 128, 128));
    QPainter p(&canvas);
    const QRect target(QPoint(30, 20), size);
    DrawPictureIn(p, target, picture, QRegion(0, 0, 800, 400));
    p.end();
    const QImage expected = source.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                .convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(canvas.copy(target), expected) << size.width() << "x" << size.height();
    EXPECT_EQ(canvas.pixel(29, 19), qRgb(128, 128, 128)) << "nothing drawn outside the target";
  }
}

// A picture larger than an icon (see AnIconsPictureIsDecodedOnceForAllItsUses).
TEST_F(PictureCacheTest, WholePictureIsGivenBackAfterAWhileAndDrawsAgain) {
  const PictureRef picture = TestPicture(400, 100);
  const QRegion all(0, 0, 420, 320);
  Drawn(picture, QPoint(0, 0), all);
  ASSERT_TRUE(CacheStateOf(picture).whole);
  EXPECT_TRUE(
      RunUntil([&] { return !CacheStateOf(picture).whole; }, qtview::kWholePictureKeepMs + 5000));
  EXPECT_EQ(Drawn(picture, QPoint(0, 0), all), Expected(picture, QPoint(0, 0), all));
  EXPECT_EQ(CacheStateOf(picture).reads, 2);
}

// A picture is kept for as long after its decode as any other, however long decoding it took:
// given back only once it has not been drawn from since its decode ended, and for half as long as
// its decode took besides, it is kept. (A machine that holds the test up between the decode and
// the giving back lengthens both alike.)
TEST_F(PictureCacheTest, APictureIsKeptFromTheEndOfItsDecode) {
  using std::chrono::duration_cast, std::chrono::milliseconds, std::chrono::steady_clock;
  const PictureRef picture =
      PictureFile(QByteArray::fromStdString(test::BlackPng(4096, 4096)), "png");
  ASSERT_TRUE(picture);
  const auto start = steady_clock::now();
  ASSERT_FALSE(qtview::PixmapOf(picture).isNull());
  const auto decoded = steady_clock::now();
  const auto took = decoded - start;
  ReleaseIdlePictures(static_cast<int>(
      duration_cast<milliseconds>(steady_clock::now() - decoded + took / 2).count()));
  EXPECT_TRUE(CacheStateOf(picture).whole)
      << "decoded in " << duration_cast<milliseconds>(took).count() << " ms";
  ReleaseIdlePictures(0);
}

TEST_F(PictureCacheTest, AStretchedPictureDrawnAgainAndAgainKeepsOnlyItsStretchedCopy) {
  // A background under a clock that ticks: drawn from the stretched copy, while the whole picture
  // it was made from is given back.
  const PictureRef picture = TestPicture(400, 300);
  QImage canvas(200, 150, QImage::Format_RGB32);
  const auto draw = [&] {
    QPainter p(&canvas);
    DrawPictureIn(p, QRect(0, 0, 200, 150), picture, QRegion(10, 130, 80, 12));
  };
  draw();
  ASSERT_TRUE(CacheStateOf(picture).whole);
  bool stretchedAllAlong = true;
  QTimer ticks;
  QObject::connect(&ticks, &QTimer::timeout, [&] {
    draw();
    stretchedAllAlong = stretchedAllAlong && CacheStateOf(picture).stretched;
  });
  ticks.start(100);
  EXPECT_TRUE(
      RunUntil([&] { return !CacheStateOf(picture).whole; }, qtview::kWholePictureKeepMs + 5000));
  ticks.stop();
  EXPECT_TRUE(stretchedAllAlong);
  EXPECT_TRUE(CacheStateOf(picture).stretched);
  ReleaseIdlePictures(0);
  EXPECT_FALSE(CacheStateOf(picture).stretched);
}

TEST_F(PictureCacheTest, BytesThatDoNotDecodeDrawNothing) {
  QByteArray bytes = Encoded(TestImage(20, 20), "PNG").left(40);
  bytes.append(160, '\x5A');  // a PNG header, then nothing of a picture
  const PictureRef broken = PictureFile(bytes, "png");
  ASSERT_NE(broken, nullptr);
  EXPECT_EQ(Drawn(broken, QPoint(0, 0), QRegion(0, 0, 420, 320)), Canvas());
  EXPECT_TRUE(qtview::PixmapOf(broken).isNull());
  EXPECT_FALSE(CacheStateOf(broken).whole);
}

// The shipped cursors and the clock in two or sixteen colours decode with their masks: opaque
// at the fingertip, clear around it; a cursor's pointer keeps the file's hot spot.
TEST_F(PictureCacheTest, PalettedCursorsAndIconsDecodeWithTheirMasks) {
  const struct {
    const char* file;
    QPoint opaque, clear;
  } cases[] = {
      {"/cur&ico/point.cur", {12, 1}, {12, 0}},  {"/cur&ico/H_POINT.cur", {10, 3}, {10, 2}},
      {"/cur&ico/GRIDHAND.cur", {6, 0}, {2, 4}}, {"/cur&ico/HELPHAND.cur", {10, 3}, {10, 2}},
      {"/icons/Clock.ico", {16, 17}, {0, 31}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const auto read = desktop::ReadPictureFile(std::string(ORV_PROGRAM_FOLDER) + c.file).picture;
    ASSERT_TRUE(read);
    const PictureRef picture = std::make_shared<const forms::Picture>(*read);
    const QImage image = qtview::PixmapOf(picture).toImage();
    ASSERT_EQ(image.size(), QSize(32, 32));
    EXPECT_EQ(qAlpha(image.pixel(c.opaque)), 255);
    EXPECT_EQ(qAlpha(image.pixel(c.clear)), 0);
    if (picture->Now().kind != forms::PictureKind::Cursor) continue;
    const std::optional<QCursor> cursor = qtview::CursorOf(picture);
    ASSERT_TRUE(cursor);
    EXPECT_EQ(cursor->hotSpot(), c.opaque);
  }
}

// A JPEG picture: its left half black, its right half white.
QImage HalvesImage(int w, int h, QImage::Format format) {
  QImage image(w, h, format);
  image.fill(Qt::white);
  QPainter(&image).fillRect(0, 0, w / 2, h, Qt::black);
  return image;
}
PictureRef HalvesPicture(int w, int h, QImage::Format format) {
  return PictureFile(Encoded(HalvesImage(w, h, format), "JPG"), "jpg");
}

TEST_F(PictureCacheTest, AVeryLargePictureIsDecodedScaledDownAndStillDrawsWhole) {
  const PictureRef picture = HalvesPicture(6000, 3000, QImage::Format_Grayscale8);
  ASSERT_TRUE(picture);
  QImage canvas(300, 150, QImage::Format_RGB32);
  canvas.fill(qRgb(128, 0, 0));
  {
    QPainter p(&canvas);
    DrawPictureIn(p, QRect(0, 0, 300, 150), picture, QRegion(0, 0, 300, 150));
  }
  const QSize decoded = CacheStateOf(picture).decoded;
  EXPECT_LE(int64_t{decoded.width()} * decoded.height(), qtview::kMaxDecodedPixels);
  EXPECT_NEAR(static_cast<double>(decoded.width()) / decoded.height(), 2.0, 0.01);
  EXPECT_LT(qGray(canvas.pixel(60, 75)), 40);
  EXPECT_GT(qGray(canvas.pixel(240, 75)), 215);

  // At its own size it draws its own size, scaled up from what was decoded: a window's area
  // across the middle is half black, half white.
  QImage part(200, 100, QImage::Format_RGB32);
  part.fill(qRgb(128, 0, 0));
  {
    QPainter p(&part);
    DrawPicture(p, QPoint(-2900, -1000), picture, QRegion(0, 0, 200, 100));
  }
  EXPECT_LT(qGray(part.pixel(50, 50)), 40);
  EXPECT_GT(qGray(part.pixel(150, 50)), 215);
  EXPECT_EQ(CacheStateOf(picture).parts, 0);
}

// A photo: soft colours with a little grain, as a camera's JPEG.
QImage PhotoImage(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  uint32_t seed = 7;
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const double u = static_cast<double>(x) / w, v = static_cast<double>(y) / h;
      const int grain = static_cast<int>((seed = seed * 1664525u + 1013904223u) >> 30) - 2;
      line[x] = qRgb(static_cast<int>(127 + 100 * std::sin(9 * u + 3 * v)) + grain,
                     static_cast<int>(127 + 100 * std::sin(7 * v - 2 * u)) + grain,
                     static_cast<int>(127 + 100 * std::cos(5 * (u + v))) + grain);
    }
  }
  return image;
}

// The largest difference of one colour of one pixel between two images of the same size.
int LargestDifference(const QImage& a, const QImage& b) {
  int largest = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))});
    }
  return largest;
}

// A photo larger than the window it is drawn in is decoded at about the size it is drawn:
// stretched over a control, at the control's size; at its own size, only the area the window
// shows of it. What the window shows is what decoding the whole photo and drawing it shows.
TEST_F(PictureCacheTest, ALargePhotoIsDecodedAtTheSizeItIsDrawn) {
  const PictureRef picture = PictureFile(Encoded(PhotoImage(1600, 1200), "JPG"), "jpg");
  ASSERT_TRUE(picture);
  const QImage whole(QString::fromStdString(picture->Now().path));
  const QSize size(1600, 1200);
  const QRect window(0, 0, 320, 240);
  const struct {
    const char* name;
    bool stretched;
    QRect target;   // where the picture is drawn, in the window
    int tolerance;  // of each colour of each pixel, from the photo decoded whole
  } cases[] = {
      {"stretched over the window", true, window, 2},
      {"stretched over a control", true, QRect(40, 30, 200, 90), 2},
      {"at its own size, its top-left corner in the window", false, QRect(QPoint(0, 0), size), 0},
      {"at its own size, its middle in the window", false, QRect(QPoint(-640, -480), size), 0},
      {"at its own size, its bottom-right corner in the window", false,
       QRect(QPoint(-1400, -1100), size), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ReleaseIdlePictures(0);
    QImage canvas(window.size(), QImage::Format_RGB32);
    canvas.fill(qRgb(128, 128, 128));
    QImage expected = canvas;
    {
      QPainter p(&canvas);
      QPainter e(&expected);
      p.setRenderHint(QPainter::SmoothPixmapTransform);  // as an Image control stretches
      if (c.stretched) {
        DrawPictureIn(p, c.target, picture, QRegion(window));
        e.drawImage(c.target.topLeft(),
                    whole.scaled(c.target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
      } else {
        DrawPicture(p, c.target.topLeft(), picture, QRegion(window));
        e.drawImage(c.target.topLeft(), whole);
      }
    }
    const QRect shown = c.target & window;
    const QSize decoded = CacheStateOf(picture).lastDecoded;
    EXPECT_LE(decoded.width(), shown.width());
    EXPECT_LE(decoded.height(), shown.height());
    EXPECT_FALSE(decoded.isEmpty());
    EXPECT_LE(LargestDifference(canvas, expected), c.tolerance);
    EXPECT_EQ(CacheStateOf(picture).parts, 0) << "a window drawn whole keeps no part";
  }
  ReleaseIdlePictures(0);
}

TEST_F(PictureCacheTest, DecodedPicturesTogetherStayWithinTheBudget) {
  // Three pictures at the largest size decoded whole, each its own bytes: together past the
  // budget, so the ones drawn before are given back; each draws again when drawn.
  const QByteArray jpeg = Encoded(HalvesImage(4096, 4096, QImage::Format_RGB32), "JPG");
  std::vector<PictureRef> pictures;
  for (int k = 0; k < 3; ++k) {
    pictures.push_back(PictureFile(jpeg, "jpg"));
    ASSERT_TRUE(pictures.back());
  }
  QImage canvas(64, 64, QImage::Format_RGB32);
  QPainter p(&canvas);
  for (const PictureRef& picture : pictures) {
    DrawPictureIn(p, QRect(0, 0, 64, 64), picture, QRegion(0, 0, 64, 64));
    EXPECT_TRUE(CacheStateOf(picture).whole);
    EXPECT_LE(qtview::DecodedBytes(), qtview::kDecodedBudgetBytes);
  }
  EXPECT_FALSE(CacheStateOf(pictures[0]).whole);
  EXPECT_FALSE(CacheStateOf(pictures[0]).stretched);
  EXPECT_TRUE(CacheStateOf(pictures[2]).whole);
  DrawPictureIn(p, QRect(0, 0, 64, 64), pictures[0], QRegion(0, 0, 64, 64));
  EXPECT_TRUE(CacheStateOf(pictures[0]).whole);
  EXPECT_LE(qtview::DecodedBytes(), qtview::kDecodedBudgetBytes);
  p.end();
  EXPECT_LT(qGray(canvas.pixel(10, 32)), 40);
  EXPECT_GT(qGray(canvas.pixel(54, 32)), 215);
  ReleaseIdlePictures(0);
}

// Once a picture is decoded nothing of its file stays with the program: a picture of several
// megabytes held by a window costs what is kept decoded, and once that is given back, nothing.
TEST_F(PictureCacheTest, NoBytesOfThePicturesFileAreKeptOnceItIsDecoded) {
  QImage noise(2400, 2400, QImage::Format_RGB32);
  uint32_t seed = 12345;
  for (int y = 0; y < noise.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(noise.scanLine(y));
    for (int x = 0; x < noise.width(); ++x) line[x] = (seed = seed * 1664525u + 1013904223u) >> 8;
  }
  QImageWriter::supportedImageFormats();  // the plugins loaded before the heap is counted
  const QByteArray jpeg = [&] {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPG");
    writer.setQuality(100);
    writer.write(noise);
    return bytes;
  }();
  noise = QImage();
  ASSERT_GT(jpeg.size(), 8 << 20);
  const auto heap = [] {
    const struct mallinfo2 m = ::mallinfo2();
    return static_cast<int64_t>(m.uordblks + m.hblkhd);
  };
  ReleaseIdlePictures(0);
  const int64_t before = heap();

  const PictureRef picture = PictureFile(jpeg, "jpg");
  ASSERT_TRUE(picture);
  QImage canvas(300, 300, QImage::Format_RGB32);
  {
    QPainter p(&canvas);
    DrawPicture(p, QPoint(0, 0), picture, QRegion(0, 0, 300, 300));
  }
  ASSERT_EQ(CacheStateOf(picture).area, QRect(0, 0, 300, 300)) << "the area drawn, decoded";
  EXPECT_LT(heap() - before, qtview::DecodedBytes() + (1 << 20)) << "the decoded picture only";
  ReleaseIdlePictures(0);
  EXPECT_LT(heap() - before, 1 << 20) << "file of " << jpeg.size() << " bytes";
  // Drawn again, it is read again from its file.
  QImage again(300, 300, QImage::Format_RGB32);
  {
    QPainter p(&again);
    DrawPicture(p, QPoint(0, 0), picture, QRegion(0, 0, 300, 300));
  }
  EXPECT_EQ(again, canvas);
  ReleaseIdlePictures(0);
}

// The pictures a program holds, of files of the picture folder, read again as the program reads
// them once their files have been written anew.
class HeldPictures {
 public:
  HeldPictures()
      : session_(world_.Attach("Orvenda", PictureFolder().Text())), program_("Orvenda", session_) {}
  // Writes the bytes to a new file of the folder and loads it as the programs do.
  PictureRef Load(const QByteArray& bytes, const std::string& ext) {
    static int files = 0;
    const fs::path file = PictureFolder().Path() / ("held" + std::to_string(++files) + "." + ext);
    std::ofstream(file, std::ios::binary).write(bytes.constData(), bytes.size());
    return program_.LoadPicture(file.string());
  }
  // The program reads again the file the picture was read from.
  void ReadAgain(const PictureRef& picture) { program_.RereadPictureFiles({picture->Now().path}); }

 private:
  headless::VirtualDesktop world_;
  headless::Session& session_;
  forms::Program program_;
};

// Writes the bytes over the file in place, as a program saving it does, until the file tells
// the new from the old: a file's change time moves on with the system's clock tick.
void WriteInPlace(const std::string& file, const QByteArray& bytes) {
  const std::optional<forms::FileStamp> before = desktop::PictureFileNow(file);
  for (int k = 0; k < 100000 && desktop::PictureFileNow(file) == before; ++k)
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.constData(), bytes.size());
}

// How often the program was told of a changed picture file (qtview::WhenPictureFilesChange).
struct PictureFilesTold {
  int times = 0;
  PictureFilesTold() {
    qtview::WhenPictureFilesChange(this, [this] { ++times; });
  }
  ~PictureFilesTold() { qtview::WhenPictureFilesChange(this, nullptr); }
  PictureFilesTold(const PictureFilesTold&) = delete;
  PictureFilesTold& operator=(const PictureFilesTold&) = delete;
};

// Until the program reads a picture's file written anew again, the picture draws as it was read
// where what is kept of it covers what is drawn (the clock's line over the rest of the window
// drawn before), and the program is told that the file has changed; once it has read the file
// again, the picture draws as the file now is, with nothing left of the old one, or nothing at all
// when the file is gone.
TEST_F(PictureCacheTest, APictureDrawsAsItWasReadUntilTheProgramReadsItsFileAgain) {
  const QPoint at(0, 0);
  const QRegion all(0, 0, 420, 320), clockLine(20, 270, 200, 16);
  HeldPictures held;
  PictureFilesTold told;
  for (const bool removed : {false, true}) {
    SCOPED_TRACE(removed ? "removed" : "written anew");
    const PictureRef picture = held.Load(Encoded(TestImage(400, 300), "PNG"), "png");
    ASSERT_TRUE(picture);
    const QImage old = Expected(picture, at, all);
    Drawn(picture, at, all);
    Drawn(picture, at, clockLine);  // kept as a part
    ReleaseIdlePictures(0);
    ASSERT_EQ(CacheStateOf(picture).parts, 1);
    told.times = 0;
    Drawn(picture, at, clockLine);
    EXPECT_EQ(told.times, 0) << "the file as it was read";

    // Another picture of another size in its place.
    if (removed)
      fs::remove(picture->Now().path);
    else
      WriteInPlace(picture->Now().path, Encoded(TestImage(300, 200, 100), "PNG"));
    EXPECT_EQ(Drawn(picture, at, clockLine).copy(clockLine.boundingRect()),
              old.copy(clockLine.boundingRect()))
        << "its part drawn as it was";
    EXPECT_GT(told.times, 0) << "the program told";

    held.ReadAgain(picture);
    EXPECT_EQ(CacheStateOf(picture).parts, 0) << "the old picture's part is gone";
    if (removed) {
      EXPECT_FALSE(picture->Readable());
      EXPECT_EQ(Drawn(picture, at, all), Canvas()) << "nothing, not even the part";
      continue;
    }
    const QImage now = Expected(picture, at, all);
    ASSERT_NE(now, old);
    EXPECT_EQ(Drawn(picture, at, clockLine), Expected(picture, at, clockLine));
    EXPECT_EQ(Drawn(picture, at, all), now);
  }
  ReleaseIdlePictures(0);
}

// A photo written anew larger than it was is drawn at its new size, though the window asked for
// the area the old one showed.
TEST_F(PictureCacheTest, APhotoWrittenAnewLargerDrawsAtItsNewSize) {
  HeldPictures held;
  const PictureRef picture = held.Load(Encoded(PhotoImage(1600, 1200), "JPG"), "jpg");
  ASSERT_TRUE(picture);
  const QPoint at(-1400, -1100);  // its bottom-right corner in the window
  const QRegion all(0, 0, 420, 320);
  EXPECT_EQ(Drawn(picture, at, all), Expected(picture, at, all));
  ReleaseIdlePictures(0);
  const QByteArray larger = Encoded(PhotoImage(2000, 1500), "JPG");
  std::ofstream(picture->Now().path, std::ios::binary | std::ios::trunc)
      .write(larger.constData(), larger.size());
  held.ReadAgain(picture);
  EXPECT_EQ(picture->Now().widthPx, 2000);
  EXPECT_EQ(Drawn(picture, at, all), Expected(picture, at, all));
  ReleaseIdlePictures(0);
}

// A picture file written anew in place while it is shown, at its size or larger, and read again
// by the program: every area drawn after is drawn from the new file, whatever the window kept of
// the old one: the clock's line as a part, drawn alone or beside an area it does not cover, the
// picture decoded whole, or a stretched copy.
TEST_F(PictureCacheTest, APictureReadAgainIsDrawnFromTheNewFileEverywhere) {
  const QPoint at(0, 0);
  const QRegion all(0, 0, 420, 320), clockLine(20, 270, 200, 16);
  const QRect stretchedOver(10, 10, 200, 150);
  enum class Kept { PartAlone, PartBesideAnother, Whole, Stretched };
  const struct {
    const char* name;
    Kept kept;
  } kept[] = {
      {"the clock's line, kept as a part", Kept::PartAlone},
      {"the clock's line beside an area it does not cover", Kept::PartBesideAnother},
      {"the picture held decoded whole", Kept::Whole},
      {"a stretched copy", Kept::Stretched},
  };
  // What the window draws: the picture at its own size in `dirty`, or stretched.
  const auto draw = [&](const PictureRef& picture, Kept k, const QRegion& dirty) {
    if (k != Kept::Stretched) return Drawn(picture, at, dirty);
    QImage canvas = Canvas();
    QPainter p(&canvas);
    DrawPictureIn(p, stretchedOver, picture, all);
    return canvas;
  };
  const auto expected = [&](const PictureRef& picture, Kept k, const QRegion& dirty) {
    if (k != Kept::Stretched) return Expected(picture, at, dirty);
    QImage canvas = Canvas();
    QPainter(&canvas).drawImage(
        stretchedOver.topLeft(),
        QImage(QString::fromStdString(picture->Now().path))
            .scaled(stretchedOver.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    return canvas;
  };
  HeldPictures held;
  for (const char* format : {"PNG", "JPG"}) {
    for (const QSize size : {QSize(400, 300), QSize(480, 320)}) {
      for (const auto& k : kept) {
        SCOPED_TRACE(std::string(format) + ", written anew at " + std::to_string(size.width()) +
                     "x" + std::to_string(size.height()) + ", " + k.name);
        ReleaseIdlePictures(0);
        const PictureRef picture =
            held.Load(Encoded(TestImage(400, 300), format), QByteArray(format).toLower().data());
        ASSERT_TRUE(picture);
        QRegion after = all;
        draw(picture, k.kept, all);
        if (k.kept == Kept::PartAlone || k.kept == Kept::PartBesideAnother) {
          Drawn(picture, at, clockLine);
          ReleaseIdlePictures(0);
          ASSERT_EQ(CacheStateOf(picture).parts, 1);
          after =
              k.kept == Kept::PartAlone ? clockLine : clockLine.united(QRegion(300, 10, 60, 12));
        }
        const QImage old = expected(picture, k.kept, after);
        // Written in place within the same tick of the file's clock or not: read again as a file
        // watch tells the program.
        const QByteArray bytes = Encoded(TestImage(size.width(), size.height(), 100), format);
        std::ofstream(picture->Now().path, std::ios::binary | std::ios::trunc)
            .write(bytes.constData(), bytes.size());
        held.ReadAgain(picture);
        const QImage now = expected(picture, k.kept, after);
        ASSERT_NE(now, old);
        EXPECT_EQ(draw(picture, k.kept, after), now);
      }
    }
  }
  ReleaseIdlePictures(0);
}

// The peak of what the process has held since `ResetPeak`, and what it holds now, in kB.
int64_t StatusKb(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field, 0) == 0) return std::stoll(line.substr(std::strlen(field)));
  return -1;
}
bool ResetPeak() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  clear.close();
  return clear.good();
}

// A progressive JPEG is decoded from the coefficients of the whole picture: one within the bound
// draws as a picture decoded row by row does.
TEST_F(PictureCacheTest, AProgressivePictureWithinTheBoundDraws) {
  const QByteArray jpeg = Encoded(HalvesImage(600, 300, QImage::Format_RGB32), "JPG", true);
  const PictureRef picture = PictureFile(jpeg, "jpg");
  ASSERT_TRUE(picture);
  EXPECT_GT(desktop::JpegCoefficientBytes(std::vector<uint8_t>(jpeg.begin(), jpeg.end())), 0)
      << "written progressive";
  QImage canvas(300, 150, QImage::Format_RGB32);
  canvas.fill(qRgb(128, 0, 0));
  {
    QPainter p(&canvas);
    DrawPictureIn(p, QRect(0, 0, 300, 150), picture, QRegion(0, 0, 300, 150));
  }
  EXPECT_LT(qGray(canvas.pixel(60, 75)), 40);
  EXPECT_GT(qGray(canvas.pixel(240, 75)), 215);
  ReleaseIdlePictures(0);
}

// A small JPEG whose frame says it is `side` by `side` pixels: its decoder takes it at that size,
// whatever its scans hold.
QByteArray JpegClaiming(int side, bool progressive) {
  QByteArray jpeg = Encoded(HalvesImage(64, 64, QImage::Format_RGB32), "JPG", progressive);
  const auto sof = jpeg.indexOf(progressive ? "\xFF\xC2" : "\xFF\xC0");
  EXPECT_GT(sof, 0);
  for (const int at : {5, 7}) {
    jpeg[sof + at] = static_cast<char>(side >> 8);
    jpeg[sof + at + 1] = static_cast<char>(side & 255);
  }
  return jpeg;
}

// A picture whose smallest decode would pass what one decode may allocate is no picture: refused
// from its header as it is loaded, and never decoded by the view, which reads a file that became
// one after it was loaded the same way. A progressive JPEG whose frame says 12000 by 12000 pixels
// (its decoder would hold the coefficients of that size, more than 400 MB), and a black PNG of
// 20000 by 20000 pixels (a file of about a megabyte whose decode would take seconds).
TEST_F(PictureCacheTest, APicturePastWhatOneDecodeMayAllocateIsNeverDecoded) {
  const QByteArray jpeg = JpegClaiming(12000, true);
  ASSERT_GT(desktop::JpegCoefficientBytes(std::vector<uint8_t>(jpeg.begin(), jpeg.end())),
            int64_t{400} << 20);
  const std::string png = test::BlackPng(20000, 20000);
  const struct {
    const char* name;
    QByteArray bytes;
    const char* ext;
    forms::PictureKind kind;
    int side;
  } cases[] = {
      {"a progressive JPEG of 12000x12000", jpeg, "jpg", forms::PictureKind::Jpeg, 12000},
      {"a PNG of 20000x20000", QByteArray::fromStdString(png), "png", forms::PictureKind::Png,
       20000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(PictureFile(c.bytes, c.ext)) << "no picture this program shows";

    const fs::path file = PictureFolder().Path() / (std::string("past.") + c.ext);
    std::ofstream(file, std::ios::binary).write(c.bytes.constData(), c.bytes.size());
    forms::PictureReading loaded;
    loaded.path = file.string();
    loaded.kind = c.kind;
    loaded.widthPx = loaded.heightPx = c.side;
    const PictureRef picture = std::make_shared<const forms::Picture>(loaded);
    if (!ResetPeak()) GTEST_SKIP() << "the peak resident size cannot be reset here";
    const int64_t before = StatusKb("VmRSS:");
    QImage canvas(300, 300, QImage::Format_RGB32);
    canvas.fill(qRgb(128, 0, 0));
    {
      QPainter p(&canvas);
      DrawPictureIn(p, QRect(0, 0, 300, 300), picture, QRegion(0, 0, 300, 300));
    }
    EXPECT_LT(StatusKb("VmHWM:") - before, 64 << 10) << "kB held at the peak of drawing it";
    EXPECT_FALSE(CacheStateOf(picture).whole);
    EXPECT_EQ(canvas.pixel(150, 150), qRgb(128, 0, 0)) << "nothing drawn";
  }
}

// A JPEG too large to be decoded within what one decode may put out at the size it is asked for
// is decoded at a smaller eighth of its size, and drawn scaled up from there: one whose frame
// says 30000 by 30000 pixels (decoded row by row), stretched over a 4K screen, or decoded whole.
TEST_F(PictureCacheTest, AJpegTooLargeForTheSizeAskedIsDecodedSmallerAndDrawn) {
  const PictureRef picture = PictureFile(JpegClaiming(30000, false), "jpg");
  ASSERT_TRUE(picture) << "an eighth of it is within what one decode may put out";
  for (const bool stretched : {true, false}) {
    SCOPED_TRACE(stretched ? "stretched over a 4K screen" : "decoded whole");
    ReleaseIdlePictures(0);
    if (stretched) {
      QImage canvas(3840, 2160, QImage::Format_RGB32);
      canvas.fill(qRgb(128, 0, 0));
      {
        QPainter p(&canvas);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        DrawPictureIn(p, canvas.rect(), picture, QRegion(canvas.rect()));
      }
      EXPECT_NE(canvas.pixel(1920, 1080), qRgb(128, 0, 0)) << "nothing drawn";
    } else {
      EXPECT_FALSE(qtview::PixmapOf(picture).isNull());
    }
    const QSize decoded = CacheStateOf(picture).lastDecoded;
    EXPECT_FALSE(decoded.isEmpty());
    EXPECT_LE(int64_t{decoded.width()} * decoded.height(), qtview::kMaxDecodedPixels);
  }
  ReleaseIdlePictures(0);
}

// An icon (type 1) or cursor (type 2) file of one image right after its directory, which says the
// image is `width` by `height` pixels (0: 256) and, for an icon, of one plane of `bits` bits a
// pixel; a cursor has its hot spot there instead.
QByteArray IconFile(int type, int width, int height, const QByteArray& image, int bits = 32,
                    QPoint hotSpot = {}) {
  QByteArray b(22, '\0');
  b[2] = static_cast<char>(type);
  b[4] = 1;
  b[6] = static_cast<char>(width);
  b[7] = static_cast<char>(height);
  qToLittleEndian<quint16>(type == 1 ? 1 : hotSpot.x(), b.data() + 10);
  qToLittleEndian<quint16>(type == 1 ? bits : hotSpot.y(), b.data() + 12);
  qToLittleEndian<quint32>(image.size(), b.data() + 14);
  qToLittleEndian<quint32>(22, b.data() + 18);
  return b + image;
}

// A bitmap image of an icon: its header (BITMAPINFOHEADER) with its width, its height (which
// counts the mask below the colours), its bits a pixel and the colours it uses (0: as many as its
// bits tell), then enough bytes for its colours, its pixels and its mask at any size decoded.
QByteArray BitmapImage(qint32 width, qint32 height, int bits = 32, quint32 colours = 0) {
  QByteArray b(40, '\0');
  qToLittleEndian<quint32>(40, b.data());
  qToLittleEndian<qint32>(width, b.data() + 4);
  qToLittleEndian<qint32>(height, b.data() + 8);
  qToLittleEndian<quint16>(1, b.data() + 12);
  qToLittleEndian<quint16>(bits, b.data() + 14);
  qToLittleEndian<quint32>(colours, b.data() + 32);
  constexpr int kMost = 256 * 4 + 256 * 256 * 4 + 256 * 32;
  for (int k = 0; k < kMost; ++k) b.append(static_cast<char>(k * 31));
  return b;
}

// The programs take an icon or a cursor at the size its decoder decodes it, so that a window or a
// pointer shows it at the size it was told: its size as the program reads it from the file's head
// is the size Qt decodes, or neither takes it. A bitmap image is as large as its directory says, a
// side of 0 there as its own header says, and no side larger than 256 is taken; a PNG image is as
// large as its own header says (one of more than 256 pixels a side, which Qt would decode, the
// programs refuse: see APictureLargerThanAnIconIsNeitherAPointerNorAWindowsIcon).
TEST_F(PictureCacheTest, AnIconIsTakenAtTheSizeQtDecodesIt) {
  const QByteArray png256 = Encoded(TestImage(256, 256), "PNG");
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"a PNG of 64x64, the directory saying 16",
       IconFile(1, 16, 16, Encoded(TestImage(64, 64), "PNG"))},
      {"a PNG of 256x256", IconFile(1, 0, 0, png256)},
      {"a cursor's PNG of 256x256", IconFile(2, 0, 0, png256, 0, {3, 4})},
      {"a bitmap of 32x32", IconFile(1, 32, 32, BitmapImage(32, 64))},
      {"a bitmap, the directory saying 16, its header 48",
       IconFile(1, 16, 16, BitmapImage(48, 96))},
      {"a cursor's bitmap, the directory saying 16, its header 48",
       IconFile(2, 16, 16, BitmapImage(48, 96), 0, {3, 4})},
      {"a bitmap, the directory saying 32, its header 4097",
       IconFile(1, 32, 32, BitmapImage(4097, 8194))},
      {"a bitmap, the directory saying 0, its header 300",
       IconFile(1, 0, 0, BitmapImage(300, 600))},
      {"a bitmap, the directory saying 0, its header 256",
       IconFile(1, 0, 0, BitmapImage(256, 512))},
      {"a bitmap, the directory saying 0, its header 257x256",
       IconFile(1, 0, 0, BitmapImage(257, 512))},
      {"a bitmap, the directory saying 0, its header 256x257",
       IconFile(1, 0, 0, BitmapImage(256, 514))},
      {"a bitmap, the directory saying 16 wide and 0 high, its header 48",
       IconFile(1, 16, 0, BitmapImage(48, 96))},
      {"a bitmap, the directory saying 0, its header 48 wide and 97 high",
       IconFile(1, 0, 0, BitmapImage(48, 97))},
      {"a bitmap, the directory saying 0, its header stored top row first",
       IconFile(1, 0, 0, BitmapImage(48, -96))},
      {"a bitmap, the directory saying 0, its header of a negative width",
       IconFile(1, 0, 0, BitmapImage(-16, 32))},
      {"a bitmap of 16 bits a pixel", IconFile(1, 16, 16, BitmapImage(16, 32, 16))},
      {"a bitmap of 8 bits a pixel in 256 colours",
       IconFile(1, 16, 16, BitmapImage(16, 32, 8, 256))},
      {"a bitmap of 8 bits a pixel in 257 colours",
       IconFile(1, 16, 16, BitmapImage(16, 32, 8, 257))},
      {"a bitmap whose header says no bits, the directory's 32",
       IconFile(1, 16, 16, BitmapImage(16, 32, 0), 32)},
      {"a cursor's bitmap whose header says no bits, its hot spot's 5 in their place",
       IconFile(2, 16, 16, BitmapImage(16, 32, 0), 0, {3, 5})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QByteArray bytes = c.bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const auto sizeText = [](const QSize& size) {
      return size.isEmpty() ? std::string("none")
                            : std::to_string(size.width()) + "x" + std::to_string(size.height());
    };
    const QSize decoded = QImageReader(&buffer, bytes[2] == 1 ? "ICO" : "CUR").read().size();
    const PictureRef picture = PictureFile(c.bytes, bytes[2] == 1 ? "ico" : "cur");
    const QSize told = picture ? QSize(picture->Now().widthPx, picture->Now().heightPx) : QSize();
    EXPECT_EQ(sizeText(told), sizeText(decoded))
        << "the size the program reads, and the size Qt decodes";
    if (picture) {
      EXPECT_EQ(sizeText(qtview::PixmapOf(picture).size()), sizeText(told)) << "the size drawn";
    }
  }
  ReleaseIdlePictures(0);
}

// A picture larger than a pointer or a window's icon may be (256 pixels a side, the most an icon's
// directory can state) is made neither, and nothing of it is decoded for one. A cursor file whose
// image is a PNG of 4096x4096 is no picture; a PNG file of that size, named as a cursor file, is
// told by its head as a PNG, a picture a window can show, but no pointer and no icon. A picture
// whose file was written larger after the program read it makes neither either.
TEST_F(PictureCacheTest, APictureLargerThanAnIconIsNeitherAPointerNorAWindowsIcon) {
  const QByteArray large = QByteArray::fromStdString(test::BlackPng(4096, 4096));
  EXPECT_FALSE(PictureFile(IconFile(2, 0, 0, large), "cur")) << "a cursor of a large PNG";
  EXPECT_FALSE(PictureFile(IconFile(1, 0, 0, large), "ico")) << "an icon of a large PNG";
  ReleaseIdlePictures(0);
  const struct {
    const char* name;
    QByteArray bytes;
    bool used;
  } cases[] = {
      {"a PNG of 4096x4096", large, false},
      {"a PNG of 257x256", Encoded(TestImage(257, 256), "PNG"), false},
      {"a PNG of 256x257", Encoded(TestImage(256, 257), "PNG"), false},
      {"a PNG of 256x256", Encoded(TestImage(256, 256), "PNG"), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PictureRef picture = PictureFile(c.bytes, "cur");
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->Now().kind, forms::PictureKind::Png);
    const int64_t before = qtview::DecodedBytes();
    const std::optional<QCursor> cursor = qtview::CursorOf(picture);
    const QPixmap icon = qtview::WindowIconOf(picture);
    EXPECT_EQ(cursor.has_value(), c.used);
    EXPECT_EQ(!icon.isNull(), c.used);
    if (c.used) {
      EXPECT_EQ(cursor->pixmap().size(), QSize(256, 256));
      EXPECT_EQ(icon.size(), QSize(256, 256));
      continue;
    }
    EXPECT_TRUE(CacheStateOf(picture).lastDecoded.isEmpty()) << "never decoded";
    EXPECT_EQ(qtview::DecodedBytes(), before);
  }

  // Read at 32x32, then written at 1024x1024 before the program reads it again.
  const PictureRef picture = PictureFile(Encoded(TestImage(32, 32), "PNG"), "cur");
  ASSERT_TRUE(picture);
  WriteInPlace(picture->Now().path, Encoded(TestImage(1024, 1024), "PNG"));
  EXPECT_FALSE(qtview::CursorOf(picture)) << "a pointer of the file written larger";
  EXPECT_TRUE(qtview::WindowIconOf(picture).isNull()) << "an icon of the file written larger";
  ReleaseIdlePictures(0);
}

// The same picture in a PNG whose rows end where its header says, plain or interlaced, alone or as
// an icon's or a cursor's image, is decoded as it is and made a window's icon and a pointer; a PNG
// whose compressed rows run on past them (by a byte, or by gigabytes that would take Qt's decoder
// minutes), fall short or are cut off is no picture: it draws nothing and makes neither, and its
// file is read once for all of that.
TEST_F(PictureCacheTest, APngIsDecodedOnlyWhenItsRowsEndWhereItsHeaderSays) {
  QImage expected(37, 23, QImage::Format_ARGB32);
  for (int y = 0; y < 23; ++y)
    for (int x = 0; x < 37; ++x) {
      const uint64_t c = test::TestRgba(x, y);
      expected.setPixel(x, y, qRgba(c >> 24 & 255, c >> 16 & 255, c >> 8 & 255, c & 255));
    }
  const std::string plain = test::TestRgbaPng(37, 23, false);
  const std::string interlaced = test::TestRgbaPng(37, 23, true);
  const std::string oneByteOn = test::PngOf(
      37, 23, 8, 6, 0,
      {{"IDAT", test::Compressed(test::PngRowsOf(37, 23, 32, false, test::TestRgba) + '\0')}});
  const std::string runOn = test::RunOnPng(64, 64, uint64_t{4} << 30);
  const auto bytes = [](const std::string& s) { return QByteArray::fromStdString(s); };
  const struct {
    const char* name;
    QByteArray file;
    const char* ext;
    bool shown;
  } cases[] = {
      {"a PNG", bytes(plain), "png", true},
      {"an interlaced PNG", bytes(interlaced), "png", true},
      {"an icon of an interlaced PNG", IconFile(1, 37, 23, bytes(interlaced)), "ico", true},
      {"a cursor of a PNG", IconFile(2, 37, 23, bytes(plain), 0, {3, 4}), "cur", true},
      {"a PNG whose rows run on by a byte", bytes(oneByteOn), "png", false},
      {"a PNG whose rows run on by 4 GB", bytes(runOn), "png", false},
      {"a PNG cut off in its rows", bytes(plain.substr(0, plain.size() - 40)), "png", false},
      {"an icon of a PNG whose rows run on by 4 GB", IconFile(1, 64, 64, bytes(runOn)), "ico",
       false},
      {"a cursor of a PNG whose rows run on by 4 GB", IconFile(2, 64, 64, bytes(runOn), 0, {3, 4}),
       "cur", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PictureRef picture = PictureFile(c.file, c.ext);
    ASSERT_TRUE(picture) << "told a picture by its head";
    const QImage image = qtview::PixmapOf(picture).toImage();
    const QImage icon = qtview::WindowIconOf(picture).toImage();
    const std::optional<QCursor> cursor = qtview::CursorOf(picture);
    const QImage drawn = Drawn(picture, QPoint(5, 5), QRegion(0, 0, 420, 320));
    if (c.shown) {
      EXPECT_EQ(image.convertToFormat(QImage::Format_ARGB32), expected);
      EXPECT_EQ(icon.convertToFormat(QImage::Format_ARGB32), expected);
      ASSERT_TRUE(cursor);
      EXPECT_EQ(cursor->pixmap().toImage().convertToFormat(QImage::Format_ARGB32), expected);
    } else {
      EXPECT_TRUE(image.isNull());
      EXPECT_TRUE(icon.isNull());
      EXPECT_FALSE(cursor);
      EXPECT_EQ(drawn, Canvas()) << "nothing drawn";
    }
    ReleaseIdlePictures(0);
    EXPECT_EQ(CacheStateOf(picture).reads, 1) << "its file read once for all its uses";
  }
}

// The chunks of a PNG that Qt's decoder would inflate besides the rows (compressed text, of
// gigabytes here, and a colour profile) are hidden from it: it finds no text in the bytes the view
// gives it, where it finds the text in the file, and the picture draws as it is.
TEST_F(PictureCacheTest, APngsCompressedTextIsNotInflated) {
  const std::string rows = test::Compressed(test::PngRowsOf(37, 23, 32, false, test::TestRgba));
  const std::string gigabyte = test::png_detail::ZerosCompressed(uint64_t{1} << 30);
  const std::string small = test::Compressed("a comment");
  const QByteArray png = QByteArray::fromStdString(
      test::PngOf(37, 23, 8, 6, 0,
                  {{"zTXt", std::string("Comment\0\0", 9) + small},
                   {"iCCP", std::string("icc\0\0", 5) + gigabyte},
                   {"IDAT", rows},
                   {"zTXt", std::string("Large\0\0", 7) + gigabyte},
                   {"iTXt", std::string("Title\0\1\0\0\0", 10) + small}}));
  const auto textOf = [](QByteArray bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QImage image = QImageReader(&buffer, "PNG").read();
    return image.text("Comment") + image.text("Title");
  };
  // Without the large chunks, so that Qt reads the file's text in a moment.
  EXPECT_EQ(textOf(QByteArray::fromStdString(
                test::PngOf(37, 23, 8, 6, 0,
                            {{"zTXt", std::string("Comment\0\0", 9) + small},
                             {"IDAT", rows},
                             {"iTXt", std::string("Title\0\1\0\0\0", 10) + small}}))),
            "a commenta comment")
      << "the text in the file";
  std::vector<uint8_t> readied(png.begin(), png.end());
  ASSERT_TRUE(desktop::ReadyForDecoding(readied));
  EXPECT_EQ(textOf(QByteArray(reinterpret_cast<const char*>(readied.data()),
                              static_cast<qsizetype>(readied.size()))),
            "")
      << "the text in the bytes the view decodes";

  const PictureRef picture = PictureFile(png, "png");
  ASSERT_TRUE(picture);
  EXPECT_EQ(qtview::PixmapOf(picture).toImage().convertToFormat(QImage::Format_ARGB32),
            QImage::fromData(QByteArray::fromStdString(test::TestRgbaPng(37, 23, false)))
                .convertToFormat(QImage::Format_ARGB32));
  ReleaseIdlePictures(0);
}

// A JPEG is decoded with at most the scans a JPEG may have (desktop::kMaxJpegScans), each of
// which its decoder reads over the whole picture, however few bytes it takes; one of a scan more is
// no picture, drawn nowhere.
TEST_F(PictureCacheTest, AJpegOfMoreScansThanAJpegMayHaveIsNoPicture) {
  const struct {
    const char* name;
    int acScans;
    bool shown;
  } cases[] = {
      {"the most scans", desktop::kMaxJpegScans - 1, true},
      {"a scan more", desktop::kMaxJpegScans, false},
      {"ten thousand scans", 10000, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PictureRef picture =
        PictureFile(QByteArray::fromStdString(test::ManyScanJpeg(1024, 768, c.acScans)), "jpg");
    ASSERT_TRUE(picture) << "told a picture by its head";
    QImage canvas(200, 150, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter p(&canvas);
    DrawPictureIn(p, canvas.rect(), picture, QRegion(canvas.rect()));
    p.end();
    EXPECT_EQ(canvas.pixel(100, 75), c.shown ? qRgb(128, 128, 128) : qRgb(0, 0, 0));
    EXPECT_EQ(qtview::PixmapOf(picture).isNull(), !c.shown);
    ReleaseIdlePictures(0);
  }
}

// A picture no larger than an icon stays decoded while the program holds it as read: its file is
// decoded once for all its uses, as the icon of every window, a pointer, and a picture drawn at
// its own size and stretched, however long apart they come.
TEST_F(PictureCacheTest, AnIconsPictureIsDecodedOnceForAllItsUses) {
  const PictureRef picture = PictureFile(
      IconFile(1, 0, 0, QByteArray::fromStdString(test::TestRgbaPng(256, 256, false))), "ico");
  ASSERT_TRUE(picture);
  const std::function<void()> uses[] = {
      [&] { EXPECT_FALSE(qtview::WindowIconOf(picture).isNull()); },
      [&] { EXPECT_FALSE(qtview::WindowIconOf(picture).isNull()); },
      [&] { EXPECT_TRUE(qtview::CursorOf(picture)); },
      [&] {
        QImage canvas = Canvas();
        QPainter p(&canvas);
        DrawPictureIn(p, QRect(0, 0, 17, 17), picture, QRegion(0, 0, 17, 17));
      },
      [&] {
        QImage canvas = Canvas();
        QPainter p(&canvas);
        DrawPictureIn(p, QRect(0, 0, 41, 41), picture, QRegion(0, 0, 41, 41));
      },
      [&] { Drawn(picture, QPoint(0, 0), QRegion(0, 0, 420, 320)); },
      [&] { Drawn(picture, QPoint(0, 0), QRegion(10, 10, 20, 5)); },
  };
  for (const auto& use : uses) {
    use();
    ReleaseIdlePictures(0);
    EXPECT_TRUE(CacheStateOf(picture).whole) << "kept decoded";
  }
  EXPECT_EQ(CacheStateOf(picture).reads, 1);
  ReleaseIdlePictures(0);
}

// The window's picture file written anew while the window shows it, however it is written: the
// program notices it without anything being drawn, reads it again, and the window is drawn again
// whole, all of it from the new file, or as a window whose picture cannot be read. A writer that
// keeps the file open is waited for until it has been quiet a moment.
TEST_F(ViewTest, AWindowIsDrawnAgainWholeOnceItsPictureFileIsWrittenAnew) {
  const fs::path file = PictureFolder().Path() / "window.png";
  const QByteArray larger = Encoded(TestImage(460, 340, 100), "PNG");
  std::fstream heldOpen;
  const struct {
    const char* name;
    std::function<void()> write;
    bool readable;
  } cases[] = {
      {"copied over it",
       [&] {
         std::ofstream(file, std::ios::binary | std::ios::trunc)
             .write(larger.constData(), larger.size());
       },
       true},
      {"written by a writer that keeps it open",
       [&] {
         heldOpen.open(file, std::ios::binary | std::ios::in | std::ios::out);
         heldOpen.write(larger.constData(), larger.size());
         heldOpen.flush();
       },
       true},
      {"replaced by another file renamed over it",
       [&] {
         const fs::path other = PictureFolder().Path() / "window.new";
         std::ofstream(other, std::ios::binary).write(larger.constData(), larger.size());
         fs::rename(other, file);
       },
       true},
      {"written with what is no picture",
       [&] { std::ofstream(file, std::ios::binary | std::ios::trunc) << "no picture"; }, false},
  };
  ShowA();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QByteArray bytes = Encoded(TestImage(400, 300), "PNG");
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.constData(), bytes.size());
    const PictureRef picture = program->LoadPicture(file.string());
    ASSERT_TRUE(picture);
    ASSERT_TRUE(picture->Readable());
    int paints = view->PaintCount();
    program->Dispatch("A.Picture", [&] { program->A.Picture(picture); });
    // The window's surface, all but its controls' own widgets, drawn in one paint.
    const auto drawnWhole = [&] {
      QRegion surface(view->rect());
      for (const QWidget* w : view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible()) surface -= w->geometry();
      return view->PaintCount() > paints && (surface - view->LastPaintRegion()).isEmpty();
    };
    ASSERT_TRUE(RunUntil(drawnWhole)) << "the picture shown";
    Settle();
    paints = view->PaintCount();

    c.write();
    ASSERT_TRUE(RunUntil(drawnWhole)) << "drawn again whole";
    EXPECT_EQ(picture->Readable(), c.readable);
    EXPECT_EQ(picture->Now().widthPx, c.readable ? 460 : 400)
        << "one that cannot be read keeps its size";
    program->Dispatch("A.Picture", [&] { program->A.Picture(nullptr); });
    heldOpen.close();
  }
}

// A window shown again (restored from minimised, uncovered) is put back by the window system as
// it last drew it, and nothing of it is drawn anew: the program is told when a file of its
// pictures has changed unseen meanwhile (before any watch has told it), and not when none has.
TEST_F(ViewTest, AWindowShownAgainTellsOfAPictureFileChangedUnseen) {
  const fs::path file = PictureFolder().Path() / "shown.png";
  const QByteArray bytes = Encoded(TestImage(400, 300), "PNG");
  std::ofstream(file, std::ios::binary).write(bytes.constData(), bytes.size());
  const PictureRef picture = program->LoadPicture(file.string());
  ASSERT_TRUE(picture);
  ShowA();
  program->Dispatch("A.Picture", [&] { program->A.Picture(picture); });
  Settle();
  PictureFilesTold told;
  for (const bool changed : {false, true}) {
    SCOPED_TRACE(changed ? "its file written anew" : "its file as it was read");
    told.times = 0;
    if (changed) WriteInPlace(file.string(), Encoded(TestImage(300, 200, 100), "PNG"));
    QExposeEvent shown{QRegion(view->rect())};
    QCoreApplication::sendEvent(view->windowHandle(), &shown);
    EXPECT_EQ(told.times > 0, changed);
  }
  program->Dispatch("A.Picture", [&] { program->A.Picture(nullptr); });
}

// The window at rest: a label over the window's picture changes once a second, and the
// picture is not decoded again for it. A photo larger than the window is decoded only in the
// area the window shows, and the window drawn whole keeps no part of it. Nothing else of the
// window draws meanwhile: the focus is on the button, since the caret of a focused text box
// blinks twice a second, and each blink draws the picture under it (from a part of its own).
TEST_F(ViewTest, ALineRedrawnOverTheWindowsPictureDecodesNothing) {
  const struct {
    const char* name;
    PictureRef picture;
  } cases[] = {
      {"a picture of the window's size", TestPicture(400, 300)},
      {"a photo larger than the window",
       PictureFile(Encoded(PhotoImage(1600, 1200), "JPG"), "jpg")},
  };
  ShowA();
  program->Dispatch("A.Command1.SetFocus", [&] { program->A.Command1.SetFocus(); });
  Settle();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int paints = view->PaintCount();
    program->Dispatch("A.Picture", [&] { program->A.Picture(c.picture); });
    ASSERT_TRUE(RunUntil([&] { return view->PaintCount() > paints; }));
    Settle();
    const QRect decoded = CacheStateOf(c.picture).area;
    EXPECT_LE(decoded.width(), 400);
    EXPECT_LE(decoded.height(), 300);
    EXPECT_EQ(CacheStateOf(c.picture).parts, 0);
    paints = view->PaintCount();
    const auto tick = [&](const char* text) {
      program->Dispatch("A.tick", [&] { program->A.Label2.Caption(text); });
      ASSERT_TRUE(RunUntil([&] { return view->PaintCount() > paints; }));
      paints = view->PaintCount();
    };
    tick("10:00:01");
    ReleaseIdlePictures(0);
    tick("10:00:02");
    tick("10:00:03");
    EXPECT_TRUE(CacheStateOf(c.picture).area.isEmpty()) << "nothing decoded for the line";
    EXPECT_EQ(CacheStateOf(c.picture).parts, 1);
  }
}

}  // namespace orvenda::view_test
