// Which addresses of a session manager's list answer, tried as libICE's transports would try them:
// sockets of the test's own listen or have gone, at a file, at an abstract name and at TCP ports.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <string>

#include "headless/temp_folder.h"
#include "qtview/session_address.h"

namespace orvenda::view_test {
namespace {

using qtview::AnsweringAddresses;

// A socket of the test's own, listening or not (a socket bound and never listening refuses every
// connection, as a port or file of a manager that has gone does), closed with the object.
class Socket {
 public:
  // At a file, or at the abstract name `path` (without its leading zero byte).
  Socket(const std::string& path, bool abstract, bool listening)
      : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_un name{};
    name.sun_family = AF_UNIX;
    std::memcpy(name.sun_path + (abstract ? 1 : 0), path.data(), path.size());
    const auto length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + (abstract ? 1 : 0));
    Bind(reinterpret_cast<const sockaddr*>(&name), length, listening);
  }
  // At a TCP port of 127.0.0.1 that the system chooses.
  explicit Socket(bool listening) : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in name{};
    name.sin_family = AF_INET;
    name.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    Bind(reinterpret_cast<const sockaddr*>(&name), sizeof name, listening);
    socklen_t length = sizeof name;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&name), &length);
    port_ = ntohs(name.sin_port);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  ~Socket() { ::close(fd_); }
  std::string Port() const { return std::to_string(port_); }

 private:
  void Bind(const sockaddr* name, socklen_t length, bool listening) {
    EXPECT_EQ(::bind(fd_, name, length), 0) << std::strerror(errno);
    if (listening) {
      EXPECT_EQ(::listen(fd_, 64), 0) << std::strerror(errno);
    }
  }
  int fd_;
  int port_ = 0;
};

TEST(SessionManagerAddresses, OnlyThoseThatTakeAConnectionAreKeptInTheListsOrder) {
  headless::TempProgramFolder scratch;
  const std::string folder = scratch.Path().string();
  // An abstract name of this run's own.
  const std::string name = "orvenda-test-" + std::to_string(::getpid());
  Socket file(folder + "/live", false, true);
  Socket fileOnlyAbstract("/" + name + "/as-a-path", true, true);
  Socket abstract(name, true, true);
  Socket refusing(folder + "/refusing", false, false);
  Socket port(true), refusedPort(false), otherPort(true);
  const std::string live = "unix/:" + folder + "/live";
  const std::string livePort = "tcp/127.0.0.1:" + port.Port();

  const struct {
    const char* name;
    std::string list, answering;
  } cases[] = {
      {"a socket listening at its file", live, live},
      {"the same file as a local address, with no abstract name", "local/:" + folder + "/live",
       "local/:" + folder + "/live"},
      {"a file that is gone", "local/:" + folder + "/gone", ""},
      {"a file whose socket refuses", "local/:" + folder + "/refusing", ""},
      {"an abstract name", "local/:@" + name, "local/:@" + name},
      {"the abstract name of a path whose file is not there", "local/:/" + name + "/as-a-path",
       "local/:/" + name + "/as-a-path"},
      {"an abstract name as a unix address, which is a file to it", "unix/:@" + name, ""},
      {"a TCP port", livePort, livePort},
      {"a TCP port of the machine by its name", "tcp/localhost:" + port.Port(),
       "tcp/localhost:" + port.Port()},
      {"a refused TCP port", "tcp/127.0.0.1:" + refusedPort.Port(), ""},
      {"a refused port as IPv4", "inet/127.0.0.1:" + refusedPort.Port(), ""},
      {"a live address behind dead ones",
       "local/:" + folder + "/gone,tcp/127.0.0.1:" + refusedPort.Port() + ",local/:@" + name +
           "-gone," + live,
       live},
      {"every live address, in order",
       "tcp/127.0.0.1:" + otherPort.Port() + ",local/:" + folder + "/gone," + live,
       "tcp/127.0.0.1:" + otherPort.Port() + "," + live},
      {"addresses written wrongly or of no transport of libICE's",
       "nothing,decnet/host::0,local/:,:" + folder + "/live", ""},
      {"an empty list", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(AnsweringAddresses(c.list), c.answering) << c.name;
}

}  // namespace
}  // namespace orvenda::view_test
