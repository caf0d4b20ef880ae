// The POSIX services: the window directory over Unix sockets, the autostart entry and process
// start. All of them run without a display, in temporary folders.
#include <errno.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "desktop/autostart_xdg.h"
#include "desktop/processes_posix.h"
#include "desktop/runtime.h"
#include "desktop/windowdirectory_socket.h"
#include "headless/temp_folder.h"

using namespace orvenda;

namespace {

namespace fs = std::filesystem;
using desktop::SocketWindowDirectory;

// mkdtemp replaces the six X's in place in the buffer of `pattern` and creates the folder with
// mode 0700. On failure an empty path comes back, which every fixture checks with
// ASSERT_FALSE(empty()) before going on.
fs::path MakeTempDir(const char* stem) {
  std::string pattern = (fs::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
  if (!::mkdtemp(pattern.data())) return {};
  return pattern;
}

// Reads the whole file as bytes; a file that cannot be opened gives an empty string rather than an
// error.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Sets an environment variable for the lifetime of the object.
class ScopedEnv {
 public:
  // The earlier value is saved before setenv overwrites it (the third argument 1), so the
  // destructor can put it back.
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  // Restores the saved value, or removes the variable when there was none, so a variable that was
  // unset stays unset after the test.
  ~ScopedEnv() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; every caller passes a string
  // literal.
  const char* name_;
  // nullopt means the variable was unset, as distinct from set to an empty string.
  std::optional<std::string> old_;
};

// ---------------------------------------------------------------- window directory

// A program's windows by number, and the close requests it received.
struct FakeProgram {
  // Window number to caption; 0 is never used as a number, because the lookup returns 0 for "not
  // found".
  std::map<uint32_t, std::string> windows;
  std::vector<uint32_t> closed;
  // Gives the directory two callbacks that capture `this`: a lookup by exact caption and a close
  // request. The FakeProgram must therefore outlive any directory built from it, which is why each
  // one is declared before its directory.
  SocketWindowDirectory::Local Local() {
    return {[this](const std::string& caption) -> uint32_t {
              // The map is walked in ascending window number, so with duplicate captions the
              // lowest number wins.
              for (const auto& [n, c] : windows)
                if (c == caption) return n;
              return 0;
            },
            [this](uint32_t n) {
              // An unknown number is refused and not recorded, so `closed` lists only windows that
              // existed. A closed window stays in `windows`, so it can be closed again.
              if (!windows.count(n)) return false;
              closed.push_back(n);
              return true;
            }};
  }
};

// Each test gets a fresh private runtime folder `dir_` with a program folder inside it; all
// sockets of that test are made in `dir_`.
class WindowDirectoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = MakeTempDir("orv-runtime");
    // An ASSERT in SetUp stops the test before its body runs, so no test works in an empty path.
    ASSERT_FALSE(dir_.empty());
    ::chmod(dir_.c_str(), 0700);
    // The program folder's scope (from ScopeOf) prefixes every socket name, so programs of other
    // folders in the same runtime folder are kept apart.
    folder_ = dir_ / "Orvenda";
    fs::create_directory(folder_);
    // The tests rely on these numbers: window 2 of id 101 is "hidden host", and window 1 of each
    // program is its main caption.
    main_.windows = {{1, "Orvenda v1.23"}, {2, "hidden host"}};
    editor_.windows = {{1, "Velmora"}};
  }
  // The error_code overload keeps cleanup from throwing when sockets or files are still in the
  // folder.
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // A file of the runtime folder by its name among the programs of the program folder.
  fs::path InFolder(const std::string& name) const {
    // Builds "<scope>.<name>". The "?" fallback only comes into play if ScopeOf finds no folder,
    // which does not happen for the folder made in SetUp.
    return dir_ / (SocketWindowDirectory::ScopeOf(folder_).value_or("?") + "." + name);
  }
  // A socket file that nobody listens on, as a program that died leaves it.
  void MakeDeadSocket(const std::string& name) {
    // bind creates the socket file but nothing listens on it; after close the file stays, and a
    // connect to it is refused, as happens after a program that died.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const std::string path = InFolder(name).string();
    // strncpy copies at most one byte less than sun_path, and addr was zeroed, so the path always
    // ends in a zero byte even when cut short.
    std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
    // Inside a void helper, ASSERT only returns from the helper; the calling test goes on.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ::close(fd);
  }

  fs::path dir_;
  fs::path folder_;  // the program folder
  FakeProgram main_, editor_;
};

TEST_F(WindowDirectoryTest, ProgramsFindAndCloseEachOthersWindowsByExactCaption) {
  // The last argument is the id that appears in both the handles (MakeHandle(101, n)) and the
  // socket name "Orvenda-101.sock".
  SocketWindowDirectory orvenda(dir_, folder_, "Orvenda", main_.Local(), 101);
  SocketWindowDirectory velmora(dir_, folder_, "Velmora", editor_.Local(), 202);
  // Error() gives the reason the socket could not be set up, printed only when the assertion
  // fails.
  ASSERT_GE(orvenda.ListenFd(), 0) << orvenda.Error();
  ASSERT_GE(velmora.ListenFd(), 0) << velmora.Error();

  EXPECT_EQ(velmora.FindWindow("Orvenda v1.23"), SocketWindowDirectory::MakeHandle(101, 1));
  EXPECT_EQ(velmora.FindWindow("hidden host"), SocketWindowDirectory::MakeHandle(101, 2));
  EXPECT_EQ(orvenda.FindWindow("Velmora"), SocketWindowDirectory::MakeHandle(202, 1));
  // A program also finds its own windows through the same call.
  EXPECT_EQ(orvenda.FindWindow("Orvenda v1.23"), SocketWindowDirectory::MakeHandle(101, 1));
  // Matching is exact: a prefix, a difference in case, an empty caption and a caption with a
  // newline all find nothing. The newline case matters because the wire requests are separated by
  // lines, and the embedded "FIND Velmora" must not be read as a second request.
  EXPECT_EQ(velmora.FindWindow("Orvenda v1.2"), 0u);
  EXPECT_EQ(velmora.FindWindow("orvenda v1.23"), 0u);
  EXPECT_EQ(velmora.FindWindow(""), 0u);
  EXPECT_EQ(velmora.FindWindow("Orvenda v1.23\nFIND Velmora"), 0u);

  // The handle is kept so the same number can be closed twice below, once across the socket and
  // once locally.
  const uint64_t editorWindow = orvenda.FindWindow("Velmora");
  EXPECT_TRUE(orvenda.PostClose(editorWindow));
  EXPECT_EQ(editor_.closed, std::vector<uint32_t>{1});
  EXPECT_TRUE(main_.closed.empty());
  // Handles of windows that do not exist, or of programs that do not run, close nothing.
  EXPECT_FALSE(orvenda.PostClose(SocketWindowDirectory::MakeHandle(202, 7)));
  EXPECT_FALSE(orvenda.PostClose(SocketWindowDirectory::MakeHandle(303, 1)));
  EXPECT_FALSE(orvenda.PostClose(0));
  EXPECT_EQ(editor_.closed, std::vector<uint32_t>{1});
  // A program's own window is closed without a socket.
  EXPECT_TRUE(velmora.PostClose(editorWindow));
  // The window is closed a second time because FakeProgram keeps closed windows in its map.
  EXPECT_EQ(editor_.closed, (std::vector<uint32_t>{1, 1}));
}

