#include "desktop/programfolder.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace orvenda::desktop {

std::filesystem::path NativePath(std::string_view text) {
  std::string native(text);
  std::replace(native.begin(), native.end(), '\\', '/');
  return std::filesystem::path(std::move(native));
}

ProgramFolder::ProgramFolder(std::filesystem::path dir) : dir_(std::move(dir)) {}

ProgramFolder ProgramFolder::OfRunningExecutable() {
  return ProgramFolder(std::filesystem::read_symlink("/proc/self/exe").parent_path());
}

std::string ProgramFolder::Path() const {
  std::string text = dir_.string();
  while (!text.empty() && text.back() == '/') text.pop_back();
  return text;
}

std::filesystem::path ProgramFolder::Native(std::string_view backslashName) const {
  return NativePath(Path() + std::string(backslashName));
}

bool FileExists(std::string_view text) noexcept {
  try {
    std::error_code ec;
    return !text.empty() && std::filesystem::is_regular_file(NativePath(text), ec);
  } catch (...) {
    return false;
  }
}

}  // namespace orvenda::desktop
