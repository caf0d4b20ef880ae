// The frame around a window as its design names it: the window flags, the Motif hints that ask the
// window manager for exactly the design's title bar, border and buttons, the owner a window is
// shown over, the window states the design offers no button for, which the window refuses, and
// the window manager's close request for a window that a box blocks.
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QWindow>

#include "qtview/display_connection.h"
#include "qtview/form_view.h"
#include "qtview/form_view_parts.h"

#ifdef ORV_WITH_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace orvenda::qtview {

FrameDesign FrameOf(const forms::Form& form) {
  using BS = forms::BorderStyle;
  const auto& l = form.Peek();
  FrameDesign f;
  f.framed = l.borderStyle != BS::None;
  f.titleBar = form.HasTitleBar();
  f.tool = l.borderStyle == BS::FixedToolWindow || l.borderStyle == BS::SizableToolWindow;
  // A window that holds its size has the sizing border of its design, but nothing to size it by.
  f.sizable =
      (l.borderStyle == BS::Sizable || l.borderStyle == BS::SizableToolWindow) && !l.fixedSize;
  f.closeBox = f.titleBar && l.controlBox;
  // A tool window's small title bar and a fixed dialog's have the close box only.
  const bool buttons = f.closeBox && !f.tool && l.borderStyle != BS::FixedDialog;
  f.minButton = buttons && l.minButton;
  f.maxButton = buttons && l.maxButton;
  return f;
}

Qt::WindowFlags WindowFlagsFor(const forms::Form& form, bool popUp) {
  const auto& l = form.Peek();
  const FrameDesign frame = FrameOf(form);
  // A window without a taskbar entry is a tool window to the window system.
  Qt::WindowFlags f = (frame.tool || !l.showInTaskbar) ? Qt::Tool : Qt::Window;
  if (!frame.framed) {
    f |= Qt::FramelessWindowHint;
  } else {
    // Without a title bar Qt asks for no frame at all; the frame hints then ask for the border.
    f |= Qt::CustomizeWindowHint;
    if (frame.titleBar) f |= Qt::WindowTitleHint;
    if (frame.closeBox) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (frame.minButton) f |= Qt::WindowMinimizeButtonHint;
    if (frame.maxButton) f |= Qt::WindowMaximizeButtonHint;
  }
  if (l.topMost) f |= Qt::WindowStaysOnTopHint;
  if (popUp) f |= Qt::WindowDoesNotAcceptFocus;
  return f;
}

#ifdef ORV_WITH_XCB
namespace {

// The Motif window manager hints: which of the fields are given, what the window lets a person
// do, and what the frame shows.
enum : uint32_t { kGivesFunctions = 1, kGivesDecorations = 2 };
enum : uint32_t { kResize = 2, kMove = 4, kMinimise = 8, kMaximise = 16, kClose = 32 };
enum : uint32_t {
  kBorder = 2,
  kResizeHandles = 4,
  kTitle = 8,
  kMenu = 16,
  kMinimiseButton = 32,
  kMaximiseButton = 64
};

// The atoms the view uses, interned once for the program's connection.
struct Atoms {
  xcb_atom_t motifHints, supported, moveResize;
};
const Atoms& AtomsOf(xcb_connection_t* c) {
  static xcb_connection_t* known = nullptr;
  static Atoms atoms{};
  if (known != c) {
    known = c;
    atoms = {Atom(c, "_MOTIF_WM_HINTS"), Atom(c, "_NET_SUPPORTED"), Atom(c, "_NET_WM_MOVERESIZE")};
  }
  return atoms;
}

// Whether the window manager of the root window says it moves windows on request.
bool SupportsMoveRequests(xcb_connection_t* c, xcb_window_t root) {
  const Atoms& a = AtomsOf(c);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      c, xcb_get_property(c, 0, root, a.supported, XCB_ATOM_ATOM, 0, 4096), nullptr);
  if (!reply) return false;
  bool found = false;
  if (reply->format == 32) {
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    const int n = xcb_get_property_value_length(reply) / 4;
    for (int i = 0; i < n && !found; ++i) found = atoms[i] == a.moveResize;
  }
  std::free(reply);
  return found;
}

// Qt drops the window manager's close request for a window that a modal box or dialog blocks.
// The request goes to the window all the same, from the event loop (the box's own, while it is
// open); the model keeps it until the box is answered.
class CloseRequestFilter : public QAbstractNativeEventFilter {
 public:
  explicit CloseRequestFilter(xcb_connection_t* c)
      : protocols_(Atom(c, "WM_PROTOCOLS")), deleteWindow_(Atom(c, "WM_DELETE_WINDOW")) {}

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    QWindow* modal = QGuiApplication::modalWindow();
    if (!modal || type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
    const auto* m = reinterpret_cast<const xcb_client_message_event_t*>(event);
    if (m->format != 32 || m->type != protocols_ || m->data.data32[0] != deleteWindow_)
      return false;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* view = dynamic_cast<FormView*>(w);
      if (!view || view->internalWinId() != m->window) continue;
      if (view->windowHandle() == modal) return false;
      QMetaObject::invokeMethod(
          view, [view] { view->CloseRequested(); }, Qt::QueuedConnection);
      return true;
    }
    return false;
  }

 private:
  xcb_atom_t protocols_, deleteWindow_;
};

}  // namespace
#endif

