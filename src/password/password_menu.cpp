#include "password/password_menu.h"

#include "app/shell.h"
#include "mainwindow/main_window.h"
#include "menus/animal_menu.h"
#include "menus/flower_menu.h"
#include "menus/landscape_menu.h"
#include "menus/love_menu.h"
#include "menus/menu_looks.h"
#include "password/password_change.h"
#include "password/password_setup.h"

namespace orvenda::ui {

using namespace forms;

namespace {
constexpr Twips kWidth = 1695, kHeight = 855;
constexpr Twips kItemWidth = 1575;
}  // namespace

PasswordMenu::PasswordMenu(App& app) : Window(app, "Form17") {
  AddPasswordItem.MouseMove = [this](int b, int s, float x, float y) {
    PointerOverAddPassword(b, s, x, y);
  };
  ChangePasswordItem.MouseMove = [this](int b, int s, float x, float y) {
    PointerOverChangePassword(b, s, x, y);
  };
  AddPasswordItem.Click = [this] { AddPasswordClicked(); };
  ChangePasswordItem.Click = [this] { ChangePasswordClicked(); };
}

void PasswordMenu::Design() {
  DesignWindow(MenuWindowDesign("ZorMenu7", kWidth, kHeight));
  // clang-format off
  Place(SkinImage, {.left = 0, .top = 0, .width = kWidth, .height = kHeight, .stretch = true});
  Place(AddPasswordItem, MenuItemDesign(1, kMenuItemLeft, kItemWidth, "  添加密码", "添加密码"));
  Place(ChangePasswordItem, MenuItemDesign(2, kMenuItemLeft, kItemWidth, "  修改密码", "修改和取消密码"));
  // clang-format on
}

// The items' single border of the highlight is drawn flat; nothing is placed or sized here.
void PasswordMenu::Form_Load() {
  AddPasswordItem.Appearance(Appearance::Flat);
  ChangePasswordItem.Appearance(Appearance::Flat);
}

void PasswordMenu::HoverItem(const char* hint, bool addItem) {
  App& a = app();
  StatusHint(a, hint);
  if (addItem) {
    HighlightMenuItem(AddPasswordItem);
    ResetMenuItem(ChangePasswordItem);
  } else {
    ResetMenuItem(AddPasswordItem);
    HighlightMenuItem(ChangePasswordItem);
  }
  a.FlowerMenu().Hide();
  a.AnimalMenu().Hide();
  a.LoveMenu().Hide();
  a.LandscapeMenu().Hide();
}

void PasswordMenu::PointerOverAddPassword(int, int, float, float) {
  HoverItem("^_^请您点击此处进行密码设置", true);
}

void PasswordMenu::PointerOverChangePassword(int, int, float, float) {
  HoverItem("^_^请您点击此处进行修改密码", false);
}

// The add item: the set-up dialog over the disabled main window, every menu hidden.
void PasswordMenu::AddPasswordClicked() {
  App& a = app();
  a.PasswordSetup().Show();
  a.MainWindow().Enabled(false);
  HideAllMenus(a);
}

// The change item: the password dialog in its change layout over the disabled main window.
void PasswordMenu::ChangePasswordClicked() {
  App& a = app();
  HideAllMenus(a);
  PasswordChange& dialog = a.PasswordChange();
  dialog.Show();
  dialog.ChangeLayout();
  a.MainWindow().Enabled(false);
}

}  // namespace orvenda::ui
