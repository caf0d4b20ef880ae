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
  forms::Label CollectionItem_0{*this, "Label1"};  // flowers
  forms::Label CollectionItem_1{*this, "Label2"};  // landscapes
  forms::Label CollectionItem_2{*this, "Label3"};  // animals
  forms::Label CollectionItem_3{*this, "Label4"};  // love
  forms::CommandButton ClearPictureItemsButton{*this, "Command1"};

  const std::array<forms::Label*, 4>& Items() const { return items_; }

 protected:
  void Design() override;
  void Form_Load() override;

 private:
  std::array<forms::Label*, 4> items_;
};

}  // namespace orvenda::ui
