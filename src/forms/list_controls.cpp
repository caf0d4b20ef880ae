/*
 * ListControl keeps an ordered vector of text entries and a selected index, -1 for none, which
 * every edit either keeps on the same entry or resets to -1. Reads call Touch and edits call
 * Changed. Setting ListIndex to an entry in range raises Click, and the user's mouse and keyboard
 * choices reach that same path through UserChoose.
 */
#include "forms/list_controls.h"

#include <algorithm>

namespace orvenda::forms {

// ---------------------------------------------------------------- lists

ListControl::ListControl(Form& f, std::string name, ControlKind kind)
    : Control(f, std::move(name), kind) {}

void ListControl::Clear() {
  Touch();
  items_.clear();
  listIndex_ = -1;
  Changed();
}

void ListControl::AddItem(std::string item, std::optional<int> index) {
  Touch();
  const int count = static_cast<int>(items_.size());
  const int at = index ? std::clamp(*index, 0, count) : count;
  items_.insert(items_.begin() + at, std::move(item));
  // An insert at or before the selection shifts it, so it stays on the same entry: with a, b, c
  // and 1 selected, AddItem at 1 moves the selection to 2, still b. The index is clamped, so
  // AddItem("x", 99) on three entries appends at 3 and a negative index inserts at 0.
  if (listIndex_ >= at) ++listIndex_;
  Changed();
}

void ListControl::RemoveItem(int index) {
  Touch();
  if (index < 0 || index >= static_cast<int>(items_.size())) return;
  items_.erase(items_.begin() + index);
  // Removing the selected entry leaves nothing selected; removing one before it shifts the
  // selection down by one.
  if (listIndex_ == index)
    listIndex_ = -1;
  else if (listIndex_ > index)
    --listIndex_;
  Changed();
}

std::string ListControl::List(int index) const {
  Touch();
  if (index < 0 || index >= static_cast<int>(items_.size())) return {};
  return items_[index];
}

// Writing past the end of a short list pads it with empty items.
void ListControl::List(int index, std::string v) {
  Touch();
  if (index < 0) return;
  // Padding example: List(5, "x") on two entries grows the list to six, with entries 2 to 4 empty;
  // the selection is untouched.
  if (index >= static_cast<int>(items_.size())) items_.resize(index + 1);
  if (items_[index] == v) return;
  items_[index] = std::move(v);
  Changed();
}

int ListControl::ListCount() const {
  Touch();
  return static_cast<int>(items_.size());
}
int ListControl::ListIndex() const {
  Touch();
  return listIndex_;
}

void ListControl::ListIndex(int k) {
  Touch();
  // Click is raised for any index in range, even an unchanged one, while -1 or an out-of-range
  // index only clears the selection and raises nothing.
  if (k >= 0 && k < static_cast<int>(items_.size())) {
    if (listIndex_ != k) {
      listIndex_ = k;
      Changed();
    }
    Raise(Click);
    return;
  }
  if (listIndex_ != -1) {
    listIndex_ = -1;
    Changed();
  }
}

std::string ListControl::Text() const {
  Touch();
  return listIndex_ >= 0 && listIndex_ < static_cast<int>(items_.size()) ? items_[listIndex_]
                                                                         : std::string{};
}

const std::vector<std::string>& ListControl::Items() const {
  Touch();
  return items_;
}

void ListControl::UserChoose(int k) {
  if (k < 0 || k >= static_cast<int>(items_.size())) return;
  ListIndex(k);
}

bool ListControl::UserKey(int keyCode, int) {
  if (items_.empty()) return false;
  if (keyCode == vbKeyDown || keyCode == vbKeyRight) {
    // From no selection (-1), Down picks 0 and Up picks max(-2, 0) = 0. At either end the index
    // stays put, but ListIndex still raises Click.
    UserChoose(std::min(listIndex_ + 1, static_cast<int>(items_.size()) - 1));
    return true;
  }
  if (keyCode == vbKeyUp || keyCode == vbKeyLeft) {
    UserChoose(std::max(listIndex_ - 1, 0));
    return true;
  }
  return false;
}

void ListControl::ResetToDefaults() {
  Control::ResetToDefaults();
  items_.clear();
  listIndex_ = -1;
}

void ListControl::ApplyDesign(const Props& p) {
  Control::ApplyDesign(p);
  // Designed entries replace the whole list.
  if (p.items) items_ = *p.items;
}

}  // namespace orvenda::forms
