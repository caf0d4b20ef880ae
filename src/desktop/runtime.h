// The per-user runtime folder that holds the window directory's sockets, and the single-instance
// lock of a program folder.
#pragma once

#include <filesystem>
#include <string>

#include "desktop/services.h"

namespace orvenda::desktop {

// ORVENDA_RUNTIME_DIR when set (tests use it), else $XDG_RUNTIME_DIR/orvenda, else a folder below
// the user's home that no other user can make or change: <home>/.cache/orvenda/runtime-<host>
// (the host's name, since a home may be shared by several machines). Created with mode 0700. A
// folder that is no folder of this user's, or is open to others, is refused with an exception
// that names it and says why; so is a fallback below a folder that others could change. Each
// folder is judged where it really is, links followed (a home that is a link to a private
// folder is that folder), and the folder is returned as it really is.
std::filesystem::path RuntimeFolder();

// The single-instance lock of a program folder: the folder itself is locked (flock on the
// folder, which leaves nothing behind in it and works in a folder the user may not write in),
// whatever runtime folder each instance has, so that two instances never run on one folder's
// store. The first instance holds it until it ends; programs it starts do not inherit it. It
// fails closed: when the lock cannot be taken (the folder cannot be opened or locked), no
// instance can be sure to be the only one, so PreviousInstanceRunning answers true and Error()
// says what went wrong, naming the folder and the reason.
class FolderLock : public SingleInstance {
 public:
  explicit FolderLock(std::filesystem::path folder);
  ~FolderLock() override;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  bool PreviousInstanceRunning() override;
  // Why the lock could not be taken; empty when it was taken or another instance holds it.
  std::string Error() const override { return error_; }
  // Gives the lock up before the process ends: the program has ended and written its store, so
  // a new instance may start while this one is still going away.
  void Release();

 private:
  bool Claim();

  std::filesystem::path folder_;
  int fd_ = -1;
  bool checked_ = false;
  bool previous_ = false;
  std::string error_;
};

}  // namespace orvenda::desktop
