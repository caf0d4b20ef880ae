// The frame: a surface of its own that paints its border, its caption and the windowless controls
// inside it, and holds the widgets of the windowed ones. Its mouse goes to the model.
#include <QPaintEvent>
#include <QPainter>

#include "qtview/control_adapter.h"
#include "qtview/paint.h"

namespace orvenda::qtview {

namespace {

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
    PaintWindowless(p, form_, &frame_, e->region());
  }

 private:
  const forms::Form& form_;
  const forms::Frame& frame_;
};

class FrameAdapter : public ControlAdapter {
 public:
  FrameAdapter(forms::Frame& frame, AdapterHost& host)
      : ControlAdapter(frame, host), frame_(frame) {}

  bool IsSurface() const override { return true; }

 protected:
  QWidget* Make(QWidget* parent) override {
    return new FrameWidget(Host().Model(), frame_, parent);
  }
  // Its colours, caption and border are painted from the model: a change repaints it.
  void SetColours(QPalette&, const QColor&, const QColor&) override { Widget()->update(); }
  void SyncKind() override { Widget()->update(); }

 private:
  forms::Frame& frame_;
};

}  // namespace

std::unique_ptr<ControlAdapter> MakeFrameAdapter(forms::Frame& c, AdapterHost& host) {
  return std::make_unique<FrameAdapter>(c, host);
}

}  // namespace orvenda::qtview
