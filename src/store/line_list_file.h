// The line-list files of the program folder (the eight store files, value.zor, menu.dll):
// GBK text, one list item per line, every line ended by CR LF.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

#include "desktop/services.h"
#include "forms/control.h"

namespace orvenda {

// Appends one item per line of the program folder's file `name` ("class1.dat") to the list; the
// list is not cleared first. Throws when the file cannot be read.
void ReadLineListFile(desktop::Desktop& desktop, const std::string& name, forms::ListControl& list);

// Replaces the program folder's file `name` with every item of the list, each followed by CR LF.
// The file is written whole through a temporary file, so a failed write leaves the old one. It
// keeps its permission bits, or gets exactly `mode` when one is given.
void WriteLineListFile(desktop::Desktop& desktop, const std::string& name,
                       const forms::ListControl& list, std::optional<mode_t> mode = std::nullopt);

}  // namespace orvenda
