// The main window: the timetable on the desktop, borderless, with its own title strip. It holds
// the settings store in its hidden lists Combo1 to Combo8 for the whole run.
#pragma once

#include <array>

#include "app/app.h"

namespace orvenda::ui {

class MainWindow : public Window {
 public:
  explicit MainWindow(App& app);

  // Controls, from the back to the front.
  forms::Image TitleStrip{*this, "Image4"};
  forms::Label ClockLine{*this, "Label89"};
  forms::Image MainBackground{*this, "Image1"};
  forms::Line PeriodRowLine_0{*this, "Line2"};
  forms::Line PeriodRowLine_1{*this, "Line3"};
  forms::Line PeriodRowLine_2{*this, "Line4"};
  forms::Line PeriodRowLine_3{*this, "Line5"};
  forms::Line PeriodRowLine_4{*this, "Line6"};
  forms::Line WeekdayColumnLine_0{*this, "Line9"};
  forms::Line WeekdayColumnLine_1{*this, "Line10"};
  forms::Line WeekdayColumnLine_2{*this, "Line11"};
  forms::Line WeekdayColumnLine_3{*this, "Line12"};
  forms::Line WeekdayColumnLine_4{*this, "Line13"};
  forms::Line WeekdayColumnLine_5{*this, "Line14"};
  forms::Line WeekdayColumnLine_6{*this, "Line15"};
  forms::Line PeriodHeaderLeftLine{*this, "Line17"};
  forms::Line PeriodHeaderRightLine{*this, "Line18"};
  forms::Label WeekdayHeaderLabel_0{*this, "Label36o"};
  forms::Label WeekdayHeaderLabel_1{*this, "Label37o"};
  forms::Label WeekdayHeaderLabel_2{*this, "Label38o"};
  forms::Label WeekdayHeaderLabel_3{*this, "Label39o"};
  forms::Label WeekdayHeaderLabel_4{*this, "Label40o"};
  forms::Label WeekdayHeaderLabel_5{*this, "Label41o"};
  forms::Label WeekdayHeaderLabel_6{*this, "Label42o"};
  forms::Label PeriodTimeCellLabel_0{*this, "Label36"};
  forms::Label PeriodTimeCellLabel_1{*this, "Label37"};
  forms::Label PeriodTimeCellLabel_2{*this, "Label38"};
  forms::Label PeriodTimeCellLabel_3{*this, "Label39"};
  forms::Label PeriodTimeCellLabel_4{*this, "Label40"};
  forms::Label PeriodHeaderLabel_0{*this, "Label54o"};
  forms::Label PeriodHeaderLabel_1{*this, "Label55o"};
  forms::Label PeriodHeaderLabel_2{*this, "Label56o"};
  forms::Label PeriodHeaderLabel_3{*this, "Label57o"};
  forms::Label PeriodHeaderLabel_4{*this, "Label58o"};
  forms::Label DayPartLabel_0{*this, "Label59o"};
  forms::Label DayPartLabel_1{*this, "Label60o"};
  forms::Label DayPartLabel_2{*this, "Label61o"};
  forms::Line CornerDiagonalLine{*this, "Line19"};
  forms::Label WeekdayCornerLabel{*this, "Label62o"};
  forms::Label TimeCornerLabel{*this, "Label63o"};
  forms::Label TermWeeksCaption{*this, "Label"};
  forms::Label TermWeeksLabel{*this, "Label41"};
  forms::Label CurrentWeekCaption{*this, "Labelo"};
  forms::Label CurrentWeekLabel{*this, "Label42"};
  forms::Label WeekUnitCaption{*this, "Labeloo"};
  forms::Label GridCellLabel_0{*this, "Label1"};
  forms::Label GridCellLabel_1{*this, "Label2"};
  forms::Label GridCellLabel_2{*this, "Label3"};
  forms::Label GridCellLabel_3{*this, "Label4"};
  forms::Label GridCellLabel_4{*this, "Label5"};
  forms::Label GridCellLabel_5{*this, "Label6"};
  forms::Label GridCellLabel_6{*this, "Label7"};
  forms::Label GridCellLabel_7{*this, "Label8"};
  forms::Label GridCellLabel_8{*this, "Label9"};
  forms::Label GridCellLabel_9{*this, "Label10"};
  forms::Label GridCellLabel_10{*this, "Label11"};
  forms::Label GridCellLabel_11{*this, "Label12"};
  forms::Label GridCellLabel_12{*this, "Label13"};
  forms::Label GridCellLabel_13{*this, "Label14"};
  forms::Label GridCellLabel_14{*this, "Label15"};
  forms::Label GridCellLabel_15{*this, "Label16"};
  forms::Label GridCellLabel_16{*this, "Label17"};
  forms::Label GridCellLabel_17{*this, "Label18"};
  forms::Label GridCellLabel_18{*this, "Label19"};
  forms::Label GridCellLabel_19{*this, "Label20"};
  forms::Label GridCellLabel_20{*this, "Label21"};
  forms::Label GridCellLabel_21{*this, "Label22"};
  forms::Label GridCellLabel_22{*this, "Label23"};
  forms::Label GridCellLabel_23{*this, "Label24"};
  forms::Label GridCellLabel_24{*this, "Label25"};
  forms::Label GridCellLabel_25{*this, "Label26"};
  forms::Label GridCellLabel_26{*this, "Label27"};
  forms::Label GridCellLabel_27{*this, "Label28"};
  forms::Label GridCellLabel_28{*this, "Label29"};
  forms::Label GridCellLabel_29{*this, "Label30"};
  forms::Label GridCellLabel_30{*this, "Label31"};
  forms::Label GridCellLabel_31{*this, "Label32"};
  forms::Label GridCellLabel_32{*this, "Label33"};
  forms::Label GridCellLabel_33{*this, "Label34"};
  forms::Label GridCellLabel_34{*this, "Label35"};
  forms::Label CountdownLineLabel_0{*this, "Label43"};
  forms::Label CountdownLineLabel_1{*this, "Label44"};
  forms::Label CountdownLineLabel_2{*this, "Label45"};
  forms::Label CountdownLineLabel_3{*this, "Label46"};
  forms::Label CountdownLineLabel_4{*this, "Label47"};
  forms::Label CountdownLineLabel_5{*this, "Label48"};
  forms::Label CountdownLineLabel_6{*this, "Label49"};
  forms::Label CountdownLineLabel_7{*this, "Label50"};
  forms::Label CountdownLineLabel_8{*this, "Label51"};
  forms::Label WeekRangeLineLabel_0{*this, "Label54"};
  forms::Label WeekRangeLineLabel_1{*this, "Label55"};
  forms::Label WeekRangeLineLabel_2{*this, "Label56"};
  forms::Label WeekRangeLineLabel_3{*this, "Label57"};
  forms::Label WeekRangeLineLabel_4{*this, "Label58"};
  forms::Label WeekRangeLineLabel_5{*this, "Label59"};
  forms::Label WeekRangeLineLabel_6{*this, "Label60"};
  forms::Label WeekRangeLineLabel_7{*this, "Label61"};
  forms::Label WeekRangeLineLabel_8{*this, "Label62"};
  forms::Label WeekRangeLineLabel_9{*this, "Label63"};
  forms::Label WeekRangeLineLabel_10{*this, "Label64"};
  forms::Label WeekRangeLineLabel_11{*this, "Label65"};
  forms::Label WeekRangeLineLabel_12{*this, "Label66"};
  forms::Label WeekRangeLineLabel_13{*this, "Label67"};
  forms::Label WeekRangeLineLabel_14{*this, "Label68"};
  forms::Label WeekRangeLineLabel_15{*this, "Label69"};
  forms::Label WeekRangeLineLabel_16{*this, "Label70"};
  forms::Label WeekRangeLineLabel_17{*this, "Label71"};
  forms::Label WeekRangeLineLabel_18{*this, "Label72"};
  forms::Label WeekRangeLineLabel_19{*this, "Label73"};
  forms::Label WeekRangeLineLabel_20{*this, "Label74"};
  forms::Label WeekRangeLineLabel_21{*this, "Label75"};
  forms::Label WeekRangeLineLabel_22{*this, "Label76"};
  forms::Label WeekRangeLineLabel_23{*this, "Label77"};
  forms::Label WeekRangeLineLabel_24{*this, "Label78"};
  forms::Label WeekRangeLineLabel_25{*this, "Label79"};
  forms::Label WeekRangeLineLabel_26{*this, "Label80"};
  forms::Label WeekRangeLineLabel_27{*this, "Label81"};
  forms::Label WeekRangeLineLabel_28{*this, "Label82"};
  forms::Label WeekRangeLineLabel_29{*this, "Label83"};
  forms::Label WeekRangeLineLabel_30{*this, "Label84"};
  forms::Label WeekRangeLineLabel_31{*this, "Label85"};
  forms::Label WeekRangeLineLabel_32{*this, "Label86"};
  forms::Label WeekRangeLineLabel_33{*this, "Label87"};
  forms::Label WeekRangeLineLabel_34{*this, "Label88"};
  forms::Label TitleLabel{*this, "Label90"};
  forms::Label CloseLabel{*this, "Label52"};
  forms::Label MinimiseLabel{*this, "Label91"};
  forms::Label StatusLine{*this, "Label53"};
  forms::Label TimetableNameLabel{*this, "Label92"};
  forms::Image TitleIcon{*this, "Image2"};
  forms::Label LeftEdgeStrip{*this, "Label93"};
  forms::Label RightEdgeStrip{*this, "Label94"};
  forms::Label DaySummaryPopup{*this, "Label95"};
  forms::Shape GridBox{*this, "Shape1"};
  forms::Shape WindowEdgeFrame{*this, "Shape2"};
  forms::ComboBox OddSubjectList{*this, "Combo1"};
  forms::ComboBox FlagList{*this, "Combo2"};
  forms::ComboBox TextList{*this, "Combo3"};
  forms::ComboBox EvenSubjectList{*this, "Combo4"};
  forms::ComboBox OddStartWeekList{*this, "Combo5"};
  forms::ComboBox OddEndWeekList{*this, "Combo6"};
  forms::ComboBox EvenStartWeekList{*this, "Combo7"};
  forms::ComboBox EvenEndWeekList{*this, "Combo8"};
  forms::CommandButton AnnotateWeekRangesButton{*this, "Command1"};
  forms::Timer TickTimer{*this, "Timer1"};
  forms::Timer CountdownDueTimer_0{*this, "Timer2"};
  forms::Timer CountdownDueTimer_1{*this, "Timer3"};
  forms::Timer CountdownDueTimer_2{*this, "Timer4"};
  forms::Timer TimeReminderDueTimer_0{*this, "Timer5"};
  forms::Timer TimeReminderDueTimer_1{*this, "Timer6"};
  forms::Timer TimeReminderDueTimer_2{*this, "Timer7"};

