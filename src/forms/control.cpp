/*
 * Implements the Control base class and every concrete control kind on a form. Each control
 * registers itself with its form when it is built. Getters call Touch() on the form before
 * returning a field, and a setter that changes something calls Changed(), which bumps the
 * control's serial_ and notifies the form. Events go through Raise, which drops them while
 * designing, after the program has ended, or when no handler is set. ResetToDefaults resets to
 * default state and ApplyDesign overlays the design properties that are present; every derived
 * class chains both to its base. Timer ties itself to the platform's timers through Rearm.
 */
#include "forms/control.h"

#include <algorithm>
#include <cmath>

#include "common/text.h"
#include "forms/form.h"
#include "forms/program.h"

namespace orvenda::forms {

namespace {

// Encodes one code point as UTF-8, choosing the byte count by range: 1 below 0x80, 2 below 0x800,
// 3 below 0x10000, 4 otherwise. Example: U+00E9 gives 0xC0|(233>>6)=0xC3, then
// 0x80|(233&0x3F)=0xA9.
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

// Copies a design property only when it is present. An absent property keeps the value left by
// ResetToDefaults or by an earlier design.
template <class T>
void Take(T& member, const std::optional<T>& value) {
  if (value) member = *value;
}

}  // namespace

// ---------------------------------------------------------------- Control

Control::Control(Form& form, std::string name, ControlKind kind)
    : form_(&form), name_(std::move(name)), kind_(kind) {
  // Registration happens in the base constructor, so the form holds the pointer before the derived
  // parts of the object are constructed.
  form.AddControl(this);
}

// Example: form "Main" with control "cmdOk" gives "Main.cmdOk". Timer builds its dispatch label
// from this.
std::string Control::FullName() const { return form_->Name() + "." + name_; }

void Control::Touch() const { form_->Touch(); }
bool Control::Designing() const { return form_->Designing(); }

void Control::Changed() {
  // serial_ counts the control's changes, and the form is told about each one.
  ++serial_;
  form_->NoteChange();
}

void Control::Raise(const std::function<void()>& handler) {
  // Handlers never run in design mode, after the program has ended, or when none is set.
  if (Designing() || form_->program().Ended() || !handler) return;
  handler();
}

Twips Control::Left() const {
  Touch();
  return c_.left;
}
void Control::Left(Twips v) { Set(c_.left, v); }
Twips Control::Top() const {
  Touch();
  return c_.top;
}
void Control::Top(Twips v) { Set(c_.top, v); }
Twips Control::Width() const {
  Touch();
  return c_.width;
}
// A negative size is stored as 0. Example: Width(-10) stores 0.
void Control::Width(Twips v) { Set(c_.width, std::max<Twips>(0, v)); }
Twips Control::Height() const {
  Touch();
  return c_.height;
}
void Control::Height(Twips v) { Set(c_.height, std::max<Twips>(0, v)); }
// Each part goes through its own setter, so a single Move can count as up to four separate
// changes. Width and height stay as they are when not given.
void Control::Move(Twips left, Twips top, std::optional<Twips> width, std::optional<Twips> height) {
  Left(left);
  Top(top);
  if (width) Width(*width);
  if (height) Height(*height);
}

bool Control::Visible() const {
  Touch();
  return c_.visible;
}
void Control::Visible(bool v) { Set(c_.visible, v); }
bool Control::Enabled() const {
  Touch();
  return c_.enabled;
}
void Control::Enabled(bool v) { Set(c_.enabled, v); }
const std::string& Control::ToolTipText() const {
  Touch();
  return c_.toolTip;
}
void Control::ToolTipText(std::string v) { Set(c_.toolTip, std::move(v)); }
MousePointer Control::MousePointer() const {
  Touch();
  return c_.pointer;
}
void Control::MousePointer(forms::MousePointer v) { Set(c_.pointer, v); }
PictureRef Control::MouseIcon() const {
  Touch();
  return c_.mouseIcon;
}
void Control::MouseIcon(PictureRef v) { Set(c_.mouseIcon, std::move(v)); }
Color Control::ForeColor() const {
  Touch();
  return c_.foreColor;
}
void Control::ForeColor(Color v) { Set(c_.foreColor, v); }
Color Control::BackColor() const {
  Touch();
  return c_.backColor;
}
void Control::BackColor(Color v) { Set(c_.backColor, v); }
const Font& Control::Font() const {
  Touch();
  return c_.font;
}
void Control::Font(const forms::Font& f) { Set(c_.font, f); }
void Control::FontName(std::string v) {
  auto f = c_.font;
  f.name = std::move(v);
  Font(f);
}
void Control::FontSize(double v) {
  auto f = c_.font;
  f.size = v;
  Font(f);
}
void Control::FontBold(bool v) {
  auto f = c_.font;
  f.bold = v;
  Font(f);
}
void Control::FontItalic(bool v) {
  auto f = c_.font;
  f.italic = v;
  Font(f);
}
void Control::FontUnderline(bool v) {
  auto f = c_.font;
  f.underline = v;
  Font(f);
}
void Control::FontStrikethrough(bool v) {
  auto f = c_.font;
  f.strikethrough = v;
  Font(f);
}
int Control::TabIndex() const {
  Touch();
  return c_.tabIndex;
}
void Control::TabIndex(int v) { Set(c_.tabIndex, v); }
bool Control::TabStop() const {
  Touch();
  return c_.tabStop;
}
void Control::TabStop(bool v) { Set(c_.tabStop, v); }
Frame* Control::Container() const {
  Touch();
  return c_.container;
}

void Control::ZOrder(int position) {
  Touch();
  // Position 0 brings the control to the front, and any other value passes false. Changed() is
  // called even when the order stays the same.
  form_->BringToFront(this, position == 0);
  Changed();
}

void Control::SetFocus() {
  Touch();
  form_->FocusTo(this);
}

// Only the kinds listed here return true; every other kind returns false.
bool Control::IsWindowed() const {
  switch (kind_) {
    case ControlKind::TextBox:
    case ControlKind::ComboBox:
    case ControlKind::ListBox:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::CommandButton:
    case ControlKind::HScrollBar:
    case ControlKind::Frame:
      return true;
    default:
      return false;
  }
}

bool Control::IsVisual() const {
  // Timers, sound players and common dialogs are not visual. TakesMouse additionally excludes
  // shapes and lines.
  return kind_ != ControlKind::Timer && kind_ != ControlKind::SoundPlayer &&
         kind_ != ControlKind::CommonDialog;
}

bool Control::TakesMouse() const {
  return IsVisual() && kind_ != ControlKind::Shape && kind_ != ControlKind::Line;
}

// Walks up the container chain. A hidden or disabled frame makes everything inside it count as
// hidden or disabled too. These reads do not call Touch().
bool Control::EffectivelyVisible() const {
  for (const Control* c = this; c; c = c->c_.container)
    if (!c->c_.visible) return false;
  return true;
}

bool Control::EffectivelyEnabled() const {
  for (const Control* c = this; c; c = c->c_.container)
    if (!c->c_.enabled) return false;
  return true;
}

// Adds the lefts of all containers to the control's own left. Example: left 100 inside a frame at
// 500, which sits in a frame at 200, gives 800.
float Control::AbsLeft() const {
  float x = c_.left;
  for (const Control* c = c_.container; c; c = c->c_.container) x += c->c_.left;
  return x;
}

float Control::AbsTop() const {
  float y = c_.top;
  for (const Control* c = c_.container; c; c = c->c_.container) y += c->c_.top;
  return y;
}

// serial_ is bumped directly instead of through Changed(), so the form receives no NoteChange for
// a reset.
void Control::ResetToDefaults() {
  c_ = Common{};
  c_.foreColor = DefaultForeColor();
  c_.backColor = DefaultBackColor();
  ++serial_;
}

void Control::ApplyDesign(const Props& p) {
  Take(c_.left, p.left);
  Take(c_.top, p.top);
  Take(c_.width, p.width);
  Take(c_.height, p.height);
  Take(c_.visible, p.visible);
  Take(c_.enabled, p.enabled);
  Take(c_.foreColor, p.foreColor);
  Take(c_.backColor, p.backColor);
  Take(c_.font.name, p.fontName);
  Take(c_.font.size, p.fontSize);
  Take(c_.font.bold, p.fontBold);
  Take(c_.font.italic, p.fontItalic);
  Take(c_.font.underline, p.fontUnderline);
  Take(c_.font.strikethrough, p.fontStrikethrough);
  Take(c_.toolTip, p.toolTip);
  Take(c_.pointer, p.mousePointer);
  // The picture reference from the design is resolved through the form's DesignPicture, not stored
  // as given.
  if (p.mouseIcon) c_.mouseIcon = form_->DesignPicture(*p.mouseIcon);
  Take(c_.tabIndex, p.tabIndex);
  Take(c_.tabStop, p.tabStop);
  // The container is replaced only when the design names one.
  if (p.container) c_.container = p.container;
  ++serial_;
}

// The base defaults: a click raises Click, keys are declined so the caller goes on handling them,
// and typed characters are ignored.
void Control::UserClick() { Raise(Click); }
bool Control::UserKey(int, int) { return false; }
void Control::UserChar(char32_t) {}

// ---------------------------------------------------------------- Label

Label::Label(Form& f, std::string name) : Control(f, std::move(name), ControlKind::Label) {}

const std::string& Label::Caption() const {
  Touch();
  return s_.caption;
}
void Label::Caption(std::string v) {
  Touch();
  if (s_.caption == v) return;
  s_.caption = std::move(v);
  // The label is refitted before Changed(), so the new size and caption are reported as one
  // change.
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
  Set(s_.autoSize, v);
  // Turning AutoSize on resizes the label at once. Turning it off keeps the size it last had.
  FitText();
}
bool Label::WordWrap() const {
  Touch();
  return s_.wordWrap;
}
void Label::WordWrap(bool v) { Set(s_.wordWrap, v); }

// An auto-sized label takes the width and height of its text; the top-left corner stays. The
// model measures text by the font size: a CJK character is one em wide, others half an em.
void Label::FitText() {
  if (!s_.autoSize) return;
  // The font size is multiplied by 20 twips per point.
  const double em = c_.font.size * 20.0;  // twips per em
  double widest = 0, width = 0;
  int lines = 1;
  for (size_t i = 0; i < s_.caption.size();) {
    const unsigned char b = static_cast<unsigned char>(s_.caption[i]);
    // The length of a character is taken from its lead byte; continuation bytes are not checked.
    const size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    // Any CR or LF starts a new line. A CR followed by LF, or LF followed by CR, is counted once,
    // but "\n\n" is two breaks.
    if (b == '\r' || b == '\n') {
      // "\r\n" and "\n\r" are one break
      const size_t next = i + 1;
      if (next < s_.caption.size() && (s_.caption[next] == '\r' || s_.caption[next] == '\n') &&
          s_.caption[next] != s_.caption[i])
        ++i;
      widest = std::max(widest, width);
      width = 0;
      ++lines;
    } else {
      // Every multi-byte character counts a full em, not only CJK ones. Example: a 10 pt "Ab\r\nC"
      // gives em 200 and widest 200, so width 200 and height ceil(2*200*1.2)=480.
      width += n == 1 ? em / 2 : em;
    }
    i += n;
  }
  widest = std::max(widest, width);
  // A nonzero BorderStyle adds 60 twips to both the width and the height.
  const double border = s_.borderStyle ? 60 : 0;
  c_.width = static_cast<Twips>(std::ceil(widest + border));
  c_.height = static_cast<Twips>(std::ceil(lines * em * 1.2 + border));
}

void Label::ResetToDefaults() {
  Control::ResetToDefaults();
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
  // The label is refitted after every property is taken. With AutoSize on, any designed width and
  // height are therefore replaced by the measured size.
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
  s_.text = std::move(v);
  // A new text moves the selection to 0 with length 0. Change is raised only when the text
  // actually differs.
  s_.selStart = 0;
  s_.selLength = 0;
  Changed();
  Raise(Change);
}
int TextBox::SelStart() const {
  Touch();
  return s_.selStart;
}
void TextBox::SelStart(int v) {
  Touch();
  const int len = static_cast<int>(common::Len(s_.text));
  // The caret is clamped to 0 through common::Len of the text, and any selection collapses.
  // Changed() is called even when nothing moved.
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
  // The length is clamped to what lies after SelStart. Example: a text of 5, SelStart 3,
  // SelLength(10) stores 2.
  s_.selLength = std::clamp(v, 0, len - s_.selStart);
  Changed();
}
std::string TextBox::SelText() const {
  Touch();
  // SelStart is 0-based, while common::Mid is given SelStart + 1.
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
void TextBox::MaxLength(int v) { Set(s_.maxLength, std::max(0, v)); }
bool TextBox::Locked() const {
  Touch();
  return s_.locked;
}
void TextBox::Locked(bool v) { Set(s_.locked, v); }

// Joins the text before the selection, the new text and the text after it, then puts the caret
// after the inserted text. Example: "hello" with SelStart 1 and SelLength 3 replaced by "a" gives
// "hao" with the caret at 2. Locked and MaxLength are not checked here; callers check them.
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
  // Backspace with no selection first selects the character before the caret, then deletes it. At
  // position 0 it does nothing.
  if (ch == vbKeyBack) {
    if (s_.selLength == 0) {
      if (s_.selStart == 0) return;
      --s_.selStart;
      s_.selLength = 1;
    }
    ReplaceSelection("");
    return;
  }
  // Control characters other than Backspace are dropped.
  if (ch < 32) return;
  const int len = static_cast<int>(common::Len(s_.text));
  // The length after the selection is replaced by one character must not exceed MaxLength.
  // Example: MaxLength 5 and a text of 5 rejects with nothing selected, but accepts with 2
  // selected (5-2+1=4).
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
      // From a selection, Right lands one past its end, capped at the text length. The arrow keys
      // also work on a locked box.
      s_.selStart = std::min(len, s_.selStart + s_.selLength + 1);
      s_.selLength = 0;
      Changed();
      return true;
    case vbKeyDelete:
      // On a locked box, Delete is consumed without any change.
      if (s_.locked) return true;
      if (s_.selLength == 0) {
        // With no selection, Delete removes the character at the caret. At the end of the text it
        // does nothing.
        if (s_.selStart >= len) return true;
        s_.selLength = 1;
      }
      ReplaceSelection("");
      return true;
    default:
      (void)shift;
      return false;
  }
}

