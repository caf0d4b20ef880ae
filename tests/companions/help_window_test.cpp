// Tindrel: the help window's topics, their panels, looks and hints, and its fixed size.
#include "companion_fixture.h"

namespace orvenda::test {
namespace {

class HelpWindowTest : public CompanionTest {
 protected:
  tindrel::HelpWindow& Open() {
    StartMainProgram();
    StartTindrel();
    drive = std::make_unique<headless::Driver>(*tindrel);
    return Help();
  }
  tindrel::HelpWindow& Help() { return tindrel->HelpWindow(); }
  std::string Status() { return Help().StatusLabel.Caption(); }
  // The topics whose label has the hover look.
  std::vector<int> Highlighted() {
    std::vector<int> out;
    for (int k = 0; k < tindrel::kTopicCount; ++k) {
      const forms::Label& t = Help().TopicLabels[k];
      // A hover label has colour 0xFF and underline, an idle one 0xFF0000 without underline. Each
      // label must be in one of these two looks.
      const bool hover = t.Peek().foreColor == 0xFF && t.Peek().font.underline;
      const bool idle = t.Peek().foreColor == 0xFF0000 && !t.Peek().font.underline;
      EXPECT_TRUE(hover || idle) << k;
      if (hover) out.push_back(k);
    }
    return out;
  }
  // The panels shown, by name.
  std::vector<std::string> ShownPanels() {
    std::vector<std::string> out;
    for (const forms::Label& p : Help().Panels)
      if (p.Peek().visible) out.push_back(p.Name());
    return out;
  }
  // The driver addresses controls as "Form1.<control name>".
  std::string Topic(int k) { return "Form1." + Help().TopicLabels[k].Name(); }
  std::unique_ptr<headless::Driver> drive;
};

TEST_F(HelpWindowTest, OpensOnTheFirstTopicWithEveryTopicIdle) {
  tindrel::HelpWindow& h = Open();
  EXPECT_EQ(h.Caption(), "Orvenda--帮助");
  EXPECT_EQ(ShownPanels(), std::vector<std::string>{"Label24"});
  EXPECT_TRUE(h.Panels[0].Caption().starts_with("          关于Orvenda\n\r"));
  EXPECT_EQ(Status(), "^_^Orvenda--帮助欢迎您");
  EXPECT_TRUE(Highlighted().empty());
  // The outer size is 6270×6285 against a client area of 6150×5775, so the frame takes 120 across
  // and 510 down.
  EXPECT_EQ(h.Width(), 6270);
  EXPECT_EQ(h.Height(), 6285);
  // Inside the frame of its design, the client area of its design.
  EXPECT_EQ(h.ScaleWidth(), 6150);
  EXPECT_EQ(h.ScaleHeight(), 5775);
}

// One row per topic: its index in TopicLabels, the label name, the panel a click shows, the status
// hint, the first paragraph, and the paragraph count.
struct TopicCase {
  int row;
  const char* label;
  const char* panel;
  const char* hint;
  const char* heading;
  int paragraphs;
};
// Lets gtest print a case by label and heading rather than as raw bytes.
void PrintTo(const TopicCase& c, std::ostream* os) { *os << c.label << " " << c.heading; }

const TopicCase kTopics[] = {
    {0, "Label2", "Label24", "^_^请您点击查看有关 Orvenda 相关项", "          关于Orvenda", 7},
    {1, "Label3", "Label36", "^_^请您点击查看有关 窗口背景 相关项", "           关于窗口背景", 3},
    {2, "Label33", "Label44", "^_^请您点击查看有关 菜单设置 相关项", "           关于菜单设置", 4},
    {3, "Label4", "Label37", "^_^请您点击查看有关 倒计时 相关项", "            关于倒计时", 3},
    {4, "Label5", "Label38", "^_^请您点击查看有关 时间提醒 相关项", "           关于时间提醒", 3},
    {5, "Label6", "Label39", "^_^请您点击查看有关 课程提醒 相关项", "           关于课程提醒", 2},
    {6, "Label7", "Label40", "^_^请您点击查看有关 课程设置 相关项", "           关于课程设置", 6},
    {7, "Label8", "Label41", "^_^请您点击查看有关 周数设置 相关项", "           关于周数设置", 4},
    {8, "Label19", "Label42", "^_^请您点击查看有关 密码设置 相关项", "           关于密码设置", 2},
    {9, "Label20", "Label43", "^_^请您点击查看有关 作者 相关项", "             关于作者", 8},
};

// Splits on line feed followed by carriage return, the order these panels use: "a\n\rb" gives
// {"a","b"}. Text without a separator gives one element, and a trailing separator adds an empty
// last element.
std::vector<std::string> Paragraphs(const std::string& text) {
  std::vector<std::string> out;
  size_t at = 0;
  for (size_t end; (end = text.find("\n\r", at)) != std::string::npos; at = end + 2)
    out.push_back(text.substr(at, end - at));
  out.push_back(text.substr(at));
  return out;
}

class HelpTopics : public HelpWindowTest, public ::testing::WithParamInterface<TopicCase> {};

TEST_P(HelpTopics, HoverHighlightsAndHintsClickPlaysTheSoundAndShowsTheText) {
  const TopicCase& c = GetParam();
  tindrel::HelpWindow& h = Open();
  ASSERT_EQ(h.TopicLabels[c.row].Name(), c.label);
  // Come from another topic straight onto this one.
  drive->MoveTo(Topic((c.row + 1) % tindrel::kTopicCount));
  drive->MoveTo(Topic(c.row));
  EXPECT_EQ(Status(), c.hint);
  EXPECT_EQ(Highlighted(), std::vector<int>{c.row});
  drive->Click(Topic(c.row));
  // Exactly one sound, so the hovers played none and the click played one.
  const auto sounds = world.EffectsOf("sound");
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0].detail, folder.Text() + "\\Start.wav");
  EXPECT_EQ(ShownPanels(), std::vector<std::string>{c.panel});
  EXPECT_EQ(Status(), c.hint);  // the click changes neither the hint nor the looks
  EXPECT_EQ(Highlighted(), std::vector<int>{c.row});
  // The panel's text: its heading, then paragraphs of five leading blanks, no break at the end.
  const std::string text = h.TopicPanel(c.row).Caption();
  const auto paragraphs = Paragraphs(text);
  ASSERT_EQ(static_cast<int>(paragraphs.size()), c.paragraphs) << text;
  EXPECT_EQ(paragraphs[0], c.heading);
  for (size_t p = 1; p < paragraphs.size(); ++p) {
    EXPECT_TRUE(paragraphs[p].starts_with("     ")) << p;
    EXPECT_FALSE(paragraphs[p].empty());
  }
  // No "\r\n" anywhere, so every break in the text is the "\n\r" form that Paragraphs splits on.
  EXPECT_EQ(text.find("\r\n"), std::string::npos);
  EXPECT_FALSE(text.ends_with("\r"));
  // substr(0, 6) takes six bytes, the two three-byte UTF-8 characters of "单击".
  EXPECT_EQ(h.TopicLabels[c.row].ToolTipText().substr(0, 6), "单击");
}

