// Start with the session when the autostart entry cannot be written or removed: the box and the
// flag stay as they were, a box says why, and putting the box back changes no entry.
#include <utility>

#include "support/course_editor_fixture.h"

namespace orvenda::test {
namespace {

const std::string kWriteFailed = "无法写入开机自动启动项：";
const std::string kDeleteFailed = "无法删除开机自动启动项：";
const std::string kReason = "/home/u/.config/autostart: Read-only file system";

class StartWithSession : public CourseEditor {
 protected:
  void SetUp() override {
    Term("20", 3);
    StartAndRoute();
    Editor().Show();
  }
  std::string EntryCommand() const { return folder.Text() + "\\Orvenda.exe"; }
  // The option as it stands before a click, set without running the box's handler.
  void Stand(bool on) {
    auto handler = std::exchange(Editor().StartWithSessionCheck.Click, nullptr);
    Editor().StartWithSessionCheck.Value(on ? 1 : 0);
    Editor().StartWithSessionCheck.Click = std::move(handler);
    Store().SetFlag(flag::StartWithWindows, on ? "1" : "0");
    world.autostartEntries.clear();
    if (on) world.autostartEntries["ZOR"] = EntryCommand();
  }
};

TEST_F(StartWithSession, AClickThatFailsPutsTheBoxAndTheFlagBack) {
  struct Case {
    bool turnOn;
    bool fails;
  };
  const Case cases[] = {{true, false}, {true, true}, {false, false}, {false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.turnOn ? "on" : "off") + (c.fails ? ", failing" : ", succeeding"));
    Stand(!c.turnOn);
    world.autostartWriteFails = c.turnOn && c.fails ? kReason : "";
    world.autostartDeleteFails = !c.turnOn && c.fails ? kReason : "";
    const size_t boxes = world.boxes.size();
    const size_t writes = world.EffectsOf("autostart-write").size();
    const size_t deletes = world.EffectsOf("autostart-delete").size();
    const std::string failure = (c.turnOn ? kWriteFailed : kDeleteFailed) + kReason;
    if (c.fails)
      world.AnswerBox(desktop::vbOK, failure);
    else if (c.turnOn)
      world.AnswerBox(desktop::vbOK, kSessionHint);

    Drive().Click("Form10.Check4");

    const bool nowOn = c.fails ? !c.turnOn : c.turnOn;
    EXPECT_EQ(Editor().StartWithSessionCheck.Value(), nowOn ? 1 : 0);
    EXPECT_EQ(Flag(flag::StartWithWindows), nowOn ? "1" : "0");
    EXPECT_EQ(world.autostartEntries.count("ZOR"), nowOn ? 1u : 0u);
    // One attempt of the asked kind; putting the box back neither writes nor removes.
    EXPECT_EQ(world.EffectsOf("autostart-write").size(), writes + (c.turnOn ? 1 : 0));
    EXPECT_EQ(world.EffectsOf("autostart-delete").size(), deletes + (c.turnOn ? 0 : 1));
    if (c.fails || c.turnOn) {
      ASSERT_EQ(world.boxes.size(), boxes + 1);
      const auto& box = world.boxes.back();
      EXPECT_EQ(box.text, c.fails ? failure : kSessionHint);
      EXPECT_EQ(box.style, c.fails ? 48 : 64);
      EXPECT_EQ(box.title, c.fails ? "Orvenda v1.23" : "Orvenda");
    } else {
      EXPECT_EQ(world.boxes.size(), boxes);
    }
    EXPECT_EQ(world.PendingAnswers(), 0u);
  }
  EXPECT_TRUE(world.errors.empty());
}

// The load ticks the box for a stored "on" and so rewrites the entry. When that fails, the box
// stays clear and the failure is told once; the stored choice stays on, so a later load tries
// again and, the entry written, ticks the box.
TEST_F(CourseEditor, AWriteThatFailsAtLoadIsToldOnceAndTriedAgainLater) {
  SetFlag(flag::StartWithWindows, "1");
  world.autostartWriteFails = kReason;
  world.AnswerBox(desktop::vbOK, kWriteFailed + kReason);
  Start();
  world.Advance(1500);
  ASSERT_EQ(world.boxes.size(), 1u);
  EXPECT_EQ(world.boxes[0].text, kWriteFailed + kReason);
  EXPECT_EQ(world.boxes[0].style, 48);
  EXPECT_EQ(world.boxes[0].title, "Orvenda v1.23");
  EXPECT_EQ(Editor().StartWithSessionCheck.Value(), 0);
  EXPECT_EQ(Flag(flag::StartWithWindows), "1");
  EXPECT_EQ(world.EffectsOf("autostart-write").size(), 1u);
  EXPECT_TRUE(world.EffectsOf("autostart-delete").empty());
  EXPECT_TRUE(world.autostartEntries.empty());

  world.autostartWriteFails.clear();
  world.AnswerBox(desktop::vbOK, kSessionHint);
  Reload();
  EXPECT_EQ(world.boxes.size(), 2u);
  EXPECT_EQ(Editor().StartWithSessionCheck.Value(), 1);
  EXPECT_EQ(world.autostartEntries.at("ZOR"), folder.Text() + "\\Orvenda.exe");
  EXPECT_TRUE(world.errors.empty());
}

}  // namespace
}  // namespace orvenda::test
