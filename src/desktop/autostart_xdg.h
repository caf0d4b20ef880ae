// The autostart entry of the user's desktop session: an entry "ZOR" is the file
// $XDG_CONFIG_HOME/autostart/ZOR.desktop (~/.config/autostart when XDG_CONFIG_HOME is unset or
// not absolute), a desktop entry whose Exec line starts the program. It is written whole through
// a temporary file and a rename; deleting a missing entry does nothing.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "desktop/services.h"

namespace orvenda::desktop {

class XdgAutostart : public Autostart {
 public:
  // displayName is the entry's Name ("Orvenda"); it also heads messages on standard error.
  explicit XdgAutostart(std::string displayName);

  // commandPath in backslash form, mapped with NativePath. A failure is also reported on
  // standard error; its reason names the file or folder and the system's word for what failed.
  AutostartResult Write(const std::string& name, const std::string& commandPath) override;
  AutostartResult Delete(const std::string& name) override;

  // The folder of the autostart entries.
  static std::filesystem::path Folder();
  // The whole text of an entry.
  static std::string EntryText(const std::string& displayName, const std::string& commandPath);

 private:
  std::string displayName_;
};

// One argument of an Exec line by the desktop-entry rules: kept as it is unless it holds a
// reserved character, else enclosed in double quotes with '"', '`', '$' and '\' escaped by a
// backslash; every '%' is doubled.
std::string QuoteExecArgument(std::string_view arg);
// A value of type string in a desktop entry: '\' written as "\\", line feed, carriage return and
// tab as "\n", "\r", "\t", a leading blank as "\s".
std::string EscapeStringValue(std::string_view value);

}  // namespace orvenda::desktop
