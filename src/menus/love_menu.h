// The love picture submenu (thirteen pictures).
#pragma once
#include "menus/picture_menu.h"
namespace orvenda::ui {
class LoveMenu : public PictureMenuOf<kLove> {
  using PictureMenuOf::PictureMenuOf;
};
}  // namespace orvenda::ui
