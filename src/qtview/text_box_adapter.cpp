// The text box: a line edit. The model edits the text with the keys it knows; the line edit
// keeps the caret keys and what the model leaves to it, and its edits and caret come back.
#include <QApplication>
#include <QLineEdit>
#include <QProxyStyle>

#include "forms/program.h"
#include "qtview/control_adapter.h"
#include "qtview/form_view.h"
#include "qtview/look.h"

namespace orvenda::qtview {

namespace {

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

class TextBoxAdapter : public ControlAdapter {
 public:
  TextBoxAdapter(forms::TextBox& box, AdapterHost& host) : ControlAdapter(box, host), box_(box) {}

  InputRoute Route() const override { return InputRoute::Editor; }

  // The line edit's caret and selection, as the model counts them, into the model.
  void PushSelection() override {
    if (!edit_) return;
    const QString text = edit_->text();
    if (S(text) != box_.PeekText().text) return;  // the model's text is not shown yet
    int from = edit_->cursorPosition(), to = from;
    if (edit_->hasSelectedText()) {
      from = edit_->selectionStart();
      to = from + static_cast<int>(edit_->selectedText().size());
    }
    const int start = UnitsToCodePoints(text, from);
    const int length = UnitsToCodePoints(text, to) - start;
    const auto& s = box_.PeekText();
    if (s.selStart == start && s.selLength == length) return;
    Guarded([&] {
      box_.SelStart(start);
      box_.SelLength(length);
    });
  }

  void ShowModelText() override {
    if (!edit_) return;
    Host().Showing([this] {
      const auto& s = box_.PeekText();
      const QString text = Q(s.text);
      if (edit_->text() != text) edit_->setText(text);
      const int start = CodePointsToUnits(text, s.selStart);
      const int end = CodePointsToUnits(text, s.selStart + s.selLength);
      if (end > start) {
        if (edit_->selectionStart() != start || edit_->selectedText().size() != end - start)
          edit_->setSelection(start, end - start);
      } else if (edit_->hasSelectedText() || edit_->cursorPosition() != start) {
        edit_->setCursorPosition(start);
      }
    });
  }

 protected:
  QWidget* Make(QWidget* parent) override {
    edit_ = new QLineEdit(parent);
    QObject::connect(edit_, &QLineEdit::textEdited, Host().Context(), [this](const QString& text) {
      if (!Host().FromUser() || !Host().Model().Peek().enabled) return;
      const int caret = UnitsToCodePoints(text, edit_->cursorPosition());
      Guarded([&] {
        Host().Model().program().Dispatch(box_.FullName() + ".Change",
                                          [&] { box_.UserEdited(S(text), caret); });
      });
    });
    const auto caretMoved = [this] {
      if (Host().FromUser()) PushSelection();
    };
    QObject::connect(edit_, &QLineEdit::cursorPositionChanged, Host().Context(), caretMoved);
    QObject::connect(edit_, &QLineEdit::selectionChanged, Host().Context(), caretMoved);
    return edit_;
  }

  void SetColours(QPalette& palette, const QColor& fore, const QColor& back) override {
    SetRole(palette, QPalette::Base, back);
    SetRole(palette, QPalette::Text, fore);
  }

  void SyncKind() override {
    const auto& s = box_.PeekText();
    const bool password = !s.passwordChar.empty();
    edit_->setEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
    edit_->setReadOnly(s.locked);
    // No input method in a password box; Chinese input everywhere else.
    edit_->setAttribute(Qt::WA_InputMethodEnabled, !password && !s.locked);
    edit_->setInputMethodHints(password ? Qt::ImhHiddenText | Qt::ImhSensitiveData |
                                              Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase
                                        : Qt::ImhNone);
    if (password) {
      const QChar mask = Q(s.passwordChar).at(0);
      auto* style = dynamic_cast<PasswordStyle*>(edit_->style());
      if (!style || style->Mask() != mask) {
        auto* made = new PasswordStyle(mask);
        made->setParent(edit_);
        edit_->setStyle(made);
      }
    }
    // (Setting the length sets the text again: only when it changed.)
    const int maxLength = s.maxLength > 0 ? s.maxLength : 32767;
    if (edit_->maxLength() != maxLength) edit_->setMaxLength(maxLength);
    ShowModelText();
  }

 private:
  forms::TextBox& box_;
  QLineEdit* edit_ = nullptr;
};

}  // namespace

std::unique_ptr<ControlAdapter> MakeTextBoxAdapter(forms::TextBox& c, AdapterHost& host) {
  return std::make_unique<TextBoxAdapter>(c, host);
}

}  // namespace orvenda::qtview
