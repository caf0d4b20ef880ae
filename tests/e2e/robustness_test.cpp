// The real Orvenda.exe started on damaged store files and in hostile surroundings, on the
// offscreen platform, unattended (every message box is written to standard error and answered
// with its default). Whatever it meets, it does not crash: the start ends with a message or goes
// on, and the files the run has no business writing are byte for byte what they were.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "desktop/linelist.h"
#include "desktop/windowdirectory_socket.h"
#include "headless/temp_folder.h"
#include "real_program.h"
#include "support/large_pictures.h"

using namespace orvenda;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The files the program writes while it runs and at its end; every other file stays as it was.
const std::set<std::string> kStoreFiles = {"class1.dat", "critical.bin", "12text.dll",
                                           "class2.dat", "zordz1.dat",   "zordz2.dat",
                                           "zorsz1.dat", "zorsz2.dat"};

using test::ReadAll;
using test::WriteAll;

// Every entry below a folder: a regular file by its bytes, anything else by its kind, so that a
// folder, a FIFO or a link put in place of a file is seen to stay what it is.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
  std::map<std::string, std::string> out;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = fs::relative(it->path(), root).string();
    const fs::file_status st = it->symlink_status();
    if (fs::is_symlink(st))
      out[name] = "<link to " + fs::read_symlink(it->path()).string() + ">";
    else if (fs::is_directory(st))
      out[name] = "<folder>";
    else if (fs::is_fifo(st))
      out[name] = "<fifo>";
    else if (fs::is_regular_file(st))
      out[name] = ReadAll(it->path());
    else
      out[name] = "<other>";
  }
  return out;
}

std::vector<std::string> Items(const fs::path& file) { return desktop::ReadLineList(file); }

void SetItem(const fs::path& file, size_t item, const std::string& text) {
  auto items = Items(file);
  items.resize(std::max(items.size(), item + 1));
  items[item] = text;
  desktop::WriteLineList(file, items);
}

// A program of the folder; its runtime folder's parent is its home and holds its standard error.
class Running : public test::RealProgram {
 public:
  Running(const fs::path& exe, const fs::path& runtime, const std::string& clock)
      : RealProgram(exe,
                    test::ProgramEnvironment(
                        runtime, clock,
                        {"XDG_CONFIG_HOME=" + (runtime.parent_path() / "config").string(),
                         "XDG_RUNTIME_DIR=" + runtime.parent_path().string(),
                         "HOME=" + runtime.parent_path().string()}),
                    test::NumberedFile(runtime.parent_path(), "stderr")) {}
};

class Robustness : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(fs::path(ORV_PROGRAM_FOLDER) / "Orvenda.exe")) GTEST_SKIP() << "no Orvenda.exe";
    fs::create_directory(Runtime());
    fs::permissions(Runtime(), fs::perms::owner_all);
  }
  // A copy of the installation in `dir` (made when it does not exist yet).
  static fs::path Install(const fs::path& dir) {
    fs::create_directories(dir);
    fs::copy(ORV_PROGRAM_FOLDER, dir, fs::copy_options::recursive);
    fs::copy(ORV_ASSETS_STAGING, dir,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    return dir;
  }
  fs::path Runtime() const { return scratch.Path() / "rt"; }
  // Waits until the program of the folder has routed to its first window.
  bool WaitRouted(const fs::path& folder) {
    test::WindowProbe probe(Runtime(), folder);
    return test::WaitUntil([&] { return probe.Routed(); });
  }
  // The window directory's socket of a main program of the folder.
  fs::path SocketOf(const fs::path& folder, const test::RealProgram& program) const {
    return Runtime() / (desktop::SocketWindowDirectory::ScopeOf(folder).value_or("?") +
                        ".Orvenda-" + std::to_string(program.Pid()) + ".sock");
  }
  // Whether the program's event loop answers a request to its window directory now.
  bool Answers(const fs::path& folder, const test::RealProgram& program) const {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, SocketOf(folder, program).c_str(), sizeof addr.sun_path - 1);
    bool answered = false;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        ::send(fd, "FIND \n", 6, MSG_NOSIGNAL) == 6) {
      pollfd p{fd, POLLIN, 0};
      char c = 0;
      answered = ::poll(&p, 1, 200) == 1 && ::recv(fd, &c, 1, MSG_DONTWAIT) == 1;
    }
    ::close(fd);
    return answered;
  }
  // Waits until the program has marked itself running in critical.bin.
  static bool WaitRunning(const fs::path& folder, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
      try {
        const auto flags = Items(folder / "critical.bin");
        if (flags.size() > 6 && flags[6] == "1") return true;
      } catch (const std::exception&) {
      }
      std::this_thread::sleep_for(50ms);
    }
    return false;
  }

  headless::TempProgramFolder scratch;  // the runtime folder and whatever the test needs
};

