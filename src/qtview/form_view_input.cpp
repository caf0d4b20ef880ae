// The user's input into the model: the window's own mouse and keys, its children's events
// through the event filter (routed by their adapter's InputRoute), the close box, and the
// window moved, resized or minimised by the user.
#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

#include "forms/program.h"
#include "qtview/form_view.h"
#include "qtview/form_view_parts.h"
#include "qtview/look.h"
#include "qtview/pictures.h"

namespace orvenda::qtview {

namespace {

// The characters a key types, as the model's KeyPress sees them: Enter 13, Backspace 8,
// Escape 27, printable characters; nothing for Tab or with Ctrl or Alt held.
QString TypedChars(const QKeyEvent& e) {
  switch (e.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return QStringLiteral("\r");
    case Qt::Key_Backspace:
      return QStringLiteral("\b");
    case Qt::Key_Escape:
      return QString(QChar(27));
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return {};
    default:
      break;
  }
  if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return {};
  QString out;
  for (QChar ch : e.text())
    if (ch.unicode() >= 0x20 && ch.unicode() != 0x7F) out += ch;
  return out;
}

}  // namespace

void FormView::MouseToModel(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
                            Qt::KeyboardModifiers mods, QPointF inForm) {
  const float x = static_cast<float>(inForm.x() * forms::kTwipsPerPixel);
  const float y = static_cast<float>(inForm.y() * forms::kTwipsPerPixel);
  const int shift = VbShift(mods);
  Guarded([&] {
    switch (type) {
      case QEvent::MouseButtonPress:
        if (const int b = VbButton(button)) form_->InputMouseDown(b, shift, x, y);
        break;
      case QEvent::MouseButtonRelease:
        if (const int b = VbButton(button)) form_->InputMouseUp(b, shift, x, y);
        break;
      case QEvent::MouseButtonDblClick:
        if (const int b = VbButton(button)) form_->InputDblClick(b, shift, x, y);
        break;
      case QEvent::MouseMove:
        form_->InputMouseMove(VbButtons(buttons), shift, x, y);
        break;
      default:
        break;
    }
  });
}

void FormView::mousePressEvent(QMouseEvent* e) {
  if (manualMove_ || Gone()) return;
  MovePending(e);
  lastPress_ = e->globalPosition().toPoint();
  MouseToModel(e->type(), e->button(), e->buttons(), e->modifiers(), e->position());
  lastPress_.reset();
}

void FormView::mouseDoubleClickEvent(QMouseEvent* e) {
  if (manualMove_ || Gone()) return;
  MovePending(e);
  MouseToModel(e->type(), e->button(), e->buttons(), e->modifiers(), e->position());
}

void FormView::mouseMoveEvent(QMouseEvent* e) {
  if (manualMove_) {
    move(e->globalPosition().toPoint() - moveOffset_);
    return;
  }
  if (Gone() || MovePending(e)) return;
  UpdateSurfaceCursor(this, e->position().toPoint());
  MouseToModel(e->type(), e->button(), e->buttons(), e->modifiers(), e->position());
}

void FormView::mouseReleaseEvent(QMouseEvent* e) {
  if (manualMove_) {
    manualMove_ = false;
    releaseMouse();
    return;
  }
  if (Gone()) return;
  MovePending(e);
  MouseToModel(e->type(), e->button(), e->buttons(), e->modifiers(), e->position());
}

void FormView::StartMove() {
  if (mode_ == Mode::Offscreen || !isVisible() || Gone()) return;
  if (lastPress_) {
    movePress_ = lastPress_;  // the travel of the pointer starts it
    return;
  }
  BeginMove(QCursor::pos());
}

void FormView::BeginMove(QPoint press) {
  movePress_.reset();
  if (WindowManagerMove(press)) return;
  if (QWindow* window = windowHandle(); window && window->startSystemMove()) return;
  // No move by the window system: the window follows the mouse until the button is let go.
  manualMove_ = true;
  moveOffset_ = press - pos();
  grabMouse();
}

// Until the pointer has travelled the drag distance with the button held, the press that asked for
// the move is only pending: the moves belong to it and reach no handler, while a release or
// another press ends it and goes to the program as a click would.
bool FormView::MovePending(QMouseEvent* e) {
  if (!movePress_) return false;
  if (e->type() != QEvent::MouseMove || !(e->buttons() & Qt::LeftButton)) {
    movePress_.reset();
    return false;
  }
  const QPoint now = e->globalPosition().toPoint();
  if ((now - *movePress_).manhattanLength() < QApplication::startDragDistance()) return true;
  BeginMove(*movePress_);
  if (manualMove_) move(now - moveOffset_);
  return true;
}

void FormView::keyPressEvent(QKeyEvent* e) {
  if (!ChildKey(nullptr, e)) QWidget::keyPressEvent(e);
}

void FormView::inputMethodEvent(QInputMethodEvent* e) {
  if (!Gone() && form_->Peek().enabled && !e->commitString().isEmpty())
    TypeChars(e->commitString());
}

void FormView::TypeChars(const QString& chars) {
  for (int i = 0; i < chars.size(); ++i) {
    if (Gone()) return;
    char32_t ch = chars.at(i).unicode();
    if (chars.at(i).isHighSurrogate() && i + 1 < chars.size() && chars.at(i + 1).isLowSurrogate()) {
      ch = QChar::surrogateToUcs4(chars.at(i), chars.at(i + 1));
      ++i;
    }
    Guarded([&] { form_->InputChar(ch); });
  }
}

bool FormView::ChildKey(Item* item, QKeyEvent* e) {
  if (Gone() || !form_->Peek().enabled) return true;
  const InputRoute route = item ? item->adapter->Route() : InputRoute::Model;
  const bool textBox = route == InputRoute::Editor;
  // Lists and scroll bars do what the model leaves to them (Home, End, Page Up, searching).
  const bool nativeKeys = route == InputRoute::Native;
  // The keys went where Qt's focus is; the model's focus follows it first.
  if (item && form_->Focused() != item->control) ChildFocusIn(*item);
  if (Gone()) return true;
  if (textBox) item->adapter->PushSelection();
  const int code = VbKeyCode(*e);
  const int shift = VbShift(e->modifiers());
  QPointer<FormView> self(this);
  bool consumed = false;
  if (code != 0) Guarded([&] { consumed = form_->InputKeyDown(code, shift); });
  if (!self || Gone()) return true;
  if (textBox && (code == forms::vbKeyLeft || code == forms::vbKeyRight) &&
      form_->Focused() == item->control) {
    // The line edit moves the caret itself (selecting with Shift); the caret comes back to
    // the model as it moves.
    return false;
  }
  if (consumed) {
    if (textBox) item->adapter->ShowModelText();
    return true;
  }
  const QString chars = TypedChars(*e);
  if (!chars.isEmpty()) {
    TypeChars(chars);
    if (!self || Gone()) return true;
    if (textBox) {
      item->adapter->ShowModelText();
      return true;
    }
    return !nativeKeys;
  }
  return !(textBox || nativeKeys);
}

bool FormView::ChildInputMethod(Item* item, QWidget* w, QInputMethodEvent* e) {
  if (Gone() || !form_->Peek().enabled) return true;
  if (e->commitString().isEmpty()) return false;  // still composing: the widget shows it
  const bool textBox = item && item->adapter->Route() == InputRoute::Editor;
  if (textBox) item->adapter->PushSelection();
  QPointer<FormView> self(this);
  TypeChars(e->commitString());
  if (!self || Gone()) return true;
  // What remains of the event (the next composition) for the widget itself.
  QInputMethodEvent rest(e->preeditString(), e->attributes());
  static_cast<QObject*>(w)->event(&rest);
  if (textBox) item->adapter->ShowModelText();
  return true;
}

void FormView::ChildFocusIn(Item& item) {
  if (syncing_ || Gone() || !form_->Peek().enabled) return;
  if (item.adapter->IsSurface() || form_->Focused() == item.control) return;
  Guarded([&] {
    form_->program().Dispatch(item.control->FullName() + ".GotFocus",
                              [&] { form_->FocusTo(item.control); });
  });
  if (!Gone()) appliedFocus_ = form_->Focused();
}

void FormView::PressLook(Item& item, QWidget* w, QMouseEvent* e) {
  auto* button = qobject_cast<QAbstractButton*>(w);
  if (!button) return;
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      if (e->button() == Qt::LeftButton && item.control->EffectivelyEnabled() &&
          form_->Peek().enabled) {
        button->setDown(true);
        pressedButton_ = button;
      }
      break;
    case QEvent::MouseMove:
      if (pressedButton_ == button && (e->buttons() & Qt::LeftButton))
        button->setDown(button->rect().contains(e->position().toPoint()));
      break;
    case QEvent::MouseButtonRelease:
      if (e->button() == Qt::LeftButton && pressedButton_) {
        pressedButton_->setDown(false);
        pressedButton_ = nullptr;
      }
      break;
    default:
      break;
  }
}

