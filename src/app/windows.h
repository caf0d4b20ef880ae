// What the end of the program does to each window of the registry (the list of window slots in
// app/app.h).
#pragma once

#include <memory>
#include <vector>

namespace orvenda {

class App;
class Window;

// What the end of the program does to a window. ExitProgram unloads the splash, then every
// window that closes at exit, then the main window; the main window's own closing unloads the
// windows that close at exit. Each in the order of the registry.
enum class AtExit {
  Splash,  // unloaded first by ExitProgram; the main window's closing leaves it as it is
  Close,   // unloaded at exit
  Main,    // the main window: ExitProgram unloads it last; its closing ends the program
  Keep,    // left as it is; it does not keep the program alive
};

// The windows of the program in registry order, each with what the end of the program does to
// it.
class WindowRegistry {
 public:
  void Add(Window& window, AtExit atExit) { entries_.push_back({&window, atExit}); }
  // The windows that the end of the program treats as `atExit` says, in registry order.
  std::vector<Window*> At(AtExit atExit) const {
    std::vector<Window*> windows;
    for (const Entry& e : entries_)
      if (e.atExit == atExit) windows.push_back(e.window);
    return windows;
  }

 private:
  struct Entry {
    Window* window;
    AtExit atExit;
  };
  std::vector<Entry> entries_;
};

// One window of the registry: created with the program, in the order of the slots, and reached
// as app.CourseEditor(). The window's class needs to be complete only where the program is created
// and destroyed (app/windows.cpp).
template <class W>
class WindowSlot {
 public:
  WindowSlot(App& app, WindowRegistry& registry, AtExit atExit);
  ~WindowSlot();
  W& operator()() const { return *window_; }

 private:
  std::unique_ptr<W> window_;
};

}  // namespace orvenda
