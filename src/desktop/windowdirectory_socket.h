// The window directory over Unix sockets in the per-user runtime folder. Every running program
// listens on <folder>/<scope>.<program>-<id>.sock (scope: its program folder's identity; id: its
// process id; mode 0600, the folder itself is private to the user) and answers one-line requests
// from processes of the same user:
//   "FIND <caption>\n"           ->  "<handle>\n": its loaded window with exactly that caption,
//                                    hidden windows too; "0\n" when it has none
//   "CLOSE <handle>\n"           ->  "1\n" when a close request was posted to that window of its
//                                    own, "0\n" otherwise
//   "CLOSE-CAPTION <caption>\n"  ->  "1\n" when a close request was posted to its loaded window
//                                    with exactly that caption, "0\n" otherwise
// A handle is (id << 20) | window number, so handles of different programs never collide and the
// program that owns a handle is found by its socket's name. Programs find and close only the
// windows of programs of their own program folder: a main program and the companions it started
// from that folder. Sockets of programs that are gone (nobody listens) are removed when they are
// met.
//
// Serving never waits on a peer: the sockets are non-blocking and the event loop calls
// HandleReadable() when the listening socket or an open connection becomes readable (and
// HandleIdle() now and then while connections are open). Each connection keeps what it has sent
// so far until its line is complete; a line longer than kMaxLine, more than kMaxConnections
// waiting at once (the oldest goes) or kIdleMs without a complete line closes a connection
// unanswered. A program waiting for an answer serves the requests to every directory of its own
// process meanwhile, so two programs asking each other at the same moment do not wait for each
// other. A request goes to every socket it concerns at once, so a program that does not answer
// (stopped, or stuck) costs one wait, not one per program; LimitWaits bounds those waits as a
// whole.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/services.h"

namespace orvenda::desktop {

class SocketWindowDirectory : public WindowDirectory {
 public:
  // What this program answers for its own windows, by window number (1 .. 2^20 - 1).
  struct Local {
    // The number of the loaded window with exactly this caption; 0 when there is none.
    std::function<uint32_t(const std::string& caption)> find;
    // Posts a close request to the window (it acts from the event loop, later); false when
    // there is no such loaded window.
    std::function<bool(uint32_t window)> close;
    // Told when a connection is kept open waiting for the rest of its line (open) and just before
    // it is closed (!open), so that the event loop watches it meanwhile. May be empty.
    std::function<void(int fd, bool open)> watch;
  };

  // A request line as it arrives.
  struct Request {
    enum class Kind { Unknown, Find, Close, CloseCaption };
    Kind kind = Kind::Unknown;
    std::string caption;  // of FIND and CLOSE-CAPTION
    uint64_t handle = 0;  // of CLOSE; Unknown when it is no number that fits in 64 bits
  };
  static Request ParseRequest(std::string_view line);
  // Decimal digits only, no sign, value within 64 bits; nullopt otherwise.
  static std::optional<uint64_t> ParseNumber(std::string_view text);
  // The scope of a program folder: the same for every path that leads to the folder, different
  // for every other folder; nullopt when the folder cannot be read.
  static std::optional<std::string> ScopeOf(const std::filesystem::path& programFolder);

  // Listens in `folder` under the program's name, among the programs of `programFolder`. With
  // no id the process id is used. A folder where no socket can be made, or a program folder
  // that cannot be read, leaves the directory working on this program's own windows only
  // (ListenFd() is -1; Error() says why).
  SocketWindowDirectory(std::filesystem::path folder, const std::filesystem::path& programFolder,
                        std::string programName, Local local,
                        std::optional<uint64_t> id = std::nullopt);
  ~SocketWindowDirectory() override;
  SocketWindowDirectory(const SocketWindowDirectory&) = delete;
  SocketWindowDirectory& operator=(const SocketWindowDirectory&) = delete;

