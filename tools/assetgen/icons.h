// The cursor and icon files of cur&ico/ and the three programs' icons under icons/.
#pragma once

#include <QString>

namespace assetgen {

void WriteCursorsAndIcons(const QString& outDir);

}  // namespace assetgen