// Programs that listen but never answer (stopped, or stuck) hold up the exit's requests for the
// bound in all, not for a wait each, and the programs that do answer are still found and closed.
TEST_F(WindowDirectoryTest, ProgramsThatDoNotAnswerAreWaitedForABoundedTimeInAll) {
  // Five sockets that listen but never accept, standing in for programs that are stopped or stuck.
  std::vector<int> stopped;
  for (int i = 0; i < 5; ++i) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const std::string path = InFolder("Stopped-" + std::to_string(i) + ".sock").string();
    std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    // With a backlog of 16, connect succeeds and the connection waits in the queue, so the caller
    // can only learn of trouble by timing out on the answer.
    ASSERT_EQ(::listen(fd, 16), 0);  // connections wait in the queue, never answered
    stopped.push_back(fd);
  }
  FakeProgram help;
  help.windows = {{1, "Orvenda--帮助"}};
  SocketWindowDirectory orvenda(dir_, folder_, "Orvenda", main_.Local(), 101);
  SocketWindowDirectory velmora(dir_, folder_, "Velmora", editor_.Local(), 202);
  // Tindrel holds the caption that Orvenda must find and close alongside Velmora's window.
  SocketWindowDirectory tindrel(dir_, folder_, "Tindrel", help.Local(), 303);

  const auto start = std::chrono::steady_clock::now();
  // One shared bound for all the waits that follow, until it is lifted with nullopt below; the
  // elapsed time covers two finds and two closes.
  orvenda.LimitWaits(std::chrono::milliseconds(300));
  for (const char* caption : {"Velmora", "Orvenda--帮助"})
    EXPECT_TRUE(orvenda.PostClose(orvenda.FindWindow(caption))) << caption;
  orvenda.LimitWaits(std::nullopt);
  const auto spent = std::chrono::steady_clock::now() - start;
  // The answering programs are still reached despite the five silent sockets in the same folder.
  EXPECT_EQ(editor_.closed, std::vector<uint32_t>{1});
  EXPECT_EQ(help.closed, std::vector<uint32_t>{1});
  // A generous bound: unbounded, each of the five would cost two seconds per request.
  EXPECT_LT(spent, std::chrono::milliseconds(1500));
  // Closing the listeners throws away their queued connections.
  for (int fd : stopped) ::close(fd);
}

