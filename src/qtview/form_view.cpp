// The window view itself: construction, the items that follow the model's controls, the window
// surface's painting, and the pointers and tooltips over the surfaces.
#include "qtview/form_view.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QTextDocument>
#include <QToolTip>
#include <cstdio>

#include "forms/program.h"
#include "qtview/form_view_parts.h"
#include "qtview/look.h"
#include "qtview/paint.h"

namespace orvenda::qtview {

// Keeps every exception from crossing Qt's event delivery. ProgramEnded is swallowed silently,
// because End unwinds to here; anything else is reported on standard error and event handling
// carries on.
void Guarded(const std::function<void()>& call) {
  try {
    call();
  } catch (const forms::ProgramEnded&) {
    // End called inside a nested event loop: the program has ended, nothing more runs.
  } catch (const std::exception& e) {
    std::fprintf(stderr, "unexpected error: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "unexpected error\n");
  }
}

QString ToolTipMarkup(const QString& text) {
  // Text Qt would take for rich text is escaped into plain text with normal wrapping; other text
  // passes unchanged.
  return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

bool WindowSystemStacks() {
  // The offscreen and minimal platforms have no window system that stacks windows. The answer is
  // computed on the first call and kept for the process.
  static const bool stacks = QGuiApplication::platformName() != "offscreen" &&
                             QGuiApplication::platformName() != "minimal";
  return stacks;
}

using forms::ControlKind;

// ---------------------------------------------------------------- construction

FormView::FormView(forms::Form& form, Mode mode) : QWidget(nullptr), form_(&form), mode_(mode) {
  setObjectName(Q(form.Name()));
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  if (mode_ == Mode::Offscreen) setAttribute(Qt::WA_DontShowOnScreen);
  // A deque is used so that appending items never invalidates the Item pointers ItemOf hands out.
  for (forms::Control* c : form.Controls()) items_.push_back({c, items_.size()});
}

FormView::~FormView() {
  // Set first so that anything running while the children are deleted sees the view as Gone; the
  // event filters are removed before the widgets go.
  detached_ = true;
  for (auto& [watched, index] : byWidget_) const_cast<QObject*>(watched)->removeEventFilter(this);
  byWidget_.clear();
  qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

void FormView::Detach() {
  if (detached_) return;
  detached_ = true;
  // A manual move had grabbed the mouse, so it is released before hiding; otherwise the pointer
  // would stay captured.
  if (manualMove_) releaseMouse();
  manualMove_ = false;
  movePress_.reset();
  hide();
}

bool FormView::Gone() const { return detached_ || form_->program().Ended() || !form_->IsLoaded(); }

FormView::Item* FormView::ItemOf(const forms::Control* c) {
  for (Item& item : items_)
    if (item.control == c) return &item;
  return nullptr;
}

const FormView::Item* FormView::ItemOf(const forms::Control* c) const {
  return const_cast<FormView*>(this)->ItemOf(c);
}

QWidget* FormView::Item::Widget() const { return adapter ? adapter->Widget() : nullptr; }

QWidget* FormView::WidgetOf(const forms::Control& c) const {
  const Item* item = ItemOf(&c);
  return item ? item->Widget() : nullptr;
}

QWidget* FormView::SurfaceOf(const forms::Control& c) const {
  const forms::Frame* container = c.Peek().container;
  // A control with no frame container is painted on the window itself.
  return container ? WidgetOf(*container) : const_cast<FormView*>(this);
}

void FormView::Showing(const std::function<void()>& show) {
  // While show runs, syncing_ is set, so FromUser is false and signals raised by showing a widget
  // are not passed to the model as the user's input.
  Scope scope(syncing_);
  show();
}

void FormView::Watch(QWidget* w, const forms::Control& c) {
  // The item's index is stored rather than a pointer; the event filter maps the widget back to its
  // item through it.
  byWidget_[w] = ItemOf(&c)->index;
  w->installEventFilter(this);
  w->setMouseTracking(true);
}

// ---------------------------------------------------------------- painting and cursors

void FormView::paintEvent(QPaintEvent* e) {
  // The counters are kept even after Detach so that tests can read them; a detached view paints
  // nothing.
  ++paintCount_;
  lastPaintRegion_ = e->region();
  lastPainted_.clear();
  if (detached_) return;
  QPainter p(this);
  PaintFormSurface(p, *form_, e->region());
  PaintWindowless(p, *form_, nullptr, e->region(), &lastPainted_);
}

void FormView::UpdateSurfaceCursor(QWidget* surface, QPoint inForm) {
  if (Gone()) return;
  const forms::Control* hit =
      form_->HitTest(forms::PixelsToTwips(inForm.x()), forms::PixelsToTwips(inForm.y()));
  forms::MousePointer pointer = form_->Peek().pointer;
  forms::PictureRef icon = form_->Peek().mouseIcon;
  const forms::Control* owner = nullptr;  // the control whose pointer applies
  // A windowless control with its own pointer uses it. One left at Default defers to its
  // container, or to the form when it has none. A frame uses its own pointer, and anything else
  // keeps the form's.
  if (hit && IsWindowless(*hit) && hit->Peek().pointer != forms::MousePointer::Default)
    owner = hit;
  else if (hit && IsWindowless(*hit))
    owner = hit->Peek().container;
  else if (hit && hit->Kind() == ControlKind::Frame)
    owner = hit;
  if (owner) {
    pointer = owner->Peek().pointer;
    icon = owner->Peek().mouseIcon;
  }
  const PointerLook key = PointerLookOf(pointer, icon);
  auto it = surfaceCursor_.find(surface);
  // The cursor is set only when this surface's look changes, so repeated moves over the same
  // control do nothing.
  if (it != surfaceCursor_.end() && it->second == key) return;
  surfaceCursor_[surface] = key;
  if (const auto cursor = PointerCursor(pointer, icon))
    surface->setCursor(*cursor);
  else
    surface->unsetCursor();
}

void FormView::UpdateCursorUnderMouse() {
  if (mode_ == Mode::Offscreen || !isVisible()) return;
  const QPoint local = mapFromGlobal(QCursor::pos());
  if (!rect().contains(local)) {
    surfaceCursor_.clear();
    UpdateSurfaceCursor(this, local);
    return;
  }
  QWidget* under = childAt(local);
  QWidget* surface = this;
  if (under) {
    auto it = byWidget_.find(under);
    // A child that is not a watched surface, such as a text box, keeps its own cursor.
    if (it == byWidget_.end() || !items_[it->second].adapter->IsSurface()) return;
    surface = under;
  }
  UpdateSurfaceCursor(surface, local);
}

void FormView::RenewToolTips() {
  if (Gone()) return;
  // The model's handler may change tooltips. Sync hands them to the widgets before the tip shows,
  // unless the handler ended the program or unloaded the window.
  Guarded([&] { form_->InputToolTipShowing(); });
  if (!Gone()) Sync();
}

bool FormView::ShowWindowlessTip(QWidget* surface, QHelpEvent* e) {
  RenewToolTips();
  if (Gone()) return true;
  const QPoint inForm = surface->mapTo(this, e->pos());
  const forms::Control* hit =
      form_->HitTest(forms::PixelsToTwips(inForm.x()), forms::PixelsToTwips(inForm.y()));
  QString tip;
  if (hit && (IsWindowless(*hit) || hit->Kind() == ControlKind::Frame))
    tip = ToolTipMarkup(TooltipText(hit->Peek().toolTip));
  if (tip.isEmpty()) {
    QToolTip::hideText();
    e->ignore();
    return true;
  }
  QRect area = ControlRect(*hit);
  // A windowless control limits the tip to its rectangle; over a frame, the tip holds anywhere on
  // the surface.
  if (hit->Kind() == ControlKind::Frame) area = surface->rect();
  QToolTip::showText(e->globalPos(), tip, surface, area);
  return true;
}

bool FormView::event(QEvent* e) {
  switch (e->type()) {
    case QEvent::ToolTip:
      return ShowWindowlessTip(this, static_cast<QHelpEvent*>(e));
    case QEvent::WindowActivate:
      if (!Gone() && onActivated) onActivated(*this);
      break;
    default:
      break;
  }
  return QWidget::event(e);
}

// Returning false stops Qt from moving focus on Tab, so the key reaches keyPressEvent and, through
// it, the model.
bool FormView::focusNextPrevChild(bool) { return false; }  // Tab is the model's

}  // namespace orvenda::qtview
