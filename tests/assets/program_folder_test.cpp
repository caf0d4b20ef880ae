// What the installation ships: every file the main program checks for at start (the three
// executables are built by their own targets and checked elsewhere), in a form the programs
// can read: pictures as baseline JPEG at the size of the window they fill, cursors and icons
// as ICO/CUR containers, sounds as PCM WAV, the data files as GBK line lists with CR LF.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Root of the staged assets; every path below is taken relative to it.
fs::path Folder() { return fs::path(ORV_ASSETS_STAGING); }

// Reads the whole file as bytes; a file that cannot be opened yields an empty string, which the
// later size checks then fail.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Little-endian: the bytes 0x34, 0x12 give 0x1234. Nothing is bounds-checked, so callers check the
// size first.
std::uint32_t U16(const std::string& b, size_t at) {
  return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8;
}

// Little-endian 32 bits from two 16-bit halves, the lower one first.
std::uint32_t U32(const std::string& b, size_t at) { return U16(b, at) | U16(b, at + 2) << 16; }

// Splits a line-list file at CR LF; fails the test on a lone CR or LF or a missing last CR LF.
std::vector<std::string> CrLfLines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    // A last line without CR LF is reported and dropped; an empty input gives no lines and no
    // failure.
    const size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) {
      ADD_FAILURE() << "the last line has no CR LF";
      break;
    }
    const std::string line = bytes.substr(start, end - start);
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "a lone CR or LF in: " << line;
    lines.push_back(line);
    start = end + 2;
  }
  return lines;
}

// Converts all input from GBK to UTF-8. A two-byte GBK character becomes at most three UTF-8
// bytes, so twice the input size is enough room; success needs no conversion error and every input
// byte consumed.
bool IsGbk(const std::string& bytes) {
  iconv_t cd = iconv_open("UTF-8", "GBK");
  // Where the system has no GBK converter, every file counts as not GBK.
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  std::string out(bytes.size() * 2 + 4, '\0');
  char* in = const_cast<char*>(bytes.data());
  size_t inLeft = bytes.size();
  char* o = out.data();
  size_t outLeft = out.size();
  const size_t result = iconv(cd, &in, &inLeft, &o, &outLeft);
  iconv_close(cd);
  return result != static_cast<size_t>(-1) && inLeft == 0;
}

// Turns \\bg\\love\\01.jpg into bg/love/01.jpg for joining to the folder; the first character, a
// backslash in every name here, is dropped.
std::string FromBackslashes(std::string name) {
  for (char& c : name)
    if (c == '\\') c = '/';
  return name.substr(1);
}

TEST(ProgramFolder, HoldsEveryRequiredFileBesideTheExecutables) {
  std::vector<std::string> names;
  // Zero-pads to two digits: 1 gives 01, 10 stays 10; the two groups below stay under 10 and
  // prefix 0 directly.
  for (int i = 1; i <= 10; ++i)
    names.push_back("\\bg\\flower\\" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".jpg");
  for (int i = 1; i <= 13; ++i)
    names.push_back("\\bg\\love\\" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".jpg");
  for (int i = 1; i <= 4; ++i) names.push_back("\\bg\\hill&water\\0" + std::to_string(i) + ".jpg");
  for (int i = 1; i <= 8; ++i) names.push_back("\\bg\\animal\\0" + std::to_string(i) + ".jpg");
  for (const char* n : {"\\bg\\background\\01.jpg",
                        "\\bg\\background\\02.jpg",
                        "\\menu.dll",
                        "\\cur&ico\\CNFNOT.ico",
                        "\\cur&ico\\FOLDER02.ico",
                        "\\cur&ico\\FOLDRS02.ico",
                        "\\cur&ico\\H_POINT.cur",
                        "\\cur&ico\\MALET.cur",
                        "\\cur&ico\\point.cur",
                        "\\class1.dat",
                        "\\class2.dat",
                        "\\critical.bin",
                        "\\12text.dll",
                        "\\zordz1.dat",
                        "\\zordz2.dat",
                        "\\zorsz1.dat",
                        "\\zorsz2.dat",
                        "\\CAMERA.wav",
                        "\\Start.wav",
                        "\\value.zor",
                        "\\timein.wav"})
    names.push_back(n);
  ASSERT_EQ(names.size(), 56u);  // the 58 required files less Velmora.exe and Tindrel.exe
  for (const std::string& name : names)
    EXPECT_TRUE(fs::is_regular_file(Folder() / FromBackslashes(name))) << name;
}