void TextBox::UserEdited(std::string text, int caret) {
  // An edit that leaves the text as it was only moves the caret, with no Changed() and no Change.
  // A real edit stores the text, clamps the caret and raises Change. Neither Locked nor MaxLength
  // is applied.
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
  Take(s_.text, p.text);
  Take(s_.passwordChar, p.passwordChar);
  Take(s_.maxLength, p.maxLength);
  Take(s_.locked, p.locked);
}

// ---------------------------------------------------------------- lists

ListControl::ListControl(Form& f, std::string name, ControlKind kind)
    : Control(f, std::move(name), kind) {}

void ListControl::Clear() {
  Touch();
  items_.clear();
  // Clearing deselects without raising Click.
  listIndex_ = -1;
  Changed();
}

void ListControl::AddItem(std::string item, std::optional<int> index) {
  Touch();
  const int count = static_cast<int>(items_.size());
  // The index is clamped to 0 through count, and no index appends. Example: inserting at 7 into 3
  // items appends.
  const int at = index ? std::clamp(*index, 0, count) : count;
  items_.insert(items_.begin() + at, std::move(item));
  // The selection follows its item. Example: with ListIndex 2, inserting at 1 makes it 3. An
  // unselected -1 never shifts, because at is at least 0.
  if (listIndex_ >= at) ++listIndex_;
  Changed();
}

