/*
 * Tests the mapping of backslash file names onto native paths. NativePath turns backslashes into
 * '/'. ProgramFolder holds a folder's text without its trailing slash and maps names below it.
 * StaysBelowFolder decides whether a name appended to the folder can leave it. FileExists takes
 * the same backslash text and accepts only regular files.
 */
#include <errno.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "desktop/programfolder.h"

using namespace orvenda;

namespace {

namespace fs = std::filesystem;

TEST(ProgramFolderTest, BackslashNamesBecomeNativePaths) {
  struct Case {
    std::string text, path;
  };
  // Forward slashes, spaces, '&' and non-ASCII text pass through unchanged; only backslashes
  // change, and empty text stays empty.
  const std::vector<Case> cases = {
      {"/home/u/Orvenda\\bg\\flower\\01.jpg", "/home/u/Orvenda/bg/flower/01.jpg"},
      {"/home/u/Orvenda\\cur&ico\\hand.cur", "/home/u/Orvenda/cur&ico/hand.cur"},
      {"/home/u/Orvenda/class1.dat", "/home/u/Orvenda/class1.dat"},
      {"/home/u/课程 表\\menu.dll", "/home/u/课程 表/menu.dll"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(desktop::NativePath(c.text).string(), c.path) << c.text;
}

TEST(ProgramFolderTest, FolderTextAndNamesBelowIt) {
  // The trailing slash is dropped by Path(), so a name with a leading backslash joins it with
  // exactly one separator.
  const desktop::ProgramFolder folder("/home/u/Orvenda/");
  EXPECT_EQ(folder.Path(), "/home/u/Orvenda");
  EXPECT_EQ(folder.Native("\\bg\\flower\\01.jpg").string(), "/home/u/Orvenda/bg/flower/01.jpg");
  EXPECT_EQ(folder.Native("\\class1.dat").string(), "/home/u/Orvenda/class1.dat");
  EXPECT_EQ(desktop::ProgramFolder("/opt/Orvenda").Path(), "/opt/Orvenda");
}

TEST(ProgramFolderTest, ABackslashInTheFolderItselfIsNoSeparator) {
  std::string pattern = (fs::temp_directory_path() / "orv-folder-XXXXXX").string();
  // mkdtemp rewrites the XXXXXX in place, so pattern then names the created directory; null means
  // it could not be made.
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const fs::path root = pattern;
  // The program folder is ".../a\b/Orvenda"; ".../a/b/Orvenda" is another folder.
  const fs::path dir = root / "a\\b" / "Orvenda";
  fs::create_directories(dir);
  // A decoy with the same file but other content: reading "not ours" would show the folder's
  // backslash was taken as a separator.
  fs::create_directories(root / "a" / "b" / "Orvenda");
  std::ofstream(dir / "12text.dll") << "ours";
  std::ofstream(root / "a" / "b" / "Orvenda" / "12text.dll") << "not ours";

  const desktop::ProgramFolder folder(dir);
  EXPECT_EQ(folder.Native("\\bg\\flower\\01.jpg"), dir / "bg" / "flower" / "01.jpg");
  EXPECT_TRUE(fs::equivalent(folder.Native("\\12text.dll"), dir / "12text.dll"));

  // Once the folder is registered, NativePath is expected to keep the folder's own text whole and
  // convert only the part after it.
  desktop::UseProgramFolder(folder.Path());
  EXPECT_EQ(desktop::NativePath(folder.Path() + "\\bg\\flower\\01.jpg"),
            dir / "bg" / "flower" / "01.jpg");
  EXPECT_EQ(desktop::NativePath(folder.Path()), dir);
  std::ifstream in(desktop::NativePath(folder.Path() + "\\12text.dll"));
  std::string text;
  in >> text;
  EXPECT_EQ(text, "ours");
  // A name that only begins like the folder is mapped whole.
  EXPECT_EQ(desktop::NativePath(folder.Path() + "2\\x").string(),
            (root / "a" / "b" / "Orvenda2" / "x").string());
  // The error_code overload keeps a failed cleanup from throwing.
  std::error_code ec;
  fs::remove_all(root, ec);
}

TEST(ProgramFolderTest, NamesThatStayBelowTheFolder) {
  struct Case {
    std::string name;
    bool below;
  };
  // "." and ".." are resolved step by step. A name must start with a separator and must end
  // strictly inside the folder, so "\\" and "\\bg\\.." fail. The explicit length keeps the
  // characters after the embedded NUL.
  const std::vector<Case> cases = {
      {"\\bg\\flower\\01.jpg", true},
      {"/bg/flower/01.jpg", true},
      {"\\bg\\..\\icons\\Orvenda.ico", true},
      {"\\.\\bg\\01.jpg", true},
      {"\\..\\..\\..\\etc\\passwd", false},
      {"\\bg\\..\\..\\x.jpg", false},
      {"\\\\..\\x.jpg", false},
      {"/../x.jpg", false},
      {"bg\\x.jpg", false},  // appended without a separator it names a sibling folder
      {"\\bg\\..", false},
      {"\\", false},
      {"", false},
      {std::string("\\bg\\01.jpg\0\\..\\..\\x", 20), false},
  };
  for (const Case& c : cases) EXPECT_EQ(desktop::StaysBelowFolder(c.name), c.below) << c.name;
}

TEST(ProgramFolderTest, RunningExecutableLiesInItsFolder) {
  const desktop::ProgramFolder folder = desktop::ProgramFolder::OfRunningExecutable();
  // program_invocation_name (glibc, declared in errno.h) is the invoked name; fs::absolute
  // resolves a relative one against the current directory.
  const fs::path invoked = fs::absolute(program_invocation_name);
  EXPECT_TRUE(fs::equivalent(folder.Native("\\" + invoked.filename().string()), invoked));
  // FileExists takes the folder text plus a backslash name, as the program forms it.
  EXPECT_TRUE(desktop::FileExists(folder.Path() + "\\" + invoked.filename().string()));
}

class FileExistsTest : public ::testing::Test {
 protected:
  // Builds a nested file, a plain file, a link to it and a link whose target is missing.
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "orv-folder-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    fs::create_directories(dir_ / "bg" / "flower");
    std::ofstream(dir_ / "bg" / "flower" / "01.jpg") << "jpeg";
    std::ofstream(dir_ / "Start.wav") << "riff";
    // The link target is relative, so it resolves inside dir_.
    fs::create_symlink("Start.wav", dir_ / "link.wav");
    fs::create_symlink("gone.wav", dir_ / "broken.wav");
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string Name(const std::string& backslashName) const {
    return desktop::ProgramFolder(dir_).Path() + backslashName;
  }
  fs::path dir_;
};

TEST_F(FileExistsTest, OnlyRegularFilesExist) {
  struct Case {
    std::string name;
    bool exists;
  };
  // Links to regular files count, but folders, missing files, dangling links and names below a
  // file do not.
  const std::vector<Case> cases = {
      {"\\bg\\flower\\01.jpg", true},  {"/bg/flower/01.jpg", true},
      {"\\Start.wav", true},           {"\\link.wav", true},  // a link to a file
      {"\\bg\\flower", false},         {"\\bg", false},
      {"\\bg\\flower\\02.jpg", false}, {"\\broken.wav", false},
      {"\\nofolder\\x.wav", false},    {"\\Start.wav\\x", false},  // below a file
  };
  for (const Case& c : cases) EXPECT_EQ(desktop::FileExists(Name(c.name)), c.exists) << c.name;
  EXPECT_FALSE(desktop::FileExists(""));
}

}  // namespace
