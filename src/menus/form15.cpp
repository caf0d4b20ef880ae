/*
 * Builds an eight-item animal picture menu over a stretched skin image, matching the animal menu's
 * sizes and captions. The labels are gathered in items_ for the layout at load.
 */
#include "menus/form15.h"

#include "menus/menu_looks.h"

namespace orvenda::ui {

using namespace forms;

namespace {
// The skin image fills exactly this size.
constexpr Twips kWidth = 1695, kHeight = 3015;
constexpr Twips kItemWidth = 1575;
}  // namespace

Form15::Form15(App& app)
    : Window(app, "Form15"), items_{&Label1, &Label2, &Label3, &Label4,
                                    &Label5, &Label6, &Label7, &Label8} {}

void Form15::Design() {
  DesignWindow(MenuWindowDesign("ZorMenu5", kWidth, kHeight));
  Place(Image1, {.left = 0, .top = 0, .width = kWidth, .height = kHeight, .stretch = true});
  // Label1 alone is designed 1575 wide, the same as kItemWidth; Label2 to Label8 are designed
  // 1455.
  Place(Label1, MenuItemDesign(1, 120, 1575, " 奔马1"));
  Place(Label2, MenuItemDesign(2, 120, 1455, " 奔马2"));
  Place(Label3, MenuItemDesign(3, 120, 1455, " 红耳鸭图"));
  Place(Label4, MenuItemDesign(4, 120, 1455, " 凤凰图"));
  Place(Label5, MenuItemDesign(5, 120, 1455, " 叶上昆虫1"));
  Place(Label6, MenuItemDesign(6, 120, 1455, " 叶上昆虫2"));
  Place(Label7, MenuItemDesign(7, 120, 1455, " 仙鹤戏水图"));
  Place(Label8, MenuItemDesign(8, 120, 1455, " 雄鹰展翅图"));
}

void Form15::Form_Load() { LayOutMenuItems(items_, kItemWidth); }

}  // namespace orvenda::ui
