/*
 * Starts a program file as a child of its own and keeps the pids of the children until they are
 * reaped. Start reaps first, maps the text with NativePath, and checks for an absolute path to a
 * regular, executable file. It then builds the spawn attributes, the descriptor actions and the
 * environment, and records the pid when posix_spawn succeeds. Variables given to PassOn are kept
 * in passed_ and replace variables of the same name in the environment of every later child.
 */
#include "desktop/processes_posix.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "desktop/programfolder.h"

extern char** environ;

namespace orvenda::desktop {

PosixProcesses::PosixProcesses(std::string programName) : name_(std::move(programName)) {}

void PosixProcesses::PassOn(std::string variable) { passed_.push_back(std::move(variable)); }

bool PosixProcesses::Start(const std::string& pathText) {
  // Reaping on every start keeps children_ from filling up with ended children when Reap is not
  // called otherwise.
  Reap();
  const std::filesystem::path path = NativePath(pathText);
  const auto fail = [&](const std::string& why) {
    std::fprintf(stderr, "%s: cannot start %s: %s\n", name_.c_str(), path.c_str(), why.c_str());
    return false;
  };
  if (!path.is_absolute()) return fail("not an absolute path");
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return fail(std::strerror(errno));
  if (!S_ISREG(st.st_mode)) return fail("not a program file");
  if (::access(path.c_str(), X_OK) != 0) return fail(std::strerror(errno));

  posix_spawnattr_t attr;
  posix_spawn_file_actions_t actions;
  posix_spawnattr_init(&attr);
  posix_spawn_file_actions_init(&actions);
  // A session of its own, no blocked signals, and the signals we ignore back to their defaults.
  posix_spawnattr_setflags(&attr,
                           POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  sigset_t none, defaults;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attr, &none);
  sigemptyset(&defaults);
  // A signal ignored here would stay ignored across exec, so these are set back to their default
  // action in the child.
  for (int sig :
       {SIGPIPE, SIGCHLD, SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM, SIGXFSZ})
    sigaddset(&defaults, sig);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // Nothing of this program's own reaches the program it starts but standard output and error:
  // a connection that another thread is still making (the session manager's) is not yet marked
  // close-on-exec.
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

  std::vector<char*> env;
  for (char** e = environ; *e; ++e) {
    const std::string_view entry(*e);
    const auto named = [&](const std::string& v) {
      // The names are compared with their '=': "PATH=/x" gives "PATH=", so "PATHS=..." is no
      // match. For a text without '=', npos + 1 wraps to 0 and its name compares as empty.
      return entry.substr(0, entry.find('=') + 1) == v.substr(0, v.find('=') + 1);
    };
    if (std::none_of(passed_.begin(), passed_.end(), named)) env.push_back(*e);
  }
  // The pointers lead into passed_, which outlives the spawn; the array is read only until
  // posix_spawn returns.
  for (std::string& v : passed_) env.push_back(v.data());
  env.push_back(nullptr);

  std::string arg0 = path.string();
  char* argv[] = {arg0.data(), nullptr};
  pid_t pid = 0;
  // posix_spawn returns its error number instead of setting errno, which is why rc goes to
  // strerror.
  const int rc = ::posix_spawn(&pid, path.c_str(), &actions, &attr, argv, env.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  if (rc != 0) return fail(std::strerror(rc));
  children_.push_back(pid);
  return true;
}

size_t PosixProcesses::Reap() {
  std::erase_if(children_, [](pid_t pid) {
    int status = 0;
    const pid_t r = ::waitpid(pid, &status, WNOHANG);
    // 0 means the child is still running and is kept; ECHILD means the pid can no longer be waited
    // for, so it is dropped as well.
    return r == pid || (r < 0 && errno == ECHILD);
  });
  return children_.size();
}

}  // namespace orvenda::desktop
