// A real desktop for the end-to-end runs: an X server (Xvfb, on a display it picks itself) with a
// real window manager (openbox, on this file's own settings, so nothing of the user's applies),
// what the window manager says about the windows on it and what the screen shows, and a person's
// mouse and keys through XTest. Everything waits by polling with generous limits; nothing sleeps a
// fixed time to let something happen. A wait that fails writes what is on the display to standard
// error.
#pragma once

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>
#include <X11/keysym.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "real_program.h"

namespace orvenda::test {

using namespace std::chrono_literals;

// The window manager's settings: one desktop, new windows take the focus, a press in a window
// focuses and raises it (openbox's own defaults), the title bar drags, its buttons act, Alt+F4
// closes the active window and the frame's corner grips and edges size a window (openbox's
// default keys and mouse).
inline constexpr const char* kOpenboxSettings = R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy></placement>
  <theme><name>Clearlooks</name><titleLayout>NLIMC</titleLayout><keepBorder>yes</keepBorder></theme>
  <desktops><number>1</number></desktops>
  <keyboard>
    <keybind key="A-F4"><action name="Close"/></keybind>
  </keyboard>
  <mouse>
    <dragThreshold>1</dragThreshold>
    <doubleClickTime>500</doubleClickTime>
    <context name="Titlebar">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Left" action="Drag"><action name="Move"/></mousebind>
    </context>
    <context name="Client">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
    <context name="Iconify">
      <mousebind button="Left" action="Click"><action name="Iconify"/></mousebind>
    </context>
    <context name="Close">
      <mousebind button="Left" action="Click"><action name="Close"/></mousebind>
    </context>
    <context name="Maximize">
      <mousebind button="Left" action="Click"><action name="ToggleMaximize"/></mousebind>
    </context>
    <context name="BRCorner">
      <mousebind button="Left" action="Drag"><action name="Resize"/></mousebind>
    </context>
    <context name="Bottom">
      <mousebind button="Left" action="Drag"><action name="Resize"><edge>bottom</edge></action></mousebind>
    </context>
    <context name="Right">
      <mousebind button="Left" action="Drag"><action name="Resize"><edge>right</edge></action></mousebind>
    </context>
  </mouse>
</openbox_config>
)";

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Rect&) const = default;
};
inline void PrintTo(const Rect& r, std::ostream* out) {
  *out << r.width << "x" << r.height << " at " << r.x << "," << r.y;
}

// The Motif hints a window carries: what it lets a person do and what its frame shows.
struct MotifHints {
  unsigned long flags = 0, functions = 0, decorations = 0;
  static constexpr unsigned long kFunctions = 1, kDecorations = 2;
  static constexpr unsigned long kMinimiseFunction = 8, kMinimiseButton = 32;
};

