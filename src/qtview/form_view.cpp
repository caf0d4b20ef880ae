#include "qtview/form_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QIcon>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <cstdio>

#include "forms/program.h"
#include "qtview/look.h"
#include "qtview/paint.h"

namespace orvenda::qtview {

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

namespace {

using forms::ControlKind;

// A frame: paints its own surface and the windowless controls inside it; holds the widgets of
// the windowed ones.
class FrameWidget : public QWidget {
 public:
  FrameWidget(const forms::Form& form, const forms::Frame& frame, QWidget* parent)
      : QWidget(parent), form_(form), frame_(frame) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    QPainter p(this);
    PaintFrameSurface(p, frame_, rect());
    PaintWindowless(p, form_, &frame_, e->rect());
  }

 private:
  const forms::Form& form_;
  const forms::Frame& frame_;
};

// The character a password box shows for each character typed.
class PasswordStyle : public QProxyStyle {
 public:
  explicit PasswordStyle(QChar mask) : QProxyStyle(QApplication::style()->name()), mask_(mask) {}
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* ret) const override {
    if (hint == SH_LineEdit_PasswordCharacter) return mask_.unicode();
    return QProxyStyle::styleHint(hint, option, widget, ret);
  }
  QChar Mask() const { return mask_; }

 private:
  QChar mask_;
};

