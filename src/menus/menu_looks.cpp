#include "menus/menu_looks.h"

#include <string>

#include "menus/form11.h"
#include "menus/form12.h"
#include "menus/form13.h"
#include "menus/form14.h"
#include "menus/form15.h"
#include "menus/form16.h"
#include "password/form17.h"

namespace orvenda {

namespace {

// A menu window and the number of its items, Label1 to LabelN.
struct MenuItems {
  forms::Form& window;
  int count;
};

}  // namespace

void ResetMenuItem(forms::Label& item) {
  item.BackStyle(0);
  item.BorderStyle(0);
  item.BackColor(0);
  item.ForeColor(kMenuItemText);
}

void HighlightMenuItem(forms::Label& item) {
  item.BackStyle(1);
  item.BorderStyle(1);
  item.BackColor(0xC000);
  item.ForeColor(0xFFFF);
}

void ResetAllMenuItems(App& app) {
  const MenuItems menus[] = {{app.Form11(), 12}, {app.Form12(), 4}, {app.Form13(), 10},
                             {app.Form14(), 4},  {app.Form15(), 8}, {app.Form16(), 13},
                             {app.Form17(), 2}};
  for (const MenuItems& m : menus)
    for (int k = 1; k <= m.count; ++k)
      if (auto* item =
              dynamic_cast<forms::Label*>(m.window.FindControl("Label" + std::to_string(k))))
        ResetMenuItem(*item);
}

void HideSubmenus(App& app) {
  forms::Form* submenus[] = {&app.Form12(), &app.Form13(), &app.Form14(),
                             &app.Form15(), &app.Form16(), &app.Form17()};
  for (forms::Form* m : submenus) m->Hide();
}

void HideMainMenu(App& app) { app.Form11().Hide(); }

void HideAllMenus(App& app) {
  forms::Form* menus[] = {&app.Form11(), &app.Form12(), &app.Form13(), &app.Form14(),
                          &app.Form15(), &app.Form16(), &app.Form17()};
  for (forms::Form* m : menus) m->Hide();
}

void LayOutMenuItems(std::span<forms::Label* const> items, forms::Twips width) {
  for (forms::Label* item : items) item->Appearance(forms::Appearance::Flat);
  for (forms::Label* item : items) item->Left(kMenuItemLeft);
  for (forms::Label* item : items) item->Width(width);
}

forms::Props MenuItemDesign(int row, forms::Twips left, forms::Twips width, std::string caption,
                            std::string toolTip) {
  forms::Props p{.left = left,
                 .top = MenuRowTop(row),
                 .width = width,
                 .height = kMenuItemHeight,
                 .caption = std::move(caption),
                 .foreColor = kMenuItemText,
                 .backColor = 0,
                 .backStyle = 0,
                 .borderStyle = 0,
                 .autoSize = false,
                 .fontName = "宋体",
                 .fontSize = 10.5,
                 .fontBold = false,
                 .tabIndex = row - 1};
  if (!toolTip.empty()) p.toolTip = std::move(toolTip);
  return p;
}

forms::FormProps MenuWindowDesign(std::string caption, forms::Twips width, forms::Twips height,
                                  std::optional<forms::Twips> left,
                                  std::optional<forms::Twips> top) {
  forms::FormProps p{.caption = std::move(caption),
                     .left = left,
                     .top = top,
                     .width = width,
                     .height = height,
                     .borderStyle = forms::BorderStyle::None,
                     .controlBox = false,
                     .minButton = false,
                     .maxButton = false,
                     .showInTaskbar = false};
  if (left) p.startUpPosition = forms::StartUpPosition::Manual;
  return p;
}

}  // namespace orvenda
