/*
 * Builds a four-item landscape picture menu over a stretched skin image. The four labels are
 * collected in items_ and laid out at load with kItemWidth.
 */
#include "menus/form14.h"

#include "menus/menu_looks.h"

namespace orvenda::ui {

using namespace forms;

namespace {
// The window is square, and the items are designed at kItemWidth, 60 from the left.
constexpr Twips kWidth = 1575, kHeight = 1575;
constexpr Twips kItemWidth = 1455;
}  // namespace

Form14::Form14(App& app) : Window(app, "Form14"), items_{&Label1, &Label2, &Label3, &Label4} {}

void Form14::Design() {
  DesignWindow(MenuWindowDesign("ZorMenu4", kWidth, kHeight, 6345, 4275));
  Place(Image1, {.left = 0, .top = 0, .width = kWidth, .height = kHeight, .stretch = true});
  Place(Label1, MenuItemDesign(1, 60, 1455, " 冬日"));
  Place(Label2, MenuItemDesign(2, 60, 1455, " 山中小瀑"));
  Place(Label3, MenuItemDesign(3, 60, 1455, " 太阳系"));
  Place(Label4, MenuItemDesign(4, 60, 1455, " 晨曦"));
}

void Form14::Form_Load() { LayOutMenuItems(items_, kItemWidth); }

}  // namespace orvenda::ui
