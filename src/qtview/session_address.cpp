#include "qtview/session_address.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace orvenda::qtview {

namespace {

using Clock = std::chrono::steady_clock;

// Where libICE's local and unix transports find the socket of a port that is no full path.
constexpr const char* kIceSocketFolder = "/tmp/.ICE-unix/";

// One address of the list as libICE's transports read it, "protocol/host:port". Without a
// protocol an address with a host is tcp, one without local; the host is what stands before the
// last colon.
struct Address {
  std::string protocol;  // in lower case
  std::string host;
  std::string port;
};

std::optional<Address> Parse(const std::string& text) {
  Address a;
  size_t hostStart = 0;
  const size_t colon = text.rfind(':');
  if (const size_t slash = text.find('/'); slash != std::string::npos) {
    a.protocol = text.substr(0, slash);
    hostStart = slash + 1;
    if (a.protocol.empty()) a.protocol = text.compare(hostStart, 1, ":") == 0 ? "local" : "tcp";
  } else if (colon != std::string::npos) {
    a.protocol = colon == 0 ? "local" : "tcp";
  }
  if (a.protocol.empty() || colon == std::string::npos || colon < hostStart) return std::nullopt;
  std::transform(a.protocol.begin(), a.protocol.end(), a.protocol.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  a.host = text.substr(hostStart, colon - hostStart);
  a.port = text.substr(colon + 1);
  // A numeric IPv6 host in brackets is an inet6 address.
  if ((a.protocol == "tcp" || a.protocol == "inet6") && a.host.size() > 3 &&
      a.host.front() == '[' && a.host.back() == ']') {
    in6_addr numeric{};
    const std::string inside = a.host.substr(1, a.host.size() - 2);
    if (::inet_pton(AF_INET6, inside.c_str(), &numeric) == 1) {
      a.host = inside;
      a.protocol = "inet6";
    }
  }
  if (a.port.empty()) return std::nullopt;
  return a;
}

// The socket name of a port as the local and unix transports make it: a file, or with `abstract`
// the abstract name of the same path. nullopt when it is too long for a socket's name.
std::optional<std::pair<sockaddr_un, socklen_t>> UnixName(const std::string& port, bool abstract) {
  const bool named = port[0] == '@';
  const std::string path = std::string(abstract && !named ? "@" : "") +
                           (named || port[0] == '/' ? "" : kIceSocketFolder) + port;
  sockaddr_un name{};
  if (path.size() >= sizeof name.sun_path) return std::nullopt;
  name.sun_family = AF_UNIX;
  std::memcpy(name.sun_path, path.data(), path.size());
  if (abstract) name.sun_path[0] = '\0';
  return std::pair{name, static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size())};
}

// The addresses a host and port resolve to, looked up without waiting (getaddrinfo_a). The lookup
// and the program hold it together: whichever lets it go last frees it, so that a lookup still
// running when the program has stopped waiting for it ends on its own.
class Lookup {
 public:
  static Lookup* Start(size_t index, const std::string& host, const std::string& port, int family) {
    auto* lookup = new Lookup(index, host, port, family);
    sigevent done{};
    done.sigev_notify = SIGEV_THREAD;
    done.sigev_notify_function = Finished;
    done.sigev_value.sival_ptr = lookup;
    gaicb* requests[] = {&lookup->request_};
    if (::getaddrinfo_a(GAI_NOWAIT, requests, 1, &done) != 0) {
      delete lookup;
      return nullptr;
    }
    return lookup;
  }
  Lookup(const Lookup&) = delete;
  Lookup& operator=(const Lookup&) = delete;

  size_t Index() const { return index_; }
  bool Done() { return ::gai_error(&request_) != EAI_INPROGRESS; }
  // Its addresses once done; nullptr when the host resolves to none.
  const addrinfo* Addresses() { return ::gai_error(&request_) == 0 ? request_.ar_result : nullptr; }
  // The program is done with it: a lookup not yet begun is taken back and never tells its end.
  void Leave() {
    if (::gai_cancel(&request_) == EAI_CANCELED) Release();
    Release();
  }

 private:
  Lookup(size_t index, const std::string& host, const std::string& port, int family)
      : index_(index), host_(host), port_(port) {
    hints_.ai_family = family;
    hints_.ai_socktype = SOCK_STREAM;
    request_.ar_name = host_.c_str();
    request_.ar_service = port_.c_str();
    request_.ar_request = &hints_;
  }
  ~Lookup() {
    if (request_.ar_result) ::freeaddrinfo(request_.ar_result);
  }
  static void Finished(sigval value) { static_cast<Lookup*>(value.sival_ptr)->Release(); }
  void Release() {
    if (holders_.fetch_sub(1) == 1) delete this;
  }