void ListControl::RemoveItem(int index) {
  Touch();
  // An out-of-range index is ignored.
  if (index < 0 || index >= static_cast<int>(items_.size())) return;
  items_.erase(items_.begin() + index);
  // Removing the selected item deselects it; removing an item before the selection shifts it down
  // by one.
  if (listIndex_ == index)
    listIndex_ = -1;
  else if (listIndex_ > index)
    --listIndex_;
  Changed();
}

std::string ListControl::List(int index) const {
  Touch();
  // Reading out of range gives an empty string.
  if (index < 0 || index >= static_cast<int>(items_.size())) return {};
  return items_[index];
}

// Writing past the end of a short list pads it with empty items.
void ListControl::List(int index, std::string v) {
  Touch();
  // Negative indexes are ignored. Example: writing index 4 of a 2-item list grows it to 5 items,
  // with items 2 and 3 empty.
  if (index < 0) return;
  if (index >= static_cast<int>(items_.size())) items_.resize(index + 1);
  if (items_[index] == v) return;
  items_[index] = std::move(v);
  Changed();
}

int ListControl::ListCount() const {
  Touch();
  return static_cast<int>(items_.size());
}
int ListControl::ListIndex() const {
  Touch();
  return listIndex_;
}

void ListControl::ListIndex(int k) {
  Touch();
  // A valid index raises Click even when it is already selected.
  if (k >= 0 && k < static_cast<int>(items_.size())) {
    if (listIndex_ != k) {
      listIndex_ = k;
      Changed();
    }
    Raise(Click);
    return;
  }
  // Any out-of-range value, -1 included, deselects without raising Click.
  if (listIndex_ != -1) {
    listIndex_ = -1;
    Changed();
  }
}

