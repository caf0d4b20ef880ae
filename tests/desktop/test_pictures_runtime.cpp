#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "desktop/pictures.h"
#include "desktop/runtime.h"
#include "forms/control.h"
#include "forms/form.h"
#include "headless/temp_folder.h"
#include "headless/virtual_desktop.h"
#include "support/large_pictures.h"

using namespace orvenda;

namespace {

std::vector<uint8_t> Bytes(std::initializer_list<int> b) {
  std::vector<uint8_t> out;
  for (int x : b) out.push_back(static_cast<uint8_t>(x));
  return out;
}

void PutLe32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int k = 0; k < 4; ++k) b[at + k] = static_cast<uint8_t>(v >> (8 * k));
}

// The first image of an icon: a bitmap's header (BITMAPINFOHEADER, 40 bytes) with its width, its
// height, which counts the mask below the colours, its bits a pixel and the colours it uses (0:
// as many as its bits tell), then the image's bytes (left out).
std::vector<uint8_t> BitmapImage(int32_t width, int32_t height, int bits = 32,
                                 uint32_t colours = 0) {
  std::vector<uint8_t> b(40, 0);
  PutLe32(b, 0, 40);
  PutLe32(b, 4, static_cast<uint32_t>(width));
  PutLe32(b, 8, static_cast<uint32_t>(height));
  b[12] = 1;  // one plane
  b[14] = static_cast<uint8_t>(bits);
  PutLe32(b, 32, colours);
  return b;
}

// An icon (type 1) or cursor (type 2) file of one image, the directory saying it is `side`
// pixels square (0: 256), with its hot spot, the image `gap` bytes after the directory.
std::vector<uint8_t> Icon(int type, int side, const std::vector<uint8_t>& image, int hotX = 0,
                          int hotY = 0, size_t gap = 0) {
  std::vector<uint8_t> b = Bytes({0, 0,    type, 0, 1, 0, side & 255, side & 255, 0, 0, hotX,
                                  0, hotY, 0,    0, 0, 0, 0,          0,          0, 0, 0});
  PutLe32(b, 14, static_cast<uint32_t>(image.size()));
  PutLe32(b, 18, static_cast<uint32_t>(b.size() + gap));
  b.resize(b.size() + gap, 0);
  b.insert(b.end(), image.begin(), image.end());
  return b;
}

TEST(Pictures, RecognisedByTheirHeadersWithTheirSize) {
  // A JPEG: SOI, an APP0 segment, then SOF0 with height 480 and width 640.
  auto jpeg = Bytes({0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x00, 0x00, 0xFF, 0xC0,
                     0x00, 0x11, 0x08, 0x01, 0xE0, 0x02, 0x80, 0x03, 0,    0,
                     0,    0,    0,    0,    0,    0,    0,    0,    0,    0});
  auto p = desktop::RecognisePicture("x.jpg", jpeg);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->kind, forms::PictureKind::Jpeg);
  EXPECT_EQ(p->widthPx, 640);
  EXPECT_EQ(p->heightPx, 480);

  auto gif = Bytes({'G', 'I', 'F', '8', '9', 'a', 32, 0, 16, 0, 0, 0, 0});
  p = desktop::RecognisePicture("x.gif", gif);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->widthPx, 32);
  EXPECT_EQ(p->heightPx, 16);

  // A cursor: type 2, one image 32x32, hot spot (5, 7), its bitmap's header at offset 22.
  auto cur = Icon(2, 32, BitmapImage(32, 64), 5, 7);
  p = desktop::RecognisePicture("x.cur", cur);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->kind, forms::PictureKind::Cursor);
  EXPECT_EQ(p->hotX, 5);
  EXPECT_EQ(p->hotY, 7);

  auto brokenIcon = cur;
  brokenIcon[18] = 200;  // image data past the end of the file
  EXPECT_FALSE(desktop::RecognisePicture("x.ico", brokenIcon));
  EXPECT_FALSE(desktop::RecognisePicture("x.txt", Bytes({'h', 'e', 'l', 'l', 'o'})));
  EXPECT_FALSE(desktop::RecognisePicture("x.jpg", Bytes({})));
}

// The bytes are a picture of `width` by `height` pixels, or (a width of 0) no picture.
void ExpectRecognised(const char* name, const std::vector<uint8_t>& bytes, int width, int height) {
  const auto p = desktop::RecognisePicture("x", bytes);
  if (width == 0) {
    EXPECT_FALSE(p) << name;
    return;
  }
  ASSERT_TRUE(p) << name;
  EXPECT_EQ(p->widthPx, width) << name;
  EXPECT_EQ(p->heightPx, height) << name;
}

// A BMP header (26 bytes) with the given width and height.
std::vector<uint8_t> Bmp(int32_t width, int32_t height) {
  std::vector<uint8_t> b(26, 0);
  b[0] = 'B';
  b[1] = 'M';
  for (int k = 0; k < 4; ++k) {
    b[18 + k] = static_cast<uint8_t>(static_cast<uint32_t>(width) >> (8 * k));
    b[22 + k] = static_cast<uint8_t>(static_cast<uint32_t>(height) >> (8 * k));
  }
  return b;
}

