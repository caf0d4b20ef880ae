#include "fixture.h"

namespace orvenda::forms_test {
namespace {

int Count(const Trace& t, const std::string& what) {
  return static_cast<int>(std::count(t.begin(), t.end(), what));
}

TEST_F(FormsTest, ATimerTicksOneIntervalAfterItIsSwitchedOnWhileItsWindowIsLoaded) {
  app.A.Load();  // hidden
  app.A.Timer1.Enabled(true);
  world.Advance(999);
  EXPECT_EQ(Count(Take(), "A.Timer1"), 0);
  world.Advance(1);
  EXPECT_EQ(Count(Take(), "A.Timer1"), 1);
  world.Advance(3000);
  EXPECT_EQ(Count(Take(), "A.Timer1"), 3);
}

TEST_F(FormsTest, SwitchingOnARunningTimerChangesNothingButANewIntervalRestartsIt) {
  app.A.Timer1.Enabled(true);
  world.Advance(600);
  app.A.Timer1.Enabled(true);
  world.Advance(400);
  EXPECT_EQ(Count(Take(), "A.Timer1"), 1);  // still due at 1000
  world.Advance(600);
  app.A.Timer1.Interval(1000);  // restarts: next at 2600
  world.Advance(900);
  EXPECT_EQ(Count(Take(), "A.Timer1"), 0);
  world.Advance(100);
  EXPECT_EQ(Count(Take(), "A.Timer1"), 1);
  app.A.Timer1.Enabled(false);
  app.A.Timer1.Enabled(true);  // off and on again restarts too
  world.Advance(999);
  EXPECT_EQ(Count(Take(), "A.Timer1"), 0);
}

TEST_F(FormsTest, TimersStopWithTheirWindowAndStartFromTheDesignWhenCreatedAgain) {
  class Ticking : public Form {
   public:
    Ticking(Program& p, int& n) : Form(p, "T"), ticks(n) {
      Timer1.Tick = [this] { ++ticks; };
    }
    Timer Timer1{*this, "Timer1"};
    int& ticks;
    void Design() override { Place(Timer1, {.enabled = true, .interval = 500}); }
  };
  int ticks = 0;
  Ticking t(app, ticks);
  app.B.Load();
  t.Load();
  world.Advance(1000);
  EXPECT_EQ(ticks, 2);
  t.Unload();
  world.Advance(5000);
  EXPECT_EQ(ticks, 2);
  t.Load();
  world.Advance(500);
  EXPECT_EQ(ticks, 3);
}

TEST_F(FormsTest, TimersDueTogetherFireInTheOrderTheyWereStarted) {
  app.A.Load();
  Take();
  app.A.Timer2.Enabled(true);
  app.A.Timer1.Enabled(true);
  world.Advance(2000);
  EXPECT_EQ(Take(), (Trace{"A.Timer2", "A.Timer1", "A.Timer2", "A.Timer1"}));
}

TEST_F(FormsTest, ATimerIsNeverReenteredAndItsMissedTicksComeAsOne) {
  int depth = 0, maxDepth = 0;
  bool first = true;
  app.A.onTimer1 = [&] {
    ++depth;
    maxDepth = std::max(maxDepth, depth);
    if (std::exchange(first, false)) {
      // A message box stays open for five seconds inside the first tick.
      world.AnswerBox(desktop::vbOK, "", 5000);
      desktop::MsgBox(session, "wait", 64, "t");
    }
    --depth;
  };
  app.A.Timer1.Enabled(true);
  app.A.Timer2.Enabled(true);
  world.Advance(1000);  // first tick at 1 s opens the box until 6 s
  Trace t = Take();
  EXPECT_EQ(maxDepth, 1);
  EXPECT_EQ(Count(t, "A.Timer1"), 2);  // the first, then one for the five missed
  EXPECT_EQ(Count(t, "A.Timer2"), 6);  // the other timer ticked inside the box
  world.Advance(999);
  EXPECT_EQ(Count(Take(), "A.Timer1"), 0);  // the next one interval after the coalesced tick
  world.Advance(1);
  EXPECT_EQ(Count(Take(), "A.Timer1"), 1);
}

// A tick holds its timer's next ticks while its handler runs, a box within it included (above);
// what waited for the handler to return (a close it asked for, whose query opens a box) runs after
// the tick, and the timer goes on ticking meanwhile, as every other timer does.
TEST_F(FormsTest, ATimerTicksDuringABoxOfACloseItsTickAskedFor) {
  app.A.Show();
  app.B.Show();
  app.B.onQueryUnload = [&](int&, int) {
    world.AnswerBox(desktop::vbOK, "closing", 3500);
    desktop::MsgBox(session, "closing", 64, "t");
    app.B.Note("box answered");
  };
  bool asked = false;
  app.A.onTimer1 = [&] {
    if (!std::exchange(asked, true)) app.B.RequestClose(vbFormCloseRequest);
  };
  app.A.Timer1.Enabled(true);
  Take();
  world.Advance(1000);
  EXPECT_EQ(Take(), (Trace{"A.Timer1", "B.QueryUnload 6", "A.Timer1", "A.Timer1", "A.Timer1",
                           "B.box answered", "B.Unload"}));
}

TEST_F(FormsTest, ShortIntervalsAreClampedToTheTimerResolution) {
  app.A.Timer1.Interval(1);
  app.A.Timer1.Enabled(true);
  world.Advance(160);
  EXPECT_EQ(Count(Take(), "A.Timer1"), 10);
}

TEST_F(FormsTest, ATimerFiringDuringLoadDoesNotLoadTheWindowAgain) {
  app.B.Timer1.Enabled(true);
  app.A.onLoad = [&] {
    world.AnswerBox(desktop::vbOK, "", 2000);
    desktop::MsgBox(session, "loading", 64, "t");
  };
  app.B.onTimer1 = [&] { app.A.Label1.Caption("touched while loading"); };
  app.A.Load();
  Trace t = Take();
  EXPECT_EQ(Count(t, "A.Load"), 1);
  EXPECT_EQ(Count(t, "A.Initialize"), 1);
  EXPECT_EQ(Count(t, "B.Timer1"), 2);
}

}  // namespace
}  // namespace orvenda::forms_test
