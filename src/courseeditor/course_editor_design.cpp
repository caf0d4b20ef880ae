// The course editor's design: every control with its place, size, caption and look.
#include "courseeditor/course_editor.h"
#include "courseeditor/editor_texts.h"

namespace orvenda::ui {

using namespace forms;
using editor::kPeriods;
using editor::kWeekdays;

namespace {

// The pointers stored with the window, 32 x 32 two-colour hands with a raised index finger whose
// tip is the hot spot at (10, 3): one for the copy and clear links, and the help link's own, with
// a question mark beside the finger.
constexpr const char* kLinkPointer = "\\cur&ico\\H_POINT.cur";
// Used only by HelpLink. The copy and clear links share kLinkPointer.
constexpr const char* kHelpLinkPointer = "\\cur&ico\\HELPHAND.cur";

// Copies any range of names, such as kWeekdays or kPeriods, into the vector of strings that a
// list's items take. The auto parameter makes this a template, so each array type gets its own
// copy, and its elements must convert to std::string.
std::vector<std::string> Entries(const auto& names) { return {names.begin(), names.end()}; }

}  // namespace

// Sets up the window first, then places each control in the header's back-to-front order. Each
// frame is placed before any control that names it as .container. All sizes are in the same units
// as the client size.
void CourseEditor::Design() {
  // The window's client area; the frame of the tool window comes on top.
  DesignWindow({.caption = "Orvenda--课程属性",
                .clientWidth = 7485,
                .clientHeight = 3915,
                .borderStyle = BorderStyle::FixedToolWindow,
                .controlBox = true,
                .minButton = false,
                .maxButton = false,
                .showInTaskbar = false,
                .startUpPosition = StartUpPosition::CenterScreen});
  // From the back to the front.
  // clang-format off
  Place(PeriodTimeArea, {.left = 120, .top = 240, .width = 1935, .height = 2655, .caption = "", .tabIndex = 33});
  // The frame has an empty caption, so this heading sits on the frame's top edge, at top 0.
  Place(PeriodTimeHeading, {.left = 720, .top = 0, .width = 375, .height = 255, .caption = "时间", .container = &PeriodTimeArea});
  // The rows run 360 apart from 600, so period 4 sits at 600 + 4 * 360 = 2040 and ends at 2295,
  // above the clear link at 2400. The literal 5 must match the arrays' size because PeriodCaption
  // does not check its index. The fifth caption gets 495 instead of 375.
  for (int p = 0; p < 5; ++p)
    Place(PeriodCaption(p), {.left = 120, .top = 600.0f + 360 * p, .width = p == 4 ? 495.0f : 375.0f, .height = 255, .caption = kPeriods[p], .container = &PeriodTimeArea});
  // The time boxes take tab stops 10 to 14, so Tab moves through the ten subject boxes (0 to 9)
  // before the times.
  for (int p = 0; p < 5; ++p)
    Place(PeriodTimeBox(p), {.left = 600, .top = 600.0f + 360 * p, .width = 1215, .height = 270, .text = "", .toolTip = std::string("请您输入") + kPeriods[p] + "节课的时间", .tabIndex = 10 + p, .container = &PeriodTimeArea});
  // Like the other two links, this uses a custom pointer loaded from kLinkPointer.
  Place(ClearTimesLink, {.left = 600, .top = 2400, .width = 735, .height = 255, .caption = "清空", .alignment = Alignment::Center, .toolTip = "清空当前时间", .mousePointer = MousePointer::Custom, .mouseIcon = kLinkPointer, .container = &PeriodTimeArea});
  // Starts 105 right of the time area, which ends at 120 + 1935 = 2055. The two frames share top
  // 240, so row p lines up across both frames.
  Place(SubjectArea, {.left = 2160, .top = 240, .width = 2055, .height = 2655, .caption = "", .tabIndex = 34});
  // Its items must equal kWeekdays exactly. WeekdayChosen, SelectEditorCell and StoreChosenWeek
  // look the chosen text up with IndexAmong, and a text not found loads or stores nothing.
  Place(WeekdaySelector, {.left = 600, .top = 0, .width = 855, .height = 300, .foreColor = 0x404040, .backColor = 0xFFFFFF, .toolTip = "请您选择星期数", .tabIndex = 17, .container = &SubjectArea, .items = Entries(kWeekdays)});
  Place(ParityCaption(Parity::Odd), {.left = 240, .top = 360, .width = 495, .height = 255, .caption = "单周", .alignment = Alignment::Center, .container = &SubjectArea});
  Place(ParityCaption(Parity::Even), {.left = 1200, .top = 360, .width = 495, .height = 255, .caption = "双周", .alignment = Alignment::Center, .container = &SubjectArea});
  // Odd-week boxes form the left column, with tab stops 0 to 4.
  for (int p = 0; p < 5; ++p)
    Place(SubjectBox(Parity::Odd, p), {.left = 120, .top = 600.0f + 360 * p, .width = 855, .height = 270, .text = "", .tabIndex = p, .container = &SubjectArea});
  // Even-week boxes form the right column, with tab stops 5 to 9, just as SubjectBox maps them to
  // array slots 5 + p.
  for (int p = 0; p < 5; ++p)
    Place(SubjectBox(Parity::Even, p), {.left = 1080, .top = 600.0f + 360 * p, .width = 855, .height = 270, .text = "", .tabIndex = 5 + p, .container = &SubjectArea});
  Place(ClearSubjectsLink, {.left = 240, .top = 2400, .width = 615, .height = 255, .caption = "清空", .alignment = Alignment::Center, .toolTip = "清空当前科目", .mousePointer = MousePointer::Custom, .mouseIcon = kLinkPointer, .container = &SubjectArea});
  Place(CopySubjectsLink, {.left = 1200, .top = 2400, .width = 615, .height = 255, .caption = "复制", .alignment = Alignment::Center, .toolTip = "从单周科目复制到双周", .mousePointer = MousePointer::Custom, .mouseIcon = kLinkPointer, .container = &SubjectArea});
  Place(TimetableNameCaption, {.left = 4440, .top = 240, .width = 1215, .height = 255, .caption = "课程表名称：", .foreColor = 0x404040});
  Place(TimetableNameBox, {.left = 4440, .top = 480, .width = 2895, .height = 270, .text = "", .foreColor = 0x404040, .backColor = syscolor::HighlightText, .tabIndex = 18});
  // This panel and AdvancedPanel share one rectangle (4320, 840, 3015 x 2055). AdvancedPressed
  // shows one and hides the other.
  Place(WeekSettingsPanel, {.left = 4320, .top = 840, .width = 3015, .height = 2055, .caption = "周数设置", .tabIndex = 35});
  Place(TermWeeksCaption, {.left = 240, .top = 360, .width = 735, .height = 255, .caption = "本学期共", .container = &WeekSettingsPanel});
  // SelectEditorCell and AdvancedPressed read the chosen text with Val and round it to a count of
  // week items, so "18" yields the items 1 to 18.
  Place(TermWeeksSelector, {.left = 1080, .top = 240, .width = 855, .height = 300, .tabIndex = 21, .container = &WeekSettingsPanel, .items = editor::Numbers(1, 25)});
  Place(TermWeeksSuffix, {.left = 2040, .top = 360, .width = 255, .height = 255, .caption = "周", .alignment = Alignment::Right, .container = &WeekSettingsPanel});
  Place(CurrentWeekCaption, {.left = 240, .top = 720, .width = 735, .height = 255, .caption = "本周是第", .container = &WeekSettingsPanel});
  // Design gives it no items.
  Place(CurrentWeekSelector, {.left = 1080, .top = 600, .width = 855, .height = 300, .tabIndex = 22, .container = &WeekSettingsPanel});
  Place(CurrentWeekSuffix, {.left = 2040, .top = 720, .width = 255, .height = 255, .caption = "周", .alignment = Alignment::Right, .container = &WeekSettingsPanel});
  // WeekdayChosen replaces this caption with the chosen weekday's name.
  Place(WeekdayCaption, {.left = 120, .top = 1080, .width = 375, .height = 255, .caption = "周一", .container = &WeekSettingsPanel});
  // Its items must equal kPeriods. The chosen index is also the period p used in SubjectBox and
  // CellIndex.
  Place(PeriodSelector, {.left = 600, .top = 960, .width = 855, .height = 300, .tabIndex = 23, .container = &WeekSettingsPanel, .items = Entries(kPeriods)});
  Place(PeriodSuffix, {.left = 1440, .top = 1080, .width = 255, .height = 255, .caption = "节", .alignment = Alignment::Center, .container = &WeekSettingsPanel});
  // These two texts are exactly the ones SelectEditorCell and StoreChosenWeek compare. Index 0 is
  // odd and index 1 is even, as SelectCellFromSubjectBox sets them.
  Place(ParitySelector, {.left = 1680, .top = 960, .width = 855, .height = 300, .tabIndex = 24, .container = &WeekSettingsPanel, .items = std::vector<std::string>{"单", "双"}});
  Place(ParitySuffix, {.left = 2520, .top = 1080, .width = 375, .height = 255, .caption = "周课", .container = &WeekSettingsPanel});
  Place(StartWeekCaption, {.left = 600, .top = 1440, .width = 375, .height = 255, .caption = "从第", .container = &WeekSettingsPanel});
  // Starts empty. SelectEditorCell clears and refills the start and end lists with the term's
  // weeks.
  Place(StartWeekSelector, {.left = 1080, .top = 1320, .width = 855, .height = 300, .tabIndex = 25, .container = &WeekSettingsPanel});
  Place(StartWeekSuffix, {.left = 2040, .top = 1440, .width = 375, .height = 255, .caption = "开课", .container = &WeekSettingsPanel});
  Place(EndWeekCaption, {.left = 600, .top = 1800, .width = 375, .height = 255, .caption = "到第", .container = &WeekSettingsPanel});
  Place(EndWeekSelector, {.left = 1080, .top = 1680, .width = 855, .height = 300, .tabIndex = 26, .container = &WeekSettingsPanel});
  Place(EndWeekSuffix, {.left = 2040, .top = 1800, .width = 375, .height = 255, .caption = "结课", .container = &WeekSettingsPanel});
  // Placed after WeekSettingsPanel, so it lies in front wherever both show.
  Place(AdvancedPanel, {.left = 4320, .top = 840, .width = 3015, .height = 2055, .caption = "高级设置", .tabIndex = 36});
  // AdvancedPressed replaces this caption with the current week each time the panel opens.
  Place(CurrentWeekLine, {.left = 240, .top = 360, .width = 2535, .height = 255, .caption = "当前是第1周", .container = &AdvancedPanel});
  Place(BulkParityCaption, {.left = 240, .top = 720, .width = 615, .height = 255, .caption = "将所有", .container = &AdvancedPanel});
  // AdvancedOkPressed matches these texts. "单双周" sets both parities, and AdvancedPressed resets
  // the choice to index 0.
  Place(BulkParitySelector, {.left = 960, .top = 600, .width = 1095, .height = 300, .tabIndex = 28, .container = &AdvancedPanel, .items = std::vector<std::string>{"单周", "双周", "单双周"}});
  Place(BulkParitySuffix, {.left = 2280, .top = 720, .width = 615, .height = 255, .caption = "课程的", .container = &AdvancedPanel});
  // Any text other than these two makes AdvancedOkPressed store nothing.
  Place(BulkEdgeSelector, {.left = 240, .top = 960, .width = 855, .height = 300, .tabIndex = 29, .container = &AdvancedPanel, .items = std::vector<std::string>{"开课", "结课"}});
  Place(BulkWeekCaption, {.left = 1080, .top = 1080, .width = 855, .height = 255, .caption = "周置为第", .alignment = Alignment::Center, .container = &AdvancedPanel});
  // Filled only when the panel opens. If it is empty, AdvancedOkPressed returns before storing.
  Place(BulkWeekSelector, {.left = 1920, .top = 960, .width = 735, .height = 300, .tabIndex = 30, .container = &AdvancedPanel});
  Place(BulkWeekSuffix, {.left = 2640, .top = 1080, .width = 375, .height = 255, .caption = "周", .alignment = Alignment::Center, .container = &AdvancedPanel});
  // The "&O" in the caption gives Alt+O as the button's access key.
  Place(AdvancedOkButton, {.left = 1080, .top = 1320, .width = 855, .height = 375, .caption = "确定(&O)", .tabIndex = 32, .container = &AdvancedPanel});
  Place(AdvancedNote, {.left = 240, .top = 1800, .width = 2775, .height = 255, .caption = "此项功能请您参看帮助说明有关项", .container = &AdvancedPanel});
  // The three option boxes start unchecked (value 0).
  Place(CourseReminderOffCheck, {.left = 120, .top = 3000, .width = 1455, .height = 255, .caption = "关闭课程提醒", .toolTip = "关闭课程提醒", .tabIndex = 20, .value = 0});
  Place(StartWithSessionCheck, {.left = 2160, .top = 3000, .width = 1215, .height = 255, .caption = "随系统启动", .tabIndex = 31, .value = 0});
  Place(HideOutOfWeekCoursesCheck, {.left = 120, .top = 3240, .width = 3735, .height = 255, .caption = "不显示未到上课周和已过上课周的课程科目", .toolTip = "不显示未到上课周和已过上课周的课程科目", .tabIndex = 19, .value = 0});
  // AdvancedPressed switches this caption between "<< 返回" and this same text.
  Place(AdvancedButton, {.left = 4080, .top = 3120, .width = 855, .height = 375, .caption = "高级 >>", .toolTip = "查看高级设置", .tabIndex = 27});
  Place(CloseButton, {.left = 5280, .top = 3120, .width = 855, .height = 375, .caption = "关闭(&E)", .toolTip = "关闭本窗口", .tabIndex = 15});
  // As the default button, it is pressed by Enter.
  Place(ApplyButton, {.left = 6480, .top = 3120, .width = 855, .height = 375, .caption = "应用(&A)", .tabIndex = 16, .isDefault = true});
  // The blanks in this caption leave a gap that NoteHighlight covers at left 2160, so its words
  // show in their own colour.
  Place(NoteLine, {.left = 120, .top = 3600, .width = 6135, .height = 255, .caption = "注意：设置完一周后，请            然后继续设置有关更多的说明请您查看", .foreColor = 0x404040});
  // Colours hold red in the low byte, as kRed = 0xFF shows, so 0x8000 is green.
  Place(NoteHighlight, {.left = 2160, .top = 3600, .width = 975, .height = 255, .caption = "先单击应用", .foreColor = 0x8000, .alignment = Alignment::Center});
  // Under the same byte order, 0xFF0000 is blue.
  Place(HelpLink, {.left = 6240, .top = 3600, .width = 495, .height = 255, .caption = "帮助", .foreColor = 0xFF0000, .alignment = Alignment::Center, .mousePointer = MousePointer::Custom, .mouseIcon = kHelpLinkPointer});
  // The three fill buttons are hidden, sit at top 0 above the frames and take the last tab stops
  // (37 to 39). Code presses them by setting Value(true), as ApplyPressed does.
  Place(FillGridThisWeekButton, {.left = 4560, .top = 0, .width = 855, .height = 255, .caption = "Command5", .visible = false, .tabIndex = 37});
  Place(FillGridAllCoursesButton, {.left = 5400, .top = 0, .width = 855, .height = 255, .caption = "Command4", .visible = false, .tabIndex = 38});
  Place(FillNameAndWeekRangesButton, {.left = 6240, .top = 0, .width = 855, .height = 255, .caption = "Command3", .visible = false, .tabIndex = 39});
  // clang-format on
}

}  // namespace orvenda::ui
