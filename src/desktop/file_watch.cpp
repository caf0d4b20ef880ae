#include "desktop/file_watch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace orvenda::desktop {

namespace {

// A writer writes (IN_MODIFY) and is done with the file (closes it after writing, changes its
// attributes, replaces it by renaming another over it, which takes its last link, or removes it).
constexpr uint32_t kWritten = IN_MODIFY;
constexpr uint32_t kDone = IN_CLOSE_WRITE | IN_ATTRIB | IN_MOVE_SELF | IN_DELETE_SELF;

}  // namespace

FileWatch::FileWatch() : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}

FileWatch::~FileWatch() {
  if (fd_ >= 0) ::close(fd_);
}

void FileWatch::WatchOnly(const std::vector<std::string>& paths) {
  if (fd_ < 0) return;
  // The kernel gives a file watched already the watch it has.
  std::map<int, std::vector<std::string>> now;
  for (const std::string& path : paths) {
    const int wd = ::inotify_add_watch(fd_, path.c_str(), kWritten | kDone);
    if (wd < 0) continue;
    std::vector<std::string>& named = now[wd];
    if (std::find(named.begin(), named.end(), path) == named.end()) named.push_back(path);
  }
  for (const auto& [wd, named] : paths_)
    if (!now.contains(wd)) ::inotify_rm_watch(fd_, wd);
  paths_ = std::move(now);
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
  alignas(inotify_event) char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= n;) {
      inotify_event event{};
      std::memcpy(&event, buffer + at, sizeof event);
      at += static_cast<ssize_t>(sizeof event + event.len);
      if (event.mask & IN_Q_OVERFLOW) {
        // Events were lost: every file may have changed.
        for (const auto& [wd, named] : paths_)
          for (const std::string& path : named) note(path, true);
        continue;
      }
      const auto it = paths_.find(event.wd);
      if (it == paths_.end()) continue;
      const bool gone = (event.mask & IN_IGNORED) != 0;  // the file's watch ended with it
      for (const std::string& path : it->second) note(path, gone || (event.mask & kDone) != 0);
      if (gone) paths_.erase(it);
    }
  }
  return changes;
}

}  // namespace orvenda::desktop
