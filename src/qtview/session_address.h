// The order in which a program tries the addresses of its session manager. SESSION_MANAGER lists
// the manager's addresses (ICE network ids such as "local/host:@/tmp/.ICE-unix/N",
// "unix/host:/tmp/.ICE-unix/N", "inet6/host:port", "tcp/host:port", separated by commas), and
// libICE tries them in turn until one takes the connection. An address of this machine's own
// sockets needs no name looked up, where a network address has its host looked up (over DNS when
// the host is no name of the system's own files) before it is tried.
#pragma once

#include <string>

namespace orvenda::qtview {

// The list with its local addresses (the local and unix transports', and an address without
// a transport or host, which libICE takes as local) first, each group in the list's order and
// every address written as the list writes it; so a manager that answers at a local address is
// reached without a name looked up.
std::string LocalAddressesFirst(const std::string& list);

}  // namespace orvenda::qtview
