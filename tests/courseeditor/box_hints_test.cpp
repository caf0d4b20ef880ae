// The hints of the text boxes and of the copy and clear links, and the links' looks.
#include "support/course_editor_fixture.h"

namespace orvenda::test {
namespace {

// One row of the hint table. The name labels the generated test, the weekday is selected quietly
// before the pointer moves, and the control is named under "Form10." with the status text it
// should write.
struct HintCase {
  const char* name;
  int weekday;  // entry of the weekday list, -1 for none
  std::string control, hint;
};
// Lets gtest print a failing case by its name instead of the raw bytes of the struct.
void PrintTo(const HintCase& c, std::ostream* os) { *os << c.name; }

class BoxHints : public CourseEditor, public ::testing::WithParamInterface<HintCase> {};

TEST_P(BoxHints, ThePointerOverABoxOrLinkWritesItsHint) {
  const HintCase& c = GetParam();
  StartAndRoute();
  Editor().Show();
  // The weekday is set without running its handler, so the hint has to read the list's current
  // entry when the pointer arrives. The NoWeekday row, with -1, shows the weekday simply left out
  // of the text.
  SelectQuietly(Editor().WeekdaySelector, c.weekday);
  Drive().MoveTo("Form10." + c.control);
  EXPECT_EQ(Status(), c.hint);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoxHints,
    ::testing::Values(
        HintCase{"OddSubject", 2, "Text3", "^_^您可以在这里修改周三第 5--6 节 单 周课科目"},
        HintCase{"EvenSubject", 2, "Text7", "^_^您可以在这里修改周三第 3--4 节 双 周课科目"},
        HintCase{"LastSubject", 6, "Text10", "^_^您可以在这里修改周日第 9--10 节 双 周课科目"},
        HintCase{"NoWeekday", -1, "Text3", "^_^您可以在这里修改第 5--6 节 单 周课科目"},
        HintCase{"Time", 2, "Text12", "^_^您可以在这里修改第3--4节课的时间"},
        HintCase{"LastTime", 2, "Text15", "^_^您可以在这里修改第9--10节课的时间"},
        HintCase{"Name", 2, "Text16", "^_^您可以在这里修改课程表名称"},
        HintCase{"Copy", 2, "Label30", "^_^您可以单击此处复制当前单周科目到双周"},
        HintCase{"ClearSubjects", 2, "Label31", "^_^您可以单击此处清空当前科目"},
        HintCase{"ClearTimes", 2, "Label32", "^_^您可以单击此处清空当前时间"}),
    [](const auto& info) { return std::string(info.param.name); });

// The copy link turns red (0xFF) and underlined under the pointer. A subject box leaves it that
// way, and only Frame2's bare area at (1990, 300) puts it back to black without underline. A
// right-button press shows border style 1 and the release clears it.
TEST_F(CourseEditor, ALinkStaysHotUntilItsAreaPutsItBackAndShowsABorderWhilePressed) {
  StartAndRoute();
  Editor().Show();
  forms::Label& copy = Editor().CopySubjectsLink;
  Drive().MoveTo("Form10.Label30");
  EXPECT_EQ(copy.ForeColor(), 0xFFu);
  EXPECT_TRUE(copy.Font().underline);
  Drive().MoveTo("Form10.Text1");  // a subject box leaves the link as it is
  EXPECT_TRUE(copy.Font().underline);
  Drive().Press("Form10.Label30", forms::vbRightButton);
  EXPECT_EQ(copy.BorderStyle(), 1);
  Drive().Release("Form10.Label30", forms::vbRightButton);
  EXPECT_EQ(copy.BorderStyle(), 0);
  Drive().MoveTo("Form10.Frame2", 1990, 300);
  EXPECT_EQ(copy.ForeColor(), 0x0u);
  EXPECT_FALSE(copy.Font().underline);
}

}  // namespace
}  // namespace orvenda::test