  // The listening socket, non-blocking; -1 when listening failed.
  int ListenFd() const { return listenFd_; }
  const std::string& Error() const { return error_; }
  const std::filesystem::path& SocketPath() const { return socketPath_; }
  uint64_t Id() const { return id_; }
  const std::string& Scope() const { return scope_; }

  // Accepts every pending connection and answers every complete request, without waiting for
  // a peer. Connections from another user are refused.
  void HandleReadable();
  // Closes the connections that stayed silent for kIdleMs.
  void HandleIdle();
  // The connections waiting for the rest of their line.
  size_t OpenConnections() const { return connections_.size(); }

  // Asks this program, then every other program's socket in the folder at once; of the
  // answers, the first window found in the sockets' name order.
  uint64_t FindWindow(const std::string& caption) override;
  // Asks the owner of the handle to close that window; false when nobody took the request (a
  // request sent to a program that does not answer in time still reaches it when it goes on).
  bool PostClose(uint64_t window) override;
  // Finds the window as FindWindow does and asks its owner to close it. When no program that
  // answered has it, the programs that did not answer in time (stopped, or busy) are sent a
  // close request for the caption, which they act on when they go on.
  bool PostCloseByCaption(const std::string& caption) override;
  // From now on, and until the next call, the waits for other programs' answers end together
  // within `total`; a program that gave no answer in that time is not asked again meanwhile,
  // while one that answered is still given kAnsweredGraceMs. nullopt: each request waits up to
  // kAnswerTimeoutMs again.
  void LimitWaits(std::optional<std::chrono::milliseconds> total) override;

  static uint64_t MakeHandle(uint64_t id, uint32_t window) { return (id << 20) | window; }
  static uint64_t IdOfHandle(uint64_t handle) { return handle >> 20; }
  static uint32_t WindowOfHandle(uint64_t handle) {
    return static_cast<uint32_t>(handle & ((1u << 20) - 1));
  }

  // How long a program waits for another program's answer.
  static constexpr int kAnswerTimeoutMs = 2000;
  // How long a program that has answered once is waited for under LimitWaits once the whole
  // time is spent.
  static constexpr int kAnsweredGraceMs = 100;
  // The limits on the connections a program serves.
  static constexpr size_t kMaxLine = 4096;
  static constexpr size_t kMaxConnections = 16;
  static constexpr int kIdleMs = 1000;

 private:
  struct Connection {
    int fd = -1;
    std::string line;
    std::chrono::steady_clock::time_point since;
  };
  // Reads what a connection has sent; true when it is finished with (answered, hung up or over
  // long) and must be closed.
  bool Serve(Connection& connection);
  void Close(Connection& connection);
  std::string Answer(const std::string& request);
  // Sends a request to other programs' sockets, all at once, and waits for their answers: an
  // answer for each socket, nullopt where none came in time. Waiting stops early once `enough`
  // holds for the answers so far. A socket nobody listens on is removed.
  std::vector<std::optional<std::string>> Ask(
      const std::vector<std::filesystem::path>& sockets, const std::string& request,
      const std::function<bool(const std::vector<std::optional<std::string>>&)>& enough);
  // Sends a request to each of the sockets without waiting for an answer.
  static void Tell(const std::vector<std::filesystem::path>& sockets, const std::string& request);
  // The other programs' sockets of this program folder, in name order.
  std::vector<std::filesystem::path> OtherSockets() const;
  // FindWindow's search: the handle found, and the sockets that gave no answer.
  uint64_t Find(const std::string& caption, std::vector<std::filesystem::path>* silent);

  std::filesystem::path folder_;
  std::string name_;
  std::string scope_;
  Local local_;
  uint64_t id_ = 0;
  std::filesystem::path socketPath_;
  int listenFd_ = -1;
  std::string error_;
  std::vector<Connection> connections_;
  // Under LimitWaits: when the waits end, and the sockets that answered or stayed silent.
  std::optional<std::chrono::steady_clock::time_point> waitsEnd_;
  std::vector<std::filesystem::path> answered_, silent_;
};

}  // namespace orvenda::desktop
