/*
 * Builds the landscape picture submenu: four items over a stretched skin image, gathered in items_
 * in row order so that Form_Load can lay them out at kItemWidth.
 */
#include "menus/landscape_menu.h"

#include "menus/menu_looks.h"

namespace orvenda::ui {

using namespace forms;

namespace {
constexpr Twips kWidth = 1575, kHeight = 1575;
constexpr Twips kItemWidth = 1455;
}  // namespace

LandscapeMenu::LandscapeMenu(App& app)
    : Window(app, "Form14"),
      items_{&PictureItem_0, &PictureItem_1, &PictureItem_2, &PictureItem_3} {}

void LandscapeMenu::Design() {
  // Like the flower menu, this design passes two numbers after the size.
  DesignWindow(MenuWindowDesign("ZorMenu4", kWidth, kHeight, 6345, 4275));
  Place(SkinImage, {.left = 0, .top = 0, .width = kWidth, .height = kHeight, .stretch = true});
  Place(PictureItem_0, MenuItemDesign(1, 60, 1455, " 冬日"));
  Place(PictureItem_1, MenuItemDesign(2, 60, 1455, " 山中小瀑"));
  Place(PictureItem_2, MenuItemDesign(3, 60, 1455, " 太阳系"));
  Place(PictureItem_3, MenuItemDesign(4, 60, 1455, " 晨曦"));
}

void LandscapeMenu::Form_Load() { LayOutMenuItems(items_, kItemWidth); }

}  // namespace orvenda::ui
