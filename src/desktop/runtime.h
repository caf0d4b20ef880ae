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
// ends. The lock is not inherited by programs it starts.
class LockFileInstance : public SingleInstance {
 public:
  explicit LockFileInstance(std::string programName);
  ~LockFileInstance() override;
  bool PreviousInstanceRunning() override;

 private:
  std::string name_;
  int fd_ = -1;
  bool checked_ = false;
  bool previous_ = false;
};

}  // namespace orvenda::desktop
