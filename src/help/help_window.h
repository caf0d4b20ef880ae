// Tindrel's one window ("Orvenda--帮助"): ten help topics on the left, the text of one of them
// in the panel on the right, tips in the status label at the bottom.
#pragma once

#include <array>

#include "common/ui/window_rules.h"
#include "desktop/services.h"
#include "forms/control.h"
#include "forms/form.h"

namespace orvenda::tindrel {

class App;

class HelpWindow : public forms::Form {
 public:
  explicit HelpWindow(App& app);

  // Controls, from the back to the front.
  forms::Image IconImage{*this, "Image1"};
  forms::Label WelcomeText{*this, "Label9"};
  forms::Label TopicListHeading{*this, "Label17"};
  forms::Label PanelHeading{*this, "Label18"};
  // The framed area beneath the topic labels and bullets.
  forms::Label TopicArea{*this, "Label1"};
  // The text panels, stacked in one place: Label24, then Label36 to Label44.
  std::array<forms::Label, 10> Panels{{{*this, "Label24"},
                                       {*this, "Label36"},
                                       {*this, "Label37"},
                                       {*this, "Label38"},
                                       {*this, "Label39"},
                                       {*this, "Label40"},
                                       {*this, "Label41"},
                                       {*this, "Label42"},
                                       {*this, "Label43"},
                                       {*this, "Label44"}}};
  // The topic labels and their bullets, in list order from the top.
  std::array<forms::Label, 10> TopicLabels{{{*this, "Label2"},
                                            {*this, "Label3"},
                                            {*this, "Label33"},
                                            {*this, "Label4"},
                                            {*this, "Label5"},
                                            {*this, "Label6"},
                                            {*this, "Label7"},
                                            {*this, "Label8"},
                                            {*this, "Label19"},
                                            {*this, "Label20"}}};
  std::array<forms::Label, 10> Bullets{{{*this, "Label10"},
                                        {*this, "Label11"},
                                        {*this, "Label12"},
                                        {*this, "Label13"},
                                        {*this, "Label14"},
                                        {*this, "Label15"},
                                        {*this, "Label16"},
                                        {*this, "Label21"},
                                        {*this, "Label22"},
                                        {*this, "Label23"}}};
  forms::Label StatusLabel{*this, "Label25"};
  forms::SoundPlayer ClickSoundPlayer{*this, "MMControl1"};

  forms::Label& TopicLabel(int k) { return TopicLabels[k]; }
  // The panel that topic k's click shows.
  forms::Label& TopicPanel(int k);

 protected:
  void Design() override;
  void Form_Initialize() override;
  void Form_Load() override;
  void Form_Resize() override;
  void Form_MouseMove(int button, int shift, float x, float y) override;

 private:
  desktop::Desktop& desk() const;
  // The pointer on topic k: its hint, its hover look, every other topic idle.
  void HighlightTopic(int k);
  // Every topic label idle.
  void ResetTopicLabels();
  // Topic k's panel shown, every other hidden.
  void ShowTopicPanel(int k);
  void TopicLabel_Click(int k);

  App* app_;
  common::FixedSize fixedSize_{.width = 6270, .height = 6285};
};

}  // namespace orvenda::tindrel
