/*
 * Exercises the headless virtual desktop, on which programs attach sessions that share one window
 * directory, instance registry, clock and effect log. Two-form programs built on Win are loaded or
 * shown so their windows can be found by caption and closed by request from another session. Each
 * QueryUnload is logged per program. Message boxes take answers the test queues, and a
 * parameterised table decodes box styles into buttons, icon, default and escape button.
 */
#include "headless/virtual_desktop.h"

#include <gtest/gtest.h>

#include "desktop/services.h"
#include "forms/form.h"
#include "forms/program.h"

using namespace orvenda;

namespace {

using namespace forms;

// A form designed only by its caption; each QueryUnload appends the form's name and unload mode to
// its program's log.
class Win : public Form {
 public:
  Win(Program& p, std::string name, std::string caption, std::vector<std::string>& log)
      : Form(p, std::move(name)), caption_(std::move(caption)), log_(log) {}
  void Design() override { DesignWindow({.caption = caption_}); }
  void Form_QueryUnload(int&, int mode) override {
    log_.push_back(Name() + " QueryUnload " + std::to_string(mode));
  }

 private:
  std::string caption_;
  std::vector<std::string>& log_;
};

struct Prog : Program {
  // Form1 takes the given caption and Form2 the program name plus " other", so no two windows
  // share a caption.
  Prog(desktop::Desktop& d, const std::string& name, const std::string& caption)
      : Program(name, d),
        main(*this, "Form1", caption, log),
        other(*this, "Form2", name + " other", log) {}
  // Declared before main and other, so it exists when they take a reference to it.
  std::vector<std::string> log;
  Win main, other;
};

TEST(WindowDirectory, FindsWindowsOfEveryProgramByExactCaptionHiddenToo) {
  headless::VirtualDesktop world;
  auto& s1 = world.Attach("Orvenda", "/a");
  auto& s2 = world.Attach("Velmora", "/a");
  Prog orvenda(s1, "Orvenda", "Orvenda v1.23");
  Prog velmora(s2, "Velmora", "Velmora");
  // Another session finds it all the same.
  orvenda.main.Load();  // hidden
  velmora.main.Show();
  EXPECT_NE(s2.windows().FindWindow("Orvenda v1.23"), 0u);
  // Matching is exact and case-sensitive: a prefix or another case finds nothing, and 0 means not
  // found.
  EXPECT_EQ(s2.windows().FindWindow("Orvenda v1.2"), 0u);
  EXPECT_EQ(s2.windows().FindWindow("orvenda v1.23"), 0u);
  // Windows of different programs get different handles.
  EXPECT_NE(s1.windows().FindWindow("Velmora"), s1.windows().FindWindow("Orvenda v1.23"));
  orvenda.main.Unload();
  // Unloading takes the window out of the directory.
  EXPECT_EQ(s2.windows().FindWindow("Orvenda v1.23"), 0u);
}

// A close request from another program reaches the owner's loop with its own unload mode, so that
// a window without a close box (the main window) still takes it.
TEST(WindowDirectory, ACloseRequestReachesTheOwnersLoopWithItsOwnMode) {
  headless::VirtualDesktop world;
  auto& s1 = world.Attach("Orvenda", "/a");
  auto& s2 = world.Attach("Velmora", "/a");
  Prog orvenda(s1, "Orvenda", "Orvenda v1.23");
  Prog velmora(s2, "Velmora", "Velmora");
  orvenda.main.Load();
  velmora.main.Show();
  // The handle found by one session closes another program's window; handle 0 makes PostClose
  // return false.
  EXPECT_TRUE(s1.windows().PostClose(s1.windows().FindWindow("Velmora")));
  EXPECT_TRUE(velmora.main.IsLoaded());  // posted: nothing happens before the loop runs
  // RunPending runs the owner's loop, where QueryUnload receives the request's own mode before the
  // window unloads.
  world.RunPending();
  EXPECT_FALSE(velmora.main.IsLoaded());
  EXPECT_EQ(velmora.log, (std::vector<std::string>{"Form1 QueryUnload 6"}));
  EXPECT_FALSE(s1.windows().PostClose(0));
}

// Instances are counted by program name: only a later session of the same name sees a previous
// one, and the first never does however often it asks.
TEST(SingleInstance, ASecondSessionOfTheSameProgramSeesTheFirst) {
  headless::VirtualDesktop world;
  auto& a = world.Attach("Orvenda", "/a");
  auto& b = world.Attach("Orvenda", "/a");
  auto& c = world.Attach("Velmora", "/a");
  EXPECT_FALSE(a.instance().PreviousInstanceRunning());
  EXPECT_TRUE(b.instance().PreviousInstanceRunning());
  EXPECT_FALSE(c.instance().PreviousInstanceRunning());
  EXPECT_FALSE(a.instance().PreviousInstanceRunning());  // asked again: still the first
}

TEST(MessageBoxes, AnswersAreCheckedAndAnUnexpectedBoxIsAnError) {
  headless::VirtualDesktop world;
  auto& s = world.Attach("Orvenda", "/a");
  // This queued answer carries text found in the box, and No is among the style's buttons, so no
  // error is recorded.
  world.AnswerBox(desktop::vbNo, "删除");
  EXPECT_EQ(desktop::MsgBox(s, "要删除吗？", 52, "Orvenda v1.23"), desktop::vbNo);
  EXPECT_TRUE(world.errors.empty());
  world.AnswerBox(desktop::vbYes);
  // Answering Yes to an OK-only box is recorded as an error.
  desktop::MsgBox(s, "only OK", 64, "t");  // no Yes button
  EXPECT_EQ(world.errors.size(), 1u);
  // With nothing queued, the box is an error and returns its default, No for style 308 as the
  // table below decodes it.
  EXPECT_EQ(desktop::MsgBox(s, "nobody answers", 308, "t"), desktop::vbNo);  // its default
  EXPECT_EQ(world.errors.size(), 2u);
  // All three boxes are recorded, errors included, with style and title as passed.
  ASSERT_EQ(world.boxes.size(), 3u);
  EXPECT_EQ(world.boxes[0].style, 52);
  EXPECT_EQ(world.boxes[0].title, "Orvenda v1.23");
}

TEST(Recorders, EffectsAreRecordedWithTheirTime) {
  headless::VirtualDesktop world;
  auto& s = world.Attach("Orvenda", "/a");
  s.sound().Play("/a\\Start.wav");
  // Advance moves the virtual clock, so the beep is stamped 1500 ms after the sound.
  world.Advance(1500);
  s.sound().Beep(800, 200);
  EXPECT_TRUE(s.autostart().Write("ZOR", "/a/Orvenda.exe").done);
  // A start whose file is missing returns false yet is still recorded as a start effect.
  EXPECT_FALSE(s.processes().Start("/a\\Tindrel.exe"));  // no such file: not started
  EXPECT_EQ(world.autostartEntries.at("ZOR"), "/a/Orvenda.exe");
  EXPECT_TRUE(s.autostart().Delete("ZOR").done);
  EXPECT_TRUE(world.autostartEntries.empty());
  ASSERT_EQ(world.EffectsOf("sound").size(), 1u);
  EXPECT_EQ(world.EffectsOf("sound")[0].detail, "/a\\Start.wav");
  EXPECT_EQ(world.EffectsOf("beep")[0].detail, "800,200");
  EXPECT_EQ(world.EffectsOf("beep")[0].atMs - world.EffectsOf("sound")[0].atMs, 1500);
  EXPECT_EQ(world.EffectsOf("start").size(), 1u);
}

TEST(Clock, TheVirtualClockDrivesTheCalendar) {
  headless::VirtualDesktop world;
  auto& s = world.Attach("Orvenda", "/a");
  // One second past the last second of a year rolls hour, day, month and year over together.
  world.SetNow({{2026, 12, 31}, 23, 59, 59, 0});
  world.Advance(1000);
  const desktop::DateTime t = s.clock().Now();
  EXPECT_EQ(t.date, (desktop::Date{2027, 1, 1}));
  EXPECT_EQ(t.hour, 0);
  EXPECT_EQ(desktop::LongWeekdayName(t.date), "星期五");
}

// One row of the decoding table: a style number and the buttons, icon, default and escape button
// it must give.
struct StyleCase {
  int style;
  std::vector<int> buttons;
  desktop::BoxIcon icon;
  int defaultButton;
  int escapeButton;
};
void PrintTo(const StyleCase& c, std::ostream* os) { *os << "style " << c.style; }

class Styles : public ::testing::TestWithParam<StyleCase> {};

TEST_P(Styles, DecodeIntoIconButtonsAndDefault) {
  const auto& c = GetParam();
  const desktop::BoxStyle s = desktop::DecodeStyle(c.style);
  EXPECT_EQ(s.buttons, c.buttons);
  EXPECT_EQ(s.icon, c.icon);
  EXPECT_EQ(s.defaultButton, c.defaultButton);
  EXPECT_EQ(s.escapeButton, c.escapeButton);
}

using desktop::BoxIcon;
// Read side by side, adding 4 to 16 or 48 turns OK into Yes and No, and 305 and 308, 256 above 49
// and 52, make the second button the default.
INSTANTIATE_TEST_SUITE_P(
    Cases, Styles,
    ::testing::Values(
        StyleCase{16, {desktop::vbOK}, BoxIcon::Critical, desktop::vbOK, desktop::vbOK},
        StyleCase{
            20, {desktop::vbYes, desktop::vbNo}, BoxIcon::Critical, desktop::vbYes, desktop::vbNo},
        StyleCase{48, {desktop::vbOK}, BoxIcon::Exclamation, desktop::vbOK, desktop::vbOK},
        StyleCase{52,
                  {desktop::vbYes, desktop::vbNo},
                  BoxIcon::Exclamation,
                  desktop::vbYes,
                  desktop::vbNo},
        StyleCase{64, {desktop::vbOK}, BoxIcon::Information, desktop::vbOK, desktop::vbOK},
        StyleCase{305,
                  {desktop::vbOK, desktop::vbCancel},
                  BoxIcon::Exclamation,
                  desktop::vbCancel,
                  desktop::vbCancel},
        StyleCase{308,
                  {desktop::vbYes, desktop::vbNo},
                  BoxIcon::Exclamation,
                  desktop::vbNo,
                  desktop::vbNo}),
    [](const auto& info) { return "Style" + std::to_string(info.param.style); });

// CR LF and LF CR each make one break, and empty lines after a trailing break are kept.
TEST(BoxText, LineJoinsBreakOnce) {
  EXPECT_EQ(desktop::BoxLines("a\n\rb\r\nc\nd"), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(desktop::BoxLines("a\n\n"), (std::vector<std::string>{"a", "", ""}));
}

}  // namespace
