// Starting programs on a POSIX system: by absolute path, with only the program's own name as its
// argument, no shell, in a session of its own, without waiting; children that have ended are
// reaped so that none is left behind as a zombie.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "desktop/services.h"

namespace orvenda::desktop {

class PosixProcesses : public Processes {
 public:
  // The program's name heads the messages written to standard error.
  explicit PosixProcesses(std::string programName);

  // Starts the program at pathText (backslash form below the program folder, mapped with
  // NativePath). False, with a message on standard error, when it cannot be started: a relative
  // path, a missing or non-executable file, or a failed spawn. The child reads /dev/null, keeps
  // our standard output and error, and inherits no descriptor opened with O_CLOEXEC.
  bool Start(const std::string& pathText) override;

  // A variable ("NAME=value") each child gets besides this program's environment, in place of one
  // of the same name.
  void PassOn(std::string variable);

  // Reaps the children that have ended, without waiting; returns how many are still running.
  size_t Reap();
  // The children started and not yet reaped.
  const std::vector<pid_t>& Children() const { return children_; }

 private:
  std::string name_;
  std::vector<pid_t> children_;
  std::vector<std::string> passed_;
};

}  // namespace orvenda::desktop
