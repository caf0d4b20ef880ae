// Large pictures made in a moment, with few bytes: a black PNG of any size, one whose compressed
// rows run on past it by gigabytes, what a progressive JPEG of any size begins with, and a
// progressive JPEG of as many scans as asked.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace orvenda::test {

namespace png_detail {

// Bits packed as the compressed stream wants them: the first bit in a byte's lowest bit.
class Bits {
 public:
  // The `n` low bits of `value`, its lowest bit first.
  void Put(uint32_t value, int n) {
    for (int k = 0; k < n; ++k) Bit((value >> k) & 1);
  }
  // A code of the stream's alphabets, its highest bit first.
  void Code(uint32_t code, int n) {
    for (int k = n - 1; k >= 0; --k) Bit((code >> k) & 1);
  }
  void Zeros(uint64_t n) {
    while (n > 0 && used_ != 0) {
      Bit(0);
      --n;
    }
    bytes_.append(static_cast<size_t>(n / 8), '\0');
    for (uint64_t k = 0; k < n % 8; ++k) Bit(0);
  }
  std::string Done() {
    if (used_ != 0) bytes_.push_back(static_cast<char>(pending_));
    used_ = pending_ = 0;
    return std::move(bytes_);
  }

 private:
  void Bit(uint32_t b) {
    pending_ |= b << used_;
    if (++used_ == 8) {
      bytes_.push_back(static_cast<char>(pending_));
      used_ = pending_ = 0;
    }
  }
  std::string bytes_;
  uint32_t pending_ = 0;
  int used_ = 0;
};

inline uint32_t Crc(const std::string& bytes) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  uint32_t c = 0xFFFFFFFFu;
  for (const char b : bytes) c = table[(c ^ static_cast<uint8_t>(b)) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

inline std::string Be32(uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
          static_cast<char>(v)};
}

inline std::string Chunk(const std::string& type, const std::string& data) {
  return Be32(static_cast<uint32_t>(data.size())) + type + data + Be32(Crc(type + data));
}

// `n` zero bytes as a zlib stream: a zero, then copies of 258 bytes from one byte back, the rest
// as zeros. One block with its own codes: the copy of 258 bytes and its distance one bit each,
// a zero and the block's end two bits each.
inline std::string ZerosCompressed(uint64_t n) {
  Bits s;
  s.Put(1, 1);   // the last block
  s.Put(2, 2);   // with its own codes
  s.Put(29, 5);  // 286 lengths of letters and copy lengths
  s.Put(0, 5);   // one of distances
  s.Put(14, 4);  // 18 lengths of the lengths' code, in the stream's order:
  // 16 17 18 0 8 7 9 6 10 5 11 4 12 3 13 2 14 1: "18" (a run of zeros) in one bit, "1" and "2"
  // in two.
  for (const int length : {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2}) s.Put(length, 3);
  // Their codes: 18 -> 0, 1 -> 10, 2 -> 11.
  const auto length2 = [&] { s.Code(3, 2); };
  const auto length1 = [&] { s.Code(2, 2); };
  const auto zeros = [&](int run) {  // 11..138
    s.Code(0, 1);
    s.Put(run - 11, 7);
  };
  length2();  // the letter 0
  zeros(138);
  zeros(117);  // letters 1..255
  length2();   // the block's end, 256
  zeros(28);   // copy lengths 257..284
  length1();   // 285: a copy of 258 bytes
  length1();   // the distance 1
  // Codes: 285 -> 0, 0 -> 10, 256 -> 11; the distance -> 0.
  s.Code(2, 2);  // the first zero
  const uint64_t copies = n > 0 ? (n - 1) / 258 : 0;
  s.Zeros(2 * copies);
  for (uint64_t k = copies * 258 + (n > 0 ? 1 : 0); k < n; ++k) s.Code(2, 2);
  s.Code(3, 2);  // the block's end
  // Adler-32 of n zero bytes: the first sum stays 1, the second adds it n times.
  const auto adler = static_cast<uint32_t>((n % 65521) << 16 | 1);
  return std::string("\x78\x01", 2) + s.Done() + Be32(adler);
}

}  // namespace png_detail

// A black PNG of `width` by `height` pixels, eight bits for each of red, green and blue, whose
// compressed rows run on past them by `surplus` zero bytes, in the one stream that holds the rows.
// Its rows, all zero bytes, and the surplus are one run that the stream says in two bits for every
// 258 bytes: 4 GB of surplus take about 4 MB.
inline std::string RunOnPng(uint32_t width, uint32_t height, uint64_t surplus) {
  using namespace png_detail;
  const std::string header = Be32(width) + Be32(height) + std::string("\x08\x02\x00\x00\x00", 5);
  const uint64_t raw = uint64_t{height} * (1 + uint64_t{width} * 3);  // a filter byte a row
  return std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) +
         Chunk("IDAT", ZerosCompressed(raw + surplus)) + Chunk("IEND", "");
}

