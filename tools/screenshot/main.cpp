// orv_screenshot [--folder <program folder>] [--out <folder>] [--demo | --companions]
// Renders the main program's windows with a sample timetable (or, with --demo, the
// demonstration windows; with --companions, the windows of Velmora and Tindrel) off screen into
// PNG files, in a copy of the program folder (by default the one the build assembles).
#include <QApplication>
#include <cstdio>
#include <cstring>
#include <string>

#include "companions_scene.h"
#include "demo.h"
#include "headless/temp_folder.h"
#include "orvenda_scene.h"
#include "qtview/look.h"
#include "screenshot.h"

using namespace orvenda;

int main(int argc, char** argv) {
  std::string folder = ORV_PROGRAM_FOLDER;
  std::string out = ".";
  bool demo = false;
  bool companions = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--demo") {
      demo = true;
    } else if (arg == "--companions") {
      companions = true;
    } else if ((arg == "--folder" || arg == "--out") && i + 1 < argc) {
      (arg == "--folder" ? folder : out) = argv[++i];
    } else {
      std::fprintf(
          stderr,
          "usage: %s [--folder <program folder>] [--out <folder>] [--demo | --companions]\n",
          argv[0]);
      return 2;
    }
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  qtview::InstallFontSubstitutions();
  qtview::InstallClassicLook();
  // The program runs in a copy: it writes its store, and the folder given is left as it was.
  headless::TempProgramFolder copy(folder, ORV_ASSETS_STAGING);
  if (companions) {
    auto files = screenshot::RenderScene(copy.Text(), "Velmora", out, screenshot::VelmoraScene);
    const auto help =
        screenshot::RenderScene(copy.Text(), "Tindrel", out, screenshot::TindrelScene);
    files.insert(files.end(), help.begin(), help.end());
    for (const std::string& f : files) std::printf("%s\n", f.c_str());
    return files.size() == 2 ? 0 : 1;
  }
  if (!demo) screenshot::WriteSampleTimetable(copy.Path());
  const auto files = screenshot::RenderScene(copy.Text(), "Orvenda", out,
                                             demo ? screenshot::Builder(screenshot::DemoScene)
                                                  : screenshot::Builder(screenshot::OrvendaScene));
  for (const std::string& f : files) std::printf("%s\n", f.c_str());
  return files.empty() ? 1 : 0;
}
