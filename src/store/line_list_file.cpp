/*
 * Joins the program folder's text and a file name into a native path, then reads that file's lines
 * into a list control or writes the control's items back.
 */
#include "store/line_list_file.h"

#include "desktop/linelist.h"
#include "desktop/programfolder.h"

namespace orvenda {

namespace {
std::filesystem::path FileOf(desktop::Desktop& desktop, const std::string& name) {
  // The folder text and the name are joined with a backslash, and NativePath then turns the result
  // into a native path.
  return desktop::NativePath(desktop.ProgramFolderText() + "\\" + name);
}
}  // namespace

void ReadLineListFile(desktop::Desktop& desktop, const std::string& name,
                      forms::ListControl& list) {
  for (std::string& item : desktop::ReadLineList(FileOf(desktop, name)))
    list.AddItem(std::move(item));
}

void WriteLineListFile(desktop::Desktop& desktop, const std::string& name,
                       const forms::ListControl& list, std::optional<mode_t> mode) {
  desktop::WriteLineList(FileOf(desktop, name), list.Items(), mode);
}

}  // namespace orvenda
