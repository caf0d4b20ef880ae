#include "fixture.h"

namespace orvenda::forms_test {
namespace {

TEST_F(FormsTest, FirstTouchOfAControlCreatesTheWindowBeforeTheTouchActs) {
  app.A.onLoad = [&] { app.A.Note("Load sees " + app.A.Label1.Caption()); };
  EXPECT_FALSE(app.A.IsLoaded());
  app.A.Label1.Caption("changed");
  EXPECT_TRUE(app.A.IsLoaded());
  EXPECT_EQ(Take(), (Trace{"A.Initialize", "A.Load", "A.Load sees one"}));
  EXPECT_EQ(app.A.Label1.Caption(), "changed");
  EXPECT_FALSE(app.A.Peek().visible);  // created hidden
}

TEST_F(FormsTest, CreationIsNestedInTheToucher) {
  app.A.onLoad = [&] {
    app.A.Note("before");
    (void)app.B.Text1.Text();
    app.A.Note("after");
  };
  app.A.Load();
  EXPECT_EQ(Take(),
            (Trace{"A.Initialize", "A.Load", "A.before", "B.Initialize", "B.Load", "A.after"}));
}

TEST_F(FormsTest, ATouchInsideInitializeLoadsTheWindowThere) {
  app.A.onInitialize = [&] {
    app.A.Caption("from initialize");
    app.A.Note("initialize goes on");
  };
  app.A.Load();
  EXPECT_EQ(Take(), (Trace{"A.Initialize", "A.Load", "A.initialize goes on"}));
}

TEST_F(FormsTest, IsLoadedAndUnloadOfAnUnloadedWindowCreateNothing) {
  EXPECT_FALSE(app.A.IsLoaded());
  EXPECT_TRUE(app.A.Unload());
  EXPECT_FALSE(app.A.IsLoaded());
  EXPECT_TRUE(Take().empty());
}

TEST_F(FormsTest, HideCreatesAndShowRunsNoSecondLoad) {
  app.A.Hide();
  app.A.Show();
  app.A.Show();
  EXPECT_EQ(Take(), (Trace{"A.Initialize", "A.Load", "A.Activate"}));
  EXPECT_TRUE(app.A.Peek().visible);
}

TEST_F(FormsTest, TheNextTouchAfterUnloadCreatesTheWindowFreshFromItsDesign) {
  app.B.Load();  // keeps the program alive
  app.A.Label1.Caption("changed");
  app.A.Combo1.AddItem("d");
  app.A.Left(999);
  app.A.Unload();
  EXPECT_FALSE(app.A.IsLoaded());
  Take();
  EXPECT_EQ(app.A.Label1.Caption(), "one");
  EXPECT_EQ(app.A.Combo1.ListCount(), 3);
  EXPECT_EQ(app.A.Left(), 0);
  EXPECT_EQ(Take(), (Trace{"A.Initialize", "A.Load"}));
}

TEST_F(FormsTest, CentredWindowsAreCentredAgainWhenCreatedAgain) {
  world.SetScreenPixels(800, 600);
  class Centred : public Form {
   public:
    using Form::Form;
    void Design() override {
      DesignWindow(
          {.width = 3000, .height = 1500, .startUpPosition = StartUpPosition::CenterScreen});
    }
  };
  Centred c(app, "C");
  app.B.Load();
  EXPECT_EQ(c.Left(), (800 * 15 - 3000) / 2);
  EXPECT_EQ(c.Top(), (600 * 15 - 1500) / 2);
  c.Left(0);
  c.Unload();
  EXPECT_EQ(c.Left(), (800 * 15 - 3000) / 2);
}

struct UnloadCase {
  const char* name;
  int cancelIn;  // 0 none, 1 QueryUnload, 2 Unload itself inside QueryUnload
  bool unloaded;
  Trace trace;
};
void PrintTo(const UnloadCase& c, std::ostream* os) { *os << c.name; }

class UnloadRules : public FormsTest, public ::testing::WithParamInterface<UnloadCase> {};

TEST_P(UnloadRules, QueryUnloadDecides) {
  const UnloadCase& c = GetParam();
  app.B.Load();
  app.A.Load();
  Take();
  app.A.onQueryUnload = [&](int& cancel, int) {
    if (c.cancelIn == 1) cancel = 1;
    if (c.cancelIn == 2) {
      app.A.onQueryUnload = nullptr;
      app.A.Unload();
    }
  };
  EXPECT_EQ(app.A.Unload(vbFormCode), c.unloaded);
  EXPECT_EQ(app.A.IsLoaded(), !c.unloaded);
  EXPECT_EQ(Take(), c.trace);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnloadRules,
    ::testing::Values(UnloadCase{"plain", 0, true, {"A.QueryUnload 1", "A.Unload"}},
                      UnloadCase{"cancelled", 1, false, {"A.QueryUnload 1"}},
                      UnloadCase{
                          "itself", 2, true, {"A.QueryUnload 1", "A.QueryUnload 1", "A.Unload"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormsTest, TheCloseBoxAsksWithItsOwnUnloadMode) {
  app.B.Show();
  app.A.Show();
  Take();
  drive.CloseBox("A");
  EXPECT_EQ(Take(), (Trace{"A.QueryUnload 0", "A.Unload"}));
}

// A window without a close box is never closed as by one (the window manager's close); every
// other reason, another program's close request among them, still asks it.
TEST_F(FormsTest, AWindowWithoutACloseBoxRefusesOnlyTheCloseBoxsMode) {
  struct Case {
    int mode;
    bool unloaded;
  };
  for (const Case c : {Case{vbFormControlMenu, false}, Case{vbFormCode, true},
                       Case{vbAppWindows, true}, Case{vbFormCloseRequest, true}}) {
    SCOPED_TRACE(c.mode);
    app.A.closeBox = false;
    app.B.Show();  // keeps the program running
    app.A.Show();
    Take();
    app.A.RequestClose(c.mode);
    EXPECT_EQ(app.A.IsLoaded(), !c.unloaded);
    const std::string asked = "A.QueryUnload " + std::to_string(c.mode);
    const Trace expected = c.unloaded ? Trace{asked, "A.Unload"} : Trace{};
    EXPECT_EQ(Take(), expected);
    app.A.Unload();
  }
}

// A close request that reaches the program while a handler waits for a message box's answer
// (here a timer's tick through the box's loop) is not lost and does not run inside the handler: the
// window's closing runs once the handler has returned, after the further box its answer opened
// too. The close box's mode is still refused by a window without a close box, and a request for a
// window unloaded meanwhile does not close the one created after it.
struct WaitingClose {
  const char* name;
  int mode;
  bool closeBox;
  int answer;  // Yes opens a second box; No unloads B and shows it anew
  Trace trace;
  bool stillLoaded;
};
void PrintTo(const WaitingClose& c, std::ostream* os) { *os << c.name; }

class WaitingCloses : public FormsTest, public ::testing::WithParamInterface<WaitingClose> {};

TEST_P(WaitingCloses, RunOnceTheHandlerThatShowedTheBoxHasReturned) {
  const WaitingClose& c = GetParam();
  app.B.closeBox = c.closeBox;
  app.B.Show();
  app.A.Show();
  app.A.onTimer1 = [&] {
    app.A.Timer1.Enabled(false);
    app.B.RequestClose(c.mode);
  };
  app.A.Command1.Click = [&] {
    app.A.Timer1.Enabled(true);
    if (desktop::MsgBox(session, "first", 36, "T") == desktop::vbYes) {
      desktop::MsgBox(session, "second", 48, "T");
      app.A.Note("second answered");
    } else {
      app.B.Unload();
      app.B.Show();
    }
    app.A.Note("handler returns");
  };
  world.AnswerBox(c.answer, "first", 1500);  // the timer ticks while the box is open
  if (c.answer == desktop::vbYes) world.AnswerBox(desktop::vbOK, "second", 1500);
  Take();
  drive.Click("A.Command1");
  Trace t = Take();
  std::erase_if(t, [](const std::string& s) { return s.starts_with("A.Command1."); });
  EXPECT_EQ(t, c.trace);
  EXPECT_EQ(app.B.IsLoaded(), c.stillLoaded);
  EXPECT_EQ(world.PendingAnswers(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WaitingCloses,
    ::testing::Values(WaitingClose{"TheCloseBoxAfterTheFurtherBox",
                                   vbFormControlMenu,
                                   true,
                                   desktop::vbYes,
                                   {"A.Timer1", "A.second answered", "A.handler returns",
                                    "B.QueryUnload 0", "B.Unload"},
                                   false},
                      WaitingClose{"AnotherProgramsRequestToAWindowWithoutCloseBox",
                                   vbFormCloseRequest,
                                   false,
                                   desktop::vbYes,
                                   {"A.Timer1", "A.second answered", "A.handler returns",
                                    "B.QueryUnload 6", "B.Unload"},
                                   false},
                      WaitingClose{"TheCloseBoxModeStillRefusedWithoutCloseBox",
                                   vbFormControlMenu,
                                   false,
                                   desktop::vbYes,
                                   {"A.Timer1", "A.second answered", "A.handler returns"},
                                   true},
                      WaitingClose{"NotForTheWindowCreatedAfterTheOneAsked",
                                   vbFormControlMenu,
                                   true,
                                   desktop::vbNo,
                                   {"A.Timer1", "B.QueryUnload 1", "B.Unload", "B.Initialize",
                                    "B.Load", "B.Activate", "A.handler returns"},
                                   true}),
    [](const auto& info) { return std::string(info.param.name); });

// Close requests for one window that come while a handler waits for a box's answer are one close:
// its closing query runs once, after the handler, with the mode of the first request that is not
// the close box's (which a window without a close box refuses before asking). A request made by
// a later handler is a close of its own.
struct MergedClose {
  const char* name;
  bool closeBox;
  std::vector<int> modes;  // one request at each tick of the timer while the box is open
  Trace trace;
};
void PrintTo(const MergedClose& c, std::ostream* os) { *os << c.name; }

class MergedCloses : public FormsTest, public ::testing::WithParamInterface<MergedClose> {};

TEST_P(MergedCloses, AskTheWindowOnceAfterTheHandler) {
  const MergedClose& c = GetParam();
  app.B.closeBox = c.closeBox;
  app.B.onQueryUnload = [](int& cancel, int) { cancel = 1; };  // it stays, so each close shows
  app.B.Show();
  app.A.Show();
  size_t asked = 0;
  app.A.onTimer1 = [&] {
    if (asked < c.modes.size()) app.B.RequestClose(c.modes[asked++]);
  };
  app.A.Command1.Click = [&] {
    app.A.Timer1.Enabled(true);
    desktop::MsgBox(session, "wait", 64, "T");
    app.A.Timer1.Enabled(false);
    app.A.Note("handler returns");
  };
  app.A.Command2.Click = [&] { app.B.RequestClose(vbFormCloseRequest); };
  world.AnswerBox(desktop::vbOK, "wait", 1000 * static_cast<int64_t>(c.modes.size()) + 500);
  Take();
  drive.Click("A.Command1");
  EXPECT_EQ(asked, c.modes.size());
  Trace t = Take();
  std::erase_if(
      t, [](const std::string& s) { return s.starts_with("A.Command1.") || s == "A.Timer1"; });
  EXPECT_EQ(t, c.trace);
  drive.Click("A.Command2");
  t = Take();
  EXPECT_EQ(std::count(t.begin(), t.end(), "B.QueryUnload 6"), 1) << ::testing::PrintToString(t);
  EXPECT_TRUE(app.B.IsLoaded());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MergedCloses,
    ::testing::Values(MergedClose{"ThreeCloseBoxRequests",
                                  true,
                                  {vbFormControlMenu, vbFormControlMenu, vbFormControlMenu},
                                  {"A.handler returns", "B.QueryUnload 0"}},
                      MergedClose{"TheFirstModeOtherThanTheCloseBoxs",
                                  true,
                                  {vbFormControlMenu, vbAppWindows, vbFormCloseRequest},
                                  {"A.handler returns", "B.QueryUnload 2"}},
                      MergedClose{"AnotherProgramsRequestAfterTheCloseBoxOfAWindowWithoutOne",
                                  false,
                                  {vbFormControlMenu, vbFormCloseRequest, vbFormControlMenu},
                                  {"A.handler returns", "B.QueryUnload 6"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Calls that wait for the running handlers run in the order they came, also one that a waiting
// call makes: it joins the end of the queue. Outside every handler a call runs at once.
TEST_F(FormsTest, WaitingCallsRunInTheOrderTheyCame) {
  Trace t;
  app.AfterHandlers([&] { t.push_back("outside"); });
  t.push_back("after outside");
  app.Dispatch("handler", [&] {
    app.AfterHandlers([&] {
      t.push_back("first");
      app.AfterHandlers([&] { t.push_back("third"); });
      t.push_back("first returns");
    });
    app.AfterHandlers([&] { t.push_back("second"); });
    t.push_back("handler returns");
  });
  EXPECT_EQ(t, (Trace{"outside", "after outside", "handler returns", "first", "first returns",
                      "second", "third"}));
}

// A close that a waiting call requests, outside every handler, runs at once: the session's end
// closes the windows, then ends the program.
TEST_F(FormsTest, ACloseRequestedByAWaitingCallRunsAtOnce) {
  app.A.Show();
  app.B.Show();
  Take();
  app.Dispatch("handler", [&] {
    app.AfterHandlers([&] {
      app.B.RequestClose(vbAppWindows);
      app.A.Note("closes asked");
      app.End();
    });
  });
  EXPECT_TRUE(app.Ended());
  EXPECT_EQ(Take(), (Trace{"B.QueryUnload 2", "B.Unload", "A.closes asked"}));
}

TEST_F(FormsTest, TheProgramEndsWhenItsLastWindowIsUnloaded) {
  app.A.Load();
  app.B.Load();
  app.A.Unload();
  EXPECT_FALSE(app.Ended());
  app.B.Unload();
  EXPECT_TRUE(app.Ended());
  // Nothing is created once the program has ended.
  (void)app.A.Label1.Caption();
  EXPECT_FALSE(app.A.IsLoaded());
}

TEST_F(FormsTest, EndStopsTheHandlerAndEverythingAfterIt) {
  app.A.Timer1.Enabled(true);
  app.A.onTimer1 = [&] {
    app.End();
    app.A.Note("after End");  // never runs
  };
  world.Advance(5000);
  EXPECT_TRUE(app.Ended());
  Trace t = Take();
  EXPECT_EQ(std::count(t.begin(), t.end(), "A.Timer1"), 1);
  EXPECT_EQ(std::count(t.begin(), t.end(), "A.after End"), 0);
}

TEST_F(FormsTest, AHandlerThatThrowsIsReportedAndTheProgramGoesOn) {
  app.A.Show();
  app.A.Command1.Click = [] { throw std::runtime_error("broken"); };
  drive.Click("A.Command1");
  ASSERT_EQ(world.errors.size(), 1u);
  EXPECT_NE(world.errors[0].find("broken"), std::string::npos);
  world.errors.clear();
  drive.Click("A.Check1");
  EXPECT_EQ(app.A.Check1.Value(), 1);
}

TEST_F(FormsTest, AnExceptionOfANestedHandlerReachesItsCaller) {
  app.A.Command3.Click = [] { throw std::runtime_error("inner"); };
  bool caught = false;
  app.A.Command1.Click = [&] {
    try {
      app.A.Command3.Value(true);
    } catch (const std::runtime_error&) {
      caught = true;
    }
  };
  app.A.Show();
  drive.Click("A.Command1");
  EXPECT_TRUE(caught);
}

}  // namespace
}  // namespace orvenda::forms_test
