/*
 * Builds the help window: ten topic labels in a column beside bullets, and ten panels laid on one
 * rectangle of which one is visible at a time. Moving over a topic writes its hint to the status
 * label and gives only that label the hover look; moving over the topic area resets the looks. A
 * click plays the click sound and shows the topic's panel. Form_Initialize ends the help at once
 * when the main program's window is absent.
 */
#include "help/help_window.h"

#include "common/ui/looks.h"
#include "help/help_topics.h"
#include "help/tindrel_app.h"

namespace orvenda::tindrel {

using namespace forms;

namespace {
constexpr const char* kNoMainProgram = "Orvenda帮助程序必须运行在Orvenda环境下，请您先启动Orvenda";
constexpr const char* kAreaHint = "^_^您处在 有关Orvenda帮助 区";
constexpr const char* kIconPicture = "\\icons\\Tindrel.ico";
// The topics' pointer: a 32 x 32 sixteen-colour hand with a raised index finger whose tip is the
// hot spot at (12, 1).
constexpr const char* kHandPointer = "\\cur&ico\\point.cur";
constexpr Color kPanelBack = syscolor::HighlightText;
}  // namespace

HelpWindow::HelpWindow(App& app) : Form(app, "Form1"), app_(&app) {
  for (int k = 0; k < kTopicCount; ++k) {
    // k is captured by value, so each label's handlers keep their own topic index after the loop
    // ends.
    TopicLabels[k].MouseMove = [this, k](int, int, float, float) { HighlightTopic(k); };
    TopicLabels[k].Click = [this, k] { TopicLabel_Click(k); };
  }
  TopicArea.MouseMove = [this](int, int, float, float) { ResetTopicLabels(); };
  // The click sound goes through the desktop's sound service, which on the virtual desktop is
  // recorded as a "sound" effect.
  ClickSoundPlayer.play = [this](const std::string& file) { desk().sound().Play(file); };
}

desktop::Desktop& HelpWindow::desk() const { return app_->desk(); }

// Topics map to panels through the table, not by index, so which panel a click shows is set in
// kHelpTopics.
Label& HelpWindow::TopicPanel(int k) { return Panels[kHelpTopics[k].panel]; }

void HelpWindow::Design() {
  DesignWindow({.caption = "Orvenda--帮助",
                .width = fixedSize_.width,
                .height = fixedSize_.height,
                .borderStyle = BorderStyle::Sizable,
                .maxButton = false,
                .fixedSize = true,
                .startUpPosition = StartUpPosition::CenterScreen,
                .icon = kIconPicture});
  // clang-format off
  Place(IconImage, {.left = 120, .top = 240, .width = 600, .height = 600, .picture = kIconPicture, .stretch = true});
  Place(WelcomeText, {.left = 1320, .top = 240, .width = 4695, .height = 615, .caption = "    欢迎您使用Orvenda v1.23(Kaldor)，请您在使用前仔细阅读下面有关此版本的各项说明条款和注意事项", .foreColor = 0x808000, .borderStyle = 1, .wordWrap = true});
  Place(TopicListHeading, {.left = 120, .top = 960, .width = 1980, .height = 180, .caption = "请您选择要查询的对象：", .foreColor = 0x404000, .autoSize = true});
  Place(PanelHeading, {.left = 2880, .top = 960, .width = 1095, .height = 255, .caption = "对象说明：", .foreColor = 0x4000});
  Place(TopicArea, {.left = 120, .top = 1200, .width = 2655, .height = 4215, .backColor = syscolor::TitleBarText, .borderStyle = 1, .toolTip = "请选要查看的对象"});
  // All panels share one rectangle, so only the visible one is seen; only panel 0 carries a
  // tooltip.
  for (int p = 0; p < kTopicCount; ++p)
    Place(Panels[p], {.left = 2880, .top = 1200, .width = 3135, .height = 4215, .foreColor = 0xFF0000, .backColor = kPanelBack, .borderStyle = 1, .wordWrap = true, .toolTip = p == 0 ? "对象说明区" : "", .mousePointer = MousePointer::IBeam});
  for (int k = 0; k < kTopicCount; ++k) {
    const HelpTopic& t = kHelpTopics[k];
    // Topics sit 360 twips apart from 1440: topic 9 has top 4680, inside the topic area that runs
    // from 1200 to 5415.
    const Twips top = 1440.0f + 360 * k;
    Place(TopicLabels[k], {.left = 600, .top = top, .width = t.width, .height = t.height, .caption = t.caption, .foreColor = 0xFF0000, .backColor = kPanelBack, .backStyle = k == 2 ? 0 : 1, .autoSize = t.autoSize, .fontName = "宋体", .fontSize = 10.5, .fontBold = false, .toolTip = t.toolTip, .mousePointer = MousePointer::Custom, .mouseIcon = kHandPointer});
    Place(Bullets[k], {.left = 240, .top = top, .width = 255, .height = 255, .caption = k == 6 ? "● " : "●", .foreColor = 0x8000, .backColor = kPanelBack, .backStyle = k == 6 || k == 9 ? 0 : 1, .alignment = Alignment::Center});
  }
  Place(StatusLabel, {.left = 120, .top = 5520, .width = 5895, .height = 255, .caption = "^_^Orvenda--帮助欢迎您"});
  // clang-format on
}

// Without the main program the help ends before its window is loaded or shown.
void HelpWindow::Form_Initialize() {
  common::RequireMainWindow(desk(), program(), kNoMainProgram, "Tindrel");
}

// The first topic's panel shows; every panel gets its text, fixed for the run.
void HelpWindow::Form_Load() {
  for (int p = 1; p < kTopicCount; ++p) Panels[p].Visible(false);
  Panels[0].Visible(true);
  // PanelText is taken once here; nothing later in this window changes a caption.
  for (int p = 0; p < kTopicCount; ++p) Panels[p].Caption(PanelText(p));
}

// Every resize is handed to KeepFixedSize with the same fixedSize_ that Design used for the
// window's size.
void HelpWindow::Form_Resize() { common::KeepFixedSize(*this, fixedSize_); }

// The window's own background names the area; the topic labels keep their looks.
void HelpWindow::Form_MouseMove(int, int, float, float) { StatusLabel.Caption(kAreaHint); }

void HelpWindow::HighlightTopic(int k) {
  StatusLabel.Caption(kHelpTopics[k].hint);
  for (int i = 0; i < kTopicCount; ++i)
    i == k ? common::LinkHoverLook(TopicLabels[i]) : common::LinkIdleLook(TopicLabels[i]);
}

void HelpWindow::ResetTopicLabels() {
  for (Label& topic : TopicLabels) common::LinkIdleLook(topic);
}

void HelpWindow::ShowTopicPanel(int k) {
  Label& shown = TopicPanel(k);
  // Visibility is decided by comparing addresses, so exactly one panel stays visible.
  for (Label& panel : Panels) panel.Visible(&panel == &shown);
}

// The click sound, then the topic's panel; the status and the looks stay as they are.
void HelpWindow::TopicLabel_Click(int k) {
  // The sound file is looked up under the program folder, so the path is the folder text followed
  // by the backslash name.
  common::PlaySound(ClickSoundPlayer, program().FolderText(), "\\Start.wav");
  ShowTopicPanel(k);
}

}  // namespace orvenda::tindrel
