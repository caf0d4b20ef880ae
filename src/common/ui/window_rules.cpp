/*
 * Holds a form at a fixed size from its resize handler, and ends a companion program when no
 * window with the main caption is found.
 */
#include "common/ui/window_rules.h"

#include "forms/program.h"

namespace orvenda::common {

void KeepFixedSize(forms::Form& window, FixedSize& size) {
  if (size.keeping || window.WindowState() == forms::WindowState::Minimized) return;
  const std::pair<forms::Twips, forms::Twips> now{window.Width(), window.Height()};
  if (now.first == size.width && now.second == size.height) {
    size.correctedFrom.reset();
    return;
  }
  // Example: fixed 4800×3600, reported 5000×3600; the size is corrected and remembered, and if the
  // next resize reports 5000×3600 again the correction is dropped and that size stands.
  if (size.correctedFrom == now) {
    size.correctedFrom.reset();  // refused: the window keeps this size until the next resize
    return;
  }
  size.correctedFrom = now;
  size.keeping = true;
  window.Height(size.height);
  window.Width(size.width);
  size.keeping = false;
}

void RequireMainWindow(desktop::Desktop& desktop, forms::Program& program, const std::string& text,
                       const std::string& title) {
  // A non-zero handle means the main window exists, and the program goes on.
  if (desktop.windows().FindWindow(kMainWindowCaption) != 0) return;
  desktop::MsgBox(desktop, text, desktop::vbInformation, title);
  program.End();
}

}  // namespace orvenda::common