std::string ListControl::Text() const {
  Touch();
  return listIndex_ >= 0 && listIndex_ < static_cast<int>(items_.size()) ? items_[listIndex_]
                                                                         : std::string{};
}

const std::vector<std::string>& ListControl::Items() const {
  Touch();
  return items_;
}

void ListControl::UserChoose(int k) {
  // Out-of-range choices are ignored.
  if (k < 0 || k >= static_cast<int>(items_.size())) return;
  ListIndex(k);
}

bool ListControl::UserKey(int keyCode, int) {
  // An empty list declines the key.
  if (items_.empty()) return false;
  if (keyCode == vbKeyDown || keyCode == vbKeyRight) {
    // With nothing selected, both directions select item 0. At an end the index stays the same,
    // but Click is still raised.
    UserChoose(std::min(listIndex_ + 1, static_cast<int>(items_.size()) - 1));
    return true;
  }
  if (keyCode == vbKeyUp || keyCode == vbKeyLeft) {
    UserChoose(std::max(listIndex_ - 1, 0));
    return true;
  }
  return false;
}

void ListControl::ResetToDefaults() {
  Control::ResetToDefaults();
  items_.clear();
  listIndex_ = -1;
}

void ListControl::ApplyDesign(const Props& p) {
  Control::ApplyDesign(p);
  // Items from the design replace the list, but listIndex_ is left as it was.
  if (p.items) items_ = *p.items;
}

