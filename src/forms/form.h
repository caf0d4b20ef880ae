// A window: one instance per window class, created on the first touch of it or of any of its
// controls (Initialize, then Load, nested in the toucher), unloaded by Unload after its
// QueryUnload and Unload events, and created anew from its design by the next touch.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "forms/control.h"
#include "forms/platform.h"
#include "forms/types.h"

namespace orvenda::forms {

class Program;

// Design values of a window. Fields must be given in this order.
struct FormProps {
  std::optional<std::string> caption;
  std::optional<Twips> left, top, width, height;  // outer size, as the window's design gives it
  // Or the client area's size: the outer size then adds the frame of the border style.
  std::optional<Twips> clientWidth, clientHeight;
  std::optional<BorderStyle> borderStyle;
  std::optional<bool> controlBox, minButton, maxButton, showInTaskbar;
  // Its resize handler holds its outer size (KeepFixedSize): the window system offers no resize
  // and no maximise, whatever the border.
  std::optional<bool> fixedSize;
  std::optional<StartUpPosition> startUpPosition;
  std::optional<Color> backColor, foreColor;
  std::optional<std::string> fontName;
  std::optional<double> fontSize;
  std::optional<std::string> picture;  // backslash name below the program folder
  std::optional<std::string> icon;     // backslash name below the program folder
  std::optional<MousePointer> mousePointer;
  std::optional<std::string> mouseIcon;
  std::optional<WindowState> windowState;
};

class Form {
 public:
  Form(Program& program, std::string name);
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  virtual ~Form();

  const std::string& Name() const { return name_; }
  Program& program() const { return *program_; }

  // Lifecycle.
  void Load();  // creates the window if it is not loaded
  bool IsLoaded() const { return state_ != State::Unloaded; }
  void Show();  // modeless; on a shown window it raises it
  void Hide();
  // Unloads the window: QueryUnload(Cancel, mode), then Unload; either may cancel. Returns true
  // when the window is unloaded afterwards. A window that is not loaded is left alone, and a
  // window that does not take the system's close command (TakesSystemClose) refuses the close
  // box's mode before its QueryUnload runs.
  bool Unload(int unloadMode = vbFormCode);
  // The user's close box or the window manager's close (Alt+F4, its close command), the session's
  // end or a close request from another program: Unload(unloadMode) as one dispatched event. A
  // request made while a handler runs (one waiting for a message box's answer) waits until no
  // handler runs (Program::AfterHandlers); requests for the window until then are one close.
  void RequestClose(int unloadMode = vbFormControlMenu);

  // Properties.
  const std::string& Caption() const;
  void Caption(std::string v);
  bool Visible() const;
  void Visible(bool v);
  bool Enabled() const;
  void Enabled(bool v);
  forms::WindowState WindowState() const;
  void WindowState(forms::WindowState v);
  Twips Left() const;
  void Left(Twips v);
  Twips Top() const;
  void Top(Twips v);
  Twips Width() const;
  void Width(Twips v);
  Twips Height() const;
  void Height(Twips v);
  void Move(Twips left, std::optional<Twips> top = {}, std::optional<Twips> width = {},
            std::optional<Twips> height = {});
  Twips ScaleWidth() const;  // client area
  Twips ScaleHeight() const;
  forms::MousePointer MousePointer() const;
  void MousePointer(forms::MousePointer v);
  PictureRef MouseIcon() const;
  void MouseIcon(PictureRef v);
  PictureRef Icon() const;
  void Icon(PictureRef v);
  PictureRef Picture() const;
  void Picture(PictureRef v);
  Color BackColor() const;
  void BackColor(Color v);
  forms::BorderStyle BorderStyle() const;
  bool ControlBox() const;
  bool ShowInTaskbar() const;
  // Always on top, applied through the platform and remembered by the window.
  bool TopMost() const;
  void TopMost(bool v);
  // The elliptic region of the window in pixels; nullopt for the full rectangle.
  void SetRegion(std::optional<EllipseRegion> region);
  // Starts moving the window with the mouse (the title-bar drag of a borderless window). The
  // press that started it gets no MouseUp and no Click.
  void StartMove();
  // A number that tells this window apart while it is loaded, for the window directory.
  uint64_t hWnd() const;

  // Controls in declaration order, and their z-order (back to front).
  const std::vector<Control*>& Controls() const { return controls_; }
  Control* FindControl(std::string_view name) const;
  const std::vector<Control*>& ZOrderList() const { return zorder_; }

  // --- toolkit internals ---
  void Touch();
  // A picture of the design, by its backslash name below the program folder.
  PictureRef DesignPicture(const std::string& name) const;
  bool Designing() const { return designing_; }
  void NoteChange();
  // The program read the picture's file again: the window and its controls that show the picture
  // are drawn again.
  void PictureReread(const forms::Picture& picture);
  uint64_t Serial() const { return serial_; }
  void AddControl(Control* c);
  void BringToFront(Control* c, bool front);
  Control* Focused() const { return focus_; }
  void FocusTo(Control* c);