// ---------------------------------------------------------------- damaged store files

struct Damage {
  const char* name;
  std::function<void(const fs::path& folder)> apply;
};

std::string Garbage(size_t size) {
  std::string bytes(size, '\0');
  uint32_t x = 2463534242u;
  for (char& c : bytes) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    c = static_cast<char>(x);
  }
  return bytes;
}

std::string Rejoined(const fs::path& file, const std::string& lineEnd) {
  std::string out;
  for (const std::string& item : desktop::ReadLineList(file))
    out += desktop::Utf8ToGbk(item) + lineEnd;
  return out;
}

const std::vector<Damage>& Damages() {
  static const std::vector<Damage> damages = {
      {"GarbageTimetable", [](const fs::path& f) { WriteAll(f / "class1.dat", Garbage(4096)); }},
      {"GarbageMenuNames", [](const fs::path& f) { WriteAll(f / "menu.dll", Garbage(2048)); }},
      {"InvalidGbkTexts",
       [](const fs::path& f) {
         std::string bytes;
         for (int i = 0; i < 60; ++i) bytes += "\xFF\x80\xA1\x7F\x81\r\n";
         WriteAll(f / "12text.dll", bytes);
       }},
      {"TenMegabyteLine",
       [](const fs::path& f) {
         WriteAll(f / "class2.dat",
                  std::string(10 << 20, '\xD0') + "\r\n" + ReadAll(f / "class2.dat"));
       }},
      {"HugeNumbers",
       [](const fs::path& f) {
         for (size_t item : {18, 19, 21, 22, 23, 30, 40}) SetItem(f / "12text.dll", item, "1e400");
         SetItem(f / "12text.dll", 41, "-1e400");
       }},
      {"CrOnlyLineEnds",
       [](const fs::path& f) { WriteAll(f / "12text.dll", Rejoined(f / "12text.dll", "\r")); }},
      {"LfOnlyLineEnds",
       [](const fs::path& f) { WriteAll(f / "class1.dat", Rejoined(f / "class1.dat", "\n")); }},
      {"EmptyFlags", [](const fs::path& f) { WriteAll(f / "critical.bin", ""); }},
      {"TruncatedTexts",
       [](const fs::path& f) {
         const std::string bytes = ReadAll(f / "12text.dll");
         WriteAll(f / "12text.dll", bytes.substr(0, bytes.size() / 3));
       }},
      {"FolderForFlags",
       [](const fs::path& f) {
         fs::remove(f / "critical.bin");
         fs::create_directory(f / "critical.bin");
         WriteAll(f / "critical.bin" / "inside", "keep");
       }},
      {"FifoForWeeks",
       [](const fs::path& f) {
         fs::remove(f / "zordz1.dat");
         ASSERT_EQ(::mkfifo((f / "zordz1.dat").c_str(), 0600), 0);
       }},
      {"DanglingLinkForTimetable",
       [](const fs::path& f) {
         fs::remove(f / "class2.dat");
         fs::create_symlink("gone/class2.dat", f / "class2.dat");
       }},
      {"UnreadableTexts",
       [](const fs::path& f) {
         if (::geteuid() == 0) GTEST_SKIP() << "file permissions do not bind a privileged user";
         fs::permissions(f / "12text.dll", fs::perms::none);
       }},
  };
  return damages;
}

class DamagedStore : public Robustness, public ::testing::WithParamInterface<size_t> {};

