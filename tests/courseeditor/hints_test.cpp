// The status hints of the editor's own controls and the areas that put its links back to idle.
#include "support/course_editor_fixture.h"

namespace orvenda::test {
namespace {

constexpr forms::Color kRed = 0xFF, kBlue = 0xFF0000, kBlack = 0x0;

class Hints : public CourseEditor {
 protected:
  void SetUp() override {
    StartAndRoute();
    Editor().Show();
  }
  std::vector<forms::Label*> Links() {
    return {&Editor().HelpLink, &Editor().CopySubjectsLink, &Editor().ClearSubjectsLink,
            &Editor().ClearTimesLink};
  }
  // Every link hot, as the pointer leaves them.
  void AllHot() {
    for (forms::Label* link : Links()) {
      link->ForeColor(kRed);
      link->FontUnderline(true);
    }
  }
  // "hot" or "idle" for each link, in the order Label22, Label30, Label31, Label32.
  std::vector<std::string> Looks() {
    std::vector<std::string> looks;
    for (forms::Label* link : Links()) {
      const forms::Color idle = link == &Editor().HelpLink ? kBlue : kBlack;
      if (link->ForeColor() == kRed && link->Font().underline)
        looks.push_back("hot");
      else if (link->ForeColor() == idle && !link->Font().underline)
        looks.push_back("idle");
      else
        looks.push_back("mixed");
    }
    return looks;
  }
};

TEST_F(Hints, ControlsWriteTheirHints) {
  const std::pair<const char*, const char*> cases[] = {
      {"Form10.Check1", "^_^单击将不在主窗口显示未到上课周和已过上课周的课程科目"},
      {"Form10.Check2", "^_^单击关闭课程提醒"},
      {"Form10.Command1", "^_^单击关闭本窗口"},
  };
  for (const auto& [control, hint] : cases) {
    Drive().MoveTo(control);
    EXPECT_EQ(Status(), hint) << control;
  }
}

TEST_F(Hints, ApplyNamesTheWeekdayBeingEdited) {
  Editor().WeekdayCaption.Caption("周三");
  Drive().MoveTo("Form10.Command2");
  EXPECT_EQ(Status(), "^_^单击确定您对 周三 课程的修改");
}

TEST_F(Hints, TheWindowBackgroundNamesTheAreaAndPutsEveryLinkBack) {
  AllHot();
  Drive().MoveTo("Form10");
  EXPECT_EQ(Status(), "^_^您处在 修改课程属性 区");
  EXPECT_EQ(Looks(), (std::vector<std::string>{"idle", "idle", "idle", "idle"}));
}

TEST_F(Hints, FramesAndTheNoteLinePutBackOnlyTheirOwnLinks) {
  struct Area {
    const char* name;
    float x, y;  // a point of the area that no control covers
    std::vector<std::string> looks;
  };
  const Area areas[] = {
      {"Form10.Frame1", 1880, 300, {"hot", "hot", "hot", "idle"}},
      {"Form10.Frame2", 1990, 300, {"hot", "idle", "idle", "hot"}},
      {"Form10.Label7", 100, 100, {"idle", "hot", "hot", "hot"}},
  };
  for (const Area& a : areas) {
    AllHot();
    Main().StatusLine.Caption("before");
    Drive().MoveTo(a.name, a.x, a.y);
    EXPECT_EQ(Looks(), a.looks) << a.name;
    EXPECT_EQ(Status(), "before") << a.name;
  }
}

}  // namespace
}  // namespace orvenda::test
