// What the view would repaint: a comparison of every control of the shown windows before and
// after some program time. The toolkit bumps a control's drawn-change counter for every change
// of how it is drawn (not for a tooltip, a pointer or the tab order), and the view repaints the
// controls whose counter moved; the probe also compares what each control looks like on screen,
// so a change counted but not visible shows up as notified and not drawn.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "forms/control.h"
#include "forms/form.h"
#include "forms/program.h"

namespace orvenda::bench {

// A rectangle in window pixels, right and bottom exclusive.
struct PixelRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool Empty() const { return right <= left || bottom <= top; }
  bool Intersects(const PixelRect& o) const {
    return !Empty() && !o.Empty() && left < o.right && o.left < right && top < o.bottom &&
           o.top < bottom;
  }
  PixelRect United(const PixelRect& o) const;
};

// The area covered by a set of rectangles, overlaps counted once.
int64_t UnionArea(const std::vector<PixelRect>& rects);

// What the control looks like on screen: every property the view draws, and none that it does
// not. Equal texts draw the same pixels.
std::string DrawnLook(const forms::Control& c);
// Where the control is drawn on its window.
PixelRect DrawnRect(const forms::Control& c);
// A window a person can see: loaded, shown and not minimised.
bool OnScreen(const forms::Form& f);

class RepaintProbe {
 public:
  // Areas are given as a percentage of the main window's client area.
  RepaintProbe(const forms::Program& program, const forms::Form& mainWindow);

  struct Changes {
    // Controls of the shown windows whose drawn-change counter moved: what the view repaints.
    int notified = 0;
    // The bounding box of the notified windowless controls (their old and new places), in % of
    // the main window: what a view that paints the bounding box of its dirty region draws.
    double notifiedBoxPercent = 0;
    // Controls of the shown windows whose drawn look changed: what must be repainted.
    int drawn = 0;
    // Their area (old and new places, overlaps once), in % of the main window.
    double drawnAreaPercent = 0;
    // Shown windowless controls that intersect that area: what a view that tests each control
    // against the region to paint draws.
    int painted = 0;
    // Controls of hidden or unloaded windows whose change counter moved: no repaint at all.
    int unseen = 0;
    // "Form1.Label89" of each control counted in drawn, and of those notified but not drawn.
    std::vector<std::string> drawnNames, undrawnNames;
  };

  // Compares every control now with the last look taken, then takes the look anew.
  Changes Compare();
  // Takes the look of every control.
  void Take();

 private:
  struct Seen {
    uint64_t serial = 0;
    bool onScreen = false;  // shown, on a window that is on screen
    std::string look;
    PixelRect rect;
  };
  Seen Look(const forms::Control& c) const;

  const forms::Program* program_;
  double mainArea_ = 1;
  std::map<const forms::Control*, Seen> seen_;
};

}  // namespace orvenda::bench
