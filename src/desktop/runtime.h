// The per-user runtime folder that holds the single-instance locks and the window directory.
#pragma once

#include <filesystem>
#include <string>

#include "desktop/services.h"

namespace orvenda::desktop {

// ORVENDA_RUNTIME_DIR when set (tests use it), else $XDG_RUNTIME_DIR/orvenda, else
// /tmp/orvenda-<uid>. Created with mode 0700; a folder owned by someone else or open to others
// is refused with an exception.
std::filesystem::path RuntimeFolder();

// A single-instance lock on <runtime folder>/<program>.lock: the first instance holds it until it
// ends. The lock is not inherited by programs it starts. It fails closed: when the lock cannot be
// taken (the runtime folder is refused, the lock file cannot be opened or locked), no instance
// can be sure to be the only one, so PreviousInstanceRunning answers true and Error() says why.
class LockFileInstance : public SingleInstance {
 public:
  explicit LockFileInstance(std::string programName);
  ~LockFileInstance() override;
  bool PreviousInstanceRunning() override;
  // Why the lock could not be taken; empty when it was taken or another instance holds it.
  const std::string& Error() const { return error_; }

 private:
  bool Claim();

  std::string name_;
  int fd_ = -1;
  bool checked_ = false;
  bool previous_ = false;
  std::string error_;
};

}  // namespace orvenda::desktop
