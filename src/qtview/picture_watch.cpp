#include "qtview/picture_watch.h"

#include <QSocketNotifier>
#include <algorithm>
#include <cstdio>
#include <utility>

#include "desktop/pictures.h"
#include "qtview/form_view.h"
#include "qtview/pictures.h"

namespace orvenda::qtview {

PictureWatch::PictureWatch(std::string programName, std::function<forms::Program*()> program)
    : name_(std::move(programName)), program_(std::move(program)), reread_([this] { Reread(); }) {
  if (watch_.Fd() >= 0) {
    notifier_ = std::make_unique<QSocketNotifier>(watch_.Fd(), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, &context_,
                     [this] { Changed(); });
  }
  quiet_.setSingleShot(true);
  quiet_.setInterval(kWriterQuietMs);
  QObject::connect(&quiet_, &QTimer::timeout, &context_, [this] { reread_.Post(); });
  longest_.setSingleShot(true);
  longest_.setInterval(kWriterLongestMs);
  QObject::connect(&longest_, &QTimer::timeout, &context_, [this] { reread_.Post(); });
  WhenPictureFilesChange(this, [this] { reread_.Post(); });
}

PictureWatch::~PictureWatch() {
  WhenPictureFilesChange(this, nullptr);
  quiet_.stop();
  longest_.stop();
  notifier_.reset();
}

void PictureWatch::Loaded(const std::string& path, const forms::FileStamp& asRead) {
  Follow(path);
  // Changed after its reading, before it was followed: the watch tells nothing of it.
  if (!(desktop::PictureFileNow(path).value_or(forms::FileStamp{}) == asRead)) AwaitQuiet();
}

void PictureWatch::AwaitQuiet() {
  quiet_.start();  // again after each write
  if (!longest_.isActive()) longest_.start();
}

// The files of the pictures the program holds, and a file just loaded that it is about to hold.
void PictureWatch::Follow(const std::string& loaded) {
  std::vector<std::string> files;
  if (forms::Program* program = program_()) files = program->PictureFiles();
  if (!loaded.empty()) files.push_back(loaded);
  watch_.WatchOnly(files);
  if (files.empty() || watch_.Error().empty() || told_) return;
  told_ = true;
  std::fprintf(stderr,
               "%s: picture files are not followed (%s); a picture whose file changes is shown "
               "anew when its window is next drawn\n",
               name_.c_str(), watch_.Error().c_str());
  std::fflush(stderr);
}

void PictureWatch::Changed() {
  bool done = false;
  for (desktop::FileWatch::Change& change : watch_.Read()) {
    done = done || change.done;
    if (std::find(written_.begin(), written_.end(), change.path) == written_.end())
      written_.push_back(std::move(change.path));
  }
  if (done)
    reread_.Post();
  else if (!written_.empty())
    AwaitQuiet();
}

void PictureWatch::Reread() {
  quiet_.stop();
  longest_.stop();
  std::vector<std::string> written;
  written.swap(written_);
  if (forms::Program* program = program_()) Guarded([&] { program->RereadPictureFiles(written); });
  // A file replaced, removed or made anew is followed as it now is; one that changed after it was
  // read, before it was followed again, is read again once quiet.
  Follow();
  if (forms::Program* program = program_(); program && !program->PictureFilesAsRead()) AwaitQuiet();
}

}  // namespace orvenda::qtview
