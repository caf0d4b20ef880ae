/*
 * Builds the picture-collection submenu: four items over a stretched skin image, laid out at load
 * with kItemWidth, plus a hidden command button.
 */
#include "menus/form12.h"

#include "menus/menu_looks.h"

namespace orvenda::ui {

using namespace forms;

namespace {
constexpr Twips kWidth = 1335, kHeight = 1575;
constexpr Twips kItemWidth = 1235;
}  // namespace

Form12::Form12(App& app) : Window(app, "Form12"), items_{&Label1, &Label2, &Label3, &Label4} {}

void Form12::Design() {
  DesignWindow(MenuWindowDesign("ZorMenu2", kWidth, kHeight, 6345, 4050));
  Place(Image1, {.left = 0, .top = 0, .width = kWidth, .height = kHeight, .stretch = true});
  // Only the first item is designed 1235 wide and the others 1095; Form_Load hands all four to the
  // layout with kItemWidth.
  Place(Label1, MenuItemDesign(1, 120, 1235, " 花香   >>"));
  Place(Label2, MenuItemDesign(2, 120, 1095, " 山水   >>"));
  Place(Label3, MenuItemDesign(3, 120, 1095, " 动物   >>"));
  Place(Label4, MenuItemDesign(4, 120, 1095, " 爱情   >>"));
  // Command1 is not in items_, so the layout never receives it.
  Place(Command1, {.left = 120,
                   .top = 1320,
                   .width = 855,
                   .height = 180,
                   .caption = "Command1",
                   .visible = false});
}

void Form12::Form_Load() { LayOutMenuItems(items_, kItemWidth); }

}  // namespace orvenda::ui
