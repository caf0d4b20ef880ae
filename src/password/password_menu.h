// The password submenu: the add item and the change item, opened beside the main menu's
// password item.
#pragma once

#include "app/app.h"

namespace orvenda::ui {

class PasswordMenu : public Window {
 public:
  explicit PasswordMenu(App& app);

  forms::Image SkinImage{*this, "Image1"};
  forms::Label AddPasswordItem{*this, "Label1"};     // add password
  forms::Label ChangePasswordItem{*this, "Label2"};  // change password

 protected:
  void Design() override;
  void Form_Load() override;

 private:
  void PointerOverAddPassword(int button, int shift, float x, float y);
  void PointerOverChangePassword(int button, int shift, float x, float y);
  void AddPasswordClicked();
  void ChangePasswordClicked();
  // The hover of one item: its hint, it highlighted and the other idle, then the picture
  // submenus hidden.
  void HoverItem(const char* hint, bool addItem);
};

}  // namespace orvenda::ui
