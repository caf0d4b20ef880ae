// The watch on picture files: it tells which followed file changed and whether its writer is done
// with it, and follows a path by its name to whatever file comes to stand at it.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "desktop/file_watch.h"
#include "headless/temp_folder.h"

using namespace orvenda;

namespace {

using Changes = std::vector<desktop::FileWatch::Change>;

std::string Describe(const Changes& changes) {
  std::string out;
  for (const auto& c : changes)
    out += std::filesystem::path(c.path).filename().string() + (c.done ? " done; " : " written; ");
  return out.empty() ? "nothing" : out;
}

bool Readable(int fd) {
  pollfd p{fd, POLLIN, 0};
  return ::poll(&p, 1, 0) == 1;
}

TEST(FileWatch, TellsWhichFileChangedAndWhetherItsWriterIsDone) {
  headless::TempProgramFolder folder;
  const std::filesystem::path a = folder.Path() / "a.jpg", b = folder.Path() / "b.jpg";
  const auto write = [](const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  };
  std::fstream heldOpen;
  const struct {
    const char* name;
    std::function<void()> act;
    std::string told;  // Describe of what the watch tells
  } steps[] = {
      {"written and closed", [&] { write(a, "new"); }, "a.jpg done; "},
      {"written, still open",
       [&] {
         heldOpen.open(a, std::ios::binary | std::ios::in | std::ios::out);
         heldOpen << "more";
         heldOpen.flush();
       },
       "a.jpg written; "},
      {"closed after writing", [&] { heldOpen.close(); }, "a.jpg done; "},
      {"its mode changed",
       [&] {
         std::filesystem::permissions(
             b, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
       },
       "b.jpg done; "},
      {"read", [&] { std::ifstream(a).get(); }, "nothing"},
      {"another file renamed over it",
       [&] {
         write(folder.Path() / "c.jpg", "c");
         std::filesystem::rename(folder.Path() / "c.jpg", a);
       },
       "a.jpg done; "},
  };
  write(a, "a");
  write(b, "b");
  desktop::FileWatch watch;
  ASSERT_GE(watch.Fd(), 0);
  watch.WatchOnly({a.string(), b.string()});
  EXPECT_FALSE(Readable(watch.Fd())) << "nothing to tell";
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    step.act();
    EXPECT_EQ(Describe(watch.Read()), step.told);
    EXPECT_FALSE(Readable(watch.Fd())) << "all told";
  }

  // The path names the file renamed over the old one: watched anew, it tells that one's writes.
  watch.WatchOnly({a.string(), b.string()});
  write(a, "again");
  EXPECT_EQ(Describe(watch.Read()), "a.jpg done; ");
  // A file no longer asked for is not told; a removed one is told, and so is a file made anew at
  // its name.
  watch.WatchOnly({a.string()});
  write(b, "b again");
  std::filesystem::remove(a);
  EXPECT_EQ(Describe(watch.Read()), "a.jpg done; ");
  write(a, "a anew");
  EXPECT_EQ(Describe(watch.Read()), "a.jpg done; ");
}

// A path is followed by its name, whatever comes to stand at it, also through a link and in the
// folder of the file the link leads to; what happens to the other files of those folders, and to
// the file once a link leads elsewhere, tells nothing.
TEST(FileWatch, FollowsAPathByItsNameWhateverStandsAtIt) {
  const auto write = [](const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  };
  struct Folders {
    std::filesystem::path here, there;  // the path's folder; the folder its link leads to
    std::filesystem::path path;         // what is followed
  };
  const struct {
    const char* name;
    bool link;  // the path is a link to there/pic.jpg
    std::function<void(const Folders&)> act;
    std::string told;
  } cases[] = {
      {"removed", false, [](const Folders& f) { std::filesystem::remove(f.path); },
       "pic.jpg done; "},
      {"kept as a backup and written anew, as an editor saves", false,
       [&](const Folders& f) {
         std::filesystem::rename(f.path, f.here / "pic.jpg~");
         write(f.path, "new");
       },
       "pic.jpg done; "},
      {"a link put at its name", false,
       [&](const Folders& f) {
         write(f.there / "other.jpg", "other");
         std::filesystem::create_symlink(f.there / "other.jpg", f.here / "tmp-link");
         std::filesystem::rename(f.here / "tmp-link", f.path);
       },
       "pic.jpg done; "},
      {"its link pointed at another file, as ln -sfn does", true,
       [&](const Folders& f) {
         write(f.there / "other.jpg", "other");
         std::filesystem::create_symlink(f.there / "other.jpg", f.here / "tmp-link");
         std::filesystem::rename(f.here / "tmp-link", f.path);
       },
       "pic.jpg done; "},
      {"the file its link leads to written", true,
       [&](const Folders& f) { write(f.there / "pic.jpg", "new"); }, "pic.jpg done; "},
      {"the file its link leads to removed and made again", true,
       [&](const Folders& f) {
         std::filesystem::remove(f.there / "pic.jpg");
         write(f.there / "pic.jpg", "again");
       },
       "pic.jpg done; "},
      {"its folder renamed", false,
       [](const Folders& f) { std::filesystem::rename(f.here, f.here.string() + "-old"); },
       "pic.jpg done; "},
      {"other files of its folders made, written, renamed and removed", true,
       [&](const Folders& f) {
         for (const std::filesystem::path& folder : {f.here, f.there}) {
           write(folder / "x.tmp", "x");
           write(folder / "x.tmp", "xx");
           std::filesystem::rename(folder / "x.tmp", folder / "y.tmp");
           std::filesystem::remove(folder / "y.tmp");
         }
       },
       "nothing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    headless::TempProgramFolder folder;
    Folders f{folder.Path() / "here", folder.Path() / "there", {}};
    std::filesystem::create_directories(f.here);
    std::filesystem::create_directories(f.there);
    f.path = f.here / "pic.jpg";
    if (c.link) {
      write(f.there / "pic.jpg", "old");
      std::filesystem::create_symlink(f.there / "pic.jpg", f.path);
    } else {
      write(f.path, "old");
    }
    desktop::FileWatch watch;
    ASSERT_GE(watch.Fd(), 0);
    watch.WatchOnly({f.path.string()});
    EXPECT_EQ(watch.Error(), "");
    c.act(f);
    EXPECT_EQ(Describe(watch.Read()), c.told);
  }
}

// A path whose file is missing is followed by its folder until a file comes to stand at it; the
// file that came is followed once the path is watched again. So is a link whose file is missing
// (written relative to the link's folder, as `ln -s` leaves it), by the folder it leads to.
TEST(FileWatch, APathWhoseFileIsMissingIsToldOnceOneComes) {
  for (const bool link : {false, true}) {
    SCOPED_TRACE(link ? "a link to a missing file" : "a missing file");
    headless::TempProgramFolder folder;
    const std::filesystem::path a = folder.Path() / "a.jpg";
    std::filesystem::path file = a;
    if (link) {
      std::filesystem::create_directories(folder.Path() / "there");
      std::filesystem::create_symlink("there/b.jpg", a);
      file = folder.Path() / "there" / "b.jpg";
    }
    desktop::FileWatch watch;
    watch.WatchOnly({a.string()});
    EXPECT_FALSE(Readable(watch.Fd()));
    { std::ofstream(file, std::ios::binary) << "begun"; }
    EXPECT_EQ(Describe(watch.Read()), "a.jpg done; ");
    watch.WatchOnly({a.string()});
    std::fstream(file, std::ios::binary | std::ios::in | std::ios::out) << "more";
    EXPECT_EQ(Describe(watch.Read()), "a.jpg done; ");
  }
}

// Without a watch to be had (here: no descriptor left for one), nothing is followed and the
// reason is told.
TEST(FileWatch, WithoutAWatchToBeHadTheReasonIsTold) {
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
  std::vector<int> taken;
  rlimit none = saved;
  none.rlim_cur = 64;
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &none), 0);
  for (int fd; (fd = ::dup(0)) >= 0;) taken.push_back(fd);
  std::string error;
  int fd = 0;
  {
    desktop::FileWatch watch;
    fd = watch.Fd();
    error = watch.Error();
    watch.WatchOnly({"/tmp"});
    EXPECT_TRUE(watch.Read().empty());
  }
  for (int t : taken) ::close(t);
  ::setrlimit(RLIMIT_NOFILE, &saved);
  EXPECT_EQ(fd, -1);
  EXPECT_EQ(error, std::strerror(EMFILE));
}

}  // namespace
