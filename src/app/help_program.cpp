/*
 * Launches the help program Tindrel.exe from the program folder and warns the person when it fails
 * to start.
 */
#include "app/help_program.h"

#include "app/app.h"

namespace orvenda {

void StartHelpProgram(App& app) {
  const std::string program = app.Path() + "\\Tindrel.exe";
  if (!app.desk().processes().Start(program))
    app.MsgBox("无法启动帮助程序 Tindrel.exe，请检查程序文件夹中的该文件。", 48, kTitle);
}

}  // namespace orvenda
