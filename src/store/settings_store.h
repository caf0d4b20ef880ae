// The settings store: eight lists of texts held by the main window's hidden lists Combo1 to
// Combo8, each mirrored by one line-list file of the program folder. Store order is the order of
// every load and save.
#pragma once

#include <array>
#include <string_view>

#include "forms/control.h"

namespace orvenda {

class App;

inline constexpr std::array<std::string_view, 8> kStoreFiles = {
    "class1.dat", "critical.bin", "12text.dll", "class2.dat",
    "zordz1.dat", "zordz2.dat",   "zorsz1.dat", "zorsz2.dat"};

// Store list k (1..8): OddSubjectList, FlagList, TextList, EvenSubjectList, OddStartWeekList,
// OddEndWeekList, EvenStartWeekList, EvenEndWeekList.
forms::ComboBox& StoreList(App& app, int k);

// Clears the eight lists, then reads the eight files into them in store order.
void LoadStore(App& app);
void ClearStore(App& app);
// Appends the eight files to the eight lists, in store order.
void ReadStoreFiles(App& app);
// Writes the eight lists to their files in store order.
void SaveStore(App& app);

// An empty subject or period time as the course editor stores it: eight blanks.
inline constexpr std::string_view kEmptyCellText = "        ";
// A grid cell whose course lies outside its teaching weeks: six blanks.
inline constexpr std::string_view kHiddenCellText = "      ";

// Items of FlagList (critical.bin).
namespace flag {
inline constexpr int Countdown1On = 0, Countdown2On = 1, Countdown3On = 2;
inline constexpr int TimeReminder1On = 3, TimeReminder2On = 4, TimeReminder3On = 5;
inline constexpr int RunningFlag = 6, PasswordSet = 7, UninstallGateFlag = 8;
inline constexpr int CourseReminderOn = 9, WeekOverflowRule = 10;
inline constexpr int Countdown1Armed = 11, Countdown2Armed = 12, Countdown3Armed = 13;
inline constexpr int TimeReminder1Armed = 14, TimeReminder2Armed = 15, TimeReminder3Armed = 16;
inline constexpr int MenuPasswordSet = 17, ModifyMode = 18, ShowAllCourses = 21;
inline constexpr int MenuEditorEnabled = 23, MiniUsePicture = 24, MiniDefaultColours = 25;
inline constexpr int StartInMiniMode = 26, MiniAlwaysOnTop = 29, MiniModeActive = 30;
inline constexpr int MiniSettingsOpen = 31, StartWithWindows = 35, AlarmBeep = 36;
}  // namespace flag

// Items of TextList (12text.dll).
namespace text {
inline constexpr int Countdown1Text = 0, Countdown1Interval = 1, Countdown1Unit = 2;
inline constexpr int Countdown2Text = 3, Countdown2Interval = 4, Countdown2Unit = 5;
inline constexpr int Countdown3Text = 6, Countdown3Interval = 7, Countdown3Unit = 8;
inline constexpr int TimeReminder1Text = 9, TimeReminder2Text = 11, TimeReminder3Text = 13;
inline constexpr int Password = 15, HintQuestion = 16, HintAnswer = 17;
inline constexpr int WeeksOfTerm = 18, CurrentWeek = 19, BackgroundPicture = 20;
inline constexpr int Countdown1Year = 21, Countdown1Month = 22, Countdown1Day = 23;
inline constexpr int Countdown2Year = 24, Countdown2Month = 25, Countdown2Day = 26;
inline constexpr int Countdown3Year = 27, Countdown3Month = 28, Countdown3Day = 29;
inline constexpr int TimeReminder1Hour = 30, TimeReminder1Minute = 31, TimeReminder1Second = 32;
inline constexpr int TimeReminder2Hour = 33, TimeReminder2Minute = 34, TimeReminder2Second = 35;
inline constexpr int TimeReminder3Hour = 36, TimeReminder3Minute = 37, TimeReminder3Second = 38;
inline constexpr int TermAnchorDayOffset = 40, TermAnchorDate = 41;
inline constexpr int CourseReminderPicture = 42, MenuSkinPicture = 43, TimetableName = 44;
inline constexpr int AboutDiskSpaceLine = 45, AboutMemoryLine = 46, MiniBackgroundPicture = 47;
inline constexpr int MiniSubjectAlignment = 48, MiniStartCorner = 49, AboutContactAddress = 53;
}  // namespace text

}  // namespace orvenda
