// The picture-collection submenu: the four collections (flowers, landscapes, animals, love),
// each opening its picture submenu beside it.
#pragma once

#include <array>

#include "app/app.h"

namespace orvenda::ui {

class Form12 : public Window {
 public:
  explicit Form12(App& app);

  forms::Image Image1{*this, "Image1"};
  forms::Label Label1{*this, "Label1"};  // flowers
  forms::Label Label2{*this, "Label2"};  // landscapes
  forms::Label Label3{*this, "Label3"};  // animals
  forms::Label Label4{*this, "Label4"};  // love
  forms::CommandButton Command1{*this, "Command1"};

  const std::array<forms::Label*, 4>& Items() const { return items_; }

 protected:
  void Design() override;
  void Form_Load() override;

 private:
  std::array<forms::Label*, 4> items_;
};

}  // namespace orvenda::ui
