// Controls the user presses or moves: command buttons, check boxes, option buttons and the
// horizontal scroll bar.
#pragma once

#include <functional>
#include <string>

#include "forms/control_base.h"

namespace orvenda::forms {

// Check boxes, option buttons and command buttons have a caption with an access key.
class ButtonBase : public Control {
 public:
  ButtonBase(Form& f, std::string name, ControlKind kind);
  const std::string& Caption() const;
  void Caption(std::string v);
  // The letter after "&" in the caption, lower case; 0 when there is none.
  char32_t AccessKey() const;
  void ResetToDefaults() override;
  void ApplyDesign(const Props& p) override;
  const std::string& PeekCaption() const { return caption_; }

 protected:
  std::string caption_;
};

class CheckBox : public ButtonBase {
 public:
  CheckBox(Form& f, std::string name);
  int Value() const;
  void Value(int v);  // runs Click only when the value changes
  int PeekValue() const { return value_; }
  void ResetToDefaults() override;
  void ApplyDesign(const Props& p) override;
  void UserClick() override;
  bool UserKey(int keyCode, int shift) override;

 private:
  int value_ = 0;
};

class OptionButton : public ButtonBase {
 public:
  OptionButton(Form& f, std::string name);
  bool Value() const;
  void Value(bool v);  // true clears the others of its group and runs Click
  bool PeekValue() const { return value_; }
  void ResetToDefaults() override;
  void ApplyDesign(const Props& p) override;
  void UserClick() override;

 private:
  bool value_ = false;
};

class CommandButton : public ButtonBase {
 public:
  CommandButton(Form& f, std::string name);
  void Value(bool v);  // true presses the button from code: runs Click, also while invisible
  bool Value() const { return false; }
  bool Default() const;
  void Default(bool v);
  bool Cancel() const;
  void Cancel(bool v);
  bool PeekDefault() const { return default_; }
  void ResetToDefaults() override;
  void ApplyDesign(const Props& p) override;
  bool UserKey(int keyCode, int shift) override;

 private:
  bool default_ = false;
  bool cancel_ = false;
};

class HScrollBar : public Control {
 public:
  HScrollBar(Form& f, std::string name);
  int Min() const;
  void Min(int v);
  int Max() const;
  void Max(int v);
  int Value() const;
  void Value(int v);  // runs Change only when the value changes
  int SmallChange() const;
  void SmallChange(int v);
  int LargeChange() const;
  void LargeChange(int v);
  std::function<void()> Change;

  struct State {
    int min = 0, max = 32767, value = 0, smallChange = 1, largeChange = 1;
  };
  const State& PeekScroll() const { return s_; }
  void ResetToDefaults() override;
  void ApplyDesign(const Props& p) override;
  bool UserKey(int keyCode, int shift) override;
  // The user moved the thumb or pressed an arrow or the trough.
  void UserScroll(int newValue);

 private:
  State s_;
};

}  // namespace orvenda::forms
