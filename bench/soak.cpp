// The soak run: the main program left on for a simulated week on the virtual desktop, every
// timer ticking, through seven midnights and the turn of a week, with the course reminder shown
// at the start and a countdown line on the main window. At the same time of each day it prints
// what the heap holds: the bytes malloc has handed out (mallinfo2) and the blocks allocated by
// operator new and not yet freed. After the first day both must stay flat.
//
// By default every timer ticks at its own interval (the desktop's 16 ms resolution included), as
// on the real desktop; a simulated week takes about half a minute. A step given in ms makes the
// clock jump by that much instead, and every timer that fell due meanwhile ticks once, as the
// desktop coalesces missed ticks: coarser and faster. The run first measures one simulated
// minute at full resolution and prints what a week would take.
//
// Usage: soak [days (7)] [step in ms (0: full resolution)]
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "desktop/calendar.h"
#include "headless/driver.h"
#include "running_main_program.h"

namespace {

std::atomic<int64_t> g_liveBlocks{0};
std::atomic<int64_t> g_liveBytes{0};

void* Allocate(std::size_t n) {
  void* p = std::malloc(n ? n : 1);
  if (!p) throw std::bad_alloc();
  g_liveBlocks.fetch_add(1, std::memory_order_relaxed);
  g_liveBytes.fetch_add(static_cast<int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
  return p;
}

void Free(void* p) noexcept {
  if (!p) return;
  g_liveBlocks.fetch_sub(1, std::memory_order_relaxed);
  g_liveBytes.fetch_sub(static_cast<int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
  std::free(p);
}

}  // namespace

// Every plain form of operator new and delete, the nothrow ones included (the standard library's
// temporary buffers use them).
void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
void operator delete(void* p) noexcept { Free(p); }
void operator delete[](void* p) noexcept { Free(p); }
void operator delete(void* p, std::size_t) noexcept { Free(p); }
void operator delete[](void* p, std::size_t) noexcept { Free(p); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return Allocate(n);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Free(p); }

namespace {

using namespace orvenda;
using Clock = std::chrono::steady_clock;

struct Heap {
  int64_t mallocBytes = 0;  // handed out by malloc, small and mapped blocks
  int64_t newBlocks = 0;    // allocated by operator new, not freed
  int64_t newBytes = 0;
};

Heap Measure() {
  const struct mallinfo2 m = mallinfo2();
  return {static_cast<int64_t>(m.uordblks + m.hblkhd), g_liveBlocks.load(), g_liveBytes.load()};
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The recorders of the virtual desktop keep every sound, box and window creation; they belong to
// the test desktop, not to the program, and are emptied before the heap is measured.
void EmptyRecorders(headless::VirtualDesktop& world) {
  std::vector<headless::VirtualDesktop::Effect>().swap(world.effects);
  std::vector<headless::VirtualDesktop::ShownBox>().swap(world.boxes);
}

// Lets the clock run to the target: with step 0 every tick comes (checked once a simulated
// second); otherwise the clock jumps by the step and every timer due meanwhile ticks once. False
// when the program stopped or reported an error.
bool RunUntil(bench::RunningMainProgram& p, int64_t targetMs, int64_t stepMs) {
  while (p.world.NowMs() < targetMs) {
    const int64_t next = std::min(targetMs, p.world.NowMs() + (stepMs ? stepMs : 1000));
    if (stepMs) {
      p.world.SetNow(desktop::FromMillisecondSerial(next));
      p.world.RunPending();
    } else {
      p.world.Advance(next - p.world.NowMs());
    }
    if (p.app->Ended() || !p.world.errors.empty()) return false;
  }
  return true;
}

std::string DateText(const desktop::DateTime& t) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d", t.date.year, t.date.month, t.date.day,
                t.hour, t.minute);
  return buf;
}

// The current week as the main window shows it.
std::string WeekShown(const bench::RunningMainProgram& p) {
  const forms::Form* main = p.Window("Form1");
  const forms::Control* c = main ? main->FindControl("Label42") : nullptr;
  return c && c->Kind() == forms::ControlKind::Label
             ? static_cast<const forms::Label*>(c)->PeekLabel().caption
             : "?";
}

bool Report(const bench::RunningMainProgram& p) {
  for (const std::string& e : p.world.errors) std::fprintf(stderr, "soak: %s\n", e.c_str());
  if (p.app->Ended()) std::fprintf(stderr, "soak: the program ended\n");
  return !p.app->Ended() && p.world.errors.empty();
}

}  // namespace

int main(int argc, char** argv) {
  const int days = argc > 1 ? std::atoi(argv[1]) : 7;
  const int64_t stepMs = argc > 2 ? std::atoll(argv[2]) : 0;
  if (days < 2 || stepMs < 0) {
    std::fprintf(stderr, "usage: soak [days, at least 2] [step in ms, 0 for full resolution]\n");
    return 2;
  }
  constexpr int64_t kDay = 24LL * 3600 * 1000;

  // Monday of the shipped term's first week, 10:00: the course reminder shows first, a countdown
  // runs on the main window.
  bench::RunningMainProgram program({{2026, 12, 7}, 10, 0, 0, 0}, {{flag::PasswordSet, "0"},
                                                                   {flag::CourseReminderOn, "1"},
                                                                   {flag::StartInMiniMode, "0"},
                                                                   {flag::StartWithWindows, "0"},
                                                                   {flag::Countdown1On, "1"}});
  if (!Report(program)) return 1;
  try {
    headless::Driver(*program.app).Click("Form3.Command1");  // OK on the course reminder
  } catch (const std::exception& e) {
    std::fprintf(stderr, "soak: no course reminder to close: %s\n", e.what());
    return 1;
  }
  if (!program.Ready()) {
    Report(program);
    std::fprintf(stderr, "soak: the main window is not shown\n");
    return 1;
  }

  // What full resolution would cost: one simulated minute with every tick.
  const auto fineStart = Clock::now();
  program.world.Advance(60 * 1000);
  const double fineMinute = Seconds(Clock::now() - fineStart);
  std::printf("full resolution: %.1f ms for one simulated minute (%.0f s a simulated week)\n",
              1000 * fineMinute, fineMinute * 60 * 24 * 7);
  if (stepMs)
    std::printf("soak: %d simulated days, the clock jumping %lld ms at a time; %zu timers armed\n",
                days, static_cast<long long>(stepMs), program.world.ArmedTimers());
  else
    std::printf("soak: %d simulated days at full resolution; %zu timers armed\n", days,
                program.world.ArmedTimers());
  std::printf("%-18s %5s %14s %10s %12s %10s %12s %10s %8s\n", "at", "week", "malloc bytes",
              "growth", "new blocks", "growth", "new bytes", "growth", "wall s");
  const auto row = [&](const Heap& h, const Heap& previous, double wall) {
    std::printf("%-18s %5s %14lld %+10lld %12lld %+10lld %12lld %+10lld %8.1f\n",
                DateText(program.world.Now()).c_str(), WeekShown(program).c_str(),
                static_cast<long long>(h.mallocBytes),
                static_cast<long long>(h.mallocBytes - previous.mallocBytes),
                static_cast<long long>(h.newBlocks),
                static_cast<long long>(h.newBlocks - previous.newBlocks),
                static_cast<long long>(h.newBytes),
                static_cast<long long>(h.newBytes - previous.newBytes), wall);
    std::fflush(stdout);
  };

  const int64_t start = program.world.NowMs();
  const auto runStart = Clock::now();
  EmptyRecorders(program.world);
  Heap previous = Measure();
  row(previous, previous, 0);
  Heap firstDay;
  bool ok = true;
  for (int day = 1; day <= days && ok; ++day) {
    const auto dayStart = Clock::now();
    ok = RunUntil(program, start + day * kDay, stepMs);
    const double wall = Seconds(Clock::now() - dayStart);
    EmptyRecorders(program.world);
    const Heap h = Measure();
    if (day == 1) firstDay = h;
    row(h, previous, wall);
    previous = h;
  }
  if (!Report(program)) return 1;
  const Heap last = Measure();
  const long long blocks = last.newBlocks - firstDay.newBlocks;
  const long long bytes = last.mallocBytes - firstDay.mallocBytes;
  std::printf("after the first day: %+lld bytes, %+lld blocks in %d days; %.1f s in all\n", bytes,
              blocks, days - 1, Seconds(Clock::now() - runStart));
  // Flat: no block more than at the end of the first day, and the bytes within what texts of
  // different lengths on different weekdays account for.
  const bool flat = blocks <= 0 && bytes <= 4096;
  std::printf("%s\n", flat ? "flat" : "GROWS");
  return flat ? 0 : 1;
}
