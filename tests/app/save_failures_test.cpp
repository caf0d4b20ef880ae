// A store file that cannot be written during the run: the person is told at its first failed
// save, later failures of it stay quiet until the exit tells it again, a success is silent, and
// every save still writes the other files and tries the failed one again. A save that cannot write
// several files tells them in one box.
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "app/shell.h"
#include "support/program_fixture.h"
#include "support/store_writes.h"

namespace orvenda::test {
namespace {

namespace fs = std::filesystem;

// One save after a confirmed change: the files made unwritable or writable again before it, and
// the files its one box names, in the box's order (none: no box).
struct SaveStep {
  std::vector<std::string> block;
  std::vector<std::string> unblock;
  std::vector<std::string> told;
};

struct FailureCase {
  const char* name;
  // How a file is made unwritable: a folder in its place, or its list grown past the size cap of
  // the line-list files (the old file then stays as it was).
  bool pastTheCap;
  std::vector<SaveStep> saves;
  std::vector<std::string> toldAtExit;
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class SaveFailures : public StartedProgram {
 protected:
  static StoreList ListOfFile(const std::string& file) {
    for (StoreList list : kStoreOrder)
      if (StoreFile(list) == file) return list;
    throw std::invalid_argument(file);
  }
  void Block(const std::string& file, bool pastTheCap) {
    if (pastTheCap) {
      Do([&] { Store().AddItem(ListOfFile(file), std::string(desktop::kMaxLineListBytes, 'x')); });
      oldBytes_[file] = folder.Bytes("\\" + file);
    } else {
      fs::remove(folder.File("\\" + file));
      fs::create_directory(folder.File("\\" + file));
    }
  }
  void Unblock(const std::string& file, bool pastTheCap) {
    if (pastTheCap) {
      const StoreList list = ListOfFile(file);
      auto items = Store().Items(list);
      std::erase_if(items, [](const std::string& item) { return item.size() > 1000; });
      Do([&] {
        Store().Clear(list);
        for (const std::string& item : items) Store().AddItem(list, item);
      });
      oldBytes_.erase(file);
    } else {
      fs::remove(folder.File("\\" + file));
    }
  }
  // A confirmed change: something new in every list, then the save it asks for.
  void ChangeAndSave(int n) {
    Do([&] {
      for (StoreList list : kStoreOrder) Store().AddItem(list, "change " + std::to_string(n));
      orvenda::SaveStoreSoon(*app);
    });
    world.Advance(100);
  }
  void AnswerFor(const std::vector<std::string>& told) {
    if (!told.empty()) world.AnswerBox(desktop::vbOK, told.front());
  }
  // The files each box shown since `from` names, box by box. Each box is critical, with the
  // program's title, and says that the files it names could not be written: "该文件" for one
  // file, "这些文件" for several, their names between "、".
  std::vector<std::vector<std::string>> ToldSince(size_t from) {
    constexpr std::string_view kHead = "无法保存设置文件 ";
    constexpr std::string_view kOne = "，本次的更改没有保存到该文件。";
    constexpr std::string_view kSeveral = "，本次的更改没有保存到这些文件。";
    std::vector<std::vector<std::string>> told;
    for (size_t i = from; i < world.boxes.size(); ++i) {
      const auto& box = world.boxes[i];
      EXPECT_EQ(box.style, 16);
      EXPECT_EQ(box.title, "Orvenda v1.23");
      std::string_view text = box.text;
      const bool one = text.ends_with(kOne);
      if (!text.starts_with(kHead) || !(one || text.ends_with(kSeveral))) {
        ADD_FAILURE() << "box: " << box.text;
        continue;
      }
      text = text.substr(kHead.size(), text.size() - kHead.size() - (one ? kOne : kSeveral).size());
      std::vector<std::string>& files = told.emplace_back();
      for (size_t at = 0;;) {
        const size_t comma = text.find("、", at);
        files.emplace_back(text.substr(at, comma - at));
        if (comma == std::string_view::npos) break;
        at = comma + std::string_view("、").size();
      }
      EXPECT_EQ(one, files.size() == 1) << box.text;
    }
    return told;
  }
  // What one save or the exit should have told: one box naming `files`, or none.
  static std::vector<std::vector<std::string>> OneBox(const std::vector<std::string>& files) {
    if (files.empty()) return {};
    return {files};
  }
  // Every file that can be written holds the store; one that cannot keeps what it held.
  void ExpectFiles(const std::set<std::string>& failing) {
    for (StoreList list : kStoreOrder) {
      const std::string file(StoreFile(list));
      if (!failing.contains(file)) {
        EXPECT_EQ(FileItems(file), Store().Items(list)) << file;
      } else if (oldBytes_.contains(file)) {
        EXPECT_TRUE(folder.Bytes("\\" + file) == oldBytes_[file]) << file << " was written";
      }
    }
  }
  // The save's line on standard error names every file that failed, and nothing else was
  // reported.
  void ExpectErrorLine(const std::set<std::string>& failing) {
    if (failing.empty()) {
      EXPECT_TRUE(world.errors.empty()) << ::testing::PrintToString(world.errors);
      return;
    }
    ASSERT_EQ(world.errors.size(), 1u) << ::testing::PrintToString(world.errors);
    const std::string& line = world.errors[0];
    EXPECT_NE(line.find("Form7.StoreSaveTimer.Timer"), std::string::npos) << line;
    EXPECT_NE(line.find("the store was not saved whole"), std::string::npos) << line;
    for (StoreList list : kStoreOrder) {
      const std::string file(StoreFile(list));
      EXPECT_EQ(line.find(file) != std::string::npos, failing.contains(file))
          << file << ": " << line;
    }
    world.errors.clear();
  }
  void ExitNow() {
    app->Dispatch("exit", [&] { orvenda::ExitProgram(*app); });
  }

 private:
  std::map<std::string, std::string> oldBytes_;
};

class FailedSaves : public SaveFailures, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailedSaves, AreToldInOneBoxAtTheFirstFailureOfEachFileAndAgainAtTheExit) {
  const FailureCase& c = GetParam();
  StartAndRoute();
  ASSERT_TRUE(world.boxes.empty());
  std::set<std::string> failing;
  int n = 0;
  for (const SaveStep& step : c.saves) {
    SCOPED_TRACE("save " + std::to_string(++n));
    for (const std::string& file : step.block) {
      Block(file, c.pastTheCap);
      failing.insert(file);
    }
    for (const std::string& file : step.unblock) {
      Unblock(file, c.pastTheCap);
      failing.erase(file);
    }
    const size_t before = world.boxes.size();
    AnswerFor(step.told);
    ChangeAndSave(n);
    EXPECT_EQ(ToldSince(before), OneBox(step.told));
    ASSERT_EQ(world.PendingAnswers(), 0u);
    ExpectErrorLine(failing);
    ExpectFiles(failing);
    EXPECT_FALSE(app->Ended());
  }
  SCOPED_TRACE("exit");
  const size_t before = world.boxes.size();
  AnswerFor(c.toldAtExit);
  ExitNow();
  EXPECT_TRUE(app->Ended());
  EXPECT_EQ(ToldSince(before), OneBox(c.toldAtExit));
  if (!failing.contains("critical.bin")) {
    EXPECT_EQ(FileItem("critical.bin", orvenda::flag::RunningFlag), "0");
  }
}

const FailureCase kFailureCases[] = {
    {"OneFileIsToldOnceThenAgainAtTheExit",
     false,
     {{{"class1.dat"}, {}, {"class1.dat"}}, {{}, {}, {}}, {{}, {}, {}}},
     {"class1.dat"}},
    {"AnotherFileIsToldAtItsOwnFirstFailure",
     false,
     {{{"class1.dat"}, {}, {"class1.dat"}}, {{"zorsz2.dat"}, {}, {"zorsz2.dat"}}, {{}, {}, {}}},
     {"class1.dat", "zorsz2.dat"}},
    {"FilesFailingTogetherAreNamedInOneBoxInStoreOrder",
     false,
     {{{"zordz1.dat", "critical.bin"}, {}, {"critical.bin", "zordz1.dat"}}, {{}, {}, {}}},
     {"critical.bin", "zordz1.dat"}},
    {"ABoxDuringTheRunNamesOnlyTheFilesFailingForTheFirstTime",
     false,
     {{{"class2.dat"}, {}, {"class2.dat"}},
      {{"zorsz2.dat", "class1.dat"}, {}, {"class1.dat", "zorsz2.dat"}},
      {{}, {}, {}}},
     {"class1.dat", "class2.dat", "zorsz2.dat"}},
    {"ListsPastTheCapAreNamedInOneBox",
     true,
     {{{"zordz2.dat", "class1.dat"}, {}, {"class1.dat", "zordz2.dat"}}, {{}, {"class1.dat"}, {}}},
     {"zordz2.dat"}},
    {"ASuccessIsSilentAndTheExitTellsWhatStillFails",
     false,
     {{{"class1.dat", "12text.dll"}, {}, {"class1.dat", "12text.dll"}}, {{}, {"class1.dat"}, {}}},
     {"12text.dll"}},
    {"AFileFailingAgainAfterASuccessStaysQuietUntilTheExit",
     false,
     {{{"class2.dat"}, {}, {"class2.dat"}}, {{}, {"class2.dat"}, {}}, {{"class2.dat"}, {}, {}}},
     {"class2.dat"}},
    {"AListPastTheCapKeepsItsOldFileAndIsToldOnce",
     true,
     {{{"class1.dat"}, {}, {"class1.dat"}}, {{}, {}, {}}, {{}, {"class1.dat"}, {}}},
     {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, FailedSaves, ::testing::ValuesIn(kFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Timers keep ticking while the box is open. The save's own timer waits for its box: saves asked
// for meanwhile are not written inside it, but once after it, and stay quiet about the file.
TEST_F(SaveFailures, SavesAskedForWhileTheBoxIsOpenComeOnceAfterItQuietly) {
  StartAndRoute();
  Block("class1.dat", false);
  StoreWrites writes(folder.Path());
  int ticksInBox = 0;
  forms::Timer& highlight = app->HostWindow().TodayHighlightTimer;
  const auto tick = highlight.Tick;
  highlight.Tick = [&] {
    tick();
    if (!app->HostWindow().StoreSaveTimer.Running()) return;  // its box is not open
    ++ticksInBox;
    EXPECT_EQ(writes.Count(), 1) << "written while the box was open";
    orvenda::SaveStoreSoon(*app);
  };
  world.AnswerBox(desktop::vbOK, "class1.dat", 5000);
  ChangeAndSave(1);
  highlight.Tick = tick;
  EXPECT_GE(ticksInBox, 4);
  EXPECT_EQ(writes.Count(), 2);
  EXPECT_EQ(ToldSince(0), OneBox({"class1.dat"}));
  ASSERT_EQ(world.errors.size(), 2u);  // each of the two saves reported its failure
  world.errors.clear();
  ExpectFiles({"class1.dat"});
}

// A full disk or a folder made read-only fails every file: one box names them all, at the save
// during the run and again at the exit, and a second failed save stays quiet.
TEST_F(SaveFailures, EveryFileFailingIsNamedInOneBox) {
  StartAndRoute();
  for (StoreList list : kStoreOrder) Block(std::string(StoreFile(list)), false);
  const std::string all =
      "无法保存设置文件 class1.dat、critical.bin、12text.dll、class2.dat、zordz1.dat、zordz2.dat、"
      "zorsz1.dat、zorsz2.dat，本次的更改没有保存到这些文件。";
  world.AnswerBox(desktop::vbOK, "class1.dat");
  ChangeAndSave(1);
  ChangeAndSave(2);
  ASSERT_EQ(world.boxes.size(), 1u);
  EXPECT_EQ(world.boxes[0].text, all);
  EXPECT_EQ(world.boxes[0].style, 16);
  ASSERT_EQ(world.errors.size(), 2u);  // each save reported its failure
  world.errors.clear();
  world.AnswerBox(desktop::vbOK, "class1.dat");
  ExitNow();
  EXPECT_TRUE(app->Ended());
  ASSERT_EQ(world.boxes.size(), 2u);
  EXPECT_EQ(world.boxes[1].text, all);
}

// The session ends while the box of a failed save is open: the close waits until the box is
// answered, then the exit writes the store and names what it still could not write (not a file
// written again meanwhile).
TEST_F(SaveFailures, ACloseAskedWhileTheBoxIsOpenComesOnceItIsAnswered) {
  StartAndRoute();
  Block("class1.dat", false);
  Block("zorsz1.dat", false);
  forms::Timer& highlight = app->HostWindow().TodayHighlightTimer;
  const auto tick = highlight.Tick;
  bool closed = false;
  highlight.Tick = [&] {
    tick();
    if (!app->HostWindow().StoreSaveTimer.Running() || std::exchange(closed, true)) return;
    Unblock("zorsz1.dat", false);
    Main().RequestClose(forms::vbAppWindows);
  };
  world.AnswerBox(desktop::vbOK, "class1.dat", 3000);
  world.AnswerBox(desktop::vbOK, "class1.dat");
  ChangeAndSave(1);
  EXPECT_TRUE(closed);
  EXPECT_TRUE(app->Ended());
  EXPECT_EQ(ToldSince(0),
            (std::vector<std::vector<std::string>>{{"class1.dat", "zorsz1.dat"}, {"class1.dat"}}));
  ExpectErrorLine({"class1.dat", "zorsz1.dat"});  // the interrupted save's own report
  EXPECT_EQ(FileItem("critical.bin", orvenda::flag::RunningFlag), "0");
  EXPECT_EQ(FileItems("zorsz1.dat"), Store().Items(StoreList::EvenStartWeekList));
  for (forms::Form* f : app->Forms()) EXPECT_FALSE(f->IsLoaded()) << f->Name();
}

}  // namespace
}  // namespace orvenda::test
