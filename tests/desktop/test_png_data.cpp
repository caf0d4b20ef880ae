// A PNG's compressed rows are inflated no further than its header states before it is decoded, and
// the other compressed chunks a decoder would inflate are hidden from it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "desktop/pictures.h"
#include "desktop/png_data.h"
#include "support/large_pictures.h"
#include "support/png_files.h"

using namespace orvenda;
using test::Compressed;
using test::PngOf;
using test::PngRowsOf;
using test::TestRgba;

namespace {

std::span<const uint8_t> Span(const std::string& s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}
std::vector<uint8_t> Vec(const std::string& s) { return {s.begin(), s.end()}; }

// A pixel of `bits` bits, from the test colours.
uint64_t Bits(uint32_t x, uint32_t y, int bits) {
  return TestRgba(x, y) >> 8 & ((bits >= 64 ? 0 : uint64_t{1} << bits) - 1);
}

// An icon (type 1) or cursor (type 2) file whose one image, right after the directory, is `image`;
// the directory says it takes `size` bytes (all of it when 0).
std::string IconOf(int type, const std::string& image, uint32_t size = 0) {
  std::string b(22, '\0');
  b[2] = static_cast<char>(type);
  b[4] = 1;
  const uint32_t stated = size != 0 ? size : static_cast<uint32_t>(image.size());
  for (int k = 0; k < 4; ++k) b[14 + k] = static_cast<char>(stated >> (8 * k));
  b[18] = 22;
  return b + image;
}

}  // namespace

