/*
 * Builds a demonstration scene from two forms, a borderless window and a fixed-border dialog,
 * owned by a small program object. Each form declares its controls as members, lays them out in
 * its Design override with designated-initializer property sets, and selects a list entry in
 * Form_Load. DemoScene shows both forms in one dispatched step. It returns them as shots with
 * their PNG names, and the program itself as the object that keeps the forms alive while they are
 * rendered.
 */
#include "demo.h"

#include "forms/control.h"
#include "forms/program.h"

namespace orvenda::screenshot {

namespace {

using namespace forms;

// The borderless window over a background picture: five labels in different styles, a plain and a
// masked text box, a combo box, a check box and a default command button.
class DemoWindow : public Form {
 public:
  explicit DemoWindow(Program& p) : Form(p, "Demo") {}
  // Each control takes its form and a name when it is built; as members they are constructed after
  // the Form base and live exactly as long as the window.
  Label Title{*this, "Title"};
  Label Note{*this, "Note"};
  Label Flat{*this, "Flat"};
  Label Sunken{*this, "Sunken"};
  Label Link{*this, "Link"};
  Label Disabled{*this, "Disabled"};
  TextBox Text1{*this, "Text1"};
  TextBox Password{*this, "Password"};
  ComboBox Combo1{*this, "Combo1"};
  CheckBox Check1{*this, "Check1"};
  CommandButton Command1{*this, "Command1"};

 protected:
  void Design() override {
    DesignWindow({.caption = "Orvenda v1.23",
                  .width = 7200,
                  .height = 4800,
                  .borderStyle = BorderStyle::None,
                  .backColor = RGB(250, 245, 230),
                  .picture = "\\bg\\flower\\01.jpg"});
    // Title starts at 240 and is 6720 wide, so on the 7200-wide window it leaves 240 on each side:
    // 240 + 6720 + 240 = 7200.
    Place(Title, {.left = 240,
                  .top = 180,
                  .width = 6720,
                  .height = 480,
                  .caption = "我的课程表",
                  .foreColor = RGB(128, 0, 64),
                  .backStyle = 0,
                  .alignment = Alignment::Center,
                  .fontName = "黑体",
                  .fontSize = 18,
                  .fontBold = true});
    // The three labels on this row share top 780 and height 720. Note spans 240 to 3480, Flat 3720
    // to 5220 and Sunken 5460 to 6960, which leaves gaps of 240 and a right margin of 240.
    Place(Note, {.left = 240,
                 .top = 780,
                 .width = 3240,
                 .height = 720,
                 .caption = "^_^ 今天是星期一\r\n第1周 (单周)",
                 .foreColor = RGB(0, 0, 0),
                 .backColor = RGB(255, 255, 200),
                 .backStyle = 1,
                 .borderStyle = 1,
                 .appearance = Appearance::Flat});
    Place(Flat, {.left = 3720,
                 .top = 780,
                 .width = 1500,
                 .height = 720,
                 .caption = "1--2\n高等数学",
                 .foreColor = RGB(255, 255, 255),
                 .backColor = RGB(0, 96, 160),
                 .backStyle = 1,
                 .borderStyle = 1,
                 .appearance = Appearance::Flat,
                 .alignment = Alignment::Center});
    // Unlike Note and Flat, Sunken sets no appearance and so keeps the label's default one.
    Place(Sunken, {.left = 5460,
                   .top = 780,
                   .width = 1500,
                   .height = 720,
                   .caption = "3--4\n大学英语",
                   .foreColor = RGB(0, 0, 128),
                   .backColor = RGB(220, 240, 220),
                   .backStyle = 1,
                   .borderStyle = 1,
                   .alignment = Alignment::Center,
                   .fontName = "幼圆",
                   .fontSize = 10.5});
    Place(Link, {.left = 240,
                 .top = 1680,
                 .width = 1800,
                 .height = 255,
                 .caption = "帮助",
                 .foreColor = RGB(255, 0, 0),
                 .backStyle = 0,
                 .fontUnderline = true});
    Place(Disabled, {.left = 2160,
                     .top = 1680,
                     .width = 2400,
                     .height = 255,
                     .caption = "暂不可用的选项",
                     .enabled = false,
                     .backStyle = 0});
    // The tab indices 0 to 4 run over Text1, Password, Combo1, Check1 and Command1 in that order;
    // the labels take none.
    Place(Text1, {.left = 240,
                  .top = 2160,
                  .width = 3240,
                  .height = 330,
                  .text = "线性代数",
                  .tabIndex = 0});
    Place(Password, {.left = 3720,
                     .top = 2160,
                     .width = 3240,
                     .height = 330,
                     .text = "secret",
                     .tabIndex = 1,
                     .passwordChar = "*"});
    // Form_Load later picks index 1, the second of these three items.
    Place(Combo1, {.left = 240,
                   .top = 2760,
                   .width = 3240,
                   .height = 300,
                   .tabIndex = 2,
                   .items = std::vector<std::string>{"星期一", "星期二", "星期三"}});
    Place(Check1, {.left = 3720,
                   .top = 2760,
                   .width = 3240,
                   .height = 300,
                   .caption = "隐藏不在周次内的课程",
                   .backStyle = 0,
                   .tabIndex = 3,
                   .value = 1});
    // Command1 is the only control with isDefault set. Its right edge is 5160 + 1800 = 6960 and
    // its bottom is 3960 + 480 = 4440, inside the 7200 by 4800 window.
    Place(Command1, {.left = 5160,
                     .top = 3960,
                     .width = 1800,
                     .height = 480,
                     .caption = "确定(&O)",
                     .tabIndex = 4,
                     .isDefault = true});
  }
  void Form_Load() override { Combo1.ListIndex(1); }
};

// The dialog: a frame holding two option buttons and a label, a list box, a horizontal scroll bar,
// two shapes and a line.
class DemoDialog : public Form {
 public:
  explicit DemoDialog(Program& p) : Form(p, "DemoDialog") {}
  Frame Frame1{*this, "Frame1"};
  OptionButton Option1{*this, "Option1"};
  OptionButton Option2{*this, "Option2"};
  Label Inside{*this, "Inside"};
  ListBox List1{*this, "List1"};
  HScrollBar HS1{*this, "HS1"};
  Shape Shape1{*this, "Shape1"};
  Shape Shape2{*this, "Shape2"};
  Line Line1{*this, "Line1"};

