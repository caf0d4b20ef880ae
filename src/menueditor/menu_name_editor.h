// Velmora's one window ("Velmora"): the names of the four picture collections and their
// pictures, edited in a working copy of menu.dll that OK writes back whole. Cancel and every
// other way of closing discard the changes.
#pragma once

#include "common/ui/window_rules.h"
#include "desktop/services.h"
#include "forms/control.h"
#include "forms/form.h"

namespace orvenda::velmora {

class App;

class MenuNameEditor : public forms::Form {
 public:
  explicit MenuNameEditor(App& app);

  // Controls, from the back to the front.
  forms::Frame EditArea{*this, "Frame1"};
  forms::ComboBox CollectionChoice{*this, "Combo3"};
  forms::Label CollectionNameCaption{*this, "Label5"};
  forms::TextBox CollectionName{*this, "Text1"};
  forms::Label PreviewCaption{*this, "Label6"};
  forms::Label PictureNameCaption{*this, "Label7"};
  forms::ListBox PictureList{*this, "List1"};
  forms::Image Preview{*this, "Image1"};
  forms::Label RenamePrompt{*this, "Label8"};
  forms::TextBox PictureName{*this, "Text2"};
  forms::Label EnterHint{*this, "Label9"};
  forms::Label PicturePathLabel{*this, "Label3"};
  forms::Label NamingNote{*this, "Label1"};
  forms::CommandButton OkButton{*this, "Command1"};
  forms::CommandButton CancelButton{*this, "Command2"};
  // The working copy of menu.dll, one entry per line, as read.
  forms::ComboBox MenuLines{*this, "Combo1"};

 protected:
  void Design() override;
  void Form_Load() override;
  void Form_Resize() override;

 private:
  desktop::Desktop& desk() const;
  void CollectionChosen();
  void PictureChosen();
  void CollectionNameClicked();
  void PictureNameClicked();
  void CollectionNameTyped(int& keyAscii);
  void PictureNameTyped(int& keyAscii);
  void OkPressed();
  void CancelPressed();

  App* app_;
  common::FixedSize fixedSize_{.width = 5655, .height = 4275};
};

}  // namespace orvenda::velmora
