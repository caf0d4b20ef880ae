/*
 * Keeps the state of labels and single-line text boxes and turns what the user does into changes
 * of it. Each getter and setter works on the control's State struct, and the setters that change
 * it call Changed; changes to a text box's text also raise Change. An auto-sized label recomputes
 * its size from the caption whenever the caption, AutoSize or the design changes. User keys and
 * characters on a text box go through ReplaceSelection, which splices the selection and moves the
 * caret past what was put in.
 */
#include "forms/text_controls.h"

#include <algorithm>
#include <cmath>

#include "common/text.h"

namespace orvenda::forms {

namespace {

// Encodes one code point as UTF-8 in one to four bytes; U+00E9 gives 0xC3 (0xC0 | 0xE9 >> 6), then
// 0xA9 (0x80 | 0x29).
std::string Utf8Of(char32_t ch) {
  std::string out;
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (ch >> 18));
    out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
  return out;
}

}  // namespace

// ---------------------------------------------------------------- Label

Label::Label(Form& f, std::string name) : Control(f, std::move(name), ControlKind::Label) {}

const std::string& Label::Caption() const {
  Touch();
  return s_.caption;
}
void Label::Caption(std::string v) {
  Touch();
  // An unchanged caption returns here, so neither FitText nor Changed runs.
  if (s_.caption == v) return;
  s_.caption = std::move(v);
  FitText();
  Changed();
}
int Label::BackStyle() const {
  Touch();
  return s_.backStyle;
}
void Label::BackStyle(int v) { Set(s_.backStyle, v); }
int Label::BorderStyle() const {
  Touch();
  return s_.borderStyle;
}
void Label::BorderStyle(int v) { Set(s_.borderStyle, v); }
Appearance Label::Appearance() const {
  Touch();
  return s_.appearance;
}
void Label::Appearance(forms::Appearance v) { Set(s_.appearance, v); }
Alignment Label::Alignment() const {
  Touch();
  return s_.alignment;
}
void Label::Alignment(forms::Alignment v) { Set(s_.alignment, v); }
bool Label::AutoSize() const {
  Touch();
  return s_.autoSize;
}
void Label::AutoSize(bool v) {
  // FitText returns at once when AutoSize is now off, so the label keeps the size it had.
  Set(s_.autoSize, v);
  FitText();
}
bool Label::WordWrap() const {
  Touch();
  return s_.wordWrap;
}
void Label::WordWrap(bool v) { Set(s_.wordWrap, v); }

// An auto-sized label takes the width and height of its text. The top stays, and so does the
// side its text is aligned to: the left edge of a left-aligned label, the right edge of a
// right-aligned one, the middle of a centred one. The model measures text as the designs' fonts
// lay it out: a CJK character is one em wide, others half an em, and a line is one em high.
void Label::FitText() {
  if (!s_.autoSize) return;
  const double em = c_.font.size * 20.0;  // twips per em
  double widest = 0, width = 0;
  int lines = 1;
  // Walks the caption one UTF-8 sequence at a time, taking the length from the lead byte. At 9
  // points em is 180 twips: the caption "ab", a CR LF break, then "中" gives two lines of 180 twips
  // each, so 180 wide and 360 high, or 60 more each way with a border.
  for (size_t i = 0; i < s_.caption.size();) {
    const unsigned char b = static_cast<unsigned char>(s_.caption[i]);
    const size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    if (b == '\r' || b == '\n') {
      // "\r\n" and "\n\r" are one break
      const size_t next = i + 1;
      // Skips the second half of a CR LF or LF CR pair; two of the same, such as CR CR, stay two
      // breaks.
      if (next < s_.caption.size() && (s_.caption[next] == '\r' || s_.caption[next] == '\n') &&
          s_.caption[next] != s_.caption[i])
        ++i;
      widest = std::max(widest, width);
      width = 0;
      ++lines;
    } else {
      width += n == 1 ? em / 2 : em;
    }
    i += n;
  }
  widest = std::max(widest, width);
  const double border = s_.borderStyle ? 60 : 0;
  const auto fitted = static_cast<Twips>(std::ceil(widest + border));
  // Keeps the aligned side in place: a right-aligned label 1000 wide fitted to 180 moves its left
  // edge 820 to the right, a centred one 410.
  if (s_.alignment == forms::Alignment::Right) c_.left += c_.width - fitted;
  if (s_.alignment == forms::Alignment::Center) c_.left += (c_.width - fitted) / 2;
  c_.width = fitted;
  c_.height = static_cast<Twips>(std::ceil(lines * em + border));
}

void Label::ResetToDefaults() {
  Control::ResetToDefaults();
  // Every label property goes back to the State defaults: back style 1, 3-D, left-aligned, no
  // auto-size, no wrap.
  s_ = State{};
}

void Label::ApplyDesign(const Props& p) {
  Control::ApplyDesign(p);
  Take(s_.caption, p.caption);
  Take(s_.backStyle, p.backStyle);
  Take(s_.borderStyle, p.borderStyle);
  Take(s_.appearance, p.appearance);
  Take(s_.alignment, p.alignment);
  Take(s_.autoSize, p.autoSize);
  Take(s_.wordWrap, p.wordWrap);
  // Fits last, once the base design and every label property it reads have been taken.
  FitText();
}

// ---------------------------------------------------------------- TextBox

TextBox::TextBox(Form& f, std::string name) : Control(f, std::move(name), ControlKind::TextBox) {}

