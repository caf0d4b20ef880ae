/*
 * Lets the programs of one user on one program folder find and close each other's top-level
 * windows over Unix sockets in a shared runtime folder. Each SocketWindowDirectory listens on a
 * socket named from the folder's scope (its device and inode), the program name and an id, and
 * finds the others by listing the files with the same scope. A request is one line (FIND, CLOSE or
 * CLOSE-CAPTION) and gets a one-line answer; handles are built with MakeHandle from a directory's
 * id and a local window number. While Ask waits, it serves every live directory of this process,
 * so programs that ask each other at the same time still get answers. LimitWaits sets a time bound
 * that lasts across calls.
 */
#include "desktop/windowdirectory_socket.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

namespace orvenda::desktop {

namespace {

namespace fs = std::filesystem;
using Steady = std::chrono::steady_clock;

constexpr const char* kSuffix = ".sock";

// The directories of this process: a program waiting for an answer serves them meanwhile.
std::vector<SocketWindowDirectory*>& Live() {
  // Each constructor adds its object and each destructor removes it, so Ask polls only directories
  // that still exist.
  static std::vector<SocketWindowDirectory*> live;
  return live;
}

bool FillAddress(const fs::path& path, sockaddr_un& addr) {
  std::memset(&addr, 0, sizeof addr);
  addr.sun_family = AF_UNIX;
  const std::string& text = path.native();
  // sun_path must hold the text and its terminating NUL; a longer path is refused rather than cut
  // short.
  if (text.size() >= sizeof addr.sun_path) return false;
  std::memcpy(addr.sun_path, text.c_str(), text.size() + 1);
  return true;
}

bool SameUser(int fd) {
  ucred cred{};
  socklen_t len = sizeof cred;
  // A peer whose credentials cannot be read counts as another user.
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return false;
  return cred.uid == ::getuid();
}

// A socket file of this user; anything else in the folder is left alone.
bool IsOwnSocket(const fs::path& path) {
  struct stat st {};
  // lstat rather than stat, so a link to a socket does not pass.
  return ::lstat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_uid == ::getuid();
}

int RemainingMs(Steady::time_point deadline) {
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Steady::now()).count();
  // A deadline already passed gives 0, which Ask treats as time up.
  return left > 0 ? static_cast<int>(left) : 0;
}

void SendAll(int fd, const std::string& text) {
  size_t sent = 0;
  while (sent < text.size()) {
    const ssize_t n =
        ::send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    sent += static_cast<size_t>(n);
  }
}

enum class LineState { Complete, Pending, Ended };

// Reads what a non-blocking socket has into `line`. Complete: a line feed arrived (it is dropped
// with anything after it); Pending: more is to come; Ended: the peer hung up, failed or sent a
// line longer than the limit.
LineState ReadSome(int fd, std::string& line) {
  char buf[512];
  for (;;) {
    const ssize_t n = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0)
      return errno == EAGAIN || errno == EWOULDBLOCK ? LineState::Pending : LineState::Ended;
    if (n == 0) return LineState::Ended;
    line.append(buf, static_cast<size_t>(n));
    if (const auto eol = line.find('\n'); eol != std::string::npos) {
      // A line feed that arrives after more than kMaxLine characters still ends the connection.
      if (eol > SocketWindowDirectory::kMaxLine) return LineState::Ended;
      line.resize(eol);
      return LineState::Complete;
    }
    if (line.size() > SocketWindowDirectory::kMaxLine) return LineState::Ended;
  }
}

std::string Hex(uint64_t value) {
  std::string out;
  do {
    // Lowercase hex digits, most significant first: 255 gives "ff". The do-while turns 0 into "0".
    out.insert(out.begin(), "0123456789abcdef"[value & 0xF]);
    value >>= 4;
  } while (value != 0);
  return out;
}

}  // namespace

