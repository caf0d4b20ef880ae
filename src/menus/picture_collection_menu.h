// The picture-collection submenu: the four collections (flowers, landscapes, animals, love),
// each opening its picture submenu beside it.
#pragma once

#include <array>

#include "app/app.h"

namespace orvenda::ui {

class PictureCollectionMenu : public Window {
 public:
  explicit PictureCollectionMenu(App& app);

  forms::Image SkinImage{*this, "Image1"};
  // Flowers, landscapes, animals, love: item c opens the picture submenu of collection c.
  std::array<forms::Label, 4> CollectionItems{
      {{*this, "Label1"}, {*this, "Label2"}, {*this, "Label3"}, {*this, "Label4"}}};
  forms::CommandButton ClearPictureItemsButton{*this, "Command1"};

  forms::Label& CollectionItem(int c) { return CollectionItems[c]; }
  const std::array<forms::Label*, 4>& Items() const { return items_; }

 protected:
  void Design() override;
  void Form_Load() override;

 private:
  void PointerOverSkin(int button, int shift, float x, float y);
  void ClearPictureItemsPressed();
  // The pointer on collection item c: the hint names the collection, the item is highlighted
  // and the others idle, its picture submenu opens beside it and the others close, and the
  // current background is marked with the collection open.
  void HoverCollectionItem(int c);
  std::array<forms::Label*, 4> items_;
};

}  // namespace orvenda::ui
