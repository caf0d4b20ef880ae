/*
 * Gives the pop-up menu items their idle and highlighted looks, hides and places the menu windows,
 * and marks the current background picture in the picture menus. The reset and hide helpers walk
 * fixed lists of the seven menu windows and reach each item by its Label1..LabelN name.
 * MarkCurrentBackground reads the stored picture path, matches it against the built-in pictures
 * and checks its file, then hands the collection and picture number to MarkMenuPicture, which
 * writes the text colour of every collection and picture item. The design helpers build the
 * property sets that the menu windows use in Design and Form_Load.
 */
#include "menus/menu_looks.h"

#include <string>

#include "common/text.h"
#include "desktop/programfolder.h"
#include "menus/animal_menu.h"
#include "menus/flower_menu.h"
#include "menus/landscape_menu.h"
#include "menus/love_menu.h"
#include "menus/main_menu.h"
#include "menus/picture_collection_menu.h"
#include "menus/picture_collections.h"
#include "password/password_menu.h"
#include "store/settings_store.h"

namespace orvenda {

namespace {

// A menu window and the number of its items, Label1 to LabelN.
struct MenuItems {
  // The window whose items are looked up by name.
  forms::Form& window;
  // Items are named Label1 to Label<count>.
  int count;
};

// Label<k> must exist and must be a Label: the reference dynamic_cast throws std::bad_cast on any
// other control type.
forms::Label& ItemOf(forms::Form& window, int k) {
  return dynamic_cast<forms::Label&>(*window.FindControl("Label" + std::to_string(k)));
}

}  // namespace

void ResetMenuItem(forms::Label& item) {
  item.BackStyle(0);
  item.BorderStyle(0);
  item.BackColor(0);
  item.ForeColor(kMenuItemText);
}

void HighlightMenuItem(forms::Label& item) {
  item.BackStyle(1);
  item.BorderStyle(1);
  item.BackColor(0xC000);
  item.ForeColor(0xFFFF);
}

void ResetAllMenuItems(App& app) {
  // Counts 12, 4, 10, 4, 8, 13 and 2, so 53 labels in all.
  const MenuItems menus[] = {{app.MainMenu(), 12},   {app.PictureCollectionMenu(), 4},
                             {app.FlowerMenu(), 10}, {app.LandscapeMenu(), 4},
                             {app.AnimalMenu(), 8},  {app.LoveMenu(), 13},
                             {app.PasswordMenu(), 2}};
  // Unlike ItemOf, a missing control or one that is not a Label is skipped here, since the pointer
  // dynamic_cast yields null.
  for (const MenuItems& m : menus)
    for (int k = 1; k <= m.count; ++k)
      if (auto* item =
              dynamic_cast<forms::Label*>(m.window.FindControl("Label" + std::to_string(k))))
        ResetMenuItem(*item);
}

void ResetPictureAndPasswordItems(App& app) {
  // The same five windows and counts as the tail of ResetAllMenuItems, 37 labels, but through
  // ItemOf, so every one must exist.
  const MenuItems menus[] = {{app.FlowerMenu(), 10},
                             {app.LandscapeMenu(), 4},
                             {app.AnimalMenu(), 8},
                             {app.LoveMenu(), 13},
                             {app.PasswordMenu(), 2}};
  for (const MenuItems& m : menus)
    for (int k = 1; k <= m.count; ++k) ResetMenuItem(ItemOf(m.window, k));
}

bool UsableBackgroundPath(App& app, const std::string& path) {
  // The bg folder prefix is prepended: "\flower\03.jpg" becomes "\bg\flower\03.jpg", which is
  // checked to stay below the folder and then looked up as app.Path() plus that name. The
  // emptiness test comes first so front() is only called on a non-empty string.
  const std::string name = "\\bg" + path;
  return !path.empty() && path.front() == '\\' && desktop::StaysBelowFolder(name) &&
         desktop::FileExists(app.Path() + name);
}

void MarkCurrentBackground(App& app, BackgroundMarking marking) {
  // The stored text is trimmed before the exact match in FindMenuPicture, so spaces around the
  // path don't prevent a match.
  const std::string current = common::Trim(app.Store().Text(text::BackgroundPicture));
  const std::optional<MenuPicture> picture = FindMenuPicture(current);
  // Both checks must pass; a built-in name whose file is gone writes no colour, and the items keep
  // whatever colours they had.
  if (!picture || !UsableBackgroundPath(app, current)) return;
  std::optional<int> open;
  // Plain leaves no open collection; the other markings map to a collection index by subtracting
  // one, so FlowersOpen (1) gives 0 and LoveOpen (4) gives 3.
  if (marking != BackgroundMarking::Plain) open = static_cast<int>(marking) - 1;
  MarkMenuPicture(app, picture->collection, picture->picture, open);
}

void PlaceSubmenu(forms::Form& submenu, forms::Form& parent, forms::Label& parentItem) {
  // For example, an item 1235 wide in a parent window at left 6345 places the submenu at 1235 +
  // 6345 + 60 = 7640.
  submenu.Left(static_cast<float>(parentItem.Width() + parent.Left() + 60));
  submenu.Top(static_cast<float>(parentItem.Top() + parent.Top()));
}

void HideSubmenus(App& app) {
  forms::Form* submenus[] = {&app.PictureCollectionMenu(),
                             &app.FlowerMenu(),
                             &app.LandscapeMenu(),
                             &app.AnimalMenu(),
                             &app.LoveMenu(),
                             &app.PasswordMenu()};
  for (forms::Form* m : submenus) m->Hide();
}

void HideMainMenu(App& app) { app.MainMenu().Hide(); }

void HideAllMenus(App& app) {
  forms::Form* menus[] = {&app.MainMenu(),    &app.PictureCollectionMenu(),
                          &app.FlowerMenu(),  &app.LandscapeMenu(),
                          &app.AnimalMenu(),  &app.LoveMenu(),
                          &app.PasswordMenu()};
  for (forms::Form* m : menus) m->Hide();
}

void LayOutMenuItems(std::span<forms::Label* const> items, forms::Twips width) {
  for (forms::Label* item : items) item->Appearance(forms::Appearance::Flat);
  for (forms::Label* item : items) item->Left(kMenuItemLeft);
  for (forms::Label* item : items) item->Width(width);
}

forms::Props MenuItemDesign(int row, forms::Twips left, forms::Twips width, std::string caption,
                            std::string toolTip) {
  // top comes from MenuRowTop, so row 3 lies at 120 + 360 * 2 = 840 twips; tabIndex is row - 1, so
  // row 1 takes tab index 0.
  forms::Props p{.left = left,
                 .top = MenuRowTop(row),
                 .width = width,
                 .height = kMenuItemHeight,
                 .caption = std::move(caption),
                 .foreColor = kMenuItemText,
                 .backColor = 0,
                 .backStyle = 0,
                 .borderStyle = 0,
                 .autoSize = false,
                 .fontName = "宋体",
                 .fontSize = 10.5,
                 .fontBold = false,
                 .tabIndex = row - 1};
  // The tooltip is set only when one is given; otherwise the Props default stays.
  if (!toolTip.empty()) p.toolTip = std::move(toolTip);
  return p;
}

forms::FormProps MenuWindowDesign(std::string caption, forms::Twips width, forms::Twips height,
                                  std::optional<forms::Twips> left,
                                  std::optional<forms::Twips> top) {
  forms::FormProps p{.caption = std::move(caption),
                     .left = left,
                     .top = top,
                     .width = width,
                     .height = height,
                     .borderStyle = forms::BorderStyle::None,
                     .controlBox = false,
                     .minButton = false,
                     .maxButton = false,
                     .showInTaskbar = false};
  // Manual placement follows from left alone; a top given without a left does not switch it.
  if (left) p.startUpPosition = forms::StartUpPosition::Manual;
  return p;
}

void MarkMenuPicture(App& app, int collection, int picture, std::optional<int> openCollection) {
  ui::PictureCollectionMenu& menu = app.PictureCollectionMenu();
  // First pass, the four collection items: the picture's collection gets 0xFF and the others
  // kMenuItemText, then the open collection's item takes its table colour instead. Marking a
  // landscape picture (1) with flowers open (0) gives the flower item openItemElsewhere 0x8000 and
  // the landscape item 0xFF.
  for (int c = 0; c < kCollectionCount; ++c) {
    forms::Color colour = c == collection ? 0xFF : kMenuItemText;
    // An empty optional compares unequal to every int, so nullopt skips this override for all
    // four.
    if (openCollection == c)
      colour = c == collection ? kPictureCollections[c].openItemHoldsPicture
                               : kPictureCollections[c].openItemElsewhere;
    menu.CollectionItem(c).ForeColor(colour);
  }
  // Second pass, the picture items: the 0-based k is compared with the 1-based picture number, so
  // picture 3 marks items[2] of its collection's submenu.
  for (int c = 0; c < kCollectionCount; ++c) {
    const auto items = ui::PictureSubmenu(app, c).Items();
    for (size_t k = 0; k < items.size(); ++k)
      items[k]->ForeColor(c == collection && static_cast<int>(k) + 1 == picture ? 0xFF
                                                                                : kMenuItemText);
  }
}

}  // namespace orvenda
