/*
 * Tests the mini window that stands in for the main window when the store asks to start in mini
 * mode. StartInMiniMode writes flags for no password and no course reminder, so the start goes
 * straight to the mini window. A test must write its corner, alignment and on-top settings before
 * calling it, because they are read as the window loads. The tests check what loading sets up, how
 * the start-corner text places the window, and that unloading clears the active flag.
 */
#include "minimode/mini_window.h"

#include "mainwindow/main_window.h"
#include "support/program_fixture.h"

namespace orvenda::test {
namespace {

using orvenda::flag::MiniAlwaysOnTop;
using orvenda::flag::MiniModeActive;
using orvenda::text::MiniStartCorner;
using orvenda::text::MiniSubjectAlignment;

// Expected screen and window sizes. A right or bottom corner puts the window flush against that
// edge: TopRight's left is 15360 - 3630 = 11730, and a bottom corner's top is 11520 - 2175 = 9345.
constexpr float kScreenW = 1024 * 15, kScreenH = 768 * 15;
constexpr float kW = 3630, kH = 2175;

// Start in mini mode: the mini window takes the main window's place.
class MiniWindow : public RunningProgram {
 protected:
  void StartInMiniMode() {
    SetFlag(orvenda::flag::PasswordSet, "0");
    SetFlag(orvenda::flag::CourseReminderOn, "0");
    SetFlag(orvenda::flag::StartInMiniMode, "1");
    RunToFirstWindow();
    ASSERT_TRUE(Shown(app->MiniWindow()));
    ASSERT_FALSE(Shown(app->MainWindow()));
  }
  orvenda::ui::MiniWindow& Mini() { return app->MiniWindow(); }
};

TEST_F(MiniWindow, ItsLoadMarksMiniModeAndShowsTheWelcomeInAnEllipse) {
  // The corner text and the on-top flag carry blanks and are still honoured, as the placement and
  // TopMost checks below show, so both are read trimmed.
  SetText(MiniStartCorner, " 右下角 ");
  SetText(MiniSubjectAlignment, "2");
  SetFlag(MiniAlwaysOnTop, " 1");
  StartInMiniMode();
  orvenda::ui::MiniWindow& m = Mini();
  EXPECT_EQ(Flag(MiniModeActive), "1");
  EXPECT_EQ(m.Left(), kScreenW - kW);
  EXPECT_EQ(m.Top(), kScreenH - kH);
  const auto regions = world.EffectsOf("region");
  ASSERT_FALSE(regions.empty());
  // The last region applied belongs to the mini window, named first in its detail, and that detail
  // carries 240,140.
  EXPECT_EQ(regions.back().detail.substr(0, 6), "Form8 ");
  EXPECT_NE(regions.back().detail.find("240,140"), std::string::npos) << regions.back().detail;
  EXPECT_TRUE(m.TopMost());
  EXPECT_EQ(m.PeriodLine(2).Alignment(), forms::Alignment::Center);
  EXPECT_EQ(m.ClassClockLine.Caption(), "2026年12月7日 星期一 10:00:01");
  // At load the hidden no-class clock line holds the same caption as the class clock line.
  EXPECT_EQ(m.ClassClockLine.Caption(), m.NoClassClockLine.Caption());
  EXPECT_EQ(m.PeriodLine(0).ToolTipText(), "退出迷你模式请双击");
  EXPECT_TRUE(m.WelcomeLabel.Visible());
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &m.PeriodLine(0), &m.ClassStatusLine, &m.NoClassClockLine, &m.SettingsButton,
           &m.ExitButton})
    EXPECT_FALSE(c->Visible()) << c->Name();
}

struct CornerCase {
  const char* name;
  const char* corner;
  float left, top;
};
void PrintTo(const CornerCase& c, std::ostream* os) { *os << c.name; }

class Corners : public MiniWindow, public ::testing::WithParamInterface<CornerCase> {};

TEST_P(Corners, PlaceTheNewWindow) {
  SetText(MiniStartCorner, GetParam().corner);
  SetFlag(MiniAlwaysOnTop, "0");
  StartInMiniMode();
  EXPECT_EQ(Mini().Left(), GetParam().left);
  EXPECT_EQ(Mini().Top(), GetParam().top);
  EXPECT_FALSE(Mini().TopMost());
}

INSTANTIATE_TEST_SUITE_P(Cases, Corners,
                         ::testing::Values(CornerCase{"TopLeft", "左上角", 0, 0},
                                           CornerCase{"TopRight", "右上角", kScreenW - kW, 0},
                                           CornerCase{"BottomLeft", "左下角", 0, kScreenH - kH},
                                           CornerCase{"NoneKeepsTheDesignPlace", "", 11475, 10515},
                                           CornerCase{"UnknownKeepsTheDesignPlace", "中间", 11475,
                                                      10515}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MiniWindow, ClosingItClearsTheMiniModeFlag) {
  StartInMiniMode();
  // Unloading, done inside Do like an event, writes MiniModeActive back to "0".
  Do([&] { Mini().Unload(); });
  EXPECT_EQ(Flag(MiniModeActive), "0");
}

}  // namespace
}  // namespace orvenda::test
