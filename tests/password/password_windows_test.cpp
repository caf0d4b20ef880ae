#include "mainwindow/form1.h"
#include "menus/form13.h"
#include "menus/form14.h"
#include "menus/form15.h"
#include "menus/form16.h"
#include "password/form17.h"
#include "password/form4.h"
#include "password/form6.h"
#include "support/program_fixture.h"

namespace orvenda::test {
namespace {

class PasswordMenu : public RunningProgram {
 protected:
  void SetUp() override {
    SetFlag(orvenda::flag::PasswordSet, "0");
    SetFlag(orvenda::flag::CourseReminderOn, "0");
    RunToFirstWindow();
    ASSERT_TRUE(Shown(app->Form1()));
  }
  orvenda::ui::Form17& Menu() { return app->Form17(); }
  // Opens the submenu and the four picture submenus, as the menus would have left them.
  void OpenMenus() {
    Do([&] {
      for (forms::Form* f : std::initializer_list<forms::Form*>{
               &app->Form13(), &app->Form14(), &app->Form15(), &app->Form16(), &Menu()})
        f->Show();
    });
  }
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
  orvenda::ui::Form17& m = Menu();
  ASSERT_TRUE(m.IsLoaded());
  EXPECT_FALSE(m.Peek().visible);
  EXPECT_EQ(m.Peek().borderStyle, forms::BorderStyle::None);
  EXPECT_FALSE(m.Peek().showInTaskbar);
  EXPECT_EQ(m.ScaleWidth(), 1695);
  EXPECT_EQ(m.ScaleHeight(), 855);
  EXPECT_NE(m.Image1.Picture(), nullptr);  // the menus' skin
  EXPECT_EQ(m.Image1.Width(), 1695);
  EXPECT_EQ(m.Image1.Height(), 855);
  struct Item {
    forms::Label& label;
    const char* caption;
    const char* tip;
    float top;
  };
  for (const Item& i : {Item{m.Label1, "  添加密码", "添加密码", 120},
                        Item{m.Label2, "  修改密码", "修改和取消密码", 480}}) {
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
  EXPECT_TRUE(m.Label1.Enabled());
  EXPECT_FALSE(m.Label2.Enabled());
}

TEST_F(PasswordMenu, PointingAtAnItemHighlightsItAndHidesThePictureSubmenus) {
  Menu().Label2.Enabled(true);
  OpenMenus();
  drive->MoveTo("Form17.Label1");
  EXPECT_EQ(app->Form1().Label53.Caption(), "^_^请您点击此处进行密码设置");
  EXPECT_TRUE(Highlighted(Menu().Label1));
  EXPECT_TRUE(Idle(Menu().Label2));
  for (forms::Form* f : std::initializer_list<forms::Form*>{&app->Form13(), &app->Form14(),
                                                            &app->Form15(), &app->Form16()})
    EXPECT_FALSE(f->Peek().visible) << f->Name();
  EXPECT_TRUE(Shown(Menu()));

  drive->MoveTo("Form17.Label2");
  EXPECT_EQ(app->Form1().Label53.Caption(), "^_^请您点击此处进行修改密码");
  EXPECT_TRUE(Idle(Menu().Label1));
  EXPECT_TRUE(Highlighted(Menu().Label2));

  // The submenu's background changes nothing.
  drive->MoveTo("Form17.Image1", 30, 30);
  EXPECT_TRUE(Highlighted(Menu().Label2));
}

TEST_F(PasswordMenu, ADisabledItemTakesNoHover) {
  OpenMenus();
  app->Form1().Label53.Caption("before");
  drive->MoveTo("Form17.Label2");
  EXPECT_EQ(app->Form1().Label53.Caption(), "before");
  EXPECT_TRUE(Idle(Menu().Label2));
  EXPECT_TRUE(Shown(app->Form13()));
}

// The set-up and change dialogs give the main window back however the program closes them.
TEST_F(PasswordMenu, ClosingTheDialogsEnablesTheMainWindow) {
  for (int mode : {forms::vbFormCode, forms::vbAppWindows, forms::vbAppTaskManager}) {
    for (forms::Form* dialog : std::initializer_list<forms::Form*>{&app->Form4(), &app->Form6()}) {
      SCOPED_TRACE(dialog->Name() + " " + std::to_string(mode));
      Do([&] {
        dialog->Show();
        app->Form1().Enabled(false);
      });
      Do([&] { EXPECT_TRUE(dialog->Unload(mode)); });
      EXPECT_FALSE(dialog->IsLoaded());
      EXPECT_TRUE(app->Form1().Peek().enabled);
    }
  }
}

// The set-up dialog has no control box; the user's keyboard close is refused rather than
// leaving the main window disabled behind it.
TEST_F(PasswordMenu, TheSetUpDialogRefusesTheUsersClose) {
  Do([&] {
    app->Form4().Show();
    app->Form1().Enabled(false);
  });
  app->Form4().RequestClose(forms::vbFormControlMenu);
  EXPECT_TRUE(Shown(app->Form4()));
  EXPECT_FALSE(app->Form1().Peek().enabled);
}

}  // namespace
}  // namespace orvenda::test
