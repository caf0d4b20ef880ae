// The flower picture submenu: ten pictures, a click makes one the main window's background.
#pragma once

#include <array>

#include "app/app.h"

namespace orvenda::ui {

class FlowerMenu : public Window {
 public:
  explicit FlowerMenu(App& app);

  forms::Image SkinImage{*this, "Image1"};
  forms::Label PictureItem_0{*this, "Label1"};
  forms::Label PictureItem_1{*this, "Label2"};
  forms::Label PictureItem_2{*this, "Label3"};
  forms::Label PictureItem_3{*this, "Label4"};
  forms::Label PictureItem_4{*this, "Label5"};
  forms::Label PictureItem_5{*this, "Label6"};
  forms::Label PictureItem_6{*this, "Label7"};
  forms::Label PictureItem_7{*this, "Label8"};
  forms::Label PictureItem_8{*this, "Label9"};
  forms::Label PictureItem_9{*this, "Label10"};

  // The picture items in label order.
  const std::array<forms::Label*, 10>& Items() const { return items_; }

 protected:
  void Design() override;
  void Form_Load() override;

 private:
  std::array<forms::Label*, 10> items_;
};

}  // namespace orvenda::ui
