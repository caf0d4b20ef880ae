// Apply, the advanced panel, the help link, the copy and clear links and the text boxes' hints.
#include "app/help_program.h"
#include "app/shell.h"
#include "common/text.h"
#include "common/ui/looks.h"
#include "courseeditor/course_editor.h"
#include "courseeditor/editor_texts.h"
#include "mainwindow/main_window.h"
#include "store/settings_store.h"

namespace orvenda::ui {

using namespace forms;
using editor::IndexAmong;
using editor::kPeriods;
using editor::kWeekdays;
using editor::StoredBoxText;

std::string editor::StoredBoxText(std::string_view typed) {
  // A line end would split the item in its one-value-per-line file: each CR LF, CR or LF is a
  // blank instead.
  std::string text;
  text.reserve(typed.size());
  for (size_t i = 0; i < typed.size(); ++i) {
    if (typed[i] == '\r' && i + 1 < typed.size() && typed[i + 1] == '\n') ++i;
    text.push_back(typed[i] == '\r' || typed[i] == '\n' ? ' ' : typed[i]);
  }
  text = common::Trim(text);
  return text.empty() ? std::string(kEmptyCellText) : text;
}

// Apply: the period times and the chosen weekday's ten subjects are stored, trimmed, and the
// grid shows this week's courses. The weeks and the options are stored when they are chosen.
void CourseEditor::ApplyPressed() {
  App& a = app();
  SettingsStore& store = a.Store();
  MainWindow& main = a.MainWindow();
  PlaySound(a, "\\Start.wav");
  // The grid fill below sets the default pointer back as its last step.
  MousePointer(forms::MousePointer::Hourglass);
  store.SetFlag(flag::WeekOverflowRule, "1");
  for (int p = 0; p < kPeriodCount; ++p)
    store.SetPeriodTime(p, StoredBoxText(PeriodTimeBox(p).Text()));
  for (int p = 0; p < kPeriodCount; ++p) main.PeriodTimeCell(p).Caption(store.PeriodTime(p));
  if (const std::optional<int> d = IndexAmong(WeekdaySelector.Text(), kWeekdays)) {
    for (Parity parity : {Parity::Odd, Parity::Even})
      for (int p = 0; p < kPeriodCount; ++p)
        store.SetSubject(parity, CellIndex(*d, p), StoredBoxText(SubjectBox(parity, p).Text()));
  }
  FillGridThisWeekButton.Value(true);
}

// The advanced button switches between the week-settings panel and the advanced panel; opening
// the advanced panel shows the current week and offers the weeks of the term.
void CourseEditor::AdvancedPressed() {
  if (BasicPanelShown) {
    WeekSettingsPanel.Visible(false);
    AdvancedPanel.Visible(true);
    CurrentWeekLine.Caption("当前周是本学期第 " + common::Trim(CurrentWeekSelector.Text()) + " 周");
    BulkParitySelector.ListIndex(0);
    BulkEdgeSelector.ListIndex(0);
    BulkWeekSelector.Clear();
    const double n = common::RoundHalfEven(common::Val(common::Trim(TermWeeksSelector.Text())));
    for (int i = 1; i <= n; ++i) BulkWeekSelector.AddItem(std::to_string(i));
    BulkWeekSelector.ListIndex(0);
    AdvancedButton.Caption("<< 返回");
    BasicPanelShown = false;
  } else {
    WeekSettingsPanel.Visible(true);
    AdvancedPanel.Visible(false);
    AdvancedButton.Caption("高级 >>");
    BasicPanelShown = true;
  }
}

// The advanced OK: the start or end week of the odd-week, even-week or both courses of all 35
// cells becomes the chosen week, at once.
void CourseEditor::AdvancedOkPressed() {
  SettingsStore& store = app().Store();
  const std::string parity = common::Trim(BulkParitySelector.Text());
  const std::string edge = common::Trim(BulkEdgeSelector.Text());
  const std::string week = common::Trim(BulkWeekSelector.Text());
  if (week.empty()) return;  // no week offered (no weeks of term): nothing is stored
  std::vector<Parity> parities;
  if (parity == "单周" || parity == "单双周") parities.push_back(Parity::Odd);
  if (parity == "双周" || parity == "单双周") parities.push_back(Parity::Even);
  if (edge != "开课" && edge != "结课") return;
  for (int k = 0; k < kCellCount; ++k)
    for (Parity p : parities) {
      if (edge == "开课")
        store.SetStartWeek(p, k, week);
      else
        store.SetEndWeek(p, k, week);
    }
}

// The help link: back to idle, the click sound, Tindrel started; the hourglass meanwhile.
void CourseEditor::HelpLinkClicked() {
  HelpLink.MousePointer(forms::MousePointer::Hourglass);
  common::LinkIdleLook(HelpLink, common::kLinkBlue);
  PlaySound(app(), "\\Start.wav");
  StartHelpProgram(app());
  HelpLink.MousePointer(forms::MousePointer::Custom);
}

void CourseEditor::PointerOverHelpLink(int, int, float, float) {
  LinkHot(HelpLink, "^_^您可以单击此处查看帮助选项");
}

void CourseEditor::LinkHot(Label& link, const std::string& hint) {
  StatusHint(app(), hint);
  common::LinkHoverLook(link);
}

// Copy: each odd-week subject box's text, as it stands, into the even-week box of its period.
void CourseEditor::CopySubjectsClicked() {
  for (int p = 0; p < kPeriodCount; ++p)
    SubjectBox(Parity::Even, p).Text(SubjectBox(Parity::Odd, p).Text());
}

void CourseEditor::ClearSubjectsClicked() {
  for (Parity parity : {Parity::Odd, Parity::Even})
    for (int p = 0; p < kPeriodCount; ++p) SubjectBox(parity, p).Text("");
}

void CourseEditor::ClearTimesClicked() {
  for (int p = 0; p < kPeriodCount; ++p) PeriodTimeBox(p).Text("");
}

// The hint of a text box under the pointer; a subject box's names the weekday chosen.
void CourseEditor::TextBoxHint(TextBox& box) {
  for (Parity parity : {Parity::Odd, Parity::Even})
    for (int p = 0; p < kPeriodCount; ++p)
      if (&box == &SubjectBox(parity, p)) {
        StatusHint(app(), "^_^您可以在这里修改" + WeekdaySelector.Text() + "第 " + kPeriods[p] +
                              " 节 " + (parity == Parity::Odd ? "单" : "双") + " 周课科目");
        return;
      }
  for (int p = 0; p < kPeriodCount; ++p)
    if (&box == &PeriodTimeBox(p)) {
      StatusHint(app(), std::string("^_^您可以在这里修改第") + kPeriods[p] + "节课的时间");
      return;
    }
  if (&box == &TimetableNameBox) StatusHint(app(), "^_^您可以在这里修改课程表名称");
}

}  // namespace orvenda::ui