const std::string& TextBox::Text() const {
  Touch();
  return s_.text;
}
void TextBox::Text(std::string v) {
  Touch();
  if (s_.text == v) return;
  // A new text drops the selection to the start before Change runs.
  s_.text = std::move(v);
  s_.selStart = 0;
  s_.selLength = 0;
  Changed();
  Raise(Change);
}
void TextBox::Wipe() {
  Touch();
  if (s_.text.empty()) return;
  // Writing through a volatile pointer keeps the zeroing stores from being left out as unread
  // before the clear.
  volatile char* bytes = s_.text.data();
  for (size_t i = 0; i < s_.text.size(); ++i) bytes[i] = 0;
  s_.text.clear();
  s_.selStart = 0;
  s_.selLength = 0;
  Changed();
}
int TextBox::SelStart() const {
  Touch();
  return s_.selStart;
}
void TextBox::SelStart(int v) {
  Touch();
  const int len = static_cast<int>(common::Len(s_.text));
  // Setting the start clears the length, so a selection is set start first, then length.
  s_.selStart = std::clamp(v, 0, len);
  s_.selLength = 0;
  Changed();
}
int TextBox::SelLength() const {
  Touch();
  return s_.selLength;
}
void TextBox::SelLength(int v) {
  Touch();
  const int len = static_cast<int>(common::Len(s_.text));
  // The length is held to what lies after the start: with a length of 5 and start 3, asking for 10
  // gives 2.
  s_.selLength = std::clamp(v, 0, len - s_.selStart);
  Changed();
}
std::string TextBox::SelText() const {
  Touch();
  // The start passed to Mid is one above the zero-based selStart, as in ReplaceSelection.
  return common::Mid(s_.text, s_.selStart + 1, s_.selLength);
}
const std::string& TextBox::PasswordChar() const {
  Touch();
  return s_.passwordChar;
}
void TextBox::PasswordChar(std::string v) { Set(s_.passwordChar, std::move(v)); }
int TextBox::MaxLength() const {
  Touch();
  return s_.maxLength;
}
// Negative values become 0, which UserChar takes as no limit.
void TextBox::MaxLength(int v) { Set(s_.maxLength, std::max(0, v)); }
bool TextBox::Locked() const {
  Touch();
  return s_.locked;
}
void TextBox::Locked(bool v) { Set(s_.locked, v); }

// Splices `with` into the selection and puts the caret after it: "hello" with start 1 and length
// 3, replaced by "X", becomes "hXo" with the caret at 2.
void TextBox::ReplaceSelection(const std::string& with) {
  const std::string before = common::Left(s_.text, s_.selStart);
  const std::string after = common::Mid(s_.text, s_.selStart + s_.selLength + 1);
  s_.text = before + with + after;
  s_.selStart += static_cast<int>(common::Len(with));
  s_.selLength = 0;
  Changed();
  Raise(Change);
}

void TextBox::UserChar(char32_t ch) {
  if (s_.locked) return;
  // Backspace with no selection selects the character before the caret and deletes it; at the very
  // start it does nothing.
  if (ch == vbKeyBack) {
    if (s_.selLength == 0) {
      if (s_.selStart == 0) return;
      --s_.selStart;
      s_.selLength = 1;
    }
    ReplaceSelection("");
    return;
  }
  // Other control characters are dropped; Backspace was handled above because it is one of them.
  if (ch < 32) return;
  const int len = static_cast<int>(common::Len(s_.text));
  // Refuses a character that would pass MaxLength once the selection it replaces is gone: at a
  // limit of 5 with 5 in the box, it goes in only over a selection.
  if (s_.maxLength > 0 && len - s_.selLength + 1 > s_.maxLength) return;
  ReplaceSelection(Utf8Of(ch));
}

bool TextBox::UserKey(int keyCode, int shift) {
  const int len = static_cast<int>(common::Len(s_.text));
  switch (keyCode) {
    case vbKeyLeft:
      s_.selStart = std::max(0, s_.selStart - 1);
      s_.selLength = 0;
      Changed();
      return true;
    case vbKeyRight:
      // Right goes one past the end of any selection: start 2 and length 3 leave the caret at 6,
      // never past the end of the text.
      s_.selStart = std::min(len, s_.selStart + s_.selLength + 1);
      s_.selLength = 0;
      Changed();
      return true;
    case vbKeyDelete:
      // A locked box still takes Delete as handled, without changing the text; Left and Right move
      // the caret whatever Locked is.
      if (s_.locked) return true;
      if (s_.selLength == 0) {
        if (s_.selStart >= len) return true;
        s_.selLength = 1;
      }
      ReplaceSelection("");
      return true;
    // Returning false leaves any other key unhandled by the box.
    default:
      (void)shift;
      return false;
  }
}

void TextBox::UserEdited(std::string text, int caret) {
  // The same text only moves the caret, with no Changed and no Change.
  if (s_.text == text) {
    s_.selStart = caret;
    s_.selLength = 0;
    return;
  }
  s_.text = std::move(text);
  s_.selStart = std::clamp(caret, 0, static_cast<int>(common::Len(s_.text)));
  s_.selLength = 0;
  Changed();
  Raise(Change);
}

void TextBox::ResetToDefaults() {
  Control::ResetToDefaults();
  s_ = State{};
}

void TextBox::ApplyDesign(const Props& p) {
  Control::ApplyDesign(p);
  // Caret and selection are not among the design properties taken.
  Take(s_.text, p.text);
  Take(s_.passwordChar, p.passwordChar);
  Take(s_.maxLength, p.maxLength);
  Take(s_.locked, p.locked);
}

}  // namespace orvenda::forms
