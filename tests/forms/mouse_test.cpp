/*
 * Checks how mouse presses on window A are routed: which control a point hits, what MouseDown,
 * MouseUp and Click each receive, and when a disabled control, frame or window stops them. SetUp
 * shows A and empties the trace, and ClickAt presses and releases at one point of A's client area.
 * Coordinates in MouseDown entries are relative to the control: a press at 1200,150 reaches Label2
 * as 100,50, which puts its corner at 1100,100.
 */
#include "fixture.h"

namespace orvenda::forms_test {
namespace {

class MouseTest : public FormsTest {
 protected:
  void SetUp() override {
    app.A.Show();
    Take();
  }
  // Presses and releases the left button at a point of A's client area.
  void ClickAt(float x, float y, int button = vbLeftButton) {
    app.A.InputMouseDown(button, 0, x, y);
    app.A.InputMouseUp(button, 0, x, y);
  }
};

struct HitCase {
  const char* name;
  float x, y;
  std::string target;  // "" for the window's own surface
};
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

class HitTesting : public MouseTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitTesting, TheTopmostVisibleControlTakesThePress) {
  const HitCase& c = GetParam();
  // A null result, meaning the window's surface or no control, compares as the empty target.
  Control* hit = app.A.HitTest(c.x, c.y);
  EXPECT_EQ(hit ? hit->Name() : std::string(), c.target);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HitTesting,
    ::testing::Values(HitCase{"LabelAlone", 150, 150, "Label1"},             // under the shape
                      HitCase{"LaterLabelOnTop", 1500, 150, "Label2"},       // Label2 over Label1
                      HitCase{"WindowedOverWindowless", 700, 700, "Text1"},  // text box over image
                      HitCase{"ImageBesideTheTextBox", 300, 700, "Image1"},
                      HitCase{"ChildOfAFrame", 4200, 500, "Option3"},
                      HitCase{"LabelInAFrame", 4200, 1200, "Label3"},
                      HitCase{"FrameItself", 6500, 1900, "Frame1"},
                      HitCase{"InvisibleButtonIsNotThere", 2800, 4000, ""},
                      HitCase{"Background", 8000, 6000, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MouseTest, PressReleaseThenClickWithCoordinatesWithinTheControl) {
  ClickAt(1200, 150);
  EXPECT_EQ(Take(), (Trace{"A.Label2.MouseDown 1 100,50", "A.Label2.MouseUp 1", "A.Label2.Click"}));
}

TEST_F(MouseTest, TheRightButtonClicksNothing) {
  ClickAt(1200, 150, vbRightButton);
  EXPECT_EQ(Take(), (Trace{"A.Label2.MouseDown 2 100,50", "A.Label2.MouseUp 2"}));
}

TEST_F(MouseTest, MouseUpGoesToTheControlThatGotMouseDown) {
  app.A.InputMouseDown(vbLeftButton, 0, 150, 150);
  // Label1 keeps the release although the pointer left it, and no Click follows.
  app.A.InputMouseUp(vbLeftButton, 0, 2500, 150);  // released over Label2 only
  EXPECT_EQ(Take(), (Trace{"A.Label1.MouseDown 1 50,50", "A.Label1.MouseUp 1"}));
}

TEST_F(MouseTest, ADisabledControlSwallowsTheEvent) {
  app.A.Label2.Enabled(false);
  // The point 1500,150 lies inside Label1 too, yet nothing reaches it: the disabled topmost label
  // takes the press.
  ClickAt(1500, 150);
  EXPECT_TRUE(Take().empty());
}

TEST_F(MouseTest, ControlsInADisabledFrameTakeNothing) {
  app.A.Frame1.Enabled(false);
  ClickAt(4200, 500);
  EXPECT_TRUE(Take().empty());
}

TEST_F(MouseTest, ADisabledWindowTakesNoInputButItsTimersRun) {
  app.A.Enabled(false);
  app.A.Timer1.Enabled(true);
  ClickAt(150, 150);
  // The press is dropped, while the timer still ticks once within the second.
  world.Advance(1000);
  EXPECT_EQ(Take(), (Trace{"A.Timer1"}));
}

TEST_F(MouseTest, TheWindowSurfaceGetsItsOwnEvents) {
  ClickAt(8000, 6000);
  EXPECT_EQ(Take(), (Trace{"A.MouseDown 1", "A.MouseUp 1", "A.Click"}));
}

TEST_F(MouseTest, DoubleClickSequence) {
  drive.DoubleClick("A.Image1");
  // The second press shows up as DblClick with no second MouseDown before it.
  EXPECT_EQ(Take(), (Trace{"A.Image1.MouseDown 1 500,500", "A.Image1.MouseUp 1", "A.Image1.Click",
                           "A.Image1.DblClick", "A.Image1.MouseUp 1"}));
}

TEST_F(MouseTest, AWindowMoveTakesTheRestOfThePress) {
  app.A.Label1.MouseDown = [&](int, int, float, float) { app.A.StartMove(); };
  ClickAt(150, 150);
  // Once the move starts, neither MouseUp nor Click is recorded, and the one move effect names
  // window A.
  EXPECT_TRUE(Take().empty());
  ASSERT_EQ(world.EffectsOf("move").size(), 1u);
  EXPECT_EQ(world.EffectsOf("move")[0].detail, "A");
}

TEST_F(MouseTest, UserClicksOnButtonsBehaveAsButtons) {
  drive.Click("A.Check1");
  drive.Click("A.Check1");
  drive.Click("A.Option2");
  drive.Click("A.Option2");  // already chosen: no second click
  // The two clicks toggle Check1 back to 0, with a Click for each.
  EXPECT_EQ(app.A.Check1.Value(), 0);
  EXPECT_TRUE(app.A.Option2.Value());
  Trace t = Take();
  EXPECT_EQ(std::count(t.begin(), t.end(), "A.Check1.Click"), 2);
  EXPECT_EQ(std::count(t.begin(), t.end(), "A.Option2.Click"), 1);
}

TEST_F(MouseTest, TheDriverRefusesWindowsThatAreNotShown) {
  EXPECT_THROW(drive.Click("B.Label1"), std::logic_error);
  EXPECT_THROW(drive.Click("A.Command3"), std::logic_error);  // invisible
  // Asking the driver about B only throws; it does not load the window.
  EXPECT_FALSE(app.B.IsLoaded());                             // asking created nothing
}

}  // namespace
}  // namespace orvenda::forms_test
