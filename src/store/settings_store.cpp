/*
 * Maps each StoreList to one of the main window's eight combo boxes and routes every named getter
 * and setter through that box's item access. Period times are kept in OddSubjectList, after the 35
 * cells. Load clears all lists and then reads them. Reading and saving both skip any file recorded
 * in refused_. ReadFolderFile fills that set when a file is too large, after telling the user.
 */
#include "store/settings_store.h"

#include "app/app.h"
#include "desktop/linelist.h"
#include "mainwindow/main_window.h"
#include "store/line_list_file.h"

namespace orvenda {

namespace {
// Period p is item 35 + p; for example, period 4 ("9--10") is item 39.
constexpr int kPeriodTimeItem = kCellCount;  // OddSubjectList items 35 to 39

StoreList SubjectsOf(Parity p) {
  return p == Parity::Odd ? StoreList::OddSubjectList : StoreList::EvenSubjectList;
}
StoreList StartsOf(Parity p) {
  return p == Parity::Odd ? StoreList::OddStartWeekList : StoreList::EvenStartWeekList;
}
StoreList EndsOf(Parity p) {
  return p == Parity::Odd ? StoreList::OddEndWeekList : StoreList::EvenEndWeekList;
}
}  // namespace

// The array must follow the order of the StoreList enumerators, because the enumerator's value is
// the index. MainWindow() is called on every access.
forms::ComboBox& SettingsStore::ListOf(StoreList list) const {
  ui::MainWindow& f = app_->MainWindow();
  forms::ComboBox* lists[] = {&f.OddSubjectList,    &f.FlagList,         &f.TextList,
                              &f.EvenSubjectList,   &f.OddStartWeekList, &f.OddEndWeekList,
                              &f.EvenStartWeekList, &f.EvenEndWeekList};
  return *lists[static_cast<size_t>(list)];
}

std::string SettingsStore::Flag(int item) const { return ListOf(StoreList::FlagList).List(item); }
void SettingsStore::SetFlag(int item, const std::string& value) {
  ListOf(StoreList::FlagList).List(item, value);
}
std::string SettingsStore::Text(int item) const { return ListOf(StoreList::TextList).List(item); }
void SettingsStore::SetText(int item, const std::string& value) {
  ListOf(StoreList::TextList).List(item, value);
}

std::string SettingsStore::Subject(Parity parity, int cell) const {
  return ListOf(SubjectsOf(parity)).List(cell);
}
void SettingsStore::SetSubject(Parity parity, int cell, const std::string& value) {
  ListOf(SubjectsOf(parity)).List(cell, value);
}
std::string SettingsStore::StartWeek(Parity parity, int cell) const {
  return ListOf(StartsOf(parity)).List(cell);
}
void SettingsStore::SetStartWeek(Parity parity, int cell, const std::string& value) {
  ListOf(StartsOf(parity)).List(cell, value);
}
std::string SettingsStore::EndWeek(Parity parity, int cell) const {
  return ListOf(EndsOf(parity)).List(cell);
}
void SettingsStore::SetEndWeek(Parity parity, int cell, const std::string& value) {
  ListOf(EndsOf(parity)).List(cell, value);
}

std::string SettingsStore::PeriodTime(int period) const {
  return ListOf(StoreList::OddSubjectList).List(kPeriodTimeItem + period);
}
void SettingsStore::SetPeriodTime(int period, const std::string& value) {
  ListOf(StoreList::OddSubjectList).List(kPeriodTimeItem + period, value);
}

std::vector<std::string> SettingsStore::Items(StoreList list) const { return ListOf(list).Items(); }
int SettingsStore::Count(StoreList list) const { return ListOf(list).ListCount(); }
void SettingsStore::AddItem(StoreList list, const std::string& value) {
  ListOf(list).AddItem(value);
}

void SettingsStore::Clear() {
  // The lists are cleared in store order.
  for (StoreList list : kStoreOrder) Clear(list);
}

void SettingsStore::Clear(StoreList list) { ListOf(list).Clear(); }

void SettingsStore::ReadFiles() {
  // Nothing is cleared here, so calling this on its own appends to what the lists already hold.
  // Load clears first.
  for (StoreList list : kStoreOrder) ReadFolderFile(std::string(StoreFile(list)), ListOf(list));
}

void SettingsStore::ReadFolderFile(const std::string& name, forms::ListControl& list) {
  // A refused file is skipped without being read, so the list gets nothing from it.
  if (Refused(name)) return;
  try {
    // Only FileTooLarge is caught. Any other read error passes to the caller.
    ReadLineListFile(app_->desk(), name, list);
  } catch (const desktop::FileTooLarge&) {
    // No file of the program's own is that large: it is kept as it is, and the program goes on
    // without it.
    refused_.insert(name);
    // The name is recorded before the box appears, so every later read or save of that file
    // returns early. The user is therefore told once per file per run.
    app_->MsgBox(desktop::TooLargeMessage(name, "Orvenda"), 48, kTitle);
  }
}

bool SettingsStore::Refused(std::string_view name) const { return refused_.contains(name); }

// insert's second value is true only when the list was not in the set before.
bool SettingsStore::NoteUnsavedTold(StoreList list) { return unsavedTold_.insert(list).second; }

void SettingsStore::Load() {
  Clear();
  ReadFiles();
}

void SettingsStore::Save(StoreList list) {
  // refused_ uses std::less<>, so the string_view from StoreFile is looked up without building a
  // string.
  if (Refused(StoreFile(list))) return;
  // 12text.dll holds the password's hash and the sealed recovery key: for its owner's eyes only.
  const std::optional<mode_t> mode =
      list == StoreList::TextList ? std::optional<mode_t>(0600) : std::nullopt;
  WriteLineListFile(app_->desk(), std::string(StoreFile(list)), ListOf(list), mode);
}

void SettingsStore::Save() {
  // An exception from one list stops the loop, and the lists after it are not written.
  for (StoreList list : kStoreOrder) Save(list);
}

}  // namespace orvenda
