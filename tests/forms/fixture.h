// A small program of two windows whose handlers write what runs into a trace.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/services.h"
#include "forms/control.h"
#include "forms/form.h"
#include "forms/program.h"
#include "headless/driver.h"
#include "headless/virtual_desktop.h"

namespace orvenda::forms_test {

using namespace forms;

using Trace = std::vector<std::string>;

class TraceForm : public Form {
 public:
  // The trace is held by reference and belongs to TestProgram, which hands the same vector to A
  // and B. Entries from both forms therefore interleave in the order they ran, each prefixed by
  // its form's name through Note.
  TraceForm(Program& p, std::string name, Trace& trace) : Form(p, std::move(name)), t(trace) {
    // Only the controls passed to Bind get the Click, DblClick, MouseDown and MouseUp trace
    // handlers.
    Bind(Label1);
    Bind(Label2);
    Bind(Label3);
    Bind(Image1);
    Bind(Text1);
    Bind(Combo1);
    Bind(List1);
    Bind(Check1);
    Bind(Option1);
    Bind(Option2);
    Bind(Option3);
    Bind(Command1);
    Bind(Command2);
    Bind(Command3);
    Bind(Frame1);
    Text1.Change = [this] { Note("Text1.Change"); };
    HS1.Change = [this] { Note("HS1.Change"); };
    // The key arrives by reference and is noted before any refusal: a typed '#' logs
    // "A.Text1.KeyPress 35" and is then set to 0.
    Text1.KeyPress = [this](int& k) {
      Note("Text1.KeyPress " + std::to_string(k));
      if (k == '#') k = 0;  // a handler may refuse a character
    };
    // The tick is noted before the test's hook runs, so its entry precedes anything the hook
    // causes.
    Timer1.Tick = [this] {
      Note("Timer1");
      if (onTimer1) onTimer1();
    };
    Timer2.Tick = [this] { Note("Timer2"); };
  }

  Label Label1{*this, "Label1"};
  Label Label2{*this, "Label2"};
  Image Image1{*this, "Image1"};
  Shape Shape1{*this, "Shape1"};
  Line Line1{*this, "Line1"};
  TextBox Text1{*this, "Text1"};
  ComboBox Combo1{*this, "Combo1"};
  ListBox List1{*this, "List1"};
  CheckBox Check1{*this, "Check1"};
  OptionButton Option1{*this, "Option1"};
  OptionButton Option2{*this, "Option2"};
  CommandButton Command1{*this, "Command1"};
  CommandButton Command2{*this, "Command2"};
  CommandButton Command3{*this, "Command3"};
  HScrollBar HS1{*this, "HS1"};
  Frame Frame1{*this, "Frame1"};
  OptionButton Option3{*this, "Option3"};
  Label Label3{*this, "Label3"};
  Timer Timer1{*this, "Timer1"};
  Timer Timer2{*this, "Timer2"};

  // These are hooks a test may set. Each is called only when non-empty, after the handler's own
  // trace entry.
  std::function<void()> onInitialize, onLoad, onTimer1, onToolTipShowing;
  // The hook receives cancel by reference, so a test can stop the unload; the mode is passed
  // through unchanged.
  std::function<void(int&, int)> onQueryUnload;

  // Each entry is prefixed by the form's name, so Label1's click on form A reads "A.Label1.Click".
  void Note(const std::string& s) { t.push_back(Name() + "." + s); }
  // The design's close box, read when the window is created.
  bool closeBox = true;