// A PNG signature and header chunk (24 bytes) with the given width and height.
std::vector<uint8_t> Png(uint32_t width, uint32_t height) {
  std::vector<uint8_t> b =
      Bytes({0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R'});
  for (uint32_t v : {width, height})
    for (int k = 3; k >= 0; --k) b.push_back(static_cast<uint8_t>(v >> (8 * k)));
  return b;
}

// Sizes in a header are checked before any arithmetic on them: the most negative BMP height, a
// side of 0 or beyond what a picture may have are no picture; a negative BMP height is a picture
// stored top row first.
TEST(Pictures, HeaderSizesOutOfRangeAreNoPicture) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    int width, height;  // 0: no picture
  };
  const int kMax = desktop::kMaxPictureSide;
  const std::vector<Case> cases = {
      {"bmp", Bmp(640, 480), 640, 480},
      {"bmp top row first", Bmp(640, -480), 640, 480},
      {"bmp most negative height", Bmp(640, INT32_MIN), 0, 0},
      {"bmp most negative width", Bmp(INT32_MIN, 480), 0, 0},
      {"bmp negative width", Bmp(-640, 480), 0, 0},
      {"bmp largest side, top row first", Bmp(1, -kMax), 1, kMax},
      {"bmp height beyond", Bmp(640, -(kMax + 1)), 0, 0},
      {"bmp largest height", Bmp(640, INT32_MAX), 0, 0},
      {"bmp zero height", Bmp(640, 0), 0, 0},
      {"png", Png(32, 16), 32, 16},
      {"png largest side", Png(kMax, 1), kMax, 1},
      {"png width beyond", Png(kMax + 1, 1), 0, 0},
      {"png width with the top bit", Png(0x80000000u, 1), 0, 0},
      {"png all ones", Png(0xFFFFFFFFu, 0xFFFFFFFFu), 0, 0},
  };
  for (const Case& c : cases) ExpectRecognised(c.name, c.bytes, c.width, c.height);
}

// The markers of a JPEG up to its first scan: SOI, a start of frame (`sof`) of the given size
// with one colour per sampling-factor byte (0x22: two by two), and a scan header naming
// `scanColours` of them.
std::vector<uint8_t> JpegHeader(int sof, int width, int height, std::vector<int> factors,
                                int scanColours) {
  const auto colours = static_cast<int>(factors.size());
  std::vector<uint8_t> b = Bytes({0xFF, 0xD8, 0xFF, sof, 0, 8 + 3 * colours, 8, height >> 8,
                                  height & 255, width >> 8, width & 255, colours});
  for (int k = 0; k < colours; ++k)
    for (int v : {k + 1, factors[k], 0}) b.push_back(static_cast<uint8_t>(v));
  for (int v : {0xFF, 0xDA, 0, 6 + 2 * scanColours, scanColours})
    b.push_back(static_cast<uint8_t>(v));
  for (int k = 0; k < scanColours; ++k)
    for (int v : {k + 1, 0}) b.push_back(static_cast<uint8_t>(v));
  for (int v : {0, 63, 0}) b.push_back(static_cast<uint8_t>(v));
  return b;
}

// A JPEG whose scans must all be read before its first row comes out is decoded from the
// coefficients of the whole picture, whatever size it is decoded at: one whose coefficients,
// beside the picture at an eighth of its size, would pass what one decode may allocate is no
// picture; one decoded row by row is taken far larger.
TEST(Pictures, AJpegIsTakenOnlyWhenWhatDecodingItHoldsStaysBounded) {
  const std::vector<int> colour = {0x22, 0x11, 0x11};  // luminance at twice the colours
  const std::vector<int> full = {0x11, 0x11, 0x11};
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    int64_t coefficients;
    bool taken;
  };
  const std::vector<Case> cases = {
      {"baseline, one scan", JpegHeader(0xC0, 20000, 20000, colour, 3), 0, true},
      {"progressive 100x100", JpegHeader(0xC2, 100, 100, colour, 1), (196 + 49 + 49) * 128, true},
      {"progressive 4000x3000", JpegHeader(0xC2, 4000, 3000, colour, 1),
       (500 * 376 + 250 * 188 * 2) * int64_t{128}, true},
      {"progressive grey 5600x5600", JpegHeader(0xC2, 5600, 5600, {0x11}, 1),
       700 * 700 * int64_t{128}, true},
      {"progressive grey 8000x8000", JpegHeader(0xC2, 8000, 8000, {0x11}, 1),
       1000 * 1000 * int64_t{128}, false},
      {"progressive 8000x8000", JpegHeader(0xC2, 8000, 8000, colour, 1),
       (1000 * 1000 + 500 * 500 * 2) * int64_t{128}, false},
      {"progressive 20000x20000", JpegHeader(0xC2, 20000, 20000, colour, 3),
       (2500 * 2500 + 1250 * 1250 * 2) * int64_t{128}, false},
      {"progressive 5000x5000, full colour", JpegHeader(0xC2, 5000, 5000, full, 1),
       625 * 625 * 3 * int64_t{128}, false},
      {"progressive, arithmetic coding", JpegHeader(0xCA, 20000, 20000, colour, 1),
       (2500 * 2500 + 1250 * 1250 * 2) * int64_t{128}, false},
      {"one scan per colour", JpegHeader(0xC0, 8000, 8000, colour, 1),
       (1000 * 1000 + 500 * 500 * 2) * int64_t{128}, false},
      {"one scan per colour, small", JpegHeader(0xC1, 640, 480, colour, 1),
       (80 * 60 + 40 * 30 * 2) * int64_t{128}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(desktop::JpegCoefficientBytes(c.bytes), c.coefficients) << c.name;
    EXPECT_EQ(desktop::RecognisePicture("x.jpg", c.bytes).has_value(), c.taken) << c.name;
  }
}