// ---------------------------------------------------------------- buttons

ButtonBase::ButtonBase(Form& f, std::string name, ControlKind kind)
    : Control(f, std::move(name), kind) {}

const std::string& ButtonBase::Caption() const {
  Touch();
  return caption_;
}
void ButtonBase::Caption(std::string v) { Set(caption_, std::move(v)); }

// Only the first single '&' followed by a byte counts, and "&&" is a literal ampersand.
char32_t ButtonBase::AccessKey() const {
  for (size_t i = 0; i + 1 < caption_.size(); ++i) {
    if (caption_[i] != '&') continue;
    const char next = caption_[i + 1];
    if (next == '&') {
      ++i;
      continue;
    }
    if (static_cast<unsigned char>(next) < 0x80)
      return static_cast<char32_t>(std::tolower(static_cast<unsigned char>(next)));
    return 0;
  }
  return 0;
}

void ButtonBase::ResetToDefaults() {
  Control::ResetToDefaults();
  caption_.clear();
}

void ButtonBase::ApplyDesign(const Props& p) {
  Control::ApplyDesign(p);
  Take(caption_, p.caption);
}

CheckBox::CheckBox(Form& f, std::string name)
    : ButtonBase(f, std::move(name), ControlKind::CheckBox) {}

int CheckBox::Value() const {
  Touch();
  return value_;
}
void CheckBox::Value(int v) {
  Touch();
  if (value_ == v) return;
  value_ = v;
  Changed();
  Raise(Click);
}
// Any value other than 1 becomes 1, and Click is raised through Value.
void CheckBox::UserClick() { Value(value_ == 1 ? 0 : 1); }
bool CheckBox::UserKey(int keyCode, int) {
  if (keyCode != vbKeySpace) return false;
  UserClick();
  return true;
}
void CheckBox::ResetToDefaults() {
  ButtonBase::ResetToDefaults();
  value_ = 0;
}
void CheckBox::ApplyDesign(const Props& p) {
  ButtonBase::ApplyDesign(p);
  Take(value_, p.value);
}

OptionButton::OptionButton(Form& f, std::string name)
    : ButtonBase(f, std::move(name), ControlKind::OptionButton) {}

bool OptionButton::Value() const {
  Touch();
  return value_;
}
void OptionButton::Value(bool v) {
  Touch();
  if (!v) {
    if (value_) {
      value_ = false;
      Changed();
    }
    return;
  }
  // Option buttons form a group per container: choosing one clears the others.
  for (Control* c : Parent().Controls()) {
    if (c == this || c->Kind() != ControlKind::OptionButton) continue;
    auto* other = static_cast<OptionButton*>(c);
    if (other->c_.container == c_.container && other->value_) {
      other->value_ = false;
      other->Changed();
    }
  }
  if (!value_) {
    value_ = true;
    Changed();
  }
  Raise(Click);
}
void OptionButton::UserClick() {
  // Clicking the selected button raises nothing.
  if (!value_) Value(true);
}
void OptionButton::ResetToDefaults() {
  ButtonBase::ResetToDefaults();
  value_ = false;
}
void OptionButton::ApplyDesign(const Props& p) {
  ButtonBase::ApplyDesign(p);
  if (p.value) value_ = *p.value != 0;
}

