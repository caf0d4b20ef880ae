// A real program of the program folder started as a child process for the end-to-end runs: its
// environment, its standard error kept in a file, waiting for its end, waiting for a condition,
// a probe that finds the programs' windows as they find each other, and the file helpers the runs
// share. A program still running at the test's end is asked to end, and whatever a sanitizer
// wrote in its standard error, or in that of a program it started, fails the test.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <regex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "desktop/windowdirectory_socket.h"

namespace orvenda::test {

// Looks whether `done` holds every 20 ms until it does or `limit` has passed (at least one look,
// also with no time to wait); whether it held. The runs wait for what they need this way, never
// for a fixed time, with limits generous enough for a loaded machine.
inline bool WaitUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(30)) {
  const auto until = std::chrono::steady_clock::now() + limit;
  for (;;) {
    if (done()) return true;
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// The whole file as bytes; empty when it cannot be read.
inline std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteAll(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A new file name in a folder for each call: "<stem>-1", "<stem>-2", ...
inline std::filesystem::path NumberedFile(const std::filesystem::path& folder,
                                          const std::string& stem) {
  static int count = 0;
  return folder / (stem + "-" + std::to_string(++count));
}

// The settings of the sanitizers, which the programs of a sanitized build take from the tests'
// own environment.
inline constexpr std::array kSanitizerSettings = {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"};

// The environment a program of the folder runs in unattended on the offscreen platform (every
// message box written to standard error and answered with its default), with its runtime folder
// and the clock's start, and the sanitizers' settings of the tests. Each change "NAME=value" adds
// or replaces a variable; "NAME" alone removes it.
// The runs have no session bus: its address is a socket where nothing listens, so that Qt's look
// for the accessibility bus on a display finds none at once. Without any address, libdbus would
// fork from Qt's bus thread to start one (dbus-launch), and the sanitizers' runtime keeps no lock
// of its allocator over a fork: a child forked while another thread allocates spins for good
// before its exec, and the program waits on it, its window never shown and SIGTERM unanswered.
inline std::vector<std::string> ProgramEnvironment(const std::filesystem::path& runtime,
                                                   const std::string& clock = "2026-09-07 08:00:00",
                                                   const std::vector<std::string>& changes = {}) {
  std::vector<std::string> env = {
      "QT_QPA_PLATFORM=offscreen",
      "ORVENDA_UNATTENDED=1",
      "ORVENDA_RUNTIME_DIR=" + runtime.string(),
      "ORVENDA_CLOCK_START=" + clock,
      "XDG_CONFIG_HOME=" + (runtime / "config").string(),
      "XDG_RUNTIME_DIR=" + runtime.string(),
      "HOME=" + runtime.string(),
      "DBUS_SESSION_BUS_ADDRESS=unix:path=" + (runtime / "no-session-bus").string()};
  for (const char* name : kSanitizerSettings)
    if (const char* value = std::getenv(name)) env.push_back(std::string(name) + "=" + value);
  for (const std::string& change : changes) {
    const std::string name = change.substr(0, change.find('='));
    std::erase_if(env, [&](const std::string& e) { return e.starts_with(name + "="); });
    if (change.size() > name.size()) env.push_back(change);
  }
  return env;
}

// Whether these runs, and so the programs they run, are built under the sanitizers.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif
#else
inline constexpr bool kSanitized = false;
#endif

// The first line in a program's standard error that a sanitizer wrote, and all that follows it;
// empty when there is none. Whatever status the program ended with, any of it is a fault: a
// report (AddressSanitizer, LeakSanitizer, UndefinedBehaviorSanitizer's "runtime error:"), and
// every line the sanitizers' runtime writes of itself, a fatal error of its own included ("Tracer
// caught signal 11", "LeakSanitizer has encountered a fatal error"), each of which starts with
// "==<process id>==".
inline std::string SanitizerReport(const std::string& errors) {
  size_t first = std::string::npos;
  for (const char* mark : {"Sanitizer", "runtime error:"})
    first = std::min(first, errors.find(mark));
  static const std::regex kRuntimeLine("(^|\n)==[0-9]+==");
  if (std::smatch m; std::regex_search(errors, m, kRuntimeLine))
    first = std::min(first, static_cast<size_t>(m.position(0) + m.length(1)));
  if (first == std::string::npos) return "";
  const size_t line = errors.rfind('\n', first);
  return errors.substr(line == std::string::npos ? 0 : line + 1);
}

// How long a program has to end once asked to (SIGTERM) before it is killed: a ceiling for a
// loaded machine, where a sanitized program's end and its leak check take seconds.
inline constexpr std::chrono::seconds kEndCeiling{90};

// A started program: standard input and output are /dev/null, standard error goes to a file,
// through a pipe that the programs it starts inherit too (the companions started from the main
// program's menu). When the object goes, a program still running is asked to end (SIGTERM, and
// SIGCONT should it be stopped), so that its own end runs, the sanitizers' leak check with it; it
// is killed only when it still runs after kEndCeiling, which fails the test in the sanitized build,
// since its end was never checked. Everything written to the pipe is then waited for, until every
// program holding it has ended (a program it started that still holds it after kEndCeiling fails
// the test in the sanitized build too). Then a sanitizer's output in that standard error, or an
// end by SIGABRT, fails the test.
class RealProgram {
 public:
  RealProgram(const std::filesystem::path& exe, std::vector<std::string> env,
              std::filesystem::path err, std::vector<std::string> args = {})
      : exe_(exe), err_(std::move(err)) {
    std::string path = exe.string();
    std::vector<char*> argv{path.data()};
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    int errors[2];
    if (::pipe2(errors, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for " + path);
    const int file = ::open(err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, errors[1], 2);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    const int rc = posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(errors[1]);
    if (rc != 0) {
      ::close(errors[0]);
      ::close(file);
      throw std::runtime_error("cannot start " + path);
    }
    pipe_ = errors[0];
    copying_ = std::thread([this, file] { CopyErrors(pipe_, file); });
  }
  RealProgram(const RealProgram&) = delete;
  RealProgram& operator=(const RealProgram&) = delete;
  ~RealProgram() {
    Stop();
    if (!WaitUntil([&] { return copied_.load(); }, kEndCeiling)) {
      stopCopying_ = true;
      if (kSanitized)
        ADD_FAILURE() << "a program that " << Name() << " started still held its standard error "
                      << kEndCeiling.count() << " s after its end: its end was never checked";
    }
    copying_.join();
    ::close(pipe_);
    if (const std::string report = SanitizerReport(Errors()); !report.empty())
      ADD_FAILURE() << "a sanitizer wrote in the standard error of " << Name() << " (" << Ending()
                    << ") or of a program it started:\n"
                    << report;
    if (WIFSIGNALED(status_) && WTERMSIG(status_) == SIGABRT)
      ADD_FAILURE() << Name() << " ended by SIGABRT:\n" << Errors();
  }

  bool Started() const { return pid_ > 0; }
  pid_t Pid() const { return pid_; }
  // The name of its executable file.
  std::string Name() const { return exe_.filename().string(); }
  void Signal(int sig) { ::kill(pid_, sig); }

  // Waits for the program to end, doing `meanwhile` between looks (at least one look, also with
  // no time to wait); false when it still runs after the time given.
  bool WaitExit(std::chrono::milliseconds limit, const std::function<void()>& meanwhile = {}) {
    if (exited_) return true;
    const auto until = std::chrono::steady_clock::now() + limit;
    do {
      if (::waitpid(pid_, &status_, WNOHANG) == pid_) return exited_ = true;
      if (meanwhile) meanwhile();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (std::chrono::steady_clock::now() < until);
    return false;
  }
  bool Running() { return !WaitExit(std::chrono::milliseconds(0)); }
  // Asks it to end (SIGTERM, and SIGCONT should it be stopped) and waits until it has; killed when
  // it still runs after kEndCeiling, which fails the test in the sanitized build.
  void Stop() {
    if (exited_) return;
    Signal(SIGTERM);
    Signal(SIGCONT);
    if (WaitExit(kEndCeiling)) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, &status_, 0);
    exited_ = true;
    if (kSanitized)
      ADD_FAILURE() << Name() << " still ran " << kEndCeiling.count()
                    << " s after SIGTERM and was killed: its end was never checked\n"
                    << Errors();
  }
  // How it ended: "exit <code>", "signal <number>", or "running".
  std::string Ending() const {
    if (!exited_) return "running";
    return WIFSIGNALED(status_) ? "signal " + std::to_string(WTERMSIG(status_))
                                : "exit " + std::to_string(WEXITSTATUS(status_));
  }

  // All the program and those it started have written to standard error so far.
  std::string Errors() const {
    // What is still in the pipe, or being copied, is in the file first.
    for (int unread = 1; unread > 0 && !copied_;) {
      std::lock_guard<std::mutex> hold(copy_);
      if (::ioctl(pipe_, FIONREAD, &unread) != 0) break;
      if (unread > 0) std::this_thread::yield();
    }
    std::lock_guard<std::mutex> hold(copy_);
    return ReadAll(err_);
  }
  // Waits until standard error holds the text.
  bool WaitFor(const std::string& text, std::chrono::milliseconds limit) const {
    const auto until = std::chrono::steady_clock::now() + limit;
    do {
      if (Errors().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (std::chrono::steady_clock::now() < until);
    return false;
  }

 private:
  // Copies what is written to the pipe into the file until every program holding the pipe has
  // closed it, or until it is told to stop.
  void CopyErrors(int from, int file) {
    char buffer[4096];
    while (!stopCopying_) {
      pollfd ready{from, POLLIN, 0};
      if (::poll(&ready, 1, 100) <= 0) continue;
      std::lock_guard<std::mutex> hold(copy_);
      const ssize_t n = ::read(from, buffer, sizeof buffer);
      if (n <= 0) break;
      for (ssize_t done = 0; done < n;) {
        const ssize_t written = ::write(file, buffer + done, n - done);
        if (written <= 0) break;
        done += written;
      }
    }
    std::lock_guard<std::mutex> hold(copy_);
    ::close(file);
    copied_ = true;
  }

  std::filesystem::path exe_;
  std::filesystem::path err_;
  pid_t pid_ = -1;
  int status_ = 0;
  bool exited_ = false;
  int pipe_ = -1;  // the reading end
  std::thread copying_;
  mutable std::mutex copy_;  // held while a piece is copied
  std::atomic<bool> copied_{false}, stopCopying_{false};
};

// The windows of the programs of one program folder, found by their captions as the programs
// find each other (hidden windows too), through the runtime folder they share.
class WindowProbe {
 public:
  WindowProbe(const std::filesystem::path& runtime, const std::filesystem::path& programFolder)
      : directory_(runtime, programFolder, "Probe",
                   {[](const std::string&) { return 0u; }, [](uint32_t) { return false; }, {}},
                   NextId()) {}
  // Whether a program of the folder has a window with exactly this caption loaded.
  bool Has(const std::string& caption) { return directory_.FindWindow(caption) != 0; }
  // The main program has routed to its first window: its main window is loaded and the splash
  // is gone. The splash is its one window without a caption until mini mode, which the routing
  // starts, loads the mini window's settings, which have none either.
  bool Routed() { return Has("Orvenda v1.23") && (!Has("") || Has("迷你模式")); }
  desktop::SocketWindowDirectory& Directory() { return directory_; }

 private:
  // Ids of their own: above every process id, so that no program's handles are taken for ours.
  static uint64_t NextId() {
    static uint32_t count = 0;
    return ((static_cast<uint64_t>(::getpid()) + 4) << 20) | ++count;
  }
  desktop::SocketWindowDirectory directory_;
};

// An X server of its own (Xvfb) on a free display, which the server tells on a pipe once it is
// ready; its messages go to `log`. Display() is empty when it did not start, and Problem() says
// why. The server ends with the object.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(const std::filesystem::path& log,
                          const std::vector<std::string>& extraArgs = {},
                          const std::string& screen = "1024x768x24") {
    int fds[2];
    if (::pipe(fds) != 0) {
      problem_ = "no pipe";
      return;
    }
    ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);  // the server keeps only the writing end
    std::vector<std::string> args = {
        "-displayfd", std::to_string(fds[1]), "-screen", "0", screen, "-nolisten", "tcp",
        "-noreset"};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    try {
      server_ =
          std::make_unique<RealProgram>("/usr/bin/Xvfb", std::vector<std::string>{}, log, args);
    } catch (const std::exception& e) {
      problem_ = e.what();
    }
    ::close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    while (server_ && ::poll(&p, 1, 30000) > 0) {
      char c = 0;
      if (::read(fds[0], &c, 1) != 1 || c == '\n') break;
      number += c;
    }
    ::close(fds[0]);
    if (!number.empty())
      display_ = ":" + number;
    else if (problem_.empty())
      problem_ = "Xvfb did not start: " + ReadAll(log);
  }

  const std::string& Display() const { return display_; }
  const std::string& Problem() const { return problem_; }

 private:
  std::unique_ptr<RealProgram> server_;
  std::string display_;
  std::string problem_;
};

}  // namespace orvenda::test