// The rows are inflated as a decoder finds them, and never more than the header states and a byte
// more: a stream that comes to exactly the rows and ends there is whole; one that goes on past
// them (by a byte or by gigabytes), falls short, is cut off, never ends, is damaged, or is broken
// up by another chunk before its end is not.
TEST(PngData, RowsAreInflatedNoFurtherThanTheHeaderStates) {
  const std::string rgba = PngRowsOf(37, 23, 32, false, TestRgba);
  const std::string adam7 = PngRowsOf(37, 23, 32, true, TestRgba);
  const std::string packed = Compressed(rgba);
  const size_t third = packed.size() / 3;
  std::string damaged = packed;
  damaged.back() = static_cast<char>(damaged.back() ^ 1);  // the check value
  const std::string plain = PngOf(37, 23, 8, 6, 0, {{"IDAT", packed}});
  const auto rowsOf = [](uint32_t w, uint32_t h, int bits, bool interlaced) {
    return PngRowsOf(w, h, bits, interlaced,
                     [&](uint32_t x, uint32_t y) { return Bits(x, y, bits); });
  };
  const struct {
    const char* name;
    std::string png;
    bool whole;
    uint64_t stated;  // 0: the header is no picture's
  } cases[] = {
      {"RGBA, 37x23", plain, true, rgba.size()},
      {"RGBA, 37x23, interlaced", PngOf(37, 23, 8, 6, 1, {{"IDAT", Compressed(adam7)}}), true,
       adam7.size()},
      {"RGBA, 1x1, interlaced",
       PngOf(1, 1, 8, 6, 1, {{"IDAT", Compressed(rowsOf(1, 1, 32, true))}}), true, 5},
      {"grey of 1 bit, 13x7, interlaced",
       PngOf(13, 7, 1, 0, 1, {{"IDAT", Compressed(rowsOf(13, 7, 1, true))}}), true,
       rowsOf(13, 7, 1, true).size()},
      {"palette of 4 bits, 9x3",
       PngOf(9, 3, 4, 3, 0, {{"IDAT", Compressed(rowsOf(9, 3, 4, false))}}), true,
       rowsOf(9, 3, 4, false).size()},
      {"grey and alpha of 16 bits, 5x6, interlaced",
       PngOf(5, 6, 16, 4, 1, {{"IDAT", Compressed(rowsOf(5, 6, 32, true))}}), true,
       rowsOf(5, 6, 32, true).size()},
      {"RGB of 16 bits, 3x2",
       PngOf(3, 2, 16, 2, 0, {{"IDAT", Compressed(rowsOf(3, 2, 48, false))}}), true,
       rowsOf(3, 2, 48, false).size()},
      {"split across IDAT chunks, one empty, a chunk of another kind before them",
       PngOf(37, 23, 8, 6, 0,
             {{"tEXt", std::string("Title\0x", 7)},
              {"IDAT", packed.substr(0, third)},
              {"IDAT", ""},
              {"IDAT", packed.substr(third, third)},
              {"IDAT", packed.substr(2 * third)}}),
       true, rgba.size()},
      {"an IDAT chunk more after the stream's end",
       PngOf(37, 23, 8, 6, 0, {{"IDAT", packed}, {"IDAT", Compressed(rgba)}}), true, rgba.size()},
      {"run on by a byte", PngOf(37, 23, 8, 6, 0, {{"IDAT", Compressed(rgba + '\0')}}), false,
       rgba.size()},
      {"run on by 10 GB", test::RunOnPng(64, 64, uint64_t{10} << 30), false, 64 * (1 + 64 * 3)},
      {"a byte short", PngOf(37, 23, 8, 6, 0, {{"IDAT", Compressed(rgba.substr(1))}}), false,
       rgba.size()},
      {"cut off in its IDAT chunk", plain.substr(0, plain.size() / 2), false, rgba.size()},
      {"a stream that never ends", PngOf(37, 23, 8, 6, 0, {{"IDAT", Compressed(rgba, false)}}),
       false, rgba.size()},
      {"its check value damaged", PngOf(37, 23, 8, 6, 0, {{"IDAT", damaged}}), false, rgba.size()},
      {"a chunk of another kind between its IDAT chunks before the stream's end",
       PngOf(37, 23, 8, 6, 0,
             {{"IDAT", packed.substr(0, third)},
              {"tEXt", std::string("Title\0x", 7)},
              {"IDAT", packed.substr(third)}}),
       false, rgba.size()},
      {"no IDAT chunk", PngOf(37, 23, 8, 6, 0, {}), false, rgba.size()},
      {"RGB of 4 bits", PngOf(37, 23, 4, 2, 0, {{"IDAT", packed}}), false, 0},
      {"palette of 16 bits", PngOf(37, 23, 16, 3, 0, {{"IDAT", packed}}), false, 0},
      {"an interlace method of 2", PngOf(37, 23, 8, 6, 2, {{"IDAT", packed}}), false, 0},
      {"a width of 0", PngOf(0, 23, 8, 6, 0, {{"IDAT", packed}}), false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const desktop::PngRows rows = desktop::InflatePngRows(Span(c.png));
    EXPECT_EQ(rows.whole, c.whole);
    EXPECT_EQ(rows.stated, c.stated);
    EXPECT_LE(rows.inflated, rows.stated + 1) << "inflated past the rows and a byte";
    if (c.whole) {
      EXPECT_EQ(rows.inflated, rows.stated);
    }
  }
}

// The chunks a decoder would inflate besides the rows become private chunks of the same length
// whose check values hold; every other byte stays as it was, the rows whole.
TEST(PngData, CompressedTextAndColourProfilesAreHiddenFromTheDecoder) {
  const std::string text = Compressed(std::string(100000, 'x'));
  std::string png =
      PngOf(37, 23, 8, 6, 0,
            {{"iCCP", std::string("icc\0\0", 5) + text},
             {"tEXt", std::string("Title\0x", 7)},
             {"zTXt", std::string("Comment\0\0", 9) + text},
             {"IDAT", Compressed(PngRowsOf(37, 23, 32, false, TestRgba))},
             {"iTXt", std::string("Comment\0\1\0\0\0", 12) + text},
             {"IEND", ""},
             {"zTXt", std::string("After\0\0", 7) + text}});  // past the end: read by no decoder
  const std::string before = png;
  std::vector<uint8_t> bytes = Vec(png);
  EXPECT_EQ(desktop::HidePngExtras(bytes), 3);
  EXPECT_TRUE(desktop::InflatePngRows(bytes).whole);

  // The chunks one after another: their types, and whether each one's check value holds.
  std::vector<std::string> types;
  for (size_t at = 8; at + 12 <= bytes.size();) {
    const std::string chunk(bytes.begin() + static_cast<ptrdiff_t>(at),
                            bytes.begin() + static_cast<ptrdiff_t>(at) + 8);
    const uint32_t length = (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) |
                            (uint32_t{bytes[at + 2]} << 8) | bytes[at + 3];
    const std::string typeAndData(bytes.begin() + static_cast<ptrdiff_t>(at) + 4,
                                  bytes.begin() + static_cast<ptrdiff_t>(at + 8 + length));
    const std::string check(bytes.begin() + static_cast<ptrdiff_t>(at + 8 + length),
                            bytes.begin() + static_cast<ptrdiff_t>(at + 12 + length));
    EXPECT_EQ(check, test::png_detail::Be32(test::png_detail::Crc(typeAndData)))
        << "the check value of " << typeAndData.substr(0, 4);
    types.push_back(typeAndData.substr(0, 4));
    at += 12 + length;
  }
  EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "skIp", "tEXt", "skIp", "IDAT", "skIp", "IEND",
                                             "zTXt", "IEND"}));
  // Apart from the hidden chunks' types and check values, every byte is as it was.
  size_t differing = 0;
  for (size_t k = 0; k < before.size(); ++k)
    differing += bytes[k] != static_cast<uint8_t>(before[k]);
  EXPECT_LE(differing, 3u * 8);
}

