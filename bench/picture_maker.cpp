// Writes the pictures the picture benchmarks draw, drawn here rather than taken from anywhere: a
// JPEG, or a PNG when FILE ends in ".png":
//   picture_maker FILE WIDTH HEIGHT [--noise] [--grain N] [--progressive] [--quality N]
// --noise        every pixel its own random colour (a file of about a byte a pixel at quality
//                100); without it, soft bands of colour with a little grain
// --grain N      1..27: the bands' grain goes N up or down, as a photo's fine detail does (8 at
//                quality 92 makes a file of about two bits a pixel, as a phone's photo)
// --progressive  written as a progressive JPEG (scans of growing detail)
// --quality N    1..100, 90 unless given (JPEG only)
#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: picture_maker FILE WIDTH HEIGHT [--noise] [--grain N] [--progressive] "
               "[--quality N]\n");
  return 2;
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
  bool noise = false, progressive = false;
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
  QImageWriter writer(file, file.endsWith(".png", Qt::CaseInsensitive) ? "PNG" : "JPG");
  writer.setQuality(quality);
  writer.setProgressiveScanWrite(progressive);
  if (!writer.write(image)) {
    std::fprintf(stderr, "picture_maker: %s\n", writer.errorString().toLocal8Bit().constData());
    return 1;
  }
  return 0;
}
