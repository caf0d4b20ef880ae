#include "desktop/runtime.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace orvenda::desktop {

std::filesystem::path RuntimeFolder() {
  std::filesystem::path dir;
  if (const char* over = std::getenv("ORVENDA_RUNTIME_DIR"); over && *over) {
    dir = over;
  } else if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg && *xdg) {
    dir = std::filesystem::path(xdg) / "orvenda";
  } else {
    dir = "/tmp/orvenda-" + std::to_string(::getuid());
  }
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
    throw std::system_error(errno, std::generic_category(), "cannot create " + dir.string());
  struct stat st {};
  if (::lstat(dir.c_str(), &st) != 0)
    throw std::system_error(errno, std::generic_category(), "cannot read " + dir.string());
  if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid() || (st.st_mode & 0077) != 0)
    throw std::runtime_error("the runtime folder " + dir.string() +
                             " is not a private folder of this user");
  return dir;
}

LockFileInstance::LockFileInstance(std::string programName) : name_(std::move(programName)) {}

LockFileInstance::~LockFileInstance() {
  if (fd_ >= 0) ::close(fd_);
}

bool LockFileInstance::PreviousInstanceRunning() {
  if (checked_) return previous_;
  checked_ = true;
  try {
    previous_ = Claim();
  } catch (const std::exception& e) {
    error_ = e.what();
    previous_ = true;
  }
  return previous_;
}

// Takes the lock; true when another instance holds it. Throws when it cannot be taken.
bool LockFileInstance::Claim() {
  const auto path = RuntimeFolder() / (name_ + ".lock");
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd_ < 0)
    throw std::system_error(errno, std::generic_category(), "cannot open " + path.string());
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd_);
    fd_ = -1;
    if (error == EWOULDBLOCK) return true;
    throw std::system_error(error, std::generic_category(), "cannot lock " + path.string());
  }
  return false;
}

}  // namespace orvenda::desktop
