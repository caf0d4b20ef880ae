/*
 * Builds the main window: the constructor gathers its numbered labels and timers into indexed
 * arrays and binds the handlers, and Design lays out every control. The timetable has seven
 * weekday columns and five period rows, and cell index 5 * d + p picks both a subject cell and the
 * week-range line under it. Design reaches cells, lines, countdown labels and due-check timers
 * only through the arrays, so they must be filled before Design runs.
 */
#include "mainwindow/form1.h"

#include "timetable/grid.h"

namespace orvenda::ui {

using namespace forms;

namespace {
// Period captions in row order; PeriodHeader p shows kPeriods[p], and its tooltip adds "节", e.g.
// "3--4节" for p = 1.
constexpr const char* kPeriods[] = {"1--2", "3--4", "5--6", "7--8", "9--10"};
constexpr const char* kWeekdays[] = {"周一", "周二", "周三", "周四", "周五", "周六", "周日"};
// Pictures stored with the window.
constexpr const char* kGridPointer = "\\cur&ico\\H_POINT.cur";  // two colours, hot spot (6, 0)
constexpr const char* kFramePointer = "\\cur&ico\\point.cur";   // sixteen colours, hot spot (12, 1)
constexpr const char* kIconPicture = "\\icons\\Orvenda.ico";
constexpr const char* kTitleStripPicture = "\\icons\\titlestrip.jpg";
}  // namespace

// Every accessor dereferences one of the arrays, which start null, so they are filled here before
// BindHandlers and before any accessor is used.
Form1::Form1(App& app) : Window(app, "Form1") {
  // Cell i is Label(i + 1): Wednesday (d = 2) in period "7--8" (p = 3) is i = 13, Label14.
  forms::Label* cells[] = {&Label1,  &Label2,  &Label3,  &Label4,  &Label5,  &Label6,  &Label7,
                           &Label8,  &Label9,  &Label10, &Label11, &Label12, &Label13, &Label14,
                           &Label15, &Label16, &Label17, &Label18, &Label19, &Label20, &Label21,
                           &Label22, &Label23, &Label24, &Label25, &Label26, &Label27, &Label28,
                           &Label29, &Label30, &Label31, &Label32, &Label33, &Label34, &Label35};
  // Week-range line i is Label(54 + i), the line under cell i: i = 13 gives Label67, and i = 34
  // gives Label88.
  forms::Label* lines[] = {&Label54, &Label55, &Label56, &Label57, &Label58, &Label59, &Label60,
                           &Label61, &Label62, &Label63, &Label64, &Label65, &Label66, &Label67,
                           &Label68, &Label69, &Label70, &Label71, &Label72, &Label73, &Label74,
                           &Label75, &Label76, &Label77, &Label78, &Label79, &Label80, &Label81,
                           &Label82, &Label83, &Label84, &Label85, &Label86, &Label87, &Label88};
  for (int i = 0; i < 35; ++i) {
    gridCells_[i] = cells[i];
    weekRangeLines_[i] = lines[i];
  }
  periodTimeCells_ = {&Label36, &Label37, &Label38, &Label39, &Label40};
  periodHeaders_ = {&Label54o, &Label55o, &Label56o, &Label57o, &Label58o};
  weekdayHeaders_ = {&Label36o, &Label37o, &Label38o, &Label39o, &Label40o, &Label41o, &Label42o};
  // Three labels per countdown in row order; CountdownLabel(c, k) reads index (c - 1) * 3 + k, so
  // countdown 2's middle label (k = 1) is index 4, Label47.
  countdownLabels_ = {&Label43, &Label44, &Label45, &Label46, &Label47,
                      &Label48, &Label49, &Label50, &Label51};
  dueChecks_ = {&Timer2, &Timer3, &Timer4, &Timer5, &Timer6, &Timer7};
  // Command1 is placed hidden in Design; its Click runs AnnotateWeekRanges on the owning app and
  // is bound here rather than in BindHandlers.
  Command1.Click = [this] { AnnotateWeekRanges(this->app()); };
  BindHandlers();
}

void Form1::Design() {
  // Borderless with no control box or buttons, so the title strip and the labels "-" (Label91) and
  // "×" (Label52) take the frame's place.
  DesignWindow({.caption = kTitle,
                .width = 10815,
                .height = 7215,
                .borderStyle = BorderStyle::None,
                .controlBox = false,
                .minButton = false,
                .maxButton = false,
                .showInTaskbar = true,
                .startUpPosition = StartUpPosition::CenterScreen,
                .icon = kIconPicture});
  // From the front to the back.
  // clang-format off
  Place(Shape2, {.left = 0, .top = 0, .width = 10815, .height = 7215, .shape = ShapeKind::Rectangle, .borderColor = 0xFFC0C0});
  // Shape1's rounded frame, from (960, 1320) to (10215, 5175), surrounds the grid, whose rules end
  // at x 10200 and y 5160.
  Place(Shape1, {.left = 960, .top = 1320, .width = 9255, .height = 3855, .shape = ShapeKind::RoundedRectangle, .borderColor = 0xFF});
  Place(Label95, {.left = 7560, .top = 360, .width = 1020, .height = 210, .caption = "fffffffffff", .visible = false, .foreColor = 0xFFFF, .backColor = 0xC000, .backStyle = 1, .borderStyle = 1, .appearance = Appearance::Flat, .autoSize = true});
  // Label94 and Label93 are transparent strips 255 wide down the right and left edges, from 240 to
  // 6975, between the title strip and the bottom bars.
  Place(Label94, {.left = 10560, .top = 240, .width = 255, .height = 6735, .backStyle = 0});
  Place(Label93, {.left = 0, .top = 240, .width = 255, .height = 6735, .backStyle = 0});
  Place(Image2, {.left = 0, .top = 0, .width = 255, .height = 255, .picture = kIconPicture, .stretch = true});
  Place(Label92, {.left = 5295, .top = 720, .width = 105, .height = 180, .foreColor = 0xC0C000, .backStyle = 0, .alignment = Alignment::Center, .autoSize = true, .toolTip = "课程表名称"});
  Place(Label53, {.left = 0, .top = 6960, .width = 6735, .height = 255, .foreColor = 0x8000, .backColor = syscolor::MenuBar, .backStyle = 1, .borderStyle = 1, .appearance = Appearance::Flat});
  // The minimise label sits left of the close label at 10440; its tooltip says a double click
  // restores.
  Place(Label91, {.left = 9960, .top = 30, .width = 255, .height = 255, .caption = "-", .foreColor = 0xC0C000, .backStyle = 0, .appearance = Appearance::Flat, .alignment = Alignment::Center, .fontName = "黑体", .fontSize = 15, .fontBold = true, .toolTip = "最小化,还原请双击", .mousePointer = MousePointer::Custom, .mouseIcon = kFramePointer});
  Place(Label52, {.left = 10440, .top = 15, .width = 255, .height = 255, .caption = "×", .foreColor = 0xC0C000, .backStyle = 0, .appearance = Appearance::Flat, .alignment = Alignment::Center, .fontName = "黑体", .fontSize = 14.25, .fontBold = true, .toolTip = "关闭Orvenda", .mouseIcon = kFramePointer});
  Place(Label90, {.left = 240, .top = 45, .width = 4935, .height = 255, .caption = "Orvenda v1.23(Kaldor)", .foreColor = 0xFF00, .backStyle = 0, .toolTip = "请单击左键拖动"});
  for (int d = 0; d < 7; ++d)
    for (int p = 0; p < 5; ++p) {
      // Each week-range line sits 240 below its cell: for p = 2 the cell's top is 2280 + 1200 =
      // 3480 and the line's 3720.
      const float left = 3480 + 960 * d;
      Place(WeekRangeLine(5 * d + p), {.left = left, .top = 2520.0f + 600 * p, .width = 975, .height = 255, .backStyle = 0, .alignment = Alignment::Center});
    }
  for (int c = 1; c <= 3; ++c) {
    // Countdown rows are 360 apart, at 5280, 5640 and 6000; each holds a right-aligned text ending
    // at 5775, a centred number from 5760 and a left-aligned text from 6120, wider on row 3.
    const float top = 5280.0f + 360 * (c - 1);
    Place(CountdownLabel(c, 0), {.left = 3600, .top = top, .width = 2175, .height = 255, .foreColor = 0x808000, .backStyle = 0, .alignment = Alignment::Right, .fontName = "宋体", .fontSize = 12});
    Place(CountdownLabel(c, 1), {.left = 5760, .top = top, .width = 375, .height = 255, .foreColor = 0x80FF, .backStyle = 0, .alignment = Alignment::Center, .fontName = "宋体", .fontSize = 12});
    Place(CountdownLabel(c, 2), {.left = 6120, .top = top, .width = c == 3 ? 735.0f : 615.0f, .height = 255, .foreColor = 0x808000, .backStyle = 0, .alignment = Alignment::Left, .fontName = "宋体", .fontSize = 12});
  }
  // Columns are 960 apart but cells 975 wide, so neighbours overlap by 15; the Sunday cell (d = 6)
  // runs from 9240 to 10215.
  for (int d = 0; d < 7; ++d)
    for (int p = 0; p < 5; ++p)
      Place(GridCell(5 * d + p), {.left = 3480.0f + 960 * d, .top = 2280.0f + 600 * p, .width = 975, .height = 255, .backStyle = 0, .alignment = Alignment::Center, .mouseIcon = kGridPointer});
  // Label, Label41, Labelo, Label42 and Labeloo read left to right as one sentence along top 1080,
  // the two magenta numbers between the captions and both taking the grid pointer.
  Place(Label, {.left = 6960, .top = 1080, .width = 1335, .height = 255, .caption = "本周是本学期共", .foreColor = 0x808000, .backStyle = 0});
  Place(Label41, {.left = 8280, .top = 1080, .width = 375, .height = 255, .foreColor = 0xFF00FF, .backStyle = 0, .alignment = Alignment::Center, .mousePointer = MousePointer::Custom, .mouseIcon = kGridPointer});
  Place(Labelo, {.left = 8760, .top = 1080, .width = 615, .height = 255, .caption = "周中第", .foreColor = 0x808000, .backStyle = 0});
  Place(Label42, {.left = 9360, .top = 1080, .width = 375, .height = 255, .foreColor = 0xFF00FF, .backStyle = 0, .alignment = Alignment::Center, .mousePointer = MousePointer::Custom, .mouseIcon = kGridPointer});
  Place(Labeloo, {.left = 9840, .top = 1080, .width = 255, .height = 255, .caption = "周", .foreColor = 0x808000, .backStyle = 0});
  Place(Label62o, {.left = 2880, .top = 1680, .width = 495, .height = 255, .caption = "星期", .foreColor = 0xFF0000, .backStyle = 0, .alignment = Alignment::Center});
  Place(Label63o, {.left = 1320, .top = 1800, .width = 735, .height = 255, .caption = "时间", .foreColor = 0xFF0000, .backStyle = 0, .alignment = Alignment::Center});
  // Line19 is the corner diagonal from (1200, 1440) to the grid's top-left at (3480, 2160),
  // between the "星期" and "时间" captions.
  Place(Line19, {.borderColor = 0xFF80FF, .x1 = 1200, .y1 = 1440, .x2 = 3480, .y2 = 2160});
  // The day-part captions sit beside their periods: 上午 at 2640 between the first two period rows
  // (2400, 3000), 下午 at 3840 between the third and fourth, 晚上 at 4800 on the fifth.
  Place(Label59o, {.left = 960, .top = 2640, .width = 495, .height = 255, .caption = "上午", .foreColor = 0xFF0000, .backStyle = 0, .alignment = Alignment::Center});
  Place(Label60o, {.left = 960, .top = 3840, .width = 495, .height = 255, .caption = "下午", .foreColor = 0xFF0000, .backStyle = 0, .alignment = Alignment::Center});
  Place(Label61o, {.left = 1080, .top = 4800, .width = 375, .height = 255, .caption = "晚上", .foreColor = 0xFF0000, .backStyle = 0});
  // Headers and time cells sit at 2400 + 600 * p, between their row's cells (2280 + 600 * p) and
  // week-range lines (2520 + 600 * p).
  for (int p = 0; p < 5; ++p) {
    Place(PeriodHeader(p), {.left = 1440, .top = 2400.0f + 600 * p, .width = 735, .height = 255, .caption = kPeriods[p], .foreColor = 0xFF0000, .backStyle = 0, .alignment = Alignment::Center, .toolTip = std::string(kPeriods[p]) + "节"});
    Place(PeriodTimeCell(p), {.left = 2160, .top = 2400.0f + 600 * p, .width = 1335, .height = 255, .backStyle = 0, .alignment = Alignment::Center, .mouseIcon = kGridPointer});
  }
  for (int d = 0; d < 7; ++d)
    Place(WeekdayHeader(d), {.left = 3600.0f + 960 * d, .top = 1680, .width = 735, .height = 255, .caption = kWeekdays[d], .foreColor = 0xFF0000, .backStyle = 0, .alignment = Alignment::Center});
  Place(Line18, {.borderColor = 0xFF80FF, .x1 = 2160, .y1 = 2160, .x2 = 2160, .y2 = 5160});
  Place(Line17, {.borderColor = 0xFF80FF, .x1 = 1440, .y1 = 2160, .x2 = 1440, .y2 = 5160});
  forms::Line* columns[] = {&Line9, &Line10, &Line11, &Line12, &Line13, &Line14, &Line15};
  for (int k = 0; k < 7; ++k) {
    // One rule on the left edge of each weekday column, 3480 to 9240, running from the frame's top
    // at 1320.
    const float x = 3480.0f + 960 * k;
    Place(*columns[k], {.borderColor = 0xFF80FF, .x1 = x, .y1 = 1320, .x2 = x, .y2 = 5160});
  }
  forms::Line* rows[] = {&Line2, &Line3, &Line4, &Line5, &Line6};
  for (int k = 0; k < 5; ++k) {
    const float y = 2160.0f + 600 * k;
    // Rules at 2160, 2760, 3360, 3960 and 4560; the even ones (k 0, 2, 4) start at 960 and cross
    // the day-part column, the odd ones start at 1440.
    Place(*rows[k], {.borderColor = 0xFF80FF, .x1 = k % 2 == 0 ? 960.0f : 1440.0f, .y1 = y, .x2 = 10200, .y2 = y});
  }
  Place(Image1, {.left = 0, .top = 240, .width = 10815, .height = 6735, .toolTip = "^_^欢迎使用 Orvenda v1.23,请您点击右键查看其功能\r\n", .stretch = true});
  Place(Label89, {.left = 6720, .top = 6960, .width = 4095, .height = 255, .foreColor = 0xFF00FF, .backColor = syscolor::MenuBar, .backStyle = 1, .borderStyle = 1, .appearance = Appearance::Flat});
  Place(Image4, {.left = 0, .top = 0, .width = 10815, .height = 255, .picture = kTitleStripPicture, .stretch = true});
  // clang-format on
  // Never visible.
  for (ComboBox* c : {&Combo1, &Combo2, &Combo3, &Combo4, &Combo5, &Combo6, &Combo7, &Combo8})
    Place(*c, {.visible = false});
  Place(Command1, {.visible = false});
  // Timer1 alone starts enabled, ticking every 1000 ms; the six due checks start disabled at the
  // same interval.
  Place(Timer1, {.enabled = true, .interval = 1000});
  for (forms::Timer* t : dueChecks_) Place(*t, {.enabled = false, .interval = 1000});
}

}  // namespace orvenda::ui
