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
      items_{&CollectionItem_0, &CollectionItem_1, &CollectionItem_2, &CollectionItem_3} {}

void PictureCollectionMenu::Design() {
  DesignWindow(MenuWindowDesign("ZorMenu2", kWidth, kHeight, 6345, 4050));
  Place(SkinImage, {.left = 0, .top = 0, .width = kWidth, .height = kHeight, .stretch = true});
  Place(CollectionItem_0, MenuItemDesign(1, 120, 1235, " 花香   >>"));
  Place(CollectionItem_1, MenuItemDesign(2, 120, 1095, " 山水   >>"));
  Place(CollectionItem_2, MenuItemDesign(3, 120, 1095, " 动物   >>"));
  Place(CollectionItem_3, MenuItemDesign(4, 120, 1095, " 爱情   >>"));
  Place(ClearPictureItemsButton, {.left = 120,
                                  .top = 1320,
                                  .width = 855,
                                  .height = 180,
                                  .caption = "Command1",
                                  .visible = false});
}

void PictureCollectionMenu::Form_Load() { LayOutMenuItems(items_, kItemWidth); }

}  // namespace orvenda::ui
