#include "qtview/dialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include "desktop/programfolder.h"
#include "qtview/file_dialog.h"
#include "qtview/form_view.h"
#include "qtview/look.h"

namespace orvenda::qtview {

namespace {
bool g_noPerson = false;
}  // namespace

bool Unattended() {
  if (g_noPerson) return true;
  const char* v = std::getenv("ORVENDA_UNATTENDED");
  return v && std::strcmp(v, "1") == 0;
}

void AnswerWithoutAPerson(bool display) {
  g_noPerson = true;
  if (!display) return;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible()) dialog->reject();
}

std::string UnattendedBoxLine(const std::string& title, int style, const std::string& text,
                              desktop::BoxText kind) {
  std::string shown;
  if (kind == desktop::BoxText::Secret) {
    shown = kSecretWithheld;
  } else {
    const auto lines = desktop::BoxLines(text);
    for (size_t i = 0; i < lines.size(); ++i) shown += (i ? "\\n" : "") + lines[i];
  }
  return "MSGBOX|" + title + "|" + std::to_string(style) + "|" + shown;
}

QStringList NameFilters(const std::string& filter) {
  QStringList out;
  const QStringList parts = Q(filter).split('|');
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns;
    for (const QString& raw : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
      const QString p = raw.trimmed();
      for (const QString& variant : {p, p.toLower(), p.toUpper()})
        if (!variant.isEmpty() && !patterns.contains(variant)) patterns << variant;
    }
    if (patterns.isEmpty()) continue;
    out << parts[i].trimmed() + " (" + patterns.join(' ') + ")";
  }
  return out;
}

void UnwindIfEnded(forms::Program* program) {
  if (program && program->Ended() && program->InDispatch()) throw forms::ProgramEnded{};
}

namespace {

// The buttons as a Chinese system labels them.
QString ButtonText(int button) {
  switch (button) {
    case desktop::vbOK:
      return QString::fromUtf8("确定");
    case desktop::vbCancel:
      return QString::fromUtf8("取消");
    case desktop::vbAbort:
      return QString::fromUtf8("终止(&A)");
    case desktop::vbRetry:
      return QString::fromUtf8("重试(&R)");
    case desktop::vbIgnore:
      return QString::fromUtf8("忽略(&I)");
    case desktop::vbYes:
      return QString::fromUtf8("是(&Y)");
    case desktop::vbNo:
      return QString::fromUtf8("否(&N)");
  }
  return QString::number(button);
}

QMessageBox::ButtonRole RoleOf(int button) {
  switch (button) {
    case desktop::vbYes:
      return QMessageBox::YesRole;
    case desktop::vbNo:
      return QMessageBox::NoRole;
    case desktop::vbCancel:
    case desktop::vbAbort:
      return QMessageBox::RejectRole;
    default:
      return QMessageBox::AcceptRole;
  }
}

QMessageBox::Icon IconOf(desktop::BoxIcon icon) {
  switch (icon) {
    case desktop::BoxIcon::Critical:
      return QMessageBox::Critical;
    case desktop::BoxIcon::Question:
      return QMessageBox::Question;
    case desktop::BoxIcon::Exclamation:
      return QMessageBox::Warning;
    case desktop::BoxIcon::Information:
      return QMessageBox::Information;
    case desktop::BoxIcon::None:
      return QMessageBox::NoIcon;
  }
  return QMessageBox::NoIcon;
}

// The window the user works in when a box opens: the box is shown over it and hands the focus
// back to it when it closes, so that typing goes on where it was (not to a window that happened
// to be below, which may be disabled).
class FocusReturn {
 public:
  explicit FocusReturn(QWidget& box) : raiser_(QApplication::activeWindow()) {
    if (!raiser_ || raiser_ == &box) return;
    box.winId();
    if (QWindow* window = box.windowHandle()) window->setTransientParent(raiser_->windowHandle());
  }
  FocusReturn(const FocusReturn&) = delete;
  FocusReturn& operator=(const FocusReturn&) = delete;
  ~FocusReturn() {
    if (!raiser_ || !raiser_->isVisible() || raiser_->isMinimized()) return;
    if (auto* view = dynamic_cast<FormView*>(raiser_.data());
        view && (view->Detached() || !view->form().IsLoaded()))
      return;
    raiser_->raise();
    raiser_->activateWindow();
  }

