// Small helpers the parts of the window view share (syncing, input, the control adapters).
#pragma once

#include <QString>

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

}  // namespace orvenda::qtview
