#include "mainwindow/form1.h"

namespace orvenda::ui {

using namespace forms;

Form1::Form1(App& app) : Window(app, "Form1") {}

void Form1::Design() {
  DesignWindow({.caption = kTitle, .borderStyle = BorderStyle::None, .showInTaskbar = true});
  for (ComboBox* c : {&Combo1, &Combo2, &Combo3, &Combo4, &Combo5, &Combo6, &Combo7, &Combo8})
    Place(*c, {.visible = false});
}

}  // namespace orvenda::ui
