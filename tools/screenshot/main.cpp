// orv_screenshot [--folder <program folder>] [--out <folder>]
// Renders the demonstration windows off screen into PNG files, pictures taken from the program
// folder (by default the one the build assembles).
#include <QApplication>
#include <cstdio>
#include <cstring>
#include <string>

#include "demo.h"
#include "qtview/look.h"
#include "screenshot.h"

int main(int argc, char** argv) {
  std::string folder = ORV_PROGRAM_FOLDER;
  std::string out = ".";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--folder" || arg == "--out") && i + 1 < argc) {
      (arg == "--folder" ? folder : out) = argv[++i];
    } else {
      std::fprintf(stderr, "usage: %s [--folder <program folder>] [--out <folder>]\n", argv[0]);
      return 2;
    }
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  qtview::InstallFontSubstitutions();
  qtview::InstallClassicLook();
  const auto files = screenshot::RenderScene(folder, "Orvenda", out, screenshot::DemoScene);
  for (const std::string& f : files) std::printf("%s\n", f.c_str());
  return files.empty() ? 1 : 0;
}
