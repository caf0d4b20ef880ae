// The watch on picture files: it tells which followed file changed and whether its writer is done
// with it, and follows a path by its name to whatever file comes to stand at it.
#include <gtest/gtest.h>
#include <poll.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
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

// Runs `check` in a child process in a user namespace of its own and gives back what it says went
// wrong, empty when nothing did; nullopt where the system gives no user namespace. `asRoot`: the
// child is root there and sets the namespace's own limits (/proc/sys/user), which hold for it and
// nothing else; else it is no user there, so that a folder's mode holds for it as for any user
// even when the tests run as root, who may list every folder (a user other than root needs no
// namespace for that).
std::optional<std::string> InUserNamespace(bool asRoot, const std::function<std::string()>& check) {
  int pipe[2];
  if (::pipe(pipe) != 0) return std::nullopt;
  const std::string rootMap = "0 " + std::to_string(::geteuid()) + " 1";
  const bool root = ::geteuid() == 0;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe[0]);
    std::string said = "\x01";  // no namespace
    const bool in = ::unshare(CLONE_NEWUSER) == 0;
    if (in && asRoot) {
      std::ofstream("/proc/self/uid_map") << rootMap;
      if (::geteuid() == 0) said = check();
    } else if (in || (!asRoot && !root)) {
      said = check();
    }
    for (size_t done = 0; done < said.size();) {
      const ssize_t n = ::write(pipe[1], said.data() + done, said.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    ::_exit(0);
  }
  ::close(pipe[1]);
  std::string said;
  char buffer[256];
  for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;) said.append(buffer, n);
  ::close(pipe[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status)) return "the child process ended by a signal";
  if (said == "\x01") return std::nullopt;
  return said;
}

// Sets a limit of the user namespace the process is in.
bool SetLimit(const char* name, int value) {
  std::ofstream limit(std::string("/proc/sys/user/") + name);
  limit << value;
  limit.flush();
  return limit.good();
}

// Without a watch to be had, or not for every file, nothing more is followed and what is used up
// is told: the user's inotify instances, the program's descriptors (inotify_init1 says EMFILE for
// both), the user's inotify watches. The user's limits are set in a user namespace of its own.
TEST(FileWatch, WithoutAWatchToBeHadWhatIsUsedUpIsTold) {
  {
    SCOPED_TRACE("the program's descriptors used up");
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
    EXPECT_EQ(error, "the program's file descriptors are used up");
  }
  const struct {
    const char* name;
    const char* limit;  // set to none
    std::string told;
  } cases[] = {
      {"the user's inotify instances used up", "max_inotify_instances",
       "the user's inotify instances are used up"},
      {"the user's inotify watches used up", "max_inotify_watches",
       "the user's inotify watches are used up"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<std::string> wrong = InUserNamespace(true, [&]() -> std::string {
      if (!SetLimit(c.limit, 0)) return std::string("cannot set ") + c.limit;
      desktop::FileWatch watch;
      watch.WatchOnly({"/tmp/"});
      return watch.Error() == c.told ? "" : "told \"" + watch.Error() + "\"";
    });
    if (!wrong) GTEST_SKIP() << "no user namespace to set the user's limits in";
    EXPECT_EQ(*wrong, "");
  }
}

// A folder that may be entered but not listed gives no watch, so that another file put at a name
// in it goes unseen: that is told. The file it holds is still followed for writes.
TEST(FileWatch, AFolderThatMayNotBeListedIsTold) {
  headless::TempProgramFolder folder;
  const std::filesystem::path locked = folder.Path() / "locked", file = locked / "pic.jpg";
  std::filesystem::create_directories(locked);
  std::ofstream(file) << "old";
  std::filesystem::permissions(
      locked, std::filesystem::perms::owner_write | std::filesystem::perms::owner_exec);
  const std::optional<std::string> wrong = InUserNamespace(false, [&]() -> std::string {
    desktop::FileWatch watch;
    watch.WatchOnly({file.string()});
    std::string out;
    if (watch.Error() != "the folder " + locked.string() + " may not be listed")
      out += "told \"" + watch.Error() + "\"; ";
    std::ofstream(file, std::ios::trunc) << "new";
    if (const std::string told = Describe(watch.Read()); told != "pic.jpg done; ")
      out += "a write told as " + told;
    return out;
  });
  std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
  if (!wrong) GTEST_SKIP() << "no user namespace to keep root from listing the folder";
  EXPECT_EQ(*wrong, "");
}

}  // namespace
