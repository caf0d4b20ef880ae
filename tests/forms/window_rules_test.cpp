/*
 * Checks window rules of the form layer through the FormsTest fixture and its app, drive and
 * world. A hidden frame takes its children out of hit testing and driver clicks. Resize fires only
 * on a real change of size or state. A caption or control box decides the title bar. Settings are
 * both kept on the form and recorded once as effects. The sound player and file dialog reach the
 * session's services through hooks set in a form's constructor.
 */
#include "fixture.h"

namespace orvenda::forms_test {
namespace {

TEST_F(FormsTest, AHiddenFrameHidesItsChildrenFromThePointer) {
  app.A.Show();
  app.A.Frame1.Visible(false);
  EXPECT_EQ(app.A.HitTest(4200, 500), nullptr);
  // Hiding only the frame is enough: Option3 counts as not effectively visible, so the hit test
  // finds nothing and a driven click throws.
  EXPECT_FALSE(app.A.Option3.EffectivelyVisible());
  EXPECT_THROW(drive.Click("A.Option3"), std::logic_error);
}

TEST_F(FormsTest, SizeAndStateChangesRunResize) {
  app.A.Load();
  // Take empties what Load traced, so the later comparison sees only the changes below.
  Take();
  app.A.Width(9000);  // unchanged: nothing
  app.A.Left(100);    // a move is no resize
  app.A.Height(5000);
  app.A.WindowState(WindowState::Minimized);
  app.A.WindowState(WindowState::Minimized);
  // Of the five calls, only the new height and the first change to Minimized resize; the unchanged
  // width, the move and the repeated state leave no event.
  EXPECT_EQ(Take(), (Trace{"A.Resize", "A.Resize"}));
  // The width inside is the outer width less the frame's width.
  EXPECT_EQ(app.A.ScaleWidth(), 9000 - app.A.FrameWidth());
}

// A fixed dialog whose design gives its client area and no caption and no control box.
class Untitled : public Form {
 public:
  explicit Untitled(Program& p) : Form(p, "U") {}

 protected:
  void Design() override {
    DesignWindow({.caption = "",
                  .clientWidth = 6840,
                  .clientHeight = 4050,
                  .borderStyle = BorderStyle::FixedDialog,
                  .controlBox = false});
  }
};

TEST_F(FormsTest, AWindowWithoutCaptionOrControlBoxHasItsBorderButNoTitleBar) {
  Untitled w(app);
  w.Load();
  EXPECT_FALSE(w.HasTitleBar());
  // Without a title bar the outer size is the client size plus the same border total on each axis.
  EXPECT_EQ(w.Width(), 6840 + 2 * 3 * 15);
  EXPECT_EQ(w.Height(), 4050 + 2 * 3 * 15);
  // A caption brings a title bar, within the same outer size.
  w.Caption("U");
  EXPECT_TRUE(w.HasTitleBar());
  EXPECT_EQ(w.ScaleWidth(), 6840);
  // The title bar's height comes out of the client area, so only the height inside shrinks.
  EXPECT_LT(w.ScaleHeight(), 4050);
}

TEST_F(FormsTest, TopMostAndTheRegionAreRememberedAndApplied) {
  app.A.TopMost(true);
  app.A.SetRegion(EllipseRegion{0, 0, 120, 80});
  EXPECT_TRUE(app.A.TopMost());
  EXPECT_EQ(app.A.Peek().region, (EllipseRegion{0, 0, 120, 80}));
  // Each setting is kept, as the getter and Peek show, and sent on as exactly one effect naming
  // the form and its value.
  ASSERT_EQ(world.EffectsOf("topmost").size(), 1u);
  EXPECT_EQ(world.EffectsOf("topmost")[0].detail, "A on");
  EXPECT_EQ(world.EffectsOf("region")[0].detail, "A 0,0,120,80");
}

TEST_F(FormsTest, ShowGivesTheFocusToTheFirstControlOfTheTabOrder) {
  app.A.Show();
  ASSERT_NE(app.A.Focused(), nullptr);
  EXPECT_EQ(app.A.Focused()->Name(), "Command1");
}

class Invisible : public Form {
 public:
  Invisible(Program& p, headless::Session& s) : Form(p, "I") {
    // The hooks capture the session by reference, so the session must outlive the form.
    MMControl1.play = [&s](const std::string& f) { s.sound().Play(f); };
    Dialog1.open = [&s](const std::string& t, const std::string& f, const std::string& d) {
      return s.fileDialog().Open(t, f, d);
    };
  }
  SoundPlayer MMControl1{*this, "MMControl1"};
  CommonDialog Dialog1{*this, "Dialog1"};
};

TEST_F(FormsTest, TheSoundPlayerPlaysOnlyOnItsSoundCommand) {
  Invisible w(app, session);
  w.MMControl1.FileName("/p\\Start.wav");
  w.MMControl1.Command("stop");
  // Only the sound command plays, and the file name reaches the player unchanged, backslash
  // included.
  w.MMControl1.Command("sound");
  ASSERT_EQ(world.EffectsOf("sound").size(), 1u);
  EXPECT_EQ(world.EffectsOf("sound")[0].detail, "/p\\Start.wav");
}

TEST_F(FormsTest, TheFileDialogKeepsTheFileNameOnCancel) {
  Invisible w(app, session);
  w.Dialog1.Filter("图片|*.jpg|动画|*.Gif");
  w.Dialog1.InitDir("/home");
  w.Dialog1.FileName("/home/old.jpg");
  world.AnswerFileDialog(std::nullopt);
  // A nullopt answer cancels: ShowOpen returns false and the old file name stays.
  EXPECT_FALSE(w.Dialog1.ShowOpen());
  EXPECT_EQ(w.Dialog1.FileName(), "/home/old.jpg");
  world.AnswerFileDialog("/home/new.gif", 3000);  // timers tick while the dialog is open
  app.A.Timer1.Enabled(true);
  EXPECT_TRUE(w.Dialog1.ShowOpen());
  EXPECT_EQ(w.Dialog1.FileName(), "/home/new.gif");
  // The timer enabled before ShowOpen fires during the dialog's open time, three times as the
  // trace counts.
  EXPECT_EQ(std::count(app.trace.begin(), app.trace.end(), "A.Timer1"), 3);
  // Both shows are recorded, each with the filter and start folder set beforehand.
  ASSERT_EQ(world.dialogs.size(), 2u);
  EXPECT_EQ(world.dialogs[1].filter, "图片|*.jpg|动画|*.Gif");
  EXPECT_EQ(world.dialogs[1].initDir, "/home");
}

}  // namespace
}  // namespace orvenda::forms_test
