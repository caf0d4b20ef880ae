/*
 * Builds the stored relative path of each built-in picture, and finds a path's picture by trying
 * every collection and number in order.
 */
#include "menus/picture_collections.h"

namespace orvenda {

std::string PicturePath(MenuPicture p) {
  const int k = p.picture;
  // Two digits from k / 10 and k % 10: flower picture 3 gives "\flower\03.jpg".
  return std::string("\\") + kPictureCollections[p.collection].folder + "\\" +
         static_cast<char>('0' + k / 10) + static_cast<char>('0' + k % 10) + ".jpg";
}

std::optional<MenuPicture> FindMenuPicture(std::string_view path) {
  for (int c = 0; c < kCollectionCount; ++c)
    for (int k = 1; k <= kPictureCollections[c].pictures; ++k)
      if (PicturePath({c, k}) == path) return MenuPicture{c, k};
  return std::nullopt;
}

}  // namespace orvenda
