// A program: its windows, the platform it runs on, and the rules of event dispatch.
#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "forms/platform.h"

namespace orvenda::forms {

class Form;

// Thrown by End: unwinds every running handler; no further handler runs.
struct ProgramEnded {};

class Program {
 public:
  Program(std::string name, Platform& platform);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  virtual ~Program();

  const std::string& Name() const { return name_; }
  Platform& platform() const { return *platform_; }

  // The program folder as the programs write it (no trailing separator).
  const std::string& FolderText() const { return folder_; }
  void SetFolderText(std::string folder) { folder_ = std::move(folder); }

  // A picture file by its path as the programs write it: read once and shared by every window and
  // control that holds it, until nothing holds it any more. A file written, replaced or removed
  // since it was read is read again first (RereadPictureFiles). nullptr when the file holds no
  // picture this program shows.
  PictureRef LoadPicture(const std::string& pathText);
  // Reads again the file of every picture the program holds that has been written, replaced or
  // removed since it was read, and of each whose native path is in `written` (seen written by a
  // file watch, which its identity, size and change time may not tell). Each such picture changes
  // in place to what its file now holds, another kind and size or no picture that can be read,
  // and every loaded window and control that shows it is drawn again.
  void RereadPictureFiles(const std::vector<std::string>& written = {});
  // The native paths of the picture files the program holds.
  std::vector<std::string> PictureFiles() const;
  // Whether the file of every picture the program holds is still as it was read.
  bool PictureFilesAsRead() const;
  // A picture the windows' designs name below the program folder ("\\cur&ico\\H_POINT.cur").
  PictureRef DesignPicture(const std::string& name) { return LoadPicture(folder_ + name); }

  const std::vector<Form*>& Forms() const { return forms_; }
  Form* FindForm(std::string_view name) const;
  // The loaded windows in the order they were created.
  std::vector<Form*> LoadedForms() const;

  // Runs one event from the event loop: an exception of the handler is reported and the
  // program goes on; End unwinds to the outermost dispatch. Does nothing once ended.
  void Dispatch(const std::string& where, const std::function<void()>& handler);
  bool InDispatch() const { return depth_ > 0; }
  // Runs `call` once no handler is running: at once when none is, else as soon as the outermost
  // running handler has returned. A handler that waits for a message box's answer (what reaches
  // the program meanwhile comes through the box's event loop) is running until the box is
  // answered and everything the answer started, further boxes among them, has finished. Calls
  // that wait run in the order they came, one after the other; a call made while they run, also
  // by one of them, joins the end of the queue. None runs once the program has ended.
  void AfterHandlers(std::function<void()> call);

  // The program ends when this window is unloaded, whatever other windows are still loaded.
  void EndWithWindow(Form& main) { main_ = &main; }
  // That window, the program's main window; nullptr when the program names none.
  Form* MainWindow() const { return main_; }

  // Ends the program at once: no further handler runs.
  [[noreturn]] void End();
  bool Ended() const { return ended_; }

  // --- toolkit internals ---
  void AddForm(Form* f);
  void FormLoaded(Form& f);
  void FormUnloaded(Form& f);
  uint64_t NextHandle() { return ++handles_; }

 private:
  void MarkEnded();
  bool PictureFileUnchanged(const Picture& picture) const;
  void RereadPicture(Picture& picture, const std::string& pathText);
  void RunCall(const std::function<void()>& call);
  void RunWaitingCalls();
  std::string name_;
  std::string folder_;
  Platform* platform_;
  std::vector<Form*> forms_;
  std::vector<Form*> loaded_;
  std::map<std::string, std::weak_ptr<Picture>, std::less<>> pictures_;  // by path text
  Form* main_ = nullptr;
  int depth_ = 0;
  bool ended_ = false;
  std::deque<std::function<void()>> waiting_;  // for the running handlers to return
  bool runningWaiting_ = false;
  uint64_t handles_ = 0;
};

}  // namespace orvenda::forms
