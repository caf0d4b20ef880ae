// The whole-store writes of a program folder, counted with inotify (each one renames a new
// critical.bin into place), and what they must leave: the files as the running program's store
// holds them.
#pragma once

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>

#include "desktop/linelist.h"
#include "headless/temp_folder.h"
#include "headless/virtual_desktop.h"
#include "store/settings_store.h"

namespace orvenda::test {

class StoreWrites {
 public:
  explicit StoreWrites(const std::filesystem::path& folder)
      : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    ::inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO);
  }
  StoreWrites(const StoreWrites&) = delete;
  StoreWrites& operator=(const StoreWrites&) = delete;
  ~StoreWrites() { ::close(fd_); }
  int Count() {
    std::array<char, 65536> buffer;
    for (ssize_t n; (n = ::read(fd_, buffer.data(), buffer.size())) > 0;)
      for (ssize_t at = 0; at < n;) {
        const auto* e = reinterpret_cast<const inotify_event*>(buffer.data() + at);
        if (e->len > 0 && std::string(e->name) == "critical.bin") ++count_;
        at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
      }
    return count_;
  }

 private:
  int fd_;
  int count_ = 0;
};

// The whole-store writes that one action makes once the program's timers have run after it;
// nothing may be written while they run before it.
inline int StoreWritesOf(const headless::TempProgramFolder& folder, headless::VirtualDesktop& world,
                         const std::function<void()>& action) {
  StoreWrites writes(folder.Path());
  world.Advance(100);
  EXPECT_EQ(writes.Count(), 0) << "written before the action";
  action();
  world.Advance(100);
  return writes.Count();
}

// Every store file holds what the store holds, and the program is still running: a kill now
// loses nothing.
inline void ExpectFilesHoldTheStore(const headless::TempProgramFolder& folder,
                                    SettingsStore& store) {
  for (StoreList list : kStoreOrder) {
    const std::string file(StoreFile(list));
    EXPECT_EQ(desktop::ReadLineList(folder.File("\\" + file)), store.Items(list)) << file;
  }
  EXPECT_EQ(desktop::ReadLineList(folder.File("\\critical.bin")).at(flag::RunningFlag), "1");
}

}  // namespace orvenda::test