CommandButton::CommandButton(Form& f, std::string name)
    : ButtonBase(f, std::move(name), ControlKind::CommandButton) {}

void CommandButton::Value(bool v) {
  Touch();
  if (v) Raise(Click);
}
bool CommandButton::Default() const {
  Touch();
  return default_;
}
void CommandButton::Default(bool v) { Set(default_, v); }
bool CommandButton::Cancel() const {
  Touch();
  return cancel_;
}
void CommandButton::Cancel(bool v) { Set(cancel_, v); }
bool CommandButton::UserKey(int keyCode, int) {
  if (keyCode != vbKeySpace && keyCode != vbKeyReturn) return false;
  UserClick();
  return true;
}
void CommandButton::ResetToDefaults() {
  ButtonBase::ResetToDefaults();
  default_ = cancel_ = false;
}
void CommandButton::ApplyDesign(const Props& p) {
  ButtonBase::ApplyDesign(p);
  Take(default_, p.isDefault);
  Take(cancel_, p.isCancel);
}

// ---------------------------------------------------------------- scroll bar

HScrollBar::HScrollBar(Form& f, std::string name)
    : Control(f, std::move(name), ControlKind::HScrollBar) {}

int HScrollBar::Min() const {
  Touch();
  return s_.min;
}
void HScrollBar::Min(int v) { Set(s_.min, v); }
int HScrollBar::Max() const {
  Touch();
  return s_.max;
}
void HScrollBar::Max(int v) { Set(s_.max, v); }
int HScrollBar::Value() const {
  Touch();
  return s_.value;
}
void HScrollBar::Value(int v) {
  Touch();
  // Ordering the bounds first lets a reversed range (Min > Max) clamp correctly.
  v = std::clamp(v, std::min(s_.min, s_.max), std::max(s_.min, s_.max));
  if (s_.value == v) return;
  s_.value = v;
  Changed();
  Raise(Change);
}
int HScrollBar::SmallChange() const {
  Touch();
  return s_.smallChange;
}
void HScrollBar::SmallChange(int v) { Set(s_.smallChange, v); }
int HScrollBar::LargeChange() const {
  Touch();
  return s_.largeChange;
}
void HScrollBar::LargeChange(int v) { Set(s_.largeChange, v); }
void HScrollBar::UserScroll(int newValue) { Value(newValue); }
bool HScrollBar::UserKey(int keyCode, int) {
  if (keyCode == vbKeyRight || keyCode == vbKeyDown) {
    // The result is clamped by Value, so at a limit no Change is raised.
    UserScroll(s_.value + s_.smallChange);
    return true;
  }
  if (keyCode == vbKeyLeft || keyCode == vbKeyUp) {
    UserScroll(s_.value - s_.smallChange);
    return true;
  }
  return false;
}
void HScrollBar::ResetToDefaults() {
  Control::ResetToDefaults();
  s_ = State{};
}
void HScrollBar::ApplyDesign(const Props& p) {
  Control::ApplyDesign(p);
  Take(s_.min, p.min);
  Take(s_.max, p.max);
  Take(s_.value, p.value);
  Take(s_.smallChange, p.smallChange);
  Take(s_.largeChange, p.largeChange);
}

// ---------------------------------------------------------------- frame, image, shape, line

Frame::Frame(Form& f, std::string name) : Control(f, std::move(name), ControlKind::Frame) {}
const std::string& Frame::Caption() const {
  Touch();
  return caption_;
}
void Frame::Caption(std::string v) { Set(caption_, std::move(v)); }
int Frame::BorderStyle() const {
  Touch();
  return borderStyle_;
}
void Frame::BorderStyle(int v) { Set(borderStyle_, v); }
void Frame::ResetToDefaults() {
  Control::ResetToDefaults();
  caption_.clear();
  // A frame's default border style is 1, not 0.
  borderStyle_ = 1;
}
void Frame::ApplyDesign(const Props& p) {
  Control::ApplyDesign(p);
  Take(caption_, p.caption);
  Take(borderStyle_, p.borderStyle);
}

