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
  std::array<forms::Line, 5> PeriodRowLines{
      {{*this, "Line2"}, {*this, "Line3"}, {*this, "Line4"}, {*this, "Line5"}, {*this, "Line6"}}};
  std::array<forms::Line, 7> WeekdayColumnLines{{{*this, "Line9"},
                                                 {*this, "Line10"},
                                                 {*this, "Line11"},
                                                 {*this, "Line12"},
                                                 {*this, "Line13"},
                                                 {*this, "Line14"},
                                                 {*this, "Line15"}}};
  forms::Line PeriodHeaderLeftLine{*this, "Line17"};
  forms::Line PeriodHeaderRightLine{*this, "Line18"};
  std::array<forms::Label, 7> WeekdayHeaders{{{*this, "Label36o"},
                                              {*this, "Label37o"},
                                              {*this, "Label38o"},
                                              {*this, "Label39o"},
                                              {*this, "Label40o"},
                                              {*this, "Label41o"},
                                              {*this, "Label42o"}}};
  std::array<forms::Label, 5> PeriodTimeCells{{{*this, "Label36"},
                                               {*this, "Label37"},
                                               {*this, "Label38"},
                                               {*this, "Label39"},
                                               {*this, "Label40"}}};
  std::array<forms::Label, 5> PeriodHeaders{{{*this, "Label54o"},
                                             {*this, "Label55o"},
                                             {*this, "Label56o"},
                                             {*this, "Label57o"},
                                             {*this, "Label58o"}}};
  std::array<forms::Label, 3> DayPartLabels{
      {{*this, "Label59o"}, {*this, "Label60o"}, {*this, "Label61o"}}};
  forms::Line CornerDiagonalLine{*this, "Line19"};
  forms::Label WeekdayCornerLabel{*this, "Label62o"};
  forms::Label TimeCornerLabel{*this, "Label63o"};
  forms::Label TermWeeksCaption{*this, "Label"};
  forms::Label TermWeeksLabel{*this, "Label41"};
  forms::Label CurrentWeekCaption{*this, "Labelo"};
  forms::Label CurrentWeekLabel{*this, "Label42"};
  forms::Label WeekUnitCaption{*this, "Labeloo"};
  std::array<forms::Label, 35> GridCells{
      {{*this, "Label1"},  {*this, "Label2"},  {*this, "Label3"},  {*this, "Label4"},
       {*this, "Label5"},  {*this, "Label6"},  {*this, "Label7"},  {*this, "Label8"},
       {*this, "Label9"},  {*this, "Label10"}, {*this, "Label11"}, {*this, "Label12"},
       {*this, "Label13"}, {*this, "Label14"}, {*this, "Label15"}, {*this, "Label16"},
       {*this, "Label17"}, {*this, "Label18"}, {*this, "Label19"}, {*this, "Label20"},
       {*this, "Label21"}, {*this, "Label22"}, {*this, "Label23"}, {*this, "Label24"},
       {*this, "Label25"}, {*this, "Label26"}, {*this, "Label27"}, {*this, "Label28"},
       {*this, "Label29"}, {*this, "Label30"}, {*this, "Label31"}, {*this, "Label32"},
       {*this, "Label33"}, {*this, "Label34"}, {*this, "Label35"}}};
  std::array<forms::Label, 9> CountdownLabels{{{*this, "Label43"},
                                               {*this, "Label44"},
                                               {*this, "Label45"},
                                               {*this, "Label46"},
                                               {*this, "Label47"},
                                               {*this, "Label48"},
                                               {*this, "Label49"},
                                               {*this, "Label50"},
                                               {*this, "Label51"}}};
  std::array<forms::Label, 35> WeekRangeLines{
      {{*this, "Label54"}, {*this, "Label55"}, {*this, "Label56"}, {*this, "Label57"},
       {*this, "Label58"}, {*this, "Label59"}, {*this, "Label60"}, {*this, "Label61"},
       {*this, "Label62"}, {*this, "Label63"}, {*this, "Label64"}, {*this, "Label65"},
       {*this, "Label66"}, {*this, "Label67"}, {*this, "Label68"}, {*this, "Label69"},
       {*this, "Label70"}, {*this, "Label71"}, {*this, "Label72"}, {*this, "Label73"},
       {*this, "Label74"}, {*this, "Label75"}, {*this, "Label76"}, {*this, "Label77"},
       {*this, "Label78"}, {*this, "Label79"}, {*this, "Label80"}, {*this, "Label81"},
       {*this, "Label82"}, {*this, "Label83"}, {*this, "Label84"}, {*this, "Label85"},
       {*this, "Label86"}, {*this, "Label87"}, {*this, "Label88"}}};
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
  std::array<forms::Timer, 3> CountdownTimers{
      {{*this, "Timer2"}, {*this, "Timer3"}, {*this, "Timer4"}}};
  std::array<forms::Timer, 3> TimeReminderTimers{
      {{*this, "Timer5"}, {*this, "Timer6"}, {*this, "Timer7"}}};

  // GridCell i (CellIndex 5 * weekday + period) is Label(i + 1), its WeekRangeLine Label(54 + i).
  forms::Label& GridCell(int i) { return GridCells[i]; }
  forms::Label& WeekRangeLine(int i) { return WeekRangeLines[i]; }
  // PeriodTimeCell p is Label(36 + p), PeriodHeader p Label(54 + p)o.
  forms::Label& PeriodTimeCell(int p) { return PeriodTimeCells[p]; }
  forms::Label& PeriodHeader(int p) { return PeriodHeaders[p]; }
  // WeekdayHeader d is Label(36 + d)o, Monday 0 to Sunday 6.
  forms::Label& WeekdayHeader(int d) { return WeekdayHeaders[d]; }
  // The morning, afternoon and evening captions, Label59o to Label61o.
  forms::Label& DayPartLabel(int k) { return DayPartLabels[k]; }
  // Countdown c (1 to 3): its three labels, k 0 to 2.
  forms::Label& CountdownLabel(int c, int k) { return CountdownLabels[(c - 1) * 3 + k]; }
  // The due checks: countdowns 1 to 3 are Timer2 to Timer4, time reminders 1 to 3 Timer5 to Timer7.
  forms::Timer& CountdownTimer(int c) { return CountdownTimers[c - 1]; }
  forms::Timer& TimeReminderTimer(int r) { return TimeReminderTimers[r - 1]; }

  // What the end of the program saves, as the window's closing does it before the windows go: the
  // exit's flags, the store written whole, the companion programs asked to close. Touches no
  // window, so it also serves when the display has gone.
  void SaveForTheEnd();
  // The session's end (a signal, the session manager's Die): the mini settings close with their
  // own closing step when loaded, then this window closes with the session's end as its reason.
  void CloseForTheSessionsEnd();
  // The display has gone: everything the session's end would write, written the same, without
  // touching a window.
  void SaveForTheLostDisplay();

 protected:
  void Design() override;
  void Form_Initialize() override;
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  // The system's close command (the window manager's close, Alt+F4, the session's end) closes the
  // program as its exits do, though the window has no close box.
  bool TakesSystemClose() const override { return true; }

 private:
  // Binds the window's own handlers: the frame, the one-second tick, the hovers and the pressed
  // looks.
  void BindHandlers();
  // --- handlers of the frame, the tick and the hovers (see form1_handlers.cpp) ---
  void SecondTick();
  // Image4 and Label90: the title strip and the title.
  void TitleStrip_MouseDown(int button);
  void BackgroundPressed(int button, int shift, float x, float y);
  // Label52 and Label91: the close and minimise labels.
  void FrameLabel_MouseMove(forms::Label& label, const char* hint);
  void FrameLabel_MouseDown(forms::Label& label);
  void FrameLabel_MouseUp(forms::Label& label);
  void MinimiseClicked();
  // Label1 to Label40 (k = 0 to 39).
  void GridLabel_MouseMove(int k);
  // Label41 and Label42.
  void WeekNumber_MouseMove(forms::Label& hovered);
  // Label36o to Label42o (d = 0 to 6).
  void WeekdayHeader_MouseMove(int d, float x, float y);
  // --- end of handlers ---
};

}  // namespace orvenda::ui
