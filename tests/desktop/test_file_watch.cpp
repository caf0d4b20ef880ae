// The watch on picture files: it tells which watched file changed and whether its writer is done
// with it, and follows a path to the file that replaced its own.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "desktop/file_watch.h"
#include "headless/temp_folder.h"

using namespace orvenda;

namespace {

using Changes = std::vector<desktop::FileWatch::Change>;

std::string Describe(const Changes& changes) {
  std::string out;
  for (const auto& c : changes)
    out += std::filesystem::path(c.path).filename().string() + (c.done ? " done; " : " written; ");
  return out.empty() ? "nothing" : out;
}

bool Readable(int fd) {
  pollfd p{fd, POLLIN, 0};
  return ::poll(&p, 1, 0) == 1;
}

TEST(FileWatch, TellsWhichFileChangedAndWhetherItsWriterIsDone) {
  headless::TempProgramFolder folder;
  const std::filesystem::path a = folder.Path() / "a.jpg", b = folder.Path() / "b.jpg";
  const auto write = [](const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  };
  std::fstream heldOpen;
  const struct {
    const char* name;
    std::function<void()> act;
    std::string told;  // Describe of what the watch tells
  } steps[] = {
      {"written and closed", [&] { write(a, "new"); }, "a.jpg done; "},
      {"written, still open",
       [&] {
         heldOpen.open(a, std::ios::binary | std::ios::in | std::ios::out);
         heldOpen << "more";
         heldOpen.flush();
       },
       "a.jpg written; "},
      {"closed after writing", [&] { heldOpen.close(); }, "a.jpg done; "},
      {"its mode changed",
       [&] {
         std::filesystem::permissions(
             b, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
       },
       "b.jpg done; "},
      {"read", [&] { std::ifstream(a).get(); }, "nothing"},
      {"another file renamed over it",
       [&] {
         write(folder.Path() / "c.jpg", "c");
         std::filesystem::rename(folder.Path() / "c.jpg", a);
       },
       "a.jpg done; "},
  };
  write(a, "a");
  write(b, "b");
  desktop::FileWatch watch;
  ASSERT_GE(watch.Fd(), 0);
  watch.WatchOnly({a.string(), b.string()});
  EXPECT_FALSE(Readable(watch.Fd())) << "nothing to tell";
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    step.act();
    EXPECT_EQ(Describe(watch.Read()), step.told);
    EXPECT_FALSE(Readable(watch.Fd())) << "all told";
  }

  // The path names the file renamed over the old one: watched anew, it tells that one's writes.
  watch.WatchOnly({a.string(), b.string()});
  write(a, "again");
  EXPECT_EQ(Describe(watch.Read()), "a.jpg done; ");
  // A file no longer asked for is not told; a removed one is told once, and then no more.
  watch.WatchOnly({a.string()});
  write(b, "b again");
  std::filesystem::remove(a);
  EXPECT_EQ(Describe(watch.Read()), "a.jpg done; ");
  write(a, "a anew");
  EXPECT_EQ(Describe(watch.Read()), "nothing");
}

}  // namespace
