// The real main program's message boxes on a real desktop (Xvfb with openbox), driven with the
// mouse and keys as a person would: a Yes/No box is answered with its buttons only, as the
// system's own box, while a box with Cancel closes on Escape; and a box that shows a secret,
// answered without a person, writes no secret to standard error.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "real_program.h"
#include "window_manager_run.h"

namespace orvenda::test {
namespace {

constexpr const char* kTitle = "Orvenda v1.23";  // the main window's and the boxes' title
constexpr const char* kLogin = "Orvenda--管理员登录";
constexpr const char* kRecovery = "Orvenda--密码查询";

class MessageBoxRun : public WindowManagerFolderRun {
 protected:
  void SetUp() override {
    WindowManagerFolderRun::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    x = XOpenDisplay(desktop->DisplayName().c_str());
    ASSERT_NE(x, nullptr);
  }
  void TearDown() override {
    if (x) XCloseDisplay(x);
  }

  // Orvenda.exe on this desktop; `unattended` answers its boxes without a person.
  RealProgram& Start(bool unattended) {
    program = std::make_unique<RealProgram>(
        folder.File("\\Orvenda.exe"),
        ProgramEnvironment(Runtime(), "2026-09-07 08:00:00",
                           {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + desktop->DisplayName(),
                            unattended ? "ORVENDA_UNATTENDED=1" : "ORVENDA_UNATTENDED"}),
        NumberedFile(Runtime(), "Orvenda.err"), std::vector<std::string>{}, 10s);
    return *program;
  }
  std::string Errors() const { return program ? program->Errors() : std::string(); }

  // A click on a point of the window's client area once the window is settled and nothing lies
  // above it there; the program has handled it on return.
  bool ClickIn(Window w, int cx, int cy, unsigned int button = Button1) {
    return desktop->ClickIn(w, cx, cy, button);
  }
  // A message box: a window titled as the main window, other than the ones given, once it has
  // the focus (a box takes it when it comes); 0 when none comes or it does not get the focus.
  Window WaitForBox(const std::vector<Window>& others) {
    Window found = 0;
    WaitUntil(
        [&] {
          for (Window w : desktop->Stacking())
            if (desktop->Title(w) == kTitle && desktop->State(w) == NormalState &&
                std::find(others.begin(), others.end(), w) == others.end())
              found = w;
          return found != 0;
        },
        30s);
    return found && desktop->WaitFocused(found) ? found : 0;
  }
  bool Managed(Window w) {
    const auto list = desktop->Stacking();
    return std::find(list.begin(), list.end(), w) != list.end();
  }
  // Asks the window manager to close the window, as its close button or Alt+F4 would.
  void AskToClose(Window w) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(x, "_NET_CLOSE_WINDOW", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = CurrentTime;
    e.xclient.data.l[1] = 2;  // asked by a pager or a person's tool
    XSendEvent(x, DefaultRootWindow(x), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &e);
    XSync(x, False);
  }

  std::unique_ptr<RealProgram> program;
  Display* x = nullptr;
};

// The uninstall item's Yes/No box: Escape and the window manager's close leave it open; the next
// key that answers it (Alt+Y) is taken by it, and the program goes on to the uninstaller, which
// is not there.
TEST_F(MessageBoxRun, AYesNoBoxIgnoresEscapeAndTheCloseRequest) {
  Start(false);
  const Window main = desktop->WaitForFocused(kTitle);
  ASSERT_NE(main, 0u) << Errors();
  ASSERT_TRUE(ClickIn(main, 60, 100, Button3));
  const Window menu = desktop->WaitFor("ZorMenu1");
  ASSERT_NE(menu, 0u) << Errors();
  ASSERT_TRUE(ClickIn(menu, 60, 16 + 24 * 10));  // the eleventh item, " 卸载"
  const Window box = WaitForBox({main});
  ASSERT_NE(box, 0u) << "no box with the keyboard\n" << Errors();

  ASSERT_TRUE(desktop->KeyIn(box, XK_Escape));
  AskToClose(box);
  // The window manager and the box are done with the request before the next key.
  desktop->Quiet(box);
  ASSERT_TRUE(desktop->ChordIn(box, XK_Alt_L, XK_y))
      << "the box went or lost the keyboard: Escape or the close request answered it\n"
      << Errors();

  // Yes was taken by the same box: the missing uninstaller is reported in a new one.
  const Window missing = WaitForBox({main, box});
  ASSERT_NE(missing, 0u) << "Escape or the close request answered the Yes/No box\n" << Errors();
  EXPECT_TRUE(WaitUntil([&] { return !Managed(box); }));
  ASSERT_TRUE(desktop->KeyIn(missing, XK_Return));
  EXPECT_TRUE(WaitUntil([&] { return !Managed(missing); }));
  EXPECT_TRUE(program->Running());
}

// The modify-permission box, OK and Cancel: Escape answers Cancel, so no login window opens.
TEST_F(MessageBoxRun, ABoxWithCancelClosesOnEscape) {
  SetItem("critical.bin", 18, "0");  // changes locked
  Start(false);
  const Window main = desktop->WaitForFocused(kTitle);
  ASSERT_NE(main, 0u) << Errors();
  ASSERT_TRUE(ClickIn(main, Px(3480 + 487), Px(2280 + 127)));  // Monday "1--2"
  const Window box = WaitForBox({main});
  ASSERT_NE(box, 0u) << "no box with the keyboard\n" << Errors();
  ASSERT_TRUE(desktop->KeyIn(box, XK_Escape));
  EXPECT_TRUE(WaitUntil([&] { return !Managed(box); })) << Errors();
  desktop->Settle();
  EXPECT_EQ(desktop->Find(kLogin), 0u);
  EXPECT_TRUE(program->Running());
}

// The password recovery answered right in an unattended run: its box is answered at once, and
// standard error names its title and style but not the password.
TEST_F(MessageBoxRun, TheRecoveredPasswordIsNeverWrittenToStandardError) {
  SetItem("critical.bin", 7, "1");  // a password is set: the login opens at start
  SetItem("12text.dll", 15, "sesame91");
  SetItem("12text.dll", 16, "pet");
  SetItem("12text.dll", 17, "answer7");
  Start(true);
  const Window login = desktop->WaitForFocused(kLogin);
  ASSERT_NE(login, 0u) << Errors();
  ASSERT_TRUE(ClickIn(login, Px(3480 + 427), Px(1680 + 127)));  // the forgot-password link
  const Window recovery = desktop->WaitForFocused(kRecovery);
  ASSERT_NE(recovery, 0u) << Errors();
  ASSERT_TRUE(ClickIn(recovery, Px(1920 + 1147), Px(1680 + 135)));  // the answer box
  ASSERT_TRUE(desktop->TypeIn(recovery, "answer7"));
  ASSERT_TRUE(ClickIn(recovery, Px(840 + 427), Px(2400 + 187)));  // OK

  // The box was answered and the login came back.
  ASSERT_TRUE(program->WaitFor("MSGBOX|Orvenda v1.23|64|", 30s)) << Errors();
  EXPECT_NE(desktop->WaitFor(kLogin), 0u) << Errors();
  EXPECT_EQ(Errors().find("sesame91"), std::string::npos) << Errors();
  EXPECT_EQ(Errors().find("请您牢记"), std::string::npos) << Errors();
}

}  // namespace
}  // namespace orvenda::test