std::optional<std::string> SocketWindowDirectory::ScopeOf(const fs::path& programFolder) {
  // The folder itself, by its device and inode: every path to it (a link, a bind mount) leads to
  // the same scope, as the folder's single-instance lock does.
  struct stat st {};
  if (programFolder.empty() || ::stat(programFolder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    return std::nullopt;
  // A device of 0x803 and inode 42 give "d803i2a".
  return "d" + Hex(static_cast<uint64_t>(st.st_dev)) + "i" + Hex(static_cast<uint64_t>(st.st_ino));
}

SocketWindowDirectory::SocketWindowDirectory(fs::path folder, const fs::path& programFolder,
                                             std::string programName, Local local,
                                             std::optional<uint64_t> id)
    : folder_(std::move(folder)),
      name_(std::move(programName)),
      local_(std::move(local)),
      id_(id.value_or(static_cast<uint64_t>(::getpid()))) {
  // The object is registered before anything can fail, so the destructor's erase always finds it.
  Live().push_back(this);
  if (folder_.empty()) {
    error_ = "no runtime folder";
    return;
  }
  const std::optional<std::string> scope = ScopeOf(programFolder);
  if (!scope) {
    error_ = "the program folder " + programFolder.string() + " cannot be read";
    return;
  }
  scope_ = *scope;
  // The name takes the form "<scope>.<program>-<id>.sock". OtherSockets matches its scope prefix
  // and suffix, and PostClose matches its "-<id>.sock" tail.
  socketPath_ = folder_ / (scope_ + "." + name_ + "-" + std::to_string(id_) + kSuffix);
  // The socket is bound under a name of its own and given its name only once it listens: a
  // program that meets it can always connect (one that nobody listens on is taken for a socket
  // left behind, and removed).
  const fs::path pending = socketPath_.string() + ".new";
  sockaddr_un addr{};
  if (!FillAddress(pending, addr)) {
    error_ = "the socket path " + socketPath_.string() + " is too long";
    return;
  }
  // Anything but a socket left by an earlier process with the same id keeps its name.
  struct stat st {};
  // An existing name that is not this user's socket makes the constructor give up. This user's
  // socket under the same name is replaced by the rename below.
  if (::lstat(socketPath_.c_str(), &st) == 0 && !IsOwnSocket(socketPath_)) {
    error_ = "cannot listen on " + socketPath_.string() + ": " + std::strerror(EADDRINUSE);
    return;
  }
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    error_ = std::string("cannot make a socket: ") + std::strerror(errno);
    return;
  }
  // A ".new" socket left by an earlier attempt would make bind fail, so it is removed first.
  if (IsOwnSocket(pending)) ::unlink(pending.c_str());
  const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
  // The mode is set before listen, and the rename comes last, so the public name appears only for
  // a socket already listening. errno comes from whichever step failed.
  if (!bound || ::chmod(pending.c_str(), 0600) != 0 || ::listen(fd, 16) != 0 ||
      ::rename(pending.c_str(), socketPath_.c_str()) != 0) {
    error_ = "cannot listen on " + socketPath_.string() + ": " + std::strerror(errno);
    // The ".new" file is removed only when this call created it.
    if (bound) ::unlink(pending.c_str());
    ::close(fd);
    return;
  }
  listenFd_ = fd;
}

SocketWindowDirectory::~SocketWindowDirectory() {
  std::erase(Live(), this);
  for (Connection& c : connections_) ::close(c.fd);
  if (listenFd_ >= 0) {
    ::close(listenFd_);
    ::unlink(socketPath_.c_str());
  }
}

void SocketWindowDirectory::HandleReadable() {
  if (listenFd_ < 0) return;
  for (;;) {
    // The listening socket is non-blocking, so the loop ends once no connection is pending.
    const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      break;  // nothing more pending
    }
    Connection connection{fd, {}, Steady::now()};
    // The asker writes its request before it waits, so it is normally here already.
    if (!SameUser(fd) || Serve(connection)) {
      ::close(fd);
      continue;
    }
    // When the limit is reached, the oldest connection makes room for the new one.
    if (connections_.size() >= kMaxConnections) {
      Close(connections_.front());
      connections_.erase(connections_.begin());
    }
    connections_.push_back(std::move(connection));
    if (local_.watch) local_.watch(fd, true);
  }
  // Connections kept from earlier calls may have completed their line since then.
  for (auto it = connections_.begin(); it != connections_.end();) {
    if (Serve(*it)) {
      Close(*it);
      it = connections_.erase(it);
    } else {
      ++it;
    }
  }
  HandleIdle();
}

