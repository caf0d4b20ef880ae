// The cost of the running main program on the virtual desktop: one simulated second of all its
// timers with the main window shown in normal mode (the main window's tick and alarm checks, the
// host window's week and highlight timers, the main menu's timers and whatever else is armed),
// the repaint work of one idle second, and, to show where the time goes, the main window's tick
// alone.
#include <benchmark/benchmark.h>

#include <set>
#include <string>

#include "repaint_probe.h"
#include "running_main_program.h"

using namespace orvenda;

namespace {

// The timer of that name on that window ("Form1", "Timer1"), or nullptr.
forms::Timer* TimerOf(const bench::RunningMainProgram& program, const std::string& window,
                      const std::string& name) {
  forms::Form* f = program.Window(window);
  forms::Control* c = f ? f->FindControl(name) : nullptr;
  return c && c->Kind() == forms::ControlKind::Timer ? static_cast<forms::Timer*>(c) : nullptr;
}

void BM_OneSimulatedSecondOfAllTimers(benchmark::State& state) {
  bench::RunningMainProgram program;
  if (!program.Ready()) {
    state.SkipWithError("the main program did not reach its main window");
    return;
  }
  state.counters["armed_timers"] = static_cast<double>(program.world.ArmedTimers());
  for (auto _ : state) program.world.Advance(1000);
  if (!program.Ready()) state.SkipWithError("the main program stopped or reported an error");
}
BENCHMARK(BM_OneSimulatedSecondOfAllTimers)->Unit(benchmark::kMicrosecond);

// The repaint work of one idle second, averaged over the seconds run: how many controls of the
// shown windows the view is told of (notified) and the bounding box of those it draws without
// windows of their own (notified_box_pct, in % of the main window: what a view that paints the
// bounding box of its dirty region draws); how many of them look different on screen (drawn)
// and their area (drawn_area_pct), and how many controls a view that tests each control against
// that region paints (painted). Changes on hidden windows are counted apart (unseen). The label
// names the controls whose look changed and those notified without a change of look. Only the
// measured second is timed.
void BM_RepaintOfOneIdleSecond(benchmark::State& state) {
  bench::RunningMainProgram program;
  if (!program.Ready()) {
    state.SkipWithError("the main program did not reach its main window");
    return;
  }
  bench::RepaintProbe probe(*program.app, *program.Window("Form1"));
  double notified = 0, notifiedBox = 0, drawn = 0, drawnArea = 0, painted = 0, unseen = 0;
  std::set<std::string> names, undrawn;
  for (auto _ : state) {
    program.world.Advance(1000);
    state.PauseTiming();
    const bench::RepaintProbe::Changes c = probe.Compare();
    notified += c.notified;
    notifiedBox += c.notifiedBoxPercent;
    drawn += c.drawn;
    drawnArea += c.drawnAreaPercent;
    painted += c.painted;
    unseen += c.unseen;
    names.insert(c.drawnNames.begin(), c.drawnNames.end());
    undrawn.insert(c.undrawnNames.begin(), c.undrawnNames.end());
    state.ResumeTiming();
  }
  if (!program.Ready()) {
    state.SkipWithError("the main program stopped or reported an error");
    return;
  }
  const auto average = [](double v) {
    return benchmark::Counter(v, benchmark::Counter::kAvgIterations);
  };
  state.counters["notified"] = average(notified);
  state.counters["notified_box_pct"] = average(notifiedBox);
  state.counters["drawn"] = average(drawn);
  state.counters["drawn_area_pct"] = average(drawnArea);
  state.counters["painted"] = average(painted);
  state.counters["unseen"] = average(unseen);
  std::string label = "drawn:";
  for (const std::string& n : names) label += " " + n;
  label += "; notified, not drawn:";
  for (const std::string& n : undrawn) label += " " + n;
  state.SetLabel(label);
}
BENCHMARK(BM_RepaintOfOneIdleSecond)->Unit(benchmark::kMicrosecond);

void BM_MainWindowTick(benchmark::State& state) {
  bench::RunningMainProgram program;
  forms::Timer* tick = TimerOf(program, "Form1", "Timer1");
  if (!program.Ready() || !tick) {
    state.SkipWithError("the main program did not reach its main window");
    return;
  }
  for (auto _ : state) program.app->Dispatch("Form1.Timer1.Timer", tick->Tick);
}
BENCHMARK(BM_MainWindowTick)->Unit(benchmark::kMicrosecond);

}  // namespace
