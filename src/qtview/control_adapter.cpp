/*
 * Makes and updates the Qt widget of a windowed control. MakeAdapter chooses the adapter by the
 * control's kind. Create builds the widget through the kind's Make, names it after the control and
 * leaves it hidden. Sync copies the model's shared properties into it, skipping costly ones that
 * are unchanged since the last Sync, then the kind's own properties.
 */
#include "qtview/control_adapter.h"

#include <QApplication>

#include "qtview/form_view_parts.h"
#include "qtview/look.h"

namespace orvenda::qtview {

using forms::ControlKind;

std::unique_ptr<ControlAdapter> MakeAdapter(forms::Control& c, AdapterHost& host) {
  switch (c.Kind()) {
    case ControlKind::TextBox:
      return MakeTextBoxAdapter(static_cast<forms::TextBox&>(c), host);
    case ControlKind::ComboBox:
      return MakeComboBoxAdapter(static_cast<forms::ComboBox&>(c), host);
    case ControlKind::ListBox:
      return MakeListBoxAdapter(static_cast<forms::ListBox&>(c), host);
    case ControlKind::CheckBox:
      return MakeCheckBoxAdapter(static_cast<forms::CheckBox&>(c), host);
    case ControlKind::OptionButton:
      return MakeOptionButtonAdapter(static_cast<forms::OptionButton&>(c), host);
    case ControlKind::CommandButton:
      return MakeCommandButtonAdapter(static_cast<forms::CommandButton&>(c), host);
    case ControlKind::HScrollBar:
      return MakeScrollBarAdapter(static_cast<forms::HScrollBar&>(c), host);
    case ControlKind::Frame:
      return MakeFrameAdapter(static_cast<forms::Frame&>(c), host);
    // These kinds get no adapter, so MakeAdapter returns nullptr for them.
    case ControlKind::Label:
    case ControlKind::Image:
    case ControlKind::Shape:
    case ControlKind::Line:
    case ControlKind::Timer:
    case ControlKind::SoundPlayer:
    case ControlKind::CommonDialog:
      break;
  }
  return nullptr;
}

// Must run before Sync or SyncDetails, which use widget_ without a null check.
QWidget* ControlAdapter::Create(QWidget* parent) {
  QWidget* w = Make(parent);
  w->setObjectName(Q(control_.Name()));
  w->hide();
  widget_ = w;
  return w;
}

void ControlAdapter::SetRole(QPalette& palette, QPalette::ColorRole role, const QColor& colour) {
  palette.setColor(QPalette::Active, role, colour);
  palette.setColor(QPalette::Inactive, role, colour);
}

// A kind that does not override this leaves the application's colours in place.
void ControlAdapter::SetColours(QPalette&, const QColor&, const QColor&) {}

void ControlAdapter::Sync() {
  const auto& p = control_.Peek();
  QWidget* w = widget_;
  const QRect r = Placed(ControlRect(control_));
  if (w->geometry() != r) w->setGeometry(r);
  w->setEnabled(p.enabled);
  // The first Sync always applies the font, since font_ starts empty; after that, setFont runs
  // only when the model's font differs from the one last applied.
  if (!font_ || *font_ != p.font) {
    font_ = p.font;
    w->setFont(ToQFont(p.font));
  }
  const auto colours = std::make_pair(p.foreColor, p.backColor);
  if (!colours_ || *colours_ != colours) {
    colours_ = colours;
    // Starting from the application palette means roles a kind does not set keep their defaults,
    // not earlier colours.
    QPalette pal = QApplication::palette(w);
    SetColours(pal, ToQColor(p.foreColor), ToQColor(p.backColor));
    w->setPalette(pal);
  }
  SyncDetails();
  // Shared properties first, then the kind's own.
  SyncKind();
}

void ControlAdapter::SyncDetails() {
  const auto& p = control_.Peek();
  QWidget* w = widget_;
  const QString tip = ToolTipMarkup(TooltipText(p.toolTip));
  if (w->toolTip() != tip) w->setToolTip(tip);
  const PointerLook pointer = PointerLookOf(p.pointer, p.mouseIcon);
  // Compared as a PointerLook, so the cursor is rebuilt only when the pointer or its icon changed.
  if (!pointer_ || *pointer_ != pointer) {
    pointer_ = pointer;
    if (const auto cursor = PointerCursor(p.pointer, p.mouseIcon))
      w->setCursor(*cursor);
    else
      w->unsetCursor();
  }
}

}  // namespace orvenda::qtview
