// GBK text both ways: any bytes read as GBK must write back as the same bytes, and any text a
// person can type (valid UTF-8) must be written as its own characters, reading back as typed
// (a character that no bytes hold as '?'), never gaining or losing a line end.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/text.h"
#include "desktop/linelist.h"

namespace {

size_t LineEnds(std::string_view text) {
  size_t n = 0;
  for (char c : text) n += (c == '\r' || c == '\n') ? 1 : 0;
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using orvenda::desktop::GbkToUtf8;
  using orvenda::desktop::Utf8ToGbk;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (Utf8ToGbk(GbkToUtf8(bytes)) != bytes) std::abort();

  const std::string written = Utf8ToGbk(bytes);
  // The same bytes as typed text: only valid UTF-8 can be typed.
  std::string typed;
  for (size_t i = 0; i < bytes.size();) {
    const orvenda::common::Utf8Char c = orvenda::common::CharAt(bytes, i);
    if (!c.valid) return 0;
    const std::string_view one = bytes.substr(i, c.length);
    typed += Utf8ToGbk(one) == "?" ? std::string_view("?") : one;
    i += c.length;
  }
  if (LineEnds(written) != LineEnds(bytes)) std::abort();
  if (GbkToUtf8(written) != typed) std::abort();
  return 0;
}
