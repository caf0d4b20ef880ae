// One window of the model on screen: a top-level widget that paints the window's surface and its
// windowless controls, and holds a Qt widget for each windowed control. The model stays the
// source of truth: Sync() brings the widgets in step with it, touching only what changed since
// the last sync, and the user's input goes back to the model as its input events.
//
// Input routing:
// - Mouse on the window's surface, on frames, buttons, check boxes and option buttons goes to the
//   model only (Form::InputMouseDown/Move/Up/DblClick in client twips); the model hit-tests,
//   captures, raises the events and clicks. The buttons show their pressed look meanwhile.
// - Text boxes take the mouse themselves first (the caret is placed, text selected), then the
//   model gets the same event, so that Click comes after the caret is placed.
// - Drop-down lists, list boxes and scroll bars take presses themselves; the user's choice
//   reaches the model as ListControl::UserChoose or HScrollBar::UserScroll. Their mouse moves go
//   to the model too.
// - Every key goes to the model first: Form::InputKeyDown (KeyDown, Tab order, Enter on the
//   default button, Escape, Alt with an access key, the focused control's own keys), and when it
//   does not consume the key, each character it types goes through Form::InputChar (the KeyPress
//   handler may change it or cancel it with 0) before the control takes it. In a text box the
//   model inserts typed characters, Backspace and Delete; the caret keys and what the model does
//   not know (Home, End, selection with Shift, the clipboard keys) are left to the line edit, and
//   its edits and caret come back to the model (TextBox::UserEdited, SelStart, SelLength).
//   Characters composed by an input method go through InputChar like typed ones.
// - The close box and the window manager's close ask the model (Form::RequestClose with the
//   control menu as the reason); the window closes only when the model unloads it. While a message
//   box or the file dialog is open the request still reaches the model (on X11 through
//   BlockedCloseRequests: Qt drops it for a window the box blocks), and waits there until the
//   box is answered.
// - A disabled window takes no input at all; its widgets keep their look.
//
// The view is in parts: the window and its surfaces (form_view.cpp), syncing the model into the
// window (form_view_sync.cpp), the user's input into the model (form_view_input.cpp), and one
// adapter per windowed control kind that makes its widget, syncs it and reads it back
// (control_adapter.h).
#pragma once

#include <QEvent>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "forms/control.h"
#include "forms/form.h"
#include "qtview/control_adapter.h"

class QAbstractButton;
class QAbstractNativeEventFilter;
class QHelpEvent;
class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;

namespace orvenda::qtview {

class FormView : public QWidget, private AdapterHost {
 public:
  enum class Mode { OnScreen, Offscreen };
  explicit FormView(forms::Form& form, Mode mode = Mode::OnScreen);
  ~FormView() override;

  forms::Form& form() const { return *form_; }

  // Brings the window in step with the model: what changed since the last sync only.
  void Sync();
  // The model's window was unloaded: the view hides and no longer touches the model.
  void Detach();
  bool Detached() const { return detached_; }

  // The widget of a windowed control; nullptr when it has none yet (never shown).
  QWidget* WidgetOf(const forms::Control& c) const;
  // The surface a windowless control is painted on (this window or its frame's widget).
  QWidget* SurfaceOf(const forms::Control& c) const;

  // Starts moving the window with the mouse: the window system's move, or, where it has none,
  // the window follows the mouse until the button is released. Asked for while a press is being
  // handled, the move starts only once the pointer has travelled the desktop's drag distance with
  // the button held: a click or a double click without travel stays with the program.
  void StartMove();
  // Puts the window above the others without activating it.
  void Raise();
  // The window this one is shown over and kept above (its transient parent), from its next
  // showing on; nullptr for none. A window that follows its owner into the taskbar comes back with
  // it.
  void SetOwner(FormView* owner);
  FormView* Owner() const { return owner_; }

  // Told when the user activates the window.
  std::function<void(FormView&)> onActivated;

  // The close box, the window manager's close (Alt+F4, its close command) or a taskbar's asks the
  // window to close: the model decides.
  void CloseRequested();

  // For tests: how often the surface was painted, the region painted last and the windowless
  // controls painted then.
  int PaintCount() const { return paintCount_; }
  const QRegion& LastPaintRegion() const { return lastPaintRegion_; }
  const std::vector<const forms::Control*>& LastPaintedControls() const { return lastPainted_; }

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;
  bool focusNextPrevChild(bool next) override;

 private:
  struct Item {
    forms::Control* control = nullptr;
    size_t index = 0;
    // Windowed controls: makes, syncs and reads back the widget, once the control is shown.
    std::unique_ptr<ControlAdapter> adapter;
    uint64_t serial = ~uint64_t{0};
    uint64_t drawnSerial = ~uint64_t{0};
    // Windowless controls: the rectangle last painted on its surface, and the pointer applied.
    QRect rect;
    std::optional<PointerLook> pointer;
    QWidget* Widget() const;
  };

