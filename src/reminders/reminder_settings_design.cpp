// The settings window's design: the two halves with their rows, then the foot.
#include "reminders/reminder_settings.h"

namespace orvenda::ui {

using namespace forms;

namespace {

// The cursor file for HelpLink's custom pointer. HelpLink_Click sets the pointer back to Custom
// after its hourglass.
constexpr const char* kLinkPointer = "\\cur&ico\\H_POINT.cur";

// Returns the whole numbers from from to to inclusive, as decimal text; from greater than to gives
// an empty list.
std::vector<std::string> Numbers(int from, int to) {
  std::vector<std::string> out;
  for (int n = from; n <= to; ++n) out.push_back(std::to_string(n));
  return out;
}

}  // namespace

// Both halves start hidden, and Open shows the one asked for. Hour, minute and day lists get no
// items here: Form_Load fills the hour and minute lists, and FillDayList fills the day lists.
void ReminderSettings::Design() {
  DesignWindow({.caption = "Orvenda--设置",
                .clientWidth = 7575,
                .clientHeight = 3915,
                .borderStyle = BorderStyle::FixedToolWindow,
                .controlBox = false,
                .minButton = false,
                .maxButton = false,
                .showInTaskbar = false,
                .startUpPosition = StartUpPosition::CenterScreen});
  // The list index equals the stored number less the first item. Year 2010 gives Position(…, 2004)
  // = 6, and month 3 gives index 2.
  const std::vector<std::string> years = Numbers(2004, 2050), months = Numbers(1, 12);
  // The unit order 月, 周, 天 matches SelectStoredUnit's indices 0, 1 and 2 and the stored intervals
  // m, w and d. The second list holds only "00", so a stored second of 0 selects index 0.
  const std::vector<std::string> units = {"月", "周", "天"}, seconds = {"00"};
  // clang-format off
  Place(CountdownFrame, {.left = 120, .top = 0, .width = 7335, .height = 3135, .caption = "", .visible = false});
  Place(TimeReminderFrame, {.left = 120, .top = 0, .width = 7335, .height = 3135, .caption = "", .visible = false});
  // Countdown rows get tab stops from 0, 10 and 20, and frame tops 120, 1200 and 2280.
  for (int c = 1; c <= 3; ++c) {
    Frame* row = &CountdownRows[c - 1];
    const int tab = 10 * (c - 1);
    Place(*row, {.left = 0, .top = 120.0f + 1080 * (c - 1), .width = 7335, .height = 855, .caption = "", .container = &CountdownFrame});
    // Countdown 2's switch is placed on the outer frame at top 1200. That equals row 2's top (120
    // + 1080), so it lines up with the other switches, which sit at top 0 inside their rows.
    if (c == 2)
      Place(CountdownSwitch(c), {.left = 240, .top = 1200, .width = 975, .height = 255, .caption = "倒计时2", .tabIndex = tab, .container = &CountdownFrame});
    else
      Place(CountdownSwitch(c), {.left = 240, .top = 0, .width = 975, .height = 255, .caption = "倒计时" + std::to_string(c), .tabIndex = tab, .container = row});
    Place(CountdownCaption(c, 0), {.left = 120, .top = 360, .width = 615, .height = 255, .caption = "消息：", .container = row});
    Place(CountdownMessageBox(c), {.left = 720, .top = 360, .width = 1215, .height = 270, .text = "", .tabIndex = tab + 1, .container = row});
    Place(CountdownCaption(c, 1), {.left = 2040, .top = 360, .width = c == 3 ? 735.0f : 615.0f, .height = 255, .caption = "日期：", .container = row});
    Place(YearList(c), {.left = 2640, .top = 360, .width = 855, .height = 300, .tabIndex = tab + 2, .container = row, .items = years});
    // Unit captions sit 120 twips lower than the lists at 360.
    Place(CountdownCaption(c, 2), {.left = 3480, .top = 480, .width = 255, .height = 255, .caption = "年", .alignment = Alignment::Center, .container = row});
    Place(MonthList(c), {.left = 3720, .top = 360, .width = 735, .height = 300, .tabIndex = tab + 3, .container = row, .items = months});
    Place(CountdownCaption(c, 3), {.left = 4440, .top = 480, .width = 255, .height = 255, .caption = "月", .alignment = Alignment::Center, .container = row});
    Place(DayList(c), {.left = 4680, .top = 360, .width = 735, .height = 300, .tabIndex = tab + 4, .container = row});
    Place(CountdownCaption(c, 4), {.left = 5400, .top = 480, .width = 615, .height = 255, .caption = "日，以", .alignment = Alignment::Center, .container = row});
    Place(UnitList(c), {.left = 6000, .top = 360, .width = 735, .height = 300, .tabIndex = tab + 5, .container = row, .items = units});
    Place(CountdownCaption(c, 5), {.left = 6720, .top = 480, .width = 495, .height = 255, .caption = "计时", .alignment = Alignment::Center, .container = row});
  }
  // Time-reminder rows take tab stops from 30, 40 and 50, after the countdown rows, in frames 120
  // twips narrower.
  for (int r = 1; r <= 3; ++r) {
    Frame* row = &TimeReminderRows[r - 1];
    const int tab = 30 + 10 * (r - 1);
    Place(*row, {.left = 0, .top = 120.0f + 1080 * (r - 1), .width = 7215, .height = 855, .caption = "", .container = &TimeReminderFrame});
    Place(TimeReminderSwitch(r), {.left = 240, .top = 0, .width = 855, .height = 255, .caption = "时间" + std::to_string(r), .tabIndex = tab, .container = row});
    Place(TimeReminderCaption(r, 0), {.left = 120, .top = 360, .width = 615, .height = 255, .caption = "消息：", .container = row});
    Place(TimeReminderMessageBox(r), {.left = 720, .top = 360, .width = 1575, .height = 270, .text = "", .tabIndex = tab + 1, .container = row});
    Place(TimeReminderCaption(r, 1), {.left = 2400, .top = 360, .width = 615, .height = 255, .caption = "时间：", .container = row});
    // Once Form_Load fills them with 0 to 23 and 0 to 59, the hour and minute lists start at 0, so
    // a stored number is its own index.
    Place(HourList(r), {.left = 3000, .top = 360, .width = 855, .height = 300, .tabIndex = tab + 2, .container = row});
    Place(TimeReminderCaption(r, 2), {.left = 3840, .top = 480, .width = 375, .height = 255, .caption = "时", .alignment = Alignment::Center, .container = row});
    Place(MinuteList(r), {.left = 4200, .top = 360, .width = 855, .height = 300, .tabIndex = tab + 3, .container = row});
    Place(TimeReminderCaption(r, 3), {.left = 5040, .top = 480, .width = 375, .height = 255, .caption = "分", .alignment = Alignment::Center, .container = row});
    Place(SecondList(r), {.left = 5400, .top = 360, .width = 855, .height = 300, .tabIndex = tab + 4, .container = row, .items = seconds});
    Place(TimeReminderCaption(r, 4), {.left = 6240, .top = 480, .width = 375, .height = 255, .caption = "秒", .alignment = Alignment::Center, .container = row});
  }
  // Tab index 60 follows the last row's stops, 50 to 54.
  Place(AlarmBeepBox, {.left = 360, .top = 3240, .width = 1815, .height = 255, .caption = "启用到时主板报警", .toolTip = "到您设置的时间时主板报警", .tabIndex = 60});
  Place(HelpCaption, {.left = 600, .top = 3600, .width = 2175, .height = 255, .caption = "有关此项功能说明请您查看"});
  // The colour 0xFF0000 equals kLinkIdle, so HelpLinkIdle restores exactly this look after a
  // hover.
  Place(HelpLink, {.left = 2880, .top = 3600, .width = 615, .height = 255, .caption = "帮助", .foreColor = 0xFF0000, .alignment = Alignment::Center, .toolTip = "点击查看帮助", .mousePointer = MousePointer::Custom, .mouseIcon = kLinkPointer});
  // As the default button, Enter runs OkPressed.
  Place(OkButton, {.left = 4920, .top = 3360, .width = 975, .height = 375, .caption = "确定(&O)", .toolTip = "确定设置", .tabIndex = 61, .isDefault = true});
  Place(CancelButton, {.left = 6360, .top = 3360, .width = 975, .height = 375, .caption = "取消(&C)", .toolTip = "取消设置并关闭本窗口", .tabIndex = 62});
  // clang-format on
}

}  // namespace orvenda::ui
