/*
 * Runs a scene builder on a fresh virtual desktop, reports the desktop's errors, and renders each
 * window the scene names into a PNG file, returning the paths that were written.
 */
#include "screenshot.h"

#include <cstdio>
#include <filesystem>

#include "qtview/render.h"

namespace orvenda::screenshot {

std::vector<std::string> RenderScene(const std::string& programFolder,
                                     const std::string& programName, const std::string& outDir,
                                     const Builder& build) {
  std::vector<std::string> written;
  headless::VirtualDesktop world;
  headless::Session& desk = world.Attach(programName, programFolder);
  // The scene holds keepAlive and the local desktop outlives it, so both program and desktop exist
  // throughout rendering.
  const Scene scene = build(world, desk);
  for (const std::string& error : world.errors)
    std::fprintf(stderr, "%s: %s\n", programName.c_str(), error.c_str());
  std::error_code ec;
  // A failure to create the folder is not reported here; it shows up as render failures below.
  std::filesystem::create_directories(outDir, ec);
  for (const Shot& shot : scene.shots) {
    const std::string path = (std::filesystem::path(outDir) / shot.file).string();
    // A failed render is reported and left out of the result, so callers judge success by the
    // count of paths returned.
    if (qtview::RenderFormToPng(*shot.form, path))
      written.push_back(path);
    else
      std::fprintf(stderr, "cannot render %s into %s\n", shot.form->Name().c_str(), path.c_str());
  }
  return written;
}

}  // namespace orvenda::screenshot