TEST_F(WindowDirectoryTest, SocketIsPrivateAndGoesWithItsProgram) {
  fs::path path;
  {
    // Scoped so that the destructor runs before the checks that follow the block.
    SocketWindowDirectory orvenda(dir_, folder_, "Orvenda", main_.Local(), 101);
    path = orvenda.SocketPath();
    // The socket is named "<name>-<id>.sock" under the folder's scope prefix.
    EXPECT_EQ(path, InFolder("Orvenda-101.sock"));
    struct stat st {};
    ASSERT_EQ(::lstat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    // Only the owner may read and write the socket.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    SocketWindowDirectory velmora(dir_, folder_, "Velmora", editor_.Local(), 202);
    EXPECT_NE(velmora.FindWindow("Orvenda v1.23"), 0u);
  }
  // Destroying the directory removes its socket file, so a later search no longer finds the
  // program.
  EXPECT_FALSE(fs::exists(path));
  SocketWindowDirectory velmora(dir_, folder_, "Velmora", editor_.Local(), 202);
  EXPECT_EQ(velmora.FindWindow("Orvenda v1.23"), 0u);
}

TEST_F(WindowDirectoryTest, DeadSocketsAreRemovedAndOtherFilesSkipped) {
  // A socket file with no listener, named as an Orvenda with id 5 would name it.
  MakeDeadSocket("Orvenda-5.sock");
  // A regular file and a folder whose names look like sockets must be left untouched by the
  // search.
  std::ofstream(InFolder("Notes-6.sock")) << "FIND";  // not a socket: left alone
  fs::create_directory(InFolder("Folder-7.sock"));
  SocketWindowDirectory velmora(dir_, folder_, "Velmora", editor_.Local(), 202);
  // The search finds nothing live and removes the dead socket along the way.
  EXPECT_EQ(velmora.FindWindow("Orvenda v1.23"), 0u);
  EXPECT_FALSE(fs::exists(InFolder("Orvenda-5.sock")));
  EXPECT_TRUE(fs::exists(InFolder("Notes-6.sock")));
  EXPECT_TRUE(fs::exists(InFolder("Folder-7.sock")));

  // A live program behind them is still found.
  SocketWindowDirectory orvenda(dir_, folder_, "Orvenda", main_.Local(), 101);
  // This dead socket appears after Orvenda already listens, so it is met only by the search below.
  MakeDeadSocket("Orvenda-9.sock");
  EXPECT_EQ(velmora.FindWindow("Orvenda v1.23"), SocketWindowDirectory::MakeHandle(101, 1));
  // A close aimed at the dead program's id fails and also removes its socket file.
  EXPECT_FALSE(velmora.PostClose(SocketWindowDirectory::MakeHandle(9, 1)));
  EXPECT_FALSE(fs::exists(InFolder("Orvenda-9.sock")));
}

// A program that searches while another one starts never takes the starting one's socket for
// one left behind: a socket is in place only once it listens.
TEST_F(WindowDirectoryTest, ASearchWhileAProgramStartsLeavesItsSocketInPlace) {
  // Many starts are needed so that a start overlapping a search is likely.
  constexpr int kStarts = 10000;
  // The forked child searches over and over with 1 ms waits until the parent writes "done" or 20
  // seconds pass. It leaves through _exit so that no gtest teardown runs in the child.
  const pid_t searcher = ::fork();
  ASSERT_GE(searcher, 0);
  if (searcher == 0) {
    // No local callbacks: this program only searches and has no windows of its own.
    SocketWindowDirectory search(dir_, folder_, "Search", {}, 999);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < until && !fs::exists(dir_ / "done")) {
      search.LimitWaits(std::chrono::milliseconds(1));
      search.FindWindow("Velmora");
    }
    ::_exit(0);
  }
  // Once it searches.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // The parent waits until the searcher's socket exists, so the starts below overlap its searches.
  while (!fs::exists(InFolder("Search-999.sock")) && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  int lost = 0;
  for (int i = 0; i < kStarts; ++i) {
    // Each start uses a new id, and its directory is destroyed at the end of the iteration,
    // removing its socket before the next one.
    SocketWindowDirectory velmora(dir_, folder_, "Velmora", editor_.Local(), 1000 + i);
    // A start counts as lost when it could not listen or when the searcher removed its socket
    // file.
    if (velmora.ListenFd() < 0 || !fs::exists(velmora.SocketPath())) ++lost;
  }
  // The file tells the searcher to stop; waitpid then reaps it.
  std::ofstream(dir_ / "done") << "";
  int status = 0;
  ::waitpid(searcher, &status, 0);
  EXPECT_EQ(lost, 0) << "of " << kStarts << " starts";
}

TEST_F(WindowDirectoryTest, SocketOfAnEarlierProcessWithTheSameIdIsReplaced) {
  // A dead socket under exactly the name the new Orvenda will take; the constructor must replace
  // it and listen.
  MakeDeadSocket("Orvenda-101.sock");
  SocketWindowDirectory orvenda(dir_, folder_, "Orvenda", main_.Local(), 101);
  ASSERT_GE(orvenda.ListenFd(), 0) << orvenda.Error();
  SocketWindowDirectory velmora(dir_, folder_, "Velmora", editor_.Local(), 202);
  EXPECT_EQ(velmora.FindWindow("Orvenda v1.23"), SocketWindowDirectory::MakeHandle(101, 1));
}

TEST_F(WindowDirectoryTest, RawRequestsGetOneLineAnswers) {
  SocketWindowDirectory orvenda(dir_, folder_, "Orvenda", main_.Local(), 101);
  // Nothing runs an event loop here, so the request is written first, HandleReadable then answers
  // it on this thread, and only then does read return the answer. Reading before HandleReadable
  // would block.
  const auto ask = [&](const std::string& request) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, orvenda.SocketPath().c_str(), sizeof addr.sun_path - 1);
    EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    EXPECT_EQ(::write(fd, request.data(), request.size()), static_cast<ssize_t>(request.size()));
    orvenda.HandleReadable();
    // 63 bytes are read at most, which leaves the array zero-terminated; every answer expected
    // here is shorter.
    char buf[64] = {};
    const ssize_t n = ::read(fd, buf, sizeof buf - 1);
    ::close(fd);
    // A failed or empty read gives "".
    return std::string(buf, n > 0 ? static_cast<size_t>(n) : 0);
  };
  const std::string handle = std::to_string(SocketWindowDirectory::MakeHandle(101, 2));
  // Answers are a decimal handle or a count, followed by a newline; 0 means not found or refused.
  EXPECT_EQ(ask("FIND hidden host\n"), handle + "\n");
  EXPECT_EQ(ask("FIND nobody\n"), "0\n");
  EXPECT_EQ(ask("CLOSE " + handle + "\n"), "1\n");
  // A number with a trailing letter is refused, as is an unknown verb.
  EXPECT_EQ(ask("CLOSE 12x\n"), "0\n");
  EXPECT_EQ(ask("HELLO\n"), "0\n");
  EXPECT_EQ(ask("CLOSE-CAPTION nobody\n"), "0\n");
  // CLOSE-CAPTION closes by caption in one request, here window 1.
  EXPECT_EQ(ask("CLOSE-CAPTION Orvenda v1.23\n"), "1\n");
  // Window 2 was closed by handle and window 1 by caption, in that order.
  EXPECT_EQ(main_.closed, (std::vector<uint32_t>{2, 1}));
}

// Programs of two program folders share the runtime folder: each finds and closes the windows of
// its own folder's programs only, whichever sockets come first. A link to a folder is that folder.
TEST_F(WindowDirectoryTest, ProgramsFindOnlyTheProgramsOfTheirOwnFolder) {
  // A second program folder, reached both directly and through a link.
  const fs::path otherFolder = dir_ / "Another";
  fs::create_directory(otherFolder);
  fs::create_directory_symlink(otherFolder, dir_ / "link");
  // ScopeOf resolves the link, so both paths give one scope; a folder that does not exist has
  // none.
  ASSERT_EQ(SocketWindowDirectory::ScopeOf(dir_ / "link"),
            SocketWindowDirectory::ScopeOf(otherFolder));
  ASSERT_NE(SocketWindowDirectory::ScopeOf(folder_), SocketWindowDirectory::ScopeOf(otherFolder));
  EXPECT_EQ(SocketWindowDirectory::ScopeOf(dir_ / "missing"), std::nullopt);
  FakeProgram otherMain, otherEditor;
  otherMain.windows = main_.windows;
  otherEditor.windows = editor_.windows;
  SocketWindowDirectory orvenda(dir_, folder_, "Orvenda", main_.Local(), 101);
  SocketWindowDirectory velmora(dir_, folder_, "Velmora", editor_.Local(), 202);
  // This program is set up through the link, so it shares a scope with otherVelmora (404) and not
  // with velmora (202).
  SocketWindowDirectory otherOrvenda(dir_, dir_ / "link", "Orvenda", otherMain.Local(), 303);
  SocketWindowDirectory otherVelmora(dir_, otherFolder, "Velmora", otherEditor.Local(), 404);

  // Both Velmoras look for the same caption and each finds the Orvenda of its own folder: 101 and
  // 303.
  EXPECT_EQ(velmora.FindWindow("Orvenda v1.23"), SocketWindowDirectory::MakeHandle(101, 1));
  EXPECT_EQ(otherVelmora.FindWindow("Orvenda v1.23"), SocketWindowDirectory::MakeHandle(303, 1));
  // A handle of a program in the other folder is not reached.
  EXPECT_FALSE(orvenda.PostClose(SocketWindowDirectory::MakeHandle(404, 1)));
  // Each program's close by caption only reaches the Velmora of its own folder, as the close lists
  // show.
  EXPECT_TRUE(otherOrvenda.PostCloseByCaption("Velmora"));
  EXPECT_EQ(otherEditor.closed, std::vector<uint32_t>{1});
  EXPECT_TRUE(editor_.closed.empty());
  EXPECT_TRUE(orvenda.PostCloseByCaption("Velmora"));
  EXPECT_EQ(editor_.closed, std::vector<uint32_t>{1});
  EXPECT_EQ(otherEditor.closed, std::vector<uint32_t>{1});
}

