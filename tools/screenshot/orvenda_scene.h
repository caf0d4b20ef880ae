// The main program's windows for the README: a sample timetable on a Wednesday morning, the
// main window, the course editor, the main menu and the about box.
#pragma once

#include <filesystem>

#include "screenshot.h"

namespace orvenda::screenshot {

// Writes a sample timetable into the store files of a program folder (a copy, never the
// user's).
void WriteSampleTimetable(const std::filesystem::path& programFolder);

Scene OrvendaScene(headless::VirtualDesktop& world, headless::Session& desk);

}  // namespace orvenda::screenshot
