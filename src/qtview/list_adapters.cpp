// Drop-down lists and list boxes: Qt's own widgets take the presses and keys the model leaves to
// them; the user's choice comes back to the model as ListControl::UserChoose.
#include <QComboBox>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>
#include <string>
#include <vector>

#include "forms/program.h"
#include "qtview/control_adapter.h"
#include "qtview/form_view.h"
#include "qtview/look.h"
#include "qtview/paint.h"

namespace orvenda::qtview {

namespace {

// What both list kinds share: the user's choice into the model, and the entries into the widget
// only when they changed.
class ListAdapter : public ControlAdapter {
 public:
  ListAdapter(forms::ListControl& list, AdapterHost& host)
      : ControlAdapter(list, host), list_(list) {}

  InputRoute Route() const override { return InputRoute::Native; }

 protected:
  // The user chose entry k in the widget.
  void Choose(int k) {
    if (!Host().FromUser() || k < 0 || !Host().Model().Peek().enabled) return;
    Guarded([&] {
      Host().Model().program().Dispatch(list_.FullName() + ".Click", [&] {
        Host().Model().FocusTo(&list_);
        list_.UserChoose(k);
      });
    });
  }

  // Whether the model's entries differ from those last shown; `Shown` notes them shown.
  bool ItemsChanged() const { return !itemsApplied_ || items_ != list_.PeekItems(); }
  void Shown() {
    items_ = list_.PeekItems();
    itemsApplied_ = true;
  }

  forms::ListControl& list_;

 private:
  std::vector<std::string> items_;
  bool itemsApplied_ = false;
};

class ComboBoxAdapter : public ListAdapter {
 public:
  using ListAdapter::ListAdapter;

  // The wheel turns a drop-down list only while it has the focus.
  bool WheelNeedsFocus() const override { return true; }

 protected:
  QWidget* Make(QWidget* parent) override {
    combo_ = new QComboBox(parent);
    combo_->setEditable(false);
    QObject::connect(combo_, &QComboBox::activated, Host().Context(), [this](int k) { Choose(k); });
    return combo_;
  }

  void SetColours(QPalette& palette, const QColor& fore, const QColor& back) override {
    SetRole(palette, QPalette::Base, back);
    SetRole(palette, QPalette::Button, back);
    SetRole(palette, QPalette::Text, fore);
    SetRole(palette, QPalette::ButtonText, fore);
  }

  void SyncKind() override {
    const bool itemsChanged = ItemsChanged();
    const int k = list_.PeekListIndex();
    if (itemsChanged) {
      combo_->clear();
      for (const auto& text : list_.PeekItems()) combo_->addItem(Q(text));
    }
    if (combo_->currentIndex() != k) combo_->setCurrentIndex(k);
    if (itemsChanged) Shown();
  }

 private:
  QComboBox* combo_ = nullptr;
};

// The height of a list box's row: one em of its font.
int RowHeight(const forms::Control& list) { return PixelSize(list.Peek().font); }

// A list box's entries as the designs lay them out: one row high each, the text drawn like a
// label's. Entries wider than the box are cut at its edge; there is no horizontal scroll bar.
class EntryDelegate : public QStyledItemDelegate {
 public:
  EntryDelegate(const forms::Control& list, QObject* parent)
      : QStyledItemDelegate(parent), list_(list) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    return QSize(option.rect.width(), RowHeight(list_));
  }

  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup group =
        (option.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    p->save();
    p->setClipRect(option.rect);
    if (selected) p->fillRect(option.rect, option.palette.color(group, QPalette::Highlight));
    const CaptionLayout text =
        LayOutCaption(index.data().toString(), list_.Peek().font, forms::Alignment::Left,
                      option.rect.adjusted(kMargin, 0, -kMargin, 0), false);
    DrawCaption(*p, text,
                option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    if (option.state & QStyle::State_HasFocus) {
      QPen dots(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
      dots.setStyle(Qt::DotLine);
      p->setPen(dots);
      p->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    p->restore();
  }

 private:
  static constexpr int kMargin = 2;
  const forms::Control& list_;
};

class ListBoxAdapter : public ListAdapter {
 public:
  using ListAdapter::ListAdapter;

 protected:
  QWidget* Make(QWidget* parent) override {
    box_ = new QListWidget(parent);
    box_->setSelectionMode(QAbstractItemView::SingleSelection);
    box_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box_->setUniformItemSizes(true);
    box_->setItemDelegate(new EntryDelegate(list_, box_));
    QObject::connect(box_, &QListWidget::currentRowChanged, Host().Context(),
                     [this](int k) { Choose(k); });
    Host().Watch(box_->viewport(), list_);
    return box_;
  }

  void SetColours(QPalette& palette, const QColor& fore, const QColor& back) override {
    SetRole(palette, QPalette::Base, back);
    SetRole(palette, QPalette::Text, fore);
  }

  // As tall as the whole rows that the design's height holds, inside the border: no row shows
  // cut at the bottom. A box lower than one row keeps its height.
  QRect Placed(const QRect& designed) const override {
    const int border = box_->frameWidth();
    const int row = RowHeight(list_);
    const int rows = (designed.height() - 2 * border) / std::max(1, row);
    if (rows < 1) return designed;
    return {designed.topLeft(), QSize(designed.width(), rows * row + 2 * border)};
  }

  void SyncKind() override {
    const bool itemsChanged = ItemsChanged();
    const int k = list_.PeekListIndex();
    if (itemsChanged) {
      box_->clear();
      for (const auto& text : list_.PeekItems()) box_->addItem(Q(text));
    }
    if (box_->currentRow() != k) {
      box_->setCurrentRow(k);
      if (k < 0) box_->clearSelection();
    }
    if (itemsChanged) Shown();
  }

 private:
  QListWidget* box_ = nullptr;
};

}  // namespace

std::unique_ptr<ControlAdapter> MakeComboBoxAdapter(forms::ComboBox& c, AdapterHost& host) {
  return std::make_unique<ComboBoxAdapter>(c, host);
}

std::unique_ptr<ControlAdapter> MakeListBoxAdapter(forms::ListBox& c, AdapterHost& host) {
  return std::make_unique<ListBoxAdapter>(c, host);
}

}  // namespace orvenda::qtview