// A program that cannot answer now (stopped) is still sent the close request for the caption;
// it finds it waiting when it goes on. One that answers without the window is not asked to close.
TEST_F(WindowDirectoryTest, AProgramThatDoesNotAnswerGetsTheCloseRequestForLater) {
  // A hand-made socket posing as Velmora with id 404 that never answers.
  const fs::path stoppedPath = InFolder("Velmora-404.sock");
  // Non-blocking, so the accept loop below ends with EAGAIN once the queue is empty instead of
  // waiting.
  const int stopped = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::strncpy(addr.sun_path, stoppedPath.c_str(), sizeof addr.sun_path - 1);
  ASSERT_EQ(::bind(stopped, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(::listen(stopped, 16), 0);
  FakeProgram help;
  help.windows = {{1, "Orvenda--帮助"}};
  SocketWindowDirectory orvenda(dir_, folder_, "Orvenda", main_.Local(), 101);
  SocketWindowDirectory tindrel(dir_, folder_, "Tindrel", help.Local(), 303);

  orvenda.LimitWaits(std::chrono::milliseconds(300));
  // No answer comes within the bound, so false is returned, but the request line has already been
  // written into the queued connection.
  EXPECT_FALSE(orvenda.PostCloseByCaption("Velmora"));
  // Tindrel answers that it holds the caption and closes it.
  EXPECT_TRUE(orvenda.PostCloseByCaption("Orvenda--帮助"));
  orvenda.LimitWaits(std::nullopt);
  EXPECT_EQ(help.closed, std::vector<uint32_t>{1});

  // What the stopped program finds waiting for it when it goes on.
  std::vector<std::string> waiting;
  // Each queued connection is accepted in turn and its bytes are read without waiting, giving one
  // string per connection.
  for (int fd; (fd = ::accept(stopped, nullptr, nullptr)) >= 0;) {
    std::string line;
    char buf[256];
    for (ssize_t n; (n = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT)) > 0;)
      line.append(buf, static_cast<size_t>(n));
    waiting.push_back(line);
    ::close(fd);
  }
  ::close(stopped);
  // The request for Velmora's caption is waiting for the stopped program.
  EXPECT_NE(std::find(waiting.begin(), waiting.end(), "CLOSE-CAPTION Velmora\n"), waiting.end())
      << ::testing::PrintToString(waiting);
  // The help caption was closed by the program that answered with it, so the stopped program has
  // no request for it waiting.
  EXPECT_EQ(std::find(waiting.begin(), waiting.end(), "CLOSE-CAPTION Orvenda--帮助\n"),
            waiting.end())
      << ::testing::PrintToString(waiting);
}

// A process of the same user talking to a program's socket by hand.
class RawPeer {
 public:
  // Connects at once. A failure is recorded in connected_ and not asserted, so callers that care
  // check Connected().
  explicit RawPeer(const fs::path& socket) : fd_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, socket.c_str(), sizeof addr.sun_path - 1);
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  }
  ~RawPeer() { ::close(fd_); }
  // Copies are deleted because the object owns fd_ and closes it on destruction.
  RawPeer(const RawPeer&) = delete;
  RawPeer& operator=(const RawPeer&) = delete;
  bool Connected() const { return connected_; }
  // MSG_NOSIGNAL makes a send to a connection the program already closed fail with EPIPE, instead
  // of raising SIGPIPE and ending the test process.
  void Send(const std::string& text) {
    ASSERT_EQ(::send(fd_, text.data(), text.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(text.size()));
  }
  // What has arrived so far, without waiting; "<closed>" after it when the program hung up.
  std::string Received() {
    std::string got;
    char buf[256];
    for (;;) {
      // The loop reads without blocking until nothing more is there. n == 0 means the program hung
      // up in order; any error other than EAGAIN or EWOULDBLOCK, such as a reset, is also reported
      // as closed.
      const ssize_t n = ::recv(fd_, buf, sizeof buf, MSG_DONTWAIT);
      if (n > 0) {
        got.append(buf, static_cast<size_t>(n));
        continue;
      }
      if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) got += "<closed>";
      return got;
    }
  }

 private:
  // -1 when socket() failed; connect and close then fail harmlessly.
  int fd_;
  bool connected_ = false;
};

// The decimal text of a handle, as it appears in requests and answers.
std::string HandleText(uint64_t id, uint32_t window) {
  return std::to_string(SocketWindowDirectory::MakeHandle(id, window));
}

TEST_F(WindowDirectoryTest, APeerThatSendsNothingYetHoldsUpNobody) {
  SocketWindowDirectory orvenda(dir_, folder_, "Orvenda", main_.Local(), 101);
  std::vector<std::unique_ptr<RawPeer>> silent;
  // Three peers connect but send nothing; they are accepted before the asker.
  for (int i = 0; i < 3; ++i) silent.push_back(std::make_unique<RawPeer>(orvenda.SocketPath()));
  RawPeer asker(orvenda.SocketPath());
  asker.Send("FIND hidden host\n");
  // A single call answers the asker although the silent connections came first, so they do not
  // block it.
  orvenda.HandleReadable();
  EXPECT_EQ(asker.Received(), HandleText(101, 2) + "\n<closed>");

  // The silent ones stay open and are answered once their line is complete, sent in pieces.
  silent[0]->Send("FIND Orvenda");
  orvenda.HandleReadable();
  EXPECT_EQ(silent[0]->Received(), "");
  silent[0]->Send(" v1.23\n");
  orvenda.HandleReadable();
  EXPECT_EQ(silent[0]->Received(), HandleText(101, 1) + "\n<closed>");
  silent[1]->Send("CLOSE " + HandleText(101, 2) + "\n");
  orvenda.HandleReadable();
  EXPECT_EQ(silent[1]->Received(), "1\n<closed>");
  EXPECT_EQ(main_.closed, std::vector<uint32_t>{2});
  // The third peer has not sent anything and is still open.
  EXPECT_EQ(silent[2]->Received(), "");

  // Another program of this process asking meanwhile is answered too.
  SocketWindowDirectory velmora(dir_, folder_, "Velmora", editor_.Local(), 202);
  // Another program in this process is answered while the silent connection is still open.
  EXPECT_EQ(velmora.FindWindow("Orvenda v1.23"), SocketWindowDirectory::MakeHandle(101, 1));
}