// A JPEG is decoded only with at most kMaxJpegScans scans, counted across its compressed data up
// to its end: bytes of the data that look like markers (0xFF stuffed with 0, restart markers, fill
// bytes) are no scans, and neither is anything after the end.
TEST(Pictures, AJpegIsDecodedOnlyWithinItsScanLimit) {
  const auto vec = [](const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); };
  const std::string one = test::ManyScanJpeg(64, 48, 0);
  std::string marked = one.substr(0, one.size() - 2);  // without its end
  marked += std::string("\x12\xFF\x00\xFF\xD3\x34\xFF\xFF\xFF\xD5\x56", 11);
  marked += std::string("\xFF\xD9\xFF\xDA\x00\x08\x01\x01\x00\x01\x3F\x00", 12);
  const struct {
    const char* name;
    std::string bytes;
    int scans;
    bool ready;
  } cases[] = {
      {"one scan", one, 1, true},
      {"data that look like markers, and a scan after the end", marked, 1, true},
      {"the most scans", test::ManyScanJpeg(64, 48, desktop::kMaxJpegScans - 1),
       desktop::kMaxJpegScans, true},
      {"a scan more", test::ManyScanJpeg(64, 48, desktop::kMaxJpegScans),
       desktop::kMaxJpegScans + 1, false},
      {"ten thousand scans", test::ManyScanJpeg(64, 48, 10000), desktop::kMaxJpegScans + 1, false},
      {"no JPEG", std::string(64, '\xFF'), 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> bytes = vec(c.bytes);
    EXPECT_EQ(desktop::JpegScans(bytes), c.scans);
    EXPECT_EQ(desktop::ReadyForDecoding(bytes), c.ready);
  }
  EXPECT_EQ(desktop::JpegScans(vec(test::ManyScanJpeg(64, 48, 10000)), 20000), 10001);
}