std::unique_ptr<QAbstractNativeEventFilter> BlockedCloseRequests() {
#ifdef ORV_WITH_XCB
  if (xcb_connection_t* c = X11Connection()) return std::make_unique<CloseRequestFilter>(c);
#endif
  return nullptr;
}

void FormView::ApplyFrameHints() {
#ifdef ORV_WITH_XCB
  if (mode_ == Mode::Offscreen || !testAttribute(Qt::WA_WState_Created)) return;
  xcb_connection_t* c = X11Connection();
  const FrameDesign f = FrameOf(*form_);
  if (!c || !f.framed) return;  // a borderless window keeps Qt's: no frame
  const xcb_atom_t atom = AtomsOf(c).motifHints;
  if (atom == XCB_ATOM_NONE) return;
  uint32_t functions = kMove, decorations = kBorder;
  if (f.sizable) {
    functions |= kResize;
    decorations |= kResizeHandles;
  }
  if (f.titleBar) decorations |= kTitle;
  if (f.closeBox) {
    functions |= kClose;
    decorations |= kMenu;
  }
  if (f.minButton) {
    functions |= kMinimise;
    decorations |= kMinimiseButton;
  }
  if (f.maxButton) {
    functions |= kMaximise;
    decorations |= kMaximiseButton;
  }
  const uint32_t hints[5] = {kGivesFunctions | kGivesDecorations, functions, decorations, 0, 0};
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(winId()), atom, atom, 32,
                      5, hints);
  xcb_flush(c);
#endif
}

bool FormView::WindowManagerMove(QPoint press) {
#ifdef ORV_WITH_XCB
  xcb_connection_t* c = X11Connection();
  if (!c || mode_ == Mode::Offscreen || !testAttribute(Qt::WA_WState_Created)) return false;
  const auto window = static_cast<xcb_window_t>(winId());
  xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
  if (!tree) return false;
  const xcb_window_t root = tree->root;
  std::free(tree);
  if (!SupportsMoveRequests(c, root)) return false;
  const QPoint at = press * devicePixelRatio();
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = AtomsOf(c).moveResize;
  message.data.data32[0] = static_cast<uint32_t>(at.x());
  message.data.data32[1] = static_cast<uint32_t>(at.y());
  message.data.data32[2] = 8;  // move
  message.data.data32[3] = XCB_BUTTON_INDEX_1;
  message.data.data32[4] = 1;  // asked by the program
  // The pointer is the window manager's from here on, until the button is let go.
  xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
  xcb_send_event(c, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(c);
  return true;
#else
  (void)press;
  return false;
#endif
}

void FormView::SetOwner(FormView* owner) { owner_ = owner == this ? nullptr : owner; }

void FormView::ShowFramed() {
  if (mode_ == Mode::OnScreen) {
    // The window exists on the window system from here on: its owner and its frame are known to
    // the window manager before it is mapped.
    winId();
    if (QWindow* window = windowHandle()) {
      QWindow* owner = owner_ && owner_->isVisible() ? owner_->windowHandle() : nullptr;
      window->setTransientParent(owner);
      window->installEventFilter(this);  // told when it is shown again (eventFilter)
    }
    ApplyFrameHints();
  }
  show();
}

bool FormView::FollowsOwnerDown() const { return owner_ && owner_->isMinimized(); }

bool FormView::RefusedState(forms::WindowState s) {
  const FrameDesign f = FrameOf(*form_);
  if ((s == forms::WindowState::Minimized && f.minButton) ||
      (s == forms::WindowState::Maximized && f.maxButton) || s == forms::WindowState::Normal)
    return false;
  // Gone to the taskbar with its owner: it comes back with it; the program is told nothing.
  if (s == forms::WindowState::Minimized && FollowsOwnerDown()) return true;
  // Put back as the program holds it, once the window manager is done with it.
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (Gone() || !isVisible()) return;
        switch (form_->Peek().windowState) {
          case forms::WindowState::Minimized:
            if (!isMinimized()) showMinimized();
            break;
          case forms::WindowState::Maximized:
            if (!isMaximized()) showMaximized();
            break;
          case forms::WindowState::Normal:
            if (isMinimized() || isMaximized()) showNormal();
            break;
        }
      },
      Qt::QueuedConnection);
  return true;
}

}  // namespace orvenda::qtview
