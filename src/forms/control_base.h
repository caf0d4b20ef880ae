// The control base: what every kind of control has (name, geometry, colours, font, pointer, the
// shared events), the design row that sets it up, and the toolkit's internals the window and the
// views use. Every property read or write, and every method, touches the window first: a window
// that is not loaded is created (Initialize, then Load) before the touch acts. Setters that the
// desktop defines as running a handler run it at once, nested in the setter.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forms/types.h"

namespace orvenda::forms {

class Form;
class Frame;

enum class ControlKind {
  Label,
  TextBox,
  ComboBox,
  ListBox,
  CheckBox,
  OptionButton,
  CommandButton,
  HScrollBar,
  Frame,
  Image,
  Shape,
  Line,
  Timer,
  SoundPlayer,
  CommonDialog
};

// Design values of a control, one row of a window's design table. Unset fields keep the kind's
// defaults. Fields must be given in this order.
struct Props {
  std::optional<Twips> left, top, width, height;
  std::optional<std::string> caption;
  std::optional<std::string> text;
  std::optional<bool> visible, enabled;
  std::optional<Color> foreColor, backColor;
  std::optional<int> backStyle;    // 0 transparent, 1 opaque
  std::optional<int> borderStyle;  // 0 none, 1 single
  std::optional<Appearance> appearance;
  std::optional<Alignment> alignment;
  std::optional<bool> autoSize, wordWrap;
  std::optional<std::string> fontName;
  std::optional<double> fontSize;
  std::optional<bool> fontBold, fontItalic, fontUnderline, fontStrikethrough;
  std::optional<std::string> toolTip;
  std::optional<MousePointer> mousePointer;
  std::optional<std::string> mouseIcon;  // backslash name below the program folder
  std::optional<int> tabIndex;
  std::optional<bool> tabStop;
  std::optional<std::string> passwordChar;
  std::optional<int> maxLength;
  std::optional<bool> locked;
  std::optional<int> value;  // check box 0/1, option button 0/1, scroll bar value
  std::optional<int> min, max, smallChange, largeChange;
  std::optional<int> interval;
  std::optional<bool> isDefault, isCancel;
  std::optional<std::string> picture;  // backslash name below the program folder
  std::optional<bool> stretch;
  std::optional<ShapeKind> shape;
  std::optional<Color> borderColor;
  std::optional<int> borderWidth;
  std::optional<int> fillStyle;  // 0 solid, 1 transparent
  std::optional<Color> fillColor;
  std::optional<Twips> x1, y1, x2, y2;
  Frame* container = nullptr;
  std::optional<std::vector<std::string>> items;
};

class Control {
 public:
  Control(Form& form, std::string name, ControlKind kind);
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control() = default;

  const std::string& Name() const { return name_; }
  ControlKind Kind() const { return kind_; }
  Form& Parent() const { return *form_; }
  // "Form1.Label7"
  std::string FullName() const;

  // Geometry, relative to the window's client area or to the containing frame.
  Twips Left() const;
  void Left(Twips v);
  Twips Top() const;
  void Top(Twips v);
  Twips Width() const;
  void Width(Twips v);
  Twips Height() const;
  void Height(Twips v);
  void Move(Twips left, Twips top, std::optional<Twips> width = {},
            std::optional<Twips> height = {});

  bool Visible() const;
  void Visible(bool v);
  bool Enabled() const;
  void Enabled(bool v);
  const std::string& ToolTipText() const;
  void ToolTipText(std::string v);
  forms::MousePointer MousePointer() const;
  void MousePointer(forms::MousePointer v);
  PictureRef MouseIcon() const;
  void MouseIcon(PictureRef v);
  Color ForeColor() const;
  void ForeColor(Color v);
  Color BackColor() const;
  void BackColor(Color v);
  const forms::Font& Font() const;
  void Font(const forms::Font& f);
  void FontName(std::string v);
  void FontSize(double v);
  void FontBold(bool v);
  void FontItalic(bool v);
  void FontUnderline(bool v);
  void FontStrikethrough(bool v);
  int TabIndex() const;
  void TabIndex(int v);
  bool TabStop() const;
  void TabStop(bool v);
  Frame* Container() const;
  void ZOrder(int position = 0);  // 0 brings it to the front of its layer, 1 sends it back
  void SetFocus();