// A data file and the number of lines the programs read from it; the file may hold more.
struct ListFile {
  const char* name;
  size_t itemsUsed;
};

TEST(ProgramFolder, DataFilesAreGbkLineListsLongEnoughForEveryItem) {
  const ListFile files[] = {{"class1.dat", 40}, {"critical.bin", 37}, {"12text.dll", 54},
                            {"class2.dat", 35}, {"zordz1.dat", 35},   {"zordz2.dat", 35},
                            {"zorsz1.dat", 35}, {"zorsz2.dat", 35},   {"value.zor", 12},
                            {"menu.dll", 39}};
  for (const ListFile& f : files) {
    // Names the file in every failure from this loop.
    SCOPED_TRACE(f.name);
    const std::string bytes = ReadBytes(Folder() / f.name);
    EXPECT_TRUE(IsGbk(bytes));
    EXPECT_GE(CrLfLines(bytes).size(), f.itemsUsed);
  }
}

TEST(ProgramFolder, FirstValuesAreReadableByThePrograms) {
  // Each store line must be exactly 0 or 1, with no blank around it.
  for (const std::string& flag : CrLfLines(ReadBytes(Folder() / "critical.bin")))
    EXPECT_TRUE(flag == "0" || flag == "1") << "flag '" << flag << "'";

  const std::vector<std::string> colours = CrLfLines(ReadBytes(Folder() / "value.zor"));
  ASSERT_GE(colours.size(), 12u);
  for (size_t i = 0; i < 12; ++i) {
    // Each of the first 12 lines must be one to three digits, with a value of at most 255.
    EXPECT_TRUE(std::regex_match(colours[i], std::regex("[0-9]{1,3}"))) << colours[i];
    EXPECT_LE(std::stoi(colours[i]), 255);
  }

  const std::vector<std::string> names = CrLfLines(ReadBytes(Folder() / "menu.dll"));
  // Only the first 39 names must be non-empty; a shorter file is not failed here.
  for (size_t i = 0; i < 39 && i < names.size(); ++i)
    EXPECT_FALSE(names[i].empty()) << "line " << i;

  const std::vector<std::string> texts = CrLfLines(ReadBytes(Folder() / "12text.dll"));
  ASSERT_GE(texts.size(), 54u);
  // The week of term is counted from the anchor date in the short date form.
  EXPECT_TRUE(std::regex_match(texts[41], std::regex("[0-9]{4}-[1-9][0-9]?-[1-9][0-9]?")))
      << texts[41];
  // The background lies below bg, the two skins below the program folder.
  EXPECT_TRUE(fs::is_regular_file(Folder() / "bg" / FromBackslashes(texts[20]))) << texts[20];
  EXPECT_TRUE(fs::is_regular_file(Folder() / FromBackslashes(texts[42]))) << texts[42];
  EXPECT_TRUE(fs::is_regular_file(Folder() / FromBackslashes(texts[43]))) << texts[43];
}

struct JpegSize {
  // Stays false with zero size when no frame header is found.
  bool baseline = false;
  std::uint32_t width = 0, height = 0;
};

