// The main menu: the right-click menu of the main window, twelve items over a skin picture. It
// also carries the one-second timers of the re-login item and of the grid's refresh.
#pragma once

#include <array>

#include "app/app.h"

namespace orvenda::ui {

class MainMenu : public Window {
 public:
  explicit MainMenu(App& app);

  forms::Image SkinImage{*this, "Image1"};
  forms::Label WindowBackgroundItem{*this, "Label1"};  // window background  >>
  forms::Label MenuOptionsItem{*this, "Label4"};       // menu options
  forms::Label CountdownItem{*this, "Label2"};         // countdown
  forms::Label TimeReminderItem{*this, "Label3"};      // time reminder
  forms::Label CoursePropertiesItem{*this, "Label5"};  // course properties
  forms::Label MiniModeItem{*this, "Label12"};         // mini mode
  forms::Label PasswordItem{*this, "Label6"};          // password  >>
  forms::Label ReloginItem{*this, "Label7"};           // re-login
  forms::Label AboutItem{*this, "Label8"};             // about
  forms::Label HelpItem{*this, "Label9"};              // help
  forms::Label UninstallItem{*this, "Label10"};        // uninstall
  forms::Label ExitItem{*this, "Label11"};             // exit
  forms::Line SeparatorLine{*this, "Line1"};
  forms::Timer ReloginStateTimer{*this, "Timer1"};   // the re-login item's state
  forms::Timer MiniRefreshTimer{*this, "Timer2"};    // MiniRefreshTimer
  forms::Timer NormalRefreshTimer{*this, "Timer3"};  // NormalRefreshTimer

  // The twelve items in label order, Label1 to Label12.
  const std::array<forms::Label*, 12>& Items() const { return items_; }

 protected:
  void Design() override;
  void Form_Load() override;

 private:
  // Binds the hovers and the clicks of the items (main_menu_items.cpp).
  void BindItems();
  // --- hovers ---
  // A plain item: its hint, it alone highlighted, every submenu hidden.
  void HoverPlainMenuItem(forms::Label& item, const char* hint);
  // The window-background item opens the picture-collection menu, the password item the
  // password submenu.
  void PointerOverWindowBackgroundItem();
  void PointerOverPasswordItem();
  void PointerOverSkin();
  // --- clicks ---
  void CountdownItemClicked();
  void TimeReminderItemClicked();
  void ShowReminderSettings(bool countdowns, forms::Label& item);
  void MenuOptionsItemClicked();
  void CoursePropertiesItemClicked();
  void ReloginItemClicked();
  void AboutItemClicked();
  void HelpItemClicked();
  void UninstallItemClicked();
  void ExitItemClicked();
  void MiniModeItemClicked();
  // --- timers ---
  void ReloginStateTick();
  void MiniRefreshTick();
  void NormalRefreshTick();
  std::array<forms::Label*, 12> items_;
};

}  // namespace orvenda::ui