// A black PNG of `width` by `height` pixels, eight bits for each of red, green and blue: a
// picture of 20000 by 20000 pixels takes about a megabyte and is made without compressing 1.2 GB.
inline std::string BlackPng(uint32_t width, uint32_t height) { return RunOnPng(width, height, 0); }

// The markers of a progressive JPEG of `width` by `height` pixels up to its first scan, in the
// usual colour sampling (the brightness at twice the colours' resolution): what tells a program
// its kind and size. Its scans are left out.
inline std::string ProgressiveJpegHead(int width, int height) {
  std::string b = "\xFF\xD8";
  // The frame: 8-bit samples, the size, three colours, the first sampled two by two.
  b += std::string("\xFF\xC2\x00\x11\x08", 5);
  for (const int v : {height >> 8, height & 255, width >> 8, width & 255})
    b += static_cast<char>(v);
  b += std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
  // The first scan: the lowest frequency of all three colours.
  b += std::string("\xFF\xDA\x00\x0C\x03\x01\x00\x02\x00\x03\x00\x00\x00\x01", 14);
  return b;
}

// A grey progressive JPEG of `width` by `height` pixels, all one middle grey: a scan of its
// lowest frequency, then its other frequencies `acScans` times over, each scan a few bytes that
// say every block holds none of them (runs of up to 32767 blocks at a time). A decoder reads each
// of those scans over every block of the picture.
inline std::string ManyScanJpeg(int width, int height, int acScans) {
  // Bits as a JPEG's compressed data holds them: the first bit in a byte's highest bit, a byte of
  // all ones followed by a zero byte.
  const auto data = [](const std::vector<std::pair<uint32_t, int>>& codes) {
    std::string out;
    uint32_t byte = 0;
    int used = 0;
    const auto bit = [&](uint32_t b) {
      byte = (byte << 1) | b;
      if (++used == 8) {
        out.push_back(static_cast<char>(byte));
        if (byte == 0xFF) out.push_back('\0');
        byte = 0;
        used = 0;
      }
    };
    for (const auto& [value, n] : codes)
      for (int k = n - 1; k >= 0; --k) bit((value >> k) & 1);
    while (used != 0) bit(1);
    return out;
  };
  std::string b = "\xFF\xD8";
  const auto segment = [&](uint8_t marker, const std::string& body) {
    const size_t length = body.size() + 2;
    b += static_cast<char>(0xFF);
    b += static_cast<char>(marker);
    b += static_cast<char>(length >> 8);
    b += static_cast<char>(length & 255);
    b += body;
  };
  segment(0xDB, std::string(1, '\0') + std::string(64, '\1'));  // quantisation: all ones
  segment(0xC2, std::string{8, static_cast<char>(height >> 8), static_cast<char>(height & 255),
                            static_cast<char>(width >> 8), static_cast<char>(width & 255), 1, 1,
                            0x11, 0});
  // One code of one bit in each table: no difference of the lowest frequency, and a run of blocks
  // of no other frequency (its length in the 14 bits after it, above 16383).
  std::string oneCode(16, '\0');
  oneCode[0] = 1;
  segment(0xC4, std::string(1, '\x00') + oneCode + std::string(1, '\x00'));
  segment(0xC4, std::string(1, '\x10') + oneCode + std::string(1, '\xE0'));
  const int64_t blocks = int64_t{(width + 7) / 8} * ((height + 7) / 8);
  segment(0xDA, std::string{1, 1, 0x00, 0, 0, 0});
  b += data(std::vector<std::pair<uint32_t, int>>(static_cast<size_t>(blocks), {0, 1}));
  std::vector<std::pair<uint32_t, int>> runs;
  for (int64_t left = blocks; left > 0;) {
    const int64_t run = std::clamp<int64_t>(left, 16384, 32767);
    runs.push_back({0, 1});
    runs.push_back({static_cast<uint32_t>(run - 16384), 14});
    left -= run;
  }
  const std::string none = data(runs);
  for (int k = 0; k < acScans; ++k) {
    segment(0xDA, std::string{1, 1, 0x00, 1, 63, 0});
    b += none;
  }
  return b + "\xFF\xD9";
}

}  // namespace orvenda::test
