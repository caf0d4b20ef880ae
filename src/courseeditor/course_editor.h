// The course editor ("Orvenda--课程属性"): a weekday's subjects and period times, the start and
// end weeks of one cell, the weeks of term, the current week, the timetable name and the display
// and start-up options. It also carries the three hidden buttons that fill the main window's grid,
// so it is created hidden with the main window and stays for the whole run; Close only hides it.
#pragma once

#include <array>
#include <string>

#include "app/app.h"

namespace orvenda::ui {

class CourseEditor : public Window {
 public:
  explicit CourseEditor(App& app);

  // Controls, from the back to the front.
  // The period-time area.
  forms::Frame PeriodTimeArea{*this, "Frame1"};
  forms::Label PeriodTimeHeading{*this, "Label20"};
  std::array<forms::Label, 5> PeriodCaptions{{{*this, "Label1"},  // "1--2" .. "9--10"
                                              {*this, "Label2"},
                                              {*this, "Label3"},
                                              {*this, "Label4"},
                                              {*this, "Label5"}}};
  std::array<forms::TextBox, 5> PeriodTimeBoxes{{{*this, "Text11"},
                                                 {*this, "Text12"},
                                                 {*this, "Text13"},
                                                 {*this, "Text14"},
                                                 {*this, "Text15"}}};
  forms::Label ClearTimesLink{*this, "Label32"};  // clear-times link
  // The subject area.
  forms::Frame SubjectArea{*this, "Frame2"};
  forms::ComboBox WeekdaySelector{*this, "Combo1"};                 // WeekdaySelector
  std::array<forms::Label, 2> ParityCaptions{{{*this, "Label8"},    // "单周"
                                              {*this, "Label9"}}};  // "双周"
  // Odd-week subjects of periods 0 .. 4, then even-week subjects of periods 0 .. 4.
  std::array<forms::TextBox, 10> SubjectBoxes{{{*this, "Text1"},
                                               {*this, "Text2"},
                                               {*this, "Text3"},
                                               {*this, "Text4"},
                                               {*this, "Text5"},
                                               {*this, "Text6"},
                                               {*this, "Text7"},
                                               {*this, "Text8"},
                                               {*this, "Text9"},
                                               {*this, "Text10"}}};
  forms::Label ClearSubjectsLink{*this, "Label31"};  // clear-subjects link
  forms::Label CopySubjectsLink{*this, "Label30"};   // copy link
  // The timetable name.
  forms::Label TimetableNameCaption{*this, "Label23"};
  forms::TextBox TimetableNameBox{*this, "Text16"};  // TimetableNameBox
  // The week-settings panel.
  forms::Frame WeekSettingsPanel{*this, "Frame3"};
  forms::Label TermWeeksCaption{*this, "Label11"};
  forms::ComboBox TermWeeksSelector{*this, "Combo2"};  // TermWeeksSelector
  forms::Label TermWeeksSuffix{*this, "Label12"};
  forms::Label CurrentWeekCaption{*this, "Label13"};
  forms::ComboBox CurrentWeekSelector{*this, "Combo3"};  // CurrentWeekSelector
  forms::Label CurrentWeekSuffix{*this, "Label14"};
  forms::Label WeekdayCaption{*this, "Label6"};     // WeekdayCaption
  forms::ComboBox PeriodSelector{*this, "Combo4"};  // PeriodSelector
  forms::Label PeriodSuffix{*this, "Label10"};
  forms::ComboBox ParitySelector{*this, "Combo5"};  // ParitySelector
  forms::Label ParitySuffix{*this, "Label19"};
  forms::Label StartWeekCaption{*this, "Label15"};
  forms::ComboBox StartWeekSelector{*this, "Combo6"};  // StartWeekSelector
  forms::Label StartWeekSuffix{*this, "Label16"};
  forms::Label EndWeekCaption{*this, "Label17"};
  forms::ComboBox EndWeekSelector{*this, "Combo7"};  // EndWeekSelector
  forms::Label EndWeekSuffix{*this, "Label18"};
  // The advanced panel, in the same place.
  forms::Frame AdvancedPanel{*this, "Frame4"};
  forms::Label CurrentWeekLine{*this, "Label28"};
  forms::Label BulkParityCaption{*this, "Label24"};
  forms::ComboBox BulkParitySelector{*this, "Combo8"};  // BulkParitySelector
  forms::Label BulkParitySuffix{*this, "Label25"};
  forms::ComboBox BulkEdgeSelector{*this, "Combo9"};  // BulkEdgeSelector
  forms::Label BulkWeekCaption{*this, "Label26"};
  forms::ComboBox BulkWeekSelector{*this, "Combo10"};  // BulkWeekSelector
  forms::Label BulkWeekSuffix{*this, "Label27"};
  forms::CommandButton AdvancedOkButton{*this, "Command7"};  // advanced OK
  forms::Label AdvancedNote{*this, "Label29"};
  // Options and buttons.
  forms::CheckBox CourseReminderOffCheck{*this, "Check2"};     // course reminder off
  forms::CheckBox StartWithSessionCheck{*this, "Check4"};      // start with the session
  forms::CheckBox HideOutOfWeekCoursesCheck{*this, "Check1"};  // hide courses outside their weeks
  forms::CommandButton AdvancedButton{*this, "Command6"};      // advanced
  forms::CommandButton CloseButton{*this, "Command1"};         // Close
  forms::CommandButton ApplyButton{*this, "Command2"};         // Apply
  // The note line, its highlighted words and the help link.
  forms::Label NoteLine{*this, "Label7"};
  forms::Label NoteHighlight{*this, "Label21"};
  forms::Label HelpLink{*this, "Label22"};
  // The grid fills, pressed from code only.
  forms::CommandButton FillGridThisWeekButton{*this, "Command5"};       // FillGridThisWeek
  forms::CommandButton FillGridAllCoursesButton{*this, "Command4"};     // FillGridAllCourses
  forms::CommandButton FillNameAndWeekRangesButton{*this, "Command3"};  // FillNameAndWeekRanges

