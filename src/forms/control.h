// Controls of a window. Every property read or write, and every method, touches the window
// first: a window that is not loaded is created (Initialize, then Load) before the touch acts.
// Setters that the desktop defines as running a handler run it at once, nested in the setter.
#pragma once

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
  // A change counter the view compares to repaint only what changed.
  uint64_t Serial() const { return serial_; }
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
  // Records a change: bumps the serial and tells the view.
  void Changed();
  template <class T>
  void Set(T& member, T value) {
    Touch();
    if (member == value) return;
    member = std::move(value);
    Changed();
  }
  // Runs a handler nested in a setter, unless the window is being designed or the program ended.
  void Raise(const std::function<void()>& handler);

  Common c_;

 private:
  Form* form_;
  std::string name_;
  ControlKind kind_;
  uint64_t serial_ = 0;
};

class Label : public Control {
 public:
  Label(Form& f, std::string name);
  const std::string& Caption() const;
  void Caption(std::string v);
  int BackStyle() const;
  void BackStyle(int v);
  int BorderStyle() const;
  void BorderStyle(int v);
  forms::Appearance Appearance() const;
  void Appearance(forms::Appearance v);
  forms::Alignment Alignment() const;
  void Alignment(forms::Alignment v);
  bool AutoSize() const;
  void AutoSize(bool v);
  bool WordWrap() const;
  void WordWrap(bool v);

  struct State {
    std::string caption;
    int backStyle = 1;
    int borderStyle = 0;
    forms::Appearance appearance = forms::Appearance::ThreeD;
    forms::Alignment alignment = forms::Alignment::Left;
    bool autoSize = false;
    bool wordWrap = false;
  };
  const State& PeekLabel() const { return s_; }
  void ResetToDefaults() override;
  void ApplyDesign(const Props& p) override;

 private:
  void FitText();
  State s_;
};

class TextBox : public Control {
 public:
  TextBox(Form& f, std::string name);
  const std::string& Text() const;
  void Text(std::string v);  // runs Change when the text changes
  int SelStart() const;
  void SelStart(int v);
  int SelLength() const;
  void SelLength(int v);
  std::string SelText() const;
  const std::string& PasswordChar() const;
  void PasswordChar(std::string v);
  int MaxLength() const;
  void MaxLength(int v);
  bool Locked() const;
  void Locked(bool v);
  int Alignment() const { return 0; }

  std::function<void()> Change;

  struct State {
    std::string text;
    int selStart = 0;
    int selLength = 0;
    std::string passwordChar;
    int maxLength = 0;
    bool locked = false;
  };
  const State& PeekText() const { return s_; }
  void ResetToDefaults() override;
  void ApplyDesign(const Props& p) override;
  Color DefaultForeColor() const override { return syscolor::WindowText; }
  Color DefaultBackColor() const override { return syscolor::WindowBackground; }
  bool UserKey(int keyCode, int shift) override;
  void UserChar(char32_t ch) override;
  // The view's editor changed the text (the user typed): keeps the caret and runs Change.
  void UserEdited(std::string text, int caret);

 private:
  void ReplaceSelection(const std::string& with);
  State s_;
};

// The list part shared by drop-down lists and list boxes; hidden lists serve as storage.
class ListControl : public Control {
 public:
  ListControl(Form& f, std::string name, ControlKind kind);
  void Clear();
  void AddItem(std::string item, std::optional<int> index = {});
  void RemoveItem(int index);
  std::string List(int index) const;  // empty text outside the list
  void List(int index, std::string v);
  int ListCount() const;
  int ListIndex() const;
  void ListIndex(int k);  // k in range runs Click, also when unchanged; -1 or outside: no handler
  std::string Text() const;  // the selected entry, empty with none
  const std::vector<std::string>& Items() const;
  // Raw read that does not touch the window.
  const std::vector<std::string>& PeekItems() const { return items_; }
  int PeekListIndex() const { return listIndex_; }

  void ResetToDefaults() override;
  void ApplyDesign(const Props& p) override;
  Color DefaultForeColor() const override { return syscolor::WindowText; }
  Color DefaultBackColor() const override { return syscolor::WindowBackground; }
  bool UserKey(int keyCode, int shift) override;
  // The user chose entry k with the mouse or keyboard.
  void UserChoose(int k);