struct Scope {
  explicit Scope(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
  ~Scope() { flag_ = old_; }
  bool& flag_;
  bool old_;
};

bool Sizable(forms::BorderStyle b) {
  return b == forms::BorderStyle::Sizable || b == forms::BorderStyle::SizableToolWindow;
}

Qt::WindowFlags FlagsFor(const forms::Form::Look& l) {
  using BS = forms::BorderStyle;
  const bool toolStyle =
      l.borderStyle == BS::FixedToolWindow || l.borderStyle == BS::SizableToolWindow;
  // A window without a taskbar entry is a tool window to the window system.
  Qt::WindowFlags f = (toolStyle || !l.showInTaskbar) ? Qt::Tool : Qt::Window;
  if (l.borderStyle == BS::None) {
    f |= Qt::FramelessWindowHint;
  } else {
    f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (l.controlBox) {
      f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
      const bool dialogLike = toolStyle || l.borderStyle == BS::FixedDialog;
      if (!dialogLike && l.minButton) f |= Qt::WindowMinimizeButtonHint;
      if (!dialogLike && l.maxButton) f |= Qt::WindowMaximizeButtonHint;
    }
  }
  if (l.topMost) f |= Qt::WindowStaysOnTopHint;
  return f;
}

bool SameLook(const forms::Form::Look& a, const forms::Form::Look& b) {
  return a.caption == b.caption && a.left == b.left && a.top == b.top && a.width == b.width &&
         a.height == b.height && a.visible == b.visible && a.enabled == b.enabled &&
         a.windowState == b.windowState && a.borderStyle == b.borderStyle &&
         a.controlBox == b.controlBox && a.minButton == b.minButton && a.maxButton == b.maxButton &&
         a.showInTaskbar == b.showInTaskbar && a.backColor == b.backColor &&
         a.picture == b.picture && a.icon == b.icon && a.mouseIcon == b.mouseIcon &&
         a.pointer == b.pointer && a.topMost == b.topMost && a.region == b.region;
}

QString ToolTipMarkup(const QString& text) {
  return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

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

// Whether windows can be raised and activated (the offscreen platform cannot).
bool WindowSystemStacks() {
  static const bool stacks = QGuiApplication::platformName() != "offscreen" &&
                             QGuiApplication::platformName() != "minimal";
  return stacks;
}

void BringForward(QWidget* w) {
  if (!WindowSystemStacks()) return;
  w->raise();
  w->activateWindow();
}

int CheckState(int value) {
  return value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
}

}  // namespace

// ---------------------------------------------------------------- construction

FormView::FormView(forms::Form& form, Mode mode) : QWidget(nullptr), form_(&form), mode_(mode) {
  setObjectName(Q(form.Name()));
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  if (mode_ == Mode::Offscreen) setAttribute(Qt::WA_DontShowOnScreen);
  for (forms::Control* c : form.Controls()) items_.push_back({c, items_.size()});
}

FormView::~FormView() {
  detached_ = true;
  for (auto& [watched, index] : byWidget_) const_cast<QObject*>(watched)->removeEventFilter(this);
  byWidget_.clear();
  qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

void FormView::Detach() {
  if (detached_) return;
  detached_ = true;
  if (manualMove_) releaseMouse();
  manualMove_ = false;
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

QWidget* FormView::WidgetOf(const forms::Control& c) const {
  const Item* item = ItemOf(&c);
  return item ? item->widget : nullptr;
}

QWidget* FormView::SurfaceOf(const forms::Control& c) const {
  const forms::Frame* container = c.Peek().container;
  return container ? WidgetOf(*container) : const_cast<FormView*>(this);
}

// ---------------------------------------------------------------- sync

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
    const Qt::WindowFlags flags = FlagsFor(look);
    if (first || flags != windowFlags()) {
      if (windowHandle() && isVisible()) {
        // Changed in place, keeping the window where it is.
        overrideWindowFlags(flags);
        windowHandle()->setFlags(flags);
      } else {
        setWindowFlags(flags);
      }
    }
  }
  if (first || applied_.caption != look.caption) setWindowTitle(Q(look.caption));
  if (first || applied_.icon != look.icon) {
    const QPixmap pm = PixmapOf(look.icon);
    setWindowIcon(pm.isNull() ? QIcon() : QIcon(pm));
  }
  const QRect want(Px(look.left), Px(look.top), std::max(0, Px(look.width - form_->FrameWidth())),
                   std::max(0, Px(look.height - form_->FrameHeight())));
  if (first || want != appliedGeometry_ || applied_.borderStyle != look.borderStyle)
    ApplyGeometry(want);
  if (first || applied_.region != look.region) {
    if (look.region) {
      // The region is given in window pixels, the frame included.
      const bool framed = look.borderStyle != forms::BorderStyle::None;
      const int dx = framed ? Px(form_->FrameWidth()) / 2 : 0;
      const int dy = framed ? Px(form_->FrameHeight()) - Px(form_->FrameWidth()) / 2 : 0;
      const auto& r = *look.region;
      setMask(QRegion(r.x1 - dx, r.y1 - dy, r.x2 - r.x1, r.y2 - r.y1, QRegion::Ellipse));
    } else {
      clearMask();
    }
  }
  if (first || applied_.backColor != look.backColor || applied_.picture != look.picture) update();
  if (first || applied_.pointer != look.pointer || applied_.mouseIcon != look.mouseIcon)
    cursorDirty_ = true;
  const bool enabledChanged = first || applied_.enabled != look.enabled;
  applied_ = look;
  lookApplied_ = true;
  if (enabledChanged) ApplyFocusPolicies();
  return true;
}

void FormView::ApplyGeometry(const QRect& want) {
  appliedGeometry_ = want;
  recentGeometry_.push_back(want);
  while (recentGeometry_.size() > 8) recentGeometry_.pop_front();
  if (mode_ == Mode::Offscreen || !Sizable(form_->Peek().borderStyle)) {
    setFixedSize(want.size());
  } else {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(want.size());
  }
  if (mode_ == Mode::OnScreen) move(want.topLeft());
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
    show();
    if (want != Qt::WindowMinimized) BringForward(this);
    return true;
  }
  const Qt::WindowStates have = windowState() & (Qt::WindowMinimized | Qt::WindowMaximized);
  if (have != Qt::WindowStates(want)) {
    if (want == Qt::WindowMinimized) {
      showMinimized();
    } else {
      want == Qt::WindowMaximized ? showMaximized() : showNormal();
      BringForward(this);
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
    if (c.IsWindowed())
      SyncWindowed(item);
    else if (IsWindowless(c))
      SyncWindowless(item);
    item.serial = c.Serial();
  }
  return changed;
}

void FormView::SyncWindowless(Item& item) {
  const forms::Control& c = *item.control;
  const QRect now = PaintRect(c);
  if (QWidget* surface = SurfaceOf(c)) {
    QRegion dirty(item.rect);
    dirty += now;
    if (!dirty.isEmpty()) surface->update(dirty);
  }
  item.rect = now;
  const auto pointer = std::make_pair(c.Peek().pointer, c.Peek().mouseIcon);
  if (!item.pointer || *item.pointer != pointer) {
    item.pointer = pointer;
    cursorDirty_ = true;
  }
}

void FormView::SyncWindowed(Item& item) {
  const forms::Control& c = *item.control;
  if (!c.Peek().visible) {
    // Hidden controls (the lists that serve as storage among them) get no widget until shown.
    if (item.widget) item.widget->hide();
    item.stale = true;
    return;
  }
  if (!item.widget) CreateWidget(item);
  if (!item.widget) return;
  ApplyCommon(item);
  ApplyKind(item);
  item.widget->show();
  item.stale = false;
}

QWidget* FormView::ContainerWidget(const forms::Control& c) {
  const forms::Frame* container = c.Peek().container;
  if (!container) return this;
  Item* frame = ItemOf(container);
  if (!frame) return this;
  if (!frame->widget) CreateWidget(*frame);
  return frame->widget ? frame->widget : this;
}

void FormView::Watch(QWidget* w, Item& item) {
  byWidget_[w] = item.index;
  w->installEventFilter(this);
  w->setMouseTracking(true);
}

QWidget* FormView::CreateWidget(Item& item) {
  forms::Control& c = *item.control;
  QWidget* parent = ContainerWidget(c);
  const size_t index = item.index;
  QWidget* w = nullptr;
  switch (c.Kind()) {
    case ControlKind::TextBox: {
      auto* edit = new QLineEdit(parent);
      QObject::connect(edit, &QLineEdit::textEdited, this, [this, index](const QString& text) {
        if (syncing_ || Gone() || !form_->Peek().enabled) return;
        auto& box = static_cast<forms::TextBox&>(*items_[index].control);
        auto* le = static_cast<QLineEdit*>(items_[index].widget);
        const int caret = UnitsToCodePoints(text, le->cursorPosition());
        Guarded([&] {
          form_->program().Dispatch(box.FullName() + ".Change",
                                    [&] { box.UserEdited(S(text), caret); });
        });
      });
      const auto caretMoved = [this, index] {
        if (!syncing_ && !Gone()) PushSelection(items_[index]);
      };
      QObject::connect(edit, &QLineEdit::cursorPositionChanged, this, caretMoved);
      QObject::connect(edit, &QLineEdit::selectionChanged, this, caretMoved);
      w = edit;
      break;
    }
    case ControlKind::ComboBox:
    case ControlKind::ListBox: {
      const auto choose = [this, index](int k) {
        if (syncing_ || Gone() || k < 0 || !form_->Peek().enabled) return;
        auto& list = static_cast<forms::ListControl&>(*items_[index].control);
        Guarded([&] {
          form_->program().Dispatch(list.FullName() + ".Click", [&] {
            form_->FocusTo(&list);
            list.UserChoose(k);
          });
        });
      };
      if (c.Kind() == ControlKind::ComboBox) {
        auto* combo = new QComboBox(parent);
        combo->setEditable(false);
        QObject::connect(combo, &QComboBox::activated, this, choose);
        w = combo;
      } else {
        auto* list = new QListWidget(parent);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        QObject::connect(list, &QListWidget::currentRowChanged, this, choose);
        Watch(list->viewport(), item);
        w = list;
      }
      break;
    }
    case ControlKind::CheckBox:
      w = new QCheckBox(parent);
      break;
    case ControlKind::OptionButton: {
      auto* option = new QRadioButton(parent);
      option->setAutoExclusive(false);  // the model keeps one per container
      w = option;
      break;
    }
    case ControlKind::CommandButton: {
      auto* button = new QPushButton(parent);
      button->setAutoDefault(false);
      w = button;
      break;
    }
    case ControlKind::HScrollBar: {
      auto* bar = new QScrollBar(Qt::Horizontal, parent);
      bar->setTracking(false);  // Change comes when the thumb is let go
      QObject::connect(bar, &QScrollBar::valueChanged, this, [this, index](int v) {
        if (syncing_ || Gone() || !form_->Peek().enabled) return;
        auto& scroll = static_cast<forms::HScrollBar&>(*items_[index].control);
        Guarded([&] {
          form_->program().Dispatch(scroll.FullName() + ".Change", [&] { scroll.UserScroll(v); });
        });
      });
      w = bar;
      break;
    }
    case ControlKind::Frame:
      w = new FrameWidget(*form_, static_cast<const forms::Frame&>(c), parent);
      break;
    default:
      return nullptr;
  }
  w->setObjectName(Q(c.Name()));
  w->hide();
  item.widget = w;
  item.stale = true;
  Watch(w, item);
  w->setFocusPolicy(c.Kind() == ControlKind::Frame || !form_->Peek().enabled ? Qt::NoFocus
                                                                             : Qt::ClickFocus);
  return w;
}

void FormView::ApplyFocusPolicies() {
  const bool enabled = form_->Peek().enabled;
  for (Item& item : items_)
    if (item.widget && item.control->Kind() != ControlKind::Frame)
      item.widget->setFocusPolicy(enabled ? Qt::ClickFocus : Qt::NoFocus);
}

void FormView::ApplyCommon(Item& item) {
  const forms::Control& c = *item.control;
  const auto& p = c.Peek();
  QWidget* w = item.widget;
  const QRect r = ControlRect(c);
  if (w->geometry() != r) w->setGeometry(r);
  w->setEnabled(p.enabled);
  if (!item.font || *item.font != p.font) {
    item.font = p.font;
    w->setFont(ToQFont(p.font));
  }
  const auto colours = std::make_pair(p.foreColor, p.backColor);
  if (!item.colours || *item.colours != colours) {
    item.colours = colours;
    const QColor fore = ToQColor(p.foreColor), back = ToQColor(p.backColor);
    QPalette pal = QApplication::palette(w);
    const auto set = [&](QPalette::ColorRole role, const QColor& colour) {
      pal.setColor(QPalette::Active, role, colour);
      pal.setColor(QPalette::Inactive, role, colour);
    };
    switch (c.Kind()) {
      case ControlKind::TextBox:
      case ControlKind::ListBox:
        set(QPalette::Base, back);
        set(QPalette::Text, fore);
        break;
      case ControlKind::ComboBox:
        set(QPalette::Base, back);
        set(QPalette::Button, back);
        set(QPalette::Text, fore);
        set(QPalette::ButtonText, fore);
        break;
      case ControlKind::CommandButton:
        set(QPalette::Button, back);
        set(QPalette::ButtonText, fore);
        break;
      case ControlKind::CheckBox:
      case ControlKind::OptionButton:
        set(QPalette::Window, back);
        set(QPalette::WindowText, fore);
        w->setAutoFillBackground(true);
        break;
      default:
        break;
    }
    w->setPalette(pal);
    if (c.Kind() == ControlKind::Frame) w->update();
  }
  const QString tip = ToolTipMarkup(TooltipText(p.toolTip));
  if (w->toolTip() != tip) w->setToolTip(tip);
  const auto pointer = std::make_pair(p.pointer, p.mouseIcon);
  if (!item.pointer || *item.pointer != pointer) {
    item.pointer = pointer;
    if (const auto cursor = PointerCursor(p.pointer, p.mouseIcon))
      w->setCursor(*cursor);
    else
      w->unsetCursor();
  }
}

void FormView::ApplyKind(Item& item) {
  forms::Control& c = *item.control;
  QWidget* w = item.widget;
  const auto setCaption = [](QAbstractButton* b, const std::string& caption) {
    const QString text = Q(caption);
    if (b->text() == text) return;
    b->setText(text);
    // The access key is the model's to handle (only while the button is visible).
    b->setShortcut(QKeySequence());
  };
  switch (c.Kind()) {
    case ControlKind::TextBox: {
      auto* edit = static_cast<QLineEdit*>(w);
      const auto& s = static_cast<forms::TextBox&>(c).PeekText();
      const bool password = !s.passwordChar.empty();
      edit->setEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
      edit->setReadOnly(s.locked);
      // No input method in a password box; Chinese input everywhere else.
      edit->setAttribute(Qt::WA_InputMethodEnabled, !password && !s.locked);
      edit->setInputMethodHints(password ? Qt::ImhHiddenText | Qt::ImhSensitiveData |
                                               Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase
                                         : Qt::ImhNone);
      if (password) {
        const QChar mask = Q(s.passwordChar).at(0);
        auto* style = dynamic_cast<PasswordStyle*>(edit->style());
        if (!style || style->Mask() != mask) {
          auto* made = new PasswordStyle(mask);
          made->setParent(edit);
          edit->setStyle(made);
        }
      }
      // (Setting the length sets the text again: only when it changed.)
      const int maxLength = s.maxLength > 0 ? s.maxLength : 32767;
      if (edit->maxLength() != maxLength) edit->setMaxLength(maxLength);
      ShowModelText(item);
      break;
    }
    case ControlKind::ComboBox:
    case ControlKind::ListBox: {
      const auto& list = static_cast<forms::ListControl&>(c);
      const bool itemsChanged = !item.itemsApplied || item.items != list.PeekItems();
      const int k = list.PeekListIndex();
      if (c.Kind() == ControlKind::ComboBox) {
        auto* combo = static_cast<QComboBox*>(w);
        if (itemsChanged) {
          combo->clear();
          for (const auto& text : list.PeekItems()) combo->addItem(Q(text));
        }
        if (combo->currentIndex() != k) combo->setCurrentIndex(k);
      } else {
        auto* box = static_cast<QListWidget*>(w);
        if (itemsChanged) {
          box->clear();
          for (const auto& text : list.PeekItems()) box->addItem(Q(text));
        }
        if (box->currentRow() != k) {
          box->setCurrentRow(k);
          if (k < 0) box->clearSelection();
        }
      }
      if (itemsChanged) {
        item.items = list.PeekItems();
        item.itemsApplied = true;
      }
      break;
    }
    case ControlKind::CheckBox: {
      auto* box = static_cast<QCheckBox*>(w);
      const auto& check = static_cast<forms::CheckBox&>(c);
      setCaption(box, check.PeekCaption());
      box->setTristate(check.PeekValue() == 2);
      box->setCheckState(static_cast<Qt::CheckState>(CheckState(check.PeekValue())));
      break;
    }
    case ControlKind::OptionButton: {
      auto* option = static_cast<QRadioButton*>(w);
      const auto& model = static_cast<forms::OptionButton&>(c);
      setCaption(option, model.PeekCaption());
      option->setChecked(model.PeekValue());
      break;
    }
    case ControlKind::CommandButton: {
      auto* button = static_cast<QPushButton*>(w);
      const auto& model = static_cast<forms::CommandButton&>(c);
      setCaption(button, model.PeekCaption());
      button->setDefault(model.PeekDefault());
      break;
    }
    case ControlKind::HScrollBar: {
      auto* bar = static_cast<QScrollBar*>(w);
      const auto& s = static_cast<forms::HScrollBar&>(c).PeekScroll();
      bar->setRange(std::min(s.min, s.max), std::max(s.min, s.max));
      bar->setInvertedAppearance(s.min > s.max);
      bar->setInvertedControls(s.min > s.max);
      bar->setSingleStep(std::max(1, s.smallChange));
      bar->setPageStep(std::max(1, s.largeChange));
      if (bar->value() != s.value) bar->setValue(s.value);
      break;
    }
    case ControlKind::Frame:
      w->update();
      break;
    default:
      break;
  }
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

void FormView::ShowModelText(Item& item) {
  auto* edit = static_cast<QLineEdit*>(item.widget);
  if (!edit) return;
  Scope scope(syncing_);
  const auto& s = static_cast<forms::TextBox&>(*item.control).PeekText();
  const QString text = Q(s.text);
  if (edit->text() != text) edit->setText(text);
  const int start = CodePointsToUnits(text, s.selStart);
  const int end = CodePointsToUnits(text, s.selStart + s.selLength);
  if (end > start) {
    if (edit->selectionStart() != start || edit->selectedText().size() != end - start)
      edit->setSelection(start, end - start);
  } else if (edit->hasSelectedText() || edit->cursorPosition() != start) {
    edit->setCursorPosition(start);
  }
}

// The line edit's caret and selection, as the model counts them, into the model.
void FormView::PushSelection(Item& item) {
  auto* edit = static_cast<QLineEdit*>(item.widget);
  if (!edit || item.control->Kind() != ControlKind::TextBox) return;
  auto& box = static_cast<forms::TextBox&>(*item.control);
  const QString text = edit->text();
  if (S(text) != box.PeekText().text) return;  // the model's text is not shown yet
  int from = edit->cursorPosition(), to = from;
  if (edit->hasSelectedText()) {
    from = edit->selectionStart();
    to = from + static_cast<int>(edit->selectedText().size());
  }
  const int start = UnitsToCodePoints(text, from);
  const int length = UnitsToCodePoints(text, to) - start;
  const auto& s = box.PeekText();
  if (s.selStart == start && s.selLength == length) return;
  Guarded([&] {
    box.SelStart(start);
    box.SelLength(length);
  });
}

// ---------------------------------------------------------------- painting and cursors

void FormView::paintEvent(QPaintEvent* e) {
  ++paintCount_;
  lastPaintRegion_ = e->region();
  if (detached_) return;
  QPainter p(this);
  PaintFormSurface(p, *form_, e->rect());
  PaintWindowless(p, *form_, nullptr, e->rect());
}

void FormView::UpdateSurfaceCursor(QWidget* surface, QPoint inForm) {
  if (Gone()) return;
  const forms::Control* hit =
      form_->HitTest(forms::PixelsToTwips(inForm.x()), forms::PixelsToTwips(inForm.y()));
  forms::MousePointer pointer = form_->Peek().pointer;
  forms::PictureRef icon = form_->Peek().mouseIcon;
  const forms::Control* owner = nullptr;  // the control whose pointer applies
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
  const auto key = std::make_pair(static_cast<int>(pointer), static_cast<const void*>(icon.get()));
  auto it = surfaceCursor_.find(surface);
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
    if (it == byWidget_.end() || items_[it->second].control->Kind() != ControlKind::Frame) return;
    surface = under;
  }
  UpdateSurfaceCursor(surface, local);
}

bool FormView::ShowWindowlessTip(QWidget* surface, QHelpEvent* e) {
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
  if (hit->Kind() == ControlKind::Frame) area = surface->rect();
  QToolTip::showText(e->globalPos(), tip, surface, area);
  return true;
}

// ---------------------------------------------------------------- input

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
  lastPress_ = e->globalPosition().toPoint();
  MouseToModel(e->type(), e->button(), e->buttons(), e->modifiers(), e->position());
  lastPress_.reset();
}