// A picture is taken only when its smallest decode stays within what one decode may allocate,
// told from its header: a JPEG is decoded at an eighth of its width and height at the least
// (above, what its decoder holds besides), any other picture whole, four bytes a pixel, eight
// for a PNG of 16-bit colours.
TEST(Pictures, APictureIsTakenOnlyWhenItsSmallestDecodeStaysWithinTheBudget) {
  const auto gif = [](int width, int height) {
    return Bytes(
        {'G', 'I', 'F', '8', '9', 'a', width & 255, width >> 8, height & 255, height >> 8});
  };
  const auto deepPng = [](uint32_t width, uint32_t height) {
    std::vector<uint8_t> b = Png(width, height);
    b.push_back(16);  // bits of each colour
    return b;
  };
  const std::vector<int> colour = {0x22, 0x11, 0x11};
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
    bool taken;
  } cases[] = {
      {"png 4096x4096", Png(4096, 4096), true},
      {"png 4097x4096", Png(4097, 4096), false},
      {"png 20000x20000", Png(20000, 20000), false},
      {"png of 16-bit colours 2896x2896", deepPng(2896, 2896), true},
      {"png of 16-bit colours 4096x4096", deepPng(4096, 4096), false},
      {"gif 4096x4096", gif(4096, 4096), true},
      {"gif 65535x65535", gif(65535, 65535), false},
      {"bmp 4096x4096", Bmp(4096, 4096), true},
      {"bmp 8000x6000", Bmp(8000, -6000), false},
      {"jpeg 32768x32768", JpegHeader(0xC0, 32768, 32768, colour, 3), true},
      {"jpeg 32776x32768", JpegHeader(0xC0, 32776, 32768, colour, 3), false},
      {"jpeg 65535x65535", JpegHeader(0xC0, 65535, 65535, colour, 3), false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(desktop::RecognisePicture("x", c.bytes).has_value(), c.taken) << c.name;
}

// An icon or a cursor is as large as its first image is decoded: a PNG image as its own header
// says, whatever the directory says; a bitmap as the directory says (one byte a side there), a side
// of 0 there as the bitmap's header says (its height counting the mask below the colours, and
// taken without a sign). One larger than 256 pixels a side, the most a directory can state, is no
// picture, and so is a bitmap of bits or colours its decoder does not take.
TEST(Pictures, AnIconIsAsLargeAsItsFirstImageIsDecoded) {
  const auto png = [](uint32_t width, uint32_t height, int depth = 8) {
    std::vector<uint8_t> b = Png(width, height);
    b.push_back(static_cast<uint8_t>(depth));  // bits of each colour
    b.resize(b.size() + 16, 0);                // the rest of the header chunk and more
    return b;
  };
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
    int width, height;  // 0: no picture
  } cases[] = {
      {"a PNG of 64x64, the directory saying 16", Icon(1, 16, png(64, 64)), 64, 64},
      {"a PNG of 256x256", Icon(1, 0, png(256, 256)), 256, 256},
      {"a PNG of 257x256", Icon(1, 0, png(257, 256)), 0, 0},
      {"a PNG of 256x257", Icon(1, 0, png(256, 257)), 0, 0},
      {"a cursor's PNG of 2048x2048", Icon(2, 0, png(2048, 2048)), 0, 0},
      {"a PNG of 16-bit colours of 4096x4096", Icon(1, 0, png(4096, 4096, 16)), 0, 0},
      {"a PNG of no width", Icon(1, 32, png(0, 32)), 0, 0},
      {"a bitmap of 32x32", Icon(1, 32, BitmapImage(32, 64)), 32, 32},
      {"a bitmap, the directory saying 16, its header 48", Icon(1, 16, BitmapImage(48, 96)), 16,
       16},
      {"a bitmap, the directory saying 32, its header 4097", Icon(1, 32, BitmapImage(4097, 8194)),
       32, 32},
      {"a cursor's bitmap of 48x48, stored top row first", Icon(2, 48, BitmapImage(48, -96)), 48,
       48},
      {"a bitmap, the directory saying 0, its header 256", Icon(1, 0, BitmapImage(256, 512)), 256,
       256},
      {"a bitmap, the directory saying 0, its header 300", Icon(1, 0, BitmapImage(300, 600)), 0, 0},
      {"a bitmap, the directory saying 0, its header 257x256", Icon(1, 0, BitmapImage(257, 512)), 0,
       0},
      {"a bitmap, the directory saying 0, its header 256x257", Icon(1, 0, BitmapImage(256, 514)), 0,
       0},
      {"a bitmap, the directory saying 0, its header 48 wide and 97 high",
       Icon(1, 0, BitmapImage(48, 97)), 48, 48},
      {"a bitmap, the directory saying 0, its header stored top row first",
       Icon(1, 0, BitmapImage(48, -96)), 0, 0},
      {"a bitmap, the directory saying 0, its header of no width", Icon(1, 0, BitmapImage(0, 64)),
       0, 0},
      {"a bitmap, the directory saying 0, its header of a negative width",
       Icon(1, 0, BitmapImage(-16, 32)), 0, 0},
      {"a bitmap of 16 bits a pixel", Icon(1, 16, BitmapImage(16, 32, 16)), 0, 0},
      {"a bitmap of 8 bits a pixel in 256 colours", Icon(1, 16, BitmapImage(16, 32, 8, 256)), 16,
       16},
      {"a bitmap of 8 bits a pixel in 257 colours", Icon(1, 16, BitmapImage(16, 32, 8, 257)), 0, 0},
      {"a bitmap whose header says no bits, the directory's 32",
       Icon(1, 16, BitmapImage(16, 32, 0), 1, 32), 16, 16},
      {"a cursor's bitmap whose header says no bits, its hot spot's 5 in their place",
       Icon(2, 16, BitmapImage(16, 32, 0), 0, 5), 0, 0},
      {"an image of no header it knows", Icon(1, 32, std::vector<uint8_t>(40, 7)), 0, 0},
      {"an image too short for a header", Icon(1, 32, Bytes({40, 0, 0, 0, 32})), 0, 0},
  };
  for (const auto& c : cases) ExpectRecognised(c.name, c.bytes, c.width, c.height);
}

// The bytes this process has read from files (and pipes) so far, this look at them included (a
// few hundred bytes).
int64_t BytesRead() {
  std::ifstream io("/proc/self/io");
  std::string name;
  int64_t value = 0;
  while (io >> name >> value)
    if (name == "rchar:") return value;
  return -1;
}

