// The files of the pictures a program holds, followed by their names (desktop::FileWatch, inotify,
// on the event loop: nothing wakes while no file changes), and when the program reads them again:
// once a writer is done with one (closed it after writing, or another file came to stand at its
// name, or none does any more), or has left it quiet for a moment while keeping it open. Every
// window that shows a picture whose file changed is then drawn again whole, from the new file
// (forms::Program::RereadPictureFiles).
//
// A file that changed between its reading and its watch tells the watch nothing: once the files
// are followed again after a reading, one found other than as it was read is read again too, once
// quiet. A picture drawn whose file is not the one read (where the system gives no watch) has the
// files read again the same way; where it gives none, standard error says so once, and a change
// shows when its window is next drawn.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "desktop/file_watch.h"
#include "forms/program.h"
#include "qtview/posted_call.h"

class QSocketNotifier;

namespace orvenda::qtview {

class PictureWatch {
 public:
  // How long a writer that keeps a picture file open must leave it alone before the program reads
  // it again; one that closes it is not waited for.
  static constexpr int kWriterQuietMs = 250;

  // `program`: the program whose pictures are followed, nullptr while there is none (not yet, or
  // no more); `programName` names it in the message.
  PictureWatch(std::string programName, std::function<forms::Program*()> program);
  ~PictureWatch();
  PictureWatch(const PictureWatch&) = delete;
  PictureWatch& operator=(const PictureWatch&) = delete;

  // A file just read, which the program is about to hold: followed with the others.
  void Loaded(const std::string& path);

 private:
  void Changed();
  void Reread();
  void Follow(const std::string& loaded = {});

  std::string name_;
  std::function<forms::Program*()> program_;
  desktop::FileWatch watch_;
  QObject context_;  // receives the watch's and the timer's signals
  std::unique_ptr<QSocketNotifier> notifier_;
  std::vector<std::string> written_;  // the paths seen written since the program last read them
  QTimer quiet_;                      // a writer's quiet time after its last write
  PostedCall reread_;
  bool told_ = false;  // standard error has said that the files are not followed
};

}  // namespace orvenda::qtview
