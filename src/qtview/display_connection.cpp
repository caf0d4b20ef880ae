/*
 * Reaches the X server through the xcb connection Qt already holds, when the build has xcb and Qt
 * runs on X11; otherwise every function answers as if there were no server. X11Connection is the
 * entry point the other functions use. Atom interns names on that connection,
 * DisplayConnectionBroken asks it for an error, and MarkSessionClient finds Qt's client leader
 * through a throwaway window and writes the session id onto it.
 */
#include "qtview/display_connection.h"

#include <QGuiApplication>
#include <QWindow>

#ifdef ORV_WITH_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace orvenda::qtview {

#ifdef ORV_WITH_XCB
xcb_connection_t* X11Connection() {
  if (!qGuiApp) return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

uint32_t Atom(xcb_connection_t* c, std::string_view name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, static_cast<uint16_t>(name.size()), name.data()), nullptr);
  // A failed request gives a null reply. The reply xcb allocates is released with free once its
  // atom has been copied out.
  if (!reply) return XCB_ATOM_NONE;
  const xcb_atom_t atom = reply->atom;
  std::free(reply);
  return atom;
}
#else
xcb_connection_t* X11Connection() { return nullptr; }
uint32_t Atom(xcb_connection_t*, std::string_view) { return 0; }
#endif

bool DisplayConnectionBroken() {
#ifdef ORV_WITH_XCB
  if (xcb_connection_t* c = X11Connection()) return xcb_connection_has_error(c) != 0;
#endif
  return false;
}

void MarkSessionClient(const std::string& clientId) {
#ifdef ORV_WITH_XCB
  xcb_connection_t* c = X11Connection();
  if (!c || clientId.empty()) return;
  // Every window of the program names Qt's client leader; a window made and let go again tells
  // which it is.
  QWindow probe;
  probe.create();
  const auto window = static_cast<xcb_window_t>(probe.winId());
  const xcb_atom_t leaderAtom = Atom(c, "WM_CLIENT_LEADER");
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      c, xcb_get_property(c, 0, window, leaderAtom, XCB_ATOM_WINDOW, 0, 1), nullptr);
  xcb_window_t leader = XCB_WINDOW_NONE;
  // Only a single 32-bit window id is accepted; any other format or length leaves leader at NONE,
  // and then nothing is marked.
  if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 4)
    leader = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
  std::free(reply);
  if (leader == XCB_WINDOW_NONE) return;
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, leader, Atom(c, "SM_CLIENT_ID"), XCB_ATOM_STRING, 8,
                      static_cast<uint32_t>(clientId.size()), clientId.data());
  xcb_flush(c);
#else
  (void)clientId;
#endif
}

}  // namespace orvenda::qtview
