// The data files as first installed: the eight store files, value.zor and menu.dll. Their
// values are kept as UTF-8 text under assets/store/ (one item per line); this turns each into a
// GBK file with every line ended by CR LF, filling in the assembly date.
#pragma once

#include <QDate>
#include <QString>

namespace assetgen {

void WriteFirstFiles(const QString& assetsDir, const QString& outDir, const QDate& assemblyDate);

}  // namespace assetgen
