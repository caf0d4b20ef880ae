// Bringing the window in step with the model: the window's own look, then each control that
// changed since the last sync (windowless ones repaint their rectangle, windowed ones go through
// their kind's adapter; a change that is not drawn, such as a tooltip or a pointer, repaints
// nothing), the z-order, visibility and focus.
#include <QGuiApplication>
#include <QWindow>
#include <algorithm>

#include "qtview/form_view.h"
#include "qtview/form_view_parts.h"
#include "qtview/look.h"
#include "qtview/paint.h"
#include "qtview/pictures.h"

namespace orvenda::qtview {

namespace {

// A pop-up: a borderless window without a taskbar entry and without any control that takes the
// focus (the menus). It is shown and raised without taking the focus from the window the user
// works in.
bool IsPopUp(const forms::Form& form) {
  const auto& l = form.Peek();
  if (l.borderStyle != forms::BorderStyle::None || l.showInTaskbar) return false;
  for (const forms::Control* c : form.Controls()) {
    switch (c->Kind()) {
      case forms::ControlKind::Label:
      case forms::ControlKind::Image:
      case forms::ControlKind::Shape:
      case forms::ControlKind::Line:
      case forms::ControlKind::Timer:
      case forms::ControlKind::SoundPlayer:
      case forms::ControlKind::CommonDialog:
        break;
      default:
        return false;
    }
  }
  return true;
}

bool SameLook(const forms::Form::Look& a, const forms::Form::Look& b) {
  return a.caption == b.caption && a.left == b.left && a.top == b.top && a.width == b.width &&
         a.height == b.height && a.visible == b.visible && a.enabled == b.enabled &&
         a.windowState == b.windowState && a.borderStyle == b.borderStyle &&
         a.controlBox == b.controlBox && a.minButton == b.minButton && a.maxButton == b.maxButton &&
         a.showInTaskbar == b.showInTaskbar && a.fixedSize == b.fixedSize &&
         a.backColor == b.backColor && a.picture == b.picture && a.icon == b.icon &&
         a.pictureReads == b.pictureReads && a.mouseIcon == b.mouseIcon && a.pointer == b.pointer &&
         a.topMost == b.topMost && a.region == b.region;
}

void BringForward(QWidget* w, bool popUp) {
  if (!WindowSystemStacks()) return;
  w->raise();
  if (!popUp) w->activateWindow();
}

}  // namespace

void FormView::Sync() {
  if (detached_ || !form_->IsLoaded()) return;
  Scope scope(syncing_);
  const auto& controls = form_->Controls();
  for (size_t i = items_.size(); i < controls.size(); ++i) items_.push_back({controls[i], i});
  SyncWindowLook();
  SyncControls();
  SyncZOrder();
  SyncVisibility();
  SyncFocus();
  if (cursorDirty_) {
    cursorDirty_ = false;
    UpdateCursorUnderMouse();
  }
}

bool FormView::SyncWindowLook() {
  const auto& look = form_->Peek();
  const bool first = !lookApplied_;
  const bool changed = first || !SameLook(applied_, look);
  if (!changed) return false;
  if (mode_ == Mode::OnScreen) {
    const bool popUp = IsPopUp(*form_);
    setAttribute(Qt::WA_ShowWithoutActivating, popUp);
    // A pop-up never becomes the active window, and still shows its controls' tooltips.
    setAttribute(Qt::WA_AlwaysShowToolTips, popUp);
    const Qt::WindowFlags flags = WindowFlagsFor(*form_, popUp);
    if (first || flags != windowFlags()) {
      if (windowHandle() && isVisible()) {
        // Changed in place, keeping the window where it is.
        overrideWindowFlags(flags);
        windowHandle()->setFlags(flags);
        ApplyFrameHints();
      } else {
        setWindowFlags(flags);
      }
    }
  }
  if (first || applied_.caption != look.caption) setWindowTitle(Q(look.caption));
  const bool picturesRead = applied_.pictureReads != look.pictureReads;
  if (first || applied_.icon != look.icon || picturesRead) {
    const QPixmap pm = WindowIconOf(look.icon);
    setWindowIcon(pm.isNull() ? QIcon() : QIcon(pm));
  }
  const QRect want(QPoint(Px(look.left), Px(look.top)) + ClientOffset(),
                   QSize(std::max(0, Px(look.width - form_->FrameWidth())),
                         std::max(0, Px(look.height - form_->FrameHeight()))));
  if (first || want != appliedGeometry_ || applied_.borderStyle != look.borderStyle ||
      applied_.fixedSize != look.fixedSize)
    ApplyGeometry(want);
  if (first || applied_.region != look.region) {
    if (look.region) {
      // The region is given in window pixels, the frame included.
      const QPoint d = ClientOffset();
      const auto& r = *look.region;
      setMask(QRegion(r.x1 - d.x(), r.y1 - d.y(), r.x2 - r.x1, r.y2 - r.y1, QRegion::Ellipse));
    } else {
      clearMask();
    }
  }
  if (first || applied_.backColor != look.backColor || applied_.picture != look.picture ||
      picturesRead)
    update();
  if (first || applied_.pointer != look.pointer || applied_.mouseIcon != look.mouseIcon ||
      picturesRead)
    cursorDirty_ = true;
  const bool enabledChanged = first || applied_.enabled != look.enabled;
  applied_ = look;
  lookApplied_ = true;
  if (enabledChanged) ApplyFocusPolicies();
  return true;
}

QPoint FormView::ClientOffset() const {
  if (form_->Peek().borderStyle == forms::BorderStyle::None) return {};
  const int side = Px(form_->FrameWidth()) / 2;
  return {side, Px(form_->FrameHeight()) - side};
}

// The client area goes where the design's frame would hold it, whatever frame the window manager
// draws around it. A window that a person cannot size has its size as both its least and its
// most: the window manager then offers neither a resize nor a maximise.
void FormView::ApplyGeometry(const QRect& want) {
  if (want.topLeft() != appliedGeometry_.topLeft() || !lookApplied_)
    AskFor(placesAsked_, want.topLeft());
  if (want.size() != appliedGeometry_.size() || !lookApplied_) AskFor(sizesAsked_, want.size());
  appliedGeometry_ = want;
  if (mode_ == Mode::Offscreen || !FrameOf(*form_).sizable) {
    setFixedSize(want.size());
  } else {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
  if (mode_ == Mode::OnScreen)
    setGeometry(want);
  else
    resize(want.size());
}

bool FormView::SyncVisibility() {
  const auto& look = form_->Peek();
  if (mode_ == Mode::Offscreen) {
    if (!isVisible()) show();
    return false;
  }
  if (!look.visible) {
    if (isVisible()) hide();
    return false;
  }
  const Qt::WindowState want =
      look.windowState == forms::WindowState::Minimized   ? Qt::WindowMinimized
      : look.windowState == forms::WindowState::Maximized ? Qt::WindowMaximized
                                                          : Qt::WindowNoState;
  if (!isVisible()) {
    setWindowState(want);
    ShowFramed();
    if (want != Qt::WindowMinimized) BringForward(this, IsPopUp(*form_));
    return true;
  }
  const Qt::WindowStates have = windowState() & (Qt::WindowMinimized | Qt::WindowMaximized);
  if (have != Qt::WindowStates(want)) {
    if (want == Qt::WindowMinimized) {
      showMinimized();
    } else if (have == Qt::WindowMinimized && want == Qt::WindowNoState && FollowsOwnerDown()) {
      // In the taskbar with its owner: it comes back with it.
    } else {
      want == Qt::WindowMaximized ? showMaximized() : showNormal();
      BringForward(this, IsPopUp(*form_));
    }
  }
  return false;
}

bool FormView::SyncControls() {
  bool changed = false;
  for (Item& item : items_) {
    forms::Control& c = *item.control;
    if (c.Serial() == item.serial) continue;
    changed = true;
    // A change that is not drawn (tooltip, pointer, tab order) repaints nothing.
    const bool drawn = c.DrawnSerial() != item.drawnSerial;
    if (c.IsWindowed())
      SyncWindowed(item, drawn);
    else if (IsWindowless(c))
      SyncWindowless(item, drawn);
    item.serial = c.Serial();
    item.drawnSerial = c.DrawnSerial();
  }
  return changed;
}

void FormView::SyncWindowless(Item& item, bool drawn) {
  const forms::Control& c = *item.control;
  if (drawn) {
    const QRect now = PaintRect(c);
    if (QWidget* surface = SurfaceOf(c)) {
      QRegion dirty(item.rect);
      dirty += now;
      if (!dirty.isEmpty()) surface->update(dirty);
    }
    item.rect = now;
  }
  const PointerLook pointer = PointerLookOf(c.Peek().pointer, c.Peek().mouseIcon);
  if (!item.pointer || *item.pointer != pointer) {
    item.pointer = pointer;
    cursorDirty_ = true;
  }
}

void FormView::SyncWindowed(Item& item, bool drawn) {
  const forms::Control& c = *item.control;
  if (!drawn) {
    if (item.Widget() && c.Peek().visible) item.adapter->SyncDetails();
    return;
  }
  if (!c.Peek().visible) {
    // Hidden controls (the lists that serve as storage among them) get no widget until shown.
    if (QWidget* w = item.Widget()) w->hide();
    return;
  }
  QWidget* w = item.Widget() ? item.Widget() : CreateWidget(item);
  if (!w) return;
  item.adapter->Sync();
  w->show();
}

QWidget* FormView::ContainerWidget(const forms::Control& c) {
  const forms::Frame* container = c.Peek().container;
  if (!container) return this;
  Item* frame = ItemOf(container);
  if (!frame) return this;
  QWidget* w = frame->Widget() ? frame->Widget() : CreateWidget(*frame);
  return w ? w : this;
}

// The adapter of the control's kind makes the widget, inside its frame's widget or the window.
QWidget* FormView::CreateWidget(Item& item) {
  forms::Control& c = *item.control;
  QWidget* parent = ContainerWidget(c);
  if (!item.adapter) item.adapter = MakeAdapter(c, *this);
  if (!item.adapter) return nullptr;
  QWidget* w = item.adapter->Create(parent);
  Watch(w, c);
  w->setFocusPolicy(item.adapter->IsSurface() || !form_->Peek().enabled ? Qt::NoFocus
                                                                        : Qt::ClickFocus);
  return w;
}

void FormView::ApplyFocusPolicies() {
  const bool enabled = form_->Peek().enabled;
  for (Item& item : items_)
    if (item.Widget() && !item.adapter->IsSurface())
      item.Widget()->setFocusPolicy(enabled ? Qt::ClickFocus : Qt::NoFocus);
}

bool FormView::SyncZOrder() {
  const auto& order = form_->ZOrderList();
  if (order == appliedZOrder_) return false;
  appliedZOrder_ = order;
  for (forms::Control* c : order)
    if (QWidget* w = WidgetOf(*c)) w->raise();
  return true;
}

bool FormView::SyncFocus() {
  forms::Control* focused = form_->Focused();
  if (focused == appliedFocus_) return false;
  appliedFocus_ = focused;
  if (mode_ == Mode::OnScreen && focused)
    if (QWidget* w = WidgetOf(*focused); w && !w->isHidden() && !w->hasFocus())
      w->setFocus(Qt::OtherFocusReason);
  return true;
}

void FormView::Raise() {
  if (isVisible() && WindowSystemStacks()) raise();
}

}  // namespace orvenda::qtview
