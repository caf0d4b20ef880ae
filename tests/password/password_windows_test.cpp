/*
 * Tests for the password submenu and its two dialogs, run against the whole program started with
 * no password set. Each test begins at the first window with the submenu loaded but hidden. The
 * tests then check the submenu's layout and idle items, the hover highlight and status text, and
 * the hiding of the picture submenus. They also check that closing a dialog gives the main window
 * back.
 */
#include "mainwindow/main_window.h"
#include "menus/animal_menu.h"
#include "menus/flower_menu.h"
#include "menus/landscape_menu.h"
#include "menus/love_menu.h"
#include "password/password_change.h"
#include "password/password_menu.h"
#include "password/password_setup.h"
#include "support/program_fixture.h"

namespace orvenda::test {
namespace {

// Both store flags are written before the run, so the main window's load already sees no password
// and enables only the add item.
class PasswordMenu : public RunningProgram {
 protected:
  void SetUp() override {
    SetFlag(orvenda::flag::PasswordSet, "0");
    SetFlag(orvenda::flag::CourseReminderOn, "0");
    RunToFirstWindow();
    ASSERT_TRUE(Shown(app->MainWindow()));
  }
  orvenda::ui::PasswordMenu& Menu() { return app->PasswordMenu(); }
  // Opens the submenu and the four picture submenus, as the menus would have left them.
  void OpenMenus() {
    Do([&] {
      for (forms::Form* f :
           std::initializer_list<forms::Form*>{&app->FlowerMenu(), &app->LandscapeMenu(),
                                               &app->AnimalMenu(), &app->LoveMenu(), &Menu()})
        f->Show();
    });
  }
  // Idle and Highlighted each require all four label properties at once, so a label left
  // half-restored fails both checks.
  static bool Idle(forms::Label& l) {
    return l.BackStyle() == 0 && l.BorderStyle() == 0 && l.BackColor() == 0 &&
           l.ForeColor() == 0x8000;
  }
  static bool Highlighted(forms::Label& l) {
    return l.BackStyle() == 1 && l.BorderStyle() == 1 && l.BackColor() == 0xC000 &&
           l.ForeColor() == 0xFFFF;
  }
};

TEST_F(PasswordMenu, IsCreatedHiddenAtStartWithItsTwoItemsIdle) {
  orvenda::ui::PasswordMenu& m = Menu();
  ASSERT_TRUE(m.IsLoaded());
  EXPECT_FALSE(m.Peek().visible);
  EXPECT_EQ(m.Peek().borderStyle, forms::BorderStyle::None);
  EXPECT_FALSE(m.Peek().showInTaskbar);
  EXPECT_EQ(m.ScaleWidth(), 1695);
  EXPECT_EQ(m.ScaleHeight(), 855);
  EXPECT_NE(m.SkinImage.Picture(), nullptr);  // the menus' skin
  EXPECT_EQ(m.SkinImage.Width(), 1695);
  EXPECT_EQ(m.SkinImage.Height(), 855);
  struct Item {
    forms::Label& label;
    const char* caption;
    const char* tip;
    float top;
  };
  for (const Item& i : {Item{m.AddPasswordItem, "  添加密码", "添加密码", 120},
                        Item{m.ChangePasswordItem, "  修改密码", "修改和取消密码", 480}}) {
    EXPECT_EQ(i.label.Caption(), i.caption);
    EXPECT_EQ(i.label.ToolTipText(), i.tip);
    EXPECT_EQ(i.label.Left(), 60);
    EXPECT_EQ(i.label.Top(), i.top);
    EXPECT_EQ(i.label.Width(), 1575);
    EXPECT_EQ(i.label.Height(), 255);
    EXPECT_EQ(i.label.Appearance(), forms::Appearance::Flat);
    EXPECT_EQ(i.label.Font().name, "宋体");
    EXPECT_EQ(i.label.Font().size, 10.5);
    EXPECT_TRUE(Idle(i.label));
  }
  // No password set: only the add item, as the main window's load synced them.
  EXPECT_TRUE(m.AddPasswordItem.Enabled());
  EXPECT_FALSE(m.ChangePasswordItem.Enabled());
}

TEST_F(PasswordMenu, PointingAtAnItemHighlightsItAndHidesThePictureSubmenus) {
  // The fixture leaves the change item disabled, and a disabled item ignores the pointer, so it is
  // enabled before the hover on Label2.
  Menu().ChangePasswordItem.Enabled(true);
  OpenMenus();
  // The highlight that follows shows that the driver's Label1 is the add item and Label2 the
  // change item.
  drive->MoveTo("Form17.Label1");
  EXPECT_EQ(app->MainWindow().StatusLine.Caption(), "^_^请您点击此处进行密码设置");
  EXPECT_TRUE(Highlighted(Menu().AddPasswordItem));
  EXPECT_TRUE(Idle(Menu().ChangePasswordItem));
  for (forms::Form* f : std::initializer_list<forms::Form*>{
           &app->FlowerMenu(), &app->LandscapeMenu(), &app->AnimalMenu(), &app->LoveMenu()})
    EXPECT_FALSE(f->Peek().visible) << f->Name();
  EXPECT_TRUE(Shown(Menu()));

  drive->MoveTo("Form17.Label2");
  EXPECT_EQ(app->MainWindow().StatusLine.Caption(), "^_^请您点击此处进行修改密码");
  EXPECT_TRUE(Idle(Menu().AddPasswordItem));
  EXPECT_TRUE(Highlighted(Menu().ChangePasswordItem));

  // The submenu's background changes nothing.
  drive->MoveTo("Form17.Image1", 30, 30);
  EXPECT_TRUE(Highlighted(Menu().ChangePasswordItem));
}

TEST_F(PasswordMenu, ADisabledItemTakesNoHover) {
  // The change item stays disabled here, so the hover must leave the status line, its colours and
  // the flower submenu untouched.
  OpenMenus();
  app->MainWindow().StatusLine.Caption("before");
  drive->MoveTo("Form17.Label2");
  EXPECT_EQ(app->MainWindow().StatusLine.Caption(), "before");
  EXPECT_TRUE(Idle(Menu().ChangePasswordItem));
  EXPECT_TRUE(Shown(app->FlowerMenu()));
}

// The set-up and change dialogs give the main window back however the program closes them.
TEST_F(PasswordMenu, ClosingTheDialogsEnablesTheMainWindow) {
  // Each dialog is shown and the main window disabled in one event, then unloaded in the next. Any
  // re-enabling therefore comes from the unload under that mode alone.
  for (int mode : {forms::vbFormCode, forms::vbAppWindows, forms::vbAppTaskManager}) {
    for (forms::Form* dialog :
         std::initializer_list<forms::Form*>{&app->PasswordSetup(), &app->PasswordChange()}) {
      SCOPED_TRACE(dialog->Name() + " " + std::to_string(mode));
      Do([&] {
        dialog->Show();
        app->MainWindow().Enabled(false);
      });
      Do([&] { EXPECT_TRUE(dialog->Unload(mode)); });
      EXPECT_FALSE(dialog->IsLoaded());
      EXPECT_TRUE(app->MainWindow().Peek().enabled);
    }
  }
}

// The set-up dialog has no control box; the user's keyboard close is refused rather than
// leaving the main window disabled behind it.
TEST_F(PasswordMenu, TheSetUpDialogRefusesTheUsersClose) {
  Do([&] {
    app->PasswordSetup().Show();
    app->MainWindow().Enabled(false);
  });
  // The control-menu close mode stands for the user's own close: the dialog stays up and the main
  // window stays disabled behind it.
  app->PasswordSetup().RequestClose(forms::vbFormControlMenu);
  EXPECT_TRUE(Shown(app->PasswordSetup()));
  EXPECT_FALSE(app->MainWindow().Peek().enabled);
}

}  // namespace
}  // namespace orvenda::test
