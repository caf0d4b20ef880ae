/*
 * Maps the backslash file names that the programs write onto native paths, judges those names and
 * words write errors. A process-wide list of program folder texts, guarded by a mutex, lets
 * NativePath keep the longest listed folder that begins a text unchanged, while every backslash in
 * the rest becomes '/'. OfRunningExecutable adds its own folder to the list, so NativePath and
 * FileExists see that folder from then on.
 */
#include "desktop/programfolder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

namespace orvenda::desktop {

namespace {

std::string Slashed(std::string_view text) {
  std::string native(text);
  std::replace(native.begin(), native.end(), '\\', '/');
  return native;
}

// The only shared state here: UseProgramFolder adds to it and FolderPrefix reads it, each under
// the mutex, so they may run on different threads.
struct FoldersInUse {
  std::mutex mutex;
  std::vector<std::string> texts;
};

FoldersInUse& Folders() {
  static FoldersInUse folders;
  return folders;
}

// The length of the longest folder in use that `text` begins with, followed by a separator or
// nothing; 0 when there is none.
size_t FolderPrefix(std::string_view text) {
  FoldersInUse& folders = Folders();
  std::lock_guard lock(folders.mutex);
  size_t best = 0;
  for (const std::string& folder : folders.texts) {
    // A folder that is no longer than the best match so far cannot win. A match also needs a
    // separator or the end of the text after it: with "/a\b" in use, "/a\bc" gives 0 and "/a\b\c"
    // gives 4.
    if (folder.size() <= best || !text.starts_with(folder)) continue;
    if (text.size() == folder.size() || text[folder.size()] == '\\' || text[folder.size()] == '/')
      best = folder.size();
  }
  return best;
}

}  // namespace

std::filesystem::path NativePath(std::string_view text) {
  const size_t folder = FolderPrefix(text);
  // With "/h/a\b" in use, "/h/a\b\c\d.jpg" keeps its first 6 characters and becomes
  // /h/a\b/c/d.jpg.
  return std::filesystem::path(std::string(text.substr(0, folder)) + Slashed(text.substr(folder)));
}

void UseProgramFolder(std::string_view folderText) {
  while (folderText.size() > 1 && folderText.back() == '/') folderText.remove_suffix(1);
  // A folder without a backslash maps the same either way.
  if (folderText.find('\\') == std::string_view::npos) return;
  FoldersInUse& folders = Folders();
  std::lock_guard lock(folders.mutex);
  // A folder given twice is listed once.
  if (std::find(folders.texts.begin(), folders.texts.end(), folderText) == folders.texts.end())
    folders.texts.emplace_back(folderText);
}

ProgramFolder::ProgramFolder(std::filesystem::path dir) : dir_(std::move(dir)) {}

ProgramFolder ProgramFolder::OfRunningExecutable() {
  // read_symlink throws filesystem_error when the link cannot be read.
  ProgramFolder folder(std::filesystem::read_symlink("/proc/self/exe").parent_path());
  UseProgramFolder(folder.Path());
  return folder;
}

std::string ProgramFolder::Path() const {
  std::string text = dir_.string();
  while (!text.empty() && text.back() == '/') text.pop_back();
  return text;
}

std::filesystem::path ProgramFolder::Native(std::string_view backslashName) const {
  // Path has no trailing slash and the name begins with its separator, so "/opt/o" and "\a.dat"
  // join as /opt/o/a.dat.
  return std::filesystem::path(Path() + Slashed(backslashName));
}

bool StaysBelowFolder(std::string_view backslashName) {
  if (backslashName.empty() || (backslashName[0] != '\\' && backslashName[0] != '/') ||
      backslashName.find('\0') != std::string_view::npos)
    return false;
  std::string relative = Slashed(backslashName);
  // Leading separators are dropped so that the rest is judged as a relative path: "\\a" becomes
  // "a".
  relative.erase(0, relative.find_first_not_of('/'));
  const std::filesystem::path normal = std::filesystem::path(relative).lexically_normal();
  // "\" and "\." name the folder itself, which gives empty or "." here. "\a\..\..\b" normalizes to
  // "../b" and fails the test below.
  if (normal.empty() || normal == "." || normal.is_absolute()) return false;
  return *normal.begin() != "..";
}

std::string WriteFailureReason(int error) {
  std::string cause;
  switch (error) {
    case EROFS:
      cause = "文件夹所在的磁盘是只读的";
      break;
    case EACCES:
      cause = "没有写入的权限";
      break;
    case EPERM:
      cause = "文件被设为不可更改";
      break;
    case ENAMETOOLONG:
      cause = "文件夹的路径太长";
      break;
    case ENOSPC:
      cause = "磁盘已满";
      break;
    case EDQUOT:
      cause = "磁盘配额已用完";
      break;
    case EFBIG:
      cause = "文件太大";
      break;
    default:
      cause = "写入失败";
      break;
  }
  return cause + "（" + std::strerror(error) + "）";
}

bool FileExists(std::string_view text) noexcept {
  // The try keeps the noexcept promise, since building the path may throw; a failed file-system
  // query reports through ec instead.
  try {
    std::error_code ec;
    return !text.empty() && std::filesystem::is_regular_file(NativePath(text), ec);
  } catch (...) {
    return false;
  }
}

}  // namespace orvenda::desktop
