// The cost of converting one long line of a line-list file, each way: UTF-8 to GBK/GB18030 as a
// file is written, GBK/GB18030 to UTF-8 as it is read. Both must be linear in the length of the
// line whatever its characters: compare the bytes per second of one kind of character across the
// sizes, and of each kind with plain ASCII.
//
//   build/bench/gbk_bench --benchmark_filter=Write
//
// And the memory that reading a whole file into a list of the program takes at its peak, as a
// multiple of the file's size (peak_per_file_byte), for files at the caps of every shape:
//
//   build/bench/gbk_bench --benchmark_filter=PeakOfReading
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>

#include "desktop/linelist.h"
#include "forms/form.h"
#include "forms/list_controls.h"
#include "forms/program.h"
#include "headless/temp_folder.h"
#include "headless/virtual_desktop.h"
#include "store/line_list_file.h"

// Every allocation of the process is counted, to know the peak of the bytes in use.
namespace {
std::atomic<size_t> inUse{0}, peak{0};

void* Counted(size_t size) {
  void* p = std::malloc(size == 0 ? 1 : size);
  if (!p) throw std::bad_alloc();
  const size_t now = inUse.fetch_add(malloc_usable_size(p)) + malloc_usable_size(p);
  size_t seen = peak.load();
  while (now > seen && !peak.compare_exchange_weak(seen, now)) {
  }
  return p;
}

void Uncounted(void* p) {
  if (!p) return;
  inUse.fetch_sub(malloc_usable_size(p));
  std::free(p);
}
}  // namespace

void* operator new(size_t size) { return Counted(size); }
void* operator new[](size_t size) { return Counted(size); }
void operator delete(void* p) noexcept { Uncounted(p); }
void operator delete[](void* p) noexcept { Uncounted(p); }
void operator delete(void* p, size_t) noexcept { Uncounted(p); }
void operator delete[](void* p, size_t) noexcept { Uncounted(p); }

using namespace orvenda;

namespace {

struct Kind {
  const char* name;
  const char* utf8;  // one character
};
// ASCII; a character GBK does not hold, written as four GB18030 bytes; a character GBK holds.
constexpr Kind kKinds[] = {{"ascii", "a"}, {"u0100", "\xC4\x80"}, {"cjk", "\xE8\xAF\xBE"}};

// A line of one kind of character whose file bytes come to about `fileBytes`.
std::string Line(const Kind& kind, size_t fileBytes) {
  const size_t perChar = desktop::Utf8ToGbk(kind.utf8).size();
  std::string line;
  line.reserve(fileBytes / perChar * std::string(kind.utf8).size());
  for (size_t n = 0; n < fileBytes / perChar; ++n) line += kind.utf8;
  return line;
}

void BM_Write(benchmark::State& state) {
  const Kind& kind = kKinds[state.range(0)];
  const std::string line = Line(kind, static_cast<size_t>(state.range(1)));
  size_t out = 0;
  for (auto _ : state) {
    const std::string bytes = desktop::Utf8ToGbk(line);
    out = bytes.size();
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * out));
  state.SetLabel(kind.name);
}

void BM_Read(benchmark::State& state) {
  const Kind& kind = kKinds[state.range(0)];
  const std::string bytes = desktop::Utf8ToGbk(Line(kind, static_cast<size_t>(state.range(1))));
  for (auto _ : state) {
    const std::string line = desktop::GbkToUtf8(bytes);
    benchmark::DoNotOptimize(line.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
  state.SetLabel(kind.name);
}

// Files at the caps, as the programs write them (every line ended by CR LF).
struct Shape {
  const char* name;
  std::string bytes;
};

std::string Lines(size_t count, const std::string& line) {
  std::string bytes;
  bytes.reserve(count * (line.size() + 2));
  for (size_t i = 0; i < count; ++i) bytes += line + "\r\n";
  return bytes;
}

const std::vector<Shape>& Shapes() {
  static const std::vector<Shape> shapes = [] {
    const size_t cap = desktop::kMaxLineListBytes;
    const size_t lines = desktop::kMaxLineListLines;
    std::string gbkLine;
    while (gbkLine.size() + 2 < cap - 2) gbkLine += "\xBF\xCE";  // 课
    return std::vector<Shape>{
        {"one ASCII line", Lines(1, std::string(cap - 2, 'x'))},
        {"one Chinese line", Lines(1, gbkLine)},
        {"one line of bytes that are no text", Lines(1, std::string(cap - 2, '\xFF'))},
        {"one line of euro signs", Lines(1, std::string(cap - 2, '\x80'))},  // 1 byte, 3 in UTF-8
        {"empty lines at the line cap", Lines(lines, "")},
        {"short lines at both caps", Lines(lines, std::string(cap / lines - 2, 'x'))},
        {"Chinese lines at both caps", Lines(lines, gbkLine.substr(0, cap / lines - 2))},
        // Refused: too many lines, and twice the cap once written back.
        {"lone LFs just under the cap", std::string(cap - 4096, '\n')},
    };
  }();
  return shapes;
}

// A list of the main program, as the store reads its files into: the peak of the memory that
// reading the file takes, beyond what was in use before, per byte of the file.
void BM_PeakOfReading(benchmark::State& state) {
  const Shape& shape = Shapes()[static_cast<size_t>(state.range(0))];
  struct ListForm : forms::Form {
    using forms::Form::Form;
    forms::ComboBox Combo1{*this, "Combo1"};
  };
  headless::TempProgramFolder folder;
  headless::VirtualDesktop world;
  headless::Session& session = world.Attach("Orvenda", folder.Text());
  forms::Program program{"Orvenda", session};
  std::ofstream(folder.File("\\class1.dat"), std::ios::binary) << shape.bytes;
  double perByte = 0;
  int items = 0;
  bool refused = false;
  for (auto _ : state) {
    ListForm form{program, "Form1"};
    form.Combo1.ListCount();  // the window is made before the count begins
    const size_t before = inUse.load();
    peak.store(before);
    try {
      orvenda::ReadLineListFile(session, "class1.dat", form.Combo1);
    } catch (const desktop::FileTooLarge&) {
      refused = true;
    }
    perByte = static_cast<double>(peak.load() - before) / static_cast<double>(shape.bytes.size());
    items = form.Combo1.ListCount();
  }
  state.counters["peak_per_file_byte"] = perByte;
  state.counters["items"] = items;
  state.SetLabel(std::string(shape.name) + (refused ? " (refused)" : ""));
}
BENCHMARK(BM_PeakOfReading)->DenseRange(0, 7)->Unit(benchmark::kMillisecond)->Iterations(3);

// Kind by number, file bytes of the line: 1, 4 and 10 MB.
void Sizes(benchmark::internal::Benchmark* b) {
  for (int64_t kind = 0; kind < 3; ++kind)
    for (int64_t mb : {1, 4, 10}) b->Args({kind, mb << 20});
}

}  // namespace

BENCHMARK(BM_Write)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read)->Apply(Sizes)->Unit(benchmark::kMillisecond);
