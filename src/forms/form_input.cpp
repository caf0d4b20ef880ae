// A window's z-order, hit-testing and the input the platform hands it: mouse, keys, moves,
// resizes, activation and tooltips, each dispatched to the handlers in the order a person meets
// them.
#include <algorithm>

#include "forms/form.h"
#include "forms/program.h"

namespace orvenda::forms {

namespace {
// The rectangle is half-open and in form coordinates: for a control at left 100 with width 50, x =
// 100 is inside and x = 150 is not. Width and height come from Peek, so nothing is touched.
bool Inside(const Control& c, float x, float y) {
  const float l = c.AbsLeft(), t = c.AbsTop();
  const auto& p = c.Peek();
  return x >= l && y >= t && x < l + p.width && y < t + p.height;
}
}  // namespace

// ---------------------------------------------------------------- z-order and hit-testing

void Form::BringToFront(Control* c, bool front) {
  // A control not in the z-order is ignored. The back of the vector is topmost, so front moves it
  // there and otherwise it goes to the bottom.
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
  // Windowed controls are searched first, so they win over windowless ones whatever their order.
  // Each layer is scanned from the top. A frame that is hit is searched for a child first and is
  // itself the result when no child is hit. A frame that is hidden or takes no mouse is skipped
  // before that search, so its children can't be hit either.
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

// The search starts with top-level controls; nullptr means the point falls on the form itself.
Control* Form::HitTest(float x, float y) const { return HitIn(nullptr, x, y); }

// ---------------------------------------------------------------- input

void Form::DispatchToTarget(Control* target, const std::function<void(Control&)>& onControl,
                            const std::function<void()>& onForm) {
  // A null target means the event goes to the form's own handler.
  if (target)
    onControl(*target);
  else
    onForm();
}

void Form::InputMouseDown(int button, int shift, float x, float y) {
  program_->Dispatch(name_ + ".MouseDown", [&] {
    if (!IsLoaded() || !look_.enabled) return;
    Control* target = HitTest(x, y);
    // Returning here, before capture is set, means the matching MouseUp finds nothing captured and
    // raises no event.
    if (target && !target->EffectivelyEnabled()) return;  // a disabled control swallows it
    captured_ = true;
    // The captured target receives the following moves and the release, even once the pointer
    // leaves it.
    captureTarget_ = target;
    moveStarted_ = false;
    afterDblClick_ = false;
    // Only windowed controls take focus from a click.
    if (target && target->IsWindowed()) FocusTo(target);
    DispatchToTarget(
        target,
        [&](Control& c) {
          // Control handlers get coordinates relative to the control's top-left corner.
          if (c.MouseDown) c.MouseDown(button, shift, x - c.AbsLeft(), y - c.AbsTop());
        },
        [&] { Form_MouseDown(button, shift, x, y); });
  });
}

void Form::InputMouseMove(int button, int shift, float x, float y) {
  program_->Dispatch(name_ + ".MouseMove", [&] {
    if (!IsLoaded() || !look_.enabled) return;
    // While captured, moves go to the capture target even outside it or once it is disabled;
    // otherwise they go to whatever is under the pointer.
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
    // Capture ends on every path. Nothing is raised when nothing was captured or a window move
    // took over the press.
    if (!IsLoaded() || !captured_ || moveStarted_) {
      captured_ = false;
      return;
    }
    captured_ = false;
    Control* target = captureTarget_;
    // A press that began with a double-click produces no Click, except on a command button.
    const bool noClick =
        afterDblClick_ && !(target && target->Kind() == ControlKind::CommandButton);
    afterDblClick_ = false;
    // If generation_ changes while the MouseUp handler runs, or the form unloads, no Click
    // follows.
    const uint64_t gen = generation_;
    DispatchToTarget(
        target,
        [&](Control& c) {
          if (c.MouseUp) c.MouseUp(button, shift, x - c.AbsLeft(), y - c.AbsTop());
        },
        [&] { Form_MouseUp(button, shift, x, y); });
    // Only the left button clicks.
    if (button != vbLeftButton || noClick || generation_ != gen || !IsLoaded()) return;
    if (target) {
      // A control is clicked only if the release point is still inside it and it is visible and
      // enabled. The form is clicked only if the release point hits no control.
      if (Inside(*target, x, y) && target->EffectivelyVisible() && target->EffectivelyEnabled())
        target->UserClick();
    } else if (!HitTest(x, y)) {
      Form_Click();
    }
  });
}

// Sets up capture as MouseDown does, but moves no focus. It also marks the press so that its
// release raises no Click.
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
  // The sort is stable, so controls with equal tabIndex keep their order in controls_.
  std::stable_sort(order.begin(), order.end(),
                   [](Control* a, Control* b) { return a->Peek().tabIndex < b->Peek().tabIndex; });
  return order;
}

void Form::FocusTo(Control* c) {
  if (c == focus_) return;
  Control* old = focus_;
  // focus_ changes before either handler runs, so LostFocus already sees the new focus. Ended is
  // checked again because LostFocus may end the program.
  focus_ = c;
  NoteChange();
  if (old && old->LostFocus && !program_->Ended()) old->LostFocus();
  if (c && c->GotFocus && !program_->Ended()) c->GotFocus();
}

// Returns the first visible, enabled button in controls_ order that is the default button, or the
// cancel button when wantDefault is false.
CommandButton* Form::FindButton(bool wantDefault) const {
  for (Control* c : controls_) {
    if (c->Kind() != ControlKind::CommandButton) continue;
    auto* b = static_cast<CommandButton*>(c);
    const bool match = wantDefault ? b->PeekDefault() : b->Cancel();
    if (match && b->EffectivelyVisible() && b->EffectivelyEnabled()) return b;
  }
  return nullptr;
}

// Returns whether the form used the key; a form that is not loaded or is disabled claims every
// key.
bool Form::InputKeyDown(int keyCode, int shift) {
  bool consumed = false;
  program_->Dispatch(name_ + ".KeyDown", [&] {
    if (!IsLoaded() || !look_.enabled) {
      consumed = true;
      return;
    }
    // A hidden or disabled focus is dropped. A form without focus then focuses its first tab stop,
    // and that control's KeyDown sees the key.
    if (focus_ && (!focus_->EffectivelyVisible() || !focus_->EffectivelyEnabled()))
      focus_ = nullptr;
    if (!focus_) {
      auto order = TabOrder();
      if (!order.empty()) FocusTo(order.front());
    }
    Control* target = focus_;
    int code = keyCode;
    if (target && target->KeyDown) target->KeyDown(code, shift);
    // A code of 0 after KeyDown, or a form that KeyDown unloaded, ends handling with the key
    // consumed.
    if (code == 0 || !IsLoaded()) {
      consumed = true;
      return;
    }
    if ((shift & vbAltMask) && code >= 'A' && code <= 'Z') {
      // Alt+S (83) gives 's'. The first visible, enabled button with that access key is focused
      // and clicked. Alt+letter is consumed even when no button matches.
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
          // With n = 3 and a focus outside the order (i = -1), Tab gives (0) % 3 = 0 and Shift+Tab
          // gives 2. Tab from 2 wraps to 0, and Shift+Tab from 0 wraps to 2.
          i = (shift & vbShiftMask) ? (i <= 0 ? n - 1 : i - 1) : (i + 1) % n;
          FocusTo(order[i]);
        }
        consumed = true;
        return;
      }
      case vbKeyReturn:
        // Return clicks a focused command button, otherwise the default button. With neither, the
        // key is not consumed.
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
        // Other keys are consumed only when the focused control's UserKey takes them.
        if (target && target->UserKey(code, shift)) consumed = true;
        return;
    }
  });
  return consumed;
}