 private:
  std::vector<std::string> items_;
  int listIndex_ = -1;
};

class ComboBox : public ListControl {
 public:
  ComboBox(Form& f, std::string name) : ListControl(f, std::move(name), ControlKind::ComboBox) {}
};

class ListBox : public ListControl {
 public:
  ListBox(Form& f, std::string name) : ListControl(f, std::move(name), ControlKind::ListBox) {}
};

// Check boxes, option buttons and command buttons have a caption with an access key.
class ButtonBase : public Control {
 public:
  ButtonBase(Form& f, std::string name, ControlKind kind);
  const std::string& Caption() const;
  void Caption(std::string v);
  // The letter after "&" in the caption, lower case; 0 when there is none.
  char32_t AccessKey() const;
  void ResetToDefaults() override;
  void ApplyDesign(const Props& p) override;
  const std::string& PeekCaption() const { return caption_; }

 protected:
  std::string caption_;
};

class CheckBox : public ButtonBase {
 public:
  CheckBox(Form& f, std::string name);
  int Value() const;
  void Value(int v);  // runs Click only when the value changes
  int PeekValue() const { return value_; }
  void ResetToDefaults() override;
  void ApplyDesign(const Props& p) override;
  void UserClick() override;
  bool UserKey(int keyCode, int shift) override;

 private:
  int value_ = 0;
};

class OptionButton : public ButtonBase {
 public:
  OptionButton(Form& f, std::string name);
  bool Value() const;
  void Value(bool v);  // true clears the others of its group and runs Click
  bool PeekValue() const { return value_; }
  void ResetToDefaults() override;
  void ApplyDesign(const Props& p) override;
  void UserClick() override;

 private:
  bool value_ = false;
};

class CommandButton : public ButtonBase {
 public:
  CommandButton(Form& f, std::string name);
  void Value(bool v);  // true presses the button from code: runs Click, also while invisible
  bool Value() const { return false; }
  bool Default() const;
  void Default(bool v);
  bool Cancel() const;
  void Cancel(bool v);
  bool PeekDefault() const { return default_; }
  void ResetToDefaults() override;
  void ApplyDesign(const Props& p) override;
  bool UserKey(int keyCode, int shift) override;

 private:
  bool default_ = false;
  bool cancel_ = false;
};

class HScrollBar : public Control {
 public:
  HScrollBar(Form& f, std::string name);
  int Min() const;
  void Min(int v);
  int Max() const;
  void Max(int v);
  int Value() const;
  void Value(int v);  // runs Change only when the value changes
  int SmallChange() const;
  void SmallChange(int v);
  int LargeChange() const;
  void LargeChange(int v);
  std::function<void()> Change;

  struct State {
    int min = 0, max = 32767, value = 0, smallChange = 1, largeChange = 1;
  };
  const State& PeekScroll() const { return s_; }
  void ResetToDefaults() override;
  void ApplyDesign(const Props& p) override;
  bool UserKey(int keyCode, int shift) override;
  // The user moved the thumb or pressed an arrow or the trough.
  void UserScroll(int newValue);

 private:
  State s_;
};

class Frame : public Control {
 public:
  Frame(Form& f, std::string name);
  const std::string& Caption() const;
  void Caption(std::string v);
  int BorderStyle() const;
  void BorderStyle(int v);
  const std::string& PeekCaption() const { return caption_; }
  int PeekBorderStyle() const { return borderStyle_; }
  void ResetToDefaults() override;
  void ApplyDesign(const Props& p) override;

 private:
  std::string caption_;
  int borderStyle_ = 1;
};

class Image : public Control {
 public:
  Image(Form& f, std::string name);
  PictureRef Picture() const;
  void Picture(PictureRef v);  // nullptr clears it
  bool Stretch() const;
  void Stretch(bool v);
  int BorderStyle() const;
  void BorderStyle(int v);
  PictureRef PeekPicture() const { return picture_; }
  bool PeekStretch() const { return stretch_; }
  int PeekBorderStyle() const { return borderStyle_; }
  void ResetToDefaults() override;
  void ApplyDesign(const Props& p) override;

