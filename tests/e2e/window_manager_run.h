// A test's own program folder on a desktop of its own (Xvfb with openbox), the programs a test
// starts on it and what a person does with their windows there; the test is skipped where Xvfb or
// openbox is not installed.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "program_folder_fixture.h"
#include "real_program.h"
#include "window_manager_desktop.h"

namespace orvenda::test {

// Design positions and sizes are in twips, 15 to the pixel.
constexpr int Px(int twips) { return twips / 15; }

inline constexpr const char* kMain = "Orvenda v1.23";  // the main window's and its boxes' title
inline constexpr const char* kMini = "迷你模式";
inline constexpr const char* kMiniSettings = "Orvenda1.23--迷你模式--设置配置";
// A point of the mini window's background: inside its ellipse, clear of its labels and buttons.
inline constexpr int kMiniBackgroundX = 205, kMiniBackgroundY = 36;
// A point of the mini window's settings button.
inline constexpr int kMiniSettingsButtonX = 24, kMiniSettingsButtonY = 72;
// The back colour of a menu item under the pointer, as the screen shows it (0xRRGGBB).
inline constexpr unsigned long kLitMenuItem = 0x00C000;

class WindowManagerFolderRun : public ProgramFolderRun {
 protected:
  void SetUp() override {
    ProgramFolderRun::SetUp();
    if (IsSkipped()) return;
    for (const char* tool : {"/usr/bin/Xvfb", "/usr/bin/openbox"})
      if (!std::filesystem::exists(tool)) GTEST_SKIP() << "no " << tool;
    NewDesktop();
  }

  // The desktop (X server and window manager) ends, and a new one takes its place; the programs
  // started from here on run on the new one.
  void NewDesktop() {
    desktop.reset();
    desktop = std::make_unique<WindowManagerDesktop>(Runtime());
    ASSERT_TRUE(desktop->Ready()) << desktop->Problem();
    desktop->ReportPrograms([this] {
      std::vector<RealProgram*> all;
      for (const auto& p : programs) all.push_back(p.get());
      return all;
    });
  }

  // A failed test tells what is on the display at its end.
  void TearDown() override {
    if (HasFailure() && desktop && desktop->Ready())
      std::cerr << "at the end of the failed test, " << desktop->Report() << std::flush;
    ProgramFolderRun::TearDown();
  }

  // Starts a program of the folder (or of another one) on this desktop. Its message boxes are real
  // ones, unless the changes of its environment (as ProgramEnvironment takes them) say
  // "ORVENDA_UNATTENDED=1".
  RealProgram& Start(const std::string& exe = "Orvenda.exe",
                     const std::vector<std::string>& environment = {},
                     const headless::TempProgramFolder* in = nullptr) {
    std::vector<std::string> changes = {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + desktop->DisplayName(),
                                        "ORVENDA_UNATTENDED"};
    changes.insert(changes.end(), environment.begin(), environment.end());
    programs.push_back(
        std::make_unique<RealProgram>((in ? *in : folder).File("\\" + exe),
                                      ProgramEnvironment(Runtime(), "2026-09-07 08:00:00", changes),
                                      NumberedFile(Runtime(), exe + ".err")));
    return *programs.back();
  }
  // The program started first.
  RealProgram& Program() { return *programs.front(); }
  // Ends every program started, the last started first, each with its own end.
  void StopPrograms() {
    for (auto it = programs.rbegin(); it != programs.rend(); ++it) (*it)->Stop();
    programs.clear();
  }
  // What the programs wrote to standard error, for a failure's message.
  std::string Errors() const {
    std::string all;
    for (const auto& p : programs) all += p->Errors();
    return all;
  }
  // critical.bin's item as the file holds it; empty past its end.
  std::string Flag(int item) const {
    const auto items = Items("critical.bin");
    return item < static_cast<int>(items.size()) ? items[item] : std::string();
  }

  // A point of a window's client area on the screen.
  std::pair<int, int> At(Window w, int x, int y) {
    const Rect r = desktop->ClientRect(w);
    return {r.x + x, r.y + y};
  }
  // A click on a point of the window's client area once the window is settled and nothing lies
  // above it there; the program has handled it on return. False when the point never got clear.
  bool ClickIn(Window w, int x, int y, unsigned int button = Button1) {
    return desktop->ClickIn(w, x, y, button);
  }
  // The window with the frame the window manager draws around it.
  Rect Outer(Window w) {
    const Rect client = desktop->ClientRect(w);
    const std::vector<long> f = desktop->FrameExtents(w);  // left, right, top, bottom
    if (f.size() != 4) return client;
    return {client.x - static_cast<int>(f[0]), client.y - static_cast<int>(f[2]),
            client.width + static_cast<int>(f[0] + f[1]),
            client.height + static_cast<int>(f[2] + f[3])};
  }

  // A message box of the main program: a window titled as the main window, other than the ones
  // given, once it has the focus (a box takes it when it comes); 0 when none comes or it does not
  // get the focus.
  Window WaitForBox(const std::vector<Window>& others) {
    Window found = 0;
    if (!WaitUntil(
            [&] {
              for (Window w : desktop->Stacking())
                if (desktop->Title(w) == kMain && desktop->State(w) == NormalState &&
                    std::find(others.begin(), others.end(), w) == others.end())
                  found = w;
              return found != 0;
            },
            30s))
      desktop->TellFailedWait("a message box");
    return found && desktop->WaitFocused(found) ? found : 0;
  }
  // Whether the window manager still manages the window.
  bool Managed(Window w) {
    const auto list = desktop->Stacking();
    return std::find(list.begin(), list.end(), w) != list.end();
  }

