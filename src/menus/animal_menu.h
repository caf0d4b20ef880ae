// The animal picture submenu (eight pictures).
#pragma once
#include "menus/picture_menu.h"
namespace orvenda::ui {
class AnimalMenu : public PictureMenuOf<kAnimals> {
  using PictureMenuOf::PictureMenuOf;
};
}  // namespace orvenda::ui
