#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <functional>

#include "support/program_fixture.h"

namespace orvenda::test {
namespace {

const std::string kFailure =
    "应用程序--Orvenda在初始化过程中遇到问题，初始化失败！\n\r"
    "可能是程序组件被移除或被更改\n\r"
    "请您及时与程序供应商联系以获得帮助！";

class StartupChecks : public ProgramTest {
 protected:
  void SetUp() override { FillRequiredFiles(folder); }
};

TEST_F(StartupChecks, AllFilesPresentPassesAndShowsTheSplash) {
  // A store file may be empty: only its presence counts.
  WriteFile(folder.File("\\zorsz2.dat"), "");
  Start();
  EXPECT_TRUE(world.boxes.empty());
  EXPECT_FALSE(app->Ended());
  EXPECT_TRUE(app->Splash().Peek().visible);
  EXPECT_EQ(app->Splash().ProgressLabel.Caption(), "正在初始化，请稍侯．．．");
}

TEST_F(StartupChecks, TheFileListHasItsFiftyEightFilesAndNoUninstaller) {
  size_t n = 0;
  for (const auto& g : orvenda::ui::kRequiredFileGroups) n += g.size();
  EXPECT_EQ(n, 58u);
  EXPECT_FALSE(std::filesystem::exists(folder.File("\\Uninstall.exe")));
}

struct MissingCase {
  const char* name;
  std::vector<std::string> remove;   // files removed
  std::vector<std::string> folders;  // replaced by a folder of the same name
};
void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.name; }

class MissingFiles : public StartupChecks, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingFiles, OneMessageThenTheEndWithNothingReadOrWritten) {
  for (const auto& f : GetParam().remove) std::filesystem::remove(folder.File(f));
  for (const auto& f : GetParam().folders) {
    std::filesystem::remove(folder.File(f));
    std::filesystem::create_directories(folder.File(f));
  }
  const auto before = folder.Snapshot();
  world.AnswerBox(desktop::vbOK, "初始化失败");
  Start();
  ASSERT_EQ(world.boxes.size(), 1u);
  EXPECT_EQ(world.boxes[0].title, "Orvenda v1.23");
  EXPECT_EQ(world.boxes[0].style, 64);
  EXPECT_EQ(world.boxes[0].text, kFailure);
  EXPECT_TRUE(app->Ended());
  EXPECT_FALSE(app->Splash().Peek().visible);
  EXPECT_FALSE(app->MainWindow().IsLoaded());
  EXPECT_EQ(folder.Snapshot(), before);
  world.Advance(10'000);  // nothing runs afterwards
  EXPECT_EQ(world.boxes.size(), 1u);
  EXPECT_EQ(world.ArmedTimers(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MissingFiles,
    ::testing::Values(
        MissingCase{"FlowerAndStoreFile", {"\\bg\\flower\\07.jpg", "\\critical.bin"}, {}},
        MissingCase{"TwoOfOneGroup", {"\\bg\\love\\01.jpg", "\\bg\\love\\13.jpg"}, {}},
        MissingCase{"HelpProgram", {"\\Tindrel.exe"}, {}},
        MissingCase{"LastFileOfTheLastGroup", {"\\timein.wav"}, {}},
        MissingCase{"FolderInPlaceOfAFile", {}, {"\\cur&ico\\point.cur"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupChecks, ASecondInstanceShowsOnlyItsMessageAndEnds) {
  orvenda::App& first = Start();
  auto* firstSession = session;
  const auto before = folder.Snapshot();

  world.AnswerBox(desktop::vbOK);
  headless::Session& second = world.Attach("Orvenda", folder.Text());
  orvenda::App app2(second);
  app2.Start();
  ASSERT_EQ(world.boxes.size(), 1u);
  EXPECT_EQ(world.boxes[0].title, "Orvenda");
  EXPECT_EQ(world.boxes[0].style, 16);
  EXPECT_EQ(world.boxes[0].text, "您已经启动了该程序！");
  EXPECT_TRUE(app2.Ended());
  EXPECT_FALSE(app2.Splash().Peek().visible);
  EXPECT_EQ(folder.Snapshot(), before);
  // The first instance runs on unchanged.
  EXPECT_FALSE(first.Ended());
  EXPECT_FALSE(firstSession->Ended());
  EXPECT_TRUE(first.Splash().Peek().visible);
}

// A lock that cannot be taken is no second instance: the person learns what went wrong, and the
// program does not start, since it cannot know that it is alone on the store.
TEST_F(StartupChecks, ALockThatCannotBeTakenSaysWhatWentWrong) {
  const auto before = folder.Snapshot();
  world.instanceLockFails = "无法锁定程序文件夹 /srv/Orvenda（Permission denied）";
  world.AnswerBox(desktop::vbOK);
  orvenda::App& app = Start();
  ASSERT_EQ(world.boxes.size(), 1u);
  EXPECT_EQ(world.boxes[0].title, "Orvenda");
  EXPECT_EQ(world.boxes[0].style, 16);
  EXPECT_EQ(world.boxes[0].text.find("您已经启动了该程序"), std::string::npos);
  EXPECT_NE(world.boxes[0].text.find(world.instanceLockFails), std::string::npos);
  EXPECT_TRUE(app.Ended());
  EXPECT_EQ(folder.Snapshot(), before);
}

TEST_F(StartupChecks, AnInstanceThatHasEndedNoLongerCounts) {
  orvenda::App& first = Start();
  first.Dispatch("end", [&] { first.End(); });
  headless::Session& second = world.Attach("Orvenda", folder.Text());
  orvenda::App app2(second);
  app2.Start();
  EXPECT_TRUE(world.boxes.empty());
  EXPECT_TRUE(app2.Splash().Peek().visible);
}

// A program folder whose store cannot be written: the person learns which folder and file and
// why, in place of the message of missing components, and the program ends with nothing written.
struct UnwritableCase {
  const char* name;
  const char* reason;  // what the message says is wrong
};
void PrintTo(const UnwritableCase& c, std::ostream* os) { *os << c.name; }

class UnwritableFolder : public StartupChecks,
                         public ::testing::WithParamInterface<UnwritableCase> {
 protected:
  void TearDown() override {
    if (undo) undo();
    StartupChecks::TearDown();
  }

  // Makes the program folder one whose store cannot be written in the way of the case (the long
  // path: a new folder below it, in folderText); false when this system cannot make it so.
  bool MakeUnwritable(const std::string& name) {
    namespace fs = std::filesystem;
    if (name == std::string("ReadOnlyFolder")) {
      // A privileged user writes anywhere: the start runs as another user.
      fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec |
                                         fs::perms::group_read | fs::perms::group_exec |
                                         fs::perms::others_read | fs::perms::others_exec);
      undo = [this] {
        if (asUser) (void)::seteuid(0);
        fs::permissions(folder.Path(), fs::perms::owner_all, fs::perm_options::add);
      };
      if (::geteuid() == 0) {
        if (::seteuid(65534) != 0) return false;
        asUser = true;
      }
      return true;
    }
    if (name == std::string("FileThatMayNotChange")) {
      const int fd = ::open(folder.File("\\critical.bin").c_str(), O_RDONLY | O_CLOEXEC);
      int flags = 0;
      if (fd < 0 || ::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) {
        if (fd >= 0) ::close(fd);
        return false;
      }
      const int immutable = flags | FS_IMMUTABLE_FL;
      if (::ioctl(fd, FS_IOC_SETFLAGS, &immutable) != 0) {
        ::close(fd);
        return false;
      }
      undo = [fd, flags] {
        ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        ::close(fd);
      };
      return true;
    }
    // A folder path so long that every required file can be reached ("\\bg\\hill&water\\01.jpg"
    // is the longest name, 21 characters), but not the temporary file a write makes beside one
    // ("\\critical.bin.orvenda-tmp-<process id>-XXXXXX").
    std::string deep = folder.Text();
    const size_t length = PATH_MAX - 1 - 25;
    while (deep.size() < length)
      deep += "/" + std::string(std::min<size_t>(200, length - deep.size() - 1), 'd');
    fs::create_directories(deep);
    for (const auto& group : orvenda::ui::kRequiredFileGroups)
      for (std::string_view file : group)
        WriteFile(desktop::NativePath(deep + std::string(file)), std::string(file) + "\r\n");
    folderText = deep;
    return true;
  }

  std::string folderText = folder.Text();
  std::function<void()> undo;
  bool asUser = false;
};

TEST_P(UnwritableFolder, SaysWhichFolderAndWhyAndEnds) {
  if (!MakeUnwritable(GetParam().name)) GTEST_SKIP() << "this system cannot make it so";
  const auto before = folder.Snapshot();
  world.AnswerBox(desktop::vbOK, folderText);
  session = &world.Attach("Orvenda", folderText);
  app = std::make_unique<orvenda::App>(*session);
  app->Start();
  if (asUser) {
    ASSERT_EQ(::seteuid(0), 0);
    asUser = false;
  }
  ASSERT_EQ(world.boxes.size(), 1u);
  const std::string& text = world.boxes[0].text;
  EXPECT_EQ(world.boxes[0].title, "Orvenda v1.23");
  EXPECT_EQ(text.find("可能是程序组件被移除或被更改"), std::string::npos) << text;
  EXPECT_TRUE(text.starts_with("应用程序--Orvenda在初始化过程中遇到问题，初始化失败！\n\r"))
      << text;
  EXPECT_NE(text.find("程序文件夹 " + folderText + " 中的文件 critical.bin"), std::string::npos)
      << text;
  EXPECT_NE(text.find(GetParam().reason), std::string::npos) << text;
  EXPECT_TRUE(app->Ended());
  EXPECT_FALSE(Shown(app->MainWindow()));
  EXPECT_EQ(folder.Snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnwritableFolder,
                         ::testing::Values(UnwritableCase{"ReadOnlyFolder", "没有写入的权限"},
                                           UnwritableCase{"FileThatMayNotChange",
                                                          "文件被设为不可更改"},
                                           UnwritableCase{"PathTooLong", "文件夹的路径太长"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The program folder the build assembles passes the check.
class ShippedFolder : public ProgramTest {
 protected:
  ShippedFolder() : ProgramTest(ORV_PROGRAM_FOLDER, ORV_ASSETS_STAGING) {}
};

TEST_F(ShippedFolder, HoldsEveryRequiredFile) {
  for (const auto& group : orvenda::ui::kRequiredFileGroups)
    for (std::string_view name : group)
      EXPECT_TRUE(desktop::FileExists(folder.Text() + std::string(name))) << name;
  Start();
  EXPECT_TRUE(world.boxes.empty());
  EXPECT_TRUE(app->Splash().Peek().visible);
}

}  // namespace
}  // namespace orvenda::test