// Walks the marker segments after the start-of-image bytes FF D8. Markers C0 to CF, less C4, C8
// and CC, start a frame; only C0 is baseline. The frame stores the height at segment offset 5 and
// the width at 7, both big-endian.
JpegSize ReadJpegFrame(const std::string& b) {
  JpegSize size;
  if (b.size() < 4 || static_cast<std::uint8_t>(b[0]) != 0xFF ||
      static_cast<std::uint8_t>(b[1]) != 0xD8)
    return size;
  size_t at = 2;
  // The bound keeps all nine bytes read from a frame header inside the data; a byte other than FF
  // ends the walk.
  while (at + 9 < b.size() && static_cast<std::uint8_t>(b[at]) == 0xFF) {
    const std::uint8_t marker = static_cast<std::uint8_t>(b[at + 1]);
    const std::uint32_t length =
        static_cast<std::uint8_t>(b[at + 2]) << 8 | static_cast<std::uint8_t>(b[at + 3]);
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      size.baseline = marker == 0xC0;
      size.height =
          static_cast<std::uint8_t>(b[at + 5]) << 8 | static_cast<std::uint8_t>(b[at + 6]);
      size.width = static_cast<std::uint8_t>(b[at + 7]) << 8 | static_cast<std::uint8_t>(b[at + 8]);
      return size;
    }
    // Skips the two marker bytes plus the segment length, which counts its own two length bytes.
    at += 2 + length;
  }
  return size;
}

TEST(ProgramFolder, PicturesAreBaselineJpegsSizedForTheirWindows) {
  for (const auto& entry : fs::recursive_directory_iterator(Folder() / "bg")) {
    if (!entry.is_regular_file()) continue;
    const std::string rel = fs::relative(entry.path(), Folder()).generic_string();
    SCOPED_TRACE(rel);
    const JpegSize frame = ReadJpegFrame(ReadBytes(entry.path()));
    EXPECT_TRUE(frame.baseline);
    // Every picture must fit the main window unless it is one of the two skins named below.
    std::uint32_t w = 721, h = 449;                       // the main window's background
    if (rel == "bg/background/01.jpg") w = 209, h = 265;  // the course-reminder window
    if (rel == "bg/background/02.jpg") w = 121, h = 297;  // the main menu
    EXPECT_EQ(frame.width, w);
    EXPECT_EQ(frame.height, h);
  }
}

struct IconFile {
  const char* name;
  // Matches the type field of the file header.
  std::uint32_t type;  // 1 icon, 2 cursor
};

// The header holds a zero word, the type and an image count of at least one; the first directory
// entry follows at 6 with width, height, hot spot, size and offset. The image must be PNG or a
// 40-byte bitmap header of width 32 and height 64, colour rows plus mask rows.
TEST(ProgramFolder, CursorsAndIconsAreWellFormed32PixelImages) {
  const IconFile files[] = {
      {"cur&ico/CNFNOT.ico", 1},   {"cur&ico/FOLDER02.ico", 1}, {"cur&ico/FOLDRS02.ico", 1},
      {"cur&ico/H_POINT.cur", 2},  {"cur&ico/MALET.cur", 2},    {"cur&ico/point.cur", 2},
      {"cur&ico/GRIDHAND.cur", 2}, {"cur&ico/HELPHAND.cur", 2}, {"icons/Clock.ico", 1}};
  for (const IconFile& f : files) {
    SCOPED_TRACE(f.name);
    const std::string b = ReadBytes(Folder() / f.name);
    ASSERT_GE(b.size(), 22u);
    EXPECT_EQ(U16(b, 0), 0u);
    EXPECT_EQ(U16(b, 2), f.type);
    ASSERT_GE(U16(b, 4), 1u);
    EXPECT_EQ(static_cast<std::uint8_t>(b[6]), 32);
    EXPECT_EQ(static_cast<std::uint8_t>(b[7]), 32);
    if (f.type == 2) {  // the hot spot lies on the cursor
      EXPECT_LT(U16(b, 10), 32u);
      EXPECT_LT(U16(b, 12), 32u);
    }
    const std::uint32_t bytes = U32(b, 14), offset = U32(b, 18);
    // Summed in 64 bits, so a large offset cannot wrap around and pass.
    ASSERT_LE(std::uint64_t{offset} + bytes, b.size());
    const bool png = b.compare(offset, 4, "\x89PNG") == 0;
    const bool dib = U32(b, offset) == 40 && U32(b, offset + 4) == 32 && U32(b, offset + 8) == 64;
    EXPECT_TRUE(png || dib);
  }
}