 protected:
  void Design() override {
    DesignWindow({.caption = "课程属性",
                  .width = 6000,
                  .height = 4200,
                  .borderStyle = BorderStyle::FixedSingle,
                  .minButton = true,
                  .maxButton = false});
    // Frame1 is placed before the three controls that take &Frame1 as their container.
    Place(Frame1, {.left = 120, .top = 120, .width = 2760, .height = 1680, .caption = "显示"});
    // Option1 and Option2 share Frame1, and only Option1 sets value = 1.
    Place(Option1, {.left = 240,
                    .top = 360,
                    .width = 2400,
                    .height = 255,
                    .caption = "单周",
                    .value = 1,
                    .container = &Frame1});
    Place(Option2, {.left = 240,
                    .top = 720,
                    .width = 2400,
                    .height = 255,
                    .caption = "双周",
                    .container = &Frame1});
    Place(Inside, {.left = 240,
                   .top = 1140,
                   .width = 2400,
                   .height = 420,
                   .caption = "第 1 周至第 18 周",
                   .foreColor = RGB(0, 0, 255),
                   .backStyle = 0,
                   .container = &Frame1});
    Place(List1, {.left = 3000,
                  .top = 180,
                  .width = 2760,
                  .height = 1620,
                  .items = std::vector<std::string>{"1--2", "3--4", "5--6", "7--8", "9--10"}});
    // The bar runs from 1 to 18 and starts at 3; it moves 1 per small change and 3 per large
    // change.
    Place(HS1, {.left = 120,
                .top = 2040,
                .width = 5640,
                .height = 255,
                .value = 3,
                .min = 1,
                .max = 18,
                .smallChange = 1,
                .largeChange = 3});
    Place(Shape1, {.left = 240,
                   .top = 2520,
                   .width = 1800,
                   .height = 900,
                   .shape = ShapeKind::RoundedRectangle,
                   .borderColor = RGB(0, 128, 0),
                   .borderWidth = 2,
                   .fillStyle = 0,
                   .fillColor = RGB(200, 255, 200)});
    Place(Shape2, {.left = 2280,
                   .top = 2520,
                   .width = 1200,
                   .height = 900,
                   .shape = ShapeKind::Oval,
                   .borderColor = RGB(200, 0, 0),
                   .fillStyle = 6,
                   .fillColor = RGB(255, 128, 128)});
    // Line1 takes end points instead of a box. It runs from (3720, 2520) to (5640, 3420), so its
    // top and bottom match those of the shapes, 2520 and 2520 + 900.
    Place(Line1, {.borderColor = RGB(0, 0, 160),
                  .borderWidth = 2,
                  .x1 = 3720,
                  .y1 = 2520,
                  .x2 = 5640,
                  .y2 = 3420});
  }
  // Index 2 selects the third entry of List1, "5--6".
  void Form_Load() override { List1.ListIndex(2); }
};

// The program owns both forms as members; they are built after the Program base, in declaration
// order, and each takes *this.
class DemoProgram : public Program {
 public:
  DemoProgram(headless::Session& desk) : Program("Orvenda", desk), window(*this), dialog(*this) {
    SetFolderText(desk.ProgramFolderText());
  }
  DemoWindow window;
  DemoDialog dialog;
};

}  // namespace

// The shared pointer to the program becomes the scene's keepAlive, so the raw form pointers in the
// shots stay valid until RenderScene is done with them.
Scene DemoScene(headless::VirtualDesktop&, headless::Session& desk) {
  auto program = std::make_shared<DemoProgram>(desk);
  // Both Show calls run within one dispatched step labelled "Demo.Show".
  program->Dispatch("Demo.Show", [&] {
    program->window.Show();
    program->dialog.Show();
  });
  return {program, {{&program->window, "demo-window.png"}, {&program->dialog, "demo-dialog.png"}}};
}

}  // namespace orvenda::screenshot
