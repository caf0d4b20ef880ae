// The main window: the timetable on the desktop. It holds the settings store in its hidden
// lists Combo1 to Combo8 for the whole run.
#pragma once

#include "store/app.h"

namespace orvenda::ui {

class Form1 : public Window {
 public:
  explicit Form1(App& app);

  // The settings store, in store order.
  forms::ComboBox Combo1{*this, "Combo1"};
  forms::ComboBox Combo2{*this, "Combo2"};
  forms::ComboBox Combo3{*this, "Combo3"};
  forms::ComboBox Combo4{*this, "Combo4"};
  forms::ComboBox Combo5{*this, "Combo5"};
  forms::ComboBox Combo6{*this, "Combo6"};
  forms::ComboBox Combo7{*this, "Combo7"};
  forms::ComboBox Combo8{*this, "Combo8"};

 protected:
  void Design() override;
};

}  // namespace orvenda::ui
