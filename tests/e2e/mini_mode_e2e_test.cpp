// The real Orvenda.exe started in mini mode under a real X server (Xvfb): the mini window is
// elliptic on screen (outside the ellipse the desktop beneath shows) and asks to stay above the
// other windows. The X libraries are opened at run time; without Xvfb or libX11 the run is
// skipped.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "desktop/linelist.h"
#include "headless/temp_folder.h"
#include "real_program.h"
#include "support/shipped_folder.h"

#if __has_include(<X11/Xlib.h>) && __has_include(<X11/extensions/shape.h>)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>
#define ORV_HAVE_X11_HEADERS 1
#endif

namespace {

using namespace std::chrono_literals;
using orvenda::headless::TempProgramFolder;

using orvenda::test::ReadAll;

#ifdef ORV_HAVE_X11_HEADERS

// The few Xlib and shape calls the check needs, opened at run time.
struct X11 {
  void* lib = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
  void* ext = dlopen("libXext.so.6", RTLD_NOW | RTLD_LOCAL);
  template <class F>
  F Get(void* from, const char* name) {
    return from ? reinterpret_cast<F>(dlsym(from, name)) : nullptr;
  }
  decltype(&XOpenDisplay) OpenDisplay = Get<decltype(&XOpenDisplay)>(lib, "XOpenDisplay");
  decltype(&XCloseDisplay) CloseDisplay = Get<decltype(&XCloseDisplay)>(lib, "XCloseDisplay");
  decltype(&XInternAtom) InternAtom = Get<decltype(&XInternAtom)>(lib, "XInternAtom");
  decltype(&XQueryTree) QueryTree = Get<decltype(&XQueryTree)>(lib, "XQueryTree");
  decltype(&XFree) Free = Get<decltype(&XFree)>(lib, "XFree");
  decltype(&XGetWindowProperty) GetWindowProperty =
      Get<decltype(&XGetWindowProperty)>(lib, "XGetWindowProperty");
  decltype(&XGetWindowAttributes) GetWindowAttributes =
      Get<decltype(&XGetWindowAttributes)>(lib, "XGetWindowAttributes");
  decltype(&XGetImage) GetImage = Get<decltype(&XGetImage)>(lib, "XGetImage");
  decltype(&XSetErrorHandler) SetErrorHandler =
      Get<decltype(&XSetErrorHandler)>(lib, "XSetErrorHandler");
  decltype(&XShapeGetRectangles) ShapeGetRectangles =
      Get<decltype(&XShapeGetRectangles)>(ext, "XShapeGetRectangles");
  bool Usable() const {
    return OpenDisplay && CloseDisplay && InternAtom && QueryTree && Free && GetWindowProperty &&
           GetWindowAttributes && GetImage && SetErrorHandler && ShapeGetRectangles;
  }
  ~X11() {
    if (ext) dlclose(ext);
    if (lib) dlclose(lib);
  }

  // The atoms of a window property of type ATOM (empty when it has none).
  std::vector<Atom> Atoms(Display* d, Window w, const char* property) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<Atom> out;
    if (GetWindowProperty(d, w, InternAtom(d, property, False), 0, 64, False, XA_ATOM, &type,
                          &format, &count, &after, &data) == Success &&
        data && format == 32)
      out.assign(reinterpret_cast<Atom*>(data), reinterpret_cast<Atom*>(data) + count);
    if (data) Free(data);
    return out;
  }
  std::string Utf8Name(Display* d, Window w) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string out;
    if (GetWindowProperty(d, w, InternAtom(d, "_NET_WM_NAME", False), 0, 256, False,
                          InternAtom(d, "UTF8_STRING", False), &type, &format, &count, &after,
                          &data) == Success &&
        data && format == 8)
      out.assign(reinterpret_cast<char*>(data), count);
    if (data) Free(data);
    return out;
  }
  // The viewable top-level window with this title, or 0.
  Window FindViewable(Display* d, const std::string& title) {
    Window root = DefaultRootWindow(d), parent = 0, *children = nullptr;
    unsigned int n = 0;
    Window found = 0;
    if (!QueryTree(d, root, &root, &parent, &children, &n)) return 0;
    for (unsigned int i = 0; i < n && !found; ++i) {
      XWindowAttributes a{};
      if (Utf8Name(d, children[i]) == title && GetWindowAttributes(d, children[i], &a) &&
          a.map_state == IsViewable)
        found = children[i];
    }
    if (children) Free(children);
    return found;
  }
};

