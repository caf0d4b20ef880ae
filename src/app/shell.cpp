#include "app/shell.h"

#include <exception>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/host_window.h"
#include "app/startup.h"
#include "common/ui/looks.h"
#include "mainwindow/main_window.h"
#include "store/settings_store.h"

namespace orvenda {

void PlaySound(App& app, const std::string& file) {
  common::PlaySound(app.HostWindow().SoundPlayer, app.Path(), file);
}

void DragWindow(forms::Form& window) { window.StartMove(); }

void ExitProgram(App& app) {
  for (AtExit step : {AtExit::Splash, AtExit::Close, AtExit::Main})
    for (Window* w : app.WindowsAt(step)) w->Unload();
  app.End();
}

std::vector<std::pair<int, std::string>> SetExitFlags(App& app) {
  SettingsStore& store = app.Store();
  std::vector<int> items = {flag::WeekOverflowRule};
  for (int c = 1; c <= 3; ++c) items.push_back(flag::CountdownArmed(c));
  for (int r = 1; r <= 3; ++r) items.push_back(flag::TimeReminderArmed(r));
  items.push_back(flag::RunningFlag);
  items.push_back(flag::MiniModeActive);
  std::vector<std::pair<int, std::string>> before;
  for (int item : items) before.emplace_back(item, store.Flag(item));
  store.SetFlag(flag::WeekOverflowRule, "1");
  RearmAlarms(app);
  store.SetFlag(flag::RunningFlag, "0");
  store.SetFlag(flag::MiniModeActive, "0");
  return before;
}

namespace {
// Tells the person, in one critical message box titled with the program's name, that the files of
// `unsaved` could not be written, naming them in store order, and records each as told for the
// rest of the run (before the box opens, so that no save during the run tells it twice, not even
// one made while the box is open). A save during the run names only the files failing for the
// first time in the run, and shows no box when there are none.
void TellNotSaved(App& app, const std::vector<StoreList>& unsaved, TellUnsaved when) {
  std::string names;
  size_t count = 0;
  for (StoreList list : unsaved) {
    if (!app.Store().NoteUnsavedTold(list) && when == TellUnsaved::FirstInRun) continue;
    names += (count++ == 0 ? "" : "、") + std::string(StoreFile(list));
  }
  if (count == 0) return;
  app.MsgBox("无法保存设置文件 " + names + "，本次的更改没有保存到" +
                 (count == 1 ? "该文件。" : "这些文件。"),
             16, kTitle);
}
}  // namespace

std::string WriteStore(App& app, TellUnsaved tell) {
  // A save that was still to come is part of this one.
  if (app.HostWindow().IsLoaded()) app.HostWindow().StoreSaveTimer.Enabled(false);
  SettingsStore& store = app.Store();
  std::string failed;
  std::vector<StoreList> unsaved;
  for (StoreList list : kStoreOrder) {
    try {
      store.Save(list);
    } catch (const std::exception& e) {
      // The previous file stays whole.
      failed += (failed.empty() ? "" : "; ") + std::string(e.what());
      unsaved.push_back(list);
    }
  }
  if (!unsaved.empty() && !app.Ended()) TellNotSaved(app, unsaved, tell);
  return failed;
}

void SaveStoreSoon(App& app) {
  // Without the host window the program is starting or ending, and the exit writes the store.
  if (!app.HostWindow().IsLoaded()) return;
  forms::Timer& timer = app.HostWindow().StoreSaveTimer;
  // Already due: the save to come writes this change too.
  if (!timer.Enabled()) timer.Enabled(true);
}

void CloseCompanions(App& app) {
  desktop::WindowDirectory& windows = app.desk().windows();
  struct Bound {
    desktop::WindowDirectory& windows;
    ~Bound() { windows.LimitWaits(std::nullopt); }
  } bound{windows};
  windows.LimitWaits(kCompanionWait);
  for (const char* caption : {"Velmora", "Orvenda--帮助"}) windows.PostCloseByCaption(caption);
}

void StatusHint(App& app, const std::string& hint) { app.MainWindow().StatusLine.Caption(hint); }

void HintOnMouseMove(forms::Control& control, App& app, const char* hint) {
  control.MouseMove = [&app, hint](int, int, float, float) { StatusHint(app, hint); };
}

}  // namespace orvenda