// A picture file is told from its head: a file refused from its header is read no further than
// the header goes, however large the file, and the rest of one taken is read only when its bytes
// are asked for, to decode it. Where the header lies far into the file (the frame of a JPEG past
// large segments, the image of an icon after its directory), the file is read up to it.
TEST(Pictures, AFileIsReadNoFurtherThanItsHeaderGoes) {
  headless::TempProgramFolder folder;
  // A JPEG's markers with segments of 60000 bytes before its frame, as a camera writes its
  // notes; its scans follow, far longer.
  const auto jpegAfterSegments = [](std::vector<uint8_t> markers) {
    std::vector<uint8_t> b = Bytes({0xFF, 0xD8});
    for (int k = 0; k < 5; ++k) {
      b.insert(b.end(), {0xFF, static_cast<uint8_t>(0xE1 + k), 0xEA, 0x60});
      b.resize(b.size() + 60000 - 2, 0x20);
    }
    b.insert(b.end(), markers.begin() + 2, markers.end());
    return b;
  };
  const std::vector<int> colour = {0x22, 0x11, 0x11};
  const struct {
    const char* name;
    std::vector<uint8_t> head;
    uintmax_t size;  // the file's, its head followed by zero bytes
    bool taken;
  } cases[] = {
      {"a BMP of 4200x4200", Bmp(4200, 4200), 4200 * 4200 * 3 + 54, false},
      {"a PNG of 20000x20000", Png(20000, 20000), 60 << 20, false},
      {"a progressive JPEG of 12000x12000 behind segments",
       jpegAfterSegments(JpegHeader(0xC2, 12000, 12000, colour, 1)), 40 << 20, false},
      {"a JPEG of 8000x6000 behind segments",
       jpegAfterSegments(JpegHeader(0xC0, 8000, 6000, colour, 3)), 40 << 20, true},
      {"an icon of a PNG of 5790x5790 a megabyte in",
       Icon(1, 0, Png(5790, 5790), 0, 0, size_t{1} << 20), 33 << 20, false},
      {"a GIF of 32x16", Bytes({'G', 'I', 'F', '8', '9', 'a', 32, 0, 16, 0}), 40 << 20, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path file = folder.Path() / "picture";
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(c.head.data()),
               static_cast<std::streamsize>(c.head.size()));
    std::filesystem::resize_file(file, c.size);  // sparse: the zero bytes take no disk

    // The header ends where the head written ends, give or take the rest of a JPEG's scan header.
    const auto headerGoes = static_cast<int64_t>(2 * c.head.size() + 8192);
    int64_t before = BytesRead();
    EXPECT_EQ(desktop::ReadPicture(file.string()).picture.has_value(), c.taken)
        << "told from its head";
    const int64_t told = BytesRead() - before;
    EXPECT_GT(told, 0);
    EXPECT_LT(told, headerGoes) << "bytes read to tell it";

    std::vector<uint8_t> bytes;
    before = BytesRead();
    EXPECT_EQ(desktop::ReadPicture(file.string(), &bytes).picture.has_value(), c.taken);
    const int64_t read = BytesRead() - before;
    if (c.taken) {
      EXPECT_EQ(bytes.size(), c.size) << "read whole to be decoded";
      EXPECT_GE(read, static_cast<int64_t>(c.size));
      EXPECT_LT(read, static_cast<int64_t>(c.size) + 4096) << "the file read once";
    } else {
      EXPECT_TRUE(bytes.empty());
      EXPECT_LT(read, headerGoes) << "bytes read of a file refused";
    }
  }
}

TEST(Pictures, AMissingFileOrAFolderLoadsNothing) {
  headless::TempProgramFolder folder;
  std::filesystem::create_directories(folder.File("\\bg\\flower\\01.jpg"));
  EXPECT_FALSE(desktop::ReadPictureFile(folder.Text() + "\\bg\\flower\\01.jpg").picture);
  EXPECT_FALSE(desktop::ReadPictureFile(folder.Text() + "\\bg\\none.jpg").picture);
  std::ofstream(folder.File("\\text.jpg")) << "not a picture";
  EXPECT_FALSE(desktop::ReadPictureFile(folder.Text() + "\\text.jpg").picture);
}

// A GIF header followed by nothing but zero bytes, `size` bytes in all (sparse on disk).
void WriteGif(const std::filesystem::path& file, uintmax_t size) {
  const std::string header("GIF89a\x20\x00\x10\x00", 10);
  std::ofstream(file, std::ios::binary) << header;
  std::filesystem::resize_file(file, size);
}

TEST(Pictures, OnlyRegularFilesUpToTheCapAreRead) {
  headless::TempProgramFolder folder;
  WriteGif(folder.File("\\small.gif"), 64);
  WriteGif(folder.File("\\huge.gif"), desktop::kMaxPictureBytes + 1);
  ASSERT_EQ(::mkfifo(folder.File("\\fifo.gif").c_str(), 0600), 0);
  std::filesystem::create_symlink("small.gif", folder.File("\\link.gif"));
  EXPECT_TRUE(desktop::ReadPictureFile(folder.Text() + "\\small.gif").picture);
  EXPECT_TRUE(desktop::ReadPictureFile(folder.Text() + "\\link.gif").picture);
  EXPECT_FALSE(desktop::ReadPictureFile(folder.Text() + "\\huge.gif").picture);
  EXPECT_FALSE(
      desktop::ReadPictureFile(folder.Text() + "\\fifo.gif").picture);  // and does not wait
  EXPECT_FALSE(desktop::ReadPictureFile("/dev/zero").picture);
  EXPECT_FALSE(desktop::ReadPictureFile("").picture);
}

