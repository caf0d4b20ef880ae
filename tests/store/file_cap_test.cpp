// Files of the program folder beyond the size cap: refused with a message that names them, the
// start goes on without them, and neither the start nor the exit writes them.
#include <algorithm>
#include <optional>

#include "app/host_window.h"
#include "app/shell.h"
#include "desktop/linelist.h"
#include "support/program_fixture.h"

namespace orvenda::test {
namespace {

namespace fs = std::filesystem;

class FileCap : public StartedProgram {
 protected:
  // The file made one byte longer than the cap: its own lines, then zero bytes (sparse on disk).
  void PastTheCap(const std::string& name) {
    fs::resize_file(folder.File("\\" + name), desktop::kMaxLineListBytes + 1);
  }
  void ExitNow() {
    app->Dispatch("exit", [&] { orvenda::ExitProgram(*app); });
  }
  // The box that refused `name`.
  void ExpectRefusal(const std::string& name) {
    ASSERT_EQ(world.boxes.size(), 1u) << name;
    EXPECT_EQ(world.boxes[0].text, desktop::TooLargeMessage(name, "Orvenda"));
    EXPECT_EQ(world.boxes[0].style, 48);
    EXPECT_EQ(world.boxes[0].title, "Orvenda v1.23");
  }
};

struct CapCase {
  const char* file;
  std::optional<StoreList> list;  // none for menu.dll
  int item;                       // an item that the start does not write and the file holds
};
void PrintTo(const CapCase& c, std::ostream* os) { *os << c.file; }

class OneFilePastTheCap : public FileCap, public ::testing::WithParamInterface<CapCase> {};

TEST_P(OneFilePastTheCap, IsRefusedOnceTheStartGoesOnAndTheExitLeavesIt) {
  const CapCase& c = GetParam();
  const std::string name = c.file;
  ASSERT_NE(FileItem(name, c.item), "");
  PastTheCap(name);
  const std::string before = folder.Bytes("\\" + name);
  world.AnswerBox(desktop::vbOK, name);
  StartAndRoute();
  ExpectRefusal(name);
  EXPECT_FALSE(app->Ended());
  EXPECT_FALSE(app->Splash().IsLoaded());  // routed to a first window
  EXPECT_TRUE(Store().Refused(name));
  // Nothing of the file was read.
  if (c.list) {
    const auto items = Store().Items(*c.list);
    EXPECT_TRUE(c.item >= static_cast<int>(items.size()) || items[c.item].empty());
  } else {
    EXPECT_EQ(app->HostWindow().MenuNameList.ListCount(), 0);
  }

  ExitNow();
  EXPECT_TRUE(app->Ended());
  EXPECT_EQ(world.boxes.size(), 1u);
  EXPECT_TRUE(folder.Bytes("\\" + name) == before) << name << " was written";
  // The other store files are written as at every exit.
  if (name != "critical.bin") {
    EXPECT_EQ(FileItem("critical.bin", orvenda::flag::RunningFlag), "0");
  } else {
    EXPECT_EQ(FileItems("zorsz2.dat"), Store().Items(StoreList::EvenEndWeekList));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, OneFilePastTheCap,
    ::testing::Values(CapCase{"class1.dat", StoreList::OddSubjectList, kCellCount},
                      CapCase{"critical.bin", StoreList::FlagList,
                              orvenda::flag::MenuEditorEnabled},
                      CapCase{"12text.dll", StoreList::TextList, orvenda::text::TimetableName},
                      CapCase{"class2.dat", StoreList::EvenSubjectList, 0},
                      CapCase{"zordz1.dat", StoreList::OddStartWeekList, 0},
                      CapCase{"zordz2.dat", StoreList::OddEndWeekList, 0},
                      CapCase{"zorsz1.dat", StoreList::EvenStartWeekList, 0},
                      CapCase{"zorsz2.dat", StoreList::EvenEndWeekList, 0},
                      CapCase{"menu.dll", std::nullopt, 0}),
    [](const auto& info) {
      std::string name = info.param.file;
      std::replace(name.begin(), name.end(), '.', '_');
      return name;
    });

TEST_F(FileCap, AStoreFileAtTheCapIsReadAndWrittenBackWhole) {
  // The timetable's own lines, then lines of x up to exactly the cap.
  std::string bytes = folder.Bytes("\\class2.dat");
  const size_t cap = desktop::kMaxLineListBytes;
  while (bytes.size() + 1002 <= cap) bytes += std::string(1000, 'x') + "\r\n";
  bytes += std::string(cap - bytes.size() - 2, 'y') + "\r\n";
  ASSERT_EQ(bytes.size(), cap);
  WriteFile(folder.File("\\class2.dat"), bytes);
  StartAndRoute();
  EXPECT_TRUE(world.boxes.empty());
  EXPECT_EQ(Store().Items(StoreList::EvenSubjectList).back().front(), 'y');
  ExitNow();
  EXPECT_TRUE(folder.Bytes("\\class2.dat") == bytes);
}

// A file under the cap whose lines end in lone LFs would pass it written back with CR LF: it is
// refused at the start like a larger one, so the start writes nothing of it and nothing written
// is refused at the next start.
TEST_F(FileCap, AFileThatWouldPassTheCapWrittenBackIsRefusedAtTheStart) {
  std::string bytes;
  for (const std::string& item : FileItems("critical.bin")) bytes += item + "\n";
  bytes += std::string(desktop::kMaxLineListBytes - 4096 - bytes.size(), '\n');
  WriteFile(folder.File("\\critical.bin"), bytes);
  world.AnswerBox(desktop::vbOK, "critical.bin");
  StartAndRoute();
  ExpectRefusal("critical.bin");
  EXPECT_TRUE(Store().Refused("critical.bin"));
  ExitNow();
  EXPECT_TRUE(folder.Bytes("\\critical.bin") == bytes) << "critical.bin was written";
}

// A list that has grown past the cap in memory is not written: the file keeps what it held, the
// person is told, and the next start reads it.
TEST_F(FileCap, AListGrownPastTheCapIsNotWrittenAndThePersonIsTold) {
  StartAndRoute();
  const std::string before = folder.Bytes("\\class1.dat");
  Do([&] { Store().SetSubject(Parity::Odd, 0, std::string(desktop::kMaxLineListBytes, 'x')); });
  world.AnswerBox(desktop::vbOK, "class1.dat");
  ExitNow();
  ASSERT_EQ(world.boxes.size(), 1u);
  EXPECT_EQ(world.boxes[0].text, "无法保存设置文件 class1.dat，本次的更改没有保存到该文件。");
  EXPECT_TRUE(folder.Bytes("\\class1.dat") == before);
  EXPECT_EQ(FileItem("critical.bin", orvenda::flag::RunningFlag), "0");  // the others are saved
}

TEST_F(FileCap, TwoFilesPastTheCapAreEachNamedOnce) {
  PastTheCap("zordz2.dat");
  PastTheCap("menu.dll");
  world.AnswerBox(desktop::vbOK, "zordz2.dat");
  world.AnswerBox(desktop::vbOK, "menu.dll");
  StartAndRoute();
  ASSERT_EQ(world.boxes.size(), 2u);
  EXPECT_NE(world.boxes[0].text.find("zordz2.dat"), std::string::npos);
  EXPECT_NE(world.boxes[1].text.find("menu.dll"), std::string::npos);
  // Read again by the splash, it is not read or named again.
  Do([&] { Store().Load(); });
  EXPECT_EQ(world.boxes.size(), 2u);
  EXPECT_EQ(Store().Count(StoreList::OddEndWeekList), 0);
  EXPECT_TRUE(Store().Refused("zordz2.dat"));
  EXPECT_FALSE(Store().Refused("zordz1.dat"));
}

}  // namespace
}  // namespace orvenda::test
