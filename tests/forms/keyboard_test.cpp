/*
 * Checks keyboard input on window A. SetUp shows A and then empties the trace, so each test sees
 * only its own events. Tests type through the driver or call InputKeyDown directly, then compare
 * control values and the recorded Trace. They cover refused keys, length limits, the default and
 * cancel buttons, tab order, access keys, and choosing and scrolling as a user.
 */
#include "fixture.h"

namespace orvenda::forms_test {
namespace {

class KeyboardTest : public FormsTest {
 protected:
  void SetUp() override {
    app.A.Show();
    Take();
  }
};

TEST_F(KeyboardTest, TypingRunsKeyPressThenChangeAndAKeyPressMayRefuse) {
  // The character codes are 97 for 'a', 35 for '#' and 98 for 'b'. The '#' gets a KeyPress but no
  // Change, and it is missing from the text.
  drive.Type("A.Text1", "a#b");
  EXPECT_EQ(app.A.Text1.Text(), "ab");
  EXPECT_EQ(Take(), (Trace{"A.Text1.KeyPress 97", "A.Text1.Change", "A.Text1.KeyPress 35",
                           "A.Text1.KeyPress 98", "A.Text1.Change"}));
}

TEST_F(KeyboardTest, MaxLengthBackspaceAndChineseText) {
  app.A.Text1.MaxLength(3);
  // MaxLength counts characters: the three Chinese ones fill it and the x is dropped, and the two
  // backspaces then leave one.
  drive.Type("A.Text1", "课程表x");
  EXPECT_EQ(app.A.Text1.Text(), "课程表");
  drive.Type("A.Text1", "\b\b");
  EXPECT_EQ(app.A.Text1.Text(), "课");
  app.A.Text1.Locked(true);
  drive.Type("A.Text1", "z");
  EXPECT_EQ(app.A.Text1.Text(), "课");
}

TEST_F(KeyboardTest, EnterPressesTheDefaultButtonAndEscapeTheCancelButton) {
  drive.Type("A.Text1", "\r");
  drive.Key("A.Text1", vbKeyEscape);
  Trace t = Take();
  EXPECT_EQ(t, (Trace{"A.Command1.Click", "A.Command2.Click"}));
}

TEST_F(KeyboardTest, TabFollowsTabIndexSkippingHiddenAndDisabledControls) {
  app.A.Option1.Enabled(false);
  app.A.FocusTo(&app.A.Command1);  // TabIndex 0
  std::vector<std::string> order;
  // Option1, disabled above, never takes focus in the six presses.
  for (int i = 0; i < 6; ++i) {
    app.A.InputKeyDown(vbKeyTab, 0);
    order.push_back(app.A.Focused()->Name());
  }
  EXPECT_EQ(order, (std::vector<std::string>{"Check1", "Text1", "Option2", "Combo1", "List1",
                                             "Command2"}));
}

TEST_F(KeyboardTest, SpaceOnTheFocusedButtonAndAccessKeysWhileVisible) {
  app.A.FocusTo(&app.A.Command2);
  app.A.InputKeyDown(vbKeySpace, 0);
  app.A.InputKeyDown('C', vbAltMask);  // "&Check" comes before "&Cancel"
  app.A.InputKeyDown('H', vbAltMask);  // "&Hidden" is not visible
  EXPECT_EQ(Take(), (Trace{"A.Command2.Click", "A.Check1.Click"}));
  EXPECT_EQ(app.A.Check1.Value(), 1);
}

TEST_F(KeyboardTest, ChoosingAndScrollingAsAUser) {
  drive.Choose("A.Combo1", 2);
  drive.Scroll("A.HS1", 99);
  EXPECT_EQ(app.A.Combo1.Text(), "c");
  EXPECT_EQ(app.A.HS1.Value(), 10);  // kept within its range
  EXPECT_EQ(Take(), (Trace{"A.Combo1.Click", "A.HS1.Change"}));
}

}  // namespace
}  // namespace orvenda::forms_test
