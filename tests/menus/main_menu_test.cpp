// The main menu as the user works it: hovers that highlight items and open the submenus beside
// them, the marking of the current background, the items' actions and the about box.
#include "menus/main_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "common/text.h"
#include "courseeditor/course_editor.h"
#include "mainwindow/main_window.h"
#include "menus/about_box.h"
#include "menus/menu_looks.h"
#include "menus/picture_collection_menu.h"
#include "minimode/mini_window.h"
#include "password/admin_login.h"
#include "password/password_menu.h"
#include "reminders/reminder_settings.h"
#include "support/program_fixture.h"

namespace orvenda::test {
namespace {

using desktop::vbNo;
using desktop::vbYes;
// kRed is the colour that marks the current background picture and its collection.
constexpr forms::Color kIdleText = 0x8000, kHighlightText = 0xFFFF, kRed = 0xFF;

// Fixture that starts the program with no password, the course reminder off and modify mode on,
// then waits until the main window shows.
class MainMenu : public RunningProgram {
 protected:
  void SetUp() override {
    SetFlag(flag::PasswordSet, "0");
    SetFlag(flag::CourseReminderOn, "0");
    SetFlag(flag::ModifyMode, "1");
    // A hook between the flags and the start, so subclasses can write files or store texts that
    // the program reads while starting.
    BeforeStart();
    RunToFirstWindow();
    ASSERT_TRUE(Shown(Main()));
  }
  virtual void BeforeStart() {}
  orvenda::ui::MainMenu& Menu() { return app->MainMenu(); }
  // The right click on the main window's background, (x, y) twips within it.
  void OpenMenu(float x = 3000, float y = 2000) {
    drive->ClickAt("Form1.Image1", x, y, forms::vbRightButton);
  }
  // An item counts as highlighted only when all four properties match; a red or otherwise partial
  // state counts as neither highlighted nor idle.
  static bool Highlighted(const forms::Label& l) {
    return l.BackStyle() == 1 && l.BorderStyle() == 1 && l.BackColor() == 0xC000u &&
           l.ForeColor() == kHighlightText;
  }
  static bool Idle(const forms::Label& l) {
    return l.BackStyle() == 0 && l.BorderStyle() == 0 && l.BackColor() == 0u &&
           l.ForeColor() == kIdleText;
  }
  // The reference dynamic_cast throws std::bad_cast when the named control is no Label, which
  // fails the test rather than reading a wrong control.
  forms::Label& ItemOf(const std::string& form, int k) {
    return dynamic_cast<forms::Label&>(drive->ControlNamed(form + ".Label" + std::to_string(k)));
  }
  // The highlighted items of the main menu, by label number.
  std::vector<int> HighlightedMainItems() {
    std::vector<int> out;
    for (int k = 1; k <= 12; ++k)
      if (Highlighted(ItemOf("Form11", k))) out.push_back(k);
    return out;
  }
  std::vector<std::string> ShownMenus() {
    std::vector<std::string> out;
    // The forms are checked in a fixed order, so the result can be compared with a literal list.
    for (const char* name : {"Form11", "Form12", "Form13", "Form14", "Form15", "Form16", "Form17"})
      if (Shown(*app->FindForm(name))) out.push_back(name);
    return out;
  }
};

// The right click opens the menu with its corner at the window's edges plus the pointer's place
// on the background; the submenus open beside their items and close on a plain item and on the
// menu's background.
TEST_F(MainMenu, AHoverSequenceOpensAndClosesTheSubmenusBesideTheirItems) {
  const float mainLeft = Main().Left(), mainTop = Main().Top();
  OpenMenu(3000, 2000);
  ASSERT_EQ(ShownMenus(), std::vector<std::string>{"Form11"});
  // The menu's corner is the main window's corner plus the click point, with no further offset.
  EXPECT_EQ(Menu().Left(), mainLeft + 3000);
  EXPECT_EQ(Menu().Top(), mainTop + 2000);
  EXPECT_EQ(Main().MousePointer(), forms::MousePointer::Default);

  drive->MoveTo("Form11.Label1");
  EXPECT_EQ(ShownMenus(), (std::vector<std::string>{"Form11", "Form12"}));
  EXPECT_EQ(HighlightedMainItems(), std::vector<int>{1});
  // Submenus open 1755 to the right of the menu; their top follows the item, 120 for Label1 and
  // 2280 for Label6.
  EXPECT_EQ(app->PictureCollectionMenu().Left(), Menu().Left() + 1755);
  EXPECT_EQ(app->PictureCollectionMenu().Top(), Menu().Top() + 120);
  EXPECT_EQ(Status(), "^_^您可以在这里选择背景图");

  drive->MoveTo("Form11.Label2");
  EXPECT_EQ(ShownMenus(), std::vector<std::string>{"Form11"});
  EXPECT_EQ(HighlightedMainItems(), std::vector<int>{2});
  // Moving to a plain item closes the open submenu and puts the previous item back to idle.
  EXPECT_TRUE(Idle(Menu().WindowBackgroundItem));
  EXPECT_EQ(Status(), "^_^您可以在这里设定倒计时让 Orvenda 到日提醒您");

  drive->MoveTo("Form11.Label6");
  EXPECT_EQ(ShownMenus(), (std::vector<std::string>{"Form11", "Form17"}));
  EXPECT_EQ(HighlightedMainItems(), std::vector<int>{6});
  EXPECT_EQ(app->PasswordMenu().Left(), Menu().Left() + 1755);
  EXPECT_EQ(app->PasswordMenu().Top(), Menu().Top() + 2280);
  EXPECT_EQ(Status(), "^_^您可以在这里设定或修改密码");

  drive->MoveTo("Form11.Image1", 30, 30);
  EXPECT_EQ(ShownMenus(), std::vector<std::string>{"Form11"});
  EXPECT_TRUE(HighlightedMainItems().empty());
  EXPECT_EQ(Status(), "^_^您可以在这里设定或修改密码");  // the background writes no hint
}

// The menu opened at a new place moves the open submenu along with the next hover, and is never
// kept on the screen.
TEST_F(MainMenu, TheMenuOpensWhereThePointerIsEvenPastTheScreensEdge) {
  // 10500 by 6500 lies well inside no usual window, yet the corner is not clamped.
  OpenMenu(10500, 6500);
  EXPECT_EQ(Menu().Left(), Main().Left() + 10500);
  EXPECT_EQ(Menu().Top(), Main().Top() + 6500);
  drive->MoveTo("Form11.Label6");
  EXPECT_EQ(app->PasswordMenu().Left(), Menu().Left() + 1755);
}

// All 35 built-in pictures, and paths that must mark nothing.
class Marking : public MainMenu, public ::testing::WithParamInterface<std::string> {};

struct Collection {
  const char* form;
  const char* folder;
  int count;
};
// Form name, folder under the picture directory and picture count of each collection; the counts
// add up to 10 + 4 + 8 + 13 = 35.
constexpr Collection kCollections[] = {{"Form13", "flower", 10},
                                       {"Form14", "hill&water", 4},
                                       {"Form15", "animal", 8},
                                       {"Form16", "love", 13}};

// Numbers below 10 get a leading zero: k = 3 gives "\flower\03.jpg", and k = 13 gives
// "\love\13.jpg".
std::string PicturePath(const Collection& c, int k) {
  return std::string("\\") + c.folder + (k < 10 ? "\\0" : "\\") + std::to_string(k) + ".jpg";
}

TEST_F(MainMenu, EachBuiltInPictureMarksItsItemAndItsCollectionRed) {
  for (int c = 0; c < 4; ++c)
    for (int k = 1; k <= kCollections[c].count; ++k) {
      const std::string path = PicturePath(kCollections[c], k);
      SCOPED_TRACE(path);
      // The path is stored with surrounding spaces, and it must still mark, so the stored text is
      // trimmed before it is matched.
      Store().SetText(text::BackgroundPicture, "  " + path + " ");
      Do([&] { MarkCurrentBackground(*app); });
      for (int cc = 0; cc < 4; ++cc) {
        // Form12's Label1 to Label4 are the collection items in kCollections order; only the
        // picture's own collection and item turn red, and every other item keeps the idle text.
        EXPECT_EQ(ItemOf("Form12", cc + 1).ForeColor(), cc == c ? kRed : kIdleText) << cc;
        for (int kk = 1; kk <= kCollections[cc].count; ++kk)
          EXPECT_EQ(ItemOf(kCollections[cc].form, kk).ForeColor(),
                    cc == c && kk == k ? kRed : kIdleText)
              << kCollections[cc].form << kk;
      }
    }
}

TEST_P(Marking, APathThatIsNoBuiltInPictureChangesNoColour) {
  // Every item starts at a colour that no marking uses, so any item that the marking writes shows
  // up as changed.
  constexpr forms::Color kBefore = 0x123456;
  Do([&] {
    for (int cc = 0; cc < 4; ++cc) {
      ItemOf("Form12", cc + 1).ForeColor(kBefore);
      for (int kk = 1; kk <= kCollections[cc].count; ++kk)
        ItemOf(kCollections[cc].form, kk).ForeColor(kBefore);
    }
  });
  Store().SetText(text::BackgroundPicture, GetParam());
  Do([&] { MarkCurrentBackground(*app); });
  for (int cc = 0; cc < 4; ++cc) {
    EXPECT_EQ(ItemOf("Form12", cc + 1).ForeColor(), kBefore);
    for (int kk = 1; kk <= kCollections[cc].count; ++kk)
      EXPECT_EQ(ItemOf(kCollections[cc].form, kk).ForeColor(), kBefore);
  }
}

// Each path differs from a built-in one in a single way: case, missing zero padding, no leading
// backslash, unknown folder, a ".." step, a number beyond the collection's count, a different
// style of path, or nothing at all.
INSTANTIATE_TEST_SUITE_P(Paths, Marking,
                         ::testing::Values("\\FLOWER\\01.jpg", "\\flower\\01.JPG",
                                           "\\flower\\1.jpg", "flower\\01.jpg",
                                           "\\background\\01.jpg", "\\flower\\..\\flower\\01.jpg",
                                           "\\..\\bg\\flower\\01.jpg", "/etc/passwd",
                                           "\\love\\14.jpg", ""));

// A built-in path whose file is gone marks nothing either.
TEST_F(MainMenu, ABuiltInPathWithoutItsFileMarksNothing) {
  // The file under the bg directory is removed while the stored path stays valid in form, so only
  // the file's absence can stop the marking.
  std::filesystem::remove(folder.File("\\bg\\animal\\06.jpg"));
  Store().SetText(text::BackgroundPicture, "\\animal\\06.jpg");
  Do([&] { ItemOf("Form15", 6).ForeColor(kIdleText); });
  Do([&] { MarkCurrentBackground(*app); });
  EXPECT_EQ(ItemOf("Form15", 6).ForeColor(), kIdleText);
  EXPECT_EQ(ItemOf("Form12", 3).ForeColor(), kIdleText);
}

// The variants of an open collection change only that collection's item.
TEST_F(MainMenu, TheOpenCollectionVariantsColourOnlyTheirOwnItem) {
  // Each row stores a picture, calls the marking with an open-collection variant, and gives the
  // expected text colours of Form12's Label1 to Label4; for example, the fourth row expects red on
  // the flower item and the highlight on the love item.
  struct Row {
    const char* path;
    BackgroundMarking marking;
    std::array<forms::Color, 4> items;
  };
  const Row rows[] = {
      {"\\flower\\03.jpg",
       BackgroundMarking::FlowersOpen,
       {kHighlightText, kIdleText, kIdleText, kIdleText}},
      {"\\animal\\02.jpg", BackgroundMarking::FlowersOpen, {kIdleText, kIdleText, kRed, kIdleText}},
      {"\\animal\\02.jpg", BackgroundMarking::AnimalsOpen, {kIdleText, kIdleText, kRed, kIdleText}},
      {"\\flower\\03.jpg",
       BackgroundMarking::LoveOpen,
       {kRed, kIdleText, kIdleText, kHighlightText}},
      {"\\love\\13.jpg",
       BackgroundMarking::LandscapesOpen,
       {kIdleText, kHighlightText, kIdleText, kRed}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.path);
    Store().SetText(text::BackgroundPicture, r.path);
    Do([&] { MarkCurrentBackground(*app, r.marking); });
    for (int k = 0; k < 4; ++k) EXPECT_EQ(ItemOf("Form12", k + 1).ForeColor(), r.items[k]) << k;
  }
}

// The window-background hover marks the current picture after resetting the picture items.
TEST_F(MainMenu, TheWindowBackgroundHoverMarksTheCurrentPicture) {
  Store().SetText(text::BackgroundPicture, "\\flower\\03.jpg");
  // A stale highlight on another flower item must be cleared by the hover.
  Do([&] { HighlightMenuItem(ItemOf("Form13", 5)); });
  OpenMenu();
  drive->MoveTo("Form11.Label1");
  EXPECT_EQ(ItemOf("Form12", 1).ForeColor(), kRed);
  EXPECT_EQ(ItemOf("Form13", 3).ForeColor(), kRed);
  EXPECT_TRUE(Idle(ItemOf("Form13", 5)));
  // Hovering the window-background item opens only the collection list, not the flower menu
  // itself.
  EXPECT_FALSE(Shown(app->FlowerMenu()));
}

// The mini-mode item switches the refresh to the mini timer; at most one refresh timer is ever
// enabled, whichever timer ticks.
TEST_F(MainMenu, AtMostOneRefreshTimerRunsAcrossMiniMode) {
  orvenda::ui::MainMenu& m = Menu();
  const auto atMostOne = [&] {
    // Fails whenever both timers are enabled at the same moment of a check.
    EXPECT_FALSE(m.MiniRefreshTimer.PeekEnabled() && m.NormalRefreshTimer.PeekEnabled());
  };
  atMostOne();
  OpenMenu();
  // Label12 is the mini-mode item; clicking it hides the menu and the main window and shows the
  // mini window.
  drive->Click("Form11.Label12");
  EXPECT_FALSE(m.NormalRefreshTimer.PeekEnabled());
  EXPECT_TRUE(m.MiniRefreshTimer.PeekEnabled());
  EXPECT_FALSE(Shown(m));
  EXPECT_FALSE(Main().Peek().visible);
  EXPECT_TRUE(Shown(app->MiniWindow()));
  world.Advance(3000);
  atMostOne();
  EXPECT_TRUE(m.MiniRefreshTimer.PeekEnabled());
  // Leaving mini mode switches back, the mini timer first.
  Do([&] {
    m.MiniRefreshTimer.Enabled(false);
    m.NormalRefreshTimer.Enabled(true);
  });
  world.Advance(3000);
  atMostOne();
  EXPECT_TRUE(m.NormalRefreshTimer.PeekEnabled());
  // A tick of either timer switches the other off.
  Do([&] { m.MiniRefreshTimer.Enabled(true); });
  // Fire returns whether the timer ran, so the check that follows only means something if a tick
  // happened.
  ASSERT_TRUE(m.MiniRefreshTimer.Fire());
  atMostOne();
}

// The mini refresh shows this week's courses only, also when the option asks for all courses.
TEST_F(MainMenu, TheMiniRefreshPressesOnlyTheThisWeekFill) {
  orvenda::ui::CourseEditor& e = app->CourseEditor();
  int allCourses = 0, thisWeek = 0;
  // The original handlers are copied out before being replaced, so each counting wrapper can still
  // call them; calling the member from inside the new lambda would call the wrapper itself.
  auto all = e.FillGridAllCoursesButton.Click;
  auto week = e.FillGridThisWeekButton.Click;
  e.FillGridAllCoursesButton.Click = [&, all] {
    ++allCourses;
    all();
  };
  e.FillGridThisWeekButton.Click = [&, week] {
    ++thisWeek;
    week();
  };
  // The option asks for all courses, yet the count shows that only the this-week fill was pressed.
  Store().SetFlag(flag::ShowAllCourses, "1");
  Do([&] { Menu().MiniRefreshTimer.Enabled(true); });
  ASSERT_TRUE(Menu().MiniRefreshTimer.Fire());
  EXPECT_EQ(allCourses, 0);
  EXPECT_EQ(thisWeek, 1);
}

TEST_F(MainMenu, TheCountdownAndTimeReminderItemsOpenTheSettingsOverTheDisabledMainWindow) {
  struct Row {
    const char* item;
    const char* caption;
  };
  for (const Row& r :
       {Row{"Form11.Label2", "Orvenda--倒计时设置"}, Row{"Form11.Label3", "Orvenda--时间设置"}}) {
    SCOPED_TRACE(r.item);
    OpenMenu();
    drive->Click(r.item);
    EXPECT_TRUE(Shown(app->ReminderSettings()));
    EXPECT_EQ(app->ReminderSettings().Caption(), r.caption);
    EXPECT_TRUE(ShownMenus().empty());
    EXPECT_FALSE(Main().Enabled());
    // Each row closes the settings and re-enables the main window, so the second row starts from
    // the same state as the first.
    Do([&] {
      app->ReminderSettings().Unload();
      Main().Enabled(true);
    });
  }
}

TEST_F(MainMenu, TheMenuOptionsItemInReadOnlyModeOffersTheLoginKeepingTheLinksVisibility) {
  Store().SetFlag(flag::ModifyMode, "0");
  // The login window open in its uninstall layout: the forgot-password link hidden.
  Store().SetFlag(flag::PasswordSet, "1");
  // Answering yes to the uninstall question first opens the login in its uninstall layout.
  world.AnswerBox(vbYes, "卸载");
  OpenMenu();
  drive->Click("Form11.Label10");
  ASSERT_TRUE(Shown(app->AdminLogin()));
  EXPECT_TRUE(Main().Enabled());
  // The login item then reuses that open login window; the layout switches to login, but the
  // forgot-password link stays hidden as the uninstall layout left it.
  world.AnswerBox(desktop::vbOK, "请点击确定然后输入正确的密码");
  OpenMenu();
  drive->Click("Form11.Label4");
  orvenda::ui::AdminLogin& login = app->AdminLogin();
  EXPECT_TRUE(login.LoginNote.Visible());
  EXPECT_TRUE(login.LoginOkButton.Visible());
  EXPECT_FALSE(login.UninstallOkButton.Visible());
  EXPECT_FALSE(login.ForgotPasswordLink.Visible());
  EXPECT_FALSE(Main().Enabled());
  // No program may have been started along the way.
  EXPECT_TRUE(world.EffectsOf("start").empty());
}

TEST_F(MainMenu, TheReloginItemShowsTheLoginOverTheDisabledMainWindow) {
  Store().SetFlag(flag::MenuPasswordSet, "1");
  Store().SetFlag(flag::ModifyMode, "0");
  // Firing the state timer makes the menu pick up the new flags before it opens, so the relogin
  // item acts on them.
  ASSERT_TRUE(Menu().ReloginStateTimer.Fire());
  OpenMenu();
  drive->Click("Form11.Label7");
  EXPECT_TRUE(Shown(app->AdminLogin()));
  EXPECT_TRUE(app->AdminLogin().ForgotPasswordLink.Visible());
  EXPECT_FALSE(Main().Enabled());
  EXPECT_FALSE(Shown(Menu()));
  EXPECT_TRUE(Idle(Menu().ReloginItem));
}

TEST_F(MainMenu, TheHelpItemStartsTindrelByItsPathAndReportsAFailedStart) {
  OpenMenu();
  drive->Click("Form11.Label9");
  ASSERT_EQ(world.EffectsOf("start").size(), 1u);
  // The help program is started by its full path under the program's directory.
  EXPECT_EQ(world.EffectsOf("start")[0].detail, app->Path() + "\\Tindrel.exe");
  EXPECT_FALSE(Shown(Menu()));
  // With the file removed, the program shows a box naming it and keeps running.
  std::filesystem::remove(folder.File("\\Tindrel.exe"));
  world.AnswerBox(desktop::vbOK, "Tindrel.exe");
  OpenMenu();
  drive->Click("Form11.Label9");
  EXPECT_FALSE(app->Ended());
}

TEST_F(MainMenu, TheExitItemEndsTheProgramAndSavesTheStore) {
  Store().SetText(text::TimetableName, "退出前的名称");
  OpenMenu();
  drive->Click("Form11.Label11");
  EXPECT_TRUE(app->Ended());
  // The store file on disk holds the name set just before the exit, so the exit writes the store.
  EXPECT_EQ(FileItem("12text.dll", text::TimetableName), "退出前的名称");
}

// The uninstall item: the question, then the gate when a password is set (compared as stored),
// else the uninstaller with the store written first; a missing uninstaller only says so.
struct UninstallCase {
  const char* name;
  const char* passwordSet;
  int answer;
  bool uninstallerPresent;
  // What the click should lead to: nothing, the password login, a started uninstaller, or a box
  // naming the missing file.
  enum { Nothing, Gate, Started, Missing } outcome;
};
void PrintTo(const UninstallCase& c, std::ostream* os) { *os << c.name; }

class Uninstall : public MainMenu, public ::testing::WithParamInterface<UninstallCase> {
 protected:
  void BeforeStart() override {
    // Only the file's presence matters here; the file is written before the program starts.
    if (GetParam().uninstallerPresent) WriteFile(folder.File("\\Uninstall.exe"), "#!\n");
  }
};

TEST_P(Uninstall, FollowsTheAnswerThePasswordAndTheUninstallersPresence) {
  const UninstallCase& c = GetParam();
  Store().SetFlag(flag::PasswordSet, c.passwordSet);
  Store().SetText(text::TimetableName, "卸载前的名称");
  world.AnswerBox(c.answer, "您确实要卸载 Orvenda v1.23Kaldor吗？");
  if (c.outcome == UninstallCase::Missing) world.AnswerBox(desktop::vbOK, "Uninstall.exe");
  OpenMenu();
  drive->Click("Form11.Label10");
  // The first box shown is the uninstall question, and the test checks its style value as given.
  EXPECT_EQ(world.boxes.at(0).style, 308);
  EXPECT_TRUE(ShownMenus().empty());
  EXPECT_TRUE(Idle(Menu().UninstallItem));
  const bool started = c.outcome == UninstallCase::Started;
  EXPECT_EQ(app->Ended(), started);
  EXPECT_EQ(world.EffectsOf("start").size(), started ? 1u : 0u);
  if (started) {
    EXPECT_EQ(world.EffectsOf("start")[0].detail, app->Path() + "\\Uninstall.exe");
    EXPECT_EQ(FileItem("12text.dll", text::TimetableName), "卸载前的名称");
  }
  const bool gate = c.outcome == UninstallCase::Gate;
  EXPECT_EQ(Shown(app->AdminLogin()), gate);
  if (gate) {
    orvenda::ui::AdminLogin& login = app->AdminLogin();
    EXPECT_TRUE(login.UninstallNote.Visible());
    EXPECT_TRUE(login.UninstallOkButton.Visible());
    EXPECT_TRUE(login.PasswordCaption.Visible());
    EXPECT_FALSE(login.LoginNote.Visible());
    EXPECT_FALSE(login.ForgotPasswordLink.Visible());
    EXPECT_FALSE(login.LoginOkButton.Visible());
    EXPECT_TRUE(Main().Enabled());
  }
  // In every case without a start, the store is not written, so the file still lacks the name set
  // above.
  if (!started) {
    EXPECT_NE(FileItem("12text.dll", text::TimetableName), "卸载前的名称");
  }
}

// The password flag is compared without trimming: "" and " 1" both count as no password, and the
// uninstaller starts.
INSTANTIATE_TEST_SUITE_P(
    Cases, Uninstall,
    ::testing::Values(UninstallCase{"No", "0", vbNo, true, UninstallCase::Nothing},
                      UninstallCase{"PasswordGate", "1", vbYes, true, UninstallCase::Gate},
                      UninstallCase{"NoPassword", "0", vbYes, true, UninstallCase::Started},
                      UninstallCase{"EmptyPassword", "", vbYes, true, UninstallCase::Started},
                      UninstallCase{"BlankedPassword", " 1", vbYes, true, UninstallCase::Started},
                      UninstallCase{"Missing", "0", vbYes, false, UninstallCase::Missing}),
    [](const auto& info) { return std::string(info.param.name); });

// The about box: the three store lines as stored, the main window left enabled, one box however
// often it is chosen; its close button plays the click sound, its close box does not.
class AboutBoxTest : public MainMenu {
 protected:
  // The three store texts are written before the start; padding and inner spaces must reach the
  // captions unchanged.
  void BeforeStart() override {
    SetText(text::AboutDiskSpaceLine, " 安装需硬盘空间：9.9MB ");
    SetText(text::AboutMemoryLine, "运行占用最大物理内存： 1.0KB");
    SetText(text::AboutContactAddress, "someone@example.org");
  }
  orvenda::ui::AboutBox& Box() { return app->AboutBox(); }
};

TEST_F(AboutBoxTest, ShowsTheStoreLinesAsStoredAndLeavesTheMainWindowEnabled) {
  OpenMenu();
  drive->Click("Form11.Label8");
  ASSERT_TRUE(Shown(Box()));
  EXPECT_EQ(Box().DiskSpaceLine.Caption(), " 安装需硬盘空间：9.9MB ");
  EXPECT_EQ(Box().MemoryLine.Caption(), "运行占用最大物理内存： 1.0KB");
  EXPECT_EQ(Box().ContactAddress.Caption(), "someone@example.org");
  EXPECT_EQ(Box().Caption(), "关于Orvenda");
  EXPECT_TRUE(Main().Enabled());
  EXPECT_FALSE(Shown(Menu()));
  // Chosen again: the same box, its texts not read again.
  Store().SetText(text::AboutContactAddress, "changed@example.org");
  OpenMenu();
  drive->Click("Form11.Label8");
  EXPECT_EQ(Box().ContactAddress.Caption(), "someone@example.org");
  drive->MoveTo("Form9.Command1");
  EXPECT_EQ(Status(), "^_^单击关闭本窗口");
  drive->MoveTo("Form9.Label2", 100, 3800);  // where no line covers the frame
  EXPECT_EQ(Status(), "^_^您处在 有关Orvenda说明 区");
  // Key code 13 is Enter, which presses Command1 as the default button; this route plays the click
  // sound, while the close box below plays none.
  drive->Key("Form9.Command1", 13);  // Enter presses the default button
  EXPECT_FALSE(Box().IsLoaded());
  EXPECT_EQ(Sounds(), std::vector<std::string>{"\\Start.wav"});
}

TEST_F(AboutBoxTest, TheCloseBoxClosesWithoutASound) {
  OpenMenu();
  drive->Click("Form11.Label8");
  drive->CloseBox("Form9");
  EXPECT_FALSE(Box().IsLoaded());
  EXPECT_TRUE(Sounds().empty());
}

class ShortAboutStore : public AboutBoxTest {
 protected:
  void BeforeStart() override {
    // Cutting the store file to 46 lines leaves the disk-space text inside it and the memory and
    // contact texts beyond its end, as the expectations below show.
    auto texts = desktop::ReadLineList(folder.File("\\12text.dll"));
    texts.resize(46);
    desktop::WriteLineList(folder.File("\\12text.dll"), texts);
  }
};

TEST_F(ShortAboutStore, LinesBeyondTheStoreShowEmpty) {
  OpenMenu();
  drive->Click("Form11.Label8");
  EXPECT_NE(Box().DiskSpaceLine.Caption(), "");
  EXPECT_EQ(Box().MemoryLine.Caption(), "");
  EXPECT_EQ(Box().ContactAddress.Caption(), "");
}

}  // namespace
}  // namespace orvenda::test