// The first image of a 32 x 32 cursor or icon file stored as a DIB with a palette: its colour
// count, hot spot, palette and, per pixel, its colour and whether it is transparent.
struct PalettedImage {
  // Reads the colour count, hot spot and image offset from the first directory entry, then the bit
  // count from the bitmap header. Rows pad to four bytes: 4 bits gives (128 + 31) / 32 * 4 = 16
  // bytes, 1 bit gives 4. The mask's 32 rows follow the colours at 4 bytes each.
  explicit PalettedImage(std::string bytes) : b(std::move(bytes)) {
    if (b.size() < 22) return;
    colours = static_cast<std::uint8_t>(b[8]);
    hotX = U16(b, 10);
    hotY = U16(b, 12);
    dib = U32(b, 18);
    if (dib + 40 > b.size()) return;
    bits = U16(b, dib + 14);
    const size_t paletteSize = bits <= 8 ? size_t{1} << bits : 0;
    const size_t colourStride = (32 * bits + 31) / 32 * 4;
    colourAt = dib + 40 + 4 * paletteSize;
    maskAt = colourAt + colourStride * 32;
    valid = U32(b, dib) == 40 && U32(b, dib + 4) == 32 && U32(b, dib + 8) == 64 &&
            maskAt + 4 * 32 <= b.size();
  }
  // Rows are stored bottom-up.
  bool Clear(int x, int y) const {
    // A set mask bit means transparent. Bit 7 of each byte is the leftmost pixel, and y 0 lies in
    // the last stored row; x 12 reads byte 1, shifted right by 3.
    const size_t at = maskAt + 4 * static_cast<size_t>(31 - y) + x / 8;
    return (static_cast<std::uint8_t>(b[at]) >> (7 - x % 8) & 1) != 0;
  }
  std::uint32_t Index(int x, int y) const {
    // At 4 bits, x 12 starts at bit 48, byte 6, shifted right by 8 - 4 - 0 = 4, so the high
    // nibble.
    const size_t row = colourAt + (32 * bits + 31) / 32 * 4 * static_cast<size_t>(31 - y);
    const int bit = x * static_cast<int>(bits);
    return static_cast<std::uint8_t>(b[row + bit / 8]) >> (8 - bits - bit % 8) & ((1u << bits) - 1);
  }
  // The pixel's colour as 0xRRGGBB.
  std::uint32_t Rgb(int x, int y) const {
    // Palette entries are stored blue, green, red, reserved, and are reordered into 0xRRGGBB.
    const size_t at = dib + 40 + 4 * Index(x, y);
    return static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 1])) << 8 |
           static_cast<std::uint8_t>(b[at]);
  }

  std::string b;
  bool valid = false;
  // colours is the directory entry's count and bits the bitmap's; the hand test requires colours
  // to equal 2 to the power bits.
  std::uint32_t colours = 0, hotX = 0, hotY = 0, bits = 0;
  size_t dib = 0, colourAt = 0, maskAt = 0;
};

struct HandCursor {
  const char* name;
  std::uint32_t bits;  // 1: two colours, 4: sixteen colours
  int hotX, hotY;
};