void FormView::mouseDoubleClickEvent(QMouseEvent* e) {
  if (manualMove_ || Gone()) return;
  MouseToModel(e->type(), e->button(), e->buttons(), e->modifiers(), e->position());
}

void FormView::mouseMoveEvent(QMouseEvent* e) {
  if (manualMove_) {
    move(e->globalPosition().toPoint() - moveOffset_);
    return;
  }
  if (Gone()) return;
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
  MouseToModel(e->type(), e->button(), e->buttons(), e->modifiers(), e->position());
}

void FormView::StartMove() {
  if (mode_ == Mode::Offscreen || !isVisible() || Gone()) return;
  if (QWindow* window = windowHandle(); window && window->startSystemMove()) return;
  // No move by the window system: the window follows the mouse until the button is let go.
  manualMove_ = true;
  moveOffset_ = lastPress_.value_or(QCursor::pos()) - pos();
  grabMouse();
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
  const ControlKind kind = item ? item->control->Kind() : ControlKind::Label;
  const bool textBox = item && kind == ControlKind::TextBox;
  // Lists and scroll bars do what the model leaves to them (Home, End, Page Up, searching).
  const bool nativeKeys = item && (kind == ControlKind::ComboBox || kind == ControlKind::ListBox ||
                                   kind == ControlKind::HScrollBar);
  // The keys went where Qt's focus is; the model's focus follows it first.
  if (item && form_->Focused() != item->control) ChildFocusIn(*item);
  if (Gone()) return true;
  if (textBox) PushSelection(*item);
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
    if (textBox) ShowModelText(*item);
    return true;
  }
  const QString chars = TypedChars(*e);
  if (!chars.isEmpty()) {
    TypeChars(chars);
    if (!self || Gone()) return true;
    if (textBox) {
      ShowModelText(*item);
      return true;
    }
    return !nativeKeys;
  }
  return !(textBox || nativeKeys);
}