class WindowManagerDesktop {
 public:
  // Starts the X server and the window manager with their files in `folder`; Ready() tells
  // whether both came up, Problem() why not.
  explicit WindowManagerDesktop(const std::filesystem::path& folder) : folder_(folder) {
    server_ = std::make_unique<VirtualDisplay>(folder / "xvfb.log");
    if (server_->Display().empty()) {
      problem_ = server_->Problem();
      return;
    }
    display_ = server_->Display();
    x_ = XOpenDisplay(display_.c_str());
    if (!x_) {
      problem_ = "cannot open " + display_;
      return;
    }
    // Windows come and go while they are looked at: an error about one that went is no failure.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(x_, &event, &error, &major, &minor)) {
      problem_ = "no XTest";
      return;
    }
    if (!XFixesQueryExtension(x_, &event, &error)) {
      problem_ = "no XFixes";
      return;
    }
    WriteAll(folder / "openbox.xml", kOpenboxSettings);
    std::filesystem::create_directories(folder / "wm-home");
    windowManager_ = std::make_unique<RealProgram>(
        "/usr/bin/openbox",
        std::vector<std::string>{"DISPLAY=" + display_, "HOME=" + (folder / "wm-home").string(),
                                 "XDG_CONFIG_HOME=" + (folder / "wm-home").string(),
                                 "XDG_CACHE_HOME=" + (folder / "wm-home").string(),
                                 "PATH=/usr/bin:/bin"},
        folder / "openbox.log",
        std::vector<std::string>{"--config-file", (folder / "openbox.xml").string()});
    if (!WaitUntil([&] { return WindowManagerName() == "Openbox"; }, 30s))
      problem_ = "openbox did not start: " + ReadAll(folder / "openbox.log");
  }
  WindowManagerDesktop(const WindowManagerDesktop&) = delete;
  WindowManagerDesktop& operator=(const WindowManagerDesktop&) = delete;
  ~WindowManagerDesktop() {
    if (pings_) XCloseDisplay(pings_);
    if (x_) XCloseDisplay(x_);
    windowManager_.reset();
    server_.reset();
  }

  // The X server goes away under everything on it, the window manager with it. Nothing of the
  // desktop can be asked any more: it is not Ready() afterwards.
  void EndServer() {
    if (pings_) XCloseDisplay(pings_);
    if (x_) XCloseDisplay(x_);
    pings_ = x_ = nullptr;
    server_.reset();
    problem_ = "the X server was ended";
  }

  bool Ready() const { return problem_.empty(); }

  // The session manager's id of the program whose window this is, as the window manager finds it:
  // SM_CLIENT_ID of the window's client leader (WM_CLIENT_LEADER); empty when there is none.
  std::string SessionClientId(Window w) {
    const auto leader = Windows(w, "WM_CLIENT_LEADER");
    return leader.empty() ? "" : Text(leader[0], "SM_CLIENT_ID", XA_STRING);
  }
  const std::string& Problem() const { return problem_; }
  const std::string& DisplayName() const { return display_; }

  // ------------------------------------------------------------------ what the windows are

  // The windows the window manager manages, bottom to top.
  std::vector<Window> Stacking() { return Windows(Root(), "_NET_CLIENT_LIST_STACKING"); }
  std::string Title(Window w) {
    std::string title = Text(w, "_NET_WM_NAME", Intern("UTF8_STRING"));
    return title.empty() ? Text(w, "WM_NAME", XA_STRING) : title;
  }
  // The managed window with this title that is not minimised; 0 while there is none.
  Window Find(const std::string& title, Window except = 0) {
    for (Window w : Stacking())
      if (w != except && Title(w) == title && State(w) == NormalState) return w;
    return 0;
  }
  // The first managed window of a process that is not minimised; 0 while there is none.
  Window FirstOf(pid_t pid) {
    for (Window w : Stacking()) {
      const auto owner = Longs(w, "_NET_WM_PID", XA_CARDINAL);
      if (!owner.empty() && owner[0] == pid && State(w) == NormalState) return w;
    }
    return 0;
  }
  // Waits for it; 0 when it does not come.
  Window WaitFor(const std::string& title, Window except = 0) {
    Window found = 0;
    if (!WaitUntil([&] { return (found = Find(title, except)) != 0; }, 30s))
      TellFailedWait("window \"" + title + "\" to come");
    return found;
  }
  bool WaitGone(const std::string& title) {
    return WaitUntil([&] { return Find(title) == 0; }, 30s) ||
           TellFailedWait("window \"" + title + "\" to go");
  }
  // WM_STATE: NormalState, IconicState, or WithdrawnState when the window manager has let it go.
  long State(Window w) {
    const auto values = Longs(w, "WM_STATE", Intern("WM_STATE"));
    return values.empty() ? WithdrawnState : values[0];
  }
  // The client area on the screen.
  Rect ClientRect(Window w) {
    Window root = 0, child = 0;
    int x = 0, y = 0;
    unsigned int width = 0, height = 0, border = 0, depth = 0;
    if (!XGetGeometry(x_, w, &root, &x, &y, &width, &height, &border, &depth)) return {};
    XTranslateCoordinates(x_, w, root, 0, 0, &x, &y, &child);
    return {x, y, static_cast<int>(width), static_cast<int>(height)};
  }
  // The frame the window manager draws around it: left, right, top, bottom.
  std::vector<long> FrameExtents(Window w) { return Longs(w, "_NET_FRAME_EXTENTS", XA_CARDINAL); }
  // What the window manager lets a person do with the window, by name
  // ("_NET_WM_ACTION_RESIZE", ...).
  std::vector<std::string> AllowedActions(Window w) {
    std::vector<std::string> names;
    for (long atom : Longs(w, "_NET_WM_ALLOWED_ACTIONS", XA_ATOM))
      if (char* name = XGetAtomName(x_, static_cast<::Atom>(atom))) {
        names.emplace_back(name);
        XFree(name);
      }
    return names;
  }
  // The least and the most size the window asks for (WM_NORMAL_HINTS); 0 × 0 where it gives none.
  std::pair<Rect, Rect> SizeLimits(Window w) {
    XSizeHints hints{};
    long given = 0;
    Rect least, most;
    if (!XGetWMNormalHints(x_, w, &hints, &given)) return {least, most};
    if (hints.flags & PMinSize) least = {0, 0, hints.min_width, hints.min_height};
    if (hints.flags & PMaxSize) most = {0, 0, hints.max_width, hints.max_height};
    return {least, most};
  }
  std::optional<MotifHints> Motif(Window w) {
    const auto v = Longs(w, "_MOTIF_WM_HINTS", Intern("_MOTIF_WM_HINTS"));
    if (v.size() < 3) return std::nullopt;
    return MotifHints{static_cast<unsigned long>(v[0]), static_cast<unsigned long>(v[1]),
                      static_cast<unsigned long>(v[2])};
  }
  Window Active() {
    const auto w = Windows(Root(), "_NET_ACTIVE_WINDOW");
    return w.empty() ? 0 : w[0];
  }
  // The windows shown straight on the root that the window manager does not frame (tooltips,
  // menus), bottom to top.
  std::vector<Window> Unframed() {
    std::vector<Window> shown;
    for (Window w : Children(Root())) {
      XWindowAttributes a{};
      if (XGetWindowAttributes(x_, w, &a) && a.map_state == IsViewable && a.override_redirect)
        shown.push_back(w);
    }
    return shown;
  }
  // The windows shown inside a window (its subwindows, theirs and so on, each before those inside
  // it), with where each is on the screen.
  std::vector<std::pair<Window, Rect>> ShownInside(Window w) {
    std::vector<std::pair<Window, Rect>> shown;
    for (Window child : Children(w)) {
      XWindowAttributes a{};
      Window ignored = 0;
      int x = 0, y = 0;
      if (!XGetWindowAttributes(x_, child, &a) || a.map_state != IsViewable ||
          !XTranslateCoordinates(x_, child, Root(), 0, 0, &x, &y, &ignored))
        continue;
      shown.emplace_back(child, Rect{x, y, a.width, a.height});
      const auto inside = ShownInside(child);
      shown.insert(shown.end(), inside.begin(), inside.end());
    }
    return shown;
  }
  // Whether a tooltip is on the screen: a window of the tooltip kind, mapped straight on the root
  // (the window manager frames no tooltip).
  bool TooltipShown() {
    const ::Atom tooltip = Intern("_NET_WM_WINDOW_TYPE_TOOLTIP");
    for (Window w : Unframed())
      for (long type : Longs(w, "_NET_WM_WINDOW_TYPE", XA_ATOM))
        if (static_cast<::Atom>(type) == tooltip) return true;
    return false;
  }
  // Waits for a tooltip; false when none comes.
  bool WaitForTooltip() {
    return WaitUntil([&] { return TooltipShown(); }, 30s) || TellFailedWait("a tooltip");
  }
  // Whether `upper` lies above `lower` in the window manager's stacking order.
  bool IsAbove(Window upper, Window lower) {
    const auto order = Stacking();
    const auto u = std::find(order.begin(), order.end(), upper);
    const auto l = std::find(order.begin(), order.end(), lower);
    return u != order.end() && l != order.end() && u > l;
  }
  // What the screen shows of an area of a window's client area, whatever lies above the window
  // there: its colours as 0xRRGGBB, row by row.
  struct Shot {
    int width = 0, height = 0;
    std::vector<unsigned long> colours;  // empty when the area is not all on the screen
    unsigned long At(int x, int y) const { return colours[static_cast<size_t>(y) * width + x]; }
  };
  Shot Grab(Window w, const Rect& area) {
    const Rect r = ClientRect(w);
    Shot shot;
    XImage* image = XGetImage(x_, Root(), r.x + area.x, r.y + area.y, area.width, area.height,
                              AllPlanes, ZPixmap);
    if (!image) return shot;
    shot.width = area.width;
    shot.height = area.height;
    shot.colours.reserve(static_cast<size_t>(area.width) * area.height);
    for (int y = 0; y < area.height; ++y)
      for (int x = 0; x < area.width; ++x)
        shot.colours.push_back(XGetPixel(image, x, y) & 0xFFFFFF);
    XDestroyImage(image);
    return shot;
  }
  // The colour the screen shows at a point of the window's client area, as 0xRRGGBB.
  unsigned long ColourIn(Window w, int x, int y) {
    const Shot shot = Grab(w, {x, y, 1, 1});
    return shot.colours.empty() ? ~0ul : shot.colours[0];
  }
  // The width and height of the first picture the window gives as its icon (_NET_WM_ICON);
  // {0, 0} while it gives none.
  std::pair<long, long> IconSize(Window w) {
    const std::vector<long> icon = Longs(w, "_NET_WM_ICON", XA_CARDINAL);
    return icon.size() >= 2 ? std::pair{icon[0], icon[1]} : std::pair{0l, 0l};
  }
  // The pointer's shape as the screen shows it now: the serial number of its cursor, the same for
  // as long as the same cursor shows and different for every cursor a program makes.
  unsigned long PointerShape() {
    XFixesCursorImage* cursor = XFixesGetCursorImage(x_);
    if (!cursor) return 0;
    const unsigned long serial = cursor->cursor_serial;
    XFree(cursor);
    return serial;
  }
  // The share of the pointer's pixels that show a colour (0xRRGGBB, each part within `tolerance`)
  // more than half covered, as the screen shows the pointer now; 0 when it cannot be read.
  double PointerShareOf(unsigned long colour, int tolerance = 16) {
    XFixesCursorImage* cursor = XFixesGetCursorImage(x_);
    if (!cursor) return 0;
    int shown = 0, of = 0;
    for (size_t i = 0; i < size_t{cursor->width} * cursor->height; ++i) {
      const unsigned long argb = cursor->pixels[i];
      if ((argb >> 24) < 128) continue;
      ++of;
      bool near = true;
      for (int shift : {0, 8, 16})
        near = near && std::abs(static_cast<int>((argb >> shift) & 255) -
                                static_cast<int>((colour >> shift) & 255)) <= tolerance;
      shown += near ? 1 : 0;
    }
    XFree(cursor);
    return of == 0 ? 0 : static_cast<double>(shown) / of;
  }

  // ------------------------------------------------------------------ what a person does
  //
  // Sent at once, wherever the pointer and the focus are. A test sends them only into a settled
  // window: ClickIn, MoveIn, KeyIn and the others below wait for that first.

  void MoveTo(int x, int y) {
    XTestFakeMotionEvent(x_, -1, x, y, CurrentTime);
    XSync(x_, False);
  }
  void Press(unsigned int button = Button1) {
    XTestFakeButtonEvent(x_, button, True, CurrentTime);
    XSync(x_, False);
  }
  void Release(unsigned int button = Button1) {
    XTestFakeButtonEvent(x_, button, False, CurrentTime);
    XSync(x_, False);
  }
  void Click(int x, int y, unsigned int button = Button1) {
    MoveTo(x, y);
    Press(button);
    Release(button);
  }
  // Two clicks straight after each other. A program tells a double click by the time between the
  // presses on the X server's clock, which stamps each as it takes it. The four go to the server
  // in one batch, so that they are stamped within a millisecond or so, well within any
  // double-click time however loaded the machine is and however late the program reads them; the
  // second click asks nothing of what the program did with the first.
  void DoubleClick(int x, int y, unsigned int button = Button1) {
    MoveTo(x, y);
    for (int click = 0; click < 2; ++click) {
      XTestFakeButtonEvent(x_, button, True, CurrentTime);
      XTestFakeButtonEvent(x_, button, False, CurrentTime);
    }
    XSync(x_, False);
  }
  void Key(KeySym key) {
    const KeyCode code = XKeysymToKeycode(x_, key);
    XTestFakeKeyEvent(x_, code, True, CurrentTime);
    XTestFakeKeyEvent(x_, code, False, CurrentTime);
    XSync(x_, False);
  }
  // A key pressed while a modifier is held (Alt with an access key).
  void Chord(KeySym modifier, KeySym key) {
    const KeyCode held = XKeysymToKeycode(x_, modifier);
    XTestFakeKeyEvent(x_, held, True, CurrentTime);
    Key(key);
    XTestFakeKeyEvent(x_, held, False, CurrentTime);
    XSync(x_, False);
  }
  // Letters and digits.
  void Type(const std::string& text) {
    for (char c : text) Key(static_cast<KeySym>(c));
  }
  // Waits until the window manager has handled everything sent to it so far: it answers a request
  // for the frame of a window of this desktop's own, which comes after them.
  void Settle() {
    if (!probe_) probe_ = XCreateSimpleWindow(x_, Root(), 0, 0, 1, 1, 0, 0, 0);
    XDeleteProperty(x_, probe_, Intern("_NET_FRAME_EXTENTS"));
    SendToRoot(probe_, "_NET_REQUEST_FRAME_EXTENTS", {});
    if (!WaitUntil([&] { return FrameExtents(probe_).size() == 4; }, 30s))
      TellFailedWait("the window manager to answer");
  }
  // ------------------------------------------------------------------ settled states
  //
  // A step sends its input only once the state it needs holds: the window shown where the input
  // goes and nothing above it there, the window manager and the program done with everything sent
  // before, and for keys the window active and focused for good. The window manager settles the
  // focus after a window has come (it focuses new windows) and the program may ask for it: after
  // a window that takes the focus has come, wait until it has it before acting on another one.

  // The process of a window (its _NET_WM_PID); 0 when it tells none.
  pid_t PidOf(Window w) {
    const auto pid = Longs(w, "_NET_WM_PID", XA_CARDINAL);
    return pid.empty() ? 0 : static_cast<pid_t>(pid[0]);
  }
  bool Exists(Window w) {
    XWindowAttributes a{};
    return w != 0 && XGetWindowAttributes(x_, w, &a) != 0;
  }
  bool Viewable(Window w) {
    XWindowAttributes a{};
    return w != 0 && XGetWindowAttributes(x_, w, &a) && a.map_state == IsViewable;
  }
  // Whether the X input focus, where keys go, is on the window or a window inside it.
  bool HasInputFocus(Window w) {
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(x_, &focus, &revert);
    return IsWithin(focus, w);
  }
  // The window manager names it the active window and the keys go to it.
  bool Focused(Window w) { return w != 0 && Active() == w && HasInputFocus(w); }
  // The deepest window shown at a point of the screen: what a click there reaches.
  Window WindowAt(int x, int y) {
    Window at = Root(), child = 0;
    int cx = 0, cy = 0;
    while (XTranslateCoordinates(x_, Root(), at, x, y, &cx, &cy, &child) && child) at = child;
    return at;
  }
  // Whether the point of the window's client area is on it, with no other window above it there.
  bool Uncovered(Window w, int x, int y) {
    const Rect r = ClientRect(w);
    return x >= 0 && y >= 0 && x < r.width && y < r.height &&
           IsWithin(WindowAt(r.x + x, r.y + y), w);
  }

  // Waits until the program of the window has handled every event sent to it so far: it answers
  // a ping (_NET_WM_PING) to the root window, and the ping comes after them. Twice, so that what
  // it put off to its next turn of the event loop is done too. False when the window went first.
  bool Ping(Window w) {
    for (int turn = 0; turn < 2; ++turn)
      if (!PingOnce(w)) return false;
    return true;
  }
  // Waits until the window manager and the program of the window have handled everything sent so
  // far, and the window manager what the program asked for meanwhile.
  void Quiet(Window w) {
    Settle();
    if (Ping(w)) Settle();
  }
  // Waits until the window is active and focused and stays so once the window manager and its
  // program have handled everything sent so far.
  bool WaitFocused(Window w, std::chrono::milliseconds limit = 30s) {
    return WaitUntil(
               [&] {
                 if (!Focused(w)) return false;
                 Quiet(w);
                 return Focused(w);
               },
               limit) ||
           TellFailedWait("window " + Name(w) + " to have the focus");
  }
  // Waits for a window that takes the focus when it comes, and for it to have it; 0 when it does
  // not come or does not get the focus.
  Window WaitForFocused(const std::string& title, Window except = 0) {
    const Window w = WaitFor(title, except);
    return w && WaitFocused(w) ? w : 0;
  }
  // Waits until the window is shown and settled with the point of its client area on it.
  bool WaitClickable(Window w, int x, int y, std::chrono::milliseconds limit = 30s) {
    return WaitUntil(
               [&] {
                 if (!Viewable(w)) return false;
                 Quiet(w);
                 return Viewable(w) && Uncovered(w, x, y);
               },
               limit) ||
           TellFailedWait("window " + Name(w) + " to be shown and clear at " + std::to_string(x) +
                          "," + std::to_string(y));
  }

  // A click on a point of the window's client area once it is clickable there; on return the
  // window manager and the program have handled it. False, with nothing sent, when the point never
  // became clickable.
  bool ClickIn(Window w, int x, int y, unsigned int button = Button1) {
    return ActAt(w, x, y, [&](int sx, int sy) { Click(sx, sy, button); });
  }
  // The window manager takes each press first (it focuses and raises the window on a press,
  // through a grab of its own) and passes it on before it takes the next one: it is waited for
  // once for each press before the program is.
  bool DoubleClickIn(Window w, int x, int y) {
    return ActAt(w, x, y, [&](int sx, int sy) {
      DoubleClick(sx, sy);
      Settle();
    });
  }
  // The pointer brought to rest on a point of the window's client area.
  bool MoveIn(Window w, int x, int y) {
    return ActAt(w, x, y, [&](int sx, int sy) { MoveTo(sx, sy); });
  }
  // Keys sent only to a window that is active and focused for good; on return the program has
  // handled them (or the window went with them). False, with nothing sent, when it never had the
  // focus.
  bool KeyIn(Window w, KeySym key) {
    return SendToFocused(w, [&] { Key(key); });
  }
  bool ChordIn(Window w, KeySym modifier, KeySym key) {
    return SendToFocused(w, [&] { Chord(modifier, key); });
  }
  bool TypeIn(Window w, const std::string& text) {
    return SendToFocused(w, [&] { Type(text); });
  }
  // Looks at the desktop frozen: the X server does nothing any other client asks until `look`
  // returns, so that what it sees of a window that is about to go holds together.
  template <class Look>
  auto Frozen(Look look) {
    XGrabServer(x_);
    XSync(x_, False);
    struct Thaw {
      Display* x;
      ~Thaw() {
        XUngrabServer(x);
        XSync(x, False);
      }
    } thaw{x_};
    return look();
  }

  // Asks the window manager to make the window the active one, raised, as a taskbar does.
  void AskToActivate(Window w) { SendToRoot(w, "_NET_ACTIVE_WINDOW", {2, CurrentTime, 0}); }
  // Asks the window manager to minimise the window, as its minimise button or a taskbar does.
  void AskToMinimise(Window w) {
    XIconifyWindow(x_, w, DefaultScreen(x_));
    XSync(x_, False);
  }
  // Asks the window manager to show a minimised window again, as a taskbar does: it activates it.
  void AskToRestore(Window w) { SendToRoot(w, "_NET_ACTIVE_WINDOW", {2, CurrentTime, 0}); }
  // Covers the window's client area with a window above every other and takes it away again, as
  // when a window over it closes: the X server has the window draw what was covered.
  void CoverAndUncover(Window w) {
    const Rect r = ClientRect(w);
    XSetWindowAttributes a{};
    a.override_redirect = True;
    a.background_pixel = BlackPixel(x_, DefaultScreen(x_));
    const Window cover = XCreateWindow(
        x_, Root(), r.x, r.y, static_cast<unsigned>(r.width), static_cast<unsigned>(r.height), 0,
        CopyFromParent, InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &a);
    XMapRaised(x_, cover);
    XSync(x_, False);
    XDestroyWindow(x_, cover);
    XSync(x_, False);
  }
  // Asks the window manager to maximise the window, as its maximise button or a taskbar does.
  void AskToMaximise(Window w) {
    const long add = 1;
    SendToRoot(w, "_NET_WM_STATE",
               {add, static_cast<long>(Intern("_NET_WM_STATE_MAXIMIZED_HORZ")),
                static_cast<long>(Intern("_NET_WM_STATE_MAXIMIZED_VERT")), 1});
  }
  // Asks the window manager to close the window, as its close command or a taskbar does: it sends
  // the window WM_DELETE_WINDOW.
  void AskToClose(Window w) { SendToRoot(w, "_NET_CLOSE_WINDOW", {CurrentTime, 1}); }
  // Waits until the window manager has changed WM_STATE on the window (watching from before the
  // request that changes it), or the limit has passed.
  class StateWatch {
   public:
    StateWatch(WindowManagerDesktop& desktop, Window w) : d_(desktop), w_(w) {
      XSelectInput(d_.x_, w_, PropertyChangeMask | StructureNotifyMask);
      XSync(d_.x_, False);
    }
    StateWatch(const StateWatch&) = delete;
    StateWatch& operator=(const StateWatch&) = delete;
    ~StateWatch() { XSelectInput(d_.x_, w_, NoEventMask); }
    bool WaitForChange() {
      const ::Atom state = d_.Intern("WM_STATE");
      return WaitUntil(
                 [&] {
                   XEvent e;
                   while (
                       XCheckWindowEvent(d_.x_, w_, PropertyChangeMask | StructureNotifyMask, &e))
                     if (e.type == PropertyNotify && e.xproperty.atom == state) return true;
                   return false;
                 },
                 30s) ||
             d_.TellFailedWait("the window manager to change WM_STATE of window " + d_.Name(w_));
    }

   private:
    WindowManagerDesktop& d_;
    Window w_;
  };

  // ------------------------------------------------------------------ what is on the display
  //
  // A wait for a window that fails writes what is on the display to standard error, so that a
  // failure that comes once in a hundred runs tells what happened.

  // The programs whose state and windows the report shows, asked for when it is written.
  void ReportPrograms(std::function<std::vector<RealProgram*>()> programs) {
    programs_ = std::move(programs);
  }
  // Whether each program runs or how it ended, with its windows (shown or not, managed or not);
  // whether the window manager runs; the windows it manages, bottom to top; the active window and
  // the input focus.
  std::string Report() {
    std::ostringstream out;
    out << "on display " << display_ << ":\n";
    for (RealProgram* p : programs_ ? programs_() : std::vector<RealProgram*>{}) {
      out << "  " << p->Name() << " (pid " << p->Pid()
          << "): " << (p->Running() ? "running" : p->Ending()) << "\n";
      for (Window w : WindowsOf(p->Pid())) out << "    " << Describe(w) << "\n";
    }
    out << "  openbox: "
        << (!windowManager_             ? "not started"
            : windowManager_->Running() ? "running"
                                        : windowManager_->Ending())
        << (WindowManagerName() == "Openbox" ? "" : ", not named as the window manager") << "\n";
    out << "  managed, bottom to top:\n";
    for (Window w : Stacking()) out << "    " << Describe(w) << ", pid " << PidOf(w) << "\n";
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(x_, &focus, &revert);
    out << "  active: " << Name(Active()) << ", input focus: " << Name(focus) << "\n";
    return out.str();
  }
  // Writes what was waited for in vain and the report; false, for the wait to return.
  bool TellFailedWait(const std::string& what) {
    std::cerr << "waited in vain for " << what << "\n" << Report() << std::flush;
    return false;
  }
  // A window's id and title, as a report names it.
  std::string Name(Window w) {
    std::ostringstream out;
    out << "0x" << std::hex << w;
    if (w != 0 && w != PointerRoot) out << " \"" << Title(w) << "\"";
    return out.str();
  }

 private:
  // Acts on the screen point of a point of the window's client area once it is clickable there,
  // then waits until the window manager and the program have handled it.
  bool ActAt(Window w, int x, int y, const std::function<void(int, int)>& act) {
    if (!WaitClickable(w, x, y)) return false;
    const Rect r = ClientRect(w);
    act(r.x + x, r.y + y);
    Quiet(w);
    return true;
  }
  // Sends keys once the window is focused for good, then waits until the program has handled them.
  bool SendToFocused(Window w, const std::function<void()>& send) {
    if (!WaitFocused(w)) return false;
    send();
    Quiet(w);
    return true;
  }
  Window Root() { return DefaultRootWindow(x_); }
  // A window's subwindows, bottom to top.
  std::vector<Window> Children(Window w) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    std::vector<Window> all;
    if (XQueryTree(x_, w, &root, &parent, &children, &count))
      all.assign(children, children + count);
    if (children) XFree(children);
    return all;
  }
  // Whether `inner` is `outer` or a window inside it.
  bool IsWithin(Window inner, Window outer) {
    for (Window w = inner; w != 0 && w != PointerRoot;) {
      if (w == outer) return true;
      Window root = 0, parent = 0, *children = nullptr;
      unsigned int count = 0;
      if (!XQueryTree(x_, w, &root, &parent, &children, &count)) return false;
      if (children) XFree(children);
      if (w == root) return false;
      w = parent;
    }
    return false;
  }
  // One ping on a connection of its own, which hears the answers to the root window only while
  // it waits for one.
  bool PingOnce(Window w) {
    if (!pings_ && !(pings_ = XOpenDisplay(display_.c_str()))) return false;
    const Window root = DefaultRootWindow(pings_);
    const ::Atom protocols = XInternAtom(pings_, "WM_PROTOCOLS", False);
    const ::Atom ping = XInternAtom(pings_, "_NET_WM_PING", False);
    const long stamp = 0x3F000000L + ++pingCount_;
    // The answer goes to the root window for those who hear its structure or its children's.
    XSelectInput(pings_, root, StructureNotifyMask | SubstructureNotifyMask);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = protocols;
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(ping);
    e.xclient.data.l[1] = stamp;
    e.xclient.data.l[2] = static_cast<long>(w);
    XSendEvent(pings_, w, False, NoEventMask, &e);
    XSync(pings_, False);
    bool answered = false;
    const auto until = std::chrono::steady_clock::now() + 30s;
    while (!answered && Exists(w) && std::chrono::steady_clock::now() < until) {
      pollfd ready{ConnectionNumber(pings_), POLLIN, 0};
      if (!XPending(pings_)) ::poll(&ready, 1, 20);
      while (!answered && XPending(pings_)) {
        XEvent got;
        XNextEvent(pings_, &got);
        answered = got.type == ClientMessage && got.xclient.message_type == protocols &&
                   static_cast<::Atom>(got.xclient.data.l[0]) == ping &&
                   got.xclient.data.l[1] == stamp;
      }
    }
    XSelectInput(pings_, root, NoEventMask);
    XSync(pings_, False);
    while (XPending(pings_)) {
      XEvent drop;
      XNextEvent(pings_, &drop);
    }
    if (!answered && Exists(w)) TellFailedWait("the program of window " + Name(w) + " to answer");
    return answered;
  }
  ::Atom Intern(const char* name) { return XInternAtom(x_, name, False); }
  // The windows of a process, wherever they are in the tree of windows.
  std::vector<Window> WindowsOf(pid_t pid) {
    std::vector<Window> found, todo = {Root()};
    while (!todo.empty()) {
      const Window w = todo.back();
      todo.pop_back();
      if (w != Root() && PidOf(w) == pid) found.push_back(w);
      Window root = 0, parent = 0, *children = nullptr;
      unsigned int count = 0;
      if (!XQueryTree(x_, w, &root, &parent, &children, &count)) continue;
      todo.insert(todo.end(), children, children + count);
      if (children) XFree(children);
    }
    return found;
  }
  // A window's name, whether it is shown (its map state) and WM_STATE.
  std::string Describe(Window w) {
    XWindowAttributes a{};
    const char* shown = !XGetWindowAttributes(x_, w, &a) ? "gone"
                        : a.map_state == IsViewable      ? "viewable"
                        : a.map_state == IsUnviewable    ? "mapped in an unmapped window"
                                                         : "unmapped";
    const auto state = Longs(w, "WM_STATE", Intern("WM_STATE"));
    const char* managed = state.empty()                ? "no WM_STATE"
                          : state[0] == NormalState    ? "WM_STATE normal"
                          : state[0] == IconicState    ? "WM_STATE iconic"
                          : state[0] == WithdrawnState ? "WM_STATE withdrawn"
                                                       : "WM_STATE unknown";
    return Name(w) + ", " + shown + ", " + managed;
  }
  // A request about window `w` to the window manager, as pagers and taskbars send it.
  void SendToRoot(Window w, const char* type, const std::vector<long>& data) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = Intern(type);
    e.xclient.format = 32;
    for (size_t i = 0; i < data.size() && i < 5; ++i) e.xclient.data.l[i] = data[i];
    XSendEvent(x_, Root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XSync(x_, False);
  }

  std::vector<long> Longs(Window w, const char* property, ::Atom type) {
    ::Atom actual = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<long> out;
    if (XGetWindowProperty(x_, w, Intern(property), 0, 1024, False, type, &actual, &format, &count,
                           &after, &data) == Success &&
        data && format == 32) {
      const auto* values = reinterpret_cast<const long*>(data);
      out.assign(values, values + count);
    }
    if (data) XFree(data);
    return out;
  }
  std::vector<Window> Windows(Window w, const char* property) {
    std::vector<Window> out;
    for (long v : Longs(w, property, XA_WINDOW)) out.push_back(static_cast<Window>(v));
    return out;
  }
  std::string Text(Window w, const char* property, ::Atom type) {
    ::Atom actual = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string out;
    if (XGetWindowProperty(x_, w, Intern(property), 0, 1024, False, type, &actual, &format, &count,
                           &after, &data) == Success &&
        data && format == 8)
      out.assign(reinterpret_cast<const char*>(data), count);
    if (data) XFree(data);
    return out;
  }
  // The name the window manager gives itself on its check window.
  std::string WindowManagerName() {
    const auto check = Windows(Root(), "_NET_SUPPORTING_WM_CHECK");
    if (check.empty()) return {};
    const auto self = Windows(check[0], "_NET_SUPPORTING_WM_CHECK");
    if (self.empty() || self[0] != check[0]) return {};
    return Text(check[0], "_NET_WM_NAME", Intern("UTF8_STRING"));
  }

  std::filesystem::path folder_;
  std::unique_ptr<VirtualDisplay> server_;
  std::unique_ptr<RealProgram> windowManager_;
  std::function<std::vector<RealProgram*>()> programs_;
  std::string display_;
  Display* x_ = nullptr;
  Window probe_ = 0;
  Display* pings_ = nullptr;
  long pingCount_ = 0;
  std::string problem_;
};

}  // namespace orvenda::test
