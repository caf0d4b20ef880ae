// The cost of the running main program on the virtual desktop: one simulated second of all its
// timers with the main window shown in normal mode (the main window's tick and alarm checks, the
// host window's week and highlight timers, the main menu's timers, the course editor's tooltip
// timer and whatever else is armed), and, to show where that time goes, the main window's tick
// and the course editor's tooltip tick alone.
#include <benchmark/benchmark.h>

#include <memory>

#include "courseeditor/form10.h"
#include "desktop/linelist.h"
#include "headless/temp_folder.h"
#include "headless/virtual_desktop.h"
#include "mainwindow/form1.h"
#include "store/settings_store.h"

using namespace orvenda;

namespace {

// The main program started in a copy of the assembled program folder, routed to its main window.
struct RunningMainProgram {
  RunningMainProgram() : folder(ORV_PROGRAM_FOLDER, ORV_ASSETS_STAGING) {
    // Normal mode: no password, no course reminder, no mini mode, no start-up message.
    const auto flags = folder.File("\\critical.bin");
    auto items = desktop::ReadLineList(flags);
    if (items.size() < 40) items.resize(40);
    for (int item : {orvenda::flag::PasswordSet, orvenda::flag::CourseReminderOn,
                     orvenda::flag::StartInMiniMode, orvenda::flag::StartWithWindows})
      items[item] = "0";
    desktop::WriteLineList(flags, items);
    world.SetNow({{2026, 9, 7}, 8, 0, 0, 0});
    session = &world.Attach("Orvenda", folder.Text());
    app = std::make_unique<orvenda::App>(*session);
    app->Start();
    world.Advance(1500);
  }
  bool Ready() const {
    return !app->Ended() && app->Form1().Peek().visible && world.errors.empty();
  }

  headless::TempProgramFolder folder;
  headless::VirtualDesktop world;
  headless::Session* session = nullptr;
  std::unique_ptr<orvenda::App> app;
};

void BM_OneSimulatedSecondOfAllTimers(benchmark::State& state) {
  RunningMainProgram program;
  if (!program.Ready()) {
    state.SkipWithError("the main program did not reach its main window");
    return;
  }
  state.counters["armed_timers"] = static_cast<double>(program.world.ArmedTimers());
  for (auto _ : state) program.world.Advance(1000);
  if (!program.Ready()) state.SkipWithError("the main program stopped or reported an error");
}
BENCHMARK(BM_OneSimulatedSecondOfAllTimers)->Unit(benchmark::kMicrosecond);

void BM_MainWindowTick(benchmark::State& state) {
  RunningMainProgram program;
  if (!program.Ready()) {
    state.SkipWithError("the main program did not reach its main window");
    return;
  }
  forms::Timer& tick = program.app->Form1().Timer1;
  for (auto _ : state) program.app->Dispatch("Form1.Timer1.Timer", tick.Tick);
}
BENCHMARK(BM_MainWindowTick)->Unit(benchmark::kMicrosecond);

// The course editor renews its tooltips on a timer at the desktop's resolution (16 ms), about 62
// times a simulated second.
void BM_CourseEditorTooltipTick(benchmark::State& state) {
  RunningMainProgram program;
  if (!program.Ready()) {
    state.SkipWithError("the main program did not reach its main window");
    return;
  }
  forms::Timer& tick = program.app->Form10().Timer1;
  for (auto _ : state) program.app->Dispatch("Form10.Timer1.Timer", tick.Tick);
}
BENCHMARK(BM_CourseEditorTooltipTick)->Unit(benchmark::kMicrosecond);

}  // namespace
