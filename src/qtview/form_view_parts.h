// Small helpers the parts of the window view share (syncing, input, the control adapters).
#pragma once

#include <QString>
#include <Qt>

#include "forms/form.h"

namespace orvenda::qtview {

// Sets a flag for the length of a scope, restoring what it was.
struct Scope {
  explicit Scope(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
  ~Scope() { flag_ = old_; }
  bool& flag_;
  bool old_;
};

// A tooltip text as Qt shows it: text that Qt would take for markup is shown as plain text.
QString ToolTipMarkup(const QString& text);

// Whether windows can be raised and activated (the offscreen platform cannot).
bool WindowSystemStacks();

// The frame a window's design names: a border, a title bar, and the buttons on it.
struct FrameDesign {
  bool framed = false;    // a border of the system around the client area
  bool titleBar = false;  // none with an empty caption and no control box: the border only
  bool tool = false;      // the small title bar of a tool window
  bool sizable = false;
  bool closeBox = false;
  bool minButton = false;
  bool maxButton = false;
};
FrameDesign FrameOf(const forms::Form& form);

// The Qt window flags of that frame; a pop-up takes no focus.
Qt::WindowFlags WindowFlagsFor(const forms::Form& form, bool popUp);

}  // namespace orvenda::qtview
