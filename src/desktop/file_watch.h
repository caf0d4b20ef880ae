// Files watched for writes through the kernel's inotify: one descriptor that becomes readable only
// once a watched file has changed, so that a program waiting on it wakes for nothing else.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace orvenda::desktop {

class FileWatch {
 public:
  FileWatch();
  ~FileWatch();
  FileWatch(const FileWatch&) = delete;
  FileWatch& operator=(const FileWatch&) = delete;

  // The descriptor to wait on for reading; -1 when the system gives no watch (then nothing is
  // ever told).
  int Fd() const { return fd_; }
  // Watches the files these paths name now, and no others: a file replaced since it was watched
  // is watched in its place; a path that names no file that can be watched is left out.
  void WatchOnly(const std::vector<std::string>& paths);

  // A watched file that changed, by its path. `done`: a writer has finished with it (closed it
  // after writing, changed its attributes, or replaced or removed it); else it has been written
  // and may still be being written.
  struct Change {
    std::string path;
    bool done = false;
  };
  // What happened to the watched files since the last call, one change for each file; nothing
  // when nothing did.
  std::vector<Change> Read();

 private:
  int fd_ = -1;
  std::map<int, std::vector<std::string>> paths_;  // by watch: the paths that name its file
};

}  // namespace orvenda::desktop