void SocketWindowDirectory::HandleIdle() {
  const auto now = Steady::now();
  for (auto it = connections_.begin(); it != connections_.end();) {
    // since is the time of accept, so a connection that has not sent a full line within kIdleMs of
    // it is dropped.
    if (now - it->since >= std::chrono::milliseconds(kIdleMs)) {
      Close(*it);
      it = connections_.erase(it);
    } else {
      ++it;
    }
  }
}

bool SocketWindowDirectory::Serve(Connection& connection) {
  switch (ReadSome(connection.fd, connection.line)) {
    case LineState::Complete:
      // Each connection gets one answer; returning true makes the caller close it.
      SendAll(connection.fd, Answer(connection.line) + "\n");
      return true;
    case LineState::Pending:
      return false;
    case LineState::Ended:
      break;
  }
  return true;
}

void SocketWindowDirectory::Close(Connection& connection) {
  if (local_.watch) local_.watch(connection.fd, false);
  ::close(connection.fd);
  connection.fd = -1;
}

std::optional<uint64_t> SocketWindowDirectory::ParseNumber(std::string_view text) {
  if (text.empty()) return std::nullopt;
  constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
  uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const auto digit = static_cast<uint64_t>(c - '0');
    // This keeps value * 10 + digit within uint64_t: "18446744073709551616" is refused.
    if (value > (kMax - digit) / 10) return std::nullopt;  // does not fit
    value = value * 10 + digit;
  }
  return value;
}

SocketWindowDirectory::Request SocketWindowDirectory::ParseRequest(std::string_view line) {
  Request request;
  if (line.starts_with("FIND ")) {
    request.kind = Request::Kind::Find;
    request.caption = std::string(line.substr(5));
  } else if (line.starts_with("CLOSE-CAPTION ")) {
    request.kind = Request::Kind::CloseCaption;
    request.caption = std::string(line.substr(14));
  } else if (line.starts_with("CLOSE ")) {
    // A handle that is not a plain decimal number leaves the request Unknown, which is answered
    // "0".
    if (const auto handle = ParseNumber(line.substr(6))) {
      request.kind = Request::Kind::Close;
      request.handle = *handle;
    }
  }
  return request;
}

std::string SocketWindowDirectory::Answer(const std::string& line) {
  const Request request = ParseRequest(line);
  switch (request.kind) {
    case Request::Kind::Find: {
      const uint32_t window = local_.find ? local_.find(request.caption) : 0;
      return std::to_string(window ? MakeHandle(id_, window) : 0);
    }
    case Request::Kind::Close: {
      const uint64_t handle = request.handle;
      // Only a handle carrying this directory's id is acted on.
      const bool posted = IdOfHandle(handle) == id_ && WindowOfHandle(handle) != 0 &&
                          local_.close && local_.close(WindowOfHandle(handle));
      return posted ? "1" : "0";
    }
    case Request::Kind::CloseCaption: {
      const uint32_t window = local_.find ? local_.find(request.caption) : 0;
      return window != 0 && local_.close && local_.close(window) ? "1" : "0";
    }
    case Request::Kind::Unknown:
      break;
  }
  return "0";
}

void SocketWindowDirectory::LimitWaits(std::optional<std::chrono::milliseconds> total) {
  // Each call starts a fresh bound and forgets which sockets answered or stayed silent under the
  // previous one.
  answered_.clear();
  silent_.clear();
  waitsEnd_.reset();
  if (total) waitsEnd_ = Steady::now() + *total;
}

