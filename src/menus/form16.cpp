/*
 * Builds a thirteen-item love picture menu, the tallest of the picture menus, over a stretched
 * skin image. items_ collects Label1 to Label13 so that Form_Load can lay them out at kItemWidth.
 */
#include "menus/form16.h"

#include "menus/menu_looks.h"

namespace orvenda::ui {

using namespace forms;

namespace {
// The skin image is given exactly this size, so it spans the full 4815 height.
constexpr Twips kWidth = 1695, kHeight = 4815;
constexpr Twips kItemWidth = 1575;
}  // namespace

Form16::Form16(App& app)
    : Window(app, "Form16"), items_{&Label1,  &Label2,  &Label3, &Label4, &Label5,
                                    &Label6,  &Label7,  &Label8, &Label9, &Label10,
                                    &Label11, &Label12, &Label13} {}

void Form16::Design() {
  DesignWindow(MenuWindowDesign("ZorMenu6", kWidth, kHeight));
  Place(Image1, {.left = 0, .top = 0, .width = kWidth, .height = kHeight, .stretch = true});
  // Only Label1 is designed at 1575; the other twelve start at 1455, and all thirteen go to the
  // layout with kItemWidth.
  Place(Label1, MenuItemDesign(1, 120, 1575, " 好想你"));
  Place(Label2, MenuItemDesign(2, 120, 1455, " 寻找你"));
  Place(Label3, MenuItemDesign(3, 120, 1455, " 等待你"));
  Place(Label4, MenuItemDesign(4, 120, 1455, " 淑女图1 "));
  Place(Label5, MenuItemDesign(5, 120, 1455, " 淑女图2 "));
  Place(Label6, MenuItemDesign(6, 120, 1455, " 淑女图3"));
  Place(Label7, MenuItemDesign(7, 120, 1455, " 爱情之花"));
  Place(Label8, MenuItemDesign(8, 120, 1455, " 爱情村庄"));
  Place(Label9, MenuItemDesign(9, 120, 1455, " 一生陪你"));
  Place(Label10, MenuItemDesign(10, 120, 1455, " 绿色的爱情"));
  Place(Label11, MenuItemDesign(11, 120, 1455, " 臧青色的爱"));
  Place(Label12, MenuItemDesign(12, 120, 1455, " 爱情玫瑰 "));
  Place(Label13, MenuItemDesign(13, 120, 1455, " 爱的枫林"));
}

void Form16::Form_Load() { LayOutMenuItems(items_, kItemWidth); }

}  // namespace orvenda::ui
