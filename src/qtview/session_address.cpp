#include "qtview/session_address.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

namespace orvenda::qtview {

namespace {

// Whether libICE's transports take the address as one of this machine's sockets. An address is
// "protocol/host:port", the protocol ending at a slash before the first colon; without a
// protocol, one without a host is local and one with a host tcp.
bool IsLocal(std::string_view address) {
  const size_t slash = address.find_first_of("/:");
  std::string_view protocol;
  if (slash != std::string_view::npos && address[slash] == '/') {
    protocol = address.substr(0, slash);
    address.remove_prefix(slash + 1);
  }
  if (protocol.empty()) return address.starts_with(':');
  std::string lower(protocol);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower == "local" || lower == "unix";
}

}  // namespace

std::string LocalAddressesFirst(const std::string& list) {
  std::vector<std::string_view> addresses;
  for (std::string_view rest = list; !rest.empty();) {
    const size_t comma = rest.find(',');
    addresses.push_back(rest.substr(0, comma));
    rest.remove_prefix(comma == std::string_view::npos ? rest.size() : comma + 1);
  }
  std::stable_partition(addresses.begin(), addresses.end(), IsLocal);
  std::string ordered;
  for (std::string_view address : addresses) {
    if (!ordered.empty()) ordered += ',';
    ordered += address;
  }
  return ordered;
}

}  // namespace orvenda::qtview