bool FormView::ChildMouse(Item& item, QWidget* w, QMouseEvent* e) {
  if (Gone()) return true;
  if (!form_->Peek().enabled) return true;  // a disabled window takes no input
  const InputRoute route = item.adapter->Route();
  const QPointF inForm = QPointF(w->mapTo(this, QPoint(0, 0))) + e->position();
  QPointer<FormView> self(this);
  if (e->type() == QEvent::MouseMove) {
    if (manualMove_) {
      move(e->globalPosition().toPoint() - moveOffset_);
      return true;
    }
    if (MovePending(e)) return true;
    if (item.adapter->IsSurface()) UpdateSurfaceCursor(w, inForm.toPoint());
    if (route != InputRoute::Model) static_cast<QObject*>(w)->event(e);
    if (!self || Gone()) return true;
    MouseToModel(e->type(), e->button(), e->buttons(), e->modifiers(), inForm);
    if (self && !Gone() && route == InputRoute::Model) PressLook(item, w, e);
    return true;
  }
  if (manualMove_) {
    if (e->type() == QEvent::MouseButtonRelease) {
      manualMove_ = false;
      releaseMouse();
    }
    return true;
  }
  MovePending(e);
  if (route == InputRoute::Native) return false;  // the widget takes it; a choice is reported
  if (route == InputRoute::Editor) {
    static_cast<QObject*>(w)->event(e);  // the caret is placed first
    if (!self || Gone()) return true;
    item.adapter->PushSelection();
  }
  if (route == InputRoute::Model) PressLook(item, w, e);
  lastPress_ = e->globalPosition().toPoint();
  MouseToModel(e->type(), e->button(), e->buttons(), e->modifiers(), inForm);
  if (self) lastPress_.reset();
  return true;
}