// The pointing hands: each a hand with a narrow raised finger whose tip is the hot spot, above a
// broad palm, in two colours (black outline, white hand) or sixteen.
TEST(ProgramFolder, PointingHandsHaveTheirColoursAndTheirFingertipAtTheHotSpot) {
  // Each hand's hot spot, at which the probes below are placed.
  const HandCursor hands[] = {{"point.cur", 4, 12, 1},
                              {"H_POINT.cur", 1, 10, 3},
                              {"GRIDHAND.cur", 1, 6, 0},
                              {"HELPHAND.cur", 1, 10, 3}};
  for (const HandCursor& h : hands) {
    SCOPED_TRACE(h.name);
    const PalettedImage c(ReadBytes(Folder() / "cur&ico" / h.name));
    ASSERT_TRUE(c.valid);
    EXPECT_EQ(c.bits, h.bits);
    EXPECT_EQ(c.colours, 1u << h.bits);
    EXPECT_EQ(c.hotX, static_cast<std::uint32_t>(h.hotX));
    EXPECT_EQ(c.hotY, static_cast<std::uint32_t>(h.hotY));
    // Probes relative to the hot spot: the tip and 8 pixels below it are opaque, 4 left and right
    // at 4 below are clear, the palm 6 right and 16 below is opaque, and the bottom-right corner
    // is clear. The probe above the tip is skipped where the tip lies on row 0.
    const int x = h.hotX, y = h.hotY;
    EXPECT_FALSE(c.Clear(x, y)) << "the fingertip";
    if (y > 0) {
      EXPECT_TRUE(c.Clear(x, y - 1)) << "above the fingertip";
    }
    EXPECT_FALSE(c.Clear(x, y + 8)) << "the finger";
    EXPECT_TRUE(c.Clear(x - 4, y + 4)) << "left of the finger";
    EXPECT_TRUE(c.Clear(x + 4, y + 4)) << "right of the finger";
    EXPECT_FALSE(c.Clear(x + 6, y + 16)) << "the palm";
    EXPECT_TRUE(c.Clear(31, 31));
    EXPECT_EQ(c.Rgb(31, 31), 0u) << "a transparent pixel leaves the screen as it is";
    if (h.bits == 1) {
      EXPECT_EQ(c.Rgb(x, y), 0u) << "the outline is black";
      EXPECT_EQ(c.Rgb(x + 6, y + 16), 0xFFFFFFu) << "the hand is white";
    }
  }
}

// The alarm window's clock: sixteen colours, round, with a light face and a dark centre.
TEST(ProgramFolder, TheAlarmClockIsASixteenColourIconOfAClockFace) {
  const PalettedImage c(ReadBytes(Folder() / "icons" / "Clock.ico"));
  ASSERT_TRUE(c.valid);
  EXPECT_EQ(U16(c.b, 2), 1u);
  EXPECT_EQ(c.bits, 4u);
  EXPECT_EQ(c.colours, 16u);
  // Both bottom corners are clear, as on a round face.
  EXPECT_TRUE(c.Clear(0, 31));
  EXPECT_TRUE(c.Clear(31, 31));
  EXPECT_FALSE(c.Clear(16, 17));
  // The low byte is blue and the top byte red: a dark centre, with a light face five rows above
  // it.
  EXPECT_LT(c.Rgb(16, 17) & 0xFF, 0x60u) << "the centre of the hands";
  EXPECT_GT(c.Rgb(16, 11) & 0xFF, 0xD0u) << "the face";
  EXPECT_GT(c.Rgb(16, 11) >> 16, 0xD0u) << "the face";
}

// Reads the canonical 44-byte header: format at 20, rate at 24, block size at 32, sample bits at
// 34, and the data chunk at 36. Length is the data bytes over the block size over the rate; mono
// 16-bit at 44100 Hz with 44100 bytes lasts 0.5 s.
TEST(ProgramFolder, SoundsAreShortPcmWaves) {
  for (const char* name : {"Start.wav", "CAMERA.wav", "timein.wav"}) {
    SCOPED_TRACE(name);
    const std::string b = ReadBytes(Folder() / name);
    ASSERT_GE(b.size(), 44u);
    EXPECT_EQ(b.substr(0, 4), "RIFF");
    EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(U16(b, 20), 1u);   // PCM
    EXPECT_EQ(U16(b, 34), 16u);  // bits per sample
    const std::uint32_t rate = U32(b, 24), blockAlign = U16(b, 32);
    ASSERT_EQ(b.substr(36, 4), "data");
    const std::uint32_t dataBytes = U32(b, 40);
    ASSERT_LE(44u + dataBytes, b.size());
    const double seconds = static_cast<double>(dataBytes) / blockAlign / rate;
    EXPECT_GE(seconds, 0.2);
    EXPECT_LE(seconds, 1.5);
    bool audible = false;
    // Audible means some 16-bit sample beyond ±3000; the scan stops at the first one.
    for (size_t i = 44; i + 1 < 44 + dataBytes && !audible; i += 2) {
      const auto sample = static_cast<std::int16_t>(U16(b, i));
      audible = sample > 3000 || sample < -3000;
    }
    EXPECT_TRUE(audible);
  }
}

}  // namespace
