// The program folder and the file names the programs write: the folder's text followed by a
// backslash name ("\bg\flower\01.jpg"), mapped onto the native file system.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace orvenda::desktop {

// A file name as the programs write it, every backslash turned into '/':
// "/home/u/Orvenda\bg\flower\01.jpg" -> /home/u/Orvenda/bg/flower/01.jpg.
std::filesystem::path NativePath(std::string_view text);

class ProgramFolder {
 public:
  explicit ProgramFolder(std::filesystem::path dir);
  // The folder of the running executable (/proc/self/exe); std::filesystem::filesystem_error
  // when it cannot be found.
  static ProgramFolder OfRunningExecutable();

  // The folder as text, without a trailing slash: the programs append "\name" to it.
  std::string Path() const;
  // Path() followed by the backslash name, mapped: Native("\class1.dat").
  std::filesystem::path Native(std::string_view backslashName) const;

 private:
  std::filesystem::path dir_;
};

// The presence test: true only when the name is a regular file (also through a symbolic link);
// a folder, a missing file or a broken link gives false. Never throws.
bool FileExists(std::string_view text) noexcept;

}  // namespace orvenda::desktop
