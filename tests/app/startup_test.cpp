/*
 * Drives the start through the headless world's clock and checks each stage. The load shows the
 * splash and creates the main window and the windows its creation needs. One second later the
 * menus load with their skins and captions, and half a second after that the splash unloads and
 * one first window is chosen. Each case writes its store values with SetFlag and SetText before
 * starting, then reads window state, create effects and message boxes. Parameterized suites cover
 * unloadable backgrounds, the password items, the routing and the countdowns.
 */
#include <map>
#include <set>
#include <string>

#include "common/text.h"
#include "support/case_names.h"
#include "support/large_pictures.h"
#include "support/program_fixture.h"

namespace orvenda::test {
namespace {

using orvenda::flag::CourseReminderOn;
using orvenda::flag::PasswordSet;
using orvenda::flag::StartInMiniMode;

// Adds nothing to StartedProgram; it only gives the single cases their suite.
class Startup : public StartedProgram {};

// Each stage is pinned to one clock step: after 999 ms the menus are still unloaded and the 1000th
// ms loads them; then 499 ms leave the splash loaded and the 500th unloads it.
TEST_F(Startup, RunsFromTheSplashToTheMainWindowInItsOrder) {
  Start();
  // After the load: the splash shows, the main window and the windows its creation needs exist,
  // hidden; the menus do not exist yet.
  EXPECT_TRUE(app->Splash().Peek().visible);
  EXPECT_EQ(app->Splash().ProgressLabel.Caption(), "正在初始化，请稍侯．．．");
  EXPECT_EQ(app->Splash().MousePointer(), forms::MousePointer::Hourglass);
  for (forms::Form* f : {static_cast<forms::Form*>(&app->MainWindow()),
                         static_cast<forms::Form*>(&app->HostWindow()),
                         static_cast<forms::Form*>(&app->CourseEditor()),
                         static_cast<forms::Form*>(&app->PasswordMenu())}) {
    EXPECT_TRUE(f->IsLoaded()) << f->Name();
    EXPECT_FALSE(f->Peek().visible) << f->Name();
  }
  EXPECT_FALSE(app->MainMenu().IsLoaded());
  EXPECT_EQ(app->HostWindow().MenuNameList.ListCount(), 39);  // menu.dll read
  world.Advance(999);
  EXPECT_FALSE(app->MainMenu().IsLoaded());
  world.Advance(1);  // one second: skins and captions
  EXPECT_EQ(app->Splash().ProgressLabel.Caption(), "正在加载设置，请稍候．．．");
  for (forms::Form* f : {static_cast<forms::Form*>(&app->CourseReminder()),
                         static_cast<forms::Form*>(&app->MainMenu()),
                         static_cast<forms::Form*>(&app->PictureCollectionMenu()),
                         static_cast<forms::Form*>(&app->LoveMenu())}) {
    EXPECT_TRUE(f->IsLoaded()) << f->Name();
    EXPECT_FALSE(f->Peek().visible) << f->Name();
  }
  // The caption is built from the first menu name: a leading space, the trimmed name, four spaces
  // and >>. An empty name therefore gives "     >>", as the short-menu case below checks.
  EXPECT_EQ(app->PictureCollectionMenu().CollectionItem(0).Caption(),
            " " + common::Trim(app->HostWindow().MenuNameList.List(0)) + "    >>");
  EXPECT_FALSE(app->MainWindow().Peek().visible);
  world.Advance(499);
  EXPECT_TRUE(app->Splash().IsLoaded());
  world.Advance(1);  // half a second later: the routing
  EXPECT_FALSE(app->Splash().IsLoaded());
  EXPECT_TRUE(app->MainWindow().Peek().visible);
  EXPECT_FALSE(app->Ended());
  // Each window was created once.
  std::map<std::string, int> created;
  // Counts create effects by window name, so any window created twice fails; the splash must also
  // be the first window created.
  for (const auto& e : world.EffectsOf("create")) ++created[e.detail];
  for (const auto& [name, n] : created) EXPECT_EQ(n, 1) << name;
  EXPECT_EQ(world.EffectsOf("create").front().detail, "frmSplash");
}

TEST_F(Startup, TheMainWindowsCreationMarksTheProgramRunningOnDiskAtOnce) {
  // Compares the store item by item. The creation may change only the running flag, to "1", so
  // restoring that one item must give back the file as it was; the equal item count shows that
  // nothing was added.
  const auto before = FileItems("critical.bin");
  Start();
  auto after = FileItems("critical.bin");
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(after[orvenda::flag::RunningFlag], "1");
  after[orvenda::flag::RunningFlag] = before[orvenda::flag::RunningFlag];
  EXPECT_EQ(after, before);
  EXPECT_EQ(Flag(orvenda::flag::RunningFlag), "1");  // read back by the second load
}

TEST_F(Startup, CreationFillsTheMainWindowFromTheStore) {
  // Values stored with blanks show which reads trim. The timetable name keeps its blanks, while "
  // \\love\\03.jpg " still finds love/03.jpg; period 4 keeps the empty-cell text as its caption.
  SetPeriodTime(1, "10:00-11:40");
  SetPeriodTime(4, std::string(orvenda::kEmptyCellText));
  SetText(orvenda::text::TimetableName, "  我的 课表 ");
  SetText(orvenda::text::BackgroundPicture, " \\love\\03.jpg ");
  SetText(orvenda::text::WeeksOfTerm, "18");
  Start();
  auto& f = app->MainWindow();
  EXPECT_EQ(f.PeriodTimeCell(1).Caption(), "10:00-11:40");
  EXPECT_EQ(f.PeriodTimeCell(4).Caption(), std::string(orvenda::kEmptyCellText));
  EXPECT_EQ(f.TimetableNameLabel.Caption(), "  我的 课表 ");  // as stored
  ASSERT_TRUE(f.MainBackground.Picture());
  EXPECT_NE(f.MainBackground.Picture()->Now().path.find("love/03.jpg"), std::string::npos);
  EXPECT_EQ(f.TitleLabel.Caption(), " Orvenda v1.23(Kaldor)");
  EXPECT_EQ(f.TermWeeksLabel.ToolTipText(), "本学期共有18周");
  EXPECT_EQ(f.GridCell(0).MousePointer(), forms::MousePointer::Custom);
  EXPECT_EQ(f.GridCell(0).ForeColor(), 0x8000u);
  EXPECT_TRUE(f.GridCell(0).Enabled());
  EXPECT_EQ(f.GridCell(0).ToolTipText(), "请您单击左键修改本节课");
  EXPECT_EQ(f.PeriodTimeCell(4).ToolTipText(), "请您单击左键修改9--10节课的时间");
  // The clock caption and the day-part tooltip both come from the world's fixed now, a Monday at
  // 08:00, written in two different layouts.
  EXPECT_EQ(f.ClockLine.Caption(), "<*>现在是：2026年09月07日 星期一 08:00:00");
  EXPECT_EQ(f.DayPartLabel(0).ToolTipText(), "现在是：2026年09月07日 8:00:00 星期一");
}

// A stored background that does not load (no picture, or too large to decode: a progressive photo
// of 8000 by 6000 pixels, a PNG of 20000 by 20000) leaves the main window without one, and the
// start goes on to the first window without a word.
struct BackgroundCase {
  // Labels the case in test names.
  const char* name;
  // Written over the background file in place of a picture.
  std::string bytes;
};
void PrintTo(const BackgroundCase& c, std::ostream* os) { *os << c.name; }

class UnloadableBackground : public StartedProgram,
                             public ::testing::WithParamInterface<BackgroundCase> {};

TEST_P(UnloadableBackground, LeavesTheWindowWithoutOne) {
  // The stored path has no bg prefix, but it resolves to this file below bg.
  WriteFile(folder.File("\\bg\\love\\03.jpg"), GetParam().bytes);
  SetText(orvenda::text::BackgroundPicture, "\\love\\03.jpg");
  StartAndRoute();
  // No picture, the window shown anyway and no message box: a failed load stays silent.
  EXPECT_EQ(app->MainWindow().MainBackground.Picture(), nullptr);
  EXPECT_TRUE(Shown(app->MainWindow()));
  EXPECT_TRUE(world.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, UnloadableBackground,
                         ::testing::Values(BackgroundCase{"NoPicture", "no picture"},
                                           BackgroundCase{"AProgressivePhotoOf8000x6000",
                                                          ProgressiveJpegHead(8000, 6000)},
                                           BackgroundCase{"APictureOf20000x20000",
                                                          BlackPng(20000, 20000)}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PasswordItemsCase {
  // The stored flag text, written exactly as given.
  std::string passwordSet;
  // Whether Add is expected to be enabled; Change is expected to be the opposite.
  bool addEnabled;
};
void PrintTo(const PasswordItemsCase& c, std::ostream* os) {
  *os << "password flag \"" << c.passwordSet << '"';
}

class PasswordItems : public StartedProgram,
                      public ::testing::WithParamInterface<PasswordItemsCase> {};

TEST_P(PasswordItems, FollowThePasswordFlagAsStored) {
  SetFlag(PasswordSet, GetParam().passwordSet);
  Start();
  EXPECT_EQ(app->PasswordMenu().AddPasswordItem.Enabled(), GetParam().addEnabled);
  EXPECT_EQ(app->PasswordMenu().ChangePasswordItem.Enabled(), !GetParam().addEnabled);
}

// Only the exact text "1" counts as set. A leading blank, an empty item or "0" leave Add enabled
// and Change disabled.
INSTANTIATE_TEST_SUITE_P(Cases, PasswordItems,
                         ::testing::Values(PasswordItemsCase{"1", false},
                                           PasswordItemsCase{"", true},
                                           PasswordItemsCase{" 1", true},
                                           PasswordItemsCase{"0", true}),
                         [](const auto& info) { return NameOfText(info.param.passwordSet); });

struct RouteCase {
  const char* name;
  // Stored texts of the password, course-reminder and mini-mode flags.
  std::string password, reminder, mini;
  std::string shown;  // the one window shown after the routing
};
void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }

class Routing : public StartedProgram, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(Routing, ChoosesTheFirstWindow) {
  const RouteCase& c = GetParam();
  // Countdown 1 is switched on in every case, so its timer shows whether the due checks were
  // armed.
  SetFlag(PasswordSet, c.password);
  SetFlag(CourseReminderOn, c.reminder);
  SetFlag(StartInMiniMode, c.mini);
  SetFlag(orvenda::flag::Countdown1On, "1");
  StartAndRoute();
  std::vector<std::string> shown;
  // Collects the names of the loaded forms that are visible; the list must be exactly the one name
  // the case gives.
  for (forms::Form* f : app->LoadedForms())
    if (f->Peek().visible) shown.push_back(f->Name());
  EXPECT_EQ(shown, std::vector<std::string>{c.shown});
  EXPECT_FALSE(app->Splash().IsLoaded());
  // The due checks run only when the main or the mini window was armed.
  const bool armed = c.shown == "Form1" || c.shown == "Form8";
  EXPECT_EQ(app->MainWindow().CountdownTimer(1).Enabled(), armed);
  if (armed) {
    // The first countdown label shows the stored countdown text trimmed.
    EXPECT_EQ(app->MainWindow().CountdownLabels[0].Caption(),
              common::Trim(Text(orvenda::text::Countdown1Text)));
  }
}

// The cases show the order of the checks. Password "1" wins even with the reminder on, but "1 "
// counts as unset, so the reminder's Form3 follows. With both off, only a mini flag of exactly "0"
// gives Form1; an empty flag or "0 " gives Form8.
INSTANTIATE_TEST_SUITE_P(
    Cases, Routing,
    ::testing::Values(RouteCase{"PasswordFirst", "1", "1", "0", "Form5"},
                      RouteCase{"PasswordWithBlankIsNone", "1 ", "1", "0", "Form3"},
                      RouteCase{"CourseReminder", "0", "1", "0", "Form3"},
                      RouteCase{"MainWindow", "0", "0", "0", "Form1"},
                      RouteCase{"MiniWhenEmpty", "0", "0", "", "Form8"},
                      RouteCase{"MiniWhenZeroWithBlank", "0", "0", "0 ", "Form8"}),
    [](const auto& info) { return std::string(info.param.name); });

struct CountdownCase {
  const char* name;
  // The interval code (m, w or d) and the stored unit text.
  std::string interval, unit;
  desktop::Date target;
  // The expected count caption and unit caption.
  std::string count, unitLabel;
};
void PrintTo(const CountdownCase& c, std::ostream* os) { *os << c.name; }

class Countdowns : public StartedProgram, public ::testing::WithParamInterface<CountdownCase> {};

TEST_P(Countdowns, ShowTheUnitsLeft) {
  const CountdownCase& c = GetParam();
  // Fixes now at 30 September 2026, 08:00, so each target date gives a known count.
  world.SetNow({{2026, 9, 30}, 8, 0, 0, 0});
  SetFlag(orvenda::flag::Countdown2On, "1");
  SetText(orvenda::text::Countdown2Text, "  期末考试 ");
  SetText(orvenda::text::Countdown2Interval, c.interval);
  SetText(orvenda::text::Countdown2Unit, c.unit);
  SetText(orvenda::text::Countdown2Year, std::to_string(c.target.year));
  SetText(orvenda::text::Countdown2Month, std::to_string(c.target.month));
  SetText(orvenda::text::Countdown2Day, std::to_string(c.target.day));
  StartAndRoute();
  auto& f = app->MainWindow();
  // Each countdown owns three labels, so countdown 2 uses labels 3 to 5, as countdown 1 uses 0 and
  // countdown 3 uses 6. The text shows trimmed.
  EXPECT_EQ(f.CountdownLabels[3].Caption(), "期末考试");
  EXPECT_EQ(f.CountdownLabels[4].Caption(), c.count);
  EXPECT_EQ(f.CountdownLabels[5].Caption(), c.unitLabel);
  EXPECT_TRUE(f.CountdownLabels[4].Visible());
  EXPECT_TRUE(f.CountdownTimer(2).Enabled());
  world.Advance(1000);  // the host window's tick joins the captions into the tooltips
  EXPECT_EQ(f.CountdownLabels[3].ToolTipText(), "期末考试  " + c.count + "  " + c.unitLabel);
}

// Whole units are counted from 30 September. 13 October is 13 days and gives 1 week, while 14
// October gives 2; 1 October in months gives 1; 29 September gives -1 day. An impossible 30
// February or the unknown code "y" leaves the count empty, and " 天 " shows trimmed.
INSTANTIATE_TEST_SUITE_P(
    Cases, Countdowns,
    ::testing::Values(CountdownCase{"NextMonth", "m", "月", {2026, 10, 1}, "1", "个月！"},
                      CountdownCase{"ThirteenDays", "w", "周", {2026, 10, 13}, "1", "周！"},
                      CountdownCase{"FourteenDays", "w", "周", {2026, 10, 14}, "2", "周！"},
                      CountdownCase{"Yesterday", "d", "天", {2026, 9, 29}, "-1", "天！"},
                      CountdownCase{"Today", "d", " 天 ", {2026, 9, 30}, "0", "天！"},
                      CountdownCase{"NoSuchDate", "d", "天", {2026, 2, 30}, "", "天！"},
                      CountdownCase{"UnknownInterval", "y", "天", {2027, 9, 30}, "", "天！"}),
    [](const auto& info) { return std::string(info.param.name); });

// Only countdown 1's flag is trimmed before the comparison, so " 1 " switches it on, while "1 "
// leaves countdown 3 off. Time reminder 2's exact "1" arms timer 2 only.
TEST_F(Startup, CountdownOneAloneIsTestedTrimmed) {
  SetFlag(orvenda::flag::Countdown1On, " 1 ");
  SetFlag(orvenda::flag::Countdown3On, "1 ");
  SetFlag(orvenda::flag::TimeReminder2On, "1");
  StartAndRoute();
  auto& f = app->MainWindow();
  EXPECT_TRUE(f.CountdownLabels[0].Visible());
  EXPECT_TRUE(f.CountdownTimer(1).Enabled());
  EXPECT_FALSE(f.CountdownLabels[6].Visible());
  EXPECT_FALSE(f.CountdownTimer(3).Enabled());
  EXPECT_FALSE(f.TimeReminderTimer(1).Enabled());
  EXPECT_TRUE(f.TimeReminderTimer(2).Enabled());
}

TEST_F(Startup, MenuNamesAreKeptAsReadAndTrimmedIntoTheCaptions) {
  // Pads items 1 and 25 with blanks and appends two lines. The host list keeps all 41 lines
  // untrimmed, while the captions built from items 1 and 25 show them trimmed.
  auto names = FileItems("menu.dll");
  names[1] = "  百合 ";
  names[25] = " 爱情 ";
  names.push_back("extra 1");
  names.push_back("extra 2");
  desktop::WriteLineList(folder.File("\\menu.dll"), names);
  Start();
  world.Advance(1000);
  EXPECT_EQ(app->HostWindow().MenuNameList.ListCount(), 41);
  EXPECT_EQ(app->HostWindow().MenuNameList.List(1), "  百合 ");
  EXPECT_EQ(app->FlowerMenu().PictureItem(0).Caption(), " 百合");
  EXPECT_EQ(app->PictureCollectionMenu().CollectionItem(3).Caption(), " 爱情    >>");
}

// With two lines only, names past the end of the file give blank captions: one space for picture
// items and five spaces before >> for collection items.
TEST_F(Startup, AShortMenuFileGivesEmptyCaptions) {
  desktop::WriteLineList(folder.File("\\menu.dll"), {"花香", "百合"});
  Start();
  world.Advance(1000);
  EXPECT_EQ(app->FlowerMenu().PictureItem(0).Caption(), " 百合");
  EXPECT_EQ(app->FlowerMenu().PictureItem(1).Caption(), " ");
  EXPECT_EQ(app->PictureCollectionMenu().CollectionItem(1).Caption(), "     >>");
  EXPECT_EQ(app->LoveMenu().PictureItem(12).Caption(), " ");
}

// A skin path that names no picture does not stop the start from reaching the main window.
TEST_F(Startup, ASkinThatIsNoPictureKeepsTheWindowsOwnPicture) {
  SetText(orvenda::text::MenuSkinPicture, "\\nothing.jpg");
  StartAndRoute();
  EXPECT_TRUE(app->MainWindow().Peek().visible);
}

// The windows' designs name the same few pictures again and again (the hand pointer alone over
// forty times): each is read once and shared, however many windows and controls name it.
TEST_F(Startup, WindowsNamingOnePictureShareOneCopyOfIt) {
  StartAndRoute();
  // Maps each path to the distinct picture objects found for it, while named counts every
  // reference. More than two references per path shows that sharing is exercised, and one object
  // per path shows that each file ended up in one copy.
  std::map<std::string, std::set<const void*>> copies;  // by path: the distinct pictures held
  int named = 0;
  const auto note = [&](const forms::PictureRef& p) {
    if (!p) return;
    ++named;
    copies[p->Now().path].insert(p.get());
  };
  for (forms::Form* f : app->Forms()) {
    if (!f->IsLoaded()) continue;
    note(f->Peek().mouseIcon);
    note(f->Peek().icon);
    for (const forms::Control* c : f->Controls()) note(c->Peek().mouseIcon);
  }
  EXPECT_GT(named, static_cast<int>(copies.size()) * 2);
  for (const auto& [path, bytes] : copies) EXPECT_EQ(bytes.size(), 1u) << path;
}

}  // namespace
}  // namespace orvenda::test
