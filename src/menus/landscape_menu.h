// The landscape picture submenu (four pictures).
#pragma once
#include "menus/picture_menu.h"
namespace orvenda::ui {
class LandscapeMenu : public PictureMenuOf<kLandscapes> {
  using PictureMenuOf::PictureMenuOf;
};
}  // namespace orvenda::ui
