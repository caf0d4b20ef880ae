// The order in which a program tries its session manager's addresses: this machine's sockets
// first, so that no name is looked up while a local address answers.
#include <gtest/gtest.h>

#include <string>

#include "qtview/session_address.h"

namespace orvenda::view_test {
namespace {

using qtview::LocalAddressesFirst;

TEST(SessionManagerAddresses, LocalOnesComeFirstEachInTheListsOrder) {
  const struct {
    const char* name;
    std::string list, ordered;
  } cases[] = {
      {"as a libICE manager publishes them",
       "local/vm:@/tmp/.ICE-unix/7,unix/vm:/tmp/.ICE-unix/7,inet6/vm:39725,inet/vm:39311",
       "local/vm:@/tmp/.ICE-unix/7,unix/vm:/tmp/.ICE-unix/7,inet6/vm:39725,inet/vm:39311"},
      {"network addresses before local ones",
       "inet6/vm:39725,tcp/vm:1,local/vm:@/tmp/.ICE-unix/7,inet/vm:2,UNIX/vm:/tmp/.ICE-unix/7",
       "local/vm:@/tmp/.ICE-unix/7,UNIX/vm:/tmp/.ICE-unix/7,inet6/vm:39725,tcp/vm:1,inet/vm:2"},
      {"without a transport: no host is local, a host is tcp",
       "vm:1,:/tmp/.ICE-unix/7,/vm:2,/:/tmp/a", ":/tmp/.ICE-unix/7,/:/tmp/a,vm:1,/vm:2"},
      {"addresses of other transports or written wrongly stay, after the local ones",
       "decnet/host::0,nothing,local/:/tmp/a", "local/:/tmp/a,decnet/host::0,nothing"},
      {"one address", "tcp/vm:1", "tcp/vm:1"},
      {"an empty list", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(LocalAddressesFirst(c.list), c.ordered) << c.name;
}

}  // namespace
}  // namespace orvenda::view_test
