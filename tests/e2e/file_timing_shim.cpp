// Preloaded into a program by an end-to-end run (LD_PRELOAD), it brings about on cue what the
// system does only now and then, so that the run sees what a program does then:
//
// - ORV_TEST_FINISH_FILE=<file> with ORV_TEST_FINISH_FROM=<source>: the program's reading of a
//   file at <file> that is still being written (shorter than <source>, a few bytes at most) is
//   followed at once by the writer finishing it: as the program closes what it read, <file> is
//   written whole from <source>, before the program can look at the file again; then a file
//   <source>.finished tells that it was.
// - ORV_TEST_NO_FILE_WATCH=1: the system has no file watch to give (the user's inotify instances
//   are used up).
// - ORV_TEST_FOLDER_MODES=1: the system refuses a watch on a folder whose mode keeps its owner
//   from listing it, as it refuses every user but root (root may list any folder).
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using CloseFn = int (*)(int);

CloseFn RealClose() {
  static const auto real = reinterpret_cast<CloseFn>(::dlsym(RTLD_NEXT, "close"));
  return real;
}

// The most a file being written may hold for its reading to be finished after.
constexpr off_t kBegun = 64;

// Writes `to` whole from `from`, on the file `to` is now.
void Finish(const char* to, const char* from) {
  const CloseFn close = RealClose();
  const int in = ::open(from, O_RDONLY | O_CLOEXEC);
  if (in < 0) return;
  std::vector<char> bytes;
  char buffer[65536];
  for (ssize_t n; (n = ::read(in, buffer, sizeof buffer)) > 0;)
    bytes.insert(bytes.end(), buffer, buffer + n);
  close(in);
  const int out = ::open(to, O_WRONLY | O_CLOEXEC);
  if (out < 0) return;
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t n =
        ::pwrite(out, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  close(out);
  const std::string told = std::string(from) + ".finished";
  close(::open(told.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
}

// Whether `fd` is a reading of the file at `path` while it is still being written.
bool ReadingBegunFile(int fd, const char* path, const char* from) {
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || (flags & O_ACCMODE) != O_RDONLY) return false;
  struct stat opened {
  }, named{}, source{};
  if (::fstat(fd, &opened) != 0 || ::stat(path, &named) != 0 || ::stat(from, &source) != 0)
    return false;
  return opened.st_dev == named.st_dev && opened.st_ino == named.st_ino && S_ISREG(named.st_mode) &&
         named.st_size <= kBegun && named.st_size < source.st_size;
}

}  // namespace

extern "C" int close(int fd) {
  static const char* const path = std::getenv("ORV_TEST_FINISH_FILE");
  static const char* const from = std::getenv("ORV_TEST_FINISH_FROM");
  if (path && from && ReadingBegunFile(fd, path, from)) {
    const int saved = errno;
    Finish(path, from);
    errno = saved;
  }
  return RealClose()(fd);
}

extern "C" int inotify_init1(int flags) {
  static const char* const none = std::getenv("ORV_TEST_NO_FILE_WATCH");
  if (none && *none == '1') {
    errno = EMFILE;
    return -1;
  }
  using InitFn = int (*)(int);
  static const auto real = reinterpret_cast<InitFn>(::dlsym(RTLD_NEXT, "inotify_init1"));
  return real(flags);
}

extern "C" int inotify_add_watch(int fd, const char* path, uint32_t mask) {
  static const char* const modes = std::getenv("ORV_TEST_FOLDER_MODES");
  struct stat folder {};
  if (modes && *modes == '1' && ::stat(path, &folder) == 0 && S_ISDIR(folder.st_mode) &&
      (folder.st_mode & S_IRUSR) == 0) {
    errno = EACCES;
    return -1;
  }
  using AddWatchFn = int (*)(int, const char*, uint32_t);
  static const auto real = reinterpret_cast<AddWatchFn>(::dlsym(RTLD_NEXT, "inotify_add_watch"));
  return real(fd, path, mask);
}