 private:
  QPointer<QWidget> raiser_;
};

// A box that can be closed otherwise than by its buttons, as the system's own box: one with a
// Cancel button, and one with OK alone. A Yes/No box (and any other without Cancel) has to be
// answered with one of its buttons: Escape and its close box do nothing.
bool Closable(const desktop::BoxStyle& style) {
  const auto& b = style.buttons;
  return std::find(b.begin(), b.end(), desktop::vbCancel) != b.end() ||
         (b.size() == 1 && b.front() == desktop::vbOK);
}

// A message box that, when it is not closable, ignores Escape and the window manager's close
// request (some window managers draw a close button on every frame). The program still closes
// it when the session ends (reject): that counts as its escape button.
class MessageBox : public QMessageBox {
 public:
  explicit MessageBox(bool closable) : closable_(closable) {}

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (!closable_ && e->matches(QKeySequence::Cancel)) return;
    QMessageBox::keyPressEvent(e);
  }
  void closeEvent(QCloseEvent* e) override {
    if (!closable_) {
      e->ignore();
      return;
    }
    QMessageBox::closeEvent(e);
  }

 private:
  bool closable_;
};

}  // namespace

int TitleRoom(const QString& title) {
  // The title in the programs' own face, bold, as the system they were made for writes it.
  QFont font = QApplication::font();
  font.setBold(true);
  const QFontMetrics metrics(font);
  // A title-bar button is about as wide as the bar is high; the bar holds the window's icon and
  // up to three buttons beside the title, with a margin at each end.
  const int button = metrics.height() + 6;
  return metrics.horizontalAdvance(title) + 6 * button;
}

int QtMessageBoxes::Show(const std::string& text, int style, const std::string& title,
                         desktop::BoxText kind) {
  const desktop::BoxStyle decoded = desktop::DecodeStyle(style);
  if (Unattended()) {
    std::fprintf(stderr, "%s\n", UnattendedBoxLine(title, style, text, kind).c_str());
    std::fflush(stderr);
    return decoded.defaultButton;
  }
  QStringList lines;
  for (const std::string& line : desktop::BoxLines(text)) lines << Q(line);
  MessageBox box(Closable(decoded));
  box.setWindowTitle(Q(title));
  box.setTextFormat(Qt::PlainText);
  box.setText(lines.join('\n'));
  box.setIcon(IconOf(decoded.icon));
  box.setWindowModality(Qt::ApplicationModal);
  std::map<QAbstractButton*, int> answers;
  for (int b : decoded.buttons) {
    QPushButton* button = box.addButton(ButtonText(b), RoleOf(b));
    answers[button] = b;
    if (b == decoded.defaultButton) box.setDefaultButton(button);
    if (b == decoded.escapeButton) box.setEscapeButton(button);
  }
  // As wide as its title needs: a box as narrow as a short text would have its title cut short
  // in the title bar ("Orv… 23").
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
    grid->addItem(new QSpacerItem(TitleRoom(box.windowTitle()), 0), grid->rowCount(), 0, 1,
                  grid->columnCount());
  {
    const FocusReturn focus(box);
    box.exec();
  }
  UnwindIfEnded(program_());
  // Closed otherwise than by a button: it counts as its escape button.
  const auto it = answers.find(box.clickedButton());
  return it != answers.end() ? it->second : decoded.escapeButton;
}

std::optional<std::string> QtFileDialog::Open(const std::string& title, const std::string& filter,
                                              const std::string& initDir) {
  if (Unattended()) {
    std::fprintf(stderr, "FILEDIALOG|%s\n", title.c_str());
    std::fflush(stderr);
    return std::nullopt;
  }
  const QString dir = initDir.empty() ? QString() : Q(desktop::NativePath(initDir).string());
  const QString caption = title.empty() ? QString::fromUtf8("打开") : Q(title);
  const auto dialog =
      MakeOpenFileDialog(caption, dir, NameFilters(filter), QApplication::activeWindow());
  QString chosen;
  {
    // Over the window that asks, also one kept above all others, and the focus back to it.
    const FocusReturn focus(*dialog);
    if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
      chosen = dialog->selectedFiles().constFirst();
  }
  UnwindIfEnded(program_());
  if (chosen.isEmpty()) return std::nullopt;
  return S(chosen);
}

}  // namespace orvenda::qtview
