// PNG files made byte by byte, holding what a test needs: rows of pixels packed as the format packs
// them, plain or interlaced, a compressed stream cut short, run on or split across chunks, and
// chunks of any kind before and after.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/large_pictures.h"

namespace orvenda::test {

// The rows of a picture of `width` by `height` pixels of `bits` bits each, as a PNG's compressed
// stream holds them: each row a filter byte (0: none) and its pixels' bits from the highest bit of
// a byte on, the last byte of a row filled up with zeros; an interlaced picture's rows pass by pass
// (Adam7: every eighth pixel of every eighth row, and so on), a pass that takes no pixel left out.
// `pixel(x, y)` gives each pixel's bits, its lowest `bits` taken.
inline std::string PngRowsOf(uint32_t width, uint32_t height, int bits, bool interlaced,
                             const std::function<uint64_t(uint32_t, uint32_t)>& pixel) {
  struct Pass {
    uint32_t x0, dx, y0, dy;
  };
  const std::vector<Pass> passes =
      interlaced ? std::vector<Pass>{{0, 8, 0, 8}, {4, 8, 0, 8}, {0, 4, 4, 8}, {2, 4, 0, 4},
                                     {0, 2, 2, 4}, {1, 2, 0, 2}, {0, 1, 1, 2}}
                 : std::vector<Pass>{{0, 1, 0, 1}};
  std::string rows;
  for (const Pass& pass : passes) {
    for (uint32_t y = pass.y0; y < height; y += pass.dy) {
      std::string row(1, '\0');
      int used = 8;  // bits of the row's last byte taken
      for (uint32_t x = pass.x0; x < width; x += pass.dx) {
        const uint64_t value = pixel(x, y);
        for (int k = bits - 1; k >= 0; --k) {
          if (used == 8) {
            row.push_back('\0');
            used = 0;
          }
          if ((value >> k) & 1) row.back() = static_cast<char>(row.back() | (0x80 >> used));
          ++used;
        }
      }
      if (row.size() > 1) rows += row;  // a pass of no pixel in a row has no row
    }
  }
  return rows;
}

// The bytes as a zlib stream; `finished` false leaves it without its last block and check value,
// a stream that never ends.
inline std::string Compressed(const std::string& bytes, bool finished = true) {
  z_stream z{};
  deflateInit(&z, Z_DEFAULT_COMPRESSION);
  std::string out(deflateBound(&z, bytes.size()) + 64, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  z.avail_in = static_cast<uInt>(bytes.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  deflate(&z, finished ? Z_FINISH : Z_SYNC_FLUSH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

// A PNG: its signature, its header (IHDR) with these fields, the chunks given (type and data) in
// their order, and its end (IEND).
inline std::string PngOf(uint32_t width, uint32_t height, int bitDepth, int colourType,
                         int interlace,
                         const std::vector<std::pair<std::string, std::string>>& chunks) {
  using png_detail::Be32;
  using png_detail::Chunk;
  std::string header = Be32(width) + Be32(height);
  for (const int field : {bitDepth, colourType, 0, 0, interlace})
    header += static_cast<char>(field);
  std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header);
  for (const auto& [type, data] : chunks) png += Chunk(type, data);
  return png + Chunk("IEND", "");
}

// The colour of pixel (x, y) of the test pictures, as red, green, blue and alpha bytes: neighbours
// differ, so that a pixel out of place shows.
inline uint64_t TestRgba(uint32_t x, uint32_t y) {
  return (uint64_t{(x * 7 + y) & 255} << 24) | (uint64_t{(y * 5) & 255} << 16) |
         (uint64_t{(x ^ y) & 255} << 8) | 255;
}

// An RGBA PNG of `width` by `height` pixels of TestRgba, its rows in one IDAT chunk.
inline std::string TestRgbaPng(uint32_t width, uint32_t height, bool interlaced) {
  return PngOf(width, height, 8, 6, interlaced ? 1 : 0,
               {{"IDAT", Compressed(PngRowsOf(width, height, 32, interlaced, TestRgba))}});
}

}  // namespace orvenda::test
