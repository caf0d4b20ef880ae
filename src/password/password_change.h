// The password dialog: its change layout changes the password or cancels protection, its
// recovery layout shows the password after the right answer to the hint question.
#pragma once

#include "app/app.h"

namespace orvenda::ui {

class PasswordChange : public Window {
 public:
  explicit PasswordChange(App& app);

  forms::Label OldPasswordCaption{*this, "Label1"};
  forms::TextBox OldPasswordBox{*this, "Text1"};
  forms::Label NewPasswordCaption{*this, "Label2"};
  forms::TextBox NewPasswordBox{*this, "Text2"};
  forms::Label ConfirmCaption{*this, "Label3"};
  forms::TextBox ConfirmBox{*this, "Text3"};
  forms::Label CancelProtectionNote{*this, "Label4"};
  forms::CheckBox CancelProtectionCheck{*this, "Check1"};
  forms::CommandButton ChangeOkButton{*this, "Command1"};
  forms::CommandButton ChangeCancelButton{*this, "Command2"};
  forms::Label RecoveryNote{*this, "Label8"};
  forms::Label QuestionCaption{*this, "Label7"};
  forms::Label QuestionLabel{*this, "Label6"};
  forms::Label AnswerCaption{*this, "Label5"};
  forms::TextBox AnswerBox{*this, "Text4"};
  forms::CommandButton RecoveryOkButton{*this, "Command3"};
  forms::CommandButton RecoveryCancelButton{*this, "Command4"};

  // The change layout: the password boxes, the cancel-protection check box, OK and Cancel.
  void ChangeLayout();
  // The recovery layout: the stored hint question, the answer box, its OK and Cancel.
  void RecoveryLayout();

 protected:
  void Design() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Unload(int& cancel) override;
  void Form_MouseMove(int button, int shift, float x, float y) override;

 private:
  void ChangeOkPressed();
  void ChangeCancelPressed();
  void RecoveryOkPressed();
  void RecoveryCancelPressed();
  // The login window comes back in its login layout, created anew, and this dialog goes.
  void BackToLogin();
};

}  // namespace orvenda::ui