TEST_F(WindowDirectoryTest, OverLongSilentAndSurplusConnectionsAreClosedUnanswered) {
  SocketWindowDirectory orvenda(dir_, folder_, "Orvenda", main_.Local(), 101);
  RawPeer flood(orvenda.SocketPath());
  // kMaxLine x's after "FIND " with no newline is longer than the line allowed, so the connection
  // is closed with no answer.
  flood.Send("FIND " + std::string(SocketWindowDirectory::kMaxLine, 'x'));
  orvenda.HandleReadable();
  EXPECT_EQ(flood.Received(), "<closed>");

  // One more than the program keeps waiting: the oldest goes.
  std::vector<std::unique_ptr<RawPeer>> peers;
  // The loop runs kMaxConnections + 1 times, and each connection is accepted right away, so the
  // last one goes past the limit.
  for (size_t i = 0; i <= SocketWindowDirectory::kMaxConnections; ++i) {
    peers.push_back(std::make_unique<RawPeer>(orvenda.SocketPath()));
    ASSERT_TRUE(peers.back()->Connected());
    orvenda.HandleReadable();
  }
  // The count stays at the limit: the oldest connection was dropped to make room for the newest.
  EXPECT_EQ(orvenda.OpenConnections(), SocketWindowDirectory::kMaxConnections);
  EXPECT_EQ(peers.front()->Received(), "<closed>");
  EXPECT_EQ(peers.back()->Received(), "");

  // Silent for too long: dropped.
  std::this_thread::sleep_for(std::chrono::milliseconds(SocketWindowDirectory::kIdleMs + 100));
  orvenda.HandleIdle();
  EXPECT_EQ(orvenda.OpenConnections(), 0u);
  EXPECT_EQ(peers.back()->Received(), "<closed>");
  // None of the dropped connections closed anything.
  EXPECT_TRUE(main_.closed.empty());
}

TEST_F(WindowDirectoryTest, HandleNumbersThatDoNotFitCloseNothing) {
  SocketWindowDirectory orvenda(dir_, folder_, "Orvenda", main_.Local(), 101);
  // Each request uses a new peer, which is closed once its answer is read.
  const auto ask = [&](const std::string& request) {
    RawPeer peer(orvenda.SocketPath());
    peer.Send(request);
    orvenda.HandleReadable();
    return peer.Received();
  };
  // The handle of window 1 plus 2^64, and 2^64 itself (which would wrap to 0).
  unsigned __int128 wrapped = SocketWindowDirectory::MakeHandle(101, 1);
  // Adding 2^64 gives a number whose low 64 bits are the real handle, so a parser that wrapped
  // would close window 1.
  wrapped += static_cast<unsigned __int128>(1) << 64;
  std::string digits;
  // std::to_string has no 128-bit overload, so the decimal digits are built by hand, least
  // significant first.
  for (; wrapped != 0; wrapped /= 10) digits.insert(digits.begin(), char('0' + wrapped % 10));
  // 2^64 = 18446744073709551616 would wrap to 0. Twenty nines overflow, "-1" and an explicit "+"
  // have a sign, and a leading space is not a digit; every one of them must be refused.
  for (const std::string& number :
       {digits, std::string("18446744073709551616"), std::string("99999999999999999999"),
        std::string("-1"), std::string("+" + HandleText(101, 1)), std::string(" 1")})
    EXPECT_EQ(ask("CLOSE " + number + "\n"), "0\n<closed>") << number;
  EXPECT_TRUE(main_.closed.empty());
  // Leading zeros are allowed, since the value still fits.
  EXPECT_EQ(ask("CLOSE 000" + HandleText(101, 1) + "\n"), "1\n<closed>");
  EXPECT_EQ(main_.closed, std::vector<uint32_t>{1});
}

