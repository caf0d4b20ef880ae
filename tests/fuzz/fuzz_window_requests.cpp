// The window directory's request lines, as another process may send them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "desktop/windowdirectory_socket.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using orvenda::desktop::SocketWindowDirectory;
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  const SocketWindowDirectory::Request request = SocketWindowDirectory::ParseRequest(line);
  if (request.kind == SocketWindowDirectory::Request::Kind::Close) {
    // A handle taken is exactly the number sent, leading zeros aside.
    std::string digits(line.substr(6));
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    if (std::to_string(request.handle) != digits) std::abort();
  }
  if (request.kind == SocketWindowDirectory::Request::Kind::CloseCaption &&
      request.caption != line.substr(14))
    std::abort();
  if (const auto number = SocketWindowDirectory::ParseNumber(line)) {
    if (line.empty() || line.find_first_not_of("0123456789") != std::string_view::npos)
      std::abort();
  }
  return 0;
}
