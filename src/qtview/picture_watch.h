// The files of the pictures a program holds, followed by their names (desktop::FileWatch, inotify,
// on the event loop: it wakes when a followed file changes, and when any name in a folder that
// holds one is made, removed or renamed), and when the program reads them again: once a writer is
// done with one (closed it after writing, or another file came to stand at its name, or none does
// any more), or has left it quiet for a moment while keeping it open, and every two seconds while
// such a writer goes on writing. Every window that shows a picture whose file changed is then
// drawn again whole, from the new file (forms::Program::RereadPictureFiles).
//
// A file that changed between its reading and its watch tells the watch nothing: once a file just
// read, or the files after a reading again, are followed, one found other than as it was read is
// read again too, once quiet. A picture drawn whose file is not the one read, or a window shown
// again (restored, uncovered) while a file of the program's pictures is not (where the system
// gives no watch, or none on a folder that may not be listed, or the file system tells nothing),
// has the files read again the same way: a change shows when its window is next drawn or shown.
// Where the system gives no watch, or none on such a folder, standard error says so once, and why.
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
  // How long at most a writer that keeps writing keeps the program from reading the file again.
  static constexpr int kWriterLongestMs = 2000;

  // `program`: the program whose pictures are followed, nullptr while there is none (not yet, or
  // no more); `programName` names it in the message.
  PictureWatch(std::string programName, std::function<forms::Program*()> program);
  ~PictureWatch();
  PictureWatch(const PictureWatch&) = delete;
  PictureWatch& operator=(const PictureWatch&) = delete;

  // A file just read (`asRead`: as its reading found it), which the program is about to hold:
  // followed with the others, and read again once quiet when it is no longer as it was read.
  void Loaded(const std::string& path, const forms::FileStamp& asRead);

  // For tests: the files seen written that the program has not read again since.
  const std::vector<std::string>& Written() const { return written_; }

 private:
  void Changed();
  void Reread();
  void Follow(const std::string& loaded = {});
  // Reads the files again once the writer has been quiet a moment, or at the longest wait.
  void AwaitQuiet();

  std::string name_;
  std::function<forms::Program*()> program_;
  desktop::FileWatch watch_;
  QObject context_;  // receives the watch's and the timer's signals
  std::unique_ptr<QSocketNotifier> notifier_;
  std::vector<std::string> written_;  // the paths seen written since the program last read them
  QTimer quiet_;                      // a writer's quiet time after its last write
  QTimer longest_;                    // from the first write not yet read to the longest wait
  PostedCall reread_;
  bool told_ = false;  // standard error has said that the files are not followed
};

}  // namespace orvenda::qtview