TEST(WindowDirectoryRequests, NumbersAreTakenOnlyWhenTheyFit) {
  struct Case {
    std::string text;
    std::optional<uint64_t> value;
  };
  // 18446744073709551615 is 2^64 - 1 and is taken. Adding 1, or appending a digit, overflows and
  // is refused. An empty string, a trailing letter or a trailing space also give nullopt; any
  // number of leading zeros is fine.
  const std::vector<Case> cases = {
      {"0", 0},
      {"18446744073709551615", std::numeric_limits<uint64_t>::max()},
      {"000000000000000000000000042", 42},
      {"18446744073709551616", std::nullopt},
      {"184467440737095516150", std::nullopt},
      {"", std::nullopt},
      {"12x", std::nullopt},
      {"1 ", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SocketWindowDirectory::ParseNumber(c.text), c.value) << c.text;
  using Kind = SocketWindowDirectory::Request::Kind;
  // The caption is the rest of the line after "FIND ", spaces included.
  EXPECT_EQ(SocketWindowDirectory::ParseRequest("FIND a b").caption, "a b");
  // A CLOSE whose number does not fit becomes an Unknown request, not a close of a wrapped handle.
  EXPECT_EQ(SocketWindowDirectory::ParseRequest("CLOSE 18446744073709551616").kind, Kind::Unknown);
  EXPECT_EQ(SocketWindowDirectory::ParseRequest("CLOSE 7").handle, 7u);
  // Verbs are matched case-sensitively.
  EXPECT_EQ(SocketWindowDirectory::ParseRequest("find x").kind, Kind::Unknown);
}

// ---------------------------------------------------------------- runtime folder

// Without XDG_RUNTIME_DIR the runtime folder lies below the home. A home or a .cache that is a
// link is judged by the folder it leads to: a private folder is taken, one that others may change
// is refused, naming the folder and why.
struct LinkedHome {
  const char* name;
  const char* linked;   // "home" or ".cache": which of them is a link
  int targetMode;       // the mode of the folder the link leads to; 0: the link leads nowhere
  const char* refusal;  // nullptr: taken
};
// gtest prints a parameter through PrintTo, so failures name the case instead of dumping raw
// bytes.
void PrintTo(const LinkedHome& c, std::ostream* os) { *os << c.name; }

class RuntimeFolderBelowTheHome : public ::testing::TestWithParam<LinkedHome> {};

TEST_P(RuntimeFolderBelowTheHome, IsJudgedWhereItReallyIs) {
  const LinkedHome& c = GetParam();
  // A scratch folder; under it, "private" is made 0700 so that the folder holding the target is
  // private too.
  const headless::TempProgramFolder scratch;
  const fs::path& dir = scratch.Path();
  const fs::path target = dir / "private" / "target";
  fs::create_directories(target);
  ::chmod((dir / "private").c_str(), 0700);
  ::chmod(target.c_str(), c.targetMode == 0 ? 0700 : c.targetMode);
  // With targetMode 0 the target is made and then removed, leaving the link pointing at nothing.
  if (c.targetMode == 0) fs::remove(target);
  fs::path home = dir / "home";
  // Either home itself is the link, or home is a real private folder whose .cache is the link.
  if (std::string(c.linked) == "home") {
    fs::create_directory_symlink(target, home);
  } else {
    fs::create_directory(home);
    ::chmod(home.c_str(), 0700);
    fs::create_directory_symlink(target, home / ".cache");
  }
  // Both variables are set empty, and the test expects RuntimeFolder to fall back to the home, so
  // empty values count as absent.
  ScopedEnv noOverride("ORVENDA_RUNTIME_DIR", "");
  ScopedEnv noSession("XDG_RUNTIME_DIR", "");
  ScopedEnv homeEnv("HOME", home.string());
  if (!c.refusal) {
    const fs::path rt = desktop::RuntimeFolder();
    // canonical resolves the links. With a linked home the cache is <target>/.cache; with a linked
    // .cache the cache is the target itself.
    const fs::path cache =
        std::string(c.linked) == "home" ? fs::canonical(target) / ".cache" : fs::canonical(target);
    // The folder is expected at <cache>/orvenda/runtime-..., made with mode 0700, and a second
    // call gives the same path.
    EXPECT_EQ(rt.parent_path(), cache / "orvenda");
    EXPECT_TRUE(rt.filename().string().starts_with("runtime-")) << rt;
    struct stat st {};
    ASSERT_EQ(::lstat(rt.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(desktop::RuntimeFolder(), rt);  // the same folder next time
    return;
  }
  // Refused cases must throw runtime_error; returning at all counts as a failure.
  try {
    desktop::RuntimeFolder();
    ADD_FAILURE() << "the folder is taken";
  } catch (const std::runtime_error& e) {
    // A link that leads nowhere cannot be resolved, so the message is expected to name the home;
    // otherwise it must name the resolved target.
    const fs::path named = c.targetMode == 0 ? home : fs::canonical(target);
    EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find(named.string()), std::string::npos) << e.what();
  }
}

// The last argument names each instance after its case, for example
// Cases/RuntimeFolderBelowTheHome.IsJudgedWhereItReallyIs/HomeLinkedToNothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, RuntimeFolderBelowTheHome,
    ::testing::Values(LinkedHome{"HomeLinkedToAPrivateFolder", "home", 0700, nullptr},
                      LinkedHome{"HomeLinkedToAFolderOthersMayChange", "home", 0777,
                                 "may be changed by another user"},
                      LinkedHome{"HomeLinkedToNothing", "home", 0, "cannot be read"},
                      LinkedHome{"CacheLinkedToAPrivateFolder", ".cache", 0700, nullptr},
                      LinkedHome{"CacheLinkedToAFolderOthersMayChange", ".cache", 0777,
                                 "may be changed by another user"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- autostart entry

// Reads an Exec value back as a desktop environment does: the string escapes first, then the
// quoting and the doubled '%'.
std::string ParseExecValue(const std::string& value) {
  // First pass: the string escapes \s, \n, \t and \r become their characters, and any other
  // escaped character stands for itself, so "\\" becomes "\"; a lone trailing backslash stays.
  std::string unescaped;
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\\' && i + 1 < value.size()) {
      const char c = value[++i];
      unescaped += c == 's' ? ' ' : c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
    } else {
      unescaped += value[i];
    }
  }
  std::string arg;
  // The quoting rules apply only when the whole value starts and ends with a double quote.
  const bool quoted = unescaped.size() >= 2 && unescaped.front() == '"' && unescaped.back() == '"';
  const std::string body = quoted ? unescaped.substr(1, unescaped.size() - 2) : unescaped;
  for (size_t i = 0; i < body.size(); ++i) {
    // Inside quotes a backslash takes the next character literally. Example: the file holds
    // "/home/u/say \\"hi\\"/..."; the first pass gives "/home/u/say \"hi\"/...", and this pass
    // strips the quotes and gives /home/u/say "hi"/...
    if (quoted && body[i] == '\\' && i + 1 < body.size()) {
      arg += body[++i];
    } else if (body[i] == '%' && i + 1 < body.size() && body[i + 1] == '%') {
      arg += '%';
      ++i;
    } else {
      arg += body[i];
    }
  }
  return arg;
}

TEST(AutostartTest, ExecLineIsQuotedByTheDesktopEntryRules) {
  struct Case {
    std::string path;
    std::string exec;  // as it stands in the file
  };
  // The strings are escaped twice: once for C++ and once as the file holds them. For example, one
  // backslash in a path becomes two when quoted and four after string escaping, which is eight in
  // the literal. Paths with spaces, quotes, $, backticks, ', shell operators or tabs are quoted; %
  // is doubled either way; non-ASCII text is left unquoted.
  const std::vector<Case> cases = {
      {"/opt/Orvenda/Orvenda.exe", "/opt/Orvenda/Orvenda.exe"},
      {"/home/u/my apps/Orvenda.exe", "\"/home/u/my apps/Orvenda.exe\""},
      {"/home/u/say \"hi\"/Orvenda.exe", "\"/home/u/say \\\\\"hi\\\\\"/Orvenda.exe\""},
      {"/home/u/a\\b/Orvenda.exe", "\"/home/u/a\\\\\\\\b/Orvenda.exe\""},
      {"/home/u/$HOME/Orvenda.exe", "\"/home/u/\\\\$HOME/Orvenda.exe\""},
      {"/home/u/`id`/Orvenda.exe", "\"/home/u/\\\\`id\\\\`/Orvenda.exe\""},
      {"/home/u/100%/Orvenda.exe", "/home/u/100%%/Orvenda.exe"},
      {"/home/u/50% off/Orvenda.exe", "\"/home/u/50%% off/Orvenda.exe\""},
      {"/home/u/it's/Orvenda.exe", "\"/home/u/it's/Orvenda.exe\""},
      {"/home/u/a&b;c|d/Orvenda.exe", "\"/home/u/a&b;c|d/Orvenda.exe\""},
      {"/home/u/课程表/Orvenda.exe", "/home/u/课程表/Orvenda.exe"},
      {"/home/u/tab\there/O.exe", "\"/home/u/tab\\there/O.exe\""},
  };
  for (const Case& c : cases) {
    // Quoting comes first and string escaping second, the reverse of the order in which
    // ParseExecValue undoes them.
    const std::string exec = desktop::EscapeStringValue(desktop::QuoteExecArgument(c.path));
    EXPECT_EQ(exec, c.exec) << c.path;
    // Round trip: reading the value back must give the original path.
    EXPECT_EQ(ParseExecValue(exec), c.path) << c.path;
  }
}

class AutostartFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = MakeTempDir("orv-config");
    ASSERT_FALSE(home_.empty());
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(home_, ec);
  }
  fs::path home_;
};

