// Screenshots of windows: a program runs on the virtual desktop in a program folder, a builder
// brings it to the state to show, and every window it names is rendered off screen by the Qt
// view into a PNG file.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/form.h"
#include "headless/virtual_desktop.h"

namespace orvenda::screenshot {

struct Shot {
  forms::Form* form;
  std::string file;  // below the output folder
};

// What a builder made: the windows to render, and whatever must live while they are rendered
// (the program object).
struct Scene {
  std::shared_ptr<void> keepAlive;
  std::vector<Shot> shots;
};

// Builds a scene on the virtual desktop `world` through the program's desktop `desk`, whose
// program folder is the one given to RenderScene.
using Builder = std::function<Scene(headless::VirtualDesktop& world, headless::Session& desk)>;

// Runs the builder and renders its windows into outDir; returns the files written. Needs a
// QApplication. Failures are reported on standard error.
std::vector<std::string> RenderScene(const std::string& programFolder,
                                     const std::string& programName, const std::string& outDir,
                                     const Builder& build);

}  // namespace orvenda::screenshot