std::vector<std::optional<std::string>> SocketWindowDirectory::Ask(
    const std::vector<fs::path>& sockets, const std::string& request,
    const std::function<bool(const std::vector<std::optional<std::string>>&)>& enough) {
  // answers follows the order of sockets. An entry stays nullopt when its socket was skipped or
  // sent no complete line.
  std::vector<std::optional<std::string>> answers(sockets.size());
  const auto known = [](const std::vector<fs::path>& list, const fs::path& socket) {
    return std::find(list.begin(), list.end(), socket) != list.end();
  };

  // One connection per socket, the request sent on each before any answer is awaited.
  struct Asked {
    size_t index;
    int fd;
    std::string line;
  };
  std::vector<Asked> waiting;
  // Closes every connection still waiting, on every way out of Ask.
  struct Closer {
    std::vector<Asked>& asked;
    ~Closer() {
      for (const Asked& a : asked) ::close(a.fd);
    }
  } closer{waiting};
  bool answeredBefore = false;
  for (size_t i = 0; i < sockets.size(); ++i) {
    const fs::path& socket = sockets[i];
    if (!IsOwnSocket(socket)) continue;  // not ours: skipped
    // Under a bound, a socket that stayed silent before is not asked again.
    if (waitsEnd_ && known(silent_, socket)) continue;
    sockaddr_un addr{};
    if (!FillAddress(socket, addr)) continue;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) continue;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
      // Nobody listens: the program that made it is gone.
      if (errno == ECONNREFUSED) ::unlink(socket.c_str());
      ::close(fd);
      continue;
    }
    if (!SameUser(fd)) {
      ::close(fd);
      continue;
    }
    SendAll(fd, request);
    waiting.push_back({i, fd, {}});
    if (known(answered_, socket)) answeredBefore = true;
  }

  // The usual timeout, cut to the end of the bound when one is set. If a socket that answered
  // before is among those asked, the wait lasts at least kAnsweredGraceMs from now, even past the
  // bound.
  auto deadline = Steady::now() + std::chrono::milliseconds(kAnswerTimeoutMs);
  if (waitsEnd_) {
    deadline = std::min(deadline, *waitsEnd_);
    if (answeredBefore)
      deadline = std::max(deadline, Steady::now() + std::chrono::milliseconds(kAnsweredGraceMs));
  }
  // The loop stops when every asked socket has answered or hung up, when enough is satisfied, at
  // the deadline, or when poll fails.
  while (!waiting.empty() && !(enough && enough(answers))) {
    // Wait for the answers, serving this process's own directories meanwhile.
    std::vector<pollfd> fds;
    for (const Asked& a : waiting) fds.push_back({a.fd, POLLIN, 0});
    // The first own entries of fds match waiting index for index; each later entry i matches
    // serving[i - own].
    const size_t own = fds.size();
    std::vector<SocketWindowDirectory*> serving;
    bool connectionsOpen = false;
    for (SocketWindowDirectory* d : Live()) {
      if (d->listenFd_ < 0) continue;
      fds.push_back({d->listenFd_, POLLIN, 0});
      serving.push_back(d);
      for (const Connection& c : d->connections_) {
        fds.push_back({c.fd, POLLIN, 0});
        serving.push_back(d);
        connectionsOpen = true;
      }
    }
    const int ms = RemainingMs(deadline);
    if (ms == 0) break;
    // With connections open, poll wakes at least every kIdleMs so that idle connections are
    // dropped.
    const int ready = ::poll(fds.data(), fds.size(), connectionsOpen ? std::min(ms, kIdleMs) : ms);
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) break;
    // Each directory once: served when any of its sockets is ready, else its idle ones dropped.
    std::vector<std::pair<SocketWindowDirectory*, bool>> directories;
    for (size_t i = own; i < fds.size(); ++i) {
      SocketWindowDirectory* d = serving[i - own];
      // A directory's entries were pushed one after another, so they fold into one pair.
      if (directories.empty() || directories.back().first != d) directories.emplace_back(d, false);
      if (fds[i].revents != 0) directories.back().second = true;
    }
    for (const auto& [d, readable] : directories) {
      // A handler run for an earlier directory may have destroyed this one, so it is checked
      // against Live again.
      if (std::find(Live().begin(), Live().end(), d) == Live().end()) continue;
      if (readable) {
        d->HandleReadable();
      } else {
        d->HandleIdle();
      }
    }
    // The loop runs backward, so erasing waiting[k] leaves the lower indexes still matching
    // fds[k].
    for (size_t k = own; k-- > 0;) {
      if (!(fds[k].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      Asked& a = waiting[k];
      const LineState state = ReadSome(a.fd, a.line);
      if (state == LineState::Pending) continue;
      if (state == LineState::Complete) answers[a.index] = a.line;
      // A reply and a hang-up both count as answered for the grace period of later calls.
      if (!known(answered_, sockets[a.index])) answered_.push_back(sockets[a.index]);
      ::close(a.fd);
      waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(k));
    }
  }
  // Under a bound, a program that stayed silent is not waited for again.
  if (waitsEnd_)
    for (const Asked& a : waiting)
      if (!known(silent_, sockets[a.index])) silent_.push_back(sockets[a.index]);
  return answers;
}

