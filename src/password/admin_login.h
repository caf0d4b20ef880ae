// The administrator login window. Its login layout asks for the password: OK with the right one
// enters modify mode, Cancel read-only mode, and both carry on into the main window as the
// start-up does. Its uninstall layout guards the uninstaller.
#pragma once

#include "app/app.h"

namespace orvenda::ui {

class AdminLogin : public Window {
 public:
  explicit AdminLogin(App& app);

  forms::Label LoginNote{*this, "Label3"};                        // lock note of the login layout
  forms::Label UninstallNote{*this, "Label1"};                    // note of the uninstall layout
  forms::Label PasswordCaption{*this, "Label2"};                  // "密码："
  forms::TextBox PasswordBox{*this, "Text1"};                     // the password box
  forms::Label ForgotPasswordLink{*this, "Label4"};               // forgot-password link
  forms::CommandButton LoginOkButton{*this, "Command1"};          // login OK
  forms::CommandButton LoginCancelButton{*this, "Command2"};      // login Cancel
  forms::CommandButton LoginExitButton{*this, "Command3"};        // login Exit
  forms::CommandButton UninstallOkButton{*this, "Command4"};      // uninstall OK
  forms::CommandButton UninstallCancelButton{*this, "Command5"};  // uninstall Cancel

  // Shows the login layout's controls and hides the uninstall layout's; the password box keeps
  // its text.
  void LoginLayout();
  // Shows the uninstall layout's note and buttons and hides the login layout's; the password box
  // keeps its text.
  void UninstallGateLayout();

 protected:
  void Design() override;
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_MouseMove(int button, int shift, float x, float y) override;

 private:
  void LoginOkPressed();
  void LoginCancelPressed();
  void LoginExitPressed();
  void UninstallOkPressed();
  void UninstallCancelPressed();
  void ForgotPasswordClicked();
  void PointerOverForgotPassword(int button, int shift, float x, float y);
  // Closes this window first, then the others, the main window last (which saves the store),
  // and ends the program.
  [[noreturn]] void ExitFromLogin();
};

}  // namespace orvenda::ui
