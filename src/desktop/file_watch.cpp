#include "desktop/file_watch.h"

#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace orvenda::desktop {

namespace {

// A writer writes (IN_MODIFY) and is done with the file (closes it after writing, changes its
// attributes, renames it away or removes its last link).
constexpr uint32_t kWritten = IN_MODIFY;
constexpr uint32_t kDone = IN_CLOSE_WRITE | IN_ATTRIB | IN_MOVE_SELF | IN_DELETE_SELF;
// What stands at a name in a folder: a file made or renamed there, or the name removed or renamed
// away; and the folder itself renamed or removed. A write into another file of the folder wakes
// nothing.
constexpr uint32_t kFolder =
    IN_CREATE | IN_MOVED_TO | IN_DELETE | IN_MOVED_FROM | IN_MOVE_SELF | IN_DELETE_SELF;

// The folder that holds the name a path ends in, and the name.
std::pair<std::string, std::string> FolderAndName(const std::string& path) {
  const std::filesystem::path p(path);
  std::string folder = p.parent_path().string();
  return {folder.empty() ? "." : folder, p.filename().string()};
}

// The names a path leads to through its links, one after the other, whether or not a file stands
// at the last: a link whose file was removed still names where the next one will come.
std::vector<std::string> LinkedNames(const std::string& path) {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  fs::path at(path);
  // No more links than the system follows in one path.
  for (int links = 0; links < 40; ++links) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(at, error))) break;
    const fs::path to = fs::read_symlink(at, error);
    if (error) break;
    at = to.is_absolute() ? to : at.parent_path() / to;
    names.push_back(at.string());
  }
  return names;
}

template <typename T>
void AddOnce(std::vector<T>& list, const T& item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

// Why inotify_init1 gave no watch. It says EMFILE both when the user's inotify instances are used
// up and when the program's descriptors are: a descriptor still to be had tells the first.
std::string NoWatchReason(int error) {
  if (error == EMFILE) {
    const int probe = ::eventfd(0, EFD_CLOEXEC);
    if (probe < 0) return "the program's file descriptors are used up";
    ::close(probe);
    return "the user's inotify instances are used up";
  }
  if (error == ENFILE) return "the system's open files are used up";
  return std::strerror(error);
}

}  // namespace

FileWatch::FileWatch() : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
  if (fd_ < 0) error_ = NoWatchReason(errno);
}

FileWatch::~FileWatch() {
  if (fd_ >= 0) ::close(fd_);
}

void FileWatch::WatchOnly(const std::vector<std::string>& paths) {
  if (fd_ < 0) return;
  error_.clear();
  // The kernel gives a file or folder watched already the watch it has; what one watch follows is
  // added to what it followed.
  std::map<int, Watched> now;
  const auto watch = [&](const std::string& target, uint32_t mask) {
    const int wd = ::inotify_add_watch(fd_, target.c_str(), mask | IN_MASK_ADD);
    const int error = wd < 0 ? errno : 0;
    // A file or folder that is missing, or a file that may not be read, is none to watch. Used up
    // watches leave changes unseen, and so does a folder that may be entered but not listed (its
    // file is read and watched through it all the same, but another file put at its name is not
    // seen).
    if (error == ENOSPC)
      error_ = "the user's inotify watches are used up";
    else if (error == ENOMEM)
      error_ = std::strerror(error);
    else if (error == EACCES && (mask & IN_ONLYDIR) != 0)
      error_ = "the folder " + target + " may not be listed";
    return wd;
  };
  const auto followName = [&](const std::string& path, const std::string& named) {
    const auto [folder, name] = FolderAndName(named);
    if (const int wd = watch(folder, kFolder | IN_ONLYDIR); wd >= 0)
      AddOnce(now[wd].names[name], path);
  };
  for (const std::string& path : paths) {
    if (const int wd = watch(path, kWritten | kDone); wd >= 0) AddOnce(now[wd].files, path);
    followName(path, path);
    // A name that leads elsewhere through links: what stands at each name it leads to too.
    for (const std::string& named : LinkedNames(path)) followName(path, named);
  }
  for (const auto& [wd, watched] : watched_)
    if (!now.contains(wd)) ::inotify_rm_watch(fd_, wd);
  watched_ = std::move(now);
}

std::vector<FileWatch::Change> FileWatch::Read() {
  std::vector<Change> changes;
  if (fd_ < 0) return changes;
  const auto note = [&](const std::string& path, bool done) {
    const auto it = std::find_if(changes.begin(), changes.end(),
                                 [&](const Change& c) { return c.path == path; });
    if (it == changes.end())
      changes.push_back({path, done});
    else
      it->done = it->done || done;
  };
  const auto noteAll = [&](const Watched& watched) {
    for (const std::string& path : watched.files) note(path, true);
    for (const auto& [name, named] : watched.names)
      for (const std::string& path : named) note(path, true);
  };
  alignas(inotify_event) char buffer[4096 + NAME_MAX + 1];
  for (;;) {
    const ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= n;) {
      inotify_event event{};
      std::memcpy(&event, buffer + at, sizeof event);
      const char* name = buffer + at + sizeof event;
      at += static_cast<ssize_t>(sizeof event + event.len);
      if (event.mask & IN_Q_OVERFLOW) {
        // Events were lost: every file may have changed.
        for (const auto& [wd, watched] : watched_) noteAll(watched);
        continue;
      }
      const auto it = watched_.find(event.wd);
      if (it == watched_.end()) continue;
      if (event.len > 0) {
        // A name in a followed folder: the paths that end in it, if any.
        const auto named = it->second.names.find(std::string(name, ::strnlen(name, event.len)));
        if (named != it->second.names.end())
          for (const std::string& path : named->second) note(path, true);
        continue;
      }
      const bool gone = (event.mask & IN_IGNORED) != 0;  // the watch ended with its file or folder
      if (gone || (event.mask & (IN_MOVE_SELF | IN_DELETE_SELF)) != 0) {
        noteAll(it->second);  // a folder moved or removed takes its names along
      } else {
        for (const std::string& path : it->second.files) note(path, (event.mask & kDone) != 0);
      }
      if (gone) watched_.erase(it);
    }
  }
  return changes;
}

}  // namespace orvenda::desktop
