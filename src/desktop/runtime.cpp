#include "desktop/runtime.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace orvenda::desktop {

namespace {

namespace fs = std::filesystem;

std::runtime_error Refused(const fs::path& dir, const std::string& why) {
  return std::runtime_error("the runtime folder " + dir.string() + " is refused: " + why);
}

// The folder a path leads to, links followed: a folder is judged by where it really is.
fs::path RealFolder(const fs::path& dir, const fs::path& refused) {
  std::error_code ec;
  fs::path real = fs::canonical(dir, ec);
  if (ec) throw Refused(refused, dir.string() + " cannot be read (" + ec.message() + ")");
  return real;
}

// Makes the folder (mode 0700) when it is missing; then it must be, where it really is, a folder
// of this user's that nobody else may enter or change. Returns where it really is.
fs::path MakePrivateFolder(const fs::path& dir) {
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
    throw Refused(dir, std::string("it cannot be made (") + std::strerror(errno) + ")");
  fs::path real = RealFolder(dir, dir);
  struct stat st {};
  if (::lstat(real.c_str(), &st) != 0)
    throw Refused(dir, std::string("it cannot be read (") + std::strerror(errno) + ")");
  if (!S_ISDIR(st.st_mode)) throw Refused(dir, "it is no folder");
  if (st.st_uid != ::getuid()) throw Refused(dir, "it belongs to another user");
  if ((st.st_mode & 0077) != 0) throw Refused(dir, "others may enter it");
  return real;
}

// The user's home: $HOME when it is an absolute path, else the account's home.
fs::path Home() {
  if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/')
    return pw->pw_dir;
  return {};
}

std::string HostName() {
  std::array<char, 256> name{};
  if (::gethostname(name.data(), name.size() - 1) != 0 || name[0] == '\0') return "localhost";
  std::string host(name.data());
  for (char& c : host)
    if (c == '/') c = '_';
  return host;
}

// The fallback below the home: every folder on the way is made private when it is missing, and
// one that another user owns or may change is refused, since that user could replace what lies
// below it. Each is judged where it really is: a home or a .cache that is a link to a folder is
// that folder, and the link itself lies in a folder already judged (the home's link is as much
// the user's choice as $HOME).
fs::path HomeFallback() {
  const fs::path home = Home();
  if (home.empty())
    throw std::runtime_error(
        "no runtime folder: XDG_RUNTIME_DIR is not set and the home is unknown");
  const fs::path wanted = home / ".cache" / "orvenda" / ("runtime-" + HostName());
  fs::path dir = home;
  for (const fs::path& part :
       {fs::path(".cache"), fs::path("orvenda"), fs::path("runtime-" + HostName())}) {
    const fs::path real = RealFolder(dir, wanted);
    struct stat st {};
    if (::lstat(real.c_str(), &st) != 0)
      throw Refused(wanted, real.string() + " cannot be read (" + std::strerror(errno) + ")");
    if (!S_ISDIR(st.st_mode)) throw Refused(wanted, real.string() + " is no folder");
    if ((st.st_uid != ::getuid() && st.st_uid != 0) || (st.st_mode & 0022) != 0)
      throw Refused(wanted, real.string() + " may be changed by another user");
    dir = real / part;
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
      throw Refused(dir, std::string("it cannot be made (") + std::strerror(errno) + ")");
  }
  return MakePrivateFolder(dir);
}

}  // namespace

fs::path RuntimeFolder() {
  if (const char* over = std::getenv("ORVENDA_RUNTIME_DIR"); over && *over)
    return MakePrivateFolder(over);
  if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg && *xdg)
    return MakePrivateFolder(fs::path(xdg) / "orvenda");
  return HomeFallback();
}

FolderLock::FolderLock(fs::path folder) : folder_(std::move(folder)) {}

FolderLock::~FolderLock() { Release(); }

void FolderLock::Release() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool FolderLock::PreviousInstanceRunning() {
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
bool FolderLock::Claim() {
  const auto failed = [&](const char* what, int error) {
    return std::runtime_error(std::string(what) + "程序文件夹 " + folder_.string() + "（" +
                              std::strerror(error) + "）");
  };
  fd_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY);
  if (fd_ < 0) throw failed("无法打开", errno);
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd_);
    fd_ = -1;
    if (error == EWOULDBLOCK) return true;
    throw failed("无法锁定", error);
  }
  return false;
}

}  // namespace orvenda::desktop
