// Small helpers the parts of the window view share (syncing, input, the control adapters).
#pragma once

#include <QString>
#include <Qt>
#include <algorithm>
#include <deque>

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
  bool sizable = false;   // a person can size it (a sizing border, and no size held)
  bool closeBox = false;
  bool minButton = false;
  bool maxButton = false;
};
FrameDesign FrameOf(const forms::Form& form);

// The places or sizes the view asked the window system for and has not yet seen answered, oldest
// first. The window system answers its requests in order: an answer to a request that a later one
// replaced is stale and never reaches the model.
template <class T>
void AskFor(std::deque<T>& asked, const T& value) {
  asked.push_back(value);
  if (asked.size() > 16) asked.pop_front();
}

// Whether what the window system reports answers one of the requests: that one and the older ones
// are answered then. Anything else is the window manager's or the person's doing, news to the
// model even when it is a place the window had before, and the requests still open are given up.
template <class T>
bool AnswersRequest(std::deque<T>& asked, const T& now) {
  const auto it = std::find(asked.begin(), asked.end(), now);
  if (it == asked.end()) {
    asked.clear();
    return false;
  }
  asked.erase(asked.begin(), std::next(it));
  return true;
}

// The Qt window flags of that frame; a pop-up takes no focus.
Qt::WindowFlags WindowFlagsFor(const forms::Form& form, bool popUp);

}  // namespace orvenda::qtview
