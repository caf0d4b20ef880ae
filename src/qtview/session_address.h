// The addresses of the session manager that answer. SESSION_MANAGER lists the manager's addresses
// (ICE network ids, "local/host:/tmp/.ICE-unix/N", "unix/host:path", "tcp/host:port", separated by
// commas), and libICE tries them in turn when the program connects. It sleeps a second after each
// try that the transport says may work later, on the program's thread before any window shows: a
// local address whose abstract name is refused once, a TCP port that refuses up to six times; and
// once an abstract name was refused, it tries no abstract name again in the process, so that a
// live manager listed behind a dead local address is reached only at its file, if at all. A
// variable left from a manager that has gone would hold the start back by seconds, and every
// program started from it inherits the variable. So the program tries the addresses itself first,
// without waiting, and hands libICE only those that took a connection.
#pragma once

#include <chrono>
#include <string>

namespace orvenda::qtview {

// How long the addresses of a list are tried, in all.
inline constexpr std::chrono::milliseconds kManagerAddressLimit{50};

// The addresses of the list that take a connection within `limit` (all are tried at once), in the
// list's order and written as the list writes them, separated by commas; empty when none does.
// Each is tried as libICE's transports would connect to it: a local/ address at its abstract name
// and at its file, a unix/ address at its file only (a port that is no full path names a file in
// /tmp/.ICE-unix/, a port "@name" the abstract name "name"), a tcp/ address (inet/ for IPv4 only,
// inet6/ for IPv6 only) at every address its host resolves to. The host of a local or unix address
// is not looked at (libICE refuses one of another machine without waiting). An address of another
// transport, or one written wrongly, answers nothing. The connections made are closed at once.
std::string AnsweringAddresses(const std::string& list,
                               std::chrono::milliseconds limit = kManagerAddressLimit);

}  // namespace orvenda::qtview
