/*
 * Gives a test its own program folder: the constructor makes a uniquely named folder under the
 * system temporary directory, copies the `from` tree into it and lays the `over` tree on top; the
 * destructor removes the whole tree, and File, Bytes and Snapshot read the copy back.
 */
#include "headless/temp_folder.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "desktop/programfolder.h"

namespace orvenda::headless {

TempProgramFolder::TempProgramFolder(const std::filesystem::path& from,
                                     const std::filesystem::path& over) {
  std::string templ = (std::filesystem::temp_directory_path() / "orvenda-test-XXXXXX").string();
  // mkdtemp replaces the trailing XXXXXX in place, which is why templ's own buffer is passed and
  // then kept as path_.
  if (!::mkdtemp(templ.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = templ;
  if (!from.empty()) {
    if (!std::filesystem::is_directory(from))
      throw std::runtime_error("no program folder at " + from.string() +
                               " (build the program_folder target first)");
    std::filesystem::copy(from, path_, std::filesystem::copy_options::recursive);
  }
  // An `over` that is missing or not a folder is passed over silently, unlike a missing `from`.
  if (!over.empty() && std::filesystem::is_directory(over))
    std::filesystem::copy(over, path_,
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
}

TempProgramFolder::~TempProgramFolder() {
  // The error_code overload keeps the destructor from throwing when removal fails.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempProgramFolder::File(const std::string& backslashName) const {
  return desktop::NativePath(Text() + backslashName);
}

std::string TempProgramFolder::Bytes(const std::string& backslashName) const {
  // A missing file gives a stream that reads nothing, so the result is an empty string rather than
  // an error.
  std::ifstream in(File(backslashName), std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::map<std::string, std::string> TempProgramFolder::Snapshot() const {
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(path_)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    // Keys are paths relative to the folder, so two snapshots of one tree compare key by key.
    files[std::filesystem::relative(e.path(), path_).string()] =
        std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  return files;
}

}  // namespace orvenda::headless
