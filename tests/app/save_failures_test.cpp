// A store file that cannot be written during the run: the person is told at its first failed
// save, later failures of it stay quiet until the exit tells it again, a success is silent, and
// every save still writes the other files and tries the failed one again.
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include "app/shell.h"
#include "support/program_fixture.h"
#include "support/store_writes.h"

namespace orvenda::test {
namespace {

namespace fs = std::filesystem;

std::string NotSavedMessage(const std::string& file) {
  return "无法保存设置文件 " + file + "，本次的更改没有保存到该文件。";
}

// One save after a confirmed change: the files made unwritable or writable again before it, and
// the files it tells of, in the order of the boxes.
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
    for (const std::string& file : told) world.AnswerBox(desktop::vbOK, file);
  }
  // The boxes shown since `from`: each the exit's message, critical, with the program's title.
  std::vector<std::string> ToldSince(size_t from) {
    std::vector<std::string> files;
    for (size_t i = from; i < world.boxes.size(); ++i) {
      const auto& box = world.boxes[i];
      EXPECT_EQ(box.style, 16);
      EXPECT_EQ(box.title, "Orvenda v1.23");
      for (StoreList list : kStoreOrder)
        if (box.text == NotSavedMessage(std::string(StoreFile(list))))
          files.emplace_back(StoreFile(list));
      if (files.size() != i - from + 1) ADD_FAILURE() << "box: " << box.text;
    }
    return files;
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

TEST_P(FailedSaves, AreToldAtTheFirstFailureOfEachFileAndAgainAtTheExit) {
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
    EXPECT_EQ(ToldSince(before), step.told);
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
  EXPECT_EQ(ToldSince(before), c.toldAtExit);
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
    {"FilesFailingTogetherAreToldInStoreOrder",
     false,
     {{{"zordz1.dat", "critical.bin"}, {}, {"critical.bin", "zordz1.dat"}}, {{}, {}, {}}},
     {"critical.bin", "zordz1.dat"}},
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
  EXPECT_EQ(ToldSince(0), std::vector<std::string>{"class1.dat"});
  ASSERT_EQ(world.errors.size(), 2u);  // each of the two saves reported its failure
  world.errors.clear();
  ExpectFiles({"class1.dat"});
}

// The session ends while the first box of a failed save is open: the close waits until the save
// has told everything it failed to write (also of a file written again meanwhile), then the exit
// writes the store and tells what it still could not write.
TEST_F(SaveFailures, ACloseAskedWhileTheBoxIsOpenComesOnceTheSaveHasToldEverything) {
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
  world.AnswerBox(desktop::vbOK, "zorsz1.dat");
  world.AnswerBox(desktop::vbOK, "class1.dat");
  ChangeAndSave(1);
  EXPECT_TRUE(closed);
  EXPECT_TRUE(app->Ended());
  EXPECT_EQ(ToldSince(0), (std::vector<std::string>{"class1.dat", "zorsz1.dat", "class1.dat"}));
  ExpectErrorLine({"class1.dat", "zorsz1.dat"});  // the interrupted save's own report
  EXPECT_EQ(FileItem("critical.bin", orvenda::flag::RunningFlag), "0");
  EXPECT_EQ(FileItems("zorsz1.dat"), Store().Items(StoreList::EvenStartWeekList));
  for (forms::Form* f : app->Forms()) EXPECT_FALSE(f->IsLoaded()) << f->Name();
}

}  // namespace
}  // namespace orvenda::test
