/*
 * Builds a ten-item flower picture menu over a stretched skin image, with the same sizes and
 * captions as the flower menu. Its labels are collected in items_ for the layout at load.
 */
#include "menus/form13.h"

#include "menus/menu_looks.h"

namespace orvenda::ui {

using namespace forms;

namespace {
constexpr Twips kWidth = 1695, kHeight = 3735;
constexpr Twips kItemWidth = 1575;
}  // namespace

// Label1 to Label10 go into items_ in the same order as their rows in Design.
Form13::Form13(App& app)
    : Window(app, "Form13"), items_{&Label1, &Label2, &Label3, &Label4, &Label5,
                                    &Label6, &Label7, &Label8, &Label9, &Label10} {}

void Form13::Design() {
  // The two trailing numbers are passed just as in the flower menu.
  DesignWindow(MenuWindowDesign("ZorMenu3", kWidth, kHeight, 6120, 3600));
  Place(Image1, {.left = 0, .top = 0, .width = kWidth, .height = kHeight, .stretch = true});
  Place(Label1, MenuItemDesign(1, 60, 1575, " 百合"));
  Place(Label2, MenuItemDesign(2, 60, 1575, " 蒲公英"));
  Place(Label3, MenuItemDesign(3, 60, 1575, " 一枝花"));
  Place(Label4, MenuItemDesign(4, 60, 1575, " 绿色的回忆 "));
  Place(Label5, MenuItemDesign(5, 60, 1575, " 天蓝色的回忆"));
  Place(Label6, MenuItemDesign(6, 60, 1575, " 浅蓝色的回忆"));
  Place(Label7, MenuItemDesign(7, 60, 1575, " 玫瑰1"));
  Place(Label8, MenuItemDesign(8, 60, 1575, " 玫瑰2"));
  Place(Label9, MenuItemDesign(9, 60, 1575, " 玫瑰3"));
  Place(Label10, MenuItemDesign(10, 60, 1575, " 春色僚人"));
}

void Form13::Form_Load() { LayOutMenuItems(items_, kItemWidth); }

}  // namespace orvenda::ui
