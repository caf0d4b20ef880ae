#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "desktop/pictures.h"
#include "desktop/runtime.h"
#include "headless/temp_folder.h"

using namespace orvenda;

namespace {

std::vector<uint8_t> Bytes(std::initializer_list<int> b) {
  std::vector<uint8_t> out;
  for (int x : b) out.push_back(static_cast<uint8_t>(x));
  return out;
}

TEST(Pictures, RecognisedByTheirHeadersWithTheirSize) {
  // A JPEG: SOI, an APP0 segment, then SOF0 with height 480 and width 640.
  auto jpeg = Bytes({0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x00, 0x00, 0xFF, 0xC0,
                     0x00, 0x11, 0x08, 0x01, 0xE0, 0x02, 0x80, 0x03, 0,    0,
                     0,    0,    0,    0,    0,    0,    0,    0,    0,    0});
  auto p = desktop::RecognisePicture("x.jpg", jpeg);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->kind, forms::Picture::Kind::Jpeg);
  EXPECT_EQ(p->widthPx, 640);
  EXPECT_EQ(p->heightPx, 480);

  auto gif = Bytes({'G', 'I', 'F', '8', '9', 'a', 32, 0, 16, 0, 0, 0, 0});
  p = desktop::RecognisePicture("x.gif", gif);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->widthPx, 32);
  EXPECT_EQ(p->heightPx, 16);

  // A cursor: type 2, one image 32x32, hot spot (5, 7), 4 bytes of image data at offset 22.
  auto cur =
      Bytes({0, 0, 2, 0, 1, 0, 32, 32, 0, 0, 5, 0, 7, 0, 4, 0, 0, 0, 22, 0, 0, 0, 1, 2, 3, 4});
  p = desktop::RecognisePicture("x.cur", cur);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->kind, forms::Picture::Kind::Cursor);
  EXPECT_EQ(p->hotX, 5);
  EXPECT_EQ(p->hotY, 7);

  auto brokenIcon = cur;
  brokenIcon[18] = 200;  // image data past the end of the file
  EXPECT_FALSE(desktop::RecognisePicture("x.ico", brokenIcon));
  EXPECT_FALSE(desktop::RecognisePicture("x.txt", Bytes({'h', 'e', 'l', 'l', 'o'})));
  EXPECT_FALSE(desktop::RecognisePicture("x.jpg", Bytes({})));
}

TEST(Pictures, AMissingFileOrAFolderLoadsNothing) {
  headless::TempProgramFolder folder;
  std::filesystem::create_directories(folder.File("\\bg\\flower\\01.jpg"));
  EXPECT_FALSE(desktop::ReadPictureFile(folder.Text() + "\\bg\\flower\\01.jpg"));
  EXPECT_FALSE(desktop::ReadPictureFile(folder.Text() + "\\bg\\none.jpg"));
  std::ofstream(folder.File("\\text.jpg")) << "not a picture";
  EXPECT_FALSE(desktop::ReadPictureFile(folder.Text() + "\\text.jpg"));
}

class Runtime : public ::testing::Test {
 protected:
  void SetUp() override { ::setenv("ORVENDA_RUNTIME_DIR", (dir.Path() / "rt").c_str(), 1); }
  void TearDown() override { ::unsetenv("ORVENDA_RUNTIME_DIR"); }
  headless::TempProgramFolder dir;
};

TEST_F(Runtime, TheFolderIsPrivate) {
  const auto rt = desktop::RuntimeFolder();
  struct stat st {};
  ASSERT_EQ(::stat(rt.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  ::chmod(rt.c_str(), 0755);
  EXPECT_THROW(desktop::RuntimeFolder(), std::runtime_error);
}

TEST_F(Runtime, TheFirstInstanceHoldsTheLockUntilItEnds) {
  auto first = std::make_unique<desktop::LockFileInstance>("Orvenda");
  EXPECT_FALSE(first->PreviousInstanceRunning());
  desktop::LockFileInstance second("Orvenda");
  EXPECT_TRUE(second.PreviousInstanceRunning());
  desktop::LockFileInstance other("Velmora");
  EXPECT_FALSE(other.PreviousInstanceRunning());
  first.reset();
  desktop::LockFileInstance third("Orvenda");
  EXPECT_FALSE(third.PreviousInstanceRunning());
}

}  // namespace
