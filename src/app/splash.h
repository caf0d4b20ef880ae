// The start-up window: it checks that the program runs once and that its files are present,
// then drives the start-up.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "app/app.h"

namespace orvenda::ui {

// The files that must exist in the program folder, in the groups in which they are tested.
extern const std::array<std::vector<std::string_view>, 7> kRequiredFileGroups;

class Splash : public Window {
 public:
  explicit Splash(App& app);

  forms::Image SplashPicture{*this, "Image1"};
  forms::Label ProductNameLabel{*this, "Label8"};
  forms::Label VersionLabel{*this, "Label9"};
  forms::Label SupportedSystemsLabel{*this, "Label4"};
  forms::Label ProgressLabel{*this, "Label1"};
  forms::Timer MenuTextsAndSkinsTimer{*this, "Timer1"};
  forms::Timer StartupRoutingTimer{*this, "Timer2"};

  // Ends the program with the failure message when a required file is missing.
  void CheckRequiredFiles();

 protected:
  void Design() override;
  void Form_Initialize() override;
  void Form_Load() override;
};

}  // namespace orvenda::ui
