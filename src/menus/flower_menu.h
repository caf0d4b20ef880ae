// The flower picture submenu (ten pictures).
#pragma once
#include "menus/picture_menu.h"
namespace orvenda::ui {
class FlowerMenu : public PictureMenuOf<kFlowers> {
  using PictureMenuOf::PictureMenuOf;
};
}  // namespace orvenda::ui
