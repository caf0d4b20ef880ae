// Line-list files as read from disk: any bytes give items that hold no line end and write back
// as the bytes of their lines, each line then ended by CR LF.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "desktop/linelist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The file as the programs write it back: every line end CR LF, the last line ended too.
  std::string expected;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r' || c == '\n') {
      expected += "\r\n";
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      expected += c;
    }
  }
  if (!bytes.empty() && bytes.back() != '\r' && bytes.back() != '\n') expected += "\r\n";

  std::string written;
  for (const std::string& item : orvenda::desktop::SplitLineList(bytes)) {
    const std::string gbk = orvenda::desktop::Utf8ToGbk(item);
    if (gbk.find_first_of("\r\n") != std::string::npos) std::abort();
    written += gbk + "\r\n";
  }
  if (written != expected) std::abort();
  return 0;
}