  // What the adapters ask of the view.
  forms::Form& Model() const override { return *form_; }
  bool FromUser() const override { return !syncing_ && !Gone(); }
  void Showing(const std::function<void()>& show) override;
  QObject* Context() override { return this; }
  void Watch(QWidget* w, const forms::Control& c) override;

  Item* ItemOf(const forms::Control* c);
  const Item* ItemOf(const forms::Control* c) const;

  // Syncing (form_view_sync.cpp).
  bool SyncWindowLook();
  bool SyncControls();
  bool SyncZOrder();
  bool SyncFocus();
  bool SyncVisibility();
  void SyncWindowed(Item& item, bool drawn);
  void SyncWindowless(Item& item, bool drawn);
  QWidget* CreateWidget(Item& item);
  QWidget* ContainerWidget(const forms::Control& c);
  void ApplyGeometry(const QRect& want);
  // Where the client area lies within the frame the design assumes for the border style: the
  // model's Left and Top are that frame's.
  QPoint ClientOffset() const;
  void ApplyFocusPolicies();
  // Shows the window over its owner, with the frame its design names (form_view_frame.cpp).
  void ShowFramed();
  // Asks the window manager for exactly the frame the design names: its title bar or its border
  // only, its buttons and what the window lets a person do (X11 only).
  void ApplyFrameHints();
  // Minimised or maximised by the window manager although the design has no button for it: the
  // window is put back, unless it went to the taskbar with its owner.
  bool RefusedState(forms::WindowState s);
  bool FollowsOwnerDown() const;

  // Input (form_view_input.cpp).
  bool ChildEvent(Item& item, QWidget* w, QEvent* e);
  bool ChildMouse(Item& item, QWidget* w, QMouseEvent* e);
  bool ChildKey(Item* item, QKeyEvent* e);
  bool ChildInputMethod(Item* item, QWidget* w, QInputMethodEvent* e);
  void ChildFocusIn(Item& item);
  void MouseToModel(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
                    Qt::KeyboardModifiers mods, QPointF inForm);
  void TypeChars(const QString& chars);
  void PressLook(Item& item, QWidget* w, QMouseEvent* e);
  // A press that asked for a move: true when the event belongs to the move (the pointer travels
  // with the button held), which starts once the travel passes the drag distance.
  bool MovePending(QMouseEvent* e);
  void BeginMove(QPoint press);
  // X11: the window manager moves the window as from the press, so that it keeps to the pointer
  // over the travel made before the move started (form_view_frame.cpp).
  bool WindowManagerMove(QPoint press);

  // Pointers and tooltips over the surfaces (form_view.cpp).
  void UpdateSurfaceCursor(QWidget* surface, QPoint inForm);
  void UpdateCursorUnderMouse();
  bool ShowWindowlessTip(QWidget* surface, QHelpEvent* e);
  // Before any tooltip of the window shows: the window renews its tooltips, and the widgets
  // take them at once.
  void RenewToolTips();
  bool Gone() const;

  forms::Form* form_;
  Mode mode_;
  bool detached_ = false;
  bool syncing_ = false;
  std::deque<Item> items_;  // one per control, in the window's order; never moved
  std::unordered_map<const QObject*, size_t> byWidget_;

  // The window as last applied.
  bool lookApplied_ = false;
  forms::Form::Look applied_;
  QRect appliedGeometry_;  // the client area on the screen, pixels
  // The places and sizes asked of the window system and not yet answered (form_view_parts.h).
  std::deque<QPoint> placesAsked_;
  std::deque<QSize> sizesAsked_;
  std::vector<forms::Control*> appliedZOrder_;
  forms::Control* appliedFocus_ = nullptr;
  bool cursorDirty_ = false;
  std::unordered_map<const QWidget*, PointerLook> surfaceCursor_;

  // Input state.
  QPointer<QAbstractButton> pressedButton_;
  bool manualMove_ = false;
  QPoint moveOffset_;
  std::optional<QPoint> lastPress_;  // global position of the press being handled
  std::optional<QPoint> movePress_;  // the press that asked for a move not yet started
  QPointer<FormView> owner_;

  int paintCount_ = 0;
  QRegion lastPaintRegion_;
  std::vector<const forms::Control*> lastPainted_;
};

// X11: the window manager's close request (WM_DELETE_WINDOW) for a window that a message box or
// the file dialog blocks, which Qt drops, goes to the window's CloseRequested all the same. For
// QCoreApplication::installNativeEventFilter once the platform is up; nullptr where the platform
// is not X11.
std::unique_ptr<QAbstractNativeEventFilter> BlockedCloseRequests();

// Runs a call into the model from Qt's event delivery. End unwinds to here when it was called
// inside a nested event loop (a message box); nothing is ever thrown through Qt.
void Guarded(const std::function<void()>& call);

}  // namespace orvenda::qtview