TEST(MiniModeOnX11, TheMiniWindowIsAnEllipseOnScreenAndAsksToStayOnTop) {
  const orvenda::test::ShippedProgramFolder folder;
  if (!std::filesystem::exists(folder.File("\\Orvenda.exe"))) GTEST_SKIP() << "no Orvenda.exe";
  if (!std::filesystem::exists("/usr/bin/Xvfb")) GTEST_SKIP() << "no Xvfb";
  X11 x;
  if (!x.Usable()) GTEST_SKIP() << "no libX11 or libXext";

  // Start in mini mode at the top-left corner, always on top, in the built-in colours (a green
  // window), with nothing in the way at start.
  auto set = [&](const char* file, int item, const std::string& value) {
    auto items = orvenda::desktop::ReadLineList(folder.File(std::string("\\") + file));
    if (item >= static_cast<int>(items.size())) items.resize(item + 1);
    items[item] = value;
    orvenda::desktop::WriteLineList(folder.File(std::string("\\") + file), items);
  };
  set("critical.bin", 7, "0");      // no password
  set("critical.bin", 9, "0");      // no course reminder
  set("critical.bin", 25, "1");     // the built-in colours
  set("critical.bin", 26, "1");     // start in mini mode
  set("critical.bin", 29, "1");     // always on top
  set("12text.dll", 49, "左上角");  // the top-left corner

  const TempProgramFolder runtime;
  const std::filesystem::path rt = runtime.Path() / "rt";
  std::filesystem::create_directory(rt);
  std::filesystem::permissions(rt, std::filesystem::perms::owner_all);

  // A real X server with a black root window.
  const orvenda::test::VirtualDisplay xvfb(rt / "xvfb.log", {"-br"});
  ASSERT_FALSE(xvfb.Display().empty()) << xvfb.Problem();
  const std::string& display = xvfb.Display();

  const std::filesystem::path err = rt / "orvenda.err";
  orvenda::test::RealProgram program(
      folder.File("\\Orvenda.exe"),
      orvenda::test::ProgramEnvironment(rt, "2026-12-07 10:00:00",
                                        {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + display}),
      err);

  // Windows come and go while the tree is read: an error about one that went is no failure.
  x.SetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  Display* d = x.OpenDisplay(display.c_str());
  ASSERT_NE(d, nullptr);
  Window mini = 0;
  ASSERT_TRUE(orvenda::test::WaitUntil([&] { return (mini = x.FindViewable(d, "迷你模式")) != 0; }))
      << ReadAll(err);

  // What the screen shows once it is painted, past the welcome and pinned to its corner: its
  // size, its shape (more than one rectangle makes it no rectangle), the window's green inside
  // the ellipse and the black desktop beneath it at its corners, and the window manager's state
  // the window asks for to stay above the others (with no window manager on this server, the
  // state the window itself carries).
  struct Look {
    int width = 0, height = 0, rectangles = 0;
    unsigned long inside = 0, topLeft = 0, bottomRight = 0;
    bool above = false;
    bool operator==(const Look&) const = default;
  };
  const Look expected{242, 145, 2, 0x00C000u, 0u, 0u, true};
  const Atom above = x.InternAtom(d, "_NET_WM_STATE_ABOVE", False);
  Look look;
  const auto lookNow = [&] {
    look = {};
    XWindowAttributes a{};
    if (!x.GetWindowAttributes(d, mini, &a)) return false;
    look.width = a.width;
    look.height = a.height;
    int count = 0, ordering = 0;
    XRectangle* rects = x.ShapeGetRectangles(d, mini, ShapeBounding, &count, &ordering);
    if (rects) x.Free(rects);
    look.rectangles = std::min(count, 2);
    XImage* shot =
        x.GetImage(d, DefaultRootWindow(d), a.x, a.y, a.width, a.height, AllPlanes, ZPixmap);
    if (!shot) return false;
    look.inside = shot->f.get_pixel(shot, 120, 6) & 0xFFFFFF;
    look.topLeft = shot->f.get_pixel(shot, 2, 2) & 0xFFFFFF;
    look.bottomRight = shot->f.get_pixel(shot, a.width - 2, a.height - 2) & 0xFFFFFF;
    shot->f.destroy_image(shot);
    const auto states = x.Atoms(d, mini, "_NET_WM_STATE");
    look.above = std::find(states.begin(), states.end(), above) != states.end();
    return look == expected;
  };
  orvenda::test::WaitUntil(lookNow);
  EXPECT_EQ(look.width, expected.width);
  EXPECT_EQ(look.height, expected.height);
  EXPECT_GT(look.rectangles, 1);
  EXPECT_EQ(look.inside, expected.inside);
  EXPECT_EQ(look.topLeft, expected.topLeft);
  EXPECT_EQ(look.bottomRight, expected.bottomRight);
  EXPECT_TRUE(look.above);

  x.CloseDisplay(d);
  program.Stop();
  EXPECT_EQ(orvenda::desktop::ReadLineList(folder.File("\\critical.bin"))[30], "0");
  EXPECT_EQ(ReadAll(err).find("MSGBOX"), std::string::npos) << ReadAll(err);
}

#endif

}  // namespace