  // The controls of a period (0 .. 4) and of an odd or even week.
  forms::Label& PeriodCaption(int period) { return PeriodCaptions[period]; }
  forms::TextBox& PeriodTimeBox(int period) { return PeriodTimeBoxes[period]; }
  forms::Label& ParityCaption(Parity parity) {
    return ParityCaptions[parity == Parity::Odd ? 0 : 1];
  }
  forms::TextBox& SubjectBox(Parity parity, int period) {
    return SubjectBoxes[(parity == Parity::Odd ? 0 : 5) + period];
  }

  // True while the week-settings panel is the one shown, false while the advanced panel is.
  bool BasicPanelShown = true;
  // Set while the start-with-the-session box is put back after a failure: its Click does nothing.
  bool RestoringStartWithSession = false;

  // A choice in one of the week lists or option boxes takes effect at once; when the person made
  // it, the store is written once the action has ended. Code that sets these controls (the load,
  // the openings on a cell, the clicks in the boxes, the weekday and cell choices) changes
  // nothing the person chose: what it stores waits for the next save.
  void SaveIfChosenByPerson(const forms::Control& control);

  // The tooltips of the week selectors and the subject boxes, by the chosen weekday, period and
  // odd or even week.
  void EditorTooltips();

  // Makes the cell that the weekday, period and odd or even week selectors name the one being
  // edited: the week lists refilled, the cell's row coloured, its stored weeks selected.
  void SelectEditorCell(const std::string& hint);
  // A click in a subject box: its cell becomes the one being edited, the weeks of term and the
  // current week are chosen again from the store.
  void SelectCellFromSubjectBox(Parity parity, int period);
  // A click in a period-time box: its period's row is coloured, the weeks chosen again.
  void SelectPeriodRow(int period);

  // Handlers.
  void WeekdayChosen();
  void TermWeeksChosen();
  void CurrentWeekChosen();
  void PeriodChosen();
  void ParityChosen();
  void StartWeekChosen();
  void EndWeekChosen();
  void HideOutOfWeekCoursesToggled();
  void CourseReminderOffToggled();
  void StartWithSessionToggled();
  void ClosePressed();
  void ApplyPressed();
  void FillNameAndWeekRangesPressed();
  void FillGridAllCoursesPressed();
  void FillGridThisWeekPressed();
  void AdvancedPressed();
  void AdvancedOkPressed();
  void HelpLinkClicked();
  void CopySubjectsClicked();
  void ClearSubjectsClicked();
  void ClearTimesClicked();
  void PointerOverHideOutOfWeekCourses(int button, int shift, float x, float y);
  void PointerOverCourseReminderOff(int button, int shift, float x, float y);
  void PointerOverClose(int button, int shift, float x, float y);
  void PointerOverApply(int button, int shift, float x, float y);
  void PointerOverPeriodTimes(int button, int shift, float x, float y);
  void PointerOverSubjects(int button, int shift, float x, float y);
  void PointerOverNoteLine(int button, int shift, float x, float y);
  void PointerOverHelpLink(int button, int shift, float x, float y);
  // The copy and clear links' hot look and hint.
  void LinkHot(forms::Label& link, const std::string& hint);
  // The status hint of a text box under the pointer.
  void TextBoxHint(forms::TextBox& box);

 protected:
  void Design() override;
  void Form_Load() override;
  void Form_MouseMove(int button, int shift, float x, float y) override;
  // The tooltips are renewed just before one shows, so they follow the chosen cell.
  void Form_ToolTipShowing() override { EditorTooltips(); }
};

}  // namespace orvenda::ui
