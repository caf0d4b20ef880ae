// The real Orvenda.exe on an X server of its own (Xvfb), driven by the X test extension as a
// user's mouse would: a right click on the main window opens the main menu where the pointer is,
// a click on its about item shows the about box, and its close button closes it.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "desktop/linelist.h"
#include "headless/temp_folder.h"
#include "program_folder_fixture.h"
#include "real_program.h"
#include "store/settings_store.h"

// Last: Xlib defines macros (None, Bool, Status) that other headers use as names.
#include <X11/Xlib.h>

using namespace orvenda;

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The few calls of libX11 and libXtst the test needs, loaded at run time.
struct X {
  void* x11 = nullptr;
  void* xtst = nullptr;
  Display* (*open)(const char*) = nullptr;
  int (*close)(Display*) = nullptr;
  int (*sync)(Display*, int) = nullptr;
  Status (*queryTree)(Display*, Window, Window*, Window*, Window**, unsigned int*) = nullptr;
  Status (*attributes)(Display*, Window, XWindowAttributes*) = nullptr;
  Status (*fetchName)(Display*, Window, char**) = nullptr;
  int (*free)(void*) = nullptr;
  int (*motion)(Display*, int, int, int, unsigned long) = nullptr;
  int (*button)(Display*, unsigned int, int, unsigned long) = nullptr;
  Display* dpy = nullptr;

  // Windows come and go while the test looks at them: an error about one that is gone is no
  // reason to end the test.
  static int IgnoreError(Display*, XErrorEvent*) { return 0; }

  bool Load() {
    x11 = dlopen("libX11.so.6", RTLD_NOW);
    xtst = dlopen("libXtst.so.6", RTLD_NOW);
    if (!x11 || !xtst) return false;
    open = reinterpret_cast<decltype(open)>(dlsym(x11, "XOpenDisplay"));
    close = reinterpret_cast<decltype(close)>(dlsym(x11, "XCloseDisplay"));
    sync = reinterpret_cast<decltype(sync)>(dlsym(x11, "XSync"));
    queryTree = reinterpret_cast<decltype(queryTree)>(dlsym(x11, "XQueryTree"));
    attributes = reinterpret_cast<decltype(attributes)>(dlsym(x11, "XGetWindowAttributes"));
    fetchName = reinterpret_cast<decltype(fetchName)>(dlsym(x11, "XFetchName"));
    free = reinterpret_cast<decltype(free)>(dlsym(x11, "XFree"));
    motion = reinterpret_cast<decltype(motion)>(dlsym(xtst, "XTestFakeMotionEvent"));
    button = reinterpret_cast<decltype(button)>(dlsym(xtst, "XTestFakeButtonEvent"));
    using Handler = int (*)(Display*, XErrorEvent*);
    auto setHandler = reinterpret_cast<Handler (*)(Handler)>(dlsym(x11, "XSetErrorHandler"));
    if (setHandler) setHandler(&IgnoreError);
    return open && close && sync && queryTree && attributes && fetchName && free && motion &&
           button;
  }
  ~X() {
    if (dpy) close(dpy);
    if (xtst) dlclose(xtst);
    if (x11) dlclose(x11);
  }
  struct Rect {
    int x, y, w, h;
  };
  // The viewable top-level windows: their place and size, and their name when it has one.
  std::vector<std::pair<Rect, std::string>> TopLevels() {
    std::vector<std::pair<Rect, std::string>> out;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int n = 0;
    if (!queryTree(dpy, DefaultRootWindow(dpy), &root, &parent, &children, &n)) return out;
    for (unsigned int i = 0; i < n; ++i) {
      XWindowAttributes a{};
      if (!attributes(dpy, children[i], &a) || a.map_state != IsViewable) continue;
      char* name = nullptr;
      std::string text;
      if (fetchName(dpy, children[i], &name) && name) {
        text = name;
        free(name);
      }
      out.push_back({{a.x, a.y, a.width, a.height}, text});
    }
    if (children) free(children);
    return out;
  }
  std::optional<Rect> Find(const std::function<bool(const Rect&, const std::string&)>& match,
                           std::chrono::milliseconds limit) {
    // At least one look, also with no time to wait.
    const auto until = std::chrono::steady_clock::now() + limit;
    for (;;) {
      for (const auto& [r, name] : TopLevels())
        if (match(r, name)) return r;
      if (std::chrono::steady_clock::now() >= until) return std::nullopt;
      std::this_thread::sleep_for(100ms);
    }
  }
  // The server takes the move before the press: the program sees the pointer there first.
  void Click(int x, int y, unsigned int which) {
    motion(dpy, 0, x, y, 0);
    button(dpy, which, 1, 0);
    button(dpy, which, 0, 0);
    sync(dpy, 0);
  }
};

