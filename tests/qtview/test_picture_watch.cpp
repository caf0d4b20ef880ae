// When a program reads the files of its pictures again: a writer that keeps a file open and goes on
// writing is waited for only so long, and a file that changed between its reading and its watch is
// read again all the same.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QTimer>
#include <algorithm>
#include <fstream>
#include <string>

#include "forms/program.h"
#include "headless/temp_folder.h"
#include "headless/virtual_desktop.h"
#include "qtview/picture_watch.h"
#include "view_fixture.h"

namespace orvenda::view_test {
namespace {

QByteArray Png(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(qRgb(60, 200, 60));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(QImageWriter(&buffer, "PNG").write(image));
  return bytes;
}

// A program holding the picture of one file, its pictures followed by a watch.
class PictureWatchTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { TheApplication(); }
  PictureWatchTest()
      : session_(world_.Attach("Orvenda", folder_.Text())),
        program_("Orvenda", session_),
        file_((folder_.Path() / "picture.png").string()) {}

  // The picture at 400 by 300, read by the program and followed.
  PictureRef Load() {
    Write(Png(400, 300));
    PictureRef picture = program_.LoadPicture(file_);
    if (picture) watch_.Loaded(file_, picture->Now().file);
    return picture;
  }
  void Write(const QByteArray& bytes) {
    std::ofstream(file_, std::ios::binary | std::ios::trunc).write(bytes.constData(), bytes.size());
  }

  headless::TempProgramFolder folder_;
  headless::VirtualDesktop world_;
  headless::Session& session_;
  forms::Program program_;
  std::string file_;
  qtview::PictureWatch watch_{"Tester", [this] { return &program_; }};
};

// A writer that keeps the file open and writes it again every 50 ms, more often than it would have
// to stay quiet: the program keeps one record of the file however often it is woken, and reads the
// file again while the writer is still writing.
TEST_F(PictureWatchTest, AWriterThatGoesOnWritingIsWaitedForOnlySoLong) {
  const PictureRef picture = Load();
  ASSERT_TRUE(picture);
  const QByteArray larger = Png(460, 340);
  std::fstream into(file_, std::ios::binary | std::ios::in | std::ios::out);
  int writes = 0;
  QTimer writer;
  writer.setInterval(50);
  QObject::connect(&writer, &QTimer::timeout, [&] {
    into.seekp(0);
    into.write(larger.constData(), larger.size());
    into.flush();
    ++writes;
  });
  writer.start();
  size_t records = 0;
  const bool read = RunUntil(
      [&] {
        records = std::max(records, watch_.Written().size());
        return picture->Now().widthPx == 460;
      },
      4 * qtview::PictureWatch::kWriterLongestMs);
  EXPECT_TRUE(read) << "not read again after " << writes << " writes";
  EXPECT_GT(writes, 1);
  EXPECT_EQ(records, 1u) << "records of the one file written";
}

// The file written anew after the program read it and before the watch took it: the watch tells
// nothing of that, and the file is read again once quiet all the same.
TEST_F(PictureWatchTest, AFileChangedBeforeItIsFollowedIsReadAgain) {
  Write(Png(400, 300));
  const PictureRef picture = program_.LoadPicture(file_);
  ASSERT_TRUE(picture);
  Write(Png(460, 340));
  watch_.Loaded(file_, picture->Now().file);
  EXPECT_TRUE(RunUntil([&] { return picture->Now().widthPx == 460; }));
}

}  // namespace
}  // namespace orvenda::view_test
