// Writes the pictures the picture benchmarks draw, drawn here rather than taken from anywhere: a
// JPEG, or a PNG when FILE ends in ".png":
//   picture_maker FILE WIDTH HEIGHT [--noise] [--grain N] [--progressive] [--quality N]
//                 [--interlaced] [--filter N] [--huffman] [--run-on BYTES]
// --noise        every pixel its own random colour (a file of about a byte a pixel at quality
//                100); without it, soft bands of colour with a little grain
// --grain N      1..27: the bands' grain goes N up or down, as a photo's fine detail does (8 at
//                quality 92 makes a file of about two bits a pixel, as a phone's photo)
// --progressive  written as a progressive JPEG (scans of growing detail)
// --quality N    1..100, 90 unless given (JPEG only)
// The PNG options write the PNG here, its rows through zlib, in place of Qt's writer:
// --interlaced   its rows in the seven passes of Adam7
// --filter N     every row filtered by the filter N (0 none, 1 sub, 2 up, 3 average, 4 Paeth);
//                4 unless given
// --huffman      compressed by Huffman codes alone, without repeats (a byte a code)
// --run-on BYTES its compressed rows run on past the picture by this many zero bytes
#include <zlib.h>

#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: picture_maker FILE WIDTH HEIGHT [--noise] [--grain N] [--progressive] "
               "[--quality N] [--interlaced] [--filter N] [--huffman] [--run-on BYTES]\n");
  return 2;
}

// How a PNG is written here.
struct PngWay {
  bool interlaced = false;
  int filter = 4;
  bool huffman = false;
  uint64_t runOn = 0;
};

void Be32(std::string& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(v >> shift));
}

void Chunk(std::string& out, const char* type, const std::string& data) {
  Be32(out, static_cast<uint32_t>(data.size()));
  const size_t at = out.size();
  out += type;
  out += data;
  Be32(out, static_cast<uint32_t>(
                crc32(0, reinterpret_cast<const Bytef*>(out.data() + at), out.size() - at)));
}

