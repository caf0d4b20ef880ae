/*
 * Builds the flower picture submenu: ten items over a stretched skin image, with items_ listing
 * them in row order for the layout at load.
 */
#include "menus/flower_menu.h"

#include "menus/menu_looks.h"

namespace orvenda::ui {

using namespace forms;

namespace {
// The skin image takes exactly this size, so it covers the window.
constexpr Twips kWidth = 1695, kHeight = 3735;
constexpr Twips kItemWidth = 1575;
}  // namespace

// items_ lists the items in the order of their row numbers, 1 to 10, in Design.
FlowerMenu::FlowerMenu(App& app)
    : Window(app, "Form13"), items_{&PictureItem_0, &PictureItem_1, &PictureItem_2, &PictureItem_3,
                                    &PictureItem_4, &PictureItem_5, &PictureItem_6, &PictureItem_7,
                                    &PictureItem_8, &PictureItem_9} {}

void FlowerMenu::Design() {
  // This design passes two more numbers than the animal and love menus do.
  DesignWindow(MenuWindowDesign("ZorMenu3", kWidth, kHeight, 6120, 3600));
  Place(SkinImage, {.left = 0, .top = 0, .width = kWidth, .height = kHeight, .stretch = true});
  Place(PictureItem_0, MenuItemDesign(1, 60, 1575, " 百合"));
  Place(PictureItem_1, MenuItemDesign(2, 60, 1575, " 蒲公英"));
  Place(PictureItem_2, MenuItemDesign(3, 60, 1575, " 一枝花"));
  Place(PictureItem_3, MenuItemDesign(4, 60, 1575, " 绿色的回忆 "));
  Place(PictureItem_4, MenuItemDesign(5, 60, 1575, " 天蓝色的回忆"));
  Place(PictureItem_5, MenuItemDesign(6, 60, 1575, " 浅蓝色的回忆"));
  Place(PictureItem_6, MenuItemDesign(7, 60, 1575, " 玫瑰1"));
  Place(PictureItem_7, MenuItemDesign(8, 60, 1575, " 玫瑰2"));
  Place(PictureItem_8, MenuItemDesign(9, 60, 1575, " 玫瑰3"));
  Place(PictureItem_9, MenuItemDesign(10, 60, 1575, " 春色僚人"));
}

void FlowerMenu::Form_Load() { LayOutMenuItems(items_, kItemWidth); }

}  // namespace orvenda::ui