 private:
  PictureRef picture_;
  bool stretch_ = false;
  int borderStyle_ = 0;
};

class Shape : public Control {
 public:
  Shape(Form& f, std::string name);
  ShapeKind Kind() const;
  void Kind(ShapeKind v);
  Color BorderColor() const;
  void BorderColor(Color v);
  int BorderWidth() const;
  void BorderWidth(int v);
  int FillStyle() const;
  void FillStyle(int v);
  Color FillColor() const;
  void FillColor(Color v);
  int BackStyle() const;
  void BackStyle(int v);

  struct State {
    ShapeKind shape = ShapeKind::Rectangle;
    Color borderColor = syscolor::WindowText;
    int borderWidth = 1;
    int fillStyle = 1;  // transparent
    Color fillColor = 0;
    int backStyle = 0;  // transparent
  };
  const State& PeekShape() const { return s_; }
  void ResetToDefaults() override;
  void ApplyDesign(const Props& p) override;

 private:
  State s_;
};

class Line : public Control {
 public:
  Line(Form& f, std::string name);
  Twips X1() const;
  void X1(Twips v);
  Twips Y1() const;
  void Y1(Twips v);
  Twips X2() const;
  void X2(Twips v);
  Twips Y2() const;
  void Y2(Twips v);
  Color BorderColor() const;
  void BorderColor(Color v);
  int BorderWidth() const;
  void BorderWidth(int v);

  struct State {
    Twips x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Color borderColor = syscolor::WindowText;
    int borderWidth = 1;
  };
  const State& PeekLine() const { return s_; }
  void ResetToDefaults() override;
  void ApplyDesign(const Props& p) override;

 private:
  State s_;
};

// A timer ticks while its window is loaded, shown or hidden, also inside message boxes and file
// dialogs. Its first tick comes one interval after it is switched on; switching on a running
// timer changes nothing, while a new interval or switching off and on again restarts it. Its
// handler is never re-entered, and ticks missed meanwhile come as one.
class Timer : public Control {
 public:
  Timer(Form& f, std::string name);
  ~Timer() override;
  int Interval() const;
  void Interval(int ms);
  bool Enabled() const;
  void Enabled(bool on);
  std::function<void()> Tick;  // the Timer event

  // The platform calls this when the timer is due; returns false when it did not run
  // (its handler is running, its window is gone, it is off, or the program ended).
  bool Fire();
  bool Running() const { return running_; }
  bool Armed() const { return armed_; }
  int PeekInterval() const { return interval_; }
  bool PeekEnabled() const { return on_; }
  // The window calls these when it is created and unloaded.
  void Start();
  void Stop();
  void ResetToDefaults() override;
  void ApplyDesign(const Props& p) override;

 private:
  void Rearm();
  std::string where_;  // "Form1.Timer1.Timer", for reports
  int interval_ = 0;
  bool on_ = true;
  bool armed_ = false;
  bool running_ = false;
};

// The invisible multimedia control through which a program plays sounds.
class SoundPlayer : public Control {
 public:
  SoundPlayer(Form& f, std::string name);
  const std::string& FileName() const;
  void FileName(std::string v);
  // "sound" plays FileName asynchronously; other commands are ignored. Nothing is checked.
  void Command(const std::string& command);
  std::function<void(const std::string& file)> play;  // set by the program to its sound service
  void ResetToDefaults() override;

 private:
  std::string fileName_;
};

// The common dialog control: an open-file dialog.
class CommonDialog : public Control {
 public:
  CommonDialog(Form& f, std::string name);
  const std::string& Filter() const;
  void Filter(std::string v);
  const std::string& InitDir() const;
  void InitDir(std::string v);
  const std::string& FileName() const;
  void FileName(std::string v);
  const std::string& DialogTitle() const;
  void DialogTitle(std::string v);
  // Shows the dialog; returns false on Cancel, with FileName kept as it was.
  bool ShowOpen();
  // Set by the program to its file dialog service: (title, filter, initDir) -> chosen file.
  std::function<std::optional<std::string>(const std::string&, const std::string&,
                                           const std::string&)>
      open;
  void ResetToDefaults() override;

 private:
  std::string filter_, initDir_, fileName_, title_;
};

}  // namespace orvenda::forms
