/*
 * Decodes message-box style numbers and box text, and hands Desktop's picture file stamp to the
 * pictures module.
 */
#include "desktop/services.h"

#include "desktop/pictures.h"

namespace orvenda::desktop {

BoxStyle DecodeStyle(int style) {
  BoxStyle s;
  // Low nibble 0 and the values 6 to 15 all give a single OK button.
  switch (style & 0x0F) {
    case vbOKCancel:
      s.buttons = {vbOK, vbCancel};
      s.escapeButton = vbCancel;
      break;
    case 2:
      s.buttons = {vbAbort, vbRetry, vbIgnore};
      s.escapeButton = vbAbort;
      break;
    case 3:
      s.buttons = {vbYes, vbNo, vbCancel};
      s.escapeButton = vbCancel;
      break;
    case vbYesNo:
      s.buttons = {vbYes, vbNo};
      s.escapeButton = vbNo;
      break;
    case 5:
      s.buttons = {vbRetry, vbCancel};
      s.escapeButton = vbCancel;
      break;
    default:
      s.buttons = {vbOK};
      s.escapeButton = vbOK;
      break;
  }
  // Values outside the four icon codes, such as 80, show no icon.
  switch (style & 0x70) {
    case vbCritical:
      s.icon = BoxIcon::Critical;
      break;
    case vbQuestion:
      s.icon = BoxIcon::Question;
      break;
    case vbExclamation:
      s.icon = BoxIcon::Exclamation;
      break;
    case vbInformation:
      s.icon = BoxIcon::Information;
      break;
    default:
      s.icon = BoxIcon::None;
      break;
  }
  // Bits 8 and 9 pick the default by index. For 308 (256 + 48 + 4) the buttons are {Yes, No} with
  // the exclamation icon, and index 1 makes No the default; an index past the last button falls
  // back to the first.
  const size_t which = static_cast<size_t>((style >> 8) & 0x03);
  s.defaultButton = s.buttons[which < s.buttons.size() ? which : 0];
  return s;
}

std::vector<std::string> BoxLines(const std::string& text) {
  // Starts with one empty line, so empty text gives one line and a trailing break adds an empty
  // last line.
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n' || c == '\r') {
      // Only a pair of different characters counts as one break; "\n\n" breaks twice.
      if (i + 1 < text.size() && (text[i + 1] == '\n' || text[i + 1] == '\r') && text[i + 1] != c)
        ++i;
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

std::optional<forms::FileStamp> Desktop::PictureFileNow(const std::string& nativePath) {
  return desktop::PictureFileNow(nativePath);
}

}  // namespace orvenda::desktop
