#include "forms/form.h"

#include <algorithm>

#include "forms/program.h"

namespace orvenda::forms {

namespace {
template <class T>
void Take(T& member, const std::optional<T>& value) {
  if (value) member = *value;
}
bool Inside(const Control& c, float x, float y) {
  const float l = c.AbsLeft(), t = c.AbsTop();
  const auto& p = c.Peek();
  return x >= l && y >= t && x < l + p.width && y < t + p.height;
}
}  // namespace

Form::Form(Program& program, std::string name) : program_(&program), name_(std::move(name)) {
  program.AddForm(this);
}

Form::~Form() = default;

void Form::AddControl(Control* c) {
  controls_.push_back(c);
  zorder_.push_back(c);
}

Control* Form::FindControl(std::string_view name) const {
  for (Control* c : controls_)
    if (c->Name() == name) return c;
  return nullptr;
}

void Form::NoteChange() {
  ++serial_;
  if (!designing_ && IsLoaded()) program_->platform().FormChanged(*this);
}

PictureRef Form::DesignPicture(const std::string& name) const {
  return program_->platform().LoadPictureFile(program_->FolderText() + name);
}

// ---------------------------------------------------------------- lifecycle

void Form::Touch() {
  if (designing_) return;
  switch (state_) {
    case State::Unloaded:
      if (program_->Ended()) return;  // nothing is created once the program has ended
      Create();
      break;
    case State::Initializing:
      RunLoad();  // a touch inside Initialize loads the window
      break;
    case State::Loading:
    case State::Loaded:
      break;
  }
}

void Form::Load() { Touch(); }

void Form::Create() {
  state_ = State::Initializing;
  ++generation_;
  handle_ = program_->NextHandle();
  ResetDesign();
  program_->FormLoaded(*this);
  program_->platform().FormCreated(*this);
  Form_Initialize();
  if (state_ == State::Initializing) RunLoad();
}

void Form::RunLoad() {
  state_ = State::Loading;
  for (Control* c : controls_)
    if (c->Kind() == ControlKind::Timer) static_cast<Timer*>(c)->Start();
  try {
    Form_Load();
  } catch (...) {
    if (state_ == State::Loading) state_ = State::Loaded;
    throw;
  }
  if (state_ == State::Loading) state_ = State::Loaded;
}

void Form::ResetDesign() {
  designing_ = true;
  look_ = Look{};
  focus_ = nullptr;
  captured_ = false;
  captureTarget_ = nullptr;
  zorder_ = controls_;
  for (Control* c : controls_) c->ResetToDefaults();
  Design();
  designing_ = false;
  CentreIfAsked();
  ++serial_;
}

void Form::CentreIfAsked() {
  if (look_.startUpPosition != StartUpPosition::CenterScreen &&
      look_.startUpPosition != StartUpPosition::CenterOwner)
    return;
  Platform& p = program_->platform();
  look_.left = (p.ScreenWidth() - look_.width) / 2;
  look_.top = (p.ScreenHeight() - look_.height) / 2;
}

void Form::DesignWindow(const FormProps& p) {
  Take(look_.caption, p.caption);
  Take(look_.left, p.left);
  Take(look_.top, p.top);
  Take(look_.width, p.width);
  Take(look_.height, p.height);
  Take(look_.borderStyle, p.borderStyle);
  if (p.clientWidth) look_.width = *p.clientWidth + FrameWidth();
  if (p.clientHeight) look_.height = *p.clientHeight + FrameHeight();
  Take(look_.controlBox, p.controlBox);
  Take(look_.minButton, p.minButton);
  Take(look_.maxButton, p.maxButton);
  Take(look_.showInTaskbar, p.showInTaskbar);
  Take(look_.startUpPosition, p.startUpPosition);
  Take(look_.backColor, p.backColor);
  Take(look_.foreColor, p.foreColor);
  Take(look_.font.name, p.fontName);
  Take(look_.font.size, p.fontSize);
  Take(look_.pointer, p.mousePointer);
  Take(look_.windowState, p.windowState);
  if (p.picture) look_.picture = DesignPicture(*p.picture);
  if (p.icon) look_.icon = DesignPicture(*p.icon);
  if (p.mouseIcon) look_.mouseIcon = DesignPicture(*p.mouseIcon);
}

void Form::Place(Control& c, const Props& p) { c.ApplyDesign(p); }

void Form::Show() {
  Touch();
  if (state_ == State::Unloaded) return;
  if (!look_.visible) {
    look_.visible = true;
    NoteChange();
    // The control first in the tab order takes the focus when the window first shows.
    if (!focus_) {
      const auto order = TabOrder();
      if (!order.empty()) FocusTo(order.front());
    }
    if (!program_->Ended() && IsLoaded()) Form_Activate();
  } else {
    program_->platform().RaiseForm(*this);
  }
}

void Form::Hide() {
  Touch();
  if (!look_.visible) return;
  look_.visible = false;
  captured_ = false;
  NoteChange();
}

bool Form::Unload(int unloadMode) {
  if (!IsLoaded()) return true;
  const uint64_t gen = generation_;
  int cancel = 0;
  Form_QueryUnload(cancel, unloadMode);
  if (generation_ != gen || !IsLoaded()) return true;  // it unloaded itself meanwhile
  if (cancel) return false;
  Form_Unload(cancel);
  if (generation_ != gen || !IsLoaded()) return true;
  if (cancel) return false;
  for (Control* c : controls_)
    if (c->Kind() == ControlKind::Timer) static_cast<Timer*>(c)->Stop();
  look_.visible = false;
  state_ = State::Unloaded;
  handle_ = 0;
  focus_ = nullptr;
  captured_ = false;
  captureTarget_ = nullptr;
  ++serial_;
  program_->platform().FormUnloaded(*this);
  program_->FormUnloaded(*this);
  return true;
}

void Form::RequestClose(int unloadMode) {
  if (!IsLoaded()) return;
  program_->Dispatch(name_ + ".QueryUnload", [&] { Unload(unloadMode); });
}

// ---------------------------------------------------------------- properties

const std::string& Form::Caption() const {
  const_cast<Form*>(this)->Touch();
  return look_.caption;
}
void Form::Caption(std::string v) {
  Touch();
  if (look_.caption == v) return;
  look_.caption = std::move(v);
  NoteChange();
}
bool Form::Visible() const {
  const_cast<Form*>(this)->Touch();
  return look_.visible;
}
void Form::Visible(bool v) { v ? Show() : Hide(); }
bool Form::Enabled() const {
  const_cast<Form*>(this)->Touch();
  return look_.enabled;
}
void Form::Enabled(bool v) {
  Touch();
  if (look_.enabled == v) return;
  look_.enabled = v;
  if (!v) captured_ = false;
  NoteChange();
}
WindowState Form::WindowState() const {
  const_cast<Form*>(this)->Touch();
  return look_.windowState;
}
void Form::WindowState(forms::WindowState v) {
  Touch();
  if (look_.windowState == v) return;
  look_.windowState = v;
  NoteChange();
  if (!program_->Ended()) Form_Resize();
}
Twips Form::Left() const {
  const_cast<Form*>(this)->Touch();
  return look_.left;
}
void Form::Left(Twips v) { Move(v); }
Twips Form::Top() const {
  const_cast<Form*>(this)->Touch();
  return look_.top;
}
void Form::Top(Twips v) { Move(look_.left, v); }
Twips Form::Width() const {
  const_cast<Form*>(this)->Touch();
  return look_.width;
}
void Form::Width(Twips v) { Move(look_.left, look_.top, v); }
Twips Form::Height() const {
  const_cast<Form*>(this)->Touch();
  return look_.height;
}
void Form::Height(Twips v) { Move(look_.left, look_.top, look_.width, v); }

void Form::Move(Twips left, std::optional<Twips> top, std::optional<Twips> width,
                std::optional<Twips> height) {
  Touch();
  const bool resized = (width && *width != look_.width) || (height && *height != look_.height);
  const bool moved = left != look_.left || (top && *top != look_.top);
  look_.left = left;
  if (top) look_.top = *top;
  if (width) look_.width = std::max<Twips>(0, *width);
  if (height) look_.height = std::max<Twips>(0, *height);
  if (moved || resized) NoteChange();
  if (resized && !program_->Ended()) Form_Resize();
}

Twips Form::FrameWidth() const {
  switch (look_.borderStyle) {
    case BorderStyle::None:
      return 0;
    case BorderStyle::Sizable:
    case BorderStyle::SizableToolWindow:
      return 8 * kTwipsPerPixel;
    default:
      return 6 * kTwipsPerPixel;
  }
}

Twips Form::FrameHeight() const {
  switch (look_.borderStyle) {
    case BorderStyle::None:
      return 0;
    case BorderStyle::Sizable:
      return 27 * kTwipsPerPixel;
    case BorderStyle::FixedToolWindow:
      return 22 * kTwipsPerPixel;
    case BorderStyle::SizableToolWindow:
      return 24 * kTwipsPerPixel;
    default:
      return 25 * kTwipsPerPixel;
  }
}

Twips Form::ScaleWidth() const {
  const_cast<Form*>(this)->Touch();
  return std::max<Twips>(0, look_.width - FrameWidth());
}
Twips Form::ScaleHeight() const {
  const_cast<Form*>(this)->Touch();
  return std::max<Twips>(0, look_.height - FrameHeight());
}
MousePointer Form::MousePointer() const {
  const_cast<Form*>(this)->Touch();
  return look_.pointer;
}
void Form::MousePointer(forms::MousePointer v) {
  Touch();
  if (look_.pointer == v) return;
  look_.pointer = v;
  NoteChange();
}
PictureRef Form::MouseIcon() const {
  const_cast<Form*>(this)->Touch();
  return look_.mouseIcon;
}
void Form::MouseIcon(PictureRef v) {
  Touch();
  look_.mouseIcon = std::move(v);
  NoteChange();
}
PictureRef Form::Icon() const {
  const_cast<Form*>(this)->Touch();
  return look_.icon;
}
void Form::Icon(PictureRef v) {
  Touch();
  look_.icon = std::move(v);
  NoteChange();
}
PictureRef Form::Picture() const {
  const_cast<Form*>(this)->Touch();
  return look_.picture;
}
void Form::Picture(PictureRef v) {
  Touch();
  look_.picture = std::move(v);
  NoteChange();
}
Color Form::BackColor() const {
  const_cast<Form*>(this)->Touch();
  return look_.backColor;
}
void Form::BackColor(Color v) {
  Touch();
  if (look_.backColor == v) return;
  look_.backColor = v;
  NoteChange();
}
BorderStyle Form::BorderStyle() const {
  const_cast<Form*>(this)->Touch();
  return look_.borderStyle;
}
bool Form::ControlBox() const {
  const_cast<Form*>(this)->Touch();
  return look_.controlBox;
}
bool Form::ShowInTaskbar() const {
  const_cast<Form*>(this)->Touch();
  return look_.showInTaskbar;
}
bool Form::TopMost() const {
  const_cast<Form*>(this)->Touch();
  return look_.topMost;
}
void Form::TopMost(bool v) {
  Touch();
  look_.topMost = v;
  program_->platform().SetTopMost(*this, v);
  NoteChange();
}
void Form::SetRegion(std::optional<EllipseRegion> region) {
  Touch();
  look_.region = region;
  program_->platform().SetWindowRegion(*this, region);
  NoteChange();
}
void Form::StartMove() {
  Touch();
  captured_ = false;
  moveStarted_ = true;
  program_->platform().StartWindowMove(*this);
}
uint64_t Form::hWnd() const {
  const_cast<Form*>(this)->Touch();
  return handle_;
}

// ---------------------------------------------------------------- z-order and hit-testing

void Form::BringToFront(Control* c, bool front) {
  auto it = std::find(zorder_.begin(), zorder_.end(), c);
  if (it == zorder_.end()) return;
  zorder_.erase(it);
  if (front)
    zorder_.push_back(c);
  else
    zorder_.insert(zorder_.begin(), c);
}

// Windowed controls lie above windowless ones; within each layer the later in z-order is on top.
// A frame's children lie inside it, in the same two layers.
Control* Form::HitIn(const Frame* container, float x, float y) const {
  for (int layer = 0; layer < 2; ++layer) {
    const bool windowed = layer == 0;
    for (auto it = zorder_.rbegin(); it != zorder_.rend(); ++it) {
      Control* c = *it;
      if (c->Peek().container != container || c->IsWindowed() != windowed) continue;
      if (!c->TakesMouse() || !c->Peek().visible || !Inside(*c, x, y)) continue;
      if (c->Kind() == ControlKind::Frame) {
        if (Control* inner = HitIn(static_cast<const Frame*>(c), x, y)) return inner;
      }
      return c;
    }
  }
  return nullptr;
}

Control* Form::HitTest(float x, float y) const { return HitIn(nullptr, x, y); }

// ---------------------------------------------------------------- input

void Form::DispatchToTarget(Control* target, const std::function<void(Control&)>& onControl,
                            const std::function<void()>& onForm) {
  if (target)
    onControl(*target);
  else
    onForm();
}

void Form::InputMouseDown(int button, int shift, float x, float y) {
  program_->Dispatch(name_ + ".MouseDown", [&] {
    if (!IsLoaded() || !look_.enabled) return;
    Control* target = HitTest(x, y);
    if (target && !target->EffectivelyEnabled()) return;  // a disabled control swallows it
    captured_ = true;
    captureTarget_ = target;
    moveStarted_ = false;
    afterDblClick_ = false;
    if (target && target->IsWindowed()) FocusTo(target);
    DispatchToTarget(
        target,
        [&](Control& c) {
          if (c.MouseDown) c.MouseDown(button, shift, x - c.AbsLeft(), y - c.AbsTop());
        },
        [&] { Form_MouseDown(button, shift, x, y); });
  });
}

void Form::InputMouseMove(int button, int shift, float x, float y) {
  program_->Dispatch(name_ + ".MouseMove", [&] {
    if (!IsLoaded() || !look_.enabled) return;
    Control* target = captured_ ? captureTarget_ : HitTest(x, y);
    if (!captured_ && target && !target->EffectivelyEnabled()) return;
    DispatchToTarget(
        target,
        [&](Control& c) {
          if (c.MouseMove) c.MouseMove(button, shift, x - c.AbsLeft(), y - c.AbsTop());
        },
        [&] { Form_MouseMove(button, shift, x, y); });
  });
}

void Form::InputMouseUp(int button, int shift, float x, float y) {
  program_->Dispatch(name_ + ".MouseUp", [&] {
    if (!IsLoaded() || !captured_ || moveStarted_) {
      captured_ = false;
      return;
    }
    captured_ = false;
    Control* target = captureTarget_;
    const bool noClick =
        afterDblClick_ && !(target && target->Kind() == ControlKind::CommandButton);
    afterDblClick_ = false;
    const uint64_t gen = generation_;
    DispatchToTarget(
        target,
        [&](Control& c) {
          if (c.MouseUp) c.MouseUp(button, shift, x - c.AbsLeft(), y - c.AbsTop());
        },
        [&] { Form_MouseUp(button, shift, x, y); });
    if (button != vbLeftButton || noClick || generation_ != gen || !IsLoaded()) return;
    if (target) {
      if (Inside(*target, x, y) && target->EffectivelyVisible() && target->EffectivelyEnabled())
        target->UserClick();
    } else if (!HitTest(x, y)) {
      Form_Click();
    }
  });
}

void Form::InputDblClick(int button, int shift, float x, float y) {
  program_->Dispatch(name_ + ".DblClick", [&] {
    if (!IsLoaded() || !look_.enabled) return;
    Control* target = HitTest(x, y);
    if (target && !target->EffectivelyEnabled()) return;
    captured_ = true;
    captureTarget_ = target;
    moveStarted_ = false;
    afterDblClick_ = true;
    (void)button;
    (void)shift;
    DispatchToTarget(
        target,
        [&](Control& c) {
          if (c.DblClick) c.DblClick();
        },
        [&] { Form_DblClick(); });
  });
}

std::vector<Control*> Form::TabOrder() const {
  std::vector<Control*> order;
  for (Control* c : controls_)
    if (c->IsWindowed() && c->Kind() != ControlKind::Frame && c->Peek().tabStop &&
        c->EffectivelyVisible() && c->EffectivelyEnabled())
      order.push_back(c);
  std::stable_sort(order.begin(), order.end(),
                   [](Control* a, Control* b) { return a->Peek().tabIndex < b->Peek().tabIndex; });
  return order;
}

void Form::FocusTo(Control* c) {
  if (c == focus_) return;
  Control* old = focus_;
  focus_ = c;
  NoteChange();
  if (old && old->LostFocus && !program_->Ended()) old->LostFocus();
  if (c && c->GotFocus && !program_->Ended()) c->GotFocus();
}

CommandButton* Form::FindButton(bool wantDefault) const {
  for (Control* c : controls_) {
    if (c->Kind() != ControlKind::CommandButton) continue;
    auto* b = static_cast<CommandButton*>(c);
    const bool match = wantDefault ? b->PeekDefault() : b->Cancel();
    if (match && b->EffectivelyVisible() && b->EffectivelyEnabled()) return b;
  }
  return nullptr;
}

bool Form::InputKeyDown(int keyCode, int shift) {
  bool consumed = false;
  program_->Dispatch(name_ + ".KeyDown", [&] {
    if (!IsLoaded() || !look_.enabled) {
      consumed = true;
      return;
    }
    if (focus_ && (!focus_->EffectivelyVisible() || !focus_->EffectivelyEnabled()))
      focus_ = nullptr;
    if (!focus_) {
      auto order = TabOrder();
      if (!order.empty()) FocusTo(order.front());
    }
    Control* target = focus_;
    int code = keyCode;
    if (target && target->KeyDown) target->KeyDown(code, shift);
    if (code == 0 || !IsLoaded()) {
      consumed = true;
      return;
    }
    if ((shift & vbAltMask) && code >= 'A' && code <= 'Z') {
      const char32_t letter = static_cast<char32_t>(code - 'A' + 'a');
      for (Control* c : controls_) {
        auto* b = dynamic_cast<ButtonBase*>(c);
        if (!b || b->AccessKey() != letter || !b->EffectivelyVisible() || !b->EffectivelyEnabled())
          continue;
        FocusTo(b);
        b->UserClick();
        break;
      }
      consumed = true;
      return;
    }
    switch (code) {
      case vbKeyTab: {
        auto order = TabOrder();
        if (!order.empty()) {
          auto it = std::find(order.begin(), order.end(), target);
          int i = it == order.end() ? -1 : static_cast<int>(it - order.begin());
          const int n = static_cast<int>(order.size());
          i = (shift & vbShiftMask) ? (i <= 0 ? n - 1 : i - 1) : (i + 1) % n;
          FocusTo(order[i]);
        }
        consumed = true;
        return;
      }
      case vbKeyReturn:
        if (target && target->Kind() == ControlKind::CommandButton) {
          target->UserClick();
          consumed = true;
        } else if (CommandButton* b = FindButton(true)) {
          b->UserClick();
          consumed = true;
        }
        return;
      case vbKeyEscape:
        if (CommandButton* b = FindButton(false)) {
          b->UserClick();
          consumed = true;
        }
        return;
      default:
        if (target && target->UserKey(code, shift)) consumed = true;
        return;
    }
  });
  return consumed;
}

void Form::InputChar(char32_t ch) {
  program_->Dispatch(name_ + ".KeyPress", [&] {
    if (!IsLoaded() || !look_.enabled || !focus_) return;
    Control* target = focus_;
    int keyAscii = static_cast<int>(ch);
    if (target->KeyPress) target->KeyPress(keyAscii);
    if (keyAscii == 0 || !IsLoaded()) return;
    target->UserChar(static_cast<char32_t>(keyAscii));
  });
}

void Form::InputMovedTo(Twips left, Twips top) {
  if (!IsLoaded()) return;
  look_.left = left;
  look_.top = top;
}

void Form::InputResized(Twips width, Twips height) {
  program_->Dispatch(name_ + ".Resize", [&] {
    if (!IsLoaded()) return;
    if (width == look_.width && height == look_.height) return;
    look_.width = width;
    look_.height = height;
    NoteChange();
    Form_Resize();
  });
}

void Form::InputWindowState(forms::WindowState s) {
  program_->Dispatch(name_ + ".Resize", [&] {
    if (!IsLoaded() || look_.windowState == s) return;
    look_.windowState = s;
    NoteChange();
    Form_Resize();
  });
}

void Form::InputActivated() {
  program_->Dispatch(name_ + ".Activate", [&] {
    if (IsLoaded()) Form_Activate();
  });
}

void Form::InputToolTipShowing() {
  if (!IsLoaded()) return;
  program_->Dispatch(name_ + ".ToolTipShowing", [&] {
    if (IsLoaded()) Form_ToolTipShowing();
  });
}

}  // namespace orvenda::forms