Image::Image(Form& f, std::string name) : Control(f, std::move(name), ControlKind::Image) {}
PictureRef Image::Picture() const {
  Touch();
  return picture_;
}
void Image::Picture(PictureRef v) {
  Touch();
  picture_ = std::move(v);
  // An image that does not stretch takes the picture's size.
  if (picture_ && !stretch_) {
    c_.width = PixelsToTwips(picture_->widthPx);
    c_.height = PixelsToTwips(picture_->heightPx);
  }
  Changed();
}
bool Image::Stretch() const {
  Touch();
  return stretch_;
}
void Image::Stretch(bool v) { Set(stretch_, v); }
int Image::BorderStyle() const {
  Touch();
  return borderStyle_;
}
void Image::BorderStyle(int v) { Set(borderStyle_, v); }
void Image::ResetToDefaults() {
  Control::ResetToDefaults();
  picture_.reset();
  stretch_ = false;
  borderStyle_ = 0;
}
void Image::ApplyDesign(const Props& p) {
  Control::ApplyDesign(p);
  Take(stretch_, p.stretch);
  Take(borderStyle_, p.borderStyle);
  // A design picture is only stored and does not resize the control, unlike the Picture setter.
  if (p.picture) picture_ = Parent().DesignPicture(*p.picture);
}

Shape::Shape(Form& f, std::string name) : Control(f, std::move(name), ControlKind::Shape) {}
ShapeKind Shape::Kind() const {
  Touch();
  return s_.shape;
}
void Shape::Kind(ShapeKind v) { Set(s_.shape, v); }
Color Shape::BorderColor() const {
  Touch();
  return s_.borderColor;
}
void Shape::BorderColor(Color v) { Set(s_.borderColor, v); }
int Shape::BorderWidth() const {
  Touch();
  return s_.borderWidth;
}
void Shape::BorderWidth(int v) { Set(s_.borderWidth, v); }
int Shape::FillStyle() const {
  Touch();
  return s_.fillStyle;
}
void Shape::FillStyle(int v) { Set(s_.fillStyle, v); }
Color Shape::FillColor() const {
  Touch();
  return s_.fillColor;
}
void Shape::FillColor(Color v) { Set(s_.fillColor, v); }
int Shape::BackStyle() const {
  Touch();
  return s_.backStyle;
}
void Shape::BackStyle(int v) { Set(s_.backStyle, v); }
void Shape::ResetToDefaults() {
  Control::ResetToDefaults();
  s_ = State{};
}
void Shape::ApplyDesign(const Props& p) {
  Control::ApplyDesign(p);
  Take(s_.shape, p.shape);
  Take(s_.borderColor, p.borderColor);
  Take(s_.borderWidth, p.borderWidth);
  Take(s_.fillStyle, p.fillStyle);
  Take(s_.fillColor, p.fillColor);
  Take(s_.backStyle, p.backStyle);
}

Line::Line(Form& f, std::string name) : Control(f, std::move(name), ControlKind::Line) {}
Twips Line::X1() const {
  Touch();
  return s_.x1;
}
void Line::X1(Twips v) { Set(s_.x1, v); }
Twips Line::Y1() const {
  Touch();
  return s_.y1;
}
void Line::Y1(Twips v) { Set(s_.y1, v); }
Twips Line::X2() const {
  Touch();
  return s_.x2;
}
void Line::X2(Twips v) { Set(s_.x2, v); }
Twips Line::Y2() const {
  Touch();
  return s_.y2;
}
void Line::Y2(Twips v) { Set(s_.y2, v); }
Color Line::BorderColor() const {
  Touch();
  return s_.borderColor;
}
void Line::BorderColor(Color v) { Set(s_.borderColor, v); }
int Line::BorderWidth() const {
  Touch();
  return s_.borderWidth;
}
void Line::BorderWidth(int v) { Set(s_.borderWidth, v); }
void Line::ResetToDefaults() {
  Control::ResetToDefaults();
  s_ = State{};
}
void Line::ApplyDesign(const Props& p) {
  Control::ApplyDesign(p);
  Take(s_.x1, p.x1);
  Take(s_.y1, p.y1);
  Take(s_.x2, p.x2);
  Take(s_.y2, p.y2);
  Take(s_.borderColor, p.borderColor);
  Take(s_.borderWidth, p.borderWidth);
}

// ---------------------------------------------------------------- timer

// Shorter intervals than the desktop's timer resolution are clamped to it.
inline constexpr int kTimerResolutionMs = 16;

// The dispatch label is the control's full name plus ".Timer", fixed at construction.
Timer::Timer(Form& f, std::string name)
    : Control(f, std::move(name), ControlKind::Timer), where_(FullName() + ".Timer") {}

// A timer that goes away is no longer due anywhere.
Timer::~Timer() { Stop(); }

