// The cursor and icon files of cur&ico/, and under icons/ the three programs' icons, the alarm
// window's clock and the main window's title strip.
#pragma once

#include <QString>

namespace assetgen {

void WriteCursorsAndIcons(const QString& outDir);

}  // namespace assetgen