  // GridCell i (CellIndex 5 * weekday + period) is Label(i + 1), its WeekRangeLine Label(54 + i).
  forms::Label& GridCell(int i) { return *gridCells_[i]; }
  forms::Label& WeekRangeLine(int i) { return *weekRangeLines_[i]; }
  // PeriodTimeCell p is Label(36 + p), PeriodHeader p Label(54 + p)o.
  forms::Label& PeriodTimeCell(int p) { return *periodTimeCells_[p]; }
  forms::Label& PeriodHeader(int p) { return *periodHeaders_[p]; }
  // WeekdayHeader d is Label(36 + d)o, Monday 0 to Sunday 6.
  forms::Label& WeekdayHeader(int d) { return *weekdayHeaders_[d]; }
  // Countdown c (1 to 3): its three labels, k 0 to 2.
  forms::Label& CountdownLabel(int c, int k) { return *countdownLabels_[(c - 1) * 3 + k]; }
  // The due checks: countdowns 1 to 3 are Timer2 to Timer4, time reminders 1 to 3 Timer5 to Timer7.
  forms::Timer& CountdownTimer(int c) { return *dueChecks_[c - 1]; }
  forms::Timer& TimeReminderTimer(int r) { return *dueChecks_[r + 2]; }

 protected:
  void Design() override;
  void Form_Initialize() override;
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  // Binds the window's own handlers: the frame, the one-second tick, the hovers and the pressed
  // looks.
  void BindHandlers();
  // --- handlers of the frame, the tick and the hovers (see form1_handlers.cpp) ---
  void Timer1_Timer();
  // Image4 and Label90: the title strip and the title.
  void TitleStrip_MouseDown(int button);
  void Image1_MouseDown(int button, int shift, float x, float y);
  // Label52 and Label91: the close and minimise labels.
  void FrameLabel_MouseMove(forms::Label& label, const char* hint);
  void FrameLabel_MouseDown(forms::Label& label);
  void FrameLabel_MouseUp(forms::Label& label);
  void Label91_Click();
  // Label1 to Label40 (k = 0 to 39).
  void GridLabel_MouseMove(int k);
  // Label41 and Label42.
  void WeekNumber_MouseMove(forms::Label& hovered);
  // Label36o to Label42o (d = 0 to 6).
  void WeekdayHeader_MouseMove(int d, float x, float y);
  // --- end of handlers ---

  std::array<forms::Label*, 35> gridCells_{}, weekRangeLines_{};
  std::array<forms::Label*, 5> periodTimeCells_{}, periodHeaders_{};
  std::array<forms::Label*, 7> weekdayHeaders_{};
  std::array<forms::Label*, 9> countdownLabels_{};
  std::array<forms::Timer*, 6> dueChecks_{};
};

}  // namespace orvenda::ui
