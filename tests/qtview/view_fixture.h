// The fixture of the Qt view's tests: one application on Qt's offscreen platform, a small test
// program with its windows, and helpers that let the event loop deliver what is pending and send
// the view mouse and key events.
#pragma once
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QFontInfo>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "desktop/services.h"
#include "forms/control.h"
#include "forms/form.h"
#include "forms/program.h"
#include "qtview/application.h"
#include "qtview/clock.h"
#include "qtview/dialogs.h"
#include "qtview/form_view.h"
#include "qtview/look.h"
#include "qtview/paint.h"
#include "qtview/qt_desktop.h"
#include "qtview/render.h"

namespace orvenda::view_test {

namespace fs = std::filesystem;
using namespace forms;
using qtview::FormView;
using qtview::QtDesktop;
using Trace = std::vector<std::string>;

// The one application of the suite, on the offscreen platform, its services kept off the
// user's desktop.
inline qtview::Application& TheApplication() {
  // The lambda runs once, on the first call, and the application it builds is not deleted here, so
  // it stays alive for every test of the suite.
  static qtview::Application* app = [] {
    // This is set before the application is constructed, because Qt picks its platform plugin at
    // construction.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // mkdtemp rewrites the trailing XXXXXX in place, so the string must be writable. It must also
    // outlive the exit handler that removes the directory, and static gives it both.
    static std::string runtime = (fs::temp_directory_path() / "orv-qtview-XXXXXX").string();
    // If mkdtemp fails, the runtime variable stays unset and no cleanup is registered.
    if (::mkdtemp(runtime.data())) {
      ::setenv("ORVENDA_RUNTIME_DIR", runtime.c_str(), 1);
      std::atexit([] {
        // The error_code overload of remove_all does not throw, so a failed removal at exit is
        // ignored.
        std::error_code ec;
        fs::remove_all(runtime, ec);
      });
    }
    ::setenv("ORVENDA_UNATTENDED", "1", 1);
    // These are static because QApplication takes argc by reference and expects argc and argv to
    // stay valid for its whole life.
    static int argc = 1;
    static char name[] = "test_qtview";
    static char* argv[] = {name, nullptr};
    return new qtview::Application(argc, argv, "Orvenda");
  }();
  return *app;
}

// Lets the event loop deliver what is pending: posted calls, syncs and paints.
inline void Settle() {
  // Each round first sends posted events, then processes the rest. Several rounds let work that a
  // delivered event posts, such as a paint after a posted call, be delivered too.
  for (int i = 0; i < 4; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
}

// Runs the event loop until `done` holds. The limit is a ceiling for a loaded machine (a sanitized
// build among other builds and runs), never a wait.
inline bool RunUntil(const std::function<bool()>& done, int maxMs = 30000) {
  // The 5 ms timer keeps waking WaitForMoreEvents, so the loop rechecks `done` and the deadline
  // even when nothing else arrives.
  QTimer heartbeat;
  heartbeat.start(5);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
  while (!done() && std::chrono::steady_clock::now() < deadline)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  // The check runs once more so that a condition met just at the deadline still counts.
  return done();
}

// A program that ended asked every event loop to quit; the next application loop starts
// afresh.
inline void ForgetQuit() {
  // The zero-delay call is queued before exec starts, so exec enters the loop and leaves it as
  // soon as that call runs.
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
}

// Each event handler appends its name, with button, key or index, to the trace it is given. The
// public fields let a test steer the form's design and its closing.
class TestForm : public Form {
 public:
  TestForm(Program& p, std::string name, Trace& trace) : Form(p, std::move(name)), t(trace) {
    Command1.Click = [this] { Note("Command1.Click"); };
    Command1.MouseDown = [this](int b, int, float, float) {
      Note("Command1.MouseDown " + std::to_string(b));
    };
    Command1.MouseUp = [this](int b, int, float, float) {
      Note("Command1.MouseUp " + std::to_string(b));
    };
    Check1.Click = [this] { Note("Check1.Click"); };
    Combo1.Click = [this] { Note("Combo1.Click " + std::to_string(Combo1.ListIndex())); };
    Text1.Change = [this] { Note("Text1.Change"); };
    // The key arrives by reference, and setting it to 0 swallows '#', so a test can see that
    // character noted but kept out of the box.
    Text1.KeyPress = [this](int& k) {
      Note("Text1.KeyPress " + std::to_string(k));
      if (k == '#') k = 0;
    };
    // The coordinates are truncated for the trace, so x 12.7 and y 3.2 are noted as "12,3".
    Label1.MouseDown = [this](int b, int, float x, float y) {
      Note("Label1.MouseDown " + std::to_string(b) + " " + std::to_string(static_cast<int>(x)) +
           "," + std::to_string(static_cast<int>(y)));
      // With moveOnPress set, a press on Label1 also starts moving the window.
      if (moveOnPress) StartMove();
    };
    Label1.MouseUp = [this](int, int, float, float) { Note("Label1.MouseUp"); };
    Label1.DblClick = [this] { Note("Label1.DblClick"); };
  }
  void Note(const std::string& s) { t.push_back(s); }

  Label Label1{*this, "Label1"};
  Label Label2{*this, "Label2"};
  Label Label3{*this, "Label3"};
  TextBox Text1{*this, "Text1"};
  TextBox Text2{*this, "Text2"};
  ComboBox Combo1{*this, "Combo1"};
  CheckBox Check1{*this, "Check1"};
  CommandButton Command1{*this, "Command1"};
  Timer Timer1{*this, "Timer1"};

  // Form_QueryUnload copies this into its cancel value each time, and unloadModes records every
  // mode it was asked with, in order.
  int cancelClose = 0;
  std::vector<int> unloadModes;
  // Design reads controlBox and borderStyle, so a test sets them before the form is first shown.
  bool controlBox = true;
  forms::BorderStyle borderStyle = forms::BorderStyle::FixedSingle;
  bool moveOnPress = false;
  int resizes = 0;
  // Both hooks are optional and run after the override's own counting or noting.
  std::function<void()> onToolTipShowing, onResize;

 protected:
  void Design() override {
    DesignWindow({.caption = "Test " + Name(),
                  .left = 1500,
                  .top = 1500,
                  .width = 6000,
                  .height = 4500,
                  .borderStyle = borderStyle,
                  .controlBox = controlBox,
                  .backColor = RGB(255, 255, 255)});
    Place(Label1, {.left = 150,
                   .top = 150,
                   .width = 1500,
                   .height = 450,
                   .caption = "",
                   .backColor = RGB(255, 0, 0),
                   .backStyle = 1,
                   .borderStyle = 1,
                   .appearance = Appearance::Flat,
                   .mousePointer = MousePointer::Hourglass});
    Place(Label2, {.left = 1800,
                   .top = 150,
                   .width = 1500,
                   .height = 450,
                   .caption = "课表",
                   .foreColor = RGB(0, 0, 255),
                   .backStyle = 0,
                   .toolTip = "提示\r\n"});
    // In the empty lower right corner, transparent and without text: it draws nothing.
    Place(Label3,
          {.left = 4200, .top = 3000, .width = 1200, .height = 300, .caption = "", .backStyle = 0});
    // The tabIndex values 0 to 4 set the tab order Text1, Text2, Combo1, Check1, Command1; the
    // labels and the timer have none.
    Place(Text1, {.left = 150, .top = 900, .width = 2400, .height = 330, .tabIndex = 0});
    Place(Text2, {.left = 2700,
                  .top = 900,
                  .width = 2400,
                  .height = 330,
                  .tabIndex = 1,
                  .passwordChar = "*",
                  .maxLength = 6});
    Place(Combo1, {.left = 150,
                   .top = 1500,
                   .width = 2400,
                   .height = 300,
                   .tabIndex = 2,
                   .items = std::vector<std::string>{"一", "二", "三"}});
    Place(Check1, {.left = 2700,
                   .top = 1500,
                   .width = 2400,
                   .height = 300,
                   .caption = "选项",
                   .tabIndex = 3});
    Place(Command1, {.left = 150,
                     .top = 2100,
                     .width = 1500,
                     .height = 450,
                     .caption = "确定(&O)",
                     .tabIndex = 4});
    // The timer is placed disabled, so it fires only once a test enables it.
    Place(Timer1, {.enabled = false, .interval = 20});
  }
  void Form_Resize() override {
    ++resizes;
    if (onResize) onResize();
  }
  void Form_ToolTipShowing() override {
    Note("ToolTipShowing");
    if (onToolTipShowing) onToolTipShowing();
  }
  void Form_QueryUnload(int& cancel, int mode) override {
    unloadModes.push_back(mode);
    cancel = cancelClose;
  }

 private:
  Trace& t;
};

// Both forms write to one trace, so a test reads the events of A and B in the order they happened.
class TestProgram : public Program {
 public:
  explicit TestProgram(desktop::Desktop& d)
      : Program("Orvenda", d), A(*this, "A", trace), B(*this, "B", trace) {
    SetFolderText(ORV_PROGRAM_FOLDER);
  }
  // trace is declared before A and B, so it is built before their handlers can run and destroyed
  // after them.
  Trace trace;
  TestForm A;
  TestForm B;
};

class ViewTest : public ::testing::Test {
 protected:
  // This builds the shared application once, before any test of the suite runs.
  static void SetUpTestSuite() { TheApplication(); }
  void SetUp() override {
    desk = std::make_unique<QtDesktop>("Tester", ORV_PROGRAM_FOLDER, ORV_PROGRAM_FOLDER);
    program = std::make_unique<TestProgram>(*desk);
  }
  void TearDown() override {
    // Ended is read before the reset, since the program is gone afterwards. The program is
    // destroyed before the desktop it was built on.
    const bool ended = program->Ended();
    program.reset();
    desk.reset();
    // Settle delivers what destruction posted, so it does not run during the next test.
    Settle();
    if (ended) ForgetQuit();
  }
  void ShowA() {
    // Dispatch runs the Show and Settle delivers the posted work, so the view exists before ViewOf
    // is asked for it.
    program->Dispatch("A.Show", [&] { program->A.Show(); });
    Settle();
    view = desk->ViewOf(program->A);
    // ASSERT_NE returns only from ShowA, so a caller that goes on after a failure finds view still
    // null.
    ASSERT_NE(view, nullptr);
  }
  template <class W>
  W* Widget(Control& c) {
    // dynamic_cast yields null when the control has no widget or its widget is not a W.
    return dynamic_cast<W*>(view->WidgetOf(c));
  }
  void Mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    // A release reports no buttons held, while a press or move reports the given button as held.
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    // The global position is mapped from w, so it matches where w currently sits on screen.
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, held, Qt::NoModifier);
    // sendEvent delivers at once, bypassing the queue. That is why Click settles afterwards, so
    // work posted by the handlers also runs.
    QApplication::sendEvent(w, &e);
  }
  void Click(QWidget* w, QPoint at) {
    Mouse(w, QEvent::MouseButtonPress, at);
    Mouse(w, QEvent::MouseButtonRelease, at);
    Settle();
  }
  void Key(QWidget* w, int key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    // Only a key press is sent, with no release; its text carries the character that a KeyPress
    // handler sees.
    QKeyEvent e(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &e);
  }

  std::unique_ptr<QtDesktop> desk;
  std::unique_ptr<TestProgram> program;
  // view is set only by ShowA and is null until then.
  FormView* view = nullptr;
};

}  // namespace orvenda::view_test
