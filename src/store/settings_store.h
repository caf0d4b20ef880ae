// The settings store: eight lists of texts held by the main window's hidden lists Combo1 to
// Combo8, each mirrored by one line-list file of the program folder. The program reaches it as
// app.Store() and reads and writes its items by name: flags and texts by their item names, the
// cells of the timetable by parity and CellIndex, period times, countdowns and time reminders by
// number. Store order is the order of every load and save.
#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace orvenda {

class App;

namespace forms {
class ComboBox;
class ListControl;
}  // namespace forms

// The eight lists, in store order.
enum class StoreList {
  OddSubjectList,     // class1.dat: odd-week subject of each cell, then the five period times
  FlagList,           // critical.bin: option and state flags, "1" or "0"
  TextList,           // 12text.dll: texts, numbers, dates, times and picture paths
  EvenSubjectList,    // class2.dat: even-week subject of each cell
  OddStartWeekList,   // zordz1.dat: start week of each cell's odd-week course
  OddEndWeekList,     // zordz2.dat: end week of each cell's odd-week course
  EvenStartWeekList,  // zorsz1.dat: start week of each cell's even-week course
  EvenEndWeekList,    // zorsz2.dat: end week of each cell's even-week course
};

inline constexpr std::array<StoreList, 8> kStoreOrder = {
    StoreList::OddSubjectList,    StoreList::FlagList,         StoreList::TextList,
    StoreList::EvenSubjectList,   StoreList::OddStartWeekList, StoreList::OddEndWeekList,
    StoreList::EvenStartWeekList, StoreList::EvenEndWeekList};

inline constexpr std::array<std::string_view, 8> kStoreFiles = {
    "class1.dat", "critical.bin", "12text.dll", "class2.dat",
    "zordz1.dat", "zordz2.dat",   "zorsz1.dat", "zorsz2.dat"};

// The file of a list ("critical.bin").
constexpr std::string_view StoreFile(StoreList list) {
  return kStoreFiles[static_cast<size_t>(list)];
}

// Which week's lists: week 1 and every odd week the odd-week lists, every even week the even ones.
enum class Parity { Odd, Even };

// The cells of the timetable: 5 x weekday + period, weekday 0 = Monday to 6 = Sunday, period
// 0 = "1--2" to 4 = "9--10".
inline constexpr int kCellCount = 35;
inline constexpr int kPeriodCount = 5;
constexpr int CellIndex(int weekday, int period) { return 5 * weekday + period; }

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

// Countdown c and time reminder r, 1 to 3.
constexpr int CountdownOn(int c) { return Countdown1On + (c - 1); }
constexpr int TimeReminderOn(int r) { return TimeReminder1On + (r - 1); }
constexpr int CountdownArmed(int c) { return Countdown1Armed + (c - 1); }
constexpr int TimeReminderArmed(int r) { return TimeReminder1Armed + (r - 1); }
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

// Countdown c, 1 to 3: its message, interval code ("d", "w", "m"), unit word and target date.
constexpr int CountdownText(int c) { return Countdown1Text + 3 * (c - 1); }
constexpr int CountdownInterval(int c) { return Countdown1Interval + 3 * (c - 1); }
constexpr int CountdownUnit(int c) { return Countdown1Unit + 3 * (c - 1); }
constexpr int CountdownYear(int c) { return Countdown1Year + 3 * (c - 1); }
constexpr int CountdownMonth(int c) { return Countdown1Month + 3 * (c - 1); }
constexpr int CountdownDay(int c) { return Countdown1Day + 3 * (c - 1); }
// Time reminder r, 1 to 3: its message and time of day.
constexpr int TimeReminderText(int r) { return TimeReminder1Text + 2 * (r - 1); }
constexpr int TimeReminderHour(int r) { return TimeReminder1Hour + 3 * (r - 1); }
constexpr int TimeReminderMinute(int r) { return TimeReminder1Minute + 3 * (r - 1); }
constexpr int TimeReminderSecond(int r) { return TimeReminder1Second + 3 * (r - 1); }
}  // namespace text

// The store of one running main program. Reading an item past the end of its list gives an empty
// text; writing one pads the list with empty items up to it. Each access touches the main window,
// which loads it (and with it the store) when it is not loaded.
class SettingsStore {
 public:
  explicit SettingsStore(App& app) : app_(&app) {}

  // FlagList and TextList items by their names (flag::ShowAllCourses, text::CurrentWeek).
  std::string Flag(int item) const;
  void SetFlag(int item, const std::string& value);
  std::string Text(int item) const;
  void SetText(int item, const std::string& value);

  // The course of a cell (CellIndex) in the odd-week or even-week lists.
  std::string Subject(Parity parity, int cell) const;
  void SetSubject(Parity parity, int cell, const std::string& value);
  std::string StartWeek(Parity parity, int cell) const;
  void SetStartWeek(Parity parity, int cell, const std::string& value);
  std::string EndWeek(Parity parity, int cell) const;
  void SetEndWeek(Parity parity, int cell, const std::string& value);

  // The time of period p, 0 ("1--2") to 4 ("9--10").
  std::string PeriodTime(int period) const;
  void SetPeriodTime(int period, const std::string& value);

  // A whole list, as its file holds it after a save.
  std::vector<std::string> Items(StoreList list) const;
  int Count(StoreList list) const;
  void AddItem(StoreList list, const std::string& value);

  // Clears the eight lists, then reads the eight files into them in store order.
  void Load();
  void Clear();
  // Empties one list.
  void Clear(StoreList list);
  // Appends the eight files to the eight lists, in store order. A refused file adds nothing.
  void ReadFiles();
  // Writes the eight lists to their files in store order; throws on the first that fails.
  void Save();
  // Writes one list to its file whole; throws when it cannot be written, also when it has grown
  // past the caps of the line-list files (the old file stays).
  // 12text.dll, which holds the password's hash, is written readable by its owner only. The file
  // of a refused list is left as it is.
  void Save(StoreList list);

  // Appends one item per line of the program folder's line-list file `name` (a store file,
  // "value.zor", "menu.dll") to the list. A file past the caps of the line-list files
  // (desktop::kMaxLineListBytes, also once written back, and desktop::kMaxLineListLines) is
  // refused: the user is told once, the list gets nothing, and for the rest of the run the file
  // is neither read again nor written. Throws, as ReadLineListFile, when the file cannot be read.
  void ReadFolderFile(const std::string& name, forms::ListControl& list);
  // Whether the program folder's file `name` was refused.
  bool Refused(std::string_view name) const;
  // Records that the person has been told that the file of `list` could not be written. Returns
  // false when they had been told so before in this run.
  bool NoteUnsavedTold(StoreList list);

 private:
  forms::ComboBox& ListOf(StoreList list) const;
  App* app_;
  std::set<std::string, std::less<>> refused_;
  std::set<StoreList> unsavedTold_;
};

}  // namespace orvenda
