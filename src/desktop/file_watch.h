// Files followed by their names through the kernel's inotify: one descriptor that becomes readable
// once a followed file has changed. A name is followed whatever comes to stand at it: the file it
// names now is watched for writes, and the folder that holds the name for another file put there
// (renamed over it, made anew after a removal, a link pointed elsewhere) or the name taken away.
// The kernel tells a folder's names alike: any name made, removed or renamed in a followed folder
// makes the descriptor readable too, and Read tells nothing of those that no path ends in. Writes
// into the folder's other files wake nothing.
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
  // Follows these paths, and no others: the file each names now (through links, the file they
  // lead to) for writes, and the folder that holds each name (and, for a link, the folder of each
  // name it leads to, whether or not a file stands there) for what stands at the name. A path
  // whose file is missing is followed by its folders alone, until a file comes to stand at it.
  void WatchOnly(const std::vector<std::string>& paths);
  // Why changes may go unseen: the system gave no watch (the user's inotify instances used up, or
  // the program's descriptors), or not for every file and folder (the user's inotify watches used
  // up, a folder that may be entered but not listed); empty while every path given is followed.
  const std::string& Error() const { return error_; }

  // A followed path whose file changed. `done`: a writer has finished with it (closed it after
  // writing, changed its attributes), or another file came to stand at the name, or none does any
  // more; else it has been written and may still be being written.
  struct Change {
    std::string path;
    bool done = false;
  };
  // What happened to the followed paths since the last call, one change for each path; nothing
  // when nothing did.
  std::vector<Change> Read();

 private:
  // What one watch follows: the paths that name its file, and for a folder, by the names in it,
  // the paths that end in them.
  struct Watched {
    std::vector<std::string> files;
    std::map<std::string, std::vector<std::string>> names;
  };
  int fd_ = -1;
  std::string error_;
  std::map<int, Watched> watched_;  // by watch
};

}  // namespace orvenda::desktop
