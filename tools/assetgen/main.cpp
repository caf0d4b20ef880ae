// orv_assetgen <outdir> [--assets <dir>] [--date <yyyy-M-d>]
//
// Writes everything the installation ships into <outdir>: the background pictures under bg/,
// the cursors and icons under cur&ico/, the program icons under icons/, the three sounds and the
// first data files (GBK, CR LF). The output depends only on the sources and the assembly date
// (today unless --date gives one), so two runs on the same day write the same bytes.
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "first_files.h"
#include "icons.h"
#include "pictures.h"
#include "sounds.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: orv_assetgen <outdir> [--assets <dir>] [--date <yyyy-M-d>]\n");
  return 2;
}

void WritePictures(const QString& outDir) {
  using namespace assetgen;
  std::vector<Picture> pictures;
  AddFlowerPictures(pictures);
  AddLovePictures(pictures);
  AddLandscapePictures(pictures);
  AddAnimalPictures(pictures);
  AddSkinPictures(pictures);
  for (const Picture& picture : pictures) {
    const QString path = outDir + "/" + picture.path;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
      throw std::runtime_error("cannot create the folder of " + path.toStdString());
    SaveJpeg(RenderScene(picture.size, picture.scene, picture.wash), path, 85);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Nothing is shown: the fonts and the painting work without a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  QString outDir;
  QString assetsDir = QStringLiteral(ORV_ASSETS_DIR);
  QDate date = QDate::currentDate();
  const QStringList args = QCoreApplication::arguments();
  for (qsizetype i = 1; i < args.size(); ++i) {
    const QString& arg = args[i];
    if (arg == "--assets" && i + 1 < args.size()) {
      assetsDir = args[++i];
    } else if (arg == "--date" && i + 1 < args.size()) {
      date = QDate::fromString(args[++i], "yyyy-M-d");
      if (!date.isValid()) {
        std::fprintf(stderr, "orv_assetgen: --date wants a date like 2024-9-2\n");
        return 2;
      }
    } else if (!arg.startsWith("--") && outDir.isEmpty()) {
      outDir = arg;
    } else {
      return Usage();
    }
  }
  if (outDir.isEmpty()) return Usage();

  try {
    if (!QDir().mkpath(outDir)) throw std::runtime_error("cannot create " + outDir.toStdString());
    WritePictures(outDir);
    assetgen::WriteCursorsAndIcons(outDir);
    assetgen::WriteSounds(outDir);
    assetgen::WriteFirstFiles(assetsDir, outDir, date);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "orv_assetgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