void Form::InputChar(char32_t ch) {
  program_->Dispatch(name_ + ".KeyPress", [&] {
    // Without focus, characters are dropped. A KeyPress handler that leaves keyAscii at 0, or that
    // unloads the form, stops the character there.
    if (!IsLoaded() || !look_.enabled || !focus_) return;
    Control* target = focus_;
    int keyAscii = static_cast<int>(ch);
    if (target->KeyPress) target->KeyPress(keyAscii);
    if (keyAscii == 0 || !IsLoaded()) return;
    target->UserChar(static_cast<char32_t>(keyAscii));
  });
}

// Records the position only: no dispatch, no change notice, no handler.
void Form::InputMovedTo(Twips left, Twips top) {
  if (!IsLoaded()) return;
  look_.left = left;
  look_.top = top;
}

void Form::InputResized(Twips width, Twips height) {
  program_->Dispatch(name_ + ".Resize", [&] {
    if (!IsLoaded()) return;
    // A resize to the current size raises no Resize.
    if (width == look_.width && height == look_.height) return;
    look_.width = width;
    look_.height = height;
    NoteChange();
    Form_Resize();
  });
}

void Form::InputWindowState(forms::WindowState s) {
  // Shares the Resize name and handler with size changes, and raises them only when the state
  // really changes.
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
  // Checked both before dispatching and again inside it.
  if (!IsLoaded()) return;
  program_->Dispatch(name_ + ".ToolTipShowing", [&] {
    if (IsLoaded()) Form_ToolTipShowing();
  });
}

}  // namespace orvenda::forms