TEST(Pictures, SettingsPicturesAreLoadedOnlyFromBelowTheProgramFolder) {
  headless::TempProgramFolder outer;
  const std::filesystem::path inside = outer.Path() / "Orvenda";
  std::filesystem::create_directories(inside / "bg" / "flower");
  WriteGif(inside / "bg" / "flower" / "01.gif", 64);
  WriteGif(outer.Path() / "secret.gif", 64);
  headless::VirtualDesktop world;
  headless::Session& desk = world.Attach("Orvenda", inside.string());
  forms::Program program("Orvenda", desk);
  program.SetFolderText(desk.ProgramFolderText());
  EXPECT_TRUE(desktop::LoadFolderPicture(program, "\\bg\\flower\\01.gif"));
  EXPECT_TRUE(desktop::LoadFolderPicture(program, "\\bg\\..\\bg\\flower\\01.gif"));
  EXPECT_FALSE(desktop::LoadFolderPicture(program, "\\..\\secret.gif"));
  EXPECT_FALSE(desktop::LoadFolderPicture(program, "\\bg\\..\\..\\secret.gif"));
  EXPECT_FALSE(desktop::LoadFolderPicture(program, "\\bg\\flower"));
  // A picture the user chose anywhere is loaded by its full path.
  EXPECT_TRUE(desk.ReadPictureFile((outer.Path() / "secret.gif").string()).picture);
}

// The environment of one test: each variable set or removed, put back afterwards.
class ScopedEnvironment {
 public:
  void Set(const char* name, const std::optional<std::string>& value) {
    const char* old = std::getenv(name);
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    if (value)
      ::setenv(name, value->c_str(), 1);
    else
      ::unsetenv(name);
  }
  ~ScopedEnvironment() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
      if (it->second)
        ::setenv(it->first.c_str(), it->second->c_str(), 1);
      else
        ::unsetenv(it->first.c_str());
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// A picture file is read once and shared by whoever loads it, by path or by design; it is read
// again when its file changes, in place, or once nothing holds it.
TEST(Pictures, AProgramReadsAPictureFileOnceAndSharesIt) {
  headless::TempProgramFolder folder;
  std::filesystem::create_directories(folder.File("\\bg"));
  WriteGif(folder.File("\\bg\\a.gif"), 64);
  headless::VirtualDesktop world;
  headless::Session& desk = world.Attach("Orvenda", folder.Text());
  forms::Program program("Orvenda", desk);
  program.SetFolderText(desk.ProgramFolderText());
  const std::string path = folder.Text() + "\\bg\\a.gif";
  const auto reads = [&] { return world.EffectsOf("picture").size(); };

  forms::PictureRef first = program.LoadPicture(path);
  ASSERT_TRUE(first);
  EXPECT_EQ(program.LoadPicture(path), first);
  EXPECT_EQ(program.DesignPicture("\\bg\\a.gif"), first);
  EXPECT_EQ(desktop::LoadFolderPicture(program, "\\bg\\a.gif"), first);
  EXPECT_EQ(desktop::LoadPicture(program, path), first);
  EXPECT_EQ(reads(), 1u);

  // Written anew while held: the next load reads the new file into the picture held.
  WriteGif(folder.File("\\bg\\a.gif"), 80);
  EXPECT_EQ(program.LoadPicture(path), first);
  EXPECT_EQ(first->Now().file.size, 80);
  EXPECT_EQ(reads(), 2u);
  // Replaced by another file of the same size.
  WriteGif(folder.File("\\bg\\b.gif"), 80);
  std::filesystem::rename(folder.File("\\bg\\b.gif"), folder.File("\\bg\\a.gif"));
  EXPECT_EQ(program.LoadPicture(path), first);
  EXPECT_EQ(reads(), 3u);
  // Removed: nothing is loaded, and the picture held can no longer be read.
  std::filesystem::remove(folder.File("\\bg\\a.gif"));
  EXPECT_FALSE(program.LoadPicture(path));
  EXPECT_FALSE(first->Readable());

  // Once nothing holds it, a picture is read afresh.
  WriteGif(folder.File("\\bg\\a.gif"), 64);
  std::weak_ptr<const forms::Picture> gone = first;
  first.reset();
  EXPECT_TRUE(gone.expired());
  const size_t before = reads();
  EXPECT_TRUE(program.LoadPicture(path));
  EXPECT_EQ(reads(), before + 1);
}

// A window that shows one picture thrice: stretched over an image, at its own size in another
// (of the size of the 40 by 30 pixels the picture has at first), and as the window's own picture.
class PictureWindow : public forms::Form {
 public:
  PictureWindow(forms::Program& p, std::string picture)
      : Form(p, "PictureWindow"), picture_(std::move(picture)) {}
  forms::Image Stretched{*this, "Image1"};
  forms::Image OwnSize{*this, "Image2"};

 protected:
  void Design() override {
    DesignWindow({.caption = "pictures", .width = 6000, .height = 4500, .picture = picture_});
    // clang-format off
    Place(Stretched, {.left = 0, .top = 0, .width = 3000, .height = 3000, .picture = picture_, .stretch = true});
    Place(OwnSize, {.left = 3000, .top = 0, .width = 600, .height = 450, .picture = picture_});
    // clang-format on
  }

