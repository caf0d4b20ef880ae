// The main program on the virtual desktop, started in a temporary copy of the assembled program
// folder (with the installation's first store files) and run through its splash to the first
// window. Shared by the benchmarks and the soak run.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "app/app.h"
#include "desktop/calendar.h"
#include "desktop/linelist.h"
#include "headless/temp_folder.h"
#include "headless/virtual_desktop.h"
#include "store/settings_store.h"

namespace orvenda::bench {

class RunningMainProgram {
 public:
  // Items of critical.bin (flags) to set before the start.
  using Flags = std::initializer_list<std::pair<int, const char*>>;

  // Normal mode: no password, no course reminder, no mini mode, no autostart entry.
  static constexpr Flags kNormalMode = {{flag::PasswordSet, "0"},
                                        {flag::CourseReminderOn, "0"},
                                        {flag::StartInMiniMode, "0"},
                                        {flag::StartWithWindows, "0"}};

  explicit RunningMainProgram(const desktop::DateTime& start = {{2026, 9, 7}, 8, 0, 0, 0},
                              Flags flags = kNormalMode)
      : folder(ORV_PROGRAM_FOLDER, ORV_ASSETS_STAGING) {
    const auto file = folder.File("\\critical.bin");
    auto items = desktop::ReadLineList(file);
    for (const auto& [item, value] : flags) {
      if (item >= static_cast<int>(items.size())) items.resize(item + 1);
      items[item] = value;
    }
    desktop::WriteLineList(file, items);
    // The term begins on the Monday of the start's week, so the start lies inside the term
    // whatever week the installation was assembled in.
    const auto texts = folder.File("\\12text.dll");
    auto textItems = desktop::ReadLineList(texts);
    if (textItems.size() <= text::TermAnchorDate) textItems.resize(text::TermAnchorDate + 1);
    const desktop::Date monday = desktop::FromDaySerial(desktop::DaySerial(start.date) -
                                                        desktop::WeekdayMonday0(start.date));
    textItems[text::TermAnchorDayOffset] = "0";
    textItems[text::TermAnchorDate] = std::to_string(monday.year) + "-" +
                                      std::to_string(monday.month) + "-" +
                                      std::to_string(monday.day);
    // The installation's countdowns fall on the day it was assembled; here they fall sixty days
    // after the start, so that a run renews their lines every day and none falls due meanwhile,
    // whatever day the installation was assembled on.
    const desktop::Date due = desktop::FromDaySerial(desktop::DaySerial(start.date) + 60);
    for (int c = 1; c <= 3; ++c) {
      textItems[text::CountdownYear(c)] = std::to_string(due.year);
      textItems[text::CountdownMonth(c)] = std::to_string(due.month);
      textItems[text::CountdownDay(c)] = std::to_string(due.day);
    }
    desktop::WriteLineList(texts, textItems);
    world.SetNow(start);
    session = &world.Attach("Orvenda", folder.Text());
    app = std::make_unique<App>(*session);
    app->Start();
    world.Advance(1500);  // the splash: skins at one second, routing at one and a half
  }

  // The window of that name ("Form1"), or nullptr.
  forms::Form* Window(const std::string& name) const { return app->FindForm(name); }
  // The main window shown, the program running, nothing reported.
  bool Ready() const {
    const forms::Form* main = Window("Form1");
    return !app->Ended() && main && main->Peek().visible && world.errors.empty();
  }

  headless::TempProgramFolder folder;
  headless::VirtualDesktop world;
  headless::Session* session = nullptr;
  std::unique_ptr<App> app;
};

}  // namespace orvenda::bench
