// The background pictures the installation ships: what each one shows, at which size.
#pragma once

#include <QSize>
#include <QString>
#include <vector>

#include "paint_kit.h"

namespace assetgen {

// The main window's background image control: 10815 x 6735 twips.
inline constexpr QSize kMainBackgroundSize{721, 449};
// The course-reminder window, filled by bg\background\01.jpg: 3135 x 3975 twips.
inline constexpr QSize kReminderSkinSize{209, 265};
// The main pop-up menu, the widest of the menu windows, filled by the menu skin
// bg\background\02.jpg (the other menu windows stretch the same picture): 1815 x 4455 twips.
inline constexpr QSize kMenuSkinSize{121, 297};

struct Picture {
  QString path;  // below the output folder, with forward slashes
  QSize size;
  SceneFn scene;
  double wash;  // how far the finished picture is blended towards white
};

void AddFlowerPictures(std::vector<Picture>& out);
void AddLovePictures(std::vector<Picture>& out);
void AddLandscapePictures(std::vector<Picture>& out);
void AddAnimalPictures(std::vector<Picture>& out);
void AddSkinPictures(std::vector<Picture>& out);

}  // namespace assetgen
