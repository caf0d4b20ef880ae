// A display of its own in front of an X server, for the runs of a display that goes away or is
// slow to answer.
#pragma once

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace orvenda::test {

// A display of its own in front of an X server: every connection a program opens to it is passed
// on to the server, both ways, until StopReading(). From then on nothing the programs write is
// taken (the reading side is shut), so their next write fails as a write to a server that has gone
// does, while what the server sends still comes through and wakes them. A display made `held`
// takes the connections and passes nothing of them on until Release(): a program that connects
// waits for the server's first answer meanwhile, as on a server slow to answer.
class DisplayInFront {
 public:
  explicit DisplayInFront(const std::string& serverDisplay, bool held = false)
      : server_("/tmp/.X11-unix/X" + serverDisplay.substr(1)), held_(held) {
    // A display number no server holds: its lock file is made here, as an X server makes it.
    for (int n = 200; n < 1000 && listening_ < 0; ++n) {
      const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
      const int fd = ::open(lock.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0444);
      if (fd < 0) continue;
      char pid[16];
      std::snprintf(pid, sizeof pid, "%10d\n", static_cast<int>(::getpid()));
      const bool locked = ::write(fd, pid, 11) == 11;
      ::close(fd);
      const std::string path = "/tmp/.X11-unix/X" + std::to_string(n);
      const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
      if (locked && s >= 0 && To(::bind, s, path) && ::listen(s, 8) == 0) {
        listening_ = s;
        lock_ = lock;
        socket_ = path;
        name_ = ":" + std::to_string(n);
      } else {
        if (s >= 0) ::close(s);
        ::unlink(lock.c_str());
      }
    }
    if (listening_ >= 0) accepting_ = std::thread([this] { Accept(); });
  }
  DisplayInFront(const DisplayInFront&) = delete;
  DisplayInFront& operator=(const DisplayInFront&) = delete;
  ~DisplayInFront() {
    if (listening_ >= 0) ::shutdown(listening_, SHUT_RDWR);
    if (accepting_.joinable()) accepting_.join();
    {
      std::lock_guard<std::mutex> hold(mutex_);
      for (const auto& [client, server] : connections_) {
        ::shutdown(client, SHUT_RDWR);
        ::shutdown(server, SHUT_RDWR);
      }
    }
    for (std::thread& t : passing_) t.join();
    for (const auto& [client, server] : connections_) {
      ::close(client);
      ::close(server);
    }
    if (listening_ >= 0) {
      ::close(listening_);
      ::unlink(socket_.c_str());
      ::unlink(lock_.c_str());
    }
  }

  // The display's name, as DISPLAY takes it; empty when none could be made.
  const std::string& Name() const { return name_; }
  // How many connections the programs have opened to it.
  size_t Connections() {
    std::lock_guard<std::mutex> hold(mutex_);
    return connections_.size();
  }
  // From now on, and for the connections taken while held, everything is passed on.
  void Release() {
    std::lock_guard<std::mutex> hold(mutex_);
    held_ = false;
    for (const auto& [client, server] : connections_) PassBoth(client, server);
  }
  void StopReading() {
    std::lock_guard<std::mutex> hold(mutex_);
    stopped_ = true;
    for (const auto& [client, server] : connections_) ::shutdown(client, SHUT_RD);
  }

 private:
  // A socket's bind or connect to the socket file at `path`; whether it succeeded.
  static bool To(int (*call)(int, const sockaddr*, socklen_t), int s, const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    return call(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }
  void Accept() {
    for (;;) {
      const int client = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) return;
      const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
      if (server < 0 || !To(::connect, server, server_)) {
        ::close(client);
        if (server >= 0) ::close(server);
        continue;
      }
      std::lock_guard<std::mutex> hold(mutex_);
      connections_.emplace_back(client, server);
      if (stopped_) ::shutdown(client, SHUT_RD);
      if (!held_) PassBoth(client, server);
    }
  }
  // Once the program's side is read no more, nothing more goes to the server, and the server is
  // not told either: it goes on sending.
  void PassBoth(int client, int server) {
    passing_.emplace_back([client, server] { Pass(client, server); });
    passing_.emplace_back([client, server] { Pass(server, client); });
  }
  // Passes bytes on, with the files sent along with them (a shared memory segment's).
  static void Pass(int from, int to) {
    char buffer[65536];
    alignas(cmsghdr) char files[CMSG_SPACE(16 * sizeof(int))];
    for (;;) {
      iovec io{buffer, sizeof buffer};
      msghdr in{};
      in.msg_iov = &io;
      in.msg_iovlen = 1;
      in.msg_control = files;
      in.msg_controllen = sizeof files;
      const ssize_t n = ::recvmsg(from, &in, MSG_CMSG_CLOEXEC);
      if (n <= 0) return;
      msghdr out{};
      io.iov_len = static_cast<size_t>(n);
      out.msg_iov = &io;
      out.msg_iovlen = 1;
      if (in.msg_controllen > 0) {
        out.msg_control = files;
        out.msg_controllen = in.msg_controllen;
      }
      const ssize_t w = ::sendmsg(to, &out, MSG_NOSIGNAL);
      for (cmsghdr* c = CMSG_FIRSTHDR(&in); c; c = CMSG_NXTHDR(&in, c))
        if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_RIGHTS) {
          const size_t count = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
          for (size_t i = 0; i < count; ++i) ::close(reinterpret_cast<const int*>(CMSG_DATA(c))[i]);
        }
      if (w <= 0) return;
      for (ssize_t done = w; done < n;) {
        const ssize_t more = ::send(to, buffer + done, n - done, MSG_NOSIGNAL);
        if (more <= 0) return;
        done += more;
      }
    }
  }

  std::string server_, lock_, socket_, name_;
  int listening_ = -1;
  std::thread accepting_;
  std::mutex mutex_;
  bool stopped_ = false;
  bool held_;
  std::vector<std::pair<int, int>> connections_;
  std::vector<std::thread> passing_;
};

}  // namespace orvenda::test
