/*
 * Lays out the main window's timetable and wires it at construction. The constructor binds the
 * hidden Command1 button's click to AnnotateWeekRanges, then binds the window's own handlers.
 * Design sets the borderless window's properties, then places every control front to back at fixed
 * positions in the window's units. The grid is a block of 7 weekdays by 5 periods in which weekday
 * d and period p share one index, 5 * d + p, across the subject cells and their week-range lines.
 * Columns advance by 960 and rows by 600.
 */
#include "mainwindow/main_window.h"

#include "timetable/grid.h"

namespace orvenda::ui {

using namespace forms;

namespace {
// Indexed by period 0 to 4; each string also forms its header's tooltip, so period 0 gets "1--2节".
constexpr const char* kPeriods[] = {"1--2", "3--4", "5--6", "7--8", "9--10"};
// Indexed by weekday 0 (Monday) to 6 (Sunday), matching WeekdayHeader d.
constexpr const char* kWeekdays[] = {"周一", "周二", "周三", "周四", "周五", "周六", "周日"};
// Pictures stored with the window. The pointers are 32 x 32 hands with a raised index finger:
// the grid's labels and the week numbers a two-colour one with the fingertip at (6, 0), the
// minimise and close labels a sixteen-colour one with the fingertip at (12, 1).
constexpr const char* kGridPointer = "\\cur&ico\\GRIDHAND.cur";
constexpr const char* kFramePointer = "\\cur&ico\\point.cur";
constexpr const char* kIconPicture = "\\icons\\Orvenda.ico";
constexpr const char* kTitleStripPicture = "\\icons\\titlestrip.jpg";
}  // namespace

// Command1's click is bound here, apart from BindHandlers, and passes the window's App to
// AnnotateWeekRanges.
MainWindow::MainWindow(App& app) : Window(app, "Form1") {
  AnnotateWeekRangesButton.Click = [this] { AnnotateWeekRanges(this->app()); };
  BindHandlers();
}

void MainWindow::Design() {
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
  Place(WindowEdgeFrame, {.left = 0, .top = 0, .width = 10815, .height = 7215, .shape = ShapeKind::Rectangle, .borderColor = 0xFFC0C0});
  // The rounded box spans 960 to 10215 across, which is the right edge of the Sunday column: 3480
  // + 960 * 6 + 975.
  Place(GridBox, {.left = 960, .top = 1320, .width = 9255, .height = 3855, .shape = ShapeKind::RoundedRectangle, .borderColor = 0xFF});
  Place(DaySummaryPopup, {.left = 7560, .top = 360, .width = 1020, .height = 210, .caption = "fffffffffff", .visible = false, .foreColor = 0xFFFF, .backColor = 0xC000, .backStyle = 1, .borderStyle = 1, .appearance = Appearance::Flat, .autoSize = true});
  Place(RightEdgeStrip, {.left = 10560, .top = 240, .width = 255, .height = 6735, .backStyle = 0});
  Place(LeftEdgeStrip, {.left = 0, .top = 240, .width = 255, .height = 6735, .backStyle = 0});
  Place(TitleIcon, {.left = 0, .top = 0, .width = 255, .height = 255, .picture = kIconPicture, .stretch = true});
  Place(TimetableNameLabel, {.left = 5295, .top = 720, .width = 105, .height = 180, .foreColor = 0xC0C000, .backStyle = 0, .alignment = Alignment::Center, .autoSize = true, .toolTip = "课程表名称"});
  // The status line takes the bottom row from 0 to 6735, and the clock line fills the rest from
  // 6720 to 10815.
  Place(StatusLine, {.left = 0, .top = 6960, .width = 6735, .height = 255, .foreColor = 0x8000, .backColor = syscolor::MenuBar, .backStyle = 1, .borderStyle = 1, .appearance = Appearance::Flat});
  Place(MinimiseLabel, {.left = 9960, .top = 30, .width = 255, .height = 255, .caption = "-", .foreColor = 0xC0C000, .backStyle = 0, .appearance = Appearance::Flat, .alignment = Alignment::Center, .fontName = "黑体", .fontSize = 15, .fontBold = true, .toolTip = "最小化,还原请双击", .mousePointer = MousePointer::Custom, .mouseIcon = kFramePointer});
  Place(CloseLabel, {.left = 10440, .top = 15, .width = 255, .height = 255, .caption = "×", .foreColor = 0xC0C000, .backStyle = 0, .appearance = Appearance::Flat, .alignment = Alignment::Center, .fontName = "黑体", .fontSize = 14.25, .fontBold = true, .toolTip = "关闭Orvenda", .mouseIcon = kFramePointer});
  Place(TitleLabel, {.left = 240, .top = 45, .width = 4935, .height = 255, .caption = "Orvenda v1.23(Kaldor)", .foreColor = 0xFF00, .backStyle = 0, .toolTip = "请单击左键拖动"});
  for (int d = 0; d < 7; ++d)
    for (int p = 0; p < 5; ++p) {
      // A week-range line sits 240 below its grid cell. For d = 1, p = 2 it is index 7 at left
      // 4440, top 3720, and its cell tops at 3480.
      const float left = 3480 + 960 * d;
      Place(WeekRangeLine(5 * d + p), {.left = left, .top = 2520.0f + 600 * p, .width = 975, .height = 255, .backStyle = 0, .alignment = Alignment::Center});
    }
  for (int c = 1; c <= 3; ++c) {
    // Countdown rows step by 360: 5280, 5640, 6000. Each row holds a right-aligned text ending at
    // 5775, a centred number from 5760 and a left-aligned text from 6120.
    const float top = 5280.0f + 360 * (c - 1);
    Place(CountdownLabel(c, 0), {.left = 3600, .top = top, .width = 2175, .height = 255, .foreColor = 0x808000, .backStyle = 0, .alignment = Alignment::Right, .fontName = "宋体", .fontSize = 12});
    Place(CountdownLabel(c, 1), {.left = 5760, .top = top, .width = 375, .height = 255, .foreColor = 0x80FF, .backStyle = 0, .alignment = Alignment::Center, .fontName = "宋体", .fontSize = 12});
    // Only the third countdown's last label is widened, from 615 to 735.
    Place(CountdownLabel(c, 2), {.left = 6120, .top = top, .width = c == 3 ? 735.0f : 615.0f, .height = 255, .foreColor = 0x808000, .backStyle = 0, .alignment = Alignment::Left, .fontName = "宋体", .fontSize = 12});
  }
  // Subject cells share the week-range lines' index and columns but top at 2280 + 600 * p, so each
  // row shows the subject above its weeks.
  for (int d = 0; d < 7; ++d)
    for (int p = 0; p < 5; ++p)
      Place(GridCell(5 * d + p), {.left = 3480.0f + 960 * d, .top = 2280.0f + 600 * p, .width = 975, .height = 255, .backStyle = 0, .alignment = Alignment::Center, .mouseIcon = kGridPointer});
  Place(TermWeeksCaption, {.left = 6960, .top = 1080, .width = 1335, .height = 255, .caption = "本周是本学期共", .foreColor = 0x808000, .backStyle = 0});
  Place(TermWeeksLabel, {.left = 8280, .top = 1080, .width = 375, .height = 255, .foreColor = 0xFF00FF, .backStyle = 0, .alignment = Alignment::Center, .mousePointer = MousePointer::Custom, .mouseIcon = kGridPointer});
  Place(CurrentWeekCaption, {.left = 8760, .top = 1080, .width = 615, .height = 255, .caption = "周中第", .foreColor = 0x808000, .backStyle = 0});
  Place(CurrentWeekLabel, {.left = 9360, .top = 1080, .width = 375, .height = 255, .foreColor = 0xFF00FF, .backStyle = 0, .alignment = Alignment::Center, .mousePointer = MousePointer::Custom, .mouseIcon = kGridPointer});
  Place(WeekUnitCaption, {.left = 9840, .top = 1080, .width = 255, .height = 255, .caption = "周", .foreColor = 0x808000, .backStyle = 0});
  Place(WeekdayCornerLabel, {.left = 2880, .top = 1680, .width = 495, .height = 255, .caption = "星期", .foreColor = 0xFF0000, .backStyle = 0, .alignment = Alignment::Center});
  Place(TimeCornerLabel, {.left = 1320, .top = 1800, .width = 735, .height = 255, .caption = "时间", .foreColor = 0xFF0000, .backStyle = 0, .alignment = Alignment::Center});
  // The diagonal runs from (1200, 1440) to (3480, 2160), ending where the Monday column meets the
  // first row line, and separates the 星期 and 时间 captions.
  Place(CornerDiagonalLine, {.borderColor = 0xFF80FF, .x1 = 1200, .y1 = 1440, .x2 = 3480, .y2 = 2160});
  Place(DayPartLabel(0), {.left = 960, .top = 2640, .width = 495, .height = 255, .caption = "上午", .foreColor = 0xFF0000, .backStyle = 0, .alignment = Alignment::Center});
  Place(DayPartLabel(1), {.left = 960, .top = 3840, .width = 495, .height = 255, .caption = "下午", .foreColor = 0xFF0000, .backStyle = 0, .alignment = Alignment::Center});
  Place(DayPartLabel(2), {.left = 1080, .top = 4800, .width = 375, .height = 255, .caption = "晚上", .foreColor = 0xFF0000, .backStyle = 0});
  for (int p = 0; p < 5; ++p) {
    // Period headers and time cells sit at 2400 + 600 * p, halfway between the same row's subject
    // cell at 2280 and its week-range line at 2520.
    Place(PeriodHeader(p), {.left = 1440, .top = 2400.0f + 600 * p, .width = 735, .height = 255, .caption = kPeriods[p], .foreColor = 0xFF0000, .backStyle = 0, .alignment = Alignment::Center, .toolTip = std::string(kPeriods[p]) + "节"});
    Place(PeriodTimeCell(p), {.left = 2160, .top = 2400.0f + 600 * p, .width = 1335, .height = 255, .backStyle = 0, .alignment = Alignment::Center, .mouseIcon = kGridPointer});
  }
  // Weekday headers start 120 inside their column, at 3600 + 960 * d, above the first row line at
  // 2160.
  for (int d = 0; d < 7; ++d)
    Place(WeekdayHeader(d), {.left = 3600.0f + 960 * d, .top = 1680, .width = 735, .height = 255, .caption = kWeekdays[d], .foreColor = 0xFF0000, .backStyle = 0, .alignment = Alignment::Center});
  Place(PeriodHeaderRightLine, {.borderColor = 0xFF80FF, .x1 = 2160, .y1 = 2160, .x2 = 2160, .y2 = 5160});
  Place(PeriodHeaderLeftLine, {.borderColor = 0xFF80FF, .x1 = 1440, .y1 = 2160, .x2 = 1440, .y2 = 5160});
  // Column lines at 3480 + 960 * k run from the grid box's top at 1320 down to 5160. They mark the
  // seven columns' left edges; the grid box closes Sunday's right edge.
  for (int k = 0; k < 7; ++k) {
    const float x = 3480.0f + 960 * k;
    Place(WeekdayColumnLines[k], {.borderColor = 0xFF80FF, .x1 = x, .y1 = 1320, .x2 = x, .y2 = 5160});
  }
  // Even k (2160, 3360, 4560) start at 960 and cross the day-part column; odd k (2760, 3960) start
  // at the period headers at 1440. All end at 10200.
  for (int k = 0; k < 5; ++k) {
    const float y = 2160.0f + 600 * k;
    Place(PeriodRowLines[k], {.borderColor = 0xFF80FF, .x1 = k % 2 == 0 ? 960.0f : 1440.0f, .y1 = y, .x2 = 10200, .y2 = y});
  }
  Place(MainBackground, {.left = 0, .top = 240, .width = 10815, .height = 6735, .toolTip = "^_^欢迎使用 Orvenda v1.23,请您点击右键查看其功能\r\n", .stretch = true});
  Place(ClockLine, {.left = 6720, .top = 6960, .width = 4095, .height = 255, .foreColor = 0xFF00FF, .backColor = syscolor::MenuBar, .backStyle = 1, .borderStyle = 1, .appearance = Appearance::Flat});
  Place(TitleStrip, {.left = 0, .top = 0, .width = 10815, .height = 255, .picture = kTitleStripPicture, .stretch = true});
  // clang-format on
  // Never visible.
  for (ComboBox* c : {&OddSubjectList, &FlagList, &TextList, &EvenSubjectList, &OddStartWeekList,
                      &OddEndWeekList, &EvenStartWeekList, &EvenEndWeekList})
    Place(*c, {.visible = false});
  Place(AnnotateWeekRangesButton, {.visible = false});
  // Only the one-second tick starts enabled. The three countdown timers and three reminder timers
  // are placed stopped with the same 1000 interval.
  Place(TickTimer, {.enabled = true, .interval = 1000});
  for (forms::Timer& t : CountdownTimers) Place(t, {.enabled = false, .interval = 1000});
  for (forms::Timer& t : TimeReminderTimers) Place(t, {.enabled = false, .interval = 1000});
}

}  // namespace orvenda::ui
