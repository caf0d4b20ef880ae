// The main program on the virtual desktop, started from the shipped program folder with some
// store items changed beforehand, and run through its splash to the first window.
#pragma once

#include <string>
#include <vector>

#include "desktop/linelist.h"
#include "headless/driver.h"
#include "store/settings_store.h"
#include "support/program_fixture.h"

namespace ownedtest {

class RunningProgram : public storetest::ProgramTest {
 protected:
  RunningProgram() : ProgramTest(ORV_PROGRAM_FOLDER) {}

  // Item `item` of a store file ("critical.bin") before the start; a short file is lengthened.
  void SetStoreItem(const std::string& file, int item, const std::string& value) {
    const auto path = folder.File("\\" + file);
    std::vector<std::string> items = desktop::ReadLineList(path);
    if (static_cast<int>(items.size()) <= item) items.resize(item + 1);
    items[item] = value;
    desktop::WriteLineList(path, items);
  }
  void SetFlag(int item, const std::string& value) { SetStoreItem("critical.bin", item, value); }
  void SetText(int item, const std::string& value) { SetStoreItem("12text.dll", item, value); }

  // Starts on Monday 2026-12-7 at 10:00, the first day of the shipped term (week 1), and lets
  // the splash run to the first window (skins at one second, routing at one and a half).
  void StartAndRoute() {
    for (const char* exe : {"\\Velmora.exe", "\\Tindrel.exe"})
      if (!std::filesystem::exists(folder.File(exe))) storetest::WriteFile(folder.File(exe), "x");
    world.SetNow({{2026, 12, 7}, 10, 0, 0});
    Start();
    world.Advance(1500);
    drive = std::make_unique<headless::Driver>(*app);
  }

  // Runs code as one event of the program, the way a handler would run it.
  void AsEvent(const std::function<void()>& f) { app->Dispatch("test", f); }

  forms::ComboBox& Flags() { return orvenda::StoreList(*app, 2); }
  forms::ComboBox& Texts() { return orvenda::StoreList(*app, 3); }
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

}  // namespace ownedtest
