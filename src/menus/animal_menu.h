// The animal picture submenu: eight pictures, a click makes one the main window's background.
#pragma once

#include <array>

#include "app/app.h"

namespace orvenda::ui {

class AnimalMenu : public Window {
 public:
  explicit AnimalMenu(App& app);

  forms::Image SkinImage{*this, "Image1"};
  forms::Label PictureItem_0{*this, "Label1"};
  forms::Label PictureItem_1{*this, "Label2"};
  forms::Label PictureItem_2{*this, "Label3"};
  forms::Label PictureItem_3{*this, "Label4"};
  forms::Label PictureItem_4{*this, "Label5"};
  forms::Label PictureItem_5{*this, "Label6"};
  forms::Label PictureItem_6{*this, "Label7"};
  forms::Label PictureItem_7{*this, "Label8"};

  // The picture items in label order.
  const std::array<forms::Label*, 8>& Items() const { return items_; }

 protected:
  void Design() override;
  void Form_Load() override;

 private:
  std::array<forms::Label*, 8> items_;
};

}  // namespace orvenda::ui
