// How long the view takes to draw a picture file from nothing kept, in CPU seconds of the one
// thread that draws, as the running program draws it:
//   picture_decode [--rounds N] FILE...
// Each file is loaded as a background is (recognised from its head, refused or taken), then drawn
// afresh N times (3 unless given): stretched smoothly over the main window's background
// (721 x 449 pixels, the way the background, the skins and Velmora's preview are drawn), and
// decoded whole (at most 4096 x 4096 pixels' worth, a JPEG at the eighth that fits, the way an
// icon, a cursor or a picture drawn at its own size in a smaller window is); and what, of each
// decode, readying the file's bytes for the decoder takes (a PNG's rows inflated first, no further
// than its header states). Prints the median of each, with the picture's size (and "undecoded"
// when its header was taken and the view found no picture in it, such as a PNG whose rows run on),
// or that it was refused. A signal that comes while a picture is drawn is handled once the drawing
// has ended.
#include <time.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "desktop/pictures.h"
#include "qtview/pictures.h"

namespace {

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The median CPU seconds of `rounds` runs of `draw`, each from nothing kept: given the picture
// afresh, as a program that has just loaded it, of which the view holds nothing yet, and what it
// decoded given back after each run, as the view gives back what has not been drawn from for a
// while.
double Median(int rounds, const orvenda::forms::PictureReading& read,
              const std::function<void(const orvenda::forms::PictureRef&)>& draw) {
  std::vector<double> seconds;
  orvenda::qtview::ReleaseIdlePictures(0);
  for (int k = 0; k < rounds; ++k) {
    const auto picture = std::make_shared<const orvenda::forms::Picture>(read);
    const double start = ThreadSeconds();
    draw(picture);
    seconds.push_back(ThreadSeconds() - start);
    orvenda::qtview::ReleaseIdlePictures(0);
  }
  std::sort(seconds.begin(), seconds.end());
  return seconds[seconds.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  int rounds = 3;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
      rounds = std::max(1, std::atoi(argv[++i]));
    } else {
      files.emplace_back(argv[i]);
    }
  }
  if (files.empty()) {
    std::fprintf(stderr, "usage: picture_decode [--rounds N] FILE...\n");
    return 2;
  }
  std::printf("%-40s %-24s %12s %12s %12s\n", "file", "picture", "stretched s", "whole s",
              "readied s");
  for (const std::string& file : files) {
    const std::string name = file.substr(file.find_last_of('/') + 1);
    const std::optional<orvenda::forms::PictureReading> read =
        orvenda::desktop::ReadPicture(file).picture;
    if (!read) {
      std::printf("%-40s %-24s\n", name.c_str(), "refused");
      continue;
    }
    std::string what = std::to_string(read->widthPx) + "x" + std::to_string(read->heightPx);
    QImage window(721, 449, QImage::Format_RGB32);
    const double stretched = Median(rounds, *read, [&](const orvenda::forms::PictureRef& picture) {
      QPainter p(&window);
      p.setRenderHint(QPainter::SmoothPixmapTransform);
      orvenda::qtview::DrawPictureIn(p, window.rect(), picture, QRegion(window.rect()));
    });
    bool decoded = false;
    const double whole = Median(rounds, *read, [&](const orvenda::forms::PictureRef& picture) {
      decoded = !orvenda::qtview::PixmapOf(picture).isNull();
    });
    if (!decoded) what += " undecoded";
    // Of each decode: its file's bytes readied for the decoder (a PNG's rows inflated first).
    std::vector<uint8_t> bytes;
    orvenda::desktop::ReadPicture(file, &bytes);
    std::vector<double> seconds;
    for (int k = 0; k < rounds; ++k) {
      std::vector<uint8_t> copy = bytes;
      const double start = ThreadSeconds();
      orvenda::desktop::ReadyForDecoding(copy);
      seconds.push_back(ThreadSeconds() - start);
    }
    std::sort(seconds.begin(), seconds.end());
    std::printf("%-40s %-24s %12.3f %12.3f %12.3f\n", name.c_str(), what.c_str(), stretched, whole,
                seconds[seconds.size() / 2]);
    std::fflush(stdout);
  }
  orvenda::qtview::ReleaseIdlePictures(0);
  return 0;
}
