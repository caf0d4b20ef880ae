// A temporary program folder made from the shipped installation files, removed at the end.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace orvenda::headless {

class TempProgramFolder {
 public:
  // Copies the assembled program folder `from` (pictures, cursors, sounds, store files,
  // executables) into a new temporary folder, then the files of `over` over it (the installation's
  // first files, so that what a run wrote into `from` does not count); with from empty the folder
  // starts empty.
  explicit TempProgramFolder(const std::filesystem::path& from = {},
                             const std::filesystem::path& over = {});
  ~TempProgramFolder();
  TempProgramFolder(const TempProgramFolder&) = delete;
  TempProgramFolder& operator=(const TempProgramFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // The folder as the programs write it.
  std::string Text() const { return path_.string(); }
  // A file of the folder by its backslash name, e.g. "\\bg\\flower\\01.jpg".
  std::filesystem::path File(const std::string& backslashName) const;
  // The bytes of a file, for comparing before and after.
  std::string Bytes(const std::string& backslashName) const;
  // Every regular file below the folder with its bytes.
  std::map<std::string, std::string> Snapshot() const;

 private:
  std::filesystem::path path_;
};

}  // namespace orvenda::headless
