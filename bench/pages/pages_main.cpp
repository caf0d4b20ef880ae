// What two running programs hold apart from each other: the resident pages of each that the other
// does not map, found by the pages' frame numbers (/proc/<pid>/pagemap). This is the private
// memory each would have if the two ran alone on the machine: the kernel's own private count
// (Private_Clean + Private_Dirty of smaps) depends on what every other process maps as well (a
// font file that another program also draws from counts as shared), so on a busy machine it
// moves with the neighbours.
//
//   orvenda_pages PID_A PID_B          prints "A_kB B_kB"
//   orvenda_pages --by-mapping PID_A PID_B
//                                      and then, for each file (or [heap], [anon], ...), the kB
//                                      each holds apart from the other, largest difference first
//
// Frame numbers are shown only to a process with CAP_SYS_ADMIN (root); without them the tool says
// so and ends with status 2.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

struct Page {
  uint64_t frame;
  const std::string* mapping;
};

struct Process {
  std::vector<std::string> names;  // one per mapping, stable for the pages' pointers
  std::vector<Page> pages;
  bool framesShown = false;
};

constexpr uint64_t kPresent = uint64_t{1} << 63;
constexpr uint64_t kFrameMask = (uint64_t{1} << 55) - 1;

bool Read(int pid, Process& out) {
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  const int pagemap = ::open(("/proc/" + std::to_string(pid) + "/pagemap").c_str(), O_RDONLY);
  if (!maps || pagemap < 0) {
    if (pagemap >= 0) ::close(pagemap);
    return false;
  }
  const long pageSize = ::sysconf(_SC_PAGESIZE);
  std::vector<std::pair<uint64_t, uint64_t>> ranges;
  std::string line;
  while (std::getline(maps, line)) {
    std::istringstream fields(line);
    std::string range, perms, offset, device, inode, name;
    fields >> range >> perms >> offset >> device >> inode;
    std::getline(fields >> std::ws, name);
    if (name.empty()) name = "[anon]";
    const size_t dash = range.find('-');
    ranges.emplace_back(std::stoull(range.substr(0, dash), nullptr, 16),
                        std::stoull(range.substr(dash + 1), nullptr, 16));
    out.names.push_back(name);
  }
  out.names.shrink_to_fit();  // the pages point at the names from here on
  std::vector<uint64_t> entries;
  for (size_t m = 0; m < ranges.size(); ++m) {
    const auto [from, to] = ranges[m];
    if (out.names[m] == "[vsyscall]") continue;
    const size_t count = (to - from) / pageSize;
    entries.resize(count);
    const ssize_t got = ::pread(pagemap, entries.data(), count * sizeof(uint64_t),
                                static_cast<off_t>(from / pageSize * sizeof(uint64_t)));
    if (got < 0) continue;
    for (size_t i = 0; i < static_cast<size_t>(got) / sizeof(uint64_t); ++i) {
      if (!(entries[i] & kPresent)) continue;
      const uint64_t frame = entries[i] & kFrameMask;
      if (frame != 0) out.framesShown = true;
      out.pages.push_back({frame, &out.names[m]});
    }
  }
  ::close(pagemap);
  return true;
}

std::unordered_set<uint64_t> Frames(const Process& p) {
  std::unordered_set<uint64_t> frames;
  for (const Page& page : p.pages) frames.insert(page.frame);
  return frames;
}

// kB of `p`'s pages that `other` does not map, in all and by mapping name. A frame mapped twice
// by `p` itself counts once.
long Apart(const Process& p, const std::unordered_set<uint64_t>& other,
           std::map<std::string, long>& byName) {
  const long kb = ::sysconf(_SC_PAGESIZE) / 1024;
  std::unordered_set<uint64_t> seen;
  long total = 0;
  for (const Page& page : p.pages) {
    if (other.count(page.frame) || !seen.insert(page.frame).second) continue;
    total += kb;
    byName[*page.mapping] += kb;
  }
  return total;
}

}  // namespace

int main(int argc, char** argv) {
  bool byMapping = false;
  int arg = 1;
  if (arg < argc && std::strcmp(argv[arg], "--by-mapping") == 0) {
    byMapping = true;
    ++arg;
  }
  if (argc - arg != 2) {
    std::fprintf(stderr, "usage: %s [--by-mapping] PID_A PID_B\n", argv[0]);
    return 1;
  }
  const int pids[2] = {std::atoi(argv[arg]), std::atoi(argv[arg + 1])};
  Process procs[2];
  for (int i = 0; i < 2; ++i) {
    if (pids[i] <= 0 || !Read(pids[i], procs[i])) {
      std::fprintf(stderr, "cannot read the pages of process %s\n", argv[arg + i]);
      return 1;
    }
    if (!procs[i].framesShown) {
      std::fprintf(stderr, "page frame numbers are not shown to this user (run as root)\n");
      return 2;
    }
  }
  std::map<std::string, long> byName[2];
  const long a = Apart(procs[0], Frames(procs[1]), byName[0]);
  const long b = Apart(procs[1], Frames(procs[0]), byName[1]);
  std::printf("%ld %ld\n", a, b);
  if (!byMapping) return 0;
  std::vector<std::string> names;
  for (const auto& m : byName)
    for (const auto& [name, kb] : m)
      if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  const auto held = [&](int i, const std::string& name) {
    auto it = byName[i].find(name);
    return it == byName[i].end() ? 0L : it->second;
  };
  std::sort(names.begin(), names.end(), [&](const std::string& x, const std::string& y) {
    return held(0, x) - held(1, x) > held(0, y) - held(1, y);
  });
  for (const std::string& name : names)
    std::printf("%8ld %8ld %+8ld  %s\n", held(0, name), held(1, name),
                held(0, name) - held(1, name), name.c_str());
  return 0;
}