 private:
  std::string picture_;
};

// A GIF of `width` by `height` pixels (its header, then zero bytes).
void WriteGifOfSize(const std::filesystem::path& file, int width, int height) {
  const char header[] = {'G',
                         'I',
                         'F',
                         '8',
                         '9',
                         'a',
                         static_cast<char>(width & 255),
                         static_cast<char>(width >> 8),
                         static_cast<char>(height & 255),
                         static_cast<char>(height >> 8)};
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(header, sizeof header);
  std::filesystem::resize_file(file, 64);
}

// A program in a folder of its own whose window shows the picture file bg\a.gif, at first a GIF
// of 40 by 30 pixels.
struct ProgramShowingAPicture {
  ProgramShowingAPicture() {
    std::filesystem::create_directories(folder.File("\\bg"));
    WriteGifOfSize(file, 40, 30);
    program.SetFolderText(desk.ProgramFolderText());
    window.Show();
  }
  headless::TempProgramFolder folder;
  const std::filesystem::path file = folder.File("\\bg\\a.gif");
  headless::VirtualDesktop world;
  headless::Session& desk = world.Attach("Orvenda", folder.Text());
  forms::Program program{"Orvenda", desk};
  PictureWindow window{program, "\\bg\\a.gif"};
};

// Once a picture's file is written anew, the program reads it again: the picture every window and
// control holds becomes what the file now holds, each that shows it is drawn again, and an image
// that takes its picture's size takes the new one. A file that holds no picture leaves a picture
// that cannot be read, at the size it had, until the file holds one again. A file seen written is
// read again whatever its identity, size and change time say; a file left as it was is not.
TEST(Pictures, APictureWrittenAnewIsReadAgainForEveryWindowThatShowsIt) {
  ProgramShowingAPicture run;
  auto& [folder, file, world, desk, program, window] = run;
  WriteGifOfSize(folder.File("\\bg\\b.gif"), 10, 10);
  const forms::PictureRef other = program.LoadPicture(folder.Text() + "\\bg\\b.gif");
  const forms::PictureRef picture = window.Stretched.Picture();
  ASSERT_TRUE(picture);
  ASSERT_EQ(window.OwnSize.Picture(), picture);
  ASSERT_EQ(window.Picture(), picture);
  ASSERT_EQ(window.OwnSize.Width(), forms::PixelsToTwips(40));
  const auto reads = [&] { return world.EffectsOf("picture").size(); };

  struct Drawn {
    uint64_t stretched, ownSize, window;
  };
  const auto drawn = [&] {
    return Drawn{window.Stretched.DrawnSerial(), window.OwnSize.DrawnSerial(),
                 window.Peek().pictureReads};
  };
  const auto drawnAgain = [&](const Drawn& before) {
    const Drawn now = drawn();
    return now.stretched > before.stretched && now.ownSize > before.ownSize &&
           now.window > before.window;
  };

  const struct {
    const char* name;
    std::function<void()> write;
    bool readable;
    int width, height;  // the picture's, and the own-size image's in pixels
  } steps[] = {
      {"a larger GIF", [&] { WriteGifOfSize(file, 80, 60); }, true, 80, 60},
      {"no picture", [&] { std::ofstream(file, std::ios::trunc) << "no picture"; }, false, 80, 60},
      {"a smaller GIF again", [&] { WriteGifOfSize(file, 20, 10); }, true, 20, 10},
      {"removed", [&] { std::filesystem::remove(file); }, false, 20, 10},
      {"written anew", [&] { WriteGifOfSize(file, 50, 50); }, true, 50, 50},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    step.write();
    const Drawn before = drawn();
    const uint64_t revision = picture->Revision();
    program.RereadPictureFiles();
    EXPECT_GT(picture->Revision(), revision);
    EXPECT_TRUE(drawnAgain(before)) << "every control and the window that show it";
    EXPECT_EQ(picture->Readable(), step.readable);
    EXPECT_EQ(picture->Now().widthPx, step.width);
    EXPECT_EQ(picture->Now().heightPx, step.height);
    EXPECT_EQ(window.OwnSize.Width(), forms::PixelsToTwips(step.width));
    EXPECT_EQ(window.OwnSize.Height(), forms::PixelsToTwips(step.height));
    EXPECT_EQ(window.Stretched.Width(), 3000) << "a stretched image keeps its size";
    EXPECT_EQ(program.LoadPicture(folder.Text() + "\\bg\\a.gif") != nullptr, step.readable);
  }
  EXPECT_EQ(other->Revision(), 0u) << "a picture whose file was left as it was";

  // Nothing changed: nothing is read again, nothing drawn again.
  size_t before = reads();
  Drawn drawnBefore = drawn();
  program.RereadPictureFiles();
  EXPECT_EQ(reads(), before);
  EXPECT_EQ(drawn().stretched, drawnBefore.stretched);
  // Seen written, though its stamp is as it was: read again.
  program.RereadPictureFiles({picture->Now().path});
  EXPECT_EQ(reads(), before + 1);
  EXPECT_TRUE(drawnAgain(drawnBefore));
}

// An editor that keeps a backup renames the file away and writes a new one at its name; the
// program may read the name while the new file is still missing or half written, and the writer
// may finish right after that reading. What the program keeps is the file as it read it, so the
// finished file is no longer that file, and is read again.
TEST(Pictures, AFileFinishedRightAfterItsReadingIsReadAgain) {
  const struct {
    const char* name;
    std::function<void(const std::filesystem::path&)> begin;  // what the reading finds
  } cases[] = {
      {"not yet made", [](const std::filesystem::path&) {}},
      {"made, still empty", [](const std::filesystem::path& f) { std::ofstream{f}; }},
      {"its header half written",
       [](const std::filesystem::path& f) { std::ofstream(f, std::ios::binary) << "GIF89a"; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramShowingAPicture run;
    auto& [folder, file, world, desk, program, window] = run;
    const forms::PictureRef picture = window.Stretched.Picture();
    ASSERT_TRUE(picture);

    std::filesystem::rename(file, file.string() + "~");
    c.begin(file);
    bool finished = false;
    world.afterPictureRead = [&](const std::string& path) {
      if (path != file.string() || finished) return;
      finished = true;
      WriteGifOfSize(file, 80, 60);  // the writer is done
    };
    program.RereadPictureFiles({picture->Now().path});
    EXPECT_FALSE(picture->Readable()) << "what the reading found is no picture";
    EXPECT_TRUE(finished) << "the writer finished after the reading";

    EXPECT_FALSE(program.PictureFilesAsRead()) << "the file is no longer the one read";
    program.RereadPictureFiles();
    EXPECT_TRUE(picture->Readable());
    EXPECT_EQ(picture->Now().widthPx, 80);
    EXPECT_EQ(window.OwnSize.Width(), forms::PixelsToTwips(80));
    EXPECT_TRUE(program.PictureFilesAsRead());
  }
}

class Runtime : public ::testing::Test {
 protected:
  void SetUp() override { env.Set("ORVENDA_RUNTIME_DIR", (dir.Path() / "rt").string()); }
  headless::TempProgramFolder dir;
  ScopedEnvironment env;
};

TEST_F(Runtime, TheFolderIsPrivate) {
  const auto rt = desktop::RuntimeFolder();
  struct stat st {};
  ASSERT_EQ(::stat(rt.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  ::chmod(rt.c_str(), 0755);
  try {
    desktop::RuntimeFolder();
    ADD_FAILURE() << "a folder open to others is taken";
  } catch (const std::runtime_error& e) {
    // The refusal names the folder and the reason.
    EXPECT_NE(std::string(e.what()).find(rt.string()), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("others may enter it"), std::string::npos) << e.what();
  }
}

// Without XDG_RUNTIME_DIR the folder lies below the user's home, where no other user can make it
// first; a way there that another user may change is refused.
TEST_F(Runtime, WithoutASessionFolderTheFallbackIsBelowTheHome) {
  const std::filesystem::path home = dir.Path() / "home";
  std::filesystem::create_directory(home);
  ::chmod(home.c_str(), 0755);
  env.Set("ORVENDA_RUNTIME_DIR", std::nullopt);
  env.Set("XDG_RUNTIME_DIR", std::nullopt);
  env.Set("HOME", home.string());
  const auto rt = desktop::RuntimeFolder();
  EXPECT_EQ(rt.parent_path(), home / ".cache" / "orvenda");
  EXPECT_TRUE(rt.filename().string().starts_with("runtime-")) << rt;
  struct stat st {};
  ASSERT_EQ(::stat(rt.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(desktop::RuntimeFolder(), rt);  // the same folder next time

  ::chmod((home / ".cache").c_str(), 0777);
  EXPECT_THROW(desktop::RuntimeFolder(), std::runtime_error);
  ::chmod((home / ".cache").c_str(), 0700);
  ::chmod(rt.c_str(), 0750);
  EXPECT_THROW(desktop::RuntimeFolder(), std::runtime_error);
}

// The lock belongs to the program folder: instances with different runtime folders still see
// each other, each program folder has its own, and nothing is left in the folder.
TEST_F(Runtime, TheFirstInstanceOnAFolderHoldsTheLockUntilItEnds) {
  const std::filesystem::path folder = dir.Path() / "Orvenda";
  const std::filesystem::path otherFolder = dir.Path() / "Copy";
  std::filesystem::create_directory(folder);
  std::filesystem::create_directory(otherFolder);
  auto first = std::make_unique<desktop::FolderLock>(folder);
  EXPECT_FALSE(first->PreviousInstanceRunning());
  env.Set("ORVENDA_RUNTIME_DIR", (dir.Path() / "rt2").string());
  desktop::FolderLock second(folder);
  EXPECT_TRUE(second.PreviousInstanceRunning());
  EXPECT_EQ(second.Error(), "");
  EXPECT_FALSE(desktop::FolderLock(otherFolder).PreviousInstanceRunning());
  EXPECT_TRUE(std::filesystem::is_empty(folder));
  first.reset();
  desktop::FolderLock third(folder);
  EXPECT_FALSE(third.PreviousInstanceRunning());
}

TEST_F(Runtime, WithoutTheLockTheInstanceFailsClosedAndSaysWhy) {
  const std::filesystem::path missing = dir.Path() / "gone";
  desktop::FolderLock instance(missing);
  EXPECT_TRUE(instance.PreviousInstanceRunning());
  EXPECT_NE(instance.Error().find(missing.string()), std::string::npos) << instance.Error();
  EXPECT_NE(instance.Error().find(std::strerror(ENOENT)), std::string::npos) << instance.Error();
}

}  // namespace
