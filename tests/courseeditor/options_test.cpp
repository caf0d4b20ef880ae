// The display and start-up options: each box stores its flag and acts the moment it is clicked.
#include "support/course_editor_fixture.h"

namespace orvenda::test {
namespace {

class Options : public CourseEditor {
 protected:
  void SetUp() override {
    Term("20", 3);  // week 3: the odd-week lists
    SetSubject(Parity::Odd, 0, "数学");
    SetStartWeek(Parity::Odd, 0, "5");
    SetEndWeek(Parity::Odd, 0, "10");
    SetSubject(Parity::Odd, 1, "语文");
    SetStartWeek(Parity::Odd, 1, "1");
    SetEndWeek(Parity::Odd, 1, "20");
    SetFlag(flag::ShowAllCourses, "1");
    StartAndRoute();
    Editor().Show();
  }
};

TEST_F(Options, HidingCoursesOutsideTheirWeeksShowsAtOnce) {
  ASSERT_EQ(Main().GridCell(0).Caption(), "数学");
  Drive().Click("Form10.Check1");
  EXPECT_EQ(Editor().HideOutOfWeekCoursesCheck.Value(), 1);
  EXPECT_EQ(Flag(flag::ShowAllCourses), "0");
  EXPECT_EQ(Main().GridCell(0).Caption(), std::string(orvenda::kHiddenCellText));
  EXPECT_EQ(Main().GridCell(1).Caption(), "语文");
  Drive().Click("Form10.Check1");
  EXPECT_EQ(Flag(flag::ShowAllCourses), "1");
  EXPECT_EQ(Main().GridCell(0).Caption(), "数学");
}

TEST_F(Options, TheCourseReminderBoxStoresTheInvertedFlag) {
  // The first store has the reminder off, so the load ticked the box.
  ASSERT_EQ(Editor().CourseReminderOffCheck.Value(), 1);
  Drive().Click("Form10.Check2");
  EXPECT_EQ(Flag(flag::CourseReminderOn), "1");
  Drive().Click("Form10.Check2");
  EXPECT_EQ(Flag(flag::CourseReminderOn), "0");
  EXPECT_TRUE(world.boxes.empty());
}

TEST_F(Options, StartWithTheSessionWritesOrDeletesTheEntry) {
  const std::string command = folder.Text() + "\\Orvenda.exe";
  world.AnswerBox(desktop::vbOK, kSessionHint);
  Drive().Click("Form10.Check4");
  EXPECT_EQ(Flag(flag::StartWithWindows), "1");
  ASSERT_EQ(world.autostartEntries.count("ZOR"), 1u);
  EXPECT_EQ(world.autostartEntries.at("ZOR"), command);
  ASSERT_EQ(world.boxes.size(), 1u);
  EXPECT_EQ(world.boxes[0].title, "Orvenda");
  EXPECT_EQ(world.boxes[0].style, 64);
  EXPECT_EQ(world.boxes[0].text, kSessionHint);

  Drive().Click("Form10.Check4");
  EXPECT_EQ(Flag(flag::StartWithWindows), "0");
  EXPECT_EQ(world.autostartEntries.count("ZOR"), 0u);
  EXPECT_EQ(world.boxes.size(), 1u);  // clearing says nothing

  world.AnswerBox(desktop::vbOK, kSessionHint);
  Drive().Click("Form10.Check4");
  EXPECT_EQ(world.autostartEntries.at("ZOR"), command);
  EXPECT_EQ(world.boxes.size(), 2u);
}

TEST_F(CourseEditor, ClearingStartWithTheSessionWithoutAnEntryChangesNothing) {
  StartAndRoute();
  Editor().Show();
  world.AnswerBox(desktop::vbOK, kSessionHint);
  Editor().StartWithSessionCheck.Value(1);
  world.autostartEntries.clear();  // removed from outside meanwhile
  Drive().Click("Form10.Check4");
  EXPECT_EQ(Flag(flag::StartWithWindows), "0");
  EXPECT_TRUE(world.autostartEntries.empty());
}

// With start with the session on, every start rewrites the entry with the present folder and
// shows the suggestion once, while the editor is being created.
TEST_F(CourseEditor, StartWithTheSessionOnRewritesTheEntryAtStart) {
  SetFlag(flag::StartWithWindows, "1");
  world.autostartEntries["ZOR"] = "/moved/away/Orvenda.exe";
  world.AnswerBox(desktop::vbOK, kSessionHint);
  Start();
  EXPECT_EQ(world.autostartEntries.at("ZOR"), folder.Text() + "\\Orvenda.exe");
  ASSERT_EQ(world.boxes.size(), 1u);
  EXPECT_EQ(world.boxes[0].style, 64);
  EXPECT_EQ(Editor().StartWithSessionCheck.Value(), 1);
  world.Advance(1500);
  EXPECT_EQ(world.boxes.size(), 1u);
  EXPECT_TRUE(Main().Peek().visible);
}

}  // namespace
}  // namespace orvenda::test
