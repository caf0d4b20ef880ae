// The landscape picture submenu: four pictures, a click makes one the main window's background.
#pragma once

#include <array>

#include "app/app.h"

namespace orvenda::ui {

class LandscapeMenu : public Window {
 public:
  explicit LandscapeMenu(App& app);

  forms::Image SkinImage{*this, "Image1"};
  forms::Label PictureItem_0{*this, "Label1"};
  forms::Label PictureItem_1{*this, "Label2"};
  forms::Label PictureItem_2{*this, "Label3"};
  forms::Label PictureItem_3{*this, "Label4"};

  // The picture items in label order.
  const std::array<forms::Label*, 4>& Items() const { return items_; }

 protected:
  void Design() override;
  void Form_Load() override;

 private:
  std::array<forms::Label*, 4> items_;
};

}  // namespace orvenda::ui
