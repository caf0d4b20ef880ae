// The password set-up window: the password twice, a hint question and its answer.
#pragma once

#include "app/app.h"

namespace orvenda::ui {

// The window's controls: two password boxes, a hint question and its answer, with OK and Cancel.
class PasswordSetup : public Window {
 public:
  // Explicit, so an App never turns into a PasswordSetup by implicit conversion.
  explicit PasswordSetup(App& app);

  // Members are built in declaration order after the Window base, and each control gets this
  // window and a fixed name string.
  forms::Label SetupNote{*this, "Label5"};
  forms::Label PasswordCaption{*this, "Label1"};
  forms::TextBox PasswordBox{*this, "Text1"};
  forms::Label ConfirmCaption{*this, "Label2"};
  forms::TextBox ConfirmBox{*this, "Text2"};
  forms::Label QuestionCaption{*this, "Label3"};
  forms::TextBox QuestionBox{*this, "Text3"};
  forms::Label AnswerCaption{*this, "Label4"};
  forms::TextBox AnswerBox{*this, "Text4"};
  forms::CommandButton OkButton{*this, "Command1"};
  forms::CommandButton CancelButton{*this, "Command2"};

 protected:
  void Design() override;
  // The cancel argument comes by reference, so this override can change it for the caller.
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_MouseMove(int button, int shift, float x, float y) override;

 private:
  void OkPressed();
  void CancelPressed();
  bool unloadingItself_ = false;
};

}  // namespace orvenda::ui
