#include "app/uninstaller.h"

#include <string>

#include "app/app.h"
#include "app/shell.h"
#include "desktop/programfolder.h"
#include "store/settings_store.h"

namespace orvenda {

void StartUninstaller(App& app) {
  const std::string program = app.Path() + "\\Uninstall.exe";
  if (!desktop::FileExists(program)) {
    app.MsgBox("找不到卸载程序 Uninstall.exe，Orvenda没有被卸载。", 48, kTitle);
    return;
  }

  // The store as the end of the program writes it; the flags are put back should the program
  // go on.
  const auto before = SetExitFlags(app);
  WriteStore(app);
  CloseCompanions(app);

  desktop::Desktop& desk = app.desk();
  if (desk.processes().Start(program)) app.End();

  for (const auto& [item, value] : before) app.Store().SetFlag(item, value);
  app.MsgBox("无法启动卸载程序 Uninstall.exe，Orvenda没有被卸载，将继续运行。", 16, kTitle);
}

}  // namespace orvenda
