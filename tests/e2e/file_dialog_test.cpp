// The picture dialog of the mini settings on a real desktop (Xvfb with openbox), on a system
// whose language is not Chinese: it opens active, at least at Qt's usual size, centred over the
// settings window as far as the screen allows and wholly on the screen, wherever a person has
// dragged the settings window. (What it shows is checked off screen, in the view's tests.)
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "real_program.h"
#include "window_manager_run.h"

namespace orvenda::test {
namespace {

constexpr const char* kDialog = "打开";

struct Situation {
  const char* language;  // the system's language, as the environment gives it
  int dx, dy;            // how far a person drags the settings window first
};

void PrintTo(const Situation& s, std::ostream* os) {
  *os << s.language << ", the settings dragged by " << s.dx << "," << s.dy;
}

std::string Text(const Rect& r) {
  return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
         std::to_string(r.height);
}

class FileDialogRun : public WindowManagerFolderRun,
                      public ::testing::WithParamInterface<Situation> {
 protected:
  void SetUp() override {
    WindowManagerFolderRun::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    x = XOpenDisplay(desktop->DisplayName().c_str());
    ASSERT_NE(x, nullptr);
    screen = {0, 0, DisplayWidth(x, DefaultScreen(x)), DisplayHeight(x, DefaultScreen(x))};
  }
  void TearDown() override {
    if (x) XCloseDisplay(x);
  }

  // Orvenda.exe in mini mode at the top-left corner, with a background picture of its own (the
  // picture button of the settings is enabled then).
  void StartWithAPictureOfItsOwn() {
    SetItem("critical.bin", 25, "0");
    SetItem("critical.bin", 24, "1");
    SetItem("critical.bin", 26, "1");
    SetItem("12text.dll", 49, "左上角");
    Start("Orvenda.exe", {GetParam().language});
  }
  // Where the dialog's frame belongs: centred over the owner's frame, moved in as far as it
  // takes to lie wholly on the screen.
  Rect Expected(const Rect& dialog, const Rect& owner) const {
    const int left = owner.x + owner.width / 2 - dialog.width / 2;
    const int top = owner.y + owner.height / 2 - dialog.height / 2;
    return {std::clamp(left, screen.x, screen.x + screen.width - dialog.width),
            std::clamp(top, screen.y, screen.y + screen.height - dialog.height), dialog.width,
            dialog.height};
  }
  bool Near(const Rect& a, const Rect& b) const {
    return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1 && a.width == b.width &&
           a.height == b.height;
  }

  Display* x = nullptr;
  Rect screen;
};

TEST_P(FileDialogRun, ThePictureDialogOpensActiveCentredOverTheSettingsAndWhollyOnScreen) {
  StartWithAPictureOfItsOwn();
  const Window mini = desktop->WaitFor(kMini);
  ASSERT_NE(mini, 0u) << Errors();
  const Window settings = OpenMiniSettings(mini);
  ASSERT_NE(settings, 0u) << Errors();
  if (GetParam().dx || GetParam().dy) {
    ASSERT_TRUE(DragTitleBy(settings, GetParam().dx, GetParam().dy));
  }

  // The picture button, in the colour frame.
  ASSERT_TRUE(ClickIn(settings, Px(240 + 3480) + 12, Px(240 + 2280) + 12));
  const Window dialog = desktop->WaitFor(kDialog);
  ASSERT_NE(dialog, 0u) << Errors();
  // Once its folder is listed the dialog may grow to show its columns whole, and is placed again.
  ASSERT_TRUE(desktop->WaitFocused(dialog)) << "the dialog has no focus";
  WaitUntil([&] { return Near(Outer(dialog), Expected(Outer(dialog), Outer(settings))); });
  desktop->Quiet(dialog);

  const Rect outer = Outer(dialog);
  EXPECT_TRUE(Near(outer, Expected(outer, Outer(settings))))
      << Text(outer) << " where " << Text(Expected(outer, Outer(settings)))
      << " belongs, the settings at " << Text(Outer(settings));
  EXPECT_TRUE(outer.x >= 0 && outer.y >= 0 && outer.x + outer.width <= screen.width &&
              outer.y + outer.height <= screen.height)
      << Text(outer) << " on a screen of " << Text(screen);
  const Rect client = desktop->ClientRect(dialog);
  EXPECT_GE(client.width, 600) << Text(client);
  EXPECT_GE(client.height, 400) << Text(client);

  EXPECT_TRUE(desktop->KeyIn(dialog, XK_Escape));
  EXPECT_TRUE(desktop->WaitGone(kDialog));
}

INSTANTIATE_TEST_SUITE_P(
    NotChinese, FileDialogRun,
    ::testing::Values(Situation{"LANG=C", 0, 0},  // the settings at the top-left corner
                      Situation{"LANG=C", 240, 240},
                      Situation{"LANG=en_US.UTF-8", 460, 440}),  // near the bottom right
    [](const auto& info) { return "Situation" + std::to_string(info.index); });

}  // namespace
}  // namespace orvenda::test
