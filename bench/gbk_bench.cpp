// The cost of converting one long line of a line-list file, each way: UTF-8 to GBK/GB18030 as a
// file is written, GBK/GB18030 to UTF-8 as it is read. Both must be linear in the length of the
// line whatever its characters: compare the bytes per second of one kind of character across the
// sizes, and of each kind with plain ASCII.
//
//   build/bench/gbk_bench --benchmark_filter=Write
#include <benchmark/benchmark.h>

#include <string>

#include "desktop/linelist.h"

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

// Kind by number, file bytes of the line: 1, 4 and 10 MB.
void Sizes(benchmark::internal::Benchmark* b) {
  for (int64_t kind = 0; kind < 3; ++kind)
    for (int64_t mb : {1, 4, 10}) b->Args({kind, mb << 20});
}

}  // namespace

BENCHMARK(BM_Write)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read)->Apply(Sizes)->Unit(benchmark::kMillisecond);
