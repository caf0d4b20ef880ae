// Line-list files as read from disk: any bytes give items that hold no line end and write back
// as the bytes of their lines.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "desktop/linelist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  size_t lineBytes = 0;
  for (const std::string& item : orvenda::desktop::SplitLineList(bytes)) {
    const std::string gbk = orvenda::desktop::Utf8ToGbk(item);
    if (gbk.find_first_of("\r\n") != std::string::npos) std::abort();
    lineBytes += gbk.size();
  }
  if (lineBytes > size) std::abort();
  return 0;
}