TEST_P(DamagedStore, StartEndsWithAMessageOrGoesOnAndKeepsWhatItDoesNotWrite) {
  const Damage& damage = Damages()[GetParam()];
  const fs::path folder = Install(scratch.Path() / "Orvenda");
  damage.apply(folder);
  if (HasFatalFailure() || IsSkipped()) return;
  const auto before = Snapshot(folder);

  Running run(folder / "Orvenda.exe", Runtime(), "2026-09-07 08:00:00");
  // It ends by itself, or it routes to its first window and goes on.
  test::WindowProbe probe(Runtime(), folder);
  ASSERT_TRUE(test::WaitUntil([&] { return run.WaitExit(0ms) || probe.Routed(); }, 60s))
      << run.Errors();
  const bool endedByItself = run.WaitExit(0ms);
  if (!endedByItself) {
    run.Signal(SIGTERM);
    ASSERT_TRUE(run.WaitExit(30s)) << "it does not end on SIGTERM\n" << run.Errors();
  }
  EXPECT_EQ(run.Ending(), "exit 0") << run.Errors();
  if (endedByItself) {
    EXPECT_NE(run.Errors().find("MSGBOX|"), std::string::npos) << "it ended without a word";
  }

  const auto after = Snapshot(folder);
  for (const auto& [name, bytes] : before) {
    // A store file is written whole at the end of a run that went on; a folder, a FIFO or a link
    // in its place stays what it is.
    if (!endedByItself && kStoreFiles.count(name) && !bytes.starts_with("<")) continue;
    const auto it = after.find(name);
    ASSERT_NE(it, after.end()) << name << " is gone";
    EXPECT_TRUE(it->second == bytes) << name << " changed";
  }
  for (const auto& [name, bytes] : after) {
    if (!kStoreFiles.count(name)) {
      EXPECT_TRUE(before.count(name)) << name << " appeared";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedStore, ::testing::Range<size_t>(0, Damages().size()),
                         [](const auto& info) { return std::string(Damages()[info.param].name); });

// ---------------------------------------------------------------- surroundings

TEST_F(Robustness, ABackslashInTheProgramFolderPathIsPartOfTheFolder) {
  // The program lives in ".../a\b/Orvenda"; ".../a/b" does not exist.
  const fs::path folder = Install(scratch.Path() / "a\\b" / "Orvenda");
  Running run(folder / "Orvenda.exe", Runtime(), "2026-09-07 08:00:00");
  ASSERT_TRUE(WaitRunning(folder, 20s)) << run.Errors();
  run.Signal(SIGTERM);
  ASSERT_TRUE(run.WaitExit(20s)) << run.Errors();
  EXPECT_EQ(run.Ending(), "exit 0") << run.Errors();
  EXPECT_EQ(Items(folder / "critical.bin")[6], "0");
  EXPECT_FALSE(fs::exists(scratch.Path() / "a")) << run.Errors();
}

TEST_F(Robustness, AFileSizeLimitAtTheEndFailsOneFileAndTheOthersAreStillWritten) {
  const fs::path folder = Install(scratch.Path() / "Orvenda");
  const std::string timetable = ReadAll(folder / "class1.dat");
  ASSERT_GT(timetable.size(), 200u);
  Running run(folder / "Orvenda.exe", Runtime(), "2026-09-07 08:00:00");
  ASSERT_TRUE(WaitRunning(folder, 20s)) << run.Errors();
  // From now on no file over 200 bytes can be written: the timetable is too big, the flags are not.
  rlimit limit{};
  ASSERT_EQ(::prlimit(run.Pid(), RLIMIT_FSIZE, nullptr, &limit), 0);
  limit.rlim_cur = 200;
  ASSERT_EQ(::prlimit(run.Pid(), RLIMIT_FSIZE, &limit, nullptr), 0);
  run.Signal(SIGTERM);
  ASSERT_TRUE(run.WaitExit(20s)) << run.Errors();
  EXPECT_EQ(run.Ending(), "exit 0") << run.Errors();
  EXPECT_NE(run.Errors().find("class1.dat"), std::string::npos) << run.Errors();
  EXPECT_EQ(ReadAll(folder / "class1.dat"), timetable);
  EXPECT_EQ(Items(folder / "critical.bin")[6], "0");
  for (const auto& entry : fs::directory_iterator(folder))
    EXPECT_FALSE(desktop::TempFileWriter(entry.path().filename().string()))
        << entry.path().filename();
}

TEST_F(Robustness, TemporaryFilesOfAnEarlierRunCutShortAreRemovedAtStart) {
  const fs::path folder = Install(scratch.Path() / "Orvenda");
  const fs::path stale = folder / "critical.bin.orvenda-tmp-999999999-Ab12Cd";
  const fs::path other = folder / "critical.bin.Ab12Cd";  // not ours by its name: left alone
  WriteAll(stale, "half");
  WriteAll(other, "half");
  Running run(folder / "Orvenda.exe", Runtime(), "2026-09-07 08:00:00");
  ASSERT_TRUE(WaitRunning(folder, 20s)) << run.Errors();
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(other));
}

TEST_F(Robustness, FilesOfAGigabyteAreRefusedAndLeftAsTheyAre) {
  const fs::path folder = Install(scratch.Path() / "Orvenda");
  std::map<std::string, std::string> heads;  // the first bytes, all the rest zero (sparse)
  for (const char* name : {"class2.dat", "menu.dll"}) {
    heads[name] = ReadAll(folder / name);
    fs::resize_file(folder / name, uintmax_t{1} << 30);
  }
  Running run(folder / "Orvenda.exe", Runtime(), "2026-09-07 08:00:00");
  ASSERT_TRUE(WaitRunning(folder, 20s)) << run.Errors();
  run.Signal(SIGTERM);
  ASSERT_TRUE(run.WaitExit(20s)) << run.Errors();
  EXPECT_EQ(run.Ending(), "exit 0") << run.Errors();
  for (const auto& [name, head] : heads) {
    EXPECT_NE(run.Errors().find("MSGBOX|Orvenda v1.23|48|文件 " + name + " 太大"),
              std::string::npos)
        << run.Errors();
    EXPECT_EQ(fs::file_size(folder / name), uintmax_t{1} << 30) << name;
    std::ifstream in(folder / name, std::ios::binary);
    std::string first(head.size(), '\0');
    in.read(first.data(), static_cast<std::streamsize>(first.size()));
    EXPECT_EQ(first, head) << name;
  }
  EXPECT_EQ(Items(folder / "critical.bin")[6], "0");  // the other files are written at the end
}

// The single-instance lock belongs to the program folder: a runtime folder that is refused costs
// only the window directory, and an instance with a runtime folder of its own is still the
// second one on the folder.
TEST_F(Robustness, TheLockIsTheProgramFoldersWhateverTheRuntimeFolder) {
  const fs::path folder = Install(scratch.Path() / "Orvenda");
  fs::permissions(Runtime(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
  Running first(folder / "Orvenda.exe", Runtime(), "2026-09-07 08:00:00");
  ASSERT_TRUE(WaitRunning(folder, 20s)) << first.Errors();
  EXPECT_NE(first.Errors().find("the runtime folder " + Runtime().string() + " is refused"),
            std::string::npos)
      << first.Errors();

  const fs::path otherRuntime = scratch.Path() / "other" / "rt";
  fs::create_directories(otherRuntime);
  fs::permissions(otherRuntime, fs::perms::owner_all);
  const auto before = Snapshot(folder);
  Running second(folder / "Orvenda.exe", otherRuntime, "2026-09-07 08:00:00");
  ASSERT_TRUE(second.WaitExit(20s)) << second.Errors();
  EXPECT_EQ(second.Ending(), "exit 0");
  EXPECT_NE(second.Errors().find("MSGBOX|Orvenda|16|您已经启动了该程序！"), std::string::npos)
      << second.Errors();
  EXPECT_TRUE(Snapshot(folder) == before);
  EXPECT_FALSE(first.WaitExit(0ms));
}

// An end that a signal starts waits for nobody: a store file that cannot be written is told on
// standard error, the other files are written all the same, and the program is gone at once.
TEST_F(Robustness, ASignalDuringAFailingWriteAttemptsEveryFileAndEndsAtOnce) {
  const fs::path folder = Install(scratch.Path() / "Orvenda");
  test::RealProgram run(
      folder / "Orvenda.exe",
      test::ProgramEnvironment(Runtime(), "2026-09-07 08:00:00", {"ORVENDA_UNATTENDED"}),
      scratch.Path() / "stderr-signal");
  ASSERT_TRUE(WaitRouted(folder)) << run.Errors();
  fs::remove(folder / "class1.dat");
  fs::create_directory(folder / "class1.dat");  // the first file of the store: cannot be written
  std::map<std::string, ino_t> inodes;
  for (const char* name : {"critical.bin", "12text.dll", "class2.dat", "zordz1.dat", "zordz2.dat",
                           "zorsz1.dat", "zorsz2.dat"}) {
    struct stat st {};
    ASSERT_EQ(::stat((folder / name).c_str(), &st), 0) << name;
    inodes[name] = st.st_ino;
  }
  run.Signal(SIGTERM);
  // Waiting for someone, it would never end.
  ASSERT_TRUE(run.WaitExit(30s)) << "the end waits for someone\n" << run.Errors();
  EXPECT_EQ(run.Ending(), "exit 0");
  EXPECT_NE(run.Errors().find("class1.dat"), std::string::npos) << run.Errors();
  for (const auto& [name, inode] : inodes) {
    struct stat st {};
    ASSERT_EQ(::stat((folder / name).c_str(), &st), 0) << name;
    EXPECT_NE(st.st_ino, inode) << name << " was not written";
  }
  EXPECT_EQ(Items(folder / "critical.bin")[6], "0");
}

// The "already started" box waits for a person; a signal closes it, and the program ends.
TEST_F(Robustness, ASignalEndsTheAlreadyStartedBoxAtOnce) {
  const fs::path folder = Install(scratch.Path() / "Orvenda");
  Running first(folder / "Orvenda.exe", Runtime(), "2026-09-07 08:00:00");
  ASSERT_TRUE(WaitRunning(folder, 20s)) << first.Errors();
  ASSERT_TRUE(WaitRouted(folder)) << first.Errors();
  test::RealProgram second(
      folder / "Orvenda.exe",
      test::ProgramEnvironment(Runtime(), "2026-09-07 08:00:00", {"ORVENDA_UNATTENDED"}),
      scratch.Path() / "stderr-second");
  // The box is up once the second program's event loop answers requests: before the box it runs
  // none, and after it the program ends.
  ASSERT_TRUE(test::WaitUntil([&] { return Answers(folder, second); })) << second.Errors();
  ASSERT_TRUE(second.Running()) << "no box waits\n" << second.Errors();
  second.Signal(SIGTERM);
  // Waiting for a person, it would never end.
  EXPECT_TRUE(second.WaitExit(30s)) << "the box still waits\n" << second.Errors();
  EXPECT_FALSE(first.WaitExit(0ms));
}

// The end with both companions open, one or both of them stopped (they cannot answer): the main
// program is gone within the bounded wait, a running companion is closed, a start as soon as the
// store is written is not refused, and a stopped companion finds the request to close waiting
// for it when it goes on. How long the end waits is told against the next start's end, with no
// companion, on the same machine at the same time: a request to a companion that does not answer
// would wait two seconds of its own, the bounded wait is a few tenths of one in all.
struct StoppedCompanions {
  const char* name;
  bool editor, help;  // stopped
};
void PrintTo(const StoppedCompanions& c, std::ostream* os) { *os << c.name; }

class StoppedCompanion : public Robustness,
                         public ::testing::WithParamInterface<StoppedCompanions> {};

TEST_P(StoppedCompanion, TheExitIsQuickFreesTheFolderAndClosesItWhenItGoesOn) {
  const StoppedCompanions& c = GetParam();
  const fs::path folder = Install(scratch.Path() / "Orvenda");
  Running run(folder / "Orvenda.exe", Runtime(), "2026-09-07 08:00:00");
  ASSERT_TRUE(WaitRouted(folder)) << run.Errors();
  const auto env = test::ProgramEnvironment(Runtime(), "2026-09-07 08:00:00",
                                            {"XDG_RUNTIME_DIR=" + Runtime().parent_path().string(),
                                             "HOME=" + Runtime().parent_path().string()});
  test::RealProgram help(folder / "Tindrel.exe", env, scratch.Path() / "stderr-help");
  test::RealProgram editor(folder / "Velmora.exe", env, scratch.Path() / "stderr-editor");
  // Both found the main window and stay. The probe goes after it has looked: it answers no
  // request and would be one more program that does not answer.
  {
    test::WindowProbe probe(Runtime(), folder);
    ASSERT_TRUE(test::WaitUntil([&] { return probe.Has("Velmora") && probe.Has("Orvenda--帮助"); }))
        << help.Errors() << editor.Errors();
  }
  if (c.editor) editor.Signal(SIGSTOP);
  if (c.help) help.Signal(SIGSTOP);

  const auto EndTime = [](test::RealProgram& program) {
    const auto asked = std::chrono::steady_clock::now();
    program.Signal(SIGTERM);
    const bool ended = program.WaitExit(30s);
    const auto took = std::chrono::steady_clock::now() - asked;
    return ended ? std::chrono::duration_cast<std::chrono::milliseconds>(took) : 30s;
  };
  const std::chrono::milliseconds beside = EndTime(run);
  ASSERT_TRUE(run.WaitExit(0ms)) << "the exit waits for the stopped companion\n" << run.Errors();
  EXPECT_EQ(Items(folder / "critical.bin")[6], "0");
  Running next(folder / "Orvenda.exe", Runtime(), "2026-09-07 08:00:00");
  ASSERT_TRUE(WaitRunning(folder, 20s)) << next.Errors();
  EXPECT_EQ(next.Errors().find("您已经启动了该程序"), std::string::npos) << next.Errors();
  if (!c.help) {
    EXPECT_TRUE(help.WaitExit(30s)) << "the help program was not asked to close";
  }
  if (!c.editor) {
    EXPECT_TRUE(editor.WaitExit(30s)) << "the editor was not asked to close";
  }

  // Resumed, the stopped ones close: the request was waiting for them.
  if (c.editor) editor.Signal(SIGCONT);
  if (c.help) help.Signal(SIGCONT);
  EXPECT_TRUE(editor.WaitExit(30s)) << "the resumed editor runs on\n" << editor.Errors();
  EXPECT_TRUE(help.WaitExit(30s)) << "the resumed help program runs on\n" << help.Errors();
  EXPECT_EQ(editor.Errors().find("MSGBOX"), std::string::npos) << editor.Errors();

  ASSERT_TRUE(WaitRouted(folder)) << next.Errors();
  const std::chrono::milliseconds alone = EndTime(next);
  ASSERT_TRUE(next.WaitExit(0ms)) << next.Errors();
  EXPECT_LT(beside - alone, 1500ms)
      << "the end beside the stopped companion took " << beside.count() << " ms, the end alone "
      << alone.count() << " ms";
}

INSTANTIATE_TEST_SUITE_P(Cases, StoppedCompanion,
                         ::testing::Values(StoppedCompanions{"Editor", true, false},
                                           StoppedCompanions{"HelpProgram", false, true},
                                           StoppedCompanions{"Both", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Robustness, PicturesNamedOutsideTheProgramFolderAreNeverOpened) {
  const fs::path folder = Install(scratch.Path() / "Orvenda");
  fs::create_directory(scratch.Path() / "outside");
  const fs::path picture = scratch.Path() / "outside" / "01.jpg";
  fs::copy_file(folder / "bg" / "background" / "01.jpg", picture);
  SetItem(folder / "12text.dll", 20, "\\..\\..\\outside\\01.jpg");  // below "\bg"
  SetItem(folder / "12text.dll", 42, "\\..\\outside\\01.jpg");
  SetItem(folder / "12text.dll", 43, "\\..\\outside\\01.jpg");

  const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(::inotify_add_watch(watch, (scratch.Path() / "outside").c_str(), IN_OPEN), 0);
  Running run(folder / "Orvenda.exe", Runtime(), "2026-09-07 08:00:00");
  ASSERT_TRUE(WaitRouted(folder)) << run.Errors();  // the windows are shown
  run.Signal(SIGTERM);
  ASSERT_TRUE(run.WaitExit(20s)) << run.Errors();
  EXPECT_EQ(run.Ending(), "exit 0") << run.Errors();
  alignas(inotify_event) char events[4096];
  const ssize_t n = ::read(watch, events, sizeof events);
  ::close(watch);
  EXPECT_LE(n, 0) << "the picture outside the program folder was opened";
}

// A background picture whose decode would take seconds (40000 by 40000 pixels of one colour, a
// file of 4.6 MB: some nine seconds, far past a ceiling generous for a loaded machine) is refused
// from its header as it is loaded, and the start never decodes it. A signal sent as the view
// would begin to (the file opened a second time), or once the main window is up when it never
// does, ends the program at once with its store saved.
TEST_F(Robustness, ASignalDuringAStartWithAHugeBackgroundEndsItAtOnceWithItsSave) {
  const fs::path folder = Install(scratch.Path() / "Orvenda");
  WriteAll(folder / "bg" / "flower" / "huge.png", test::BlackPng(40000, 40000));
  SetItem(folder / "12text.dll", 20, "\\flower\\huge.png");
  const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(::inotify_add_watch(watch, (folder / "bg" / "flower").c_str(), IN_OPEN), 0);
  int opens = 0;
  const auto opened = [&] {
    alignas(inotify_event) char events[4096];
    for (ssize_t n; (n = ::read(watch, events, sizeof events)) > 0;)
      for (ssize_t at = 0; at < n;) {
        const auto* e = reinterpret_cast<const inotify_event*>(events + at);
        if (e->len > 0 && std::strcmp(e->name, "huge.png") == 0) ++opens;
        at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
      }
    return opens;
  };

  Running run(folder / "Orvenda.exe", Runtime(), "2026-09-07 08:00:00");
  test::WindowProbe probe(Runtime(), folder);
  ASSERT_TRUE(test::WaitUntil([&] { return opened() >= 2 || probe.Routed(); })) << run.Errors();
  ::close(watch);
  run.Signal(SIGTERM);
  // A ceiling for a loaded machine: the decode alone took several times as long.
  EXPECT_TRUE(run.WaitExit(5s)) << "the end waits for the decode";
  ASSERT_TRUE(run.WaitExit(60s)) << run.Errors();
  EXPECT_EQ(run.Ending(), "exit 0") << run.Errors();
  EXPECT_EQ(Items(folder / "critical.bin")[6], "0") << "the store was not saved";
}

TEST_F(Robustness, SilentConnectionsToTheWindowDirectoryDoNotHoldUpTheProgram) {
  const fs::path folder = Install(scratch.Path() / "Orvenda");
  Running run(folder / "Orvenda.exe", Runtime(), "2026-09-07 08:00:00");
  ASSERT_TRUE(WaitRunning(folder, 20s)) << run.Errors();
  const fs::path socket = SocketOf(folder, run);
  ASSERT_TRUE(fs::exists(socket));
  std::vector<int> silent;
  for (int i = 0; i < 10; ++i) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, socket.c_str(), sizeof addr.sun_path - 1);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    silent.push_back(fd);
  }
  // Each silent connection used to hold the program for two seconds; now they cost nothing: it
  // answers a request that comes after them, and ends at once.
  // Held for two seconds each, they would keep it from answering and from ending for twenty.
  test::WindowProbe probe(Runtime(), folder);
  EXPECT_TRUE(test::WaitUntil([&] { return probe.Has("Orvenda v1.23"); }, 10s)) << run.Errors();
  run.Signal(SIGTERM);
  EXPECT_TRUE(run.WaitExit(15s)) << run.Errors();
  for (int fd : silent) ::close(fd);
  ASSERT_TRUE(run.WaitExit(30s));
  EXPECT_EQ(run.Ending(), "exit 0") << run.Errors();
}

}  // namespace