int Timer::Interval() const {
  Touch();
  return interval_;
}
void Timer::Interval(int ms) {
  Touch();
  // A negative interval is stored as 0, which disarms. The timer is re-armed even when the value
  // is unchanged.
  interval_ = std::max(0, ms);
  Changed();
  Rearm();
}
bool Timer::Enabled() const {
  Touch();
  return on_;
}
void Timer::Enabled(bool on) {
  Touch();
  if (on_ == on) return;  // switching on a running timer changes nothing
  on_ = on;
  Changed();
  Rearm();
}

void Timer::Rearm() {
  // Nothing is armed in design mode. The timer runs only while its form is loaded, it is on and
  // its interval is positive. Intervals under 16 ms are armed at 16; example: 5 ms arms at 16.
  // Otherwise the platform is told only when the timer was armed.
  if (Designing()) return;
  Platform& platform = Parent().program().platform();
  if (Parent().IsLoaded() && on_ && interval_ > 0) {
    platform.ArmTimer(*this, std::max(interval_, kTimerResolutionMs));
    armed_ = true;
  } else if (armed_) {
    platform.DisarmTimer(*this);
    armed_ = false;
  }
}

void Timer::Start() { Rearm(); }

void Timer::Stop() {
  // Disarms whether or not the timer is on, and leaves on_ and interval_ as they are.
  if (armed_) Parent().program().platform().DisarmTimer(*this);
  armed_ = false;
}

bool Timer::Fire() {
  Program& app = Parent().program();
  // A tick is skipped when the timer is not armed, its form is not loaded, it is off, the program
  // has ended, or an earlier Tick is still running. The last case stops a tick from re-entering
  // its own handler.
  if (!armed_ || running_ || !Parent().IsLoaded() || !on_ || app.Ended()) return false;
  running_ = true;
  // running_ is cleared when Done goes out of scope, on a normal return and also when Dispatch
  // throws.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{running_};
  app.Dispatch(where_, Tick);
  return true;
}

void Timer::ResetToDefaults() {
  Control::ResetToDefaults();
  // The timer is disarmed first, because on_ becomes true while nothing is armed.
  Stop();
  interval_ = 0;
  on_ = true;
}

void Timer::ApplyDesign(const Props& p) {
  Control::ApplyDesign(p);
  // Design values are stored without arming the timer. Arming comes only from Start, Interval or
  // Enabled.
  Take(interval_, p.interval);
  Take(on_, p.enabled);
}

// ---------------------------------------------------------------- sound player, dialog

SoundPlayer::SoundPlayer(Form& f, std::string name)
    : Control(f, std::move(name), ControlKind::SoundPlayer) {}
const std::string& SoundPlayer::FileName() const {
  Touch();
  return fileName_;
}
void SoundPlayer::FileName(std::string v) { Set(fileName_, std::move(v)); }
void SoundPlayer::Command(const std::string& command) {
  Touch();
  // Only the exact command "sound" plays, and only when a play handler is set. Every other command
  // is ignored.
  if (command == "sound" && play) play(fileName_);
}
void SoundPlayer::ResetToDefaults() {
  Control::ResetToDefaults();
  fileName_.clear();
}

CommonDialog::CommonDialog(Form& f, std::string name)
    : Control(f, std::move(name), ControlKind::CommonDialog) {}
const std::string& CommonDialog::Filter() const {
  Touch();
  return filter_;
}
void CommonDialog::Filter(std::string v) { Set(filter_, std::move(v)); }
const std::string& CommonDialog::InitDir() const {
  Touch();
  return initDir_;
}
void CommonDialog::InitDir(std::string v) { Set(initDir_, std::move(v)); }
const std::string& CommonDialog::FileName() const {
  Touch();
  return fileName_;
}
void CommonDialog::FileName(std::string v) { Set(fileName_, std::move(v)); }
const std::string& CommonDialog::DialogTitle() const {
  Touch();
  return title_;
}
void CommonDialog::DialogTitle(std::string v) { Set(title_, std::move(v)); }
bool CommonDialog::ShowOpen() {
  Touch();
  // Without an open handler the call returns false.
  if (!open) return false;
  std::optional<std::string> chosen = open(title_, filter_, initDir_);
  // A dialog that returns no choice keeps the previous FileName.
  if (!chosen) return false;
  fileName_ = *chosen;
  Changed();
  return true;
}
void CommonDialog::ResetToDefaults() {
  Control::ResetToDefaults();
  filter_.clear();
  initDir_.clear();
  fileName_.clear();
  title_.clear();
}

}  // namespace orvenda::forms
