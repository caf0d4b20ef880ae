// The horizontal scroll bar: Qt's scroll bar takes the presses; the value the user lets go at
// comes back to the model as HScrollBar::UserScroll.
#include <QScrollBar>
#include <algorithm>

#include "forms/program.h"
#include "qtview/control_adapter.h"
#include "qtview/form_view.h"

namespace orvenda::qtview {

namespace {

class ScrollBarAdapter : public ControlAdapter {
 public:
  ScrollBarAdapter(forms::HScrollBar& scroll, AdapterHost& host)
      : ControlAdapter(scroll, host), scroll_(scroll) {}

  InputRoute Route() const override { return InputRoute::Native; }

 protected:
  QWidget* Make(QWidget* parent) override {
    bar_ = new QScrollBar(Qt::Horizontal, parent);
    bar_->setTracking(false);  // Change comes when the thumb is let go
    QObject::connect(bar_, &QScrollBar::valueChanged, Host().Context(), [this](int v) {
      if (!Host().FromUser() || !Host().Model().Peek().enabled) return;
      Guarded([&] {
        Host().Model().program().Dispatch(scroll_.FullName() + ".Change",
                                          [&] { scroll_.UserScroll(v); });
      });
    });
    return bar_;
  }

  void SyncKind() override {
    const auto& s = scroll_.PeekScroll();
    bar_->setRange(std::min(s.min, s.max), std::max(s.min, s.max));
    bar_->setInvertedAppearance(s.min > s.max);
    bar_->setInvertedControls(s.min > s.max);
    bar_->setSingleStep(std::max(1, s.smallChange));
    bar_->setPageStep(std::max(1, s.largeChange));
    if (bar_->value() != s.value) bar_->setValue(s.value);
  }

 private:
  forms::HScrollBar& scroll_;
  QScrollBar* bar_ = nullptr;
};

}  // namespace

std::unique_ptr<ControlAdapter> MakeScrollBarAdapter(forms::HScrollBar& c, AdapterHost& host) {
  return std::make_unique<ScrollBarAdapter>(c, host);
}

}  // namespace orvenda::qtview