TEST_F(AutostartFileTest, EntryIsWrittenWholeAndDeleted) {
  // cfg does not exist yet; Write creates cfg/autostart itself.
  ScopedEnv xdg("XDG_CONFIG_HOME", (home_ / "cfg").string());
  desktop::XdgAutostart autostart("Orvenda");
  const fs::path entry = home_ / "cfg" / "autostart" / "ZOR.desktop";
  EXPECT_EQ(desktop::XdgAutostart::Folder(), home_ / "cfg" / "autostart");

  // The path is given with a backslash and written with '/', then quoted because of the space.
  EXPECT_TRUE(autostart.Write("ZOR", "/home/u/my apps\\Orvenda.exe").done);
  ASSERT_TRUE(fs::exists(entry));
  EXPECT_EQ(ReadFile(entry),
            "[Desktop Entry]\nType=Application\nName=Orvenda\n"
            "Exec=\"/home/u/my apps/Orvenda.exe\"\nTerminal=false\n");
  // Rewriting replaces the entry whole and leaves no temporary file.
  EXPECT_TRUE(autostart.Write("ZOR", "/opt/Orvenda\\Orvenda.exe").done);
  EXPECT_NE(ReadFile(entry).find("Exec=/opt/Orvenda/Orvenda.exe\n"), std::string::npos);
  // A single file in the folder: the rewrite left no temporary file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(entry.parent_path()), fs::directory_iterator()),
            1);

  EXPECT_TRUE(autostart.Delete("ZOR").done);
  EXPECT_FALSE(fs::exists(entry));
  // Deleting a missing entry still reports done.
  EXPECT_TRUE(autostart.Delete("ZOR").done);  // nothing to delete: nothing happens, done
  EXPECT_FALSE(fs::exists(entry));
}

TEST_F(AutostartFileTest, FolderFallsBackToHomeConfig) {
  ScopedEnv home("HOME", home_.string());
  // An empty and a relative XDG_CONFIG_HOME are both passed over in favour of $HOME/.config; each
  // ScopedEnv is restored at the end of its iteration.
  for (const char* xdg : {"", "relative/cfg"}) {
    ScopedEnv env("XDG_CONFIG_HOME", xdg);
    EXPECT_EQ(desktop::XdgAutostart::Folder(), home_ / ".config" / "autostart") << xdg;
  }
  ::unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(desktop::XdgAutostart::Folder(), home_ / ".config" / "autostart");
  EXPECT_TRUE(desktop::XdgAutostart("Orvenda").Write("ZOR", "/opt/Orvenda/Orvenda.exe").done);
  EXPECT_TRUE(fs::exists(home_ / ".config" / "autostart" / "ZOR.desktop"));
}

TEST_F(AutostartFileTest, BadNamesWriteNothing) {
  ScopedEnv xdg("XDG_CONFIG_HOME", home_.string());
  desktop::XdgAutostart autostart("Orvenda");
  // An empty name, "..", and names with a slash are refused for both writing and deleting, so
  // nothing is made outside the autostart folder.
  for (const char* name : {"", "..", "../ZOR", "a/b"}) {
    EXPECT_FALSE(autostart.Write(name, "/opt/O.exe").done) << name;
    EXPECT_FALSE(autostart.Delete(name).done) << name;
  }
  EXPECT_FALSE(fs::exists(home_ / "ZOR.desktop"));
  EXPECT_FALSE(fs::exists(home_ / "autostart" / "a"));
}

// The configuration folder is a regular file: the autostart folder cannot be made, nor an entry
// in it removed. Both say so, naming where it failed.
TEST_F(AutostartFileTest, FolderThatCannotBeMadeFailsWithItsReason) {
  // cfg is a regular file, so making cfg/autostart fails with ENOTDIR.
  const fs::path cfg = home_ / "cfg";
  std::ofstream(cfg) << "not a folder";
  ScopedEnv xdg("XDG_CONFIG_HOME", cfg.string());
  desktop::XdgAutostart autostart("Orvenda");
  const desktop::AutostartResult written = autostart.Write("ZOR", "/opt/Orvenda\\Orvenda.exe");
  EXPECT_FALSE(written.done);
  // The reason names the folder that could not be made together with the system's text for
  // ENOTDIR.
  EXPECT_NE(written.reason.find((cfg / "autostart").string()), std::string::npos) << written.reason;
  EXPECT_NE(written.reason.find(std::strerror(ENOTDIR)), std::string::npos) << written.reason;
  const desktop::AutostartResult deleted = autostart.Delete("ZOR");
  EXPECT_FALSE(deleted.done);
  // Deleting fails too, and its reason names the entry file.
  EXPECT_NE(deleted.reason.find("ZOR.desktop"), std::string::npos) << deleted.reason;
  EXPECT_TRUE(fs::is_regular_file(cfg));
}

// A folder the user may not change: the entry is neither written nor removed.
TEST_F(AutostartFileTest, ReadOnlyFolderFailsBothWays) {
  // Root ignores permission bits, so the write below would succeed.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  ScopedEnv xdg("XDG_CONFIG_HOME", home_.string());
  desktop::XdgAutostart autostart("Orvenda");
  const fs::path folder = home_ / "autostart";
  // The first write must succeed so that there is an entry to protect.
  ASSERT_TRUE(autostart.Write("ZOR", "/opt/Orvenda\\Orvenda.exe").done);
  const std::string before = ReadFile(folder / "ZOR.desktop");
  // Read and search only: entries can neither be created nor removed. Permissions are put back
  // before the checks, so TearDown can still remove the folder.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  const desktop::AutostartResult written = autostart.Write("ZOR", "/elsewhere\\Orvenda.exe");
  const desktop::AutostartResult deleted = autostart.Delete("ZOR");
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_FALSE(written.done);
  EXPECT_NE(written.reason.find(std::strerror(EACCES)), std::string::npos) << written.reason;
  EXPECT_FALSE(deleted.done);
  EXPECT_NE(deleted.reason.find(std::strerror(EACCES)), std::string::npos) << deleted.reason;
  // The failed write left the old entry as it was.
  EXPECT_EQ(ReadFile(folder / "ZOR.desktop"), before);
}