class MainMenuEndToEnd : public test::ProgramFolderRun {
 protected:
  void SetUp() override {
    test::ProgramFolderRun::SetUp();
    if (IsSkipped()) return;
    if (!fs::exists("/usr/bin/Xvfb")) GTEST_SKIP() << "no Xvfb";
    if (!x.Load()) GTEST_SKIP() << "no libX11 or libXtst";
    // An X server on a display it picks itself and tells once it is ready.
    server.emplace(runtime.Path() / "xvfb-err", std::vector<std::string>{}, "1280x1024x24");
    if (server->Display().empty())
      GTEST_SKIP() << "the X server did not start: " << server->Problem();
    display = server->Display();
    x.dpy = x.open(display.c_str());
    ASSERT_NE(x.dpy, nullptr) << "cannot open " << display;
  }
  std::string display;
  std::optional<test::VirtualDisplay> server;
  // Closed before the server ends.
  X x;
};

TEST_F(MainMenuEndToEnd, ARightClickOpensTheMenuWhoseAboutItemShowsTheAboutBox) {
  SetItem("critical.bin", flag::PasswordSet, "0");
  SetItem("critical.bin", flag::CourseReminderOn, "0");
  SetItem("critical.bin", flag::StartInMiniMode, "0");
  // The platform is Qt's own choice for the display.
  test::RealProgram program(folder.Path() / "Orvenda.exe",
                            test::ProgramEnvironment(Runtime(), "2026-09-07 08:00:00",
                                                     {"QT_QPA_PLATFORM", "DISPLAY=" + display}),
                            runtime.Path() / "orvenda-err");
  ASSERT_TRUE(program.Started());

  // The main window: 10815 x 7215 twips, 721 x 481 pixels.
  const auto main =
      x.Find([](const X::Rect& r, const std::string&) { return r.w == 721 && r.h == 481; }, 30s);
  ASSERT_TRUE(main) << program.Errors();

  // A right click on the background below the grid: the menu's corner lands at the window's
  // edges plus the pointer's place on the background picture, 16 pixels above the pointer.
  const int px = main->x + 60, py = main->y + 400;
  x.Click(px, py, 3);
  // The menu is shown first and then moved: wait for it where it belongs.
  const auto menu = x.Find(
      [&](const X::Rect& r, const std::string&) {
        return r.w == 121 && r.h == 297 && std::abs(r.x - px) <= 1 &&  // 1815 x 4455 twips
               std::abs(r.y - (py - 16)) <= 1;
      },
      30s);
  ASSERT_TRUE(menu) << program.Errors();

  // The about item, ninth row: top 3000 twips.
  x.Click(menu->x + 50, menu->y + 208, 1);
  const auto isAboutBox = [](const X::Rect& r, const std::string& name) {
    return name == "关于Orvenda" && r.w == 449 && r.h == 321;  // 6735 x 4815 twips
  };
  const auto box = x.Find(isAboutBox, 30s);
  ASSERT_TRUE(box) << program.Errors();
  const auto isMenu = [](const X::Rect& r, const std::string&) { return r.w == 121 && r.h == 297; };
  EXPECT_TRUE(test::WaitUntil([&] { return !x.Find(isMenu, 0ms); }))
      << "the menu stays open after its item";

  // Its close button: left 5160, top 4320, 1215 x 375 twips.
  x.Click(box->x + 384, box->y + 300, 1);
  EXPECT_TRUE(test::WaitUntil([&] { return !x.Find(isAboutBox, 0ms); })) << program.Errors();

  // The session's end closes the main window, which ends the program.
  program.Signal(SIGTERM);
  EXPECT_TRUE(program.WaitExit(20s)) << program.Errors();
}

}  // namespace
