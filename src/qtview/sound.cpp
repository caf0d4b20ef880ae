/*
 * Sound plays through a module loaded on demand: the first Play or Beep that gets past its own
 * checks loads the module file from the given folder, or from the running executable's folder when
 * none was given. The module's table is accepted only if its version, size and all four entry
 * points match, and it then makes one player. After the first try, success or not, no load is
 * tried again. The destructor destroys that player.
 */
#include "qtview/sound.h"

#include <dlfcn.h>

#include <system_error>

#include "desktop/programfolder.h"

namespace orvenda::qtview {

namespace {

std::filesystem::path FolderOfRunningExecutable() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // When /proc/self/exe cannot be read, the empty path leaves Player with no folder to try, so
  // sound stays silent.
  return ec ? std::filesystem::path() : exe.parent_path();
}

// The module's table from the absolute file, or nullptr (the module is then not kept loaded).
// A module that is kept is never unloaded: the players and the audio stack live to the end.
const OrvendaSoundTable* LoadModule(const std::filesystem::path& file) {
  // dlopen would resolve a relative name against the working directory or the library search path.
  if (!file.is_absolute()) return nullptr;
  void* handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return nullptr;
  const auto entry =
      reinterpret_cast<OrvendaSoundEntryFunction>(::dlsym(handle, ORVENDA_SOUND_ENTRY));
  const OrvendaSoundTable* table = entry ? entry() : nullptr;
  // A rejected table closes its handle. Only an accepted one keeps the module mapped, and its
  // handle is never closed.
  if (!table || table->version != ORVENDA_SOUND_VERSION ||
      table->size != sizeof(OrvendaSoundTable) || !table->create || !table->destroy ||
      !table->play || !table->beep) {
    ::dlclose(handle);
    return nullptr;
  }
  return table;
}

}  // namespace

QtSound::QtSound(std::filesystem::path moduleFolder)
    : moduleFolder_(moduleFolder.empty() ? FolderOfRunningExecutable() : std::move(moduleFolder)) {}

QtSound::~QtSound() {
  // player_ is set only after table_ is, so table_ is valid here.
  if (player_) table_->destroy(player_);
}

OrvendaSoundPlayer* QtSound::Player() {
  // tried_ makes a failed load final: later calls return nullptr without touching the disk again.
  if (!tried_) {
    tried_ = true;
    if (!moduleFolder_.empty()) table_ = LoadModule(moduleFolder_ / ORVENDA_SOUND_FILE);
    if (table_) player_ = table_->create();
  }
  return player_;
}

void QtSound::Play(const std::string& pathText) {
  if (!desktop::FileExists(pathText)) return;
  if (OrvendaSoundPlayer* player = Player())
    table_->play(player, desktop::NativePath(pathText).c_str());
}

void QtSound::Beep(int frequencyHz, int durationMs) {
  // Zero or negative values never reach the module and never trigger its load.
  if (frequencyHz <= 0 || durationMs <= 0) return;
  if (OrvendaSoundPlayer* player = Player()) table_->beep(player, frequencyHz, durationMs);
}

}  // namespace orvenda::qtview
