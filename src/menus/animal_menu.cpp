/*
 * Builds the animal picture submenu: eight items stacked over a stretched skin image. The items
 * are collected in items_ so that Form_Load can lay them all out at one width.
 */
#include "menus/animal_menu.h"

#include "menus/menu_looks.h"

namespace orvenda::ui {

using namespace forms;

namespace {
// The skin image is sized to exactly these values, so it fills the whole window.
constexpr Twips kWidth = 1695, kHeight = 3015;
constexpr Twips kItemWidth = 1575;
}  // namespace

AnimalMenu::AnimalMenu(App& app)
    : Window(app, "Form15"), items_{&PictureItem_0, &PictureItem_1, &PictureItem_2,
                                    &PictureItem_3, &PictureItem_4, &PictureItem_5,
                                    &PictureItem_6, &PictureItem_7} {}

void AnimalMenu::Design() {
  DesignWindow(MenuWindowDesign("ZorMenu5", kWidth, kHeight));
  Place(SkinImage, {.left = 0, .top = 0, .width = kWidth, .height = kHeight, .stretch = true});
  // The first item is designed 1575 wide and the rest 1455; Form_Load then passes kItemWidth to
  // the layout for all eight.
  Place(PictureItem_0, MenuItemDesign(1, 120, 1575, " 奔马1"));
  Place(PictureItem_1, MenuItemDesign(2, 120, 1455, " 奔马2"));
  Place(PictureItem_2, MenuItemDesign(3, 120, 1455, " 红耳鸭图"));
  Place(PictureItem_3, MenuItemDesign(4, 120, 1455, " 凤凰图"));
  Place(PictureItem_4, MenuItemDesign(5, 120, 1455, " 叶上昆虫1"));
  Place(PictureItem_5, MenuItemDesign(6, 120, 1455, " 叶上昆虫2"));
  Place(PictureItem_6, MenuItemDesign(7, 120, 1455, " 仙鹤戏水图"));
  Place(PictureItem_7, MenuItemDesign(8, 120, 1455, " 雄鹰展翅图"));
}

void AnimalMenu::Form_Load() { LayOutMenuItems(items_, kItemWidth); }

}  // namespace orvenda::ui
