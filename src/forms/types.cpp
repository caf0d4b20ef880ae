#include "forms/types.h"

#include <array>

namespace orvenda::forms {

namespace {
// The desktop's system colours (0x00BBGGRR), in the classic grey scheme.
constexpr std::array<Color, 25> kSystemColors = {
    RGB(212, 208, 200),  // scroll bars
    RGB(58, 110, 165),   // desktop
    RGB(10, 36, 106),    // active title bar
    RGB(128, 128, 128),  // inactive title bar
    RGB(212, 208, 200),  // menu bar
    RGB(255, 255, 255),  // window background
    RGB(0, 0, 0),        // window frame
    RGB(0, 0, 0),        // menu text
    RGB(0, 0, 0),        // window text
    RGB(255, 255, 255),  // title bar text
    RGB(212, 208, 200),  // active border
    RGB(212, 208, 200),  // inactive border
    RGB(128, 128, 128),  // application workspace
    RGB(10, 36, 106),    // highlight
    RGB(255, 255, 255),  // highlight text
    RGB(212, 208, 200),  // button face
    RGB(128, 128, 128),  // button shadow
    RGB(128, 128, 128),  // grey text
    RGB(0, 0, 0),        // button text
    RGB(212, 208, 200),  // inactive caption text
    RGB(255, 255, 255),  // button highlight
    RGB(64, 64, 64),     // 3-D dark shadow
    RGB(212, 208, 200),  // 3-D light
    RGB(0, 0, 0),        // tooltip text
    RGB(255, 255, 225),  // tooltip background
};
}  // namespace

Color ResolveColor(Color c) {
  if (!IsSystemColor(c)) return c & 0x00FFFFFFu;
  const unsigned index = c & 0xFFu;
  return index < kSystemColors.size() ? kSystemColors[index] : 0;
}

}  // namespace orvenda::forms
