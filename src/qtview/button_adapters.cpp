// Check boxes, option buttons and command buttons: the mouse and keys go to the model, which
// clicks; the widgets show the caption, the value and the pressed look.
#include <QAbstractButton>
#include <QCheckBox>
#include <QKeySequence>
#include <QPushButton>
#include <QRadioButton>
#include <string>

#include "qtview/control_adapter.h"
#include "qtview/look.h"

namespace orvenda::qtview {

namespace {

void SetCaption(QAbstractButton* b, const std::string& caption) {
  const QString text = Q(caption);
  if (b->text() == text) return;
  b->setText(text);
  // The access key is the model's to handle (only while the button is visible).
  b->setShortcut(QKeySequence());
}

int CheckState(int value) {
  return value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
}

// What the three share: the model clicks, so the widget must not click again on a key release.
class ButtonAdapter : public ControlAdapter {
 public:
  using ControlAdapter::ControlAdapter;
  bool SwallowsKeyRelease() const override { return true; }
};

// Check boxes and option buttons paint their own background in the control's back colour.
class CheckableAdapter : public ButtonAdapter {
 public:
  using ButtonAdapter::ButtonAdapter;

 protected:
  void SetColours(QPalette& palette, const QColor& fore, const QColor& back) override {
    SetRole(palette, QPalette::Window, back);
    SetRole(palette, QPalette::WindowText, fore);
    Widget()->setAutoFillBackground(true);
  }
};

class CheckBoxAdapter : public CheckableAdapter {
 public:
  CheckBoxAdapter(forms::CheckBox& check, AdapterHost& host)
      : CheckableAdapter(check, host), check_(check) {}

 protected:
  QWidget* Make(QWidget* parent) override { return box_ = new QCheckBox(parent); }

  void SyncKind() override {
    SetCaption(box_, check_.PeekCaption());
    box_->setTristate(check_.PeekValue() == 2);
    box_->setCheckState(static_cast<Qt::CheckState>(CheckState(check_.PeekValue())));
  }

 private:
  forms::CheckBox& check_;
  QCheckBox* box_ = nullptr;
};

class OptionButtonAdapter : public CheckableAdapter {
 public:
  OptionButtonAdapter(forms::OptionButton& model, AdapterHost& host)
      : CheckableAdapter(model, host), model_(model) {}

 protected:
  QWidget* Make(QWidget* parent) override {
    option_ = new QRadioButton(parent);
    option_->setAutoExclusive(false);  // the model keeps one per container
    return option_;
  }

  void SyncKind() override {
    SetCaption(option_, model_.PeekCaption());
    option_->setChecked(model_.PeekValue());
  }

 private:
  forms::OptionButton& model_;
  QRadioButton* option_ = nullptr;
};

class CommandButtonAdapter : public ButtonAdapter {
 public:
  CommandButtonAdapter(forms::CommandButton& model, AdapterHost& host)
      : ButtonAdapter(model, host), model_(model) {}

 protected:
  QWidget* Make(QWidget* parent) override {
    button_ = new QPushButton(parent);
    button_->setAutoDefault(false);
    return button_;
  }

  void SetColours(QPalette& palette, const QColor& fore, const QColor& back) override {
    SetRole(palette, QPalette::Button, back);
    SetRole(palette, QPalette::ButtonText, fore);
  }

  void SyncKind() override {
    SetCaption(button_, model_.PeekCaption());
    button_->setDefault(model_.PeekDefault());
  }

 private:
  forms::CommandButton& model_;
  QPushButton* button_ = nullptr;
};

}  // namespace

std::unique_ptr<ControlAdapter> MakeCheckBoxAdapter(forms::CheckBox& c, AdapterHost& host) {
  return std::make_unique<CheckBoxAdapter>(c, host);
}

std::unique_ptr<ControlAdapter> MakeOptionButtonAdapter(forms::OptionButton& c, AdapterHost& host) {
  return std::make_unique<OptionButtonAdapter>(c, host);
}

std::unique_ptr<ControlAdapter> MakeCommandButtonAdapter(forms::CommandButton& c,
                                                         AdapterHost& host) {
  return std::make_unique<CommandButtonAdapter>(c, host);
}

}  // namespace orvenda::qtview