// Each instance is named after its label, e.g.
// Topics/HelpTopics.HoverHighlightsAndHintsClickPlaysTheSoundAndShowsTheText/Label33.
INSTANTIATE_TEST_SUITE_P(Topics, HelpTopics, ::testing::ValuesIn(kTopics),
                         [](const auto& info) { return std::string(info.param.label); });

// Every topic shows the sixteen-colour hand, its fingertip the hot spot at (12, 1).
TEST_F(HelpWindowTest, EveryTopicShowsTheSixteenColourHand) {
  tindrel::HelpWindow& h = Open();
  for (const forms::Label& topic : h.TopicLabels) {
    SCOPED_TRACE(topic.Name());
    EXPECT_EQ(topic.Peek().pointer, forms::MousePointer::Custom);
    const forms::PictureRef& hand = topic.Peek().mouseIcon;
    ASSERT_TRUE(hand);
    // The cursor must come from the point.cur file under cur&ico.
    EXPECT_TRUE(hand->Now().path.ends_with("/cur&ico/point.cur")) << hand->Now().path;
    EXPECT_EQ(hand->Now().hotX, 12);
    EXPECT_EQ(hand->Now().hotY, 1);
  }
}

TEST_F(HelpWindowTest, TheFirstPanelBreaksItsParagraphsWithLineFeedThenCarriageReturn) {
  tindrel::HelpWindow& h = Open();
  // Adjacent literals join, so one find checks two paragraphs and the "\n\r" between them.
  EXPECT_NE(h.Panels[0].Caption().find("     版本1.21修改了软件安装后字体不能正常显示的故障；\n\r"
                                       "     版本1.22主要增强软件的运行稳定性"),
            std::string::npos);
  // This paragraph opens with six blanks, which still meets the five-blank prefix checked for
  // every topic.
  EXPECT_NE(h.Panels[0].Caption().find("\n\r      版本1.23增加了随系统启动"), std::string::npos);
  EXPECT_TRUE(Paragraphs(h.Panels[9].Caption())[3].starts_with("     注意：当您"));
  EXPECT_EQ(Paragraphs(h.Panels[8].Caption())[5], "     --------------------");
}

