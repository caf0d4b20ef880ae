/*
 * Implements the check box, option button, command button and horizontal scroll bar. Getters call
 * Touch() before returning a field, and plain setters go through Set. Setters that must raise an
 * event store the field, call Changed() and then Raise the handler. Check box and scroll bar raise
 * only on a real change; option and command buttons raise on every true value. ResetToDefaults and
 * ApplyDesign first chain to the base class and then reset, or overlay from the design, their own
 * fields.
 */
#include "forms/button_controls.h"

#include <algorithm>
#include <cctype>

#include "forms/form.h"

namespace orvenda::forms {

// ---------------------------------------------------------------- buttons

ButtonBase::ButtonBase(Form& f, std::string name, ControlKind kind)
    : Control(f, std::move(name), kind) {}

const std::string& ButtonBase::Caption() const {
  Touch();
  return caption_;
}
void ButtonBase::Caption(std::string v) { Set(caption_, std::move(v)); }

// Scans for the first single '&' that has a byte after it. A doubled "&&" is a literal ampersand,
// so both bytes are skipped. An ASCII byte after the marker is returned lower-cased; a non-ASCII
// byte, which starts a multi-byte character, gives 0. Example: "Save && &Quit" skips "&&", then
// finds "&Q" and returns 'q'. A trailing '&' is never taken, because the loop stops one byte
// before the end.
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
// Any int is stored; there is no range check. Click is raised only when the stored value actually
// differs.
void CheckBox::Value(int v) {
  Touch();
  if (value_ == v) return;
  value_ = v;
  Changed();
  Raise(Click);
}
// 1 becomes 0, and every other value (0, or any other number set from code) becomes 1. Going
// through Value means Click is raised.
void CheckBox::UserClick() { Value(value_ == 1 ? 0 : 1); }
// Only Space toggles. Any other key returns false, so the caller can handle it.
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
  // Clearing touches only this button. Nothing else in the group changes and no Click is raised.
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
  // Click is raised even when this button was already selected, as long as the value set is true.
  Raise(Click);
}
void OptionButton::UserClick() {
  // A click on the button that is already selected raises no Click. Value(true) from code does
  // raise one.
  if (!value_) Value(true);
}
void OptionButton::ResetToDefaults() {
  ButtonBase::ResetToDefaults();
  value_ = false;
}
void OptionButton::ApplyDesign(const Props& p) {
  ButtonBase::ApplyDesign(p);
  // Any nonzero design value selects the button. The other buttons of the group are not cleared
  // here.
  if (p.value) value_ = *p.value != 0;
}

CommandButton::CommandButton(Form& f, std::string name)
    : ButtonBase(f, std::move(name), ControlKind::CommandButton) {}

void CommandButton::Value(bool v) {
  Touch();
  // Value(false) does nothing beyond Touch().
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
  // Space and Return both press the button, through the UserClick it inherits.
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
  // The bounds are ordered first, so a reversed range still clamps. Example: Min 100, Max 0,
  // Value(150) stores 100.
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
// The arrows step by SmallChange; LargeChange is not used by any key. Value clamps the result, so
// at a limit the step changes nothing and raises no Change.
bool HScrollBar::UserKey(int keyCode, int) {
  if (keyCode == vbKeyRight || keyCode == vbKeyDown) {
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
  // The design value is stored as given, without being clamped to Min and Max.
  Take(s_.value, p.value);
  Take(s_.smallChange, p.smallChange);
  Take(s_.largeChange, p.largeChange);
}

}  // namespace orvenda::forms
