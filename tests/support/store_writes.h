// Counts the whole-store writes of a program folder: each one renames a new critical.bin into
// place, watched with inotify.
#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>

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

}  // namespace orvenda::test
