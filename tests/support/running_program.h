// The main program on the virtual desktop, started from the shipped program folder with some
// store items changed beforehand, and run through its splash to the first window.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "headless/driver.h"
#include "store/settings_store.h"
#include "support/program_fixture.h"

namespace orvenda::owned_test {

class RunningProgram : public test::StartedProgram {
 protected:
  // Starts on Monday 2026-12-7 at 10:00, the first day of the shipped term (week 1), and lets
  // the splash run to the first window (skins at one second, routing at one and a half).
  void RunToFirstWindow() {
    world.SetNow({{2026, 12, 7}, 10, 0, 0, 0});
    StartAndRoute();
    drive = std::make_unique<headless::Driver>(*app);
  }

  // Runs code as one event of the program, the way a handler would run it.
  void AsEvent(const std::function<void()>& f) { app->Dispatch("test", f); }

  static bool Shown(const forms::Form& f) { return f.IsLoaded() && f.Peek().visible; }
  // The sounds played so far, by file name below the program folder.
  std::vector<std::string> Sounds() const {
    std::vector<std::string> out;
    for (const auto& e : world.EffectsOf("sound"))
      out.push_back(e.detail.substr(e.detail.rfind('\\')));
    return out;
  }

  std::unique_ptr<headless::Driver> drive;
};

}  // namespace orvenda::owned_test
