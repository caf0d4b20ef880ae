// The four picture collections of the background menus and the relative paths of their pictures.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "forms/types.h"

namespace orvenda {

inline constexpr int kFlowers = 0, kLandscapes = 1, kAnimals = 2, kLove = 3;
inline constexpr int kCollectionCount = 4;

struct PictureCollection {
  const char* folder;  // below the program folder's bg folder
  int pictures;        // picture k (1 for the first) is item k of the collection's submenu
  int nameLine;        // MenuNameList line of the collection's name; picture k's name follows k on
  // The text colour that a marking made with this collection open gives the collection's item:
  // while the current picture lies in this collection, and while it lies in another.
  forms::Color openItemHoldsPicture;
  forms::Color openItemElsewhere;
};

// In menu order. The flower collection's item turns yellow over its own picture and green over
// another's; the other three turn red over their own and stay yellow over another's.
inline constexpr std::array<PictureCollection, kCollectionCount> kPictureCollections{{
    {"flower", 10, 0, 0xFFFF, 0x8000},
    {"hill&water", 4, 11, 0xFF, 0xFFFF},
    {"animal", 8, 16, 0xFF, 0xFFFF},
    {"love", 13, 25, 0xFF, 0xFFFF},
}};

// A picture of the menus: its collection and its number, 1 for the first.
struct MenuPicture {
  int collection;
  int picture;
};

// The relative path of a picture as the store keeps it: "\flower\03.jpg".
std::string PicturePath(MenuPicture p);
// The menu picture whose relative path is exactly the text (letter case counts); nothing when
// the text names none of them.
std::optional<MenuPicture> FindMenuPicture(std::string_view path);

}  // namespace orvenda
