// The course editor ("Orvenda--课程属性"): a weekday's subjects and period times, the start and
// end weeks of one cell, the weeks of term, the current week, the timetable name and the display
// and start-up options. It also carries the three hidden buttons that fill the main window's grid,
// so it is created hidden with the main window and stays for the whole run; Close only hides it.
#pragma once

#include <string>

#include "app/app.h"

namespace orvenda::ui {

class Form10 : public Window {
 public:
  explicit Form10(App& app);

  // Controls, from the back to the front.
  // The period-time area.
  forms::Frame Frame1{*this, "Frame1"};
  forms::Label Label20{*this, "Label20"};
  forms::Label Label1{*this, "Label1"};  // PeriodCaption "1--2" .. "9--10"
  forms::Label Label2{*this, "Label2"};
  forms::Label Label3{*this, "Label3"};
  forms::Label Label4{*this, "Label4"};
  forms::Label Label5{*this, "Label5"};
  forms::TextBox Text11{*this, "Text11"};  // PeriodTimeBox of periods 0 .. 4
  forms::TextBox Text12{*this, "Text12"};
  forms::TextBox Text13{*this, "Text13"};
  forms::TextBox Text14{*this, "Text14"};
  forms::TextBox Text15{*this, "Text15"};
  forms::Label Label32{*this, "Label32"};  // clear-times link
  // The subject area.
  forms::Frame Frame2{*this, "Frame2"};
  forms::ComboBox Combo1{*this, "Combo1"};  // WeekdaySelector
  forms::Label Label8{*this, "Label8"};     // ParityCaption "单周"
  forms::Label Label9{*this, "Label9"};     // ParityCaption "双周"
  forms::TextBox Text1{*this, "Text1"};     // SubjectBox, odd weeks, periods 0 .. 4
  forms::TextBox Text2{*this, "Text2"};
  forms::TextBox Text3{*this, "Text3"};
  forms::TextBox Text4{*this, "Text4"};
  forms::TextBox Text5{*this, "Text5"};
  forms::TextBox Text6{*this, "Text6"};  // SubjectBox, even weeks, periods 0 .. 4
  forms::TextBox Text7{*this, "Text7"};
  forms::TextBox Text8{*this, "Text8"};
  forms::TextBox Text9{*this, "Text9"};
  forms::TextBox Text10{*this, "Text10"};
  forms::Label Label31{*this, "Label31"};  // clear-subjects link
  forms::Label Label30{*this, "Label30"};  // copy link
  // The timetable name.
  forms::Label Label23{*this, "Label23"};
  forms::TextBox Text16{*this, "Text16"};  // TimetableNameBox
  // The week-settings panel.
  forms::Frame Frame3{*this, "Frame3"};
  forms::Label Label11{*this, "Label11"};
  forms::ComboBox Combo2{*this, "Combo2"};  // TermWeeksSelector
  forms::Label Label12{*this, "Label12"};
  forms::Label Label13{*this, "Label13"};
  forms::ComboBox Combo3{*this, "Combo3"};  // CurrentWeekSelector
  forms::Label Label14{*this, "Label14"};
  forms::Label Label6{*this, "Label6"};     // WeekdayCaption
  forms::ComboBox Combo4{*this, "Combo4"};  // PeriodSelector
  forms::Label Label10{*this, "Label10"};
  forms::ComboBox Combo5{*this, "Combo5"};  // ParitySelector
  forms::Label Label19{*this, "Label19"};
  forms::Label Label15{*this, "Label15"};
  forms::ComboBox Combo6{*this, "Combo6"};  // StartWeekSelector
  forms::Label Label16{*this, "Label16"};
  forms::Label Label17{*this, "Label17"};
  forms::ComboBox Combo7{*this, "Combo7"};  // EndWeekSelector
  forms::Label Label18{*this, "Label18"};
  // The advanced panel, in the same place.
  forms::Frame Frame4{*this, "Frame4"};
  forms::Label Label28{*this, "Label28"};
  forms::Label Label24{*this, "Label24"};
  forms::ComboBox Combo8{*this, "Combo8"};  // BulkParitySelector
  forms::Label Label25{*this, "Label25"};
  forms::ComboBox Combo9{*this, "Combo9"};  // BulkEdgeSelector
  forms::Label Label26{*this, "Label26"};
  forms::ComboBox Combo10{*this, "Combo10"};  // BulkWeekSelector
  forms::Label Label27{*this, "Label27"};
  forms::CommandButton Command7{*this, "Command7"};  // advanced OK
  forms::Label Label29{*this, "Label29"};
  // Options and buttons.
  forms::CheckBox Check2{*this, "Check2"};           // course reminder off
  forms::CheckBox Check4{*this, "Check4"};           // start with the session
  forms::CheckBox Check1{*this, "Check1"};           // hide courses outside their weeks
  forms::CommandButton Command6{*this, "Command6"};  // advanced
  forms::CommandButton Command1{*this, "Command1"};  // Close
  forms::CommandButton Command2{*this, "Command2"};  // Apply
  // The note line, its highlighted words and the help link.
  forms::Label Label7{*this, "Label7"};
  forms::Label Label21{*this, "Label21"};
  forms::Label Label22{*this, "Label22"};
  forms::Timer Timer1{*this, "Timer1"};  // renews the tooltips that follow the chosen cell
  // The grid fills, pressed from code only.
  forms::CommandButton Command5{*this, "Command5"};  // FillGridThisWeek
  forms::CommandButton Command4{*this, "Command4"};  // FillGridAllCourses
  forms::CommandButton Command3{*this, "Command3"};  // FillNameAndWeekRanges

  // True while the week-settings panel is the one shown, false while the advanced panel is.
  bool BasicPanelShown = true;

  // The tooltips of the week selectors and the subject boxes, by the chosen weekday, period and
  // odd or even week.
  void EditorTooltips();

  // Handlers.
  void Combo2_Click();
  void Combo3_Click();
  void Check1_Click();
  void Check2_Click();
  void Check4_Click();
  void Command1_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();
  void Check1_MouseMove(int button, int shift, float x, float y);
  void Check2_MouseMove(int button, int shift, float x, float y);
  void Command1_MouseMove(int button, int shift, float x, float y);
  void Command2_MouseMove(int button, int shift, float x, float y);
  void Frame1_MouseMove(int button, int shift, float x, float y);
  void Frame2_MouseMove(int button, int shift, float x, float y);
  void Label7_MouseMove(int button, int shift, float x, float y);

 protected:
  void Design() override;
  void Form_Load() override;
  void Form_MouseMove(int button, int shift, float x, float y) override;
};

}  // namespace orvenda::ui
