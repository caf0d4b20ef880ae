// The view's side of one windowed control: an adapter makes the control's Qt widget, brings it
// in step with the model (model -> widget) and hands the user's changes back to the model
// (widget -> model). There is one adapter per windowed kind; windowless controls (labels,
// images, shapes, lines) are painted by their surface instead and have none.
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "forms/control.h"
#include "forms/form.h"
#include "qtview/look.h"

namespace orvenda::qtview {

// What an adapter asks of the window view it belongs to.
class AdapterHost {
 public:
  virtual forms::Form& Model() const = 0;
  // Whether a widget's signal comes from the user: the view is not bringing the widgets in step
  // with the model, and the window is still there.
  virtual bool FromUser() const = 0;
  // Runs `show` as part of bringing the widgets in step: the signals it causes are not the user's.
  virtual void Showing(const std::function<void()>& show) = 0;
  // The context of the widgets' signal connections (they go when the view goes).
  virtual QObject* Context() = 0;
  // Sends another widget's input (a list's viewport) through the view's routing, as the
  // control's own.
  virtual void Watch(QWidget* w, const forms::Control& c) = 0;

 protected:
  ~AdapterHost() = default;
};

// How a control's widget shares the user's mouse and keys with the model.
enum class InputRoute {
  // The model takes everything (buttons, check boxes, option buttons, frames); the buttons only
  // show their pressed look.
  Model,
  // The widget places the caret first, then the model gets the event; keys go to the model,
  // which edits the text, and the caret keys the model leaves are the widget's (text boxes).
  Editor,
  // The widget takes presses itself and reports the user's choice; keys go to the model first,
  // and what it does not take goes to the widget (drop-down lists, list boxes, scroll bars).
  Native,
};

class ControlAdapter {
 public:
  ControlAdapter(forms::Control& control, AdapterHost& host) : control_(control), host_(host) {}
  ControlAdapter(const ControlAdapter&) = delete;
  ControlAdapter& operator=(const ControlAdapter&) = delete;
  virtual ~ControlAdapter() = default;

  forms::Control& Control() const { return control_; }
  // The widget; nullptr until Create.
  QWidget* Widget() const { return widget_; }

  // Makes the widget, hidden, inside `parent`, its signals connected to the model.
  QWidget* Create(QWidget* parent);
  // Model -> widget: what every kind has (geometry, enabled, font, colours, tooltip, pointer),
  // applied only where it changed, then the kind's own properties.
  void Sync();
  // Model -> widget: only what the control does not draw (tooltip, pointer); repaints nothing.
  void SyncDetails();

  virtual InputRoute Route() const { return InputRoute::Model; }
  // A surface of its own that windowless controls are painted on (a frame): it takes no focus,
  // and the pointer and tooltip over it are those of what lies under the mouse.
  virtual bool IsSurface() const { return false; }
  // Keeps key releases from the widget, which would otherwise click on them (buttons).
  virtual bool SwallowsKeyRelease() const { return false; }
  // Takes the mouse wheel only while it has the focus (drop-down lists).
  virtual bool WheelNeedsFocus() const { return false; }
  // Widget -> model: the caret and selection the user placed in the widget (text boxes).
  virtual void PushSelection() {}
  // Model -> widget: the text and caret after the model took a key or a character (text boxes).
  virtual void ShowModelText() {}

 protected:
  virtual QWidget* Make(QWidget* parent) = 0;
  // The palette roles that take the control's fore and back colours.
  virtual void SetColours(QPalette& palette, const QColor& fore, const QColor& back);
  // The kind's own properties into the widget.
  virtual void SyncKind() = 0;
  // The widget's rectangle, from the control's own in its container (a list box shows whole
  // rows only).
  virtual QRect Placed(const QRect& designed) const { return designed; }
  AdapterHost& Host() const { return host_; }
  // Sets a colour role for the active and inactive window.
  static void SetRole(QPalette& palette, QPalette::ColorRole role, const QColor& colour);

 private:
  forms::Control& control_;
  AdapterHost& host_;
  QWidget* widget_ = nullptr;
  // What was applied last, for the properties that cost something to apply.
  std::optional<forms::Font> font_;
  std::optional<std::pair<forms::Color, forms::Color>> colours_;
  std::optional<PointerLook> pointer_;
};

// The adapter for a windowed control; nullptr for the kinds without a widget.
std::unique_ptr<ControlAdapter> MakeAdapter(forms::Control& control, AdapterHost& host);

// One per kind, each in its own file.
std::unique_ptr<ControlAdapter> MakeTextBoxAdapter(forms::TextBox& c, AdapterHost& host);
std::unique_ptr<ControlAdapter> MakeComboBoxAdapter(forms::ComboBox& c, AdapterHost& host);
std::unique_ptr<ControlAdapter> MakeListBoxAdapter(forms::ListBox& c, AdapterHost& host);
std::unique_ptr<ControlAdapter> MakeCheckBoxAdapter(forms::CheckBox& c, AdapterHost& host);
std::unique_ptr<ControlAdapter> MakeOptionButtonAdapter(forms::OptionButton& c, AdapterHost& host);
std::unique_ptr<ControlAdapter> MakeCommandButtonAdapter(forms::CommandButton& c,
                                                         AdapterHost& host);
std::unique_ptr<ControlAdapter> MakeScrollBarAdapter(forms::HScrollBar& c, AdapterHost& host);
std::unique_ptr<ControlAdapter> MakeFrameAdapter(forms::Frame& c, AdapterHost& host);

}  // namespace orvenda::qtview
