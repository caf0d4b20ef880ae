// The main window: the timetable on the desktop, borderless, with its own title strip. It holds
// the settings store in its hidden lists Combo1 to Combo8 for the whole run.
#pragma once

#include <array>

#include "app/app.h"

namespace orvenda::ui {

// Controls are members built in declaration order, ahead of the pointer arrays at the end, which
// start null and are filled by the constructor; the accessors index those arrays unchecked, so i
// must stay within 0 to 34, p within 0 to 4 and d within 0 to 6.
class Form1 : public Window {
 public:
  explicit Form1(App& app);

  // Controls, from the back to the front.
  forms::Image Image4{*this, "Image4"};
  // Label89 and Label53 together form the bar along the bottom edge.
  forms::Label Label89{*this, "Label89"};
  // The stretched background between the title strip and the bottom bar; its tooltip asks for a
  // right click to see the functions.
  forms::Image Image1{*this, "Image1"};
  // Line2 to Line6 are the five horizontal rules of the grid, 600 apart from 2160.
  forms::Line Line2{*this, "Line2"};
  forms::Line Line3{*this, "Line3"};
  forms::Line Line4{*this, "Line4"};
  forms::Line Line5{*this, "Line5"};
  forms::Line Line6{*this, "Line6"};
  // Line9 to Line15 draw one vertical rule at the left edge of each of the seven weekday columns.
  forms::Line Line9{*this, "Line9"};
  forms::Line Line10{*this, "Line10"};
  forms::Line Line11{*this, "Line11"};
  forms::Line Line12{*this, "Line12"};
  forms::Line Line13{*this, "Line13"};
  forms::Line Line14{*this, "Line14"};
  forms::Line Line15{*this, "Line15"};
  forms::Line Line17{*this, "Line17"};
  forms::Line Line18{*this, "Line18"};
  // Label36o to Label42o are the weekday headers, apart from the period-time cells Label36 to
  // Label40 and the week numbers Label41 and Label42.
  forms::Label Label36o{*this, "Label36o"};
  forms::Label Label37o{*this, "Label37o"};
  forms::Label Label38o{*this, "Label38o"};
  forms::Label Label39o{*this, "Label39o"};
  forms::Label Label40o{*this, "Label40o"};
  forms::Label Label41o{*this, "Label41o"};
  forms::Label Label42o{*this, "Label42o"};
  // Period-time cells, one per period row; GridLabel_MouseMove also covers them as k 35 to 39.
  forms::Label Label36{*this, "Label36"};
  forms::Label Label37{*this, "Label37"};
  forms::Label Label38{*this, "Label38"};
  forms::Label Label39{*this, "Label39"};
  forms::Label Label40{*this, "Label40"};
  forms::Label Label54o{*this, "Label54o"};
  forms::Label Label55o{*this, "Label55o"};
  forms::Label Label56o{*this, "Label56o"};
  forms::Label Label57o{*this, "Label57o"};
  forms::Label Label58o{*this, "Label58o"};
  // Day-part captions for morning, afternoon and evening.
  forms::Label Label59o{*this, "Label59o"};
  forms::Label Label60o{*this, "Label60o"};
  forms::Label Label61o{*this, "Label61o"};
  // The diagonal rule of the corner header between "星期" and "时间".
  forms::Line Line19{*this, "Line19"};
  forms::Label Label62o{*this, "Label62o"};
  forms::Label Label63o{*this, "Label63o"};
  // Label, Labelo and Labeloo are the fixed captions of the week sentence at the top; Label41 and
  // Label42 are its two numbers.
  forms::Label Label{*this, "Label"};
  forms::Label Label41{*this, "Label41"};
  forms::Label Labelo{*this, "Labelo"};
  forms::Label Label42{*this, "Label42"};
  forms::Label Labeloo{*this, "Labeloo"};
  forms::Label Label1{*this, "Label1"};
  forms::Label Label2{*this, "Label2"};
  forms::Label Label3{*this, "Label3"};
  forms::Label Label4{*this, "Label4"};
  forms::Label Label5{*this, "Label5"};
  forms::Label Label6{*this, "Label6"};
  forms::Label Label7{*this, "Label7"};
  forms::Label Label8{*this, "Label8"};
  forms::Label Label9{*this, "Label9"};
  forms::Label Label10{*this, "Label10"};
  forms::Label Label11{*this, "Label11"};
  forms::Label Label12{*this, "Label12"};
  forms::Label Label13{*this, "Label13"};
  forms::Label Label14{*this, "Label14"};
  forms::Label Label15{*this, "Label15"};
  forms::Label Label16{*this, "Label16"};
  forms::Label Label17{*this, "Label17"};
  forms::Label Label18{*this, "Label18"};
  forms::Label Label19{*this, "Label19"};
  forms::Label Label20{*this, "Label20"};
  forms::Label Label21{*this, "Label21"};
  forms::Label Label22{*this, "Label22"};
  forms::Label Label23{*this, "Label23"};
  forms::Label Label24{*this, "Label24"};
  forms::Label Label25{*this, "Label25"};
  forms::Label Label26{*this, "Label26"};
  forms::Label Label27{*this, "Label27"};
  forms::Label Label28{*this, "Label28"};
  forms::Label Label29{*this, "Label29"};
  forms::Label Label30{*this, "Label30"};
  forms::Label Label31{*this, "Label31"};
  forms::Label Label32{*this, "Label32"};
  forms::Label Label33{*this, "Label33"};
  forms::Label Label34{*this, "Label34"};
  forms::Label Label35{*this, "Label35"};
  // Label43 to Label51 are the countdown rows, three labels each.
  forms::Label Label43{*this, "Label43"};
  forms::Label Label44{*this, "Label44"};
  forms::Label Label45{*this, "Label45"};
  forms::Label Label46{*this, "Label46"};
  forms::Label Label47{*this, "Label47"};
  forms::Label Label48{*this, "Label48"};
  forms::Label Label49{*this, "Label49"};
  forms::Label Label50{*this, "Label50"};
  forms::Label Label51{*this, "Label51"};
  // Label54 to Label88 are the week-range lines, each 240 below its grid cell.
  forms::Label Label54{*this, "Label54"};
  forms::Label Label55{*this, "Label55"};
  forms::Label Label56{*this, "Label56"};
  forms::Label Label57{*this, "Label57"};
  forms::Label Label58{*this, "Label58"};
  forms::Label Label59{*this, "Label59"};
  forms::Label Label60{*this, "Label60"};
  forms::Label Label61{*this, "Label61"};
  forms::Label Label62{*this, "Label62"};
  forms::Label Label63{*this, "Label63"};
  forms::Label Label64{*this, "Label64"};
  forms::Label Label65{*this, "Label65"};
  forms::Label Label66{*this, "Label66"};
  forms::Label Label67{*this, "Label67"};
  forms::Label Label68{*this, "Label68"};
  forms::Label Label69{*this, "Label69"};
  forms::Label Label70{*this, "Label70"};
  forms::Label Label71{*this, "Label71"};
  forms::Label Label72{*this, "Label72"};
  forms::Label Label73{*this, "Label73"};
  forms::Label Label74{*this, "Label74"};
  forms::Label Label75{*this, "Label75"};
  forms::Label Label76{*this, "Label76"};
  forms::Label Label77{*this, "Label77"};
  forms::Label Label78{*this, "Label78"};
  forms::Label Label79{*this, "Label79"};
  forms::Label Label80{*this, "Label80"};
  forms::Label Label81{*this, "Label81"};
  forms::Label Label82{*this, "Label82"};
  forms::Label Label83{*this, "Label83"};
  forms::Label Label84{*this, "Label84"};
  forms::Label Label85{*this, "Label85"};
  forms::Label Label86{*this, "Label86"};
  forms::Label Label87{*this, "Label87"};
  forms::Label Label88{*this, "Label88"};
  // The title text in the title strip; its tooltip asks for a left-button drag.
  forms::Label Label90{*this, "Label90"};
  forms::Label Label52{*this, "Label52"};
  forms::Label Label91{*this, "Label91"};
  forms::Label Label53{*this, "Label53"};
  // A centred caption near the top, its tooltip naming it the timetable's name.
  forms::Label Label92{*this, "Label92"};
  // The window icon, drawn at the title strip's left corner.
  forms::Image Image2{*this, "Image2"};
  // Transparent strips, 255 wide, at the left and right edges.
  forms::Label Label93{*this, "Label93"};
  forms::Label Label94{*this, "Label94"};
  // Placed hidden, with a caption it sizes itself to.
  forms::Label Label95{*this, "Label95"};
  // Shape1 frames the grid with a rounded rectangle; Shape2 outlines the whole window.
  forms::Shape Shape1{*this, "Shape1"};
  forms::Shape Shape2{*this, "Shape2"};
  // Combo1 to Combo8 are placed invisible, so only code reaches them.
  forms::ComboBox Combo1{*this, "Combo1"};
  forms::ComboBox Combo2{*this, "Combo2"};
  forms::ComboBox Combo3{*this, "Combo3"};
  forms::ComboBox Combo4{*this, "Combo4"};
  forms::ComboBox Combo5{*this, "Combo5"};
  forms::ComboBox Combo6{*this, "Combo6"};
  forms::ComboBox Combo7{*this, "Combo7"};
  forms::ComboBox Combo8{*this, "Combo8"};
  // A hidden button whose Click annotates the week ranges.
  forms::CommandButton Command1{*this, "Command1"};
  // Enabled at design with a 1000 ms interval: the one-second tick.
  forms::Timer Timer1{*this, "Timer1"};
  // Timer2 to Timer7 are the due checks, disabled at design and reached through CountdownTimer and
  // TimeReminderTimer.
  forms::Timer Timer2{*this, "Timer2"};
  forms::Timer Timer3{*this, "Timer3"};
  forms::Timer Timer4{*this, "Timer4"};
  forms::Timer Timer5{*this, "Timer5"};
  forms::Timer Timer6{*this, "Timer6"};
  forms::Timer Timer7{*this, "Timer7"};

