// Decoded pictures: a picture decoded whole is given back once it has not been drawn whole for a
// while, small areas drawn on their own are kept as parts, and what the parts draw is exactly what
// the whole picture draws.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTimer>

#include "desktop/pictures.h"
#include "qtview/pictures.h"
#include "view_fixture.h"

namespace orvenda::view_test {

using qtview::CacheStateOf;
using qtview::DrawPicture;
using qtview::DrawPictureIn;
using qtview::ReleaseIdlePictures;

// A PNG picture in which neighbouring pixels differ, so that a part drawn one pixel off shows.
PictureRef TestPicture(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, x ^ y));
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return desktop::RecognisePicture("test.png", std::vector<uint8_t>(png.begin(), png.end()));
}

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

// What the picture looks like drawn whole and clipped, straight from its bytes.
QImage Expected(const PictureRef& picture, QPoint at, const QRegion& dirty) {
  QImage source;
  source.loadFromData(picture->bytes->data(), static_cast<int>(picture->bytes->size()), "PNG");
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
  QImage source;
  source.loadFromData(picture->bytes->data(), static_cast<int>(picture->bytes->size()), "PNG");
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

TEST_F(PictureCacheTest, WholePictureIsGivenBackAfterAWhileAndDrawsAgain) {
  const PictureRef picture = TestPicture(200, 100);
  const QRegion all(0, 0, 420, 320);
  Drawn(picture, QPoint(0, 0), all);
  ASSERT_TRUE(CacheStateOf(picture).whole);
  EXPECT_TRUE(
      RunUntil([&] { return !CacheStateOf(picture).whole; }, qtview::kWholePictureKeepMs + 5000));
  EXPECT_EQ(Drawn(picture, QPoint(0, 0), all), Expected(picture, QPoint(0, 0), all));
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
  PictureRef good = TestPicture(20, 20);
  std::vector<uint8_t> bytes(good->bytes->begin(), good->bytes->begin() + 40);
  bytes.resize(200, 0x5A);  // a PNG header, then nothing of a picture
  const PictureRef broken = desktop::RecognisePicture("broken.png", std::move(bytes));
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
    const PictureRef picture = desktop::ReadPictureFile(std::string(ORV_PROGRAM_FOLDER) + c.file);
    ASSERT_NE(picture, nullptr);
    const QImage image = qtview::PixmapOf(picture).toImage();
    ASSERT_EQ(image.size(), QSize(32, 32));
    EXPECT_EQ(qAlpha(image.pixel(c.opaque)), 255);
    EXPECT_EQ(qAlpha(image.pixel(c.clear)), 0);
    if (picture->kind != forms::Picture::Kind::Cursor) continue;
    const std::optional<QCursor> cursor = qtview::CursorOf(picture);
    ASSERT_TRUE(cursor);
    EXPECT_EQ(cursor->hotSpot(), c.opaque);
  }
}

// A JPEG picture: its left half black, its right half white.
PictureRef HalvesPicture(int w, int h, QImage::Format format) {
  QImage image(w, h, format);
  image.fill(Qt::white);
  QPainter(&image).fillRect(0, 0, w / 2, h, Qt::black);
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPG");
  return desktop::RecognisePicture("halves.jpg", std::vector<uint8_t>(jpeg.begin(), jpeg.end()));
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

TEST_F(PictureCacheTest, DecodedPicturesTogetherStayWithinTheBudget) {
  // Three pictures at the largest size decoded whole, each its own bytes: together past the
  // budget, so the ones drawn before are given back; each draws again when drawn.
  const PictureRef first = HalvesPicture(4096, 4096, QImage::Format_RGB32);
  ASSERT_TRUE(first);
  std::vector<PictureRef> pictures;
  for (int k = 0; k < 3; ++k)
    pictures.push_back(desktop::RecognisePicture("copy.jpg", *first->bytes));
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

// The window at rest: a label over the window's picture changes once a second, and the
// picture is not decoded again for it.
TEST_F(ViewTest, ALineRedrawnOverTheWindowsPictureDecodesNothing) {
  const PictureRef picture = TestPicture(400, 300);
  program->Dispatch("A.Picture", [&] { program->A.Picture(picture); });
  ShowA();
  ASSERT_TRUE(RunUntil([&] { return view->PaintCount() > 0; }));
  Settle();
  int paints = view->PaintCount();
  const auto tick = [&](const char* text) {
    program->Dispatch("A.tick", [&] { program->A.Label2.Caption(text); });
    ASSERT_TRUE(RunUntil([&] { return view->PaintCount() > paints; }));
    paints = view->PaintCount();
  };
  tick("10:00:01");
  ReleaseIdlePictures(0);
  tick("10:00:02");
  tick("10:00:03");
  EXPECT_FALSE(CacheStateOf(picture).whole);
  EXPECT_EQ(CacheStateOf(picture).parts, 1);
}

}  // namespace orvenda::view_test
