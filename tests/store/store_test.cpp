#include <sys/stat.h>
#include <unistd.h>

#include "desktop/linelist.h"
#include "store/line_list_file.h"
#include "store/settings_store.h"
#include "support/program_fixture.h"

namespace orvenda::test {
namespace {

// GBK bytes of "课程表" and "星期一".
const std::string kGbkTimetable = "\xBF\xCE\xB3\xCC\xB1\xED";
const std::string kGbkMonday = "\xD0\xC7\xC6\xDA\xD2\xBB";

// A list on a bare window, in an empty program folder.
class ListFile : public ::testing::Test {
 protected:
  struct ListForm : forms::Form {
    using forms::Form::Form;
    forms::ComboBox Combo1{*this, "Combo1"};
  };
  void TearDown() override { EXPECT_TRUE(world.errors.empty()); }
  forms::ComboBox& List() { return form.Combo1; }
  headless::TempProgramFolder folder;
  headless::VirtualDesktop world;
  headless::Session& session = world.Attach("Orvenda", folder.Text());
  forms::Program program{"Orvenda", session};
  ListForm form{program, "Form1"};
};

class Store : public StartedProgram {
 protected:
  void SetUp() override { Start(); }
};

struct LineCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> items;
  std::string saved;  // the file after a load and a save
};
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class LineListFiles : public ListFile, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineListFiles, LoadAndSave) {
  const LineCase& c = GetParam();
  WriteFile(folder.File("\\class1.dat"), c.bytes);
  orvenda::ReadLineListFile(session, "class1.dat", List());
  EXPECT_EQ(List().Items(), c.items);
  orvenda::WriteLineListFile(session, "class1.dat", List());
  EXPECT_EQ(folder.Bytes("\\class1.dat"), c.saved);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineListFiles,
    ::testing::Values(LineCase{"CrLf", "a\r\nb\r\n", {"a", "b"}, "a\r\nb\r\n"},
                      LineCase{"NoFinalLineEnd", "a\r\nb", {"a", "b"}, "a\r\nb\r\n"},
                      LineCase{"LoneCr", "a\rb\r", {"a", "b"}, "a\r\nb\r\n"},
                      LineCase{"LoneLf", "a\nb\n", {"a", "b"}, "a\r\nb\r\n"},
                      LineCase{"Empty", "", {}, ""},
                      LineCase{"TrailingBlankLine", "a\r\n\r\n", {"a", ""}, "a\r\n\r\n"},
                      LineCase{"BlanksKept",
                               "  a \r\n\r\n        \r\n",
                               {"  a ", "", "        "},
                               "  a \r\n\r\n        \r\n"},
                      LineCase{"GbkRoundTrip",
                               kGbkTimetable + "\r\n" + kGbkMonday + " 1\r\n",
                               {"课程表", "星期一 1"},
                               kGbkTimetable + "\r\n" + kGbkMonday + " 1\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListFile, ReadingAppendsToWhatTheListHolds) {
  WriteFile(folder.File("\\class1.dat"), "x\r\n");
  List().AddItem("already");
  orvenda::ReadLineListFile(session, "class1.dat", List());
  EXPECT_EQ(List().Items(), (std::vector<std::string>{"already", "x"}));
}

TEST_F(Store, LoadingTwiceLeavesExactlyTheLinesOfEachFile) {
  // Each file holds lines "k:line", k its place in store order.
  for (size_t k = 0; k < orvenda::kStoreOrder.size(); ++k) {
    std::string bytes;
    for (int line = 0; line < 60; ++line)
      bytes += std::to_string(k) + ":" + std::to_string(line) + "\r\n";
    WriteFile(folder.File("\\" + std::string(orvenda::StoreFile(orvenda::kStoreOrder[k]))), bytes);
  }
  app->Store().Load();
  app->Store().Load();
  for (size_t k = 0; k < orvenda::kStoreOrder.size(); ++k) {
    const std::vector<std::string> items = app->Store().Items(orvenda::kStoreOrder[k]);
    ASSERT_EQ(items.size(), 60u) << k;
    EXPECT_EQ(items[0], std::to_string(k) + ":0");
    EXPECT_EQ(items[59], std::to_string(k) + ":59");  // extra lines kept
  }
}

TEST_F(Store, SavingWritesEveryListToItsOwnFileWhole) {
  for (const auto name : orvenda::kStoreFiles)
    WriteFile(folder.File("\\" + std::string(name)), "old\r\n");
  app->Store().Load();
  const auto before = folder.Snapshot();
  app->Store().SetFlag(orvenda::flag::RunningFlag, "1");  // past the end of a short list: padded
  app->Store().SetText(orvenda::text::TimetableName, "课程表");
  app->Store().Save();
  EXPECT_EQ(folder.Bytes("\\critical.bin"), "old\r\n\r\n\r\n\r\n\r\n\r\n1\r\n");
  std::string text = "old\r\n";
  for (int item = 1; item < orvenda::text::TimetableName; ++item) text += "\r\n";
  EXPECT_EQ(folder.Bytes("\\12text.dll"), text + kGbkTimetable + "\r\n");
  EXPECT_EQ(folder.Bytes("\\zorsz2.dat"), "old\r\n");
  // No temporary file is left beside the store.
  const auto after = folder.Snapshot();
  EXPECT_EQ(after.size(), before.size());
}

// A private-use character typed or pasted into a subject is a character of that subject: the
// file keeps one line per item, the period times after it stay in place, and it reads back.
TEST_F(Store, ATypedPrivateUseCharacterStaysInItsItem) {
  const std::vector<std::string> before = FileItems("class1.dat");
  const std::string typed = "A\uF70AB\uF70DC";
  Do([&] {
    app->Store().SetSubject(Parity::Odd, CellIndex(2, 1), typed);
    app->Store().Save(StoreList::OddSubjectList);
  });
  std::vector<std::string> after = FileItems("class1.dat");
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(after[CellIndex(2, 1)], typed);
  after[CellIndex(2, 1)] = before[CellIndex(2, 1)];
  EXPECT_EQ(after, before);
  Do([&] { app->Store().Load(); });
  EXPECT_EQ(app->Store().Subject(Parity::Odd, CellIndex(2, 1)), typed);
  EXPECT_EQ(app->Store().PeriodTime(0), before[kCellCount]);
}

// A run by an administrator on a user's program folder leaves every file the user's, with its
// group and mode: the user's next start reads them all.
TEST_F(Store, ARunByAnAdministratorLeavesEveryFileItsOwners) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user takes a privileged user";
  constexpr uid_t kUser = 4242;
  constexpr gid_t kGroup = 4343;
  for (const auto name : orvenda::kStoreFiles) {
    const auto file = folder.File("\\" + std::string(name));
    ASSERT_EQ(::chown(file.c_str(), kUser, kGroup), 0) << name;
  }
  ASSERT_EQ(::chmod(folder.File("\\12text.dll").c_str(), 0600), 0);
  Do([&] { app->Store().Save(); });
  for (const auto name : orvenda::kStoreFiles) {
    struct stat st {};
    ASSERT_EQ(::stat(folder.File("\\" + std::string(name)).c_str(), &st), 0) << name;
    EXPECT_EQ(st.st_uid, kUser) << name;
    EXPECT_EQ(st.st_gid, kGroup) << name;
    EXPECT_EQ(st.st_mode & 0777, name == "12text.dll" ? 0600u : 0644u) << name;
  }
}

TEST_F(ListFile, AMissingFileIsAnErrorNotAnEmptyList) {
  EXPECT_ANY_THROW(orvenda::ReadLineListFile(session, "class1.dat", List()));
}

}  // namespace
}  // namespace orvenda::test
