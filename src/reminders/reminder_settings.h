// The countdown and time-reminder settings window: two halves on one spot (three countdown rows,
// three time-reminder rows), of which the opener shows one; the alarm-beep box, the help link,
// OK and Cancel at the foot. Every opening creates it afresh from the store.
#pragma once

#include <array>
#include <string>

#include "app/app.h"

namespace orvenda::ui {

enum class ReminderHalf { Countdowns, TimeReminders };

class ReminderSettings : public Window {
 public:
  explicit ReminderSettings(App& app);

  // Opens the window on one half, with that half's caption, over the disabled main window: the
  // main menu's countdown item and time-reminder item.
  static void Open(App& app, ReminderHalf half);

  forms::Frame CountdownFrame{*this, "Frame1"};
  forms::Frame TimeReminderFrame{*this, "Frame5"};
  std::array<forms::Frame, 3> CountdownRows{
      {{*this, "Frame2"}, {*this, "Frame3"}, {*this, "Frame4"}}};
  std::array<forms::Frame, 3> TimeReminderRows{
      {{*this, "Frame6"}, {*this, "Frame7"}, {*this, "Frame8"}}};
  std::array<forms::CheckBox, 3> CountdownSwitches{
      {{*this, "Check1"}, {*this, "Check2"}, {*this, "Check3"}}};
  std::array<forms::CheckBox, 3> TimeReminderSwitches{
      {{*this, "Check4"}, {*this, "Check5"}, {*this, "Check6"}}};
  // Each countdown row's captions: "消息：", "日期：", "年", "月", "日，以", "计时".
  std::array<forms::Label, 18> CountdownCaptions{{{*this, "Label1"},
                                                  {*this, "Label2"},
                                                  {*this, "Label3"},
                                                  {*this, "Label4"},
                                                  {*this, "Label5"},
                                                  {*this, "Label6"},
                                                  {*this, "Label7"},
                                                  {*this, "Label8"},
                                                  {*this, "Label9"},
                                                  {*this, "Label10"},
                                                  {*this, "Label11"},
                                                  {*this, "Label12"},
                                                  {*this, "Label13"},
                                                  {*this, "Label14"},
                                                  {*this, "Label15"},
                                                  {*this, "Label16"},
                                                  {*this, "Label17"},
                                                  {*this, "Label18"}}};
  // Each time-reminder row's captions: "消息：", "时间：", "时", "分", "秒".
  std::array<forms::Label, 15> TimeReminderCaptions{{{*this, "Label19"},
                                                     {*this, "Label20"},
                                                     {*this, "Label21"},
                                                     {*this, "Label22"},
                                                     {*this, "Label23"},
                                                     {*this, "Label24"},
                                                     {*this, "Label25"},
                                                     {*this, "Label26"},
                                                     {*this, "Label27"},
                                                     {*this, "Label28"},
                                                     {*this, "Label29"},
                                                     {*this, "Label30"},
                                                     {*this, "Label31"},
                                                     {*this, "Label32"},
                                                     {*this, "Label33"}}};
  std::array<forms::TextBox, 3> CountdownMessageBoxes{
      {{*this, "Text1"}, {*this, "Text3"}, {*this, "Text5"}}};
  std::array<forms::ComboBox, 3> CountdownUnitLists{
      {{*this, "Combo1"}, {*this, "Combo2"}, {*this, "Combo3"}}};
  // Year, month and day of countdowns 1 to 3: Combo4 to Combo12.
  std::array<forms::ComboBox, 9> CountdownDateLists{{{*this, "Combo4"},
                                                     {*this, "Combo5"},
                                                     {*this, "Combo6"},
                                                     {*this, "Combo7"},
                                                     {*this, "Combo8"},
                                                     {*this, "Combo9"},
                                                     {*this, "Combo10"},
                                                     {*this, "Combo11"},
                                                     {*this, "Combo12"}}};
  std::array<forms::TextBox, 3> TimeReminderMessageBoxes{
      {{*this, "Text7"}, {*this, "Text9"}, {*this, "Text11"}}};
  // Hour, minute and second of time reminders 1 to 3: Combo13 to Combo21.
  std::array<forms::ComboBox, 9> TimeReminderTimeLists{{{*this, "Combo13"},
                                                        {*this, "Combo14"},
                                                        {*this, "Combo15"},
                                                        {*this, "Combo16"},
                                                        {*this, "Combo17"},
                                                        {*this, "Combo18"},
                                                        {*this, "Combo19"},
                                                        {*this, "Combo20"},
                                                        {*this, "Combo21"}}};
  forms::CheckBox AlarmBeepBox{*this, "Check7"};
  forms::Label HelpCaption{*this, "Label35"};
  forms::Label HelpLink{*this, "Label34"};
  forms::CommandButton OkButton{*this, "Command1"};
  forms::CommandButton CancelButton{*this, "Command2"};

  // Countdown c and time reminder r, 1 to 3.
  forms::CheckBox& CountdownSwitch(int c) { return CountdownSwitches[c - 1]; }
  forms::TextBox& CountdownMessageBox(int c) { return CountdownMessageBoxes[c - 1]; }
  forms::ComboBox& YearList(int c) { return CountdownDateLists[3 * (c - 1)]; }
  forms::ComboBox& MonthList(int c) { return CountdownDateLists[3 * (c - 1) + 1]; }
  forms::ComboBox& DayList(int c) { return CountdownDateLists[3 * (c - 1) + 2]; }
  forms::ComboBox& UnitList(int c) { return CountdownUnitLists[c - 1]; }
  forms::Label& CountdownCaption(int c, int k) { return CountdownCaptions[6 * (c - 1) + k]; }
  forms::CheckBox& TimeReminderSwitch(int r) { return TimeReminderSwitches[r - 1]; }
  forms::TextBox& TimeReminderMessageBox(int r) { return TimeReminderMessageBoxes[r - 1]; }
  forms::ComboBox& HourList(int r) { return TimeReminderTimeLists[3 * (r - 1)]; }
  forms::ComboBox& MinuteList(int r) { return TimeReminderTimeLists[3 * (r - 1) + 1]; }
  forms::ComboBox& SecondList(int r) { return TimeReminderTimeLists[3 * (r - 1) + 2]; }
  forms::Label& TimeReminderCaption(int r, int k) { return TimeReminderCaptions[5 * (r - 1) + k]; }

 protected:
  void Design() override;
  void Form_Load() override;
  void Form_Unload(int& cancel) override;
  void Form_MouseMove(int button, int shift, float x, float y) override;

 private:
  void BindHandlers();
  void LoadCountdown(int c);
  void LoadTimeReminder(int r);
  void EnableCountdownRow(int c, bool on);
  void EnableTimeReminderRow(int r, bool on);
  // Rebuilds countdown c's day list for its chosen month (and, for countdowns 2 and 3, puts the
  // unit list back to the stored unit).
  void FillDayList(int c);
  void SelectStoredUnit(int c);
  void HelpLinkIdle();
  void HelpLink_Click();
  void OkPressed();
  void CancelPressed();
  // The sections of a confirmation.
  void ConfirmCountdown(int c);
  void ConfirmTimeReminder(int r);
};

// The days of a month as the dialog lists them, from the month's and the year's list texts: 31,
// 30, 29 in a leap February, 28 in a common one; any other month text gives 30.
int DaysInListedMonth(const std::string& monthText, const std::string& yearText);

}  // namespace orvenda::ui