 protected:
  // The close box follows closeBox, so a test must change it before the window is created for it
  // to take effect.
  void Design() override {
    DesignWindow({.caption = Name() + " caption",
                  .left = 0,
                  .top = 0,
                  .width = 9000,
                  .height = 7000,
                  .borderStyle = BorderStyle::FixedSingle,
                  .controlBox = closeBox});
    // clang-format off
    // Label2 lies over the right half of Label1; the shape and the line over Label1's left.
    Place(Label1, {.left = 100, .top = 100, .width = 2000, .height = 300, .caption = "one"});
    // Label1 spans 100–2100 and Label2 spans 1100–3100, so the two overlap over 1100–2100.
    Place(Label2, {.left = 1100, .top = 100, .width = 2000, .height = 300, .caption = "two"});
    Place(Image1, {.left = 100, .top = 500, .width = 1000, .height = 1000});
    // The shape covers 100–600 by 100–400, and the line runs along its diagonal from corner to
    // corner.
    Place(Shape1, {.left = 100, .top = 100, .width = 500, .height = 300});
    Place(Line1, {.x1 = 100, .y1 = 100, .x2 = 600, .y2 = 400});
    // The text box lies over the image's right part: windowed above windowless.
    Place(Text1, {.left = 600, .top = 600, .width = 2000, .height = 300, .tabIndex = 2});
    Place(Combo1, {.left = 100, .top = 1700, .width = 1500, .height = 300, .tabIndex = 5,
                   .items = std::vector<std::string>{"a", "b", "c"}});
    Place(List1, {.left = 1800, .top = 1700, .width = 1500, .height = 900, .tabIndex = 6});
    Place(Check1, {.left = 100, .top = 2700, .width = 1500, .height = 300, .caption = "&Check",
                   .tabIndex = 1});
    Place(Option1, {.left = 100, .top = 3100, .width = 1500, .height = 300, .caption = "One",
                    .tabIndex = 3});
    Place(Option2, {.left = 100, .top = 3500, .width = 1500, .height = 300, .caption = "Two",
                    .tabIndex = 4});
    // In tab order, Command1 is 0, Check1 1, Text1 2, Option1 3, Option2 4, Combo1 5, List1 6,
    // Command2 7, the hidden Command3 8, HS1 9 and Option3 10, the one inside the frame.
    Place(Command1, {.left = 100, .top = 3900, .width = 1200, .height = 400, .caption = "&OK",
                     .tabIndex = 0, .isDefault = true});
    Place(Command2, {.left = 1400, .top = 3900, .width = 1200, .height = 400,
                     .caption = "&Cancel", .tabIndex = 7, .isCancel = true});
    Place(Command3, {.left = 2700, .top = 3900, .width = 1200, .height = 400, .caption = "&Hidden",
                     .visible = false, .tabIndex = 8});
    Place(HS1, {.left = 100, .top = 4400, .width = 3000, .height = 250, .tabIndex = 9, .min = 0,
                .max = 10});
    Place(Frame1, {.left = 4000, .top = 100, .width = 3000, .height = 2000, .caption = "Frame"});
    // Option3 and Label3 take Frame1 as their container.
    Place(Option3, {.left = 100, .top = 300, .width = 1500, .height = 300, .caption = "Three",
                    .tabIndex = 10, .container = &Frame1});
    Place(Label3, {.left = 100, .top = 1000, .width = 1500, .height = 300, .caption = "in frame",
                   .container = &Frame1});
    // Both timers start disabled, so neither ticks until a test enables it.
    Place(Timer1, {.enabled = false, .interval = 1000});
    Place(Timer2, {.enabled = false, .interval = 1000});
    // clang-format on
  }
  void Form_Initialize() override {
    Note("Initialize");
    if (onInitialize) onInitialize();
  }
  void Form_Load() override {
    Note("Load");
    if (onLoad) onLoad();
  }
  void Form_Activate() override { Note("Activate"); }
  void Form_Resize() override { Note("Resize"); }
  // The numeric unload mode is recorded in the entry, for example "A.QueryUnload 0".
  void Form_QueryUnload(int& cancel, int mode) override {
    Note("QueryUnload " + std::to_string(mode));
    if (onQueryUnload) onQueryUnload(cancel, mode);
  }
  void Form_Unload(int&) override { Note("Unload"); }
  void Form_Click() override { Note("Click"); }
  void Form_MouseDown(int b, int, float, float) override { Note("MouseDown " + std::to_string(b)); }
  void Form_MouseUp(int b, int, float, float) override { Note("MouseUp " + std::to_string(b)); }
  void Form_ToolTipShowing() override {
    Note("ToolTipShowing");
    if (onToolTipShowing) onToolTipShowing();
  }

 private:
  // The name is captured by value. MouseDown truncates the coordinates: button 1 at 120.7, 40.2 on
  // Label1 logs "A.Label1.MouseDown 1 120,40".
  void Bind(Control& c) {
    const std::string n = c.Name();
    c.Click = [this, n] { Note(n + ".Click"); };
    c.DblClick = [this, n] { Note(n + ".DblClick"); };
    c.MouseDown = [this, n](int b, int, float x, float y) {
      Note(n + ".MouseDown " + std::to_string(b) + " " + std::to_string(static_cast<int>(x)) + "," +
           std::to_string(static_cast<int>(y)));
    };
    c.MouseUp = [this, n](int b, int, float, float) { Note(n + ".MouseUp " + std::to_string(b)); };
  }
  Trace& t;
};

class TestProgram : public Program {
 public:
  explicit TestProgram(desktop::Desktop& d) : Program("Test", d) {}
  // The trace is declared before A and B, so it is constructed before the forms take references to
  // it.
  Trace trace;
  TraceForm A{*this, "A", trace};
  TraceForm B{*this, "B", trace};
};

// The program on a fresh virtual desktop; every test ends with no unexpected message box and no
// handler error.
class FormsTest : public ::testing::Test {
 protected:
  // Members are initialised in declaration order: world, then session, then app on that session,
  // then drive on app.
  FormsTest() : session(world.Attach("Test", "/nonexistent")), app(session), drive(app) {}
  void TearDown() override {
    // The test fails if the virtual desktop recorded any errors, and it prints them.
    EXPECT_TRUE(world.errors.empty()) << ::testing::PrintToString(world.errors);
  }
  // What ran since the last call.
  Trace Take() {
    Trace out;
    // The swap empties app.trace, so each call to Take returns only what ran since the previous
    // call.
    out.swap(app.trace);
    return out;
  }

  headless::VirtualDesktop world;
  headless::Session& session;
  TestProgram app;
  headless::Driver drive;
};

}  // namespace orvenda::forms_test