  // Input from the view or the input driver, in client twips; each is one dispatched event.
  // The topmost visible control under the point takes it; a disabled control swallows it; a
  // disabled window takes none.
  void InputMouseDown(int button, int shift, float x, float y);
  void InputMouseMove(int button, int shift, float x, float y);
  void InputMouseUp(int button, int shift, float x, float y);
  void InputDblClick(int button, int shift, float x, float y);
  // A key for the focused control: Tab moves the focus, Enter presses the default button,
  // Escape the cancel button, Space the focused button; letters with Alt press access keys.
  // Returns true when the key was consumed (no character follows it).
  bool InputKeyDown(int keyCode, int shift);
  void InputChar(char32_t ch);
  // Topmost visible control under a point of the client area (disabled ones included), or
  // nullptr for the window's own surface.
  Control* HitTest(float x, float y) const;
  // The window was moved or resized by the window system.
  void InputMovedTo(Twips left, Twips top);
  void InputResized(Twips width, Twips height);
  void InputWindowState(forms::WindowState s);
  void InputActivated();
  // A tooltip of this window is about to be shown (the pointer rests over it): the view calls
  // this before it shows any tooltip of the window, and reads the tooltip text afterwards.
  // Runs Form_ToolTipShowing as one dispatched event; a window that is not loaded is left alone.
  void InputToolTipShowing();

  struct Look {
    std::string caption;
    Twips left = 0, top = 0, width = 4800, height = 3600;
    bool visible = false, enabled = true;
    forms::WindowState windowState = forms::WindowState::Normal;
    forms::BorderStyle borderStyle = forms::BorderStyle::Sizable;
    bool controlBox = true, minButton = true, maxButton = true, showInTaskbar = true;
    bool fixedSize = false;
    StartUpPosition startUpPosition = StartUpPosition::WindowsDefault;
    Color backColor = syscolor::ButtonFace;
    Color foreColor = syscolor::ButtonText;
    forms::Font font;
    PictureRef picture, icon, mouseIcon;
    // Counts the times the file of a picture the window names was read again.
    uint64_t pictureReads = 0;
    forms::MousePointer pointer = forms::MousePointer::Default;
    bool topMost = false;
    std::optional<EllipseRegion> region;
  };
  // Raw read that does not touch the window.
  const Look& Peek() const { return look_; }
  // Width and height of the frame around the client area, in twips: the frame the designs assume
  // for the border style, a title bar included where the window has one.
  Twips FrameWidth() const;
  Twips FrameHeight() const;
  // A framed window shows a title bar unless its caption is empty and it has no control box; then
  // it shows only its border.
  bool HasTitleBar() const;

 protected:
  // The design table: the window's own values, then one row per control.
  virtual void Design() {}
  void DesignWindow(const FormProps& p);
  void Place(Control& c, const Props& p);

  // Whether the system's close command (the close box, the window manager's close, Alt+F4) closes
  // the window. A window without a close box refuses it, unless its closing says otherwise.
  virtual bool TakesSystemClose() const { return look_.controlBox; }

  // Events.
  virtual void Form_Initialize() {}
  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_Resize() {}
  virtual void Form_QueryUnload(int& /*Cancel*/, int /*UnloadMode*/) {}
  virtual void Form_Unload(int& /*Cancel*/) {}
  virtual void Form_Click() {}
  virtual void Form_DblClick() {}
  virtual void Form_MouseDown(int /*button*/, int /*shift*/, float /*x*/, float /*y*/) {}
  virtual void Form_MouseMove(int /*button*/, int /*shift*/, float /*x*/, float /*y*/) {}
  virtual void Form_MouseUp(int /*button*/, int /*shift*/, float /*x*/, float /*y*/) {}
  // Tooltips that follow the window's state are brought up to date here, just before one is
  // shown, so that no timer has to keep them fresh.
  virtual void Form_ToolTipShowing() {}

 private:
  enum class State { Unloaded, Initializing, Loading, Loaded };
  void Create();
  void RunLoad();
  void ResetDesign();
  void CentreIfAsked();
  // Unload(unloadMode) as one dispatched event.
  void Close(int unloadMode);
  Control* HitIn(const Frame* container, float x, float y) const;
  void DispatchToTarget(Control* target, const std::function<void(Control&)>& onControl,
                        const std::function<void()>& onForm);
  std::vector<Control*> TabOrder() const;
  CommandButton* FindButton(bool wantDefault) const;

  Program* program_;
  std::string name_;
  State state_ = State::Unloaded;
  bool designing_ = false;
  Look look_;
  std::vector<Control*> controls_;
  std::vector<Control*> zorder_;
  uint64_t serial_ = 0;
  uint64_t handle_ = 0;
  uint64_t generation_ = 0;
  // The close requested while a handler runs, to run once none does: one for each window.
  struct PendingClose {
    uint64_t generation;
    int mode;
  };
  std::optional<PendingClose> pendingClose_;
  Control* focus_ = nullptr;
  // Mouse capture: the control (or the window's surface) that took MouseDown.
  bool captured_ = false;
  Control* captureTarget_ = nullptr;
  bool moveStarted_ = false;
  bool afterDblClick_ = false;
};

}  // namespace orvenda::forms
