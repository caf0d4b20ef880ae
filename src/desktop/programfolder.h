// The program folder and the file names the programs write: the folder's text followed by a
// backslash name ("\bg\flower\01.jpg"), mapped onto the native file system.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace orvenda::desktop {

// A file name as the programs write it, mapped onto the native file system. The text of a
// program folder in use (see UseProgramFolder) is taken as it is, whatever characters it holds;
// in the name after it, and in any other text, every backslash becomes '/':
// "/home/u/Orvenda\bg\flower\01.jpg" -> /home/u/Orvenda/bg/flower/01.jpg.
std::filesystem::path NativePath(std::string_view text);

// Makes NativePath take this folder text as it is when a name begins with it: a folder may have
// a backslash in its own path ("/home/u/a\b/Orvenda"), which is no separator. Kept for the life
// of the process.
void UseProgramFolder(std::string_view folderText);

class ProgramFolder {
 public:
  explicit ProgramFolder(std::filesystem::path dir);
  // The folder of the running executable (/proc/self/exe), put in use for NativePath;
  // std::filesystem::filesystem_error when it cannot be found.
  static ProgramFolder OfRunningExecutable();

  // The folder as text, without a trailing slash: the programs append "\name" to it.
  std::string Path() const;
  // The folder as it is, followed by the backslash name mapped: Native("\class1.dat").
  std::filesystem::path Native(std::string_view backslashName) const;

 private:
  std::filesystem::path dir_;
};

// True when a name the programs append to the program folder ("\bg\flower\01.jpg") stays below
// it: it begins with a separator, names something other than the folder itself and no ".."
// leads out of it. Only the text is judged; the file need not exist.
bool StaysBelowFolder(std::string_view backslashName);

// Why a file of the program folder could not be written, in words a person can be shown: the
// cause in Chinese where the error tells it (a read-only disk, no permission, a file that may not
// be changed, a path too long, a full disk), followed by the system's own words in brackets.
std::string WriteFailureReason(int error);

// The presence test: true only when the name is a regular file (also through a symbolic link);
// a folder, a missing file or a broken link gives false. Never throws.
bool FileExists(std::string_view text) noexcept;

}  // namespace orvenda::desktop
