/*
 * Implements the behaviour that every control kind shares. The constructor registers the control
 * with its form. Common properties live in c_: each getter calls Touch on the form first, and each
 * setter goes through Set. Changed counts every change in serial_ and counts drawn changes in
 * drawnSerial_. It notifies the form only for controls that have a place on the window. Screen
 * position, effective visibility and effective enabled state each walk the chain of containers,
 * and ApplyDesign loads the values stored in a form's design.
 */
#include "forms/control_base.h"

#include <algorithm>

#include "forms/form.h"
#include "forms/picture_controls.h"
#include "forms/program.h"

namespace orvenda::forms {

Control::Control(Form& form, std::string name, ControlKind kind)
    : form_(&form), name_(std::move(name)), kind_(kind) {
  // The form keeps a raw pointer to this control, so the control must stay at the same address
  // while the form can reach it.
  form.AddControl(this);
}

std::string Control::FullName() const { return form_->Name() + "." + name_; }

void Control::Touch() const { form_->Touch(); }
bool Control::Designing() const { return form_->Designing(); }

void Control::Changed(Change what) {
  // serial_ grows on every change, even for a timer, but only visual controls raise drawnSerial_
  // or notify the form.
  ++serial_;
  if (!IsVisual()) return;
  if (what == Change::Drawn) ++drawnSerial_;
  form_->NoteChange();
}

void Control::PictureReread(const Picture& picture) {
  // Only an icon that refers to this exact Picture object counts, and because the icon is not
  // drawn, no redraw is asked for.
  if (c_.mouseIcon.get() == &picture) Changed(Change::NotDrawn);
}

void Control::Raise(const std::function<void()>& handler) {
  // Handlers are skipped while the form is in design mode, after the program has ended, and when
  // no handler is attached.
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
// Negative sizes are clamped, so a width of -50 is stored as 0.
void Control::Width(Twips v) { Set(c_.width, std::max<Twips>(0, v)); }
Twips Control::Height() const {
  Touch();
  return c_.height;
}
void Control::Height(Twips v) { Set(c_.height, std::max<Twips>(0, v)); }
void Control::Move(Twips left, Twips top, std::optional<Twips> width, std::optional<Twips> height) {
  // Each part goes through its own setter, so each can signal its own change, and an omitted width
  // or height keeps its value.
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
void Control::ToolTipText(std::string v) { Set(c_.toolTip, std::move(v), Change::NotDrawn); }
MousePointer Control::MousePointer() const {
  Touch();
  return c_.pointer;
}
void Control::MousePointer(forms::MousePointer v) { Set(c_.pointer, v, Change::NotDrawn); }
PictureRef Control::MouseIcon() const {
  Touch();
  return c_.mouseIcon;
}
void Control::MouseIcon(PictureRef v) { Set(c_.mouseIcon, std::move(v), Change::NotDrawn); }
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
  // The font is copied, one field is edited, and the whole font is set again, so it takes the same
  // change path as Font.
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
void Control::TabIndex(int v) { Set(c_.tabIndex, v, Change::NotDrawn); }
bool Control::TabStop() const {
  Touch();
  return c_.tabStop;
}
void Control::TabStop(bool v) { Set(c_.tabStop, v, Change::NotDrawn); }
Frame* Control::Container() const {
  Touch();
  return c_.container;
}

void Control::ZOrder(int position) {
  Touch();
  // A position of 0 passes true and any other value passes false.
  form_->BringToFront(this, position == 0);
  Changed();
}

void Control::SetFocus() {
  Touch();
  form_->FocusTo(this);
}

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
  return kind_ != ControlKind::Timer && kind_ != ControlKind::SoundPlayer &&
         kind_ != ControlKind::CommonDialog;
}

bool Control::TakesMouse() const {
  return IsVisual() && kind_ != ControlKind::Shape && kind_ != ControlKind::Line;
}

bool Control::EffectivelyVisible() const {
  // A control counts as shown only if it and every container above it are visible, and
  // EffectivelyEnabled applies the same rule to enabled.
  for (const Control* c = this; c; c = c->c_.container)
    if (!c->c_.visible) return false;
  return true;
}

bool Control::EffectivelyEnabled() const {
  for (const Control* c = this; c; c = c->c_.container)
    if (!c->c_.enabled) return false;
  return true;
}

float Control::AbsLeft() const {
  float x = c_.left;
  // Offsets add up through the containers, so left 100 inside a frame at 200, which sits inside a
  // frame at 50, gives 350.
  for (const Control* c = c_.container; c; c = c->c_.container) x += c->c_.left;
  return x;
}

float Control::AbsTop() const {
  float y = c_.top;
  for (const Control* c = c_.container; c; c = c->c_.container) y += c->c_.top;
  return y;
}

void Control::ResetToDefaults() {
  // Every common property goes back to its default, and then the colours come from the per-control
  // defaults. Both serials rise, but the form is not notified.
  c_ = Common{};
  c_.foreColor = DefaultForeColor();
  c_.backColor = DefaultBackColor();
  ++serial_;
  ++drawnSerial_;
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
  // The icon is looked up through the form from the design's entry rather than taken directly.
  if (p.mouseIcon) c_.mouseIcon = form_->DesignPicture(*p.mouseIcon);
  Take(c_.tabIndex, p.tabIndex);
  Take(c_.tabStop, p.tabStop);
  // The container changes only when the design names one.
  if (p.container) c_.container = p.container;
  ++serial_;
  ++drawnSerial_;
}

void Control::UserClick() { Raise(Click); }
// In the base class, keys are reported as not handled.
bool Control::UserKey(int, int) { return false; }
void Control::UserChar(char32_t) {}

}  // namespace orvenda::forms
