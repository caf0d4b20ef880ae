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

constexpr const char* kLogin = "Orvenda--管理员登录";
constexpr const char* kRecovery = "Orvenda--密码查询";

using MessageBoxRun = WindowManagerFolderRun;

// The uninstall item's Yes/No box: Escape and the window manager's close leave it open; the next
// key that answers it (Alt+Y) is taken by it, and the program goes on to the uninstaller, which
// is not there.
TEST_F(MessageBoxRun, AYesNoBoxIgnoresEscapeAndTheCloseRequest) {
  Start();
  const Window main = desktop->WaitForFocused(kMain);
  ASSERT_NE(main, 0u) << Errors();
  ASSERT_TRUE(ClickIn(main, 60, 100, Button3));
  const Window menu = desktop->WaitFor("ZorMenu1");
  ASSERT_NE(menu, 0u) << Errors();
  ASSERT_TRUE(ClickIn(menu, 60, 16 + 24 * 10));  // the eleventh item, " 卸载"
  const Window box = WaitForBox({main});
  ASSERT_NE(box, 0u) << "no box with the keyboard\n" << Errors();

  ASSERT_TRUE(desktop->KeyIn(box, XK_Escape));
  desktop->AskToClose(box);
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
  EXPECT_TRUE(Program().Running());
}

// The modify-permission box, OK and Cancel: Escape answers Cancel, so no login window opens.
TEST_F(MessageBoxRun, ABoxWithCancelClosesOnEscape) {
  SetItem("critical.bin", 18, "0");  // changes locked
  Start();
  const Window main = desktop->WaitForFocused(kMain);
  ASSERT_NE(main, 0u) << Errors();
  ASSERT_TRUE(ClickIn(main, Px(3480 + 487), Px(2280 + 127)));  // Monday "1--2"
  const Window box = WaitForBox({main});
  ASSERT_NE(box, 0u) << "no box with the keyboard\n" << Errors();
  ASSERT_TRUE(desktop->KeyIn(box, XK_Escape));
  EXPECT_TRUE(WaitUntil([&] { return !Managed(box); })) << Errors();
  desktop->Settle();
  EXPECT_EQ(desktop->Find(kLogin), 0u);
  EXPECT_TRUE(Program().Running());
}

// The password recovery answered right in an unattended run: its box is answered at once, and
// standard error names its title and style but not the password.
TEST_F(MessageBoxRun, TheRecoveredPasswordIsNeverWrittenToStandardError) {
  SetItem("critical.bin", 7, "1");  // a password is set: the login opens at start
  SetItem("12text.dll", 15, "sesame91");
  SetItem("12text.dll", 16, "pet");
  SetItem("12text.dll", 17, "answer7");
  Start("Orvenda.exe", {"ORVENDA_UNATTENDED=1"});
  const Window login = desktop->WaitForFocused(kLogin);
  ASSERT_NE(login, 0u) << Errors();
  ASSERT_TRUE(ClickIn(login, Px(3480 + 427), Px(1680 + 127)));  // the forgot-password link
  const Window recovery = desktop->WaitForFocused(kRecovery);
  ASSERT_NE(recovery, 0u) << Errors();
  ASSERT_TRUE(ClickIn(recovery, Px(1920 + 1147), Px(1680 + 135)));  // the answer box
  ASSERT_TRUE(desktop->TypeIn(recovery, "answer7"));
  ASSERT_TRUE(ClickIn(recovery, Px(840 + 427), Px(2400 + 187)));  // OK

  // The box was answered and the login came back.
  ASSERT_TRUE(Program().WaitFor("MSGBOX|Orvenda v1.23|64|", 30s)) << Errors();
  EXPECT_NE(desktop->WaitFor(kLogin), 0u) << Errors();
  EXPECT_EQ(Errors().find("sesame91"), std::string::npos) << Errors();
  EXPECT_EQ(Errors().find("请您牢记"), std::string::npos) << Errors();
}

}  // namespace
}  // namespace orvenda::test
