// The about box: the program's name, version and edition, its platform, the memory and disk
// lines and the contact address of the store, and the maker's own lines.
#pragma once

#include "app/app.h"

namespace orvenda::ui {

class AboutBox : public Window {
 public:
  explicit AboutBox(App& app);

  // Controls, from the back to the front.
  forms::Label ContentFrame{*this, "Label2"};  // the frame behind the content
  forms::Image ProgramIcon{*this, "Image1"};
  forms::Label TitleLine{*this, "Label1"};
  forms::Label NameLine{*this, "Label11"};
  forms::Label PlatformLine{*this, "Label12"};
  forms::Label MemoryLine{*this, "Label13"};     // AboutMemoryLine
  forms::Label DiskSpaceLine{*this, "Label14"};  // AboutDiskSpaceLine
  forms::Label GreetingLine{*this, "Label5"};    // the maker's lines
  forms::Label EmailCaption{*this, "Label3"};
  forms::Label ContactAddress{*this, "Label4"};  // AboutContactAddress
  forms::Line Separator{*this, "Line1"};
  forms::Label MakerLine{*this, "Label6"};
  forms::Label ThanksLine{*this, "Label7"};
  forms::Label EditionLine{*this, "Label8"};
  forms::CommandButton CloseButton{*this, "Command1"};

 protected:
  void Design() override;
  void Form_Load() override;
  void Form_MouseMove(int button, int shift, float x, float y) override;

 private:
  void ClosePressed();
};

}  // namespace orvenda::ui