// A picture file's bytes readied for their decoder: the PNG of a PNG file, or of an icon's or a
// cursor's first image as far as the directory says it goes, is refused when its rows are not
// whole, and keeps its bytes (but for chunks hidden) when they are; other pictures stay as they
// are.
TEST(PngData, APictureFileIsReadiedForDecodingByItsPng) {
  const std::string plain = test::TestRgbaPng(37, 23, false);
  const std::string runOn = test::RunOnPng(64, 64, uint64_t{1} << 30);
  const std::string bitmap(40 + 16 * 16 * 4 + 16 * 4, '\x10');
  const struct {
    const char* name;
    std::string bytes;
    bool ready;
  } cases[] = {
      {"a PNG", plain, true},
      {"a PNG whose rows run on", runOn, false},
      {"a PNG cut off", plain.substr(0, plain.size() - 40), false},
      {"an icon of a PNG", IconOf(1, plain), true},
      {"an icon of a PNG whose rows run on", IconOf(1, runOn), false},
      {"a cursor of a PNG whose rows run on", IconOf(2, runOn), false},
      {"an icon of a PNG the directory says is shorter than its rows",
       IconOf(1, plain, static_cast<uint32_t>(plain.size() / 2)), false},
      {"an icon of a PNG the directory says is longer than the file", IconOf(1, plain, 1u << 30),
       true},
      {"an icon of a bitmap", IconOf(1, bitmap), true},
      {"a JPEG's head", test::ProgressiveJpegHead(640, 480), true},
      {"bytes of no picture", std::string(100, 'x'), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> bytes = Vec(c.bytes);
    EXPECT_EQ(desktop::ReadyForDecoding(bytes), c.ready);
    if (c.ready) {
      EXPECT_EQ(bytes, Vec(c.bytes)) << "the bytes as they were";
    }
  }
  // A PNG of an icon has its compressed text hidden too.
  std::string withText = PngOf(37, 23, 8, 6, 0,
                               {{"zTXt", std::string("Comment\0\0", 9) + Compressed("text")},
                                {"IDAT", Compressed(PngRowsOf(37, 23, 32, false, TestRgba))}});
  std::vector<uint8_t> icon = Vec(IconOf(1, withText));
  ASSERT_TRUE(desktop::ReadyForDecoding(icon));
  EXPECT_EQ(std::string(icon.begin() + 22 + 33 + 4, icon.begin() + 22 + 33 + 8), "skIp");
}
