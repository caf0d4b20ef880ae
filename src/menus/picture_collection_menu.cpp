#include "menus/picture_collection_menu.h"

#include "menus/menu_looks.h"

namespace orvenda::ui {

using namespace forms;

namespace {
constexpr Twips kWidth = 1335, kHeight = 1575;
constexpr Twips kItemWidth = 1235;
}  // namespace

PictureCollectionMenu::PictureCollectionMenu(App& app)
    : Window(app, "Form12"),
      items_{&CollectionItems[0], &CollectionItems[1], &CollectionItems[2], &CollectionItems[3]} {}

void PictureCollectionMenu::Design() {
  DesignWindow(MenuWindowDesign("ZorMenu2", kWidth, kHeight, 6345, 4050));
  // clang-format off
  Place(SkinImage, {.left = 0, .top = 0, .width = kWidth, .height = kHeight, .stretch = true});
  Place(CollectionItem(0), MenuItemDesign(1, 120, 1235, " 花香   >>"));
  Place(CollectionItem(1), MenuItemDesign(2, 120, 1095, " 山水   >>"));
  Place(CollectionItem(2), MenuItemDesign(3, 120, 1095, " 动物   >>"));
  Place(CollectionItem(3), MenuItemDesign(4, 120, 1095, " 爱情   >>"));
  Place(ClearPictureItemsButton, {.left = 120, .top = 1320, .width = 855, .height = 180, .caption = "Command1", .visible = false});
  // clang-format on
}

void PictureCollectionMenu::Form_Load() { LayOutMenuItems(items_, kItemWidth); }

}  // namespace orvenda::ui