TEST_F(HelpWindowTest, TheTopicAreaPutsEveryTopicBackToIdleAndKeepsTheHint) {
  Open();
  drive->MoveTo(Topic(4));
  // Label1 is the topic area. Moving there from topic 4 leaves every topic idle but keeps topic
  // 4's hint.
  drive->MoveTo("Form1.Label1", 60, 60);
  EXPECT_TRUE(Highlighted().empty());
  EXPECT_EQ(Status(), "^_^请您点击查看有关 时间提醒 相关项");
}

TEST_F(HelpWindowTest, TheBackgroundWritesTheAreaHintAndLeavesTheHighlight) {
  tindrel::HelpWindow& h = Open();
  drive->MoveTo(Topic(9));
  h.InputMouseMove(0, 0, 3000, 60);  // the window's own surface, above the panel heading
  EXPECT_EQ(Status(), "^_^您处在 有关Orvenda帮助 区");
  EXPECT_EQ(Highlighted(), std::vector<int>{9});
  // Panels, bullets and headings take no part: the pointer on them changes nothing.
  drive->MoveTo("Form1.Label24");
  drive->MoveTo("Form1.Label10");
  drive->Click("Form1.Label17");
  EXPECT_EQ(Status(), "^_^您处在 有关Orvenda帮助 区");
  EXPECT_EQ(Highlighted(), std::vector<int>{9});
  EXPECT_TRUE(world.EffectsOf("sound").empty());
}

// A click on the topic already shown still plays the sound, and the same single panel stays shown.
TEST_F(HelpWindowTest, AClickOnTheShownTopicOnlyPlaysTheSoundAgain) {
  Open();
  drive->Click(Topic(0));
  drive->Click(Topic(0));
  EXPECT_EQ(world.EffectsOf("sound").size(), 2u);
  EXPECT_EQ(ShownPanels(), std::vector<std::string>{"Label24"});
}

TEST_F(HelpWindowTest, TheWindowKeepsItsFixedSizeUnlessMinimised) {
  tindrel::HelpWindow& h = Open();
  // A resize to 3000×2000 is undone back to the fixed size. Minimising is kept, and restoring
  // returns the window to its fixed size.
  h.InputResized(3000, 2000);
  EXPECT_EQ(h.Width(), 6270);
  EXPECT_EQ(h.Height(), 6285);
  h.InputWindowState(forms::WindowState::Minimized);
  EXPECT_EQ(h.WindowState(), forms::WindowState::Minimized);
  h.InputWindowState(forms::WindowState::Normal);
  EXPECT_EQ(h.Width(), 6270);
  EXPECT_EQ(h.Height(), 6285);
}

}  // namespace
}  // namespace orvenda::test