  // Events shared by the visible kinds.
  std::function<void()> Click;
  std::function<void()> DblClick;
  std::function<void(int button, int shift, float x, float y)> MouseDown;
  std::function<void(int button, int shift, float x, float y)> MouseMove;
  std::function<void(int button, int shift, float x, float y)> MouseUp;
  std::function<void()> GotFocus;
  std::function<void()> LostFocus;
  std::function<void(int& keyCode, int shift)> KeyDown;
  std::function<void(int& keyAscii)> KeyPress;
  std::function<void(int& keyCode, int shift)> KeyUp;

  // --- toolkit internals, used by the window, the views and the input driver ---
  // Windowed controls lie above windowless ones and can take the keyboard focus.
  bool IsWindowed() const;
  // Kinds that have a place on the window at all (timers, sound players and dialogs do not).
  bool IsVisual() const;
  // Shapes and lines take no mouse input.
  bool TakesMouse() const;
  // Visible, and every containing frame visible.
  bool EffectivelyVisible() const;
  bool EffectivelyEnabled() const;
  // The rectangle in window client twips.
  float AbsLeft() const;
  float AbsTop() const;
  // Change counters the view compares to bring only what changed in step: Serial counts every
  // change, DrawnSerial only those that change how the control is drawn. A change that is not
  // drawn (the tooltip, the pointer, the tab order) repaints nothing.
  uint64_t Serial() const { return serial_; }
  uint64_t DrawnSerial() const { return drawnSerial_; }
  // Raw reads that do not touch the window (for views and tests that must not create windows).
  struct Common {
    Twips left = 0, top = 0, width = 0, height = 0;
    bool visible = true, enabled = true;
    std::string toolTip;
    forms::MousePointer pointer = forms::MousePointer::Default;
    PictureRef mouseIcon;
    Color foreColor = syscolor::ButtonText;
    Color backColor = syscolor::ButtonFace;
    forms::Font font;
    int tabIndex = 0;
    bool tabStop = true;
    Frame* container = nullptr;
  };
  const Common& Peek() const { return c_; }

  // The window calls these.
  virtual void ResetToDefaults();
  // The program read the picture's file again: a control that shows it is drawn again, and one
  // whose pointer it is takes it again.
  virtual void PictureReread(const Picture& picture);
  virtual void ApplyDesign(const Props& p);
  // The user's click on the control after MouseUp (check boxes toggle, option buttons select).
  virtual void UserClick();
  // A key that the focused control takes; returns true when handled.
  virtual bool UserKey(int keyCode, int shift);
  virtual void UserChar(char32_t ch);
  // Accessor for the design defaults of each kind.
  virtual Color DefaultForeColor() const { return syscolor::ButtonText; }
  virtual Color DefaultBackColor() const { return syscolor::ButtonFace; }

 protected:
  void Touch() const;
  bool Designing() const;
  enum class Change { Drawn, NotDrawn };
  // Records a change: bumps the serials and tells the view. Controls that have no place on the
  // window tell it nothing.
  void Changed(Change what = Change::Drawn);
  template <class T>
  void Set(T& member, T value, Change what = Change::Drawn) {
    Touch();
    if (member == value) return;
    member = std::move(value);
    Changed(what);
  }
  // Runs a handler nested in a setter, unless the window is being designed or the program ended.
  void Raise(const std::function<void()>& handler);
  // Takes a value of the design table, when the row gives one.
  template <class T>
  static void Take(T& member, const std::optional<T>& value) {
    if (value) member = *value;
  }

  Common c_;

 private:
  Form* form_;
  std::string name_;
  ControlKind kind_;
  uint64_t serial_ = 0;
  uint64_t drawnSerial_ = 0;
};

}  // namespace orvenda::forms