// ---------------------------------------------------------------- process start

class ProcessStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = MakeTempDir("orv-proc");
    ASSERT_FALSE(dir_.empty());
    ::chmod(dir_.c_str(), 0700);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // Scripts run under /bin/sh and are executable by default; a mode can make them otherwise.
  fs::path WriteScript(const std::string& name, const std::string& body, mode_t mode = 0755) {
    const fs::path p = dir_ / name;
    std::ofstream(p) << "#!/bin/sh\n" << body;
    ::chmod(p.c_str(), mode);
    return p;
  }
  // Waits for the file a child writes last, and for the child to be reaped.
  bool WaitForChild(desktop::PosixProcesses& processes, const fs::path& done) {
    // Up to 2000 tries of 5 ms each, about ten seconds. The file must exist and Reap() must report
    // 0 before the child counts as done.
    for (int i = 0; i < 2000; ++i) {
      if (fs::exists(done) && processes.Reap() == 0) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }
  fs::path dir_;
};

TEST_F(ProcessStartTest, WhatCannotBeStartedReturnsFalse) {
  desktop::PosixProcesses processes("Orvenda");
  // A script without execute permission.
  WriteScript("plain.sh", "exit 0\n", 0644);
  // Missing files (with '/' or '\' as separator), relative paths, a folder, a file that is not
  // executable, and an empty path must all be refused.
  const std::vector<std::string> paths = {
      (dir_ / "missing.exe").string(),
      dir_.string() + "\\missing.exe",
      "Tindrel.exe",  // not absolute
      "relative\\Tindrel.exe",
      dir_.string(),                 // a folder
      (dir_ / "plain.sh").string(),  // not executable
      "",
  };
  for (const std::string& p : paths) EXPECT_FALSE(processes.Start(p)) << p;
  // No refused start leaves a child behind.
  EXPECT_TRUE(processes.Children().empty());
}

TEST_F(ProcessStartTest, ChildRunsInItsOwnSessionWithoutOurDescriptorsAndIsReaped) {
  ScopedEnv runtime("ORVENDA_RUNTIME_DIR", dir_.string());
  // The programs ignore SIGPIPE; what they start must not.
  struct PipeIgnored {
    // SIGPIPE is ignored here as in the programs, and the old handler is restored when the test
    // ends.
    PipeIgnored() { before = ::signal(SIGPIPE, SIG_IGN); }
    ~PipeIgnored() { ::signal(SIGPIPE, before); }
    sighandler_t before;
  } pipeIgnored;
  desktop::FolderLock lock(dir_);
  ASSERT_FALSE(lock.PreviousInstanceRunning());
  // A listening socket whose descriptor must not reach the child.
  SocketWindowDirectory directory(dir_, dir_, "Orvenda", {}, 101);
  ASSERT_GE(directory.ListenFd(), 0);
  struct stat sock {};
  // The socket's inode identifies it in the child's /proc/<pid>/fd listing as "socket:[inode]".
  ASSERT_EQ(::fstat(directory.ListenFd(), &sock), 0);
  // A connection another thread of the program is still making, not yet marked close-on-exec.
  struct Making {
    // Made without SOCK_CLOEXEC, so close-on-exec flags alone would not keep it out of the child.
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ~Making() { ::close(fd); }
  } making;
  struct stat makingSock {};
  ASSERT_EQ(::fstat(making.fd, &makingSock), 0);

  const fs::path out = dir_ / "out";
  // The child writes its $0, its pid, field 6 of /proc/$$/stat (its session id), its argument
  // count, its mask of ignored signals and its open descriptors. It writes to a temporary file and
  // renames it, so WaitForChild never sees half the output.
  WriteScript("child.sh",
              "{ echo \"$0\"; echo $$; cut -d' ' -f6 /proc/$$/stat; echo \"$#\";"
              " sed -n 's/^SigIgn:\\t//p' /proc/$$/status; ls -l /proc/$$/fd; } > '" +
                  out.string() +
                  ".tmp'\n"
                  "mv '" +
                  out.string() + ".tmp' '" + out.string() + "'\n");
  desktop::PosixProcesses processes("Orvenda");
  // As with autostart, a path with a backslash separator is accepted.
  ASSERT_TRUE(processes.Start(dir_.string() + "\\child.sh"));
  ASSERT_EQ(processes.Children().size(), 1u);
  const pid_t child = processes.Children().front();
  ASSERT_TRUE(WaitForChild(processes, out));

  std::istringstream lines(ReadFile(out));
  std::string arg0, pid, session, argc;
  std::getline(lines, arg0);
  std::getline(lines, pid);
  std::getline(lines, session);
  std::getline(lines, argc);
  std::string ignored;
  std::getline(lines, ignored);
  // Everything after the mask line is the `ls -l` listing of the child's descriptors.
  const std::string fds((std::istreambuf_iterator<char>(lines)), std::istreambuf_iterator<char>());
  EXPECT_EQ(arg0, (dir_ / "child.sh").string());
  // The child is started with no arguments.
  EXPECT_EQ(argc, "0");
  EXPECT_EQ(pid, std::to_string(child));
  // The session id equals the pid, so the child leads a session of its own.
  EXPECT_EQ(session, pid);  // a session of its own
  ASSERT_FALSE(ignored.empty());
  // SigIgn is a hex mask with bit n-1 for signal n. SIGPIPE is 13 on Linux, so bit 12 (0x1000)
  // must be clear: the child does not inherit the ignored SIGPIPE.
  EXPECT_EQ(std::stoull(ignored, nullptr, 16) & (1ull << (SIGPIPE - 1)), 0u) << ignored;
  // /proc links show targets, so neither the lock file nor the listening socket may appear among
  // the child's descriptors.
  EXPECT_EQ(fds.find("Orvenda.lock"), std::string::npos) << fds;
  EXPECT_EQ(fds.find("socket:[" + std::to_string(sock.st_ino) + "]"), std::string::npos) << fds;
  // The socket without close-on-exec is missing from the child's descriptors as well.
  EXPECT_EQ(fds.find("socket:[" + std::to_string(makingSock.st_ino) + "]"), std::string::npos)
      << fds;
  // Reaped: no zombie is left to wait for.
  int status = 0;
  // ECHILD shows that the child was already reaped by Reap(), so no zombie is left.
  EXPECT_EQ(::waitpid(child, &status, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

}  // namespace
