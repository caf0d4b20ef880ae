// Controls that hold a list of entries: the drop-down list and the list box.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "forms/control_base.h"

namespace orvenda::forms {

// The list part shared by drop-down lists and list boxes; hidden lists serve as storage.
class ListControl : public Control {
 public:
  ListControl(Form& f, std::string name, ControlKind kind);
  void Clear();
  void AddItem(std::string item, std::optional<int> index = {});
  void RemoveItem(int index);
  std::string List(int index) const;  // empty text outside the list
  void List(int index, std::string v);
  int ListCount() const;
  int ListIndex() const;
  void ListIndex(int k);  // k in range runs Click, also when unchanged; -1 or outside: no handler
  std::string Text() const;  // the selected entry, empty with none
  const std::vector<std::string>& Items() const;
  // Raw read that does not touch the window.
  const std::vector<std::string>& PeekItems() const { return items_; }
  int PeekListIndex() const { return listIndex_; }

  void ResetToDefaults() override;
  void ApplyDesign(const Props& p) override;
  Color DefaultForeColor() const override { return syscolor::WindowText; }
  Color DefaultBackColor() const override { return syscolor::WindowBackground; }
  bool UserKey(int keyCode, int shift) override;
  // The user chose entry k with the mouse or keyboard.
  void UserChoose(int k);

 private:
  std::vector<std::string> items_;
  int listIndex_ = -1;
};

class ComboBox : public ListControl {
 public:
  ComboBox(Form& f, std::string name) : ListControl(f, std::move(name), ControlKind::ComboBox) {}
};

class ListBox : public ListControl {
 public:
  ListBox(Form& f, std::string name) : ListControl(f, std::move(name), ControlKind::ListBox) {}
};

}  // namespace orvenda::forms
