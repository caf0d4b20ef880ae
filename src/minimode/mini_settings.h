// The mini settings window: the mini window's colours, default colours, background, subject
// alignment, start corner, start in mini mode and always on top. It also holds the colour lists
// that the mini window reads from value.zor.
#pragma once

#include "app/app.h"
#include "common/ui/window_rules.h"

namespace orvenda::ui {

class MiniSettings : public Window {
 public:
  explicit MiniSettings(App& app);

  forms::Frame ColourFrame{*this, "Frame1"};
  forms::Label ObjectCaption{*this, "Label1"};
  forms::ComboBox ColourObjectList{*this, "Combo4"};  // the colour object the scroll bars edit
  forms::Label ComponentsCaption{*this, "Label2"};
  forms::Label RgbLabel{*this, "Label6"};
  forms::Label RedLabel{*this, "Label3"};
  forms::Label GreenLabel{*this, "Label4"};
  forms::Label BlueLabel{*this, "Label5"};
  forms::HScrollBar RedScroll{*this, "HS1"};
  forms::HScrollBar GreenScroll{*this, "HS2"};
  forms::HScrollBar BlueScroll{*this, "HS3"};
  forms::OptionButton ColourBackgroundOption{*this, "Option2"};
  forms::OptionButton PictureBackgroundOption{*this, "Option1"};
  forms::Label PictureButtonRing{*this, "Label8"};  // transparent ring around the picture button
  forms::Image PictureButton{*this, "Image1"};
  forms::Frame CornerFrame{*this, "Frame4"};
  forms::OptionButton TopLeftOption{*this, "Option6"};
  forms::OptionButton TopRightOption{*this, "Option7"};
  forms::OptionButton BottomLeftOption{*this, "Option8"};
  forms::OptionButton BottomRightOption{*this, "Option9"};
  forms::Frame AlignmentFrame{*this, "Frame2"};
  forms::OptionButton LeftAlignOption{*this, "Option4"};
  forms::OptionButton RightAlignOption{*this, "Option5"};
  forms::OptionButton CentreAlignOption{*this, "Option3"};
  forms::Frame OtherOptionsFrame{*this, "Frame3"};
  forms::CheckBox StartInMiniModeCheck{*this, "Check1"};
  forms::CheckBox AlwaysOnTopCheck{*this, "Check2"};
  forms::CheckBox DefaultColoursCheck{*this, "Check3"};
  forms::Label TipLabel{*this, "Label9"};
  forms::CommandButton OkButton{*this, "Command2"};
  // The colour lists (never visible): the components of the four colour objects and the lines
  // of value.zor.
  forms::ComboBox RedList{*this, "R"};
  forms::ComboBox GreenList{*this, "G"};
  forms::ComboBox BlueList{*this, "B"};
  forms::ComboBox ColourLineList{*this, "Combo1"};
  forms::Timer ScrollEnableTimer{*this, "Timer1"};
  forms::CommonDialog PictureDialog{*this, "Dialog1"};

  // Fills the window from value.zor and the store and shows it, as the mini window's settings
  // button does once the permission is granted.
  void Open();

  // What the window's closing keeps: the window stored as closed, value.zor written from the
  // colour lists, the always-on-top choice. Touches no window, so it also serves when the display
  // has gone.
  void SaveForTheEnd();

 protected:
  void Design() override;
  void Form_Initialize() override;
  void Form_Load() override;
  void Form_Resize() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  void BindHandlers();
  void ColourObjectList_Click();
  void Component_Change(forms::HScrollBar& scroll, forms::Label& label, const char* prefix,
                        forms::ComboBox& list);
  void DefaultColoursCheck_Click();
  void ScrollEnableTimer_Timer();
  void OkButton_Click();
  // The options.
  void StartInMiniModeCheck_Click();
  void AlwaysOnTopCheck_Click();
  void PictureBackgroundOption_Click();
  void ColourBackgroundOption_Click();
  void PictureButton_Click();
  void Alignment_Click(forms::Alignment alignment, const char* stored);
  void Corner_Click(const char* corner);
  void ShowRgb();
  void SetColourControlsEnabled(bool on);

  forms::PictureRef closedFolder_, openFolder_;
  common::FixedSize fixedSize_{.width = 7815, .height = 4110};
};

}  // namespace orvenda::ui
