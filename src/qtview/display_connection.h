// The program's connection to the X server, as the session sees it: whether it has broken (the
// server has gone), and the mark a client of the session puts on the client leader of its windows.
// On X11 the view's parts also take the connection and its atoms from here. Nothing of it is
// there where the platform is not X11.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct xcb_connection_t;

namespace orvenda::qtview {

// X11: the program's connection to the X server; nullptr where the platform is not X11.
xcb_connection_t* X11Connection();
// X11: the atom of the name on the connection; 0 (XCB_ATOM_NONE) when the server does not answer.
uint32_t Atom(xcb_connection_t* c, std::string_view name);

// X11: whether the connection to the X server has broken (the server has gone); false where the
// platform is not X11.
bool DisplayConnectionBroken();

// X11: the client leader window of the program's windows is marked with the session manager's
// id of the program (SM_CLIENT_ID), as a client of the session marks it; nothing where the
// platform is not X11.
void MarkSessionClient(const std::string& clientId);

}  // namespace orvenda::qtview
