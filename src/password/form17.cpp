/*
 * A two-item popup menu for adding or changing the password, built from the shared menu design
 * helpers. Hovering an item shows a status hint, highlights that item, resets the other and hides
 * the Form13 to Form16 menu windows.
 */
#include "password/form17.h"

#include "app/shell.h"
#include "menus/form13.h"
#include "menus/form14.h"
#include "menus/form15.h"
#include "menus/form16.h"
#include "menus/menu_looks.h"

namespace orvenda::ui {

using namespace forms;

namespace {
constexpr Twips kWidth = 1695, kHeight = 855;
constexpr Twips kItemWidth = 1575;
}  // namespace

Form17::Form17(App& app) : Window(app, "Form17") {
  Label1.MouseMove = [this](int b, int s, float x, float y) { Label1_MouseMove(b, s, x, y); };
  Label2.MouseMove = [this](int b, int s, float x, float y) { Label2_MouseMove(b, s, x, y); };
}

void Form17::Design() {
  DesignWindow(MenuWindowDesign("ZorMenu7", kWidth, kHeight));
  Place(Image1, {.left = 0, .top = 0, .width = kWidth, .height = kHeight, .stretch = true});
  Place(Label1, MenuItemDesign(1, kMenuItemLeft, kItemWidth, "  添加密码", "添加密码"));
  Place(Label2, MenuItemDesign(2, kMenuItemLeft, kItemWidth, "  修改密码", "修改和取消密码"));
}

// The items' single border of the highlight is drawn flat; nothing is placed or sized here.
void Form17::Form_Load() {
  Label1.Appearance(Appearance::Flat);
  Label2.Appearance(Appearance::Flat);
}

// With addItem true, Label1 is highlighted and Label2 reset, and false does the reverse. After a
// hover, at most one of the two items looks highlighted.
void Form17::HoverItem(const char* hint, bool addItem) {
  App& a = app();
  StatusHint(a, hint);
  if (addItem) {
    HighlightMenuItem(Label1);
    ResetMenuItem(Label2);
  } else {
    ResetMenuItem(Label1);
    HighlightMenuItem(Label2);
  }
  a.Form13().Hide();
  a.Form15().Hide();
  a.Form16().Hide();
  a.Form14().Hide();
}

void Form17::Label1_MouseMove(int, int, float, float) {
  HoverItem("^_^请您点击此处进行密码设置", true);
}

void Form17::Label2_MouseMove(int, int, float, float) {
  HoverItem("^_^请您点击此处进行修改密码", false);
}

}  // namespace orvenda::ui
