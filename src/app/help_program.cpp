#include "app/help_program.h"

#include "app/app.h"

namespace orvenda {

void StartHelpProgram(App& app) {
  const std::string program = app.Path() + "\\Tindrel.exe";
  if (app.desk().processes().Start(program)) return;
  app.MsgBox("无法启动帮助程序：" + program + "\n\r请您检查该文件是否存在并且可以运行。", 48,
             kTitle);
}

}  // namespace orvenda
