/*
 * Builds the love picture submenu: thirteen items stacked over a stretched skin image. items_
 * holds PictureItem_0 to PictureItem_12 in row order for the layout at load.
 */
#include "menus/love_menu.h"

#include "menus/menu_looks.h"

namespace orvenda::ui {

using namespace forms;

namespace {
// The window and its skin image share this size, so the picture covers the whole menu.
constexpr Twips kWidth = 1695, kHeight = 4815;
constexpr Twips kItemWidth = 1575;
}  // namespace

// PictureItem_n sits on row n + 1 in Design, so an items_ index and its row number differ by one:
// PictureItem_12 is row 13.
LoveMenu::LoveMenu(App& app)
    : Window(app, "Form16"), items_{&PictureItem_0, &PictureItem_1,  &PictureItem_2,
                                    &PictureItem_3, &PictureItem_4,  &PictureItem_5,
                                    &PictureItem_6, &PictureItem_7,  &PictureItem_8,
                                    &PictureItem_9, &PictureItem_10, &PictureItem_11,
                                    &PictureItem_12} {}

void LoveMenu::Design() {
  DesignWindow(MenuWindowDesign("ZorMenu6", kWidth, kHeight));
  Place(SkinImage, {.left = 0, .top = 0, .width = kWidth, .height = kHeight, .stretch = true});
  // Only the first item is designed at kItemWidth, 1575, and the other twelve at 1455; Form_Load
  // passes kItemWidth for all thirteen.
  Place(PictureItem_0, MenuItemDesign(1, 120, 1575, " 好想你"));
  Place(PictureItem_1, MenuItemDesign(2, 120, 1455, " 寻找你"));
  Place(PictureItem_2, MenuItemDesign(3, 120, 1455, " 等待你"));
  Place(PictureItem_3, MenuItemDesign(4, 120, 1455, " 淑女图1 "));
  Place(PictureItem_4, MenuItemDesign(5, 120, 1455, " 淑女图2 "));
  Place(PictureItem_5, MenuItemDesign(6, 120, 1455, " 淑女图3"));
  Place(PictureItem_6, MenuItemDesign(7, 120, 1455, " 爱情之花"));
  Place(PictureItem_7, MenuItemDesign(8, 120, 1455, " 爱情村庄"));
  Place(PictureItem_8, MenuItemDesign(9, 120, 1455, " 一生陪你"));
  Place(PictureItem_9, MenuItemDesign(10, 120, 1455, " 绿色的爱情"));
  Place(PictureItem_10, MenuItemDesign(11, 120, 1455, " 臧青色的爱"));
  Place(PictureItem_11, MenuItemDesign(12, 120, 1455, " 爱情玫瑰 "));
  Place(PictureItem_12, MenuItemDesign(13, 120, 1455, " 爱的枫林"));
}

void LoveMenu::Form_Load() { LayOutMenuItems(items_, kItemWidth); }

}  // namespace orvenda::ui