void SocketWindowDirectory::Tell(const std::vector<fs::path>& sockets, const std::string& request) {
  for (const fs::path& socket : sockets) {
    sockaddr_un addr{};
    if (!IsOwnSocket(socket) || !FillAddress(socket, addr)) continue;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) continue;
    // A program that does not run on now still has the connection waiting for it, with the
    // request in it, when it goes on.
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0 && SameUser(fd))
      SendAll(fd, request);
    ::close(fd);
  }
}

std::vector<fs::path> SocketWindowDirectory::OtherSockets() const {
  std::vector<fs::path> out;
  if (scope_.empty()) return out;
  const std::string prefix = scope_ + ".";
  std::error_code ec;
  // A folder that cannot be listed gives fewer sockets or none, without an error.
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& p = it->path();
    const std::string name = p.filename().string();
    // A name must carry this scope and the suffix with something between them; this directory's
    // own socket is left out.
    if (name.size() <= prefix.size() + std::strlen(kSuffix) || !name.starts_with(prefix) ||
        !name.ends_with(kSuffix) || p == socketPath_)
      continue;
    out.push_back(p);
  }
  // The sockets are sorted so that "first in name order" in Find is the same from call to call.
  std::sort(out.begin(), out.end());
  return out;
}

uint64_t SocketWindowDirectory::Find(const std::string& caption, std::vector<fs::path>* silent) {
  // This program's own windows are found without asking anyone.
  if (local_.find)
    if (const uint32_t own = local_.find(caption)) return MakeHandle(id_, own);
  // A caption with a line break cannot be sent as one request line.
  if (caption.find_first_of("\r\n") != std::string::npos) return 0;
  const auto found = [](const std::optional<std::string>& answer) -> uint64_t {
    if (!answer) return 0;
    const auto handle = ParseNumber(*answer);
    return handle ? *handle : 0;
  };
  const std::vector<fs::path> sockets = OtherSockets();
  const auto answers = Ask(sockets, "FIND " + caption + "\n",
                           [&](const std::vector<std::optional<std::string>>& sofar) {
                             // Enough once the first socket in name order that has the window is
                             // known, with every socket before it answered.
                             for (const auto& answer : sofar) {
                               if (!answer) return false;
                               if (found(answer) != 0) return true;
                             }
                             return false;
                           });
  for (const auto& answer : answers)
    if (const uint64_t handle = found(answer)) return handle;
  // The sockets that gave no answer are reported, for PostCloseByCaption to reach later.
  if (silent)
    for (size_t i = 0; i < sockets.size(); ++i)
      if (!answers[i]) silent->push_back(sockets[i]);
  return 0;
}

uint64_t SocketWindowDirectory::FindWindow(const std::string& caption) {
  return Find(caption, nullptr);
}

bool SocketWindowDirectory::PostCloseByCaption(const std::string& caption) {
  std::vector<fs::path> silent;
  // If the window is not found, each silent program gets the request without a wait and reads it
  // when it goes on.
  if (const uint64_t window = Find(caption, &silent)) return PostClose(window);
  if (caption.find_first_of("\r\n") == std::string::npos)
    Tell(silent, "CLOSE-CAPTION " + caption + "\n");
  return false;
}

bool SocketWindowDirectory::PostClose(uint64_t window) {
  // A handle with no window part names no window.
  if (window == 0 || WindowOfHandle(window) == 0) return false;
  const uint64_t id = IdOfHandle(window);
  if (id == id_) return local_.close && local_.close(WindowOfHandle(window));
  // For id 42 the tail is "-42.sock", which "-142.sock" does not end with.
  const std::string tail = "-" + std::to_string(id) + kSuffix;
  std::vector<fs::path> owners;
  for (const fs::path& socket : OtherSockets())
    if (socket.filename().string().ends_with(tail)) owners.push_back(socket);
  const auto answers = Ask(owners, "CLOSE " + std::to_string(window) + "\n",
                           [](const std::vector<std::optional<std::string>>& sofar) {
                             return std::any_of(sofar.begin(), sofar.end(), [](const auto& answer) {
                               return answer && *answer == "1";
                             });
                           });
  // True when any owner answered "1".
  return std::any_of(answers.begin(), answers.end(),
                     [](const auto& answer) { return answer && *answer == "1"; });
}

}  // namespace orvenda::desktop
