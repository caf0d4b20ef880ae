// The looks of the items of the seven pop-up menu windows and their common layout: one label
// per row, 255 twips high on a 360-twip pitch, 60 twips from the left, over a skin picture that
// fills the window.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "forms/control.h"
#include "forms/form.h"

namespace orvenda {

class App;

inline constexpr forms::Color kMenuItemText = 0x8000;
inline constexpr forms::Twips kMenuItemLeft = 60;
inline constexpr forms::Twips kMenuItemHeight = 255;
// The top of row k (1 for the first).
inline constexpr forms::Twips MenuRowTop(int k) { return 120 + 360 * (k - 1); }

// The idle look: transparent, no border, back colour 0, text 0x8000.
void ResetMenuItem(forms::Label& item);
// The look under the pointer: opaque, single border, back colour 0xC000, text 0xFFFF.
void HighlightMenuItem(forms::Label& item);

// Puts every item of the seven menu windows into the idle look, the main menu's first and the
// password submenu's last. A menu window that is not loaded is loaded by the first write.
void ResetAllMenuItems(App& app);
// Hides the six submenus in their order and leaves the main menu as it is.
void HideSubmenus(App& app);
// Hides the main menu only.
void HideMainMenu(App& app);
// Hides all seven menu windows, the main menu first.
void HideAllMenus(App& app);

// Puts the items of the four picture submenus and of the password submenu into the idle look,
// flowers, landscapes, animals, love, then the password submenu; the collection items keep theirs.
void ResetPictureAndPasswordItems(App& app);

// Which marking of the current background picture: the plain rule, or the rule of a picture
// collection whose item is hovered or whose picture submenu is open.
enum class BackgroundMarking {
  Plain,           // the picture's item and its collection item red, the other items green
  FlowersOpen,     // as Plain, but the flower item yellow for a flower picture, else green
  LandscapesOpen,  // as Plain, but the landscape item yellow unless the picture is a landscape
  AnimalsOpen,     // the same for the animal item
  LoveOpen,        // the same for the love item
};
// The marking with collection c (0 for the flowers, as in kPictureCollections) open.
inline BackgroundMarking CollectionOpen(int c) { return static_cast<BackgroundMarking>(c + 1); }
// Marks the current background picture (BackgroundPicture, trimmed) in the five picture menus
// when it is one of the 35 built-in pictures, compared exactly, and its file is a regular file
// below the program folder: all 39 items' text colours are written once, collection items first.
// Otherwise nothing is written.
void MarkCurrentBackground(App& app, BackgroundMarking marking = BackgroundMarking::Plain);

// A background picture path of the store ("\flower\01.jpg", below the program folder's bg
// folder) that may be used: it stays below the folder and names a regular file.
bool UsableBackgroundPath(App& app, const std::string& path);

// Places a shown submenu beside its parent item: left = the item's width + the parent window's
// left + 60 twips, then top = the item's top + the parent window's top, in screen twips.
void PlaceSubmenu(forms::Form& submenu, forms::Form& parent, forms::Label& parentItem);

// What a menu window's load does to its items, each pass over all items in order: a flat
// border, then the left edge, then the width.
void LayOutMenuItems(std::span<forms::Label* const> items, forms::Twips width);

// The design of one item: the idle look in the menus' font, at row k.
// The window of a pop-up menu: borderless, no title, no taskbar entry; placed where its design
// says when left and top are given.
forms::FormProps MenuWindowDesign(std::string caption, forms::Twips width, forms::Twips height,
                                  std::optional<forms::Twips> left = {},
                                  std::optional<forms::Twips> top = {});

forms::Props MenuItemDesign(int row, forms::Twips left, forms::Twips width, std::string caption,
                            std::string toolTip = {});

// Writes the text colour of all 39 picture-menu items for the picture given: 0xFF on its item
// and on its collection's item, 0x8000 on the others, save the open collection's item.
void MarkMenuPicture(App& app, int collection, int picture, std::optional<int> openCollection);

}  // namespace orvenda
