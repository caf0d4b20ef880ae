// The flower picture submenu: ten pictures, a click makes one the main window's background.
#pragma once

#include <array>

#include "app/app.h"

namespace orvenda::ui {

class Form13 : public Window {
 public:
  explicit Form13(App& app);

  forms::Image Image1{*this, "Image1"};
  forms::Label Label1{*this, "Label1"};
  forms::Label Label2{*this, "Label2"};
  forms::Label Label3{*this, "Label3"};
  forms::Label Label4{*this, "Label4"};
  forms::Label Label5{*this, "Label5"};
  forms::Label Label6{*this, "Label6"};
  forms::Label Label7{*this, "Label7"};
  forms::Label Label8{*this, "Label8"};
  forms::Label Label9{*this, "Label9"};
  forms::Label Label10{*this, "Label10"};

  // The picture items in label order.
  const std::array<forms::Label*, 10>& Items() const { return items_; }

 protected:
  void Design() override;
  void Form_Load() override;

 private:
  std::array<forms::Label*, 10> items_;
};

}  // namespace orvenda::ui
