// The looks of the items of the seven pop-up menu windows and their common layout: one label
// per row, 255 twips high on a 360-twip pitch, 60 twips from the left, over a skin picture that
// fills the window.
#pragma once

#include <optional>
#include <span>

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

// The marking of the current background with one picture collection open (its item hovered or
// its submenu's background under the pointer), or with none (openCollection empty): the 39
// picture-menu items get their text colours from the picture, the open collection's item
// those of its collection's row in kPictureCollections. Nothing is written when the stored
// background, trimmed, is none of the 35 menu pictures or no regular file below the program
// folder.
void MarkCurrentBackgroundWithOpenCollection(App& app, std::optional<int> openCollection);
// Writes the text colour of all 39 picture-menu items for the picture given: 0xFF on its item
// and on its collection's item, 0x8000 on the others, save the open collection's item.
void MarkMenuPicture(App& app, int collection, int picture, std::optional<int> openCollection);

}  // namespace orvenda
