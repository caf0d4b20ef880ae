#include "app/uninstaller.h"

#include "app/app.h"
#include "app/shell.h"
#include "desktop/programfolder.h"

namespace orvenda {

void StartUninstaller(App& app) {
  const std::string program = app.Path() + "\\Uninstall.exe";
  if (!desktop::FileExists(program)) {
    app.MsgBox("找不到卸载程序 Uninstall.exe，无法卸载 Orvenda。", 48, kTitle);
    return;
  }
  // The uninstaller finds the store written and the companion programs asked to close.
  try {
    app.Store().Save();
  } catch (const std::exception&) {
    // The main window's closing tries again and reports a file it cannot write.
  }
  desktop::WindowDirectory& windows = app.desk().windows();
  for (const char* caption : {"Velmora", "Orvenda--帮助"})
    windows.PostClose(windows.FindWindow(caption));
  if (!app.desk().processes().Start(program)) {
    app.MsgBox("无法启动卸载程序 Uninstall.exe，Orvenda 将继续运行。", 48, kTitle);
    return;
  }
  ExitProgram(app);
}

}  // namespace orvenda