  // GridCell i (CellIndex 5 * weekday + period) is Label(i + 1), its WeekRangeLine Label(54 + i).
  forms::Label& GridCell(int i) { return *gridCells_[i]; }
  // For i = 13 this gives Label67.
  forms::Label& WeekRangeLine(int i) { return *weekRangeLines_[i]; }
  // PeriodTimeCell p is Label(36 + p), PeriodHeader p Label(54 + p)o.
  forms::Label& PeriodTimeCell(int p) { return *periodTimeCells_[p]; }
  // PeriodTimeCell(2) is Label38 and PeriodHeader(2) is Label56o, both on the "5--6" row.
  forms::Label& PeriodHeader(int p) { return *periodHeaders_[p]; }
  // WeekdayHeader d is Label(36 + d)o, Monday 0 to Sunday 6.
  forms::Label& WeekdayHeader(int d) { return *weekdayHeaders_[d]; }
  // Countdown c (1 to 3): its three labels, k 0 to 2.
  forms::Label& CountdownLabel(int c, int k) { return *countdownLabels_[(c - 1) * 3 + k]; }
  // The due checks: countdowns 1 to 3 are Timer2 to Timer4, time reminders 1 to 3 Timer5 to Timer7.
  forms::Timer& CountdownTimer(int c) { return *dueChecks_[c - 1]; }
  // r from 1 to 3 maps to index r + 2, so reminder 1 is Timer5 and reminder 3 is Timer7;
  // CountdownTimer uses c - 1, giving Timer2 to Timer4.
  forms::Timer& TimeReminderTimer(int r) { return *dueChecks_[r + 2]; }

 protected:
  // Lays out every control, partly through the accessors, so it needs the arrays the constructor
  // fills.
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
  // A press on the stretched background image, given with the pointer's position.
  void Image1_MouseDown(int button, int shift, float x, float y);
  // Label52 and Label91: the close and minimise labels.
  void FrameLabel_MouseMove(forms::Label& label, const char* hint);
  // Press and release of the close and minimise labels, for their pressed look.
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
  // Pointers filled by the constructor in label-number order; they own nothing, since the labels
  // are members of this window.
  std::array<forms::Label*, 5> periodTimeCells_{}, periodHeaders_{};
  std::array<forms::Label*, 7> weekdayHeaders_{};
  // Nine labels, three per countdown, in row order.
  std::array<forms::Label*, 9> countdownLabels_{};
  std::array<forms::Timer*, 6> dueChecks_{};
};

}  // namespace orvenda::ui
