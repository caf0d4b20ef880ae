// GBK text both ways: any bytes read as GBK must write back as the same bytes, and any text
// written as GBK must convert without failing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "desktop/linelist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (orvenda::desktop::Utf8ToGbk(orvenda::desktop::GbkToUtf8(bytes)) != bytes) std::abort();
  (void)orvenda::desktop::Utf8ToGbk(bytes);
  return 0;
}
