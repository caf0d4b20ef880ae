#include "courseeditor/course_editor.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "app/shell.h"
#include "common/text.h"
#include "desktop/calendar.h"
#include "mainwindow/main_window.h"
#include "store/settings_store.h"
#include "timetable/grid.h"

namespace orvenda::ui {

using namespace forms;

namespace {

// The window's client area; the design gives the outer size, the tool window's frame included.
constexpr Twips kClientWidth = 7485;
constexpr Twips kClientHeight = 3915;

// The two-colour pointing hand of the links, stored with the window.
constexpr const char* kLinkPointer = "\\cur&ico\\H_POINT.cur";

constexpr std::array<const char*, 7> kWeekdays = {"周一", "周二", "周三", "周四",
                                                  "周五", "周六", "周日"};
constexpr std::array<const char*, 5> kPeriods = {"1--2", "3--4", "5--6", "7--8", "9--10"};
constexpr const char* kStartWithSessionHint = "为加快启动速度，本人建议您随系统启动到迷你模式";

std::vector<std::string> Numbers(int from, int to) {
  std::vector<std::string> items;
  for (int i = from; i <= to; ++i) items.push_back(std::to_string(i));
  return items;
}

// The list index of week w: w - 1 rounded to the nearest whole number, a half to the even
// neighbour. An index no list can hold selects nothing.
int WeekIndex(double week) {
  const double index = common::RoundHalfEven(week - 1);
  if (!(index >= std::numeric_limits<int>::min() && index <= std::numeric_limits<int>::max()))
    return -1;
  return static_cast<int>(index);
}

// The index (0-based) of a text among the given names, compared exactly.
template <size_t N>
std::optional<int> IndexAmong(const std::string& text, const std::array<const char*, N>& names) {
  for (size_t i = 0; i < N; ++i)
    if (text == names[i]) return static_cast<int>(i);
  return std::nullopt;
}

}  // namespace

CourseEditor::CourseEditor(App& app) : Window(app, "Form10") {
  TermWeeksSelector.Click = [this] { Combo2_Click(); };
  CurrentWeekSelector.Click = [this] { Combo3_Click(); };
  HideOutOfWeekCoursesCheck.Click = [this] { Check1_Click(); };
  CourseReminderOffCheck.Click = [this] { Check2_Click(); };
  StartWithSessionCheck.Click = [this] { Check4_Click(); };
  CloseButton.Click = [this] { Command1_Click(); };
  FillNameAndWeekRangesButton.Click = [this] { Command3_Click(); };
  FillGridAllCoursesButton.Click = [this] { Command4_Click(); };
  FillGridThisWeekButton.Click = [this] { Command5_Click(); };
  TooltipTimer.Tick = [this] { EditorTooltips(); };
  HideOutOfWeekCoursesCheck.MouseMove = [this](int b, int s, float x, float y) {
    Check1_MouseMove(b, s, x, y);
  };
  CourseReminderOffCheck.MouseMove = [this](int b, int s, float x, float y) {
    Check2_MouseMove(b, s, x, y);
  };
  CloseButton.MouseMove = [this](int b, int s, float x, float y) {
    Command1_MouseMove(b, s, x, y);
  };
  ApplyButton.MouseMove = [this](int b, int s, float x, float y) {
    Command2_MouseMove(b, s, x, y);
  };
  PeriodTimeArea.MouseMove = [this](int b, int s, float x, float y) {
    Frame1_MouseMove(b, s, x, y);
  };
  SubjectArea.MouseMove = [this](int b, int s, float x, float y) { Frame2_MouseMove(b, s, x, y); };
  NoteLine.MouseMove = [this](int b, int s, float x, float y) { Label7_MouseMove(b, s, x, y); };
}

void CourseEditor::Design() {
  DesignWindow({.caption = "Orvenda--课程属性",
                .clientWidth = kClientWidth,
                .clientHeight = kClientHeight,
                .borderStyle = BorderStyle::FixedToolWindow,
                .controlBox = true,
                .minButton = false,
                .maxButton = false,
                .showInTaskbar = false,
                .startUpPosition = StartUpPosition::CenterScreen});

  // The period-time area.
  Place(PeriodTimeArea,
        {.left = 120, .top = 240, .width = 1935, .height = 2655, .caption = "", .tabIndex = 33});
  Place(PeriodTimeHeading, {.left = 720,
                            .top = 0,
                            .width = 375,
                            .height = 255,
                            .caption = "时间",
                            .container = &PeriodTimeArea});
  Label* periodCaptions[] = {&PeriodCaption_0, &PeriodCaption_1, &PeriodCaption_2, &PeriodCaption_3,
                             &PeriodCaption_4};
  TextBox* timeBoxes[] = {&PeriodTimeBox_0, &PeriodTimeBox_1, &PeriodTimeBox_2, &PeriodTimeBox_3,
                          &PeriodTimeBox_4};
  for (int p = 0; p < 5; ++p) {
    const Twips top = 600 + 360 * p;
    Place(*periodCaptions[p], {.left = 120,
                               .top = top,
                               .width = p == 4 ? 495.0f : 375.0f,
                               .height = 255,
                               .caption = kPeriods[p],
                               .container = &PeriodTimeArea});
    Place(*timeBoxes[p], {.left = 600,
                          .top = top,
                          .width = 1215,
                          .height = 270,
                          .text = "",
                          .toolTip = std::string("请您输入") + kPeriods[p] + "节课的时间",
                          .tabIndex = 10 + p,
                          .container = &PeriodTimeArea});
  }
  Place(ClearTimesLink, {.left = 600,
                         .top = 2400,
                         .width = 735,
                         .height = 255,
                         .caption = "清空",
                         .alignment = Alignment::Center,
                         .toolTip = "清空当前时间",
                         .mousePointer = MousePointer::Custom,
                         .mouseIcon = kLinkPointer,
                         .container = &PeriodTimeArea});

  // The subject area.
  Place(SubjectArea,
        {.left = 2160, .top = 240, .width = 2055, .height = 2655, .caption = "", .tabIndex = 34});
  Place(WeekdaySelector, {.left = 600,
                          .top = 0,
                          .width = 855,
                          .height = 300,
                          .foreColor = 0x404040,
                          .backColor = 0xFFFFFF,
                          .toolTip = "请您选择星期数",
                          .tabIndex = 17,
                          .container = &SubjectArea,
                          .items = std::vector<std::string>(kWeekdays.begin(), kWeekdays.end())});
  Place(ParityCaption_0, {.left = 240,
                          .top = 360,
                          .width = 495,
                          .height = 255,
                          .caption = "单周",
                          .alignment = Alignment::Center,
                          .container = &SubjectArea});
  Place(ParityCaption_1, {.left = 1200,
                          .top = 360,
                          .width = 495,
                          .height = 255,
                          .caption = "双周",
                          .alignment = Alignment::Center,
                          .container = &SubjectArea});
  TextBox* oddBoxes[] = {&OddSubjectBox_0, &OddSubjectBox_1, &OddSubjectBox_2, &OddSubjectBox_3,
                         &OddSubjectBox_4};
  TextBox* evenBoxes[] = {&EvenSubjectBox_0, &EvenSubjectBox_1, &EvenSubjectBox_2,
                          &EvenSubjectBox_3, &EvenSubjectBox_4};
  for (int p = 0; p < 5; ++p) {
    const Twips top = 600 + 360 * p;
    Place(*oddBoxes[p], {.left = 120,
                         .top = top,
                         .width = 855,
                         .height = 270,
                         .text = "",
                         .tabIndex = p,
                         .container = &SubjectArea});
    Place(*evenBoxes[p], {.left = 1080,
                          .top = top,
                          .width = 855,
                          .height = 270,
                          .text = "",
                          .tabIndex = 5 + p,
                          .container = &SubjectArea});
  }
  Place(ClearSubjectsLink, {.left = 240,
                            .top = 2400,
                            .width = 615,
                            .height = 255,
                            .caption = "清空",
                            .alignment = Alignment::Center,
                            .toolTip = "清空当前科目",
                            .mousePointer = MousePointer::Custom,
                            .mouseIcon = kLinkPointer,
                            .container = &SubjectArea});
  Place(CopySubjectsLink, {.left = 1200,
                           .top = 2400,
                           .width = 615,
                           .height = 255,
                           .caption = "复制",
                           .alignment = Alignment::Center,
                           .toolTip = "从单周科目复制到双周",
                           .mousePointer = MousePointer::Custom,
                           .mouseIcon = kLinkPointer,
                           .container = &SubjectArea});

  // The timetable name.
  Place(TimetableNameCaption, {.left = 4440,
                               .top = 240,
                               .width = 1215,
                               .height = 255,
                               .caption = "课程表名称：",
                               .foreColor = 0x404040});
  Place(TimetableNameBox, {.left = 4440,
                           .top = 480,
                           .width = 2895,
                           .height = 270,
                           .text = "",
                           .foreColor = 0x404040,
                           .backColor = syscolor::HighlightText,
                           .tabIndex = 18});

  // The week-settings panel.
  Place(WeekSettingsPanel, {.left = 4320,
                            .top = 840,
                            .width = 3015,
                            .height = 2055,
                            .caption = "周数设置",
                            .tabIndex = 35});
  Place(TermWeeksCaption, {.left = 240,
                           .top = 360,
                           .width = 735,
                           .height = 255,
                           .caption = "本学期共",
                           .container = &WeekSettingsPanel});
  Place(TermWeeksSelector, {.left = 1080,
                            .top = 240,
                            .width = 855,
                            .height = 300,
                            .tabIndex = 21,
                            .container = &WeekSettingsPanel,
                            .items = Numbers(1, 25)});
  Place(TermWeeksSuffix, {.left = 2040,
                          .top = 360,
                          .width = 255,
                          .height = 255,
                          .caption = "周",
                          .alignment = Alignment::Right,
                          .container = &WeekSettingsPanel});
  Place(CurrentWeekCaption, {.left = 240,
                             .top = 720,
                             .width = 735,
                             .height = 255,
                             .caption = "本周是第",
                             .container = &WeekSettingsPanel});
  Place(CurrentWeekSelector, {.left = 1080,
                              .top = 600,
                              .width = 855,
                              .height = 300,
                              .tabIndex = 22,
                              .container = &WeekSettingsPanel});
  Place(CurrentWeekSuffix, {.left = 2040,
                            .top = 720,
                            .width = 255,
                            .height = 255,
                            .caption = "周",
                            .alignment = Alignment::Right,
                            .container = &WeekSettingsPanel});
  Place(WeekdayCaption, {.left = 120,
                         .top = 1080,
                         .width = 375,
                         .height = 255,
                         .caption = "周一",
                         .container = &WeekSettingsPanel});
  Place(PeriodSelector, {.left = 600,
                         .top = 960,
                         .width = 855,
                         .height = 300,
                         .tabIndex = 23,
                         .container = &WeekSettingsPanel,
                         .items = std::vector<std::string>(kPeriods.begin(), kPeriods.end())});
  Place(PeriodSuffix, {.left = 1440,
                       .top = 1080,
                       .width = 255,
                       .height = 255,
                       .caption = "节",
                       .alignment = Alignment::Center,
                       .container = &WeekSettingsPanel});
  Place(ParitySelector, {.left = 1680,
                         .top = 960,
                         .width = 855,
                         .height = 300,
                         .tabIndex = 24,
                         .container = &WeekSettingsPanel,
                         .items = std::vector<std::string>{"单", "双"}});
  Place(ParitySuffix, {.left = 2520,
                       .top = 1080,
                       .width = 375,
                       .height = 255,
                       .caption = "周课",
                       .container = &WeekSettingsPanel});
  Place(StartWeekCaption, {.left = 600,
                           .top = 1440,
                           .width = 375,
                           .height = 255,
                           .caption = "从第",
                           .container = &WeekSettingsPanel});
  Place(StartWeekSelector, {.left = 1080,
                            .top = 1320,
                            .width = 855,
                            .height = 300,
                            .tabIndex = 25,
                            .container = &WeekSettingsPanel});
  Place(StartWeekSuffix, {.left = 2040,
                          .top = 1440,
                          .width = 375,
                          .height = 255,
                          .caption = "开课",
                          .container = &WeekSettingsPanel});
  Place(EndWeekCaption, {.left = 600,
                         .top = 1800,
                         .width = 375,
                         .height = 255,
                         .caption = "到第",
                         .container = &WeekSettingsPanel});
  Place(EndWeekSelector, {.left = 1080,
                          .top = 1680,
                          .width = 855,
                          .height = 300,
                          .tabIndex = 26,
                          .container = &WeekSettingsPanel});
  Place(EndWeekSuffix, {.left = 2040,
                        .top = 1800,
                        .width = 375,
                        .height = 255,
                        .caption = "结课",
                        .container = &WeekSettingsPanel});

  // The advanced panel, in the same place; the load hides it.
  Place(AdvancedPanel, {.left = 4320,
                        .top = 840,
                        .width = 3015,
                        .height = 2055,
                        .caption = "高级设置",
                        .tabIndex = 36});
  Place(CurrentWeekLine, {.left = 240,
                          .top = 360,
                          .width = 2535,
                          .height = 255,
                          .caption = "当前是第1周",
                          .container = &AdvancedPanel});
  Place(BulkParityCaption, {.left = 240,
                            .top = 720,
                            .width = 615,
                            .height = 255,
                            .caption = "将所有",
                            .container = &AdvancedPanel});
  Place(BulkParitySelector, {.left = 960,
                             .top = 600,
                             .width = 1095,
                             .height = 300,
                             .tabIndex = 28,
                             .container = &AdvancedPanel,
                             .items = std::vector<std::string>{"单周", "双周", "单双周"}});
  Place(BulkParitySuffix, {.left = 2280,
                           .top = 720,
                           .width = 615,
                           .height = 255,
                           .caption = "课程的",
                           .container = &AdvancedPanel});
  Place(BulkEdgeSelector, {.left = 240,
                           .top = 960,
                           .width = 855,
                           .height = 300,
                           .tabIndex = 29,
                           .container = &AdvancedPanel,
                           .items = std::vector<std::string>{"开课", "结课"}});
  Place(BulkWeekCaption, {.left = 1080,
                          .top = 1080,
                          .width = 855,
                          .height = 255,
                          .caption = "周置为第",
                          .alignment = Alignment::Center,
                          .container = &AdvancedPanel});
  Place(BulkWeekSelector, {.left = 1920,
                           .top = 960,
                           .width = 735,
                           .height = 300,
                           .tabIndex = 30,
                           .container = &AdvancedPanel});
  Place(BulkWeekSuffix, {.left = 2640,
                         .top = 1080,
                         .width = 375,
                         .height = 255,
                         .caption = "周",
                         .alignment = Alignment::Center,
                         .container = &AdvancedPanel});
  Place(AdvancedOkButton, {.left = 1080,
                           .top = 1320,
                           .width = 855,
                           .height = 375,
                           .caption = "确定(&O)",
                           .tabIndex = 32,
                           .container = &AdvancedPanel});
  Place(AdvancedNote, {.left = 240,
                       .top = 1800,
                       .width = 2775,
                       .height = 255,
                       .caption = "此项功能请您参看帮助说明有关项",
                       .container = &AdvancedPanel});

  // Options and buttons.
  Place(CourseReminderOffCheck, {.left = 120,
                                 .top = 3000,
                                 .width = 1455,
                                 .height = 255,
                                 .caption = "关闭课程提醒",
                                 .toolTip = "关闭课程提醒",
                                 .tabIndex = 20,
                                 .value = 0});
  Place(StartWithSessionCheck, {.left = 2160,
                                .top = 3000,
                                .width = 1215,
                                .height = 255,
                                .caption = "随系统启动",
                                .tabIndex = 31,
                                .value = 0});
  Place(HideOutOfWeekCoursesCheck, {.left = 120,
                                    .top = 3240,
                                    .width = 3735,
                                    .height = 255,
                                    .caption = "不显示未到上课周和已过上课周的课程科目",
                                    .toolTip = "不显示未到上课周和已过上课周的课程科目",
                                    .tabIndex = 19,
                                    .value = 0});
  Place(AdvancedButton, {.left = 4080,
                         .top = 3120,
                         .width = 855,
                         .height = 375,
                         .caption = "高级 >>",
                         .toolTip = "查看高级设置",
                         .tabIndex = 27});
  Place(CloseButton, {.left = 5280,
                      .top = 3120,
                      .width = 855,
                      .height = 375,
                      .caption = "关闭(&E)",
                      .toolTip = "关闭本窗口",
                      .tabIndex = 15});
  Place(ApplyButton, {.left = 6480,
                      .top = 3120,
                      .width = 855,
                      .height = 375,
                      .caption = "应用(&A)",
                      .tabIndex = 16,
                      .isDefault = true});

  // The note line reads as one sentence: "先单击应用" fills the gap of blanks in it.
  Place(NoteLine,
        {.left = 120,
         .top = 3600,
         .width = 6135,
         .height = 255,
         .caption = "注意：设置完一周后，请            然后继续设置有关更多的说明请您查看",
         .foreColor = 0x404040});
  Place(NoteHighlight, {.left = 2160,
                        .top = 3600,
                        .width = 975,
                        .height = 255,
                        .caption = "先单击应用",
                        .foreColor = 0x8000,
                        .alignment = Alignment::Center});
  Place(HelpLink, {.left = 6240,
                   .top = 3600,
                   .width = 495,
                   .height = 255,
                   .caption = "帮助",
                   .foreColor = 0xFF0000,
                   .alignment = Alignment::Center,
                   .mousePointer = MousePointer::Custom,
                   .mouseIcon = kLinkPointer});
  Place(TooltipTimer, {.enabled = true, .interval = 1});

  // The grid fills, never seen.
  Place(FillGridThisWeekButton, {.left = 4560,
                                 .top = 0,
                                 .width = 855,
                                 .height = 255,
                                 .caption = "Command5",
                                 .visible = false,
                                 .tabIndex = 37});
  Place(FillGridAllCoursesButton, {.left = 5400,
                                   .top = 0,
                                   .width = 855,
                                   .height = 255,
                                   .caption = "Command4",
                                   .visible = false,
                                   .tabIndex = 38});
  Place(FillNameAndWeekRangesButton, {.left = 6240,
                                      .top = 0,
                                      .width = 855,
                                      .height = 255,
                                      .caption = "Command3",
                                      .visible = false,
                                      .tabIndex = 39});
}

// The load sets the week lists, the boxes and the options from the store; it shows nothing.
// Each check box starts unticked, so its handler runs exactly when the load ticks it.
void CourseEditor::Form_Load() {
  App& a = app();
  MainWindow& main = a.MainWindow();
  SettingsStore& store = a.Store();

  main.Enabled(true);
  // Weeks of term as the main window shows them; a caption that is no count from 1 to 25 selects
  // nothing.
  TermWeeksSelector.ListIndex(WeekIndex(common::Val(common::Trim(main.TermWeeksLabel.Caption()))));
  TextBox* timeBoxes[] = {&PeriodTimeBox_0, &PeriodTimeBox_1, &PeriodTimeBox_2, &PeriodTimeBox_3,
                          &PeriodTimeBox_4};
  for (int p = 0; p < kPeriodCount; ++p) timeBoxes[p]->Text(store.PeriodTime(p));
  TimetableNameBox.Text(store.Text(text::TimetableName));
  if (store.Flag(flag::ShowAllCourses) == "0") HideOutOfWeekCoursesCheck.Value(1);
  if (store.Flag(flag::CourseReminderOn) == "0") CourseReminderOffCheck.Value(1);
  EditorTooltips();
  BasicPanelShown = true;
  WeekSettingsPanel.Visible(true);
  AdvancedPanel.Visible(false);
  AdvancedButton.Caption("高级 >>");
  if (store.Flag(flag::StartWithWindows) == "1") StartWithSessionCheck.Value(1);
}

void CourseEditor::EditorTooltips() {
  const std::string weekday = WeekdaySelector.Text();
  const std::string cell = weekday + "第" + PeriodSelector.Text() + "节" + ParitySelector.Text();
  StartWeekSelector.ToolTipText("请您选择" + cell + "周课开课周");
  EndWeekSelector.ToolTipText("请您选择" + cell + "周课节课周");
  TextBox* subjectBoxes[] = {&OddSubjectBox_0,  &OddSubjectBox_1,  &OddSubjectBox_2,
                             &OddSubjectBox_3,  &OddSubjectBox_4,  &EvenSubjectBox_0,
                             &EvenSubjectBox_1, &EvenSubjectBox_2, &EvenSubjectBox_3,
                             &EvenSubjectBox_4};
  for (int i = 0; i < 10; ++i)
    subjectBoxes[i]->ToolTipText("请您输入" + weekday + " 第" + kPeriods[i % 5] + " 节" +
                                 (i < 5 ? "单" : "双") + "周科目");
}

// Weeks of term: end weeks after the new last week are brought back to it, start weeks after
// their end week to week 1; the three week lists are refilled with 1 to N and the current week
// and the edited cell's weeks are selected again.
void CourseEditor::Combo2_Click() {
  App& a = app();
  MainWindow& main = a.MainWindow();
  SettingsStore& store = a.Store();

  StatusHint(a, "^_^您正在修改本学期总周数");
  const std::string weeks = common::Trim(TermWeeksSelector.Text());
  const double n = common::Val(weeks);

  for (int k = 0; k < kCellCount; ++k) {
    for (Parity p : {Parity::Odd, Parity::Even})
      if (n < common::Val(store.EndWeek(p, k))) store.SetEndWeek(p, k, weeks);
  }
  for (int k = 0; k < kCellCount; ++k) {
    for (Parity p : {Parity::Odd, Parity::Even})
      if (common::Val(store.EndWeek(p, k)) < common::Val(store.StartWeek(p, k)))
        store.SetStartWeek(p, k, "1");
  }

  CurrentWeekSelector.Clear();
  StartWeekSelector.Clear();
  EndWeekSelector.Clear();
  store.SetText(text::WeeksOfTerm, weeks);
  main.TermWeeksLabel.Caption(common::Trim(store.Text(text::WeeksOfTerm)));
  for (int i = 1; i <= n; ++i) {
    CurrentWeekSelector.AddItem(std::to_string(i));
    StartWeekSelector.AddItem(std::to_string(i));
    EndWeekSelector.AddItem(std::to_string(i));
  }

  if (n < common::Val(common::Trim(store.Text(text::CurrentWeek))))
    store.SetText(text::CurrentWeek, "1");
  CurrentWeekSelector.ListIndex(
      WeekIndex(common::Val(common::Trim(store.Text(text::CurrentWeek)))));
  main.CurrentWeekLabel.Caption(common::Trim(store.Text(text::CurrentWeek)));

  // The cell being edited, when the weekday, period and odd or even week name one.
  const std::optional<int> weekday = IndexAmong(common::Trim(WeekdaySelector.Text()), kWeekdays);
  const std::optional<int> period = IndexAmong(common::Trim(PeriodSelector.Text()), kPeriods);
  const std::string parity = common::Trim(ParitySelector.Text());
  if (!weekday || !period || (parity != "单" && parity != "双")) return;
  const int k = CellIndex(*weekday, *period);
  const Parity p = parity == "单" ? Parity::Odd : Parity::Even;
  StartWeekSelector.ListIndex(WeekIndex(common::Val(store.StartWeek(p, k))));
  EndWeekSelector.ListIndex(WeekIndex(common::Val(store.EndWeek(p, k))));
}

// Current week: shown and stored, and the term anchored on today so that today lies in the
// chosen week: day (week - 1) * 7 + today's weekday of the term.
void CourseEditor::Combo3_Click() {
  App& a = app();
  SettingsStore& store = a.Store();
  StatusHint(a, "^_^您修改了本周在本学期中的位置");
  const std::string week = CurrentWeekSelector.Text();
  a.MainWindow().CurrentWeekLabel.Caption(common::Trim(week));
  store.SetText(text::CurrentWeek, common::Trim(week));
  store.SetText(text::TermAnchorDate, desktop::ShortDate(a.desk().clock().Now().date));
  int w = 0;
  for (int i = 1; i <= 25 && w == 0; ++i)
    if (week == std::to_string(i)) w = i;
  if (w == 0) return;
  const std::optional<int> d = TodayWeekdayIndex(a);
  if (!d) return;
  store.SetText(text::TermAnchorDayOffset, std::to_string((w - 1) * 7 + *d));
}

// Hide the courses outside their weeks: ticked stores "0" and shows this week's courses,
// cleared stores "1" and shows every course of the week's parity.
void CourseEditor::Check1_Click() {
  SettingsStore& store = app().Store();
  if (HideOutOfWeekCoursesCheck.Value() == 1) {
    store.SetFlag(flag::ShowAllCourses, "0");
    FillGridThisWeekButton.Value(true);
  } else {
    store.SetFlag(flag::ShowAllCourses, "1");
    FillGridAllCoursesButton.Value(true);
  }
}

// Course reminder off: takes effect at the next routing.
void CourseEditor::Check2_Click() {
  app().Store().SetFlag(flag::CourseReminderOn, CourseReminderOffCheck.Value() == 1 ? "0" : "1");
}

// Start with the session: the autostart entry "ZOR" names Orvenda.exe in the program folder,
// whatever this program file is called. Nothing of the entry's writing is checked.
void CourseEditor::Check4_Click() {
  App& a = app();
  SettingsStore& store = a.Store();
  if (StartWithSessionCheck.Value() == 1) {
    store.SetFlag(flag::StartWithWindows, "1");
    desk().autostart().Write("ZOR", a.Path() + "\\Orvenda.exe");
    a.MsgBox(kStartWithSessionHint, 64, kProgramName);
  } else {
    store.SetFlag(flag::StartWithWindows, "0");
    desk().autostart().Delete("ZOR");
  }
}

// Close only hides the editor: its selections and boxes stay for the next opening.
void CourseEditor::Command1_Click() {
  App& a = app();
  PlaySound(a, "\\Start.wav");
  a.MainWindow().Show();
  a.MainWindow().Enabled(true);
  Hide();
}

void CourseEditor::Command3_Click() { FillNameAndWeekRanges(app()); }
void CourseEditor::Command4_Click() { FillGridAllCourses(app()); }
void CourseEditor::Command5_Click() { FillGridThisWeek(app()); }

// ---------------------------------------------------------------- hints and area resets

void CourseEditor::Check1_MouseMove(int, int, float, float) {
  StatusHint(app(), "^_^单击将不在主窗口显示未到上课周和已过上课周的课程科目");
}

void CourseEditor::Check2_MouseMove(int, int, float, float) {
  StatusHint(app(), "^_^单击关闭课程提醒");
}

void CourseEditor::Command1_MouseMove(int, int, float, float) {
  StatusHint(app(), "^_^单击关闭本窗口");
}

void CourseEditor::Command2_MouseMove(int, int, float, float) {
  StatusHint(app(), "^_^单击确定您对 " + WeekdayCaption.Caption() + " 课程的修改");
}

// The window's own background names the area and puts every link back to idle.
void CourseEditor::Form_MouseMove(int, int, float, float) {
  StatusHint(app(), "^_^您处在 修改课程属性 区");
  HelpLink.ForeColor(0xFF0000);
  HelpLink.FontUnderline(false);
  for (Label* link : {&CopySubjectsLink, &ClearSubjectsLink, &ClearTimesLink}) {
    link->ForeColor(0x0);
    link->FontUnderline(false);
  }
}

void CourseEditor::Frame1_MouseMove(int, int, float, float) {
  ClearTimesLink.ForeColor(0x0);
  ClearTimesLink.FontUnderline(false);
}

void CourseEditor::Frame2_MouseMove(int, int, float, float) {
  for (Label* link : {&CopySubjectsLink, &ClearSubjectsLink}) {
    link->ForeColor(0x0);
    link->FontUnderline(false);
  }
}

void CourseEditor::Label7_MouseMove(int, int, float, float) {
  HelpLink.ForeColor(0xFF0000);
  HelpLink.FontUnderline(false);
}

}  // namespace orvenda::ui