// The byte a filter puts in place of `x`, from the byte to its left `a`, above `b` and above-left
// `c`.
uint8_t Filtered(int filter, uint8_t x, uint8_t a, uint8_t b, uint8_t c) {
  switch (filter) {
    case 1:
      return x - a;
    case 2:
      return x - b;
    case 3:
      return x - static_cast<uint8_t>((a + b) / 2);
    case 4: {
      const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
      return x - (pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
    }
    default:
      return x;
  }
}

// Writes the picture (8 bits of red, green and blue) as a PNG the way given.
bool WritePng(const QString& file, const QImage& image, const PngWay& way) {
  z_stream z{};
  if (deflateInit2(&z, 6, Z_DEFLATED, 15, 8, way.huffman ? Z_HUFFMAN_ONLY : Z_DEFAULT_STRATEGY) !=
      Z_OK)
    return false;
  std::string compressed;
  std::vector<uint8_t> out(size_t{1} << 20);
  const auto feed = [&](const uint8_t* data, size_t n, int flush) {
    z.next_in = const_cast<Bytef*>(data);
    z.avail_in = static_cast<uInt>(n);
    do {
      z.next_out = out.data();
      z.avail_out = static_cast<uInt>(out.size());
      deflate(&z, flush);
      compressed.append(reinterpret_cast<const char*>(out.data()), out.size() - z.avail_out);
    } while (z.avail_out == 0);
  };
  struct Pass {
    int x0, dx, y0, dy;
  };
  const std::vector<Pass> passes =
      way.interlaced ? std::vector<Pass>{{0, 8, 0, 8}, {4, 8, 0, 8}, {0, 4, 4, 8}, {2, 4, 0, 4},
                                         {0, 2, 2, 4}, {1, 2, 0, 2}, {0, 1, 1, 2}}
                     : std::vector<Pass>{{0, 1, 0, 1}};
  const int width = image.width(), height = image.height();
  for (const Pass& pass : passes) {
    std::vector<uint8_t> above, row, filtered;
    for (int y = pass.y0; y < height; y += pass.dy) {
      row.clear();
      for (int x = pass.x0; x < width; x += pass.dx) {
        const uchar* px = image.constScanLine(y) + 3 * static_cast<ptrdiff_t>(x);
        row.insert(row.end(), px, px + 3);
      }
      if (row.empty()) break;
      if (above.size() != row.size()) above.assign(row.size(), 0);
      filtered.assign(1, static_cast<uint8_t>(way.filter));
      for (size_t i = 0; i < row.size(); ++i) {
        const uint8_t a = i >= 3 ? row[i - 3] : 0, c = i >= 3 ? above[i - 3] : 0;
        filtered.push_back(Filtered(way.filter, row[i], a, above[i], c));
      }
      feed(filtered.data(), filtered.size(), Z_NO_FLUSH);
      above.swap(row);
    }
  }
  if (way.runOn > 0) {
    // Zeros as runs, a piece at a time; what the rows left pending goes first.
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    deflateParams(&z, 9, Z_RLE);
    compressed.append(reinterpret_cast<const char*>(out.data()), out.size() - z.avail_out);
    const std::vector<uint8_t> zeros(size_t{64} << 20, 0);
    for (uint64_t left = way.runOn; left > 0;) {
      const size_t n = static_cast<size_t>(std::min<uint64_t>(left, zeros.size()));
      feed(zeros.data(), n, Z_NO_FLUSH);
      left -= n;
    }
  }
  feed(nullptr, 0, Z_FINISH);
  deflateEnd(&z);
  std::string png("\x89PNG\r\n\x1a\n", 8);
  std::string header;
  Be32(header, static_cast<uint32_t>(width));
  Be32(header, static_cast<uint32_t>(height));
  header += std::string("\x08\x02\x00\x00", 4);
  header.push_back(way.interlaced ? 1 : 0);
  Chunk(png, "IHDR", header);
  for (size_t at = 0; at < compressed.size(); at += size_t{1} << 30)
    Chunk(png, "IDAT", compressed.substr(at, size_t{1} << 30));
  Chunk(png, "IEND", "");
  std::ofstream stream(file.toLocal8Bit().constData(), std::ios::binary);
  stream.write(png.data(), static_cast<std::streamsize>(png.size()));
  return static_cast<bool>(stream);
}

bool Number(const char* text, int low, int high, int& out) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (!end || *end || v < low || v > high) return false;
  out = static_cast<int>(v);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 4) return Usage();
  int width = 0, height = 0, quality = 90, grainSpan = 0;
  bool noise = false, progressive = false, ownPng = false;
  PngWay way;
  if (!Number(argv[2], 1, 65535, width) || !Number(argv[3], 1, 65535, height)) return Usage();
  for (int i = 4; i < argc; ++i) {
    if (std::strcmp(argv[i], "--noise") == 0) {
      noise = true;
    } else if (std::strcmp(argv[i], "--progressive") == 0) {
      progressive = true;
    } else if (std::strcmp(argv[i], "--grain") == 0 && i + 1 < argc &&
               Number(argv[i + 1], 1, 27, grainSpan)) {
      ++i;
    } else if (std::strcmp(argv[i], "--quality") == 0 && i + 1 < argc &&
               Number(argv[i + 1], 1, 100, quality)) {
      ++i;
    } else if (std::strcmp(argv[i], "--interlaced") == 0) {
      ownPng = way.interlaced = true;
    } else if (std::strcmp(argv[i], "--filter") == 0 && i + 1 < argc &&
               Number(argv[i + 1], 0, 4, way.filter)) {
      ownPng = true;
      ++i;
    } else if (std::strcmp(argv[i], "--huffman") == 0) {
      ownPng = way.huffman = true;
    } else if (std::strcmp(argv[i], "--run-on") == 0 && i + 1 < argc) {
      char* end = nullptr;
      way.runOn = std::strtoull(argv[++i], &end, 10);
      if (!end || *end) return Usage();
      ownPng = true;
    } else {
      return Usage();
    }
  }
  QImage image(width, height, QImage::Format_RGB888);
  if (image.isNull()) {
    std::fprintf(stderr, "picture_maker: no memory for %d x %d pixels\n", width, height);
    return 1;
  }
  uint32_t seed = 2026;
  const auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
  for (int y = 0; y < height; ++y) {
    uchar* line = image.scanLine(y);
    for (int x = 0; x < width; ++x) {
      uchar* px = line + 3 * static_cast<ptrdiff_t>(x);
      if (noise) {
        const uint32_t r = next();
        px[0] = static_cast<uchar>(r >> 24);
        px[1] = static_cast<uchar>(r >> 16);
        px[2] = static_cast<uchar>(r >> 8);
        continue;
      }
      const double u = static_cast<double>(x) / width, v = static_cast<double>(y) / height;
      const int grain = grainSpan > 0 ? static_cast<int>(next() % (2 * grainSpan + 1)) - grainSpan
                                      : static_cast<int>(next() >> 30) - 2;
      px[0] = static_cast<uchar>(std::lround(127 + 100 * std::sin(9 * u + 3 * v)) + grain);
      px[1] = static_cast<uchar>(std::lround(127 + 100 * std::sin(7 * v - 2 * u)) + grain);
      px[2] = static_cast<uchar>(std::lround(127 + 100 * std::cos(5 * (u + v))) + grain);
    }
  }
  const QString file = QString::fromLocal8Bit(argv[1]);
  if (ownPng) {
    if (!file.endsWith(".png", Qt::CaseInsensitive)) return Usage();
    if (!WritePng(file, image, way)) {
      std::fprintf(stderr, "picture_maker: cannot write %s\n", argv[1]);
      return 1;
    }
    return 0;
  }
  QImageWriter writer(file, file.endsWith(".png", Qt::CaseInsensitive) ? "PNG" : "JPG");
  writer.setQuality(quality);
  writer.setProgressiveScanWrite(progressive);
  if (!writer.write(image)) {
    std::fprintf(stderr, "picture_maker: %s\n", writer.errorString().toLocal8Bit().constData());
    return 1;
  }
  return 0;
}
