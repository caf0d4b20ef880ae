#include "app/uninstaller.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "app/startup.h"
#include "desktop/programfolder.h"
#include "store/settings_store.h"

namespace orvenda {

namespace {

// The flags that the end of the program sets before the store is written.
std::vector<int> ExitFlags() {
  std::vector<int> flags = {flag::WeekOverflowRule, flag::RunningFlag, flag::MiniModeActive};
  for (int c = 1; c <= 3; ++c) flags.push_back(flag::CountdownArmed(c));
  for (int r = 1; r <= 3; ++r) flags.push_back(flag::TimeReminderArmed(r));
  return flags;
}

}  // namespace

void StartUninstaller(App& app) {
  const std::string program = app.Path() + "\\Uninstall.exe";
  if (!desktop::FileExists(program)) {
    app.MsgBox("找不到卸载程序 Uninstall.exe，Orvenda没有被卸载。", 48, kTitle);
    return;
  }

  // The store as the end of the program writes it; the flags are put back should the program
  // go on.
  SettingsStore& store = app.Store();
  std::vector<std::pair<int, std::string>> before;
  for (int item : ExitFlags()) before.emplace_back(item, store.Flag(item));
  store.SetFlag(flag::WeekOverflowRule, "1");
  RearmAlarms(app);
  store.SetFlag(flag::RunningFlag, "0");
  store.SetFlag(flag::MiniModeActive, "0");
  for (StoreList list : kStoreOrder) {
    try {
      store.Save(list);
    } catch (const std::exception&) {
      app.MsgBox(
          "无法保存设置文件 " + std::string(StoreFile(list)) + "，本次的更改没有保存到该文件。", 16,
          kTitle);
    }
  }
  desktop::Desktop& desk = app.desk();
  for (const char* caption : {"Velmora", "Orvenda--帮助"})
    desk.windows().PostClose(desk.windows().FindWindow(caption));

  if (desk.processes().Start(program)) app.End();

  for (const auto& [item, value] : before) store.SetFlag(item, value);
  app.MsgBox("无法启动卸载程序 Uninstall.exe，Orvenda没有被卸载，将继续运行。", 16, kTitle);
}

}  // namespace orvenda
