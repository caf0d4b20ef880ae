// The landscape picture submenu: four pictures, a click makes one the main window's background.
#pragma once

#include <array>

#include "app/app.h"

namespace orvenda::ui {

class Form14 : public Window {
 public:
  explicit Form14(App& app);

  forms::Image Image1{*this, "Image1"};
  forms::Label Label1{*this, "Label1"};
  forms::Label Label2{*this, "Label2"};
  forms::Label Label3{*this, "Label3"};
  forms::Label Label4{*this, "Label4"};

  // The picture items in label order.
  const std::array<forms::Label*, 4>& Items() const { return items_; }

 protected:
  void Design() override;
  void Form_Load() override;

 private:
  std::array<forms::Label*, 4> items_;
};

}  // namespace orvenda::ui