bool FormView::ChildEvent(Item& item, QWidget* w, QEvent* e) {
  const ControlAdapter& adapter = *item.adapter;
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      return ChildMouse(item, w, static_cast<QMouseEvent*>(e));
    case QEvent::KeyPress:
      return ChildKey(&item, static_cast<QKeyEvent*>(e));
    case QEvent::KeyRelease:
      return Gone() || !form_->Peek().enabled || adapter.SwallowsKeyRelease();
    case QEvent::InputMethod:
      return ChildInputMethod(&item, w, static_cast<QInputMethodEvent*>(e));
    case QEvent::FocusIn:
      ChildFocusIn(item);
      return false;
    case QEvent::Wheel:
      // The wheel turns a drop-down list only while it has the focus.
      return Gone() || !form_->Peek().enabled || (adapter.WheelNeedsFocus() && !w->hasFocus());
    case QEvent::ContextMenu:
      return Gone() || !form_->Peek().enabled;
    case QEvent::ToolTip:
      if (adapter.IsSurface()) return ShowWindowlessTip(w, static_cast<QHelpEvent*>(e));
      // The widget shows its own tooltip, renewed first.
      RenewToolTips();
      return Gone();
    default:
      return false;
  }
}

bool FormView::eventFilter(QObject* watched, QEvent* e) {
  if (detached_) return false;
  if (watched == windowHandle()) {
    // Shown again (restored, uncovered): the window system puts back what the window last drew
    // and nothing is drawn anew, so a picture whose file changed unseen is read again first.
    if (e->type() == QEvent::Expose && windowHandle()->isExposed() && !Gone())
      NoticePictureFileChanges(form_->program());
    return false;
  }
  auto it = byWidget_.find(watched);
  if (it == byWidget_.end()) return QWidget::eventFilter(watched, e);
  return ChildEvent(items_[it->second], static_cast<QWidget*>(watched), e);
}

void FormView::closeEvent(QCloseEvent* e) {
  e->ignore();  // the model decides, a window without a close box among them
  CloseRequested();
}

void FormView::CloseRequested() {
  if (Gone()) return;
  Guarded([&] { form_->RequestClose(forms::vbFormControlMenu); });
}

// The window manager's moves and sizes reach the model; the view's own, and the window system's
// answers to them, do not.
void FormView::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  if (mode_ == Mode::Offscreen || syncing_ || Gone() || !isVisible()) return;
  const QPoint p = geometry().topLeft();
  if (AnswersRequest(placesAsked_, p) || p == appliedGeometry_.topLeft()) return;
  appliedGeometry_.moveTopLeft(p);
  const QPoint outer = p - ClientOffset();
  Guarded([&] {
    form_->InputMovedTo(forms::PixelsToTwips(outer.x()), forms::PixelsToTwips(outer.y()));
  });
  // The place the model now holds is the one on screen: the program putting the window back where
  // it was before is a move again.
  if (!Gone()) {
    applied_.left = form_->Peek().left;
    applied_.top = form_->Peek().top;
  }
}

void FormView::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (mode_ == Mode::Offscreen || syncing_ || Gone() || !isVisible() || isMinimized()) return;
  const QSize s = size();
  if (AnswersRequest(sizesAsked_, s) || s == appliedGeometry_.size()) return;
  appliedGeometry_.setSize(s);
  const forms::Twips width = forms::PixelsToTwips(s.width()) + form_->FrameWidth();
  const forms::Twips height = forms::PixelsToTwips(s.height()) + form_->FrameHeight();
  Guarded([&] { form_->InputResized(width, height); });
  // The size on screen is the one applied now: a program that gives the window its size back
  // (a window held at a fixed size) resizes it again.
  if (!Gone()) {
    applied_.width = width;
    applied_.height = height;
  }
}

void FormView::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() != QEvent::WindowStateChange || syncing_ || Gone() || mode_ == Mode::Offscreen)
    return;
  const forms::WindowState s = isMinimized()   ? forms::WindowState::Minimized
                               : isMaximized() ? forms::WindowState::Maximized
                                               : forms::WindowState::Normal;
  if (s != form_->Peek().windowState && !RefusedState(s))
    Guarded([&] { form_->InputWindowState(s); });
}

}  // namespace orvenda::qtview
