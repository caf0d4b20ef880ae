// The weeks and the options take effect when they are chosen, and what the person chose is
// written at once, one whole store write per action, so that a program killed after Close keeps
// it. What code sets in the editor (its load, the opening on a cell, the clicks in its boxes,
// the weekday and cell choices) is no choice of the person and writes nothing.
#include "support/course_editor_fixture.h"
#include "support/store_writes.h"

namespace orvenda::test {
namespace {

class KeptAtOnce;

struct KeptCase {
  const char* name;
  // Whether the editor is opened on a cell before the writes are counted.
  bool openFirst;
  std::function<void(KeptAtOnce&)> act;
  int writes;
};
void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.name; }

class KeptAtOnce : public CourseEditor, public ::testing::WithParamInterface<KeptCase> {
 public:
  // The person clicks Tuesday "3--4" on the main window: the editor opens on that cell.
  void OpenOnACell() { Drive().Click("Form1.Label7"); }
  void Choose(const std::string& list, int k) { Drive().Choose(list, k); }
  void Click(const std::string& control) { Drive().Click(control); }
  void AnswerSuggestion() { world.AnswerBox(desktop::vbOK, kSessionHint); }
  void Reload() {
    Do([&] { CourseEditor::Reload(); });
  }
  // A person's pace: the program's timers run between two actions.
  void Pause() { world.Advance(100); }
  void StoreFlag(int item, const std::string& value) { Store().SetFlag(item, value); }
};

TEST_P(KeptAtOnce, ThePersonsChoiceIsWrittenOnceAndCodesSettingNever) {
  const KeptCase& c = GetParam();
  Term("20", 3);
  SetStartWeek(Parity::Odd, 6, "2");
  SetEndWeek(Parity::Odd, 6, "12");
  SetFlag(flag::ModifyMode, "1");
  // Options that the editor's load ticks through its boxes.
  SetFlag(flag::ShowAllCourses, "0");
  SetFlag(flag::CourseReminderOn, "0");
  StartAndRoute();
  if (c.openFirst) OpenOnACell();
  ASSERT_EQ(Shown(Editor()), c.openFirst);
  EXPECT_EQ(StoreWritesOf(folder, world, [&] { c.act(*this); }), c.writes);
  if (c.writes > 0) ExpectFilesHoldTheStore(folder, Store());
}

const KeptCase kKeptCases[] = {
    // The person's choices, each with the handlers it runs nested: one write.
    {"WeeksOfTerm", true, [](KeptAtOnce& t) { t.Choose("Form10.Combo2", 15); }, 1},
    {"CurrentWeek", true, [](KeptAtOnce& t) { t.Choose("Form10.Combo3", 4); }, 1},
    {"StartWeek", true, [](KeptAtOnce& t) { t.Choose("Form10.Combo6", 4); }, 1},
    {"EndWeek", true, [](KeptAtOnce& t) { t.Choose("Form10.Combo7", 15); }, 1},
    {"HideOutOfWeekCourses", true, [](KeptAtOnce& t) { t.Click("Form10.Check1"); }, 1},
    {"CourseReminderOff", true, [](KeptAtOnce& t) { t.Click("Form10.Check2"); }, 1},
    {"StartWithTheSession", true,
     [](KeptAtOnce& t) {
       t.AnswerSuggestion();
       t.Click("Form10.Check4");
     },
     1},
    {"TwoChoicesAndClose", true,
     [](KeptAtOnce& t) {
       t.Choose("Form10.Combo3", 4);
       t.Pause();
       t.Click("Form10.Check2");
       t.Pause();
       t.Click("Form10.Command1");
     },
     2},
    // Code setting the same controls: nothing the person chose, nothing written.
    {"OpeningOnACell", false, [](KeptAtOnce& t) { t.OpenOnACell(); }, 0},
    {"Weekday", true, [](KeptAtOnce& t) { t.Choose("Form10.Combo1", 4); }, 0},
    {"Period", true, [](KeptAtOnce& t) { t.Choose("Form10.Combo4", 3); }, 0},
    {"OddOrEvenWeek", true, [](KeptAtOnce& t) { t.Choose("Form10.Combo5", 1); }, 0},
    {"ClickInASubjectBox", true, [](KeptAtOnce& t) { t.Click("Form10.Text8"); }, 0},
    {"ClickInAPeriodTimeBox", true, [](KeptAtOnce& t) { t.Click("Form10.Text13"); }, 0},
    {"LoadAfterTheCloseBox", false,
     [](KeptAtOnce& t) {
       t.StoreFlag(flag::StartWithWindows, "1");
       t.AnswerSuggestion();
       t.Reload();
     },
     0},
};

INSTANTIATE_TEST_SUITE_P(Cases, KeptAtOnce, ::testing::ValuesIn(kKeptCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Start with the session written and then refused: the flag goes back to what the file holds,
// and nothing is written.
TEST_F(CourseEditor, AStartWithTheSessionThatFailsWritesNothing) {
  SetFlag(flag::ModifyMode, "1");
  StartAndRoute();
  Drive().Click("Form1.Label7");
  world.autostartWriteFails = "/home/u/.config/autostart: Read-only file system";
  world.AnswerBox(desktop::vbOK, "无法写入开机自动启动项");
  EXPECT_EQ(StoreWritesOf(folder, world, [&] { Drive().Click("Form10.Check4"); }), 0);
  EXPECT_EQ(Flag(flag::StartWithWindows), FileItem("critical.bin", flag::StartWithWindows));
}

}  // namespace
}  // namespace orvenda::test