bool FormView::ChildInputMethod(Item* item, QWidget* w, QInputMethodEvent* e) {
  if (Gone() || !form_->Peek().enabled) return true;
  if (e->commitString().isEmpty()) return false;  // still composing: the widget shows it
  const bool textBox = item && item->control->Kind() == ControlKind::TextBox;
  if (textBox) PushSelection(*item);
  QPointer<FormView> self(this);
  TypeChars(e->commitString());
  if (!self || Gone()) return true;
  // What remains of the event (the next composition) for the widget itself.
  QInputMethodEvent rest(e->preeditString(), e->attributes());
  static_cast<QObject*>(w)->event(&rest);
  if (textBox) ShowModelText(*item);
  return true;
}

void FormView::ChildFocusIn(Item& item) {
  if (syncing_ || Gone() || !form_->Peek().enabled) return;
  if (item.control->Kind() == ControlKind::Frame || form_->Focused() == item.control) return;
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
  const ControlKind kind = item.control->Kind();
  const MouseRoute route = kind == ControlKind::TextBox ? MouseRoute::NativeThenModel
                           : (kind == ControlKind::ComboBox || kind == ControlKind::ListBox ||
                              kind == ControlKind::HScrollBar)
                               ? MouseRoute::Native
                               : MouseRoute::Model;
  const QPointF inForm = QPointF(w->mapTo(this, QPoint(0, 0))) + e->position();
  QPointer<FormView> self(this);
  if (e->type() == QEvent::MouseMove) {
    if (manualMove_) {
      move(e->globalPosition().toPoint() - moveOffset_);
      return true;
    }
    if (kind == ControlKind::Frame) UpdateSurfaceCursor(w, inForm.toPoint());
    if (route != MouseRoute::Model) static_cast<QObject*>(w)->event(e);
    if (!self || Gone()) return true;
    MouseToModel(e->type(), e->button(), e->buttons(), e->modifiers(), inForm);
    if (self && !Gone() && route == MouseRoute::Model) PressLook(item, w, e);
    return true;
  }
  if (manualMove_) {
    if (e->type() == QEvent::MouseButtonRelease) {
      manualMove_ = false;
      releaseMouse();
    }
    return true;
  }
  if (route == MouseRoute::Native) return false;  // the widget takes it; a choice is reported
  if (route == MouseRoute::NativeThenModel) {
    static_cast<QObject*>(w)->event(e);  // the caret is placed first
    if (!self || Gone()) return true;
    PushSelection(item);
  }
  if (route == MouseRoute::Model) PressLook(item, w, e);
  lastPress_ = e->globalPosition().toPoint();
  MouseToModel(e->type(), e->button(), e->buttons(), e->modifiers(), inForm);
  if (self) lastPress_.reset();
  return true;
}

