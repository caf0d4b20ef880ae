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

TEST_F(ListFile, AMissingFileIsAnErrorNotAnEmptyList) {
  EXPECT_ANY_THROW(orvenda::ReadLineListFile(session, "class1.dat", List()));
}

}  // namespace
}  // namespace orvenda::test