  size_t index_;
  std::string host_, port_;
  addrinfo hints_{};
  gaicb request_{};
  std::atomic<int> holders_{2};
};

struct LeaveLookup {
  void operator()(Lookup* lookup) const { lookup->Leave(); }
};

// The tries of one list: a socket connecting for each name of each address, all at once.
class Tries {
 public:
  explicit Tries(size_t addresses) : answered_(addresses, false) {}
  Tries(const Tries&) = delete;
  Tries& operator=(const Tries&) = delete;
  ~Tries() {
    for (const Pending& p : pending_) ::close(p.fd);
  }

  // Connects to the name for the address `index`, without waiting.
  void Connect(size_t index, const sockaddr* name, socklen_t length) {
    if (answered_[index]) return;
    const int fd = ::socket(name->sa_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    if (::connect(fd, name, length) == 0 || (name->sa_family == AF_UNIX && errno == EAGAIN)) {
      // Taken, or a local listener whose queue is full for the moment, which libICE waits for.
      answered_[index] = true;
    } else if (errno == EINPROGRESS || errno == EINTR) {
      pending_.push_back({index, fd});
      return;
    }
    ::close(fd);
  }
  // Waits until a connection still being made is taken or refused, or until `until`.
  void Wait(Clock::time_point until) {
    Forget([&](const Pending& p) { return answered_[p.index]; });
    std::vector<pollfd> fds;
    for (const Pending& p : pending_) fds.push_back({p.fd, POLLOUT, 0});
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
    if (::poll(fds.data(), fds.size(), static_cast<int>(std::max<int64_t>(0, left.count()))) <= 0)
      return;
    for (size_t i = 0; i < fds.size(); ++i) {
      if (!fds[i].revents) continue;
      int error = 0;
      socklen_t size = sizeof error;
      if (::getsockopt(fds[i].fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0)
        answered_[pending_[i].index] = true;
      pending_[i].index = kDecided;
    }
    Forget([&](const Pending& p) { return p.index == kDecided; });
  }
  bool Waiting() const { return !pending_.empty(); }
  bool Answered(size_t index) const { return answered_[index]; }

 private:
  struct Pending {
    size_t index;
    int fd;
  };
  static constexpr size_t kDecided = static_cast<size_t>(-1);
  template <class Which>
  void Forget(Which which) {
    std::erase_if(pending_, [&](const Pending& p) {
      if (!which(p)) return false;
      ::close(p.fd);
      return true;
    });
  }

  std::vector<bool> answered_;
  std::vector<Pending> pending_;
};

std::string HostName() {
  char name[256] = "";
  ::gethostname(name, sizeof name - 1);
  return name;
}

}  // namespace

std::string AnsweringAddresses(const std::string& list, std::chrono::milliseconds limit) {
  const Clock::time_point until = Clock::now() + limit;
  std::vector<std::string> addresses;
  for (size_t from = 0; from <= list.size();) {
    const size_t comma = std::min(list.find(',', from), list.size());
    if (comma > from) addresses.push_back(list.substr(from, comma - from));
    from = comma + 1;
  }

  Tries tries(addresses.size());
  std::vector<std::unique_ptr<Lookup, LeaveLookup>> lookups;
  for (size_t i = 0; i < addresses.size(); ++i) {
    const std::optional<Address> a = Parse(addresses[i]);
    if (!a) continue;
    if (a->protocol == "local" || a->protocol == "unix") {
      // The local transport tries the abstract name first, then the file; unix the file only.
      for (const bool abstract : {true, false}) {
        if (abstract && a->protocol != "local") continue;
        if (const auto name = UnixName(a->port, abstract))
          tries.Connect(i, reinterpret_cast<const sockaddr*>(&name->first), name->second);
      }
    } else if (a->protocol == "tcp" || a->protocol == "inet" || a->protocol == "inet6") {
      const int family = a->protocol == "inet"    ? AF_INET
                         : a->protocol == "inet6" ? AF_INET6
                                                  : AF_UNSPEC;
      if (Lookup* lookup =
              Lookup::Start(i, a->host.empty() ? HostName() : a->host, a->port, family))
        lookups.emplace_back(lookup);
    }
  }

  // Each lookup done connects to every address it found; lookups still running are looked at
  // again every few milliseconds while the connections are waited for.
  while (Clock::now() < until) {
    std::erase_if(lookups, [&](const auto& lookup) {
      if (!lookup->Done()) return false;
      for (const addrinfo* at = lookup->Addresses(); at; at = at->ai_next)
        tries.Connect(lookup->Index(), at->ai_addr, at->ai_addrlen);
      return true;
    });
    if (lookups.empty() && !tries.Waiting()) break;
    tries.Wait(lookups.empty() ? until
                               : std::min(until, Clock::now() + std::chrono::milliseconds(2)));
  }

  std::string answering;
  for (size_t i = 0; i < addresses.size(); ++i)
    if (tries.Answered(i)) answering += (answering.empty() ? "" : ",") + addresses[i];
  return answering;
}

}  // namespace orvenda::qtview