bool FormView::ChildEvent(Item& item, QWidget* w, QEvent* e) {
  const ControlKind kind = item.control->Kind();
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      return ChildMouse(item, w, static_cast<QMouseEvent*>(e));
    case QEvent::KeyPress:
      return ChildKey(&item, static_cast<QKeyEvent*>(e));
    case QEvent::KeyRelease:
      return Gone() || !form_->Peek().enabled || kind == ControlKind::CommandButton ||
             kind == ControlKind::CheckBox || kind == ControlKind::OptionButton;
    case QEvent::InputMethod:
      return ChildInputMethod(&item, w, static_cast<QInputMethodEvent*>(e));
    case QEvent::FocusIn:
      ChildFocusIn(item);
      return false;
    case QEvent::Wheel:
      // The wheel turns a drop-down list only while it has the focus.
      return Gone() || !form_->Peek().enabled || (kind == ControlKind::ComboBox && !w->hasFocus());
    case QEvent::ContextMenu:
      return Gone() || !form_->Peek().enabled;
    case QEvent::ToolTip:
      if (kind == ControlKind::Frame) return ShowWindowlessTip(w, static_cast<QHelpEvent*>(e));
      return false;
    default:
      return false;
  }
}

bool FormView::eventFilter(QObject* watched, QEvent* e) {
  if (detached_) return false;
  auto it = byWidget_.find(watched);
  if (it == byWidget_.end()) return QWidget::eventFilter(watched, e);
  return ChildEvent(items_[it->second], static_cast<QWidget*>(watched), e);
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

bool FormView::focusNextPrevChild(bool) { return false; }  // Tab is the model's

void FormView::closeEvent(QCloseEvent* e) {
  e->ignore();  // the model decides
  if (Gone() || !form_->Peek().controlBox) return;
  Guarded([&] { form_->RequestClose(forms::vbFormControlMenu); });
}

void FormView::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  if (mode_ == Mode::Offscreen || Gone() || !isVisible()) return;
  const QPoint p = pos();
  if (p == appliedGeometry_.topLeft()) return;
  for (const QRect& r : recentGeometry_)
    if (r.topLeft() == p) return;
  appliedGeometry_.moveTopLeft(p);
  Guarded([&] { form_->InputMovedTo(forms::PixelsToTwips(p.x()), forms::PixelsToTwips(p.y())); });
}

void FormView::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (mode_ == Mode::Offscreen || Gone() || !isVisible() || isMinimized()) return;
  const QSize s = size();
  if (s == appliedGeometry_.size()) return;
  for (const QRect& r : recentGeometry_)
    if (r.size() == s) return;
  appliedGeometry_.setSize(s);
  Guarded([&] {
    form_->InputResized(forms::PixelsToTwips(s.width()) + form_->FrameWidth(),
                        forms::PixelsToTwips(s.height()) + form_->FrameHeight());
  });
}

void FormView::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() != QEvent::WindowStateChange || syncing_ || Gone() || mode_ == Mode::Offscreen)
    return;
  const forms::WindowState s = isMinimized()   ? forms::WindowState::Minimized
                               : isMaximized() ? forms::WindowState::Maximized
                                               : forms::WindowState::Normal;
  if (s != form_->Peek().windowState) Guarded([&] { form_->InputWindowState(s); });
}

}  // namespace orvenda::qtview
