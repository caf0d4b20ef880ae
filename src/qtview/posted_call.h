// A call run from the event loop once, however often it is asked for before it runs: the view
// brings its windows in step, or reads the program's pictures again, once after a burst of
// changes.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <functional>
#include <utility>

namespace orvenda::qtview {

class PostedCall {
 public:
  explicit PostedCall(std::function<void()> call) : call_(std::move(call)) {}
  PostedCall(const PostedCall&) = delete;
  PostedCall& operator=(const PostedCall&) = delete;

  // Asks for the call; nothing more while it is asked for already. A call asked for runs even
  // when the call itself ran meanwhile by other means.
  void Post() {
    if (posted_) return;
    posted_ = true;
    QMetaObject::invokeMethod(
        &context_,
        [this] {
          posted_ = false;
          call_();
        },
        Qt::QueuedConnection);
  }

 private:
  QObject context_;  // a call still posted goes with it
  std::function<void()> call_;
  bool posted_ = false;
};

}  // namespace orvenda::qtview
