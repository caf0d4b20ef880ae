// Controls that show or take text: the label and the single-line text box.
#pragma once

#include <functional>
#include <string>

#include "forms/control_base.h"

namespace orvenda::forms {

class Label : public Control {
 public:
  Label(Form& f, std::string name);
  const std::string& Caption() const;
  void Caption(std::string v);
  int BackStyle() const;
  void BackStyle(int v);
  int BorderStyle() const;
  void BorderStyle(int v);
  forms::Appearance Appearance() const;
  void Appearance(forms::Appearance v);
  forms::Alignment Alignment() const;
  void Alignment(forms::Alignment v);
  bool AutoSize() const;
  void AutoSize(bool v);
  bool WordWrap() const;
  void WordWrap(bool v);

  struct State {
    std::string caption;
    int backStyle = 1;
    int borderStyle = 0;
    forms::Appearance appearance = forms::Appearance::ThreeD;
    forms::Alignment alignment = forms::Alignment::Left;
    bool autoSize = false;
    bool wordWrap = false;
  };
  const State& PeekLabel() const { return s_; }
  void ResetToDefaults() override;
  void ApplyDesign(const Props& p) override;

 private:
  void FitText();
  State s_;
};

class TextBox : public Control {
 public:
  TextBox(Form& f, std::string name);
  const std::string& Text() const;
  void Text(std::string v);  // runs Change when the text changes
  // Overwrites the text's bytes where they lie, then empties it; runs no handler. For a box that
  // held a secret.
  void Wipe();
  int SelStart() const;
  void SelStart(int v);
  int SelLength() const;
  void SelLength(int v);
  std::string SelText() const;
  const std::string& PasswordChar() const;
  void PasswordChar(std::string v);
  int MaxLength() const;
  void MaxLength(int v);
  bool Locked() const;
  void Locked(bool v);
  int Alignment() const { return 0; }

  std::function<void()> Change;

  struct State {
    std::string text;
    int selStart = 0;
    int selLength = 0;
    std::string passwordChar;
    int maxLength = 0;
    bool locked = false;
  };
  const State& PeekText() const { return s_; }
  void ResetToDefaults() override;
  void ApplyDesign(const Props& p) override;
  Color DefaultForeColor() const override { return syscolor::WindowText; }
  Color DefaultBackColor() const override { return syscolor::WindowBackground; }
  bool UserKey(int keyCode, int shift) override;
  void UserChar(char32_t ch) override;
  // The view's editor changed the text (the user typed): keeps the caret and runs Change.
  void UserEdited(std::string text, int caret);

 private:
  void ReplaceSelection(const std::string& with);
  State s_;
};

}  // namespace orvenda::forms
