#include "forms/form.h"

#include <algorithm>

#include "forms/program.h"

namespace orvenda::forms {

namespace {
template <class T>
void Take(T& member, const std::optional<T>& value) {
  if (value) member = *value;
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

void Form::PictureReread(const forms::Picture& picture) {
  const auto names = [&](const PictureRef& p) { return p.get() == &picture; };
  if (names(look_.picture) || names(look_.icon) || names(look_.mouseIcon)) {
    ++look_.pictureReads;
    NoteChange();
  }
  for (Control* c : controls_) c->PictureReread(picture);
}

PictureRef Form::DesignPicture(const std::string& name) const {
  return program_->DesignPicture(name);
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
  Take(look_.controlBox, p.controlBox);  // before the frame is known: it may have no title bar
  if (p.clientWidth) look_.width = *p.clientWidth + FrameWidth();
  if (p.clientHeight) look_.height = *p.clientHeight + FrameHeight();
  Take(look_.minButton, p.minButton);
  Take(look_.maxButton, p.maxButton);
  Take(look_.showInTaskbar, p.showInTaskbar);
  Take(look_.fixedSize, p.fixedSize);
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
  // A window without a close box is not closed as by one (the window manager's close, Alt+F4),
  // unless it takes the system's close command all the same.
  if (unloadMode == vbFormControlMenu && !TakesSystemClose()) return false;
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
  // Outside every handler the closing runs at once, also within a call that waited for the
  // handlers (the session's end closes the windows that way before it ends the program).
  if (!program_->InDispatch()) {
    Close(unloadMode);
    return;
  }
  // A request that comes while a handler runs (one waiting for a box's answer) is not lost: the
  // window's closing runs once no handler runs, unless the window was unloaded meanwhile. Further
  // requests before then are part of it; the close box's mode, which a window without a close box
  // refuses, gives way to the first other one.
  if (pendingClose_ && pendingClose_->generation == generation_) {
    if (pendingClose_->mode == vbFormControlMenu) pendingClose_->mode = unloadMode;
    return;
  }
  pendingClose_ = PendingClose{generation_, unloadMode};
  program_->AfterHandlers([this, gen = generation_] {
    // A request for the window as it was before it was created anew has given way to a later one.
    if (!pendingClose_ || pendingClose_->generation != gen) return;
    const int mode = pendingClose_->mode;
    pendingClose_.reset();
    if (IsLoaded() && generation_ == gen) Close(mode);
  });
}

void Form::Close(int unloadMode) {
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

// The frames the designs assume, in pixels: a border of 4 at each side of a sizable window and of
// 3 at each side of a fixed one; above the client area a title bar of 26 on a sizable window, of
// 19 on a fixed one and of 16 on a tool window. A window without a title bar has its border only.
Twips Form::FrameHeight() const {
  if (look_.borderStyle == BorderStyle::None) return 0;
  if (!HasTitleBar()) return FrameWidth();
  switch (look_.borderStyle) {
    case BorderStyle::Sizable:
      return 34 * kTwipsPerPixel;
    case BorderStyle::FixedToolWindow:
      return 22 * kTwipsPerPixel;
    case BorderStyle::SizableToolWindow:
      return 24 * kTwipsPerPixel;
    default:
      return 25 * kTwipsPerPixel;
  }
}

bool Form::HasTitleBar() const {
  return look_.borderStyle != BorderStyle::None && (look_.controlBox || !look_.caption.empty());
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

}  // namespace orvenda::forms