  // Presses on a point of the window's client area that drags it and drags it by (dx, dy); see
  // DragBy. False when the point never got clear or the window did not get there.
  bool DragWindowBy(Window w, int x, int y, int dx, int dy) {
    if (!desktop->WaitClickable(w, x, y)) return false;
    const auto [sx, sy] = At(w, x, y);
    return DragBy(w, sx, sy, dx, dy);
  }
  // A person's drag of a framed window by the middle of its title bar.
  bool DragTitleBy(Window w, int dx, int dy) {
    desktop->Quiet(w);
    const Rect client = desktop->ClientRect(w);
    const std::vector<long> f = desktop->FrameExtents(w);
    return DragBy(w, client.x + client.width / 2,
                  client.y - static_cast<int>(f.size() == 4 ? f[2] : 0) / 2, dx, dy);
  }

  // The mini settings, opened with the mini window's settings button, and focused; 0 when it does
  // not come. The button shows once the welcome has gone at the first tick of the mini window's
  // clock, and the pointer on it takes the button's own hand: the button is clicked once the
  // pointer resting on its place has another shape than on the background.
  Window OpenMiniSettings(Window mini) {
    if (!desktop->MoveIn(mini, kMiniBackgroundX, kMiniBackgroundY)) return 0;
    const unsigned long background = desktop->PointerShape();
    // The program sets the pointer's shape as the pointer moves: it moves a pixel each time.
    int step = 0;
    if (!WaitUntil([&] {
          return desktop->MoveIn(mini, kMiniSettingsButtonX + step++ % 2, kMiniSettingsButtonY) &&
                 desktop->PointerShape() != background;
        })) {
      desktop->TellFailedWait("the mini window's settings button");
      return 0;
    }
    if (!ClickIn(mini, kMiniSettingsButtonX, kMiniSettingsButtonY)) return 0;
    return desktop->WaitForFocused(kMiniSettings);
  }
  // The person double-clicks the mini window's background to leave mini mode. openbox takes each
  // press first, through a grab of its own, and passes it on; on a loaded machine the second click
  // can end in its grab and never reach the program, which then took a single click. Once
  // everything sent is handled, the program has hidden the mini window if it took the double
  // click: while it is still shown, the person double-clicks again. False when it never went.
  bool LeaveMiniMode(Window mini) {
    return mini && WaitUntil([&] {
             return !desktop->Viewable(mini) ||
                    (desktop->DoubleClickIn(mini, kMiniBackgroundX, kMiniBackgroundY) &&
                     !desktop->Viewable(mini));
           });
  }
  // The main menu, opened with the right button on the main window's background, once it is
  // where the program puts it (it shows the menu first and then moves it); 0 when it does not
  // come.
  Window OpenMainMenu(Window main) {
    if (!ClickIn(main, 60, 100, Button3)) return 0;
    const Window menu = desktop->WaitFor("ZorMenu1");
    if (menu) desktop->Quiet(menu);
    return menu;
  }
  // A click on the item of a row of the menu, 60 pixels from its left.
  bool ClickMenuRow(Window menu, int row) { return ClickIn(menu, 60, MenuRowY(row)); }
  // Waits until the item of the menu's row lights up under the pointer, as an enabled item does
  // and a disabled one does not: the pointer rests on the row, a pixel further each time, until
  // the item's right end shows the lit back colour. False when it never lights up.
  bool WaitForLitMenuRow(Window menu, int row) {
    int step = 0;
    return WaitUntil([&] {
             return desktop->MoveIn(menu, 60 + step++ % 2, MenuRowY(row)) &&
                    desktop->ColourIn(menu, 108, MenuRowY(row)) == kLitMenuItem;
           }) ||
           desktop->TellFailedWait("row " + std::to_string(row) + " of menu " +
                                   desktop->Name(menu) + " to light up under the pointer");
  }

  // Declared before the programs, so that they end before this desktop.
  std::unique_ptr<WindowManagerDesktop> desktop;
  std::vector<std::unique_ptr<RealProgram>> programs;

 private:
  // The middle of a menu's row: its items are 24 pixels apart, the first 8 pixels from the top.
  static int MenuRowY(int row) { return 16 + 24 * (row - 1); }
  // Presses at a point of the screen and drags by (dx, dy), a step at a time until the window
  // manager moves the window (once it and the program have handled a step, the window has moved
  // or the next step is needed), then on to the end, where the button is let go once the window
  // is there; the window manager has ended the move on return.
  bool DragBy(Window w, int sx, int sy, int dx, int dy) {
    const Rect start = desktop->ClientRect(w);
    const auto movedBy = [&](int ex, int ey) {
      const Rect now = desktop->ClientRect(w);
      return now.x - start.x == ex && now.y - start.y == ey;
    };
    desktop->MoveTo(sx, sy);
    desktop->Press();
    bool moving = false;
    for (int step = 1; step <= 20 && !moving; ++step) {
      desktop->MoveTo(sx + dx * step / 20, sy + dy * step / 20);
      desktop->Quiet(w);
      moving = !movedBy(0, 0);
    }
    desktop->MoveTo(sx + dx, sy + dy);
    const bool there = WaitUntil([&] { return movedBy(dx, dy); });
    desktop->Release();
    desktop->Settle();  // the window manager has let the pointer go
    return moving && there;
  }
};

}  // namespace orvenda::test
