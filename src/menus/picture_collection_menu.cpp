/*
 * Builds and drives the picture-collection submenu: four collection items over a skin picture,
 * plus a hidden button. Hovering collection item c highlights it, opens picture submenu c beside
 * it, closes the other three and the password submenu, and marks the current background with c
 * open. The pointer on the skin marks it again with no collection open and presses the hidden
 * button, whose click strips the hover look from every item of the four picture submenus. items_
 * holds pointers into CollectionItems for the shared highlight and layout helpers.
 */
#include "menus/picture_collection_menu.h"

#include "app/host_window.h"
#include "app/shell.h"
#include "menus/menu_looks.h"
#include "menus/picture_menu.h"
#include "password/password_menu.h"

namespace orvenda::ui {

using namespace forms;

namespace {
constexpr Twips kWidth = 1335, kHeight = 1575;
constexpr Twips kItemWidth = 1235;
}  // namespace

PictureCollectionMenu::PictureCollectionMenu(App& app)
    : Window(app, "Form12"),
      items_{&CollectionItems[0], &CollectionItems[1], &CollectionItems[2], &CollectionItems[3]} {
  SkinImage.MouseMove = [this](int b, int s, float x, float y) { PointerOverSkin(b, s, x, y); };
  ClearPictureItemsButton.Click = [this] { ClearPictureItemsPressed(); };
  // c is captured by value, so each of the four handlers keeps its own index.
  for (int c = 0; c < kCollectionCount; ++c)
    CollectionItem(c).MouseMove = [this, c](int, int, float, float) { HoverCollectionItem(c); };
}

void PictureCollectionMenu::Design() {
  DesignWindow(MenuWindowDesign("ZorMenu2", kWidth, kHeight, 6345, 4050));
  // clang-format off
  Place(SkinImage, {.left = 0, .top = 0, .width = kWidth, .height = kHeight, .stretch = true});
  // The first item is designed 1235 wide and the other three 1095; Form_Load then gives all four
  // kItemWidth, 1235.
  Place(CollectionItem(0), MenuItemDesign(1, 120, 1235, " 花香   >>"));
  Place(CollectionItem(1), MenuItemDesign(2, 120, 1095, " 山水   >>"));
  Place(CollectionItem(2), MenuItemDesign(3, 120, 1095, " 动物   >>"));
  Place(CollectionItem(3), MenuItemDesign(4, 120, 1095, " 爱情   >>"));
  // Designed invisible; PointerOverSkin reaches ClearPictureItemsPressed by setting its Value to
  // true.
  Place(ClearPictureItemsButton, {.left = 120, .top = 1320, .width = 855, .height = 180, .caption = "Command1", .visible = false});
  // clang-format on
}

void PictureCollectionMenu::Form_Load() { LayOutMenuItems(items_, kItemWidth); }

// The current background marked with no collection open, then the picture items' hover looks
// cleared.
void PictureCollectionMenu::PointerOverSkin(int, int, float, float) {
  MarkCurrentBackground(app());
  ClearPictureItemsButton.Value(true);
}

// Every picture item loses its hover look and keeps its text colour (its mark).
void PictureCollectionMenu::ClearPictureItemsPressed() {
  // Four submenus with 10, 4, 8 and 13 items, 35 in all.
  for (int c = 0; c < kCollectionCount; ++c)
    for (forms::Label* item : PictureSubmenu(app(), c).Items()) {
      item->BackStyle(0);
      item->BorderStyle(0);
      item->BackColor(0);
    }
}

void PictureCollectionMenu::HoverCollectionItem(int c) {
  App& a = app();
  StatusHint(a, "^_^您正处在" + a.HostWindow().MenuNameList.List(kPictureCollections[c].nameLine) +
                    "图片集合");
  HighlightOneItem(items_, c);
  // The flower submenu is shown before the others are hidden, the other three after.
  PictureMenu& submenu = PictureSubmenu(a, c);
  if (c == kFlowers) submenu.Show();
  for (int other = 0; other < kCollectionCount; ++other)
    if (other != c) PictureSubmenu(a, other).Hide();
  a.PasswordMenu().Hide();
  if (c != kFlowers) submenu.Show();
  forms::Label& item = CollectionItem(c);
  // The same formula as PlaceSubmenu, written inline: the item's width plus this window's left
  // plus 60.
  submenu.Left(item.Width() + Left() + 60);
  submenu.Top(item.Top() + Top());
  // Marked last, after the submenu is placed; CollectionOpen(c) gives the marking c + 1.
  MarkCurrentBackground(a, CollectionOpen(c));
}

}  // namespace orvenda::ui
