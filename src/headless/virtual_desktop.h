// The virtual desktop on which tests run the programs: a virtual clock that drives the timers
// and the calendar, message-box and file-dialog answers given in advance, recorders for every
// effect that leaves the program, and a window directory shared by the programs on it.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/services.h"
#include "forms/program.h"

namespace orvenda::headless {

class Session;

class VirtualDesktop {
 public:
  VirtualDesktop();
  ~VirtualDesktop();
  VirtualDesktop(const VirtualDesktop&) = delete;
  VirtualDesktop& operator=(const VirtualDesktop&) = delete;

  // A program's view of this desktop; the program folder is where its executable lies.
  Session& Attach(const std::string& programName, const std::string& folderText);

  // --- the clock ---
  void SetNow(const desktop::DateTime& t);
  desktop::DateTime Now() const;
  int64_t NowMs() const { return nowMs_; }
  // Lets time pass: posted messages are delivered and the timers due meanwhile tick, in order
  // of their due time, timers due at the same moment in the order they were started.
  void Advance(int64_t ms);
  // Delivers what is due now without letting time pass.
  void RunPending() { Advance(0); }
  size_t ArmedTimers() const { return timers_.size(); }

  // --- the screen ---
  void SetScreenPixels(int width, int height);
  forms::Twips ScreenWidth() const { return screenW_; }
  forms::Twips ScreenHeight() const { return screenH_; }

  // --- answers given in advance ---
  // The next message box is answered with this button, after the given time has passed with
  // the box open (its program's timers keep ticking). textHas, when not empty, must occur in
  // the box's text. A box without an answer fails the test (recorded in errors).
  void AnswerBox(int button, std::string textHas = {}, int64_t afterMs = 0);
  // The next file dialog chooses this file (nullopt: Cancel).
  void AnswerFileDialog(std::optional<std::string> file, int64_t afterMs = 0);
  size_t PendingAnswers() const { return boxAnswers_.size() + dialogAnswers_.size(); }

  struct ShownBox {
    std::string program;
    std::string title;
    int style = 0;
    std::string text;
    int answer = 0;
    bool secret = false;  // its text is a secret: no error message quotes it
  };
  struct ShownDialog {
    std::string title, filter, initDir;
    std::optional<std::string> answer;
  };
  struct Effect {
    std::string program;
    std::string what;    // "create" (a window was created), "sound", "beep", "start",
                         // "autostart-write", "autostart-delete", "move", "topmost", "region",
                         // "picture" (a picture file read)
    std::string detail;  // path, "800,200", window name, ...
    int64_t atMs = 0;
  };

  // --- recorders ---
  std::vector<ShownBox> boxes;
  std::vector<ShownDialog> dialogs;
  std::vector<Effect> effects;
  // Handler errors, unexpected boxes and dialogs: a test expects this to stay empty.
  std::vector<std::string> errors;
  // The autostart entries as they stand: name -> command.
  std::map<std::string, std::string> autostartEntries;
  // While not empty, every autostart write (delete) fails with this reason and changes no
  // entry; the attempt is still recorded.
  std::string autostartWriteFails, autostartDeleteFails;
  // When not empty, no program's single-instance lock can be taken, for this reason.
  std::string instanceLockFails;
  // Runs once a program has read a picture file (by its native path), before what it read comes
  // back to it: a writer that changes the file while the program is still at its reading.
  std::function<void(const std::string& nativePath)> afterPictureRead;
  std::vector<Effect> EffectsOf(const std::string& what) const;

  // --- internals used by sessions ---
  void ArmTimer(Session& s, forms::Timer& t, int intervalMs);
  void DisarmTimer(forms::Timer& t);
  void ForgetSession(Session& s);
  void ForgetTimers(Session& s);
  int ShowBox(Session& s, const std::string& text, int style, const std::string& title,
              desktop::BoxText kind);
  std::optional<std::string> ShowDialog(const std::string& title, const std::string& filter,
                                        const std::string& initDir);
  // The first loaded window with exactly this caption of a running program, hidden ones too;
  // with a folder, of the programs of that program folder only. 0 when there is none.
  uint64_t FindWindow(const std::string& caption,
                      std::optional<std::string_view> folderText = std::nullopt) const;
  bool PostClose(uint64_t window);
  bool ClaimInstance(Session& s, const std::string& programName);
  const std::vector<std::unique_ptr<Session>>& Sessions() const { return sessions_; }

 private:
  struct TimerEntry {
    Session* session;
    forms::Timer* timer;
    int64_t due;
    int interval;
    uint64_t seq;
  };
  struct BoxAnswer {
    int button;
    std::string textHas;
    int64_t afterMs;
  };
  struct DialogAnswer {
    std::optional<std::string> file;
    int64_t afterMs;
  };
  bool DeliverPosted();
  int64_t nowMs_ = 0;
  uint64_t seq_ = 0;
  forms::Twips screenW_ = 1024 * 15, screenH_ = 768 * 15;
  std::vector<TimerEntry> timers_;
  std::deque<BoxAnswer> boxAnswers_;
  std::deque<DialogAnswer> dialogAnswers_;
  std::deque<uint64_t> posted_;
  std::vector<std::unique_ptr<Session>> sessions_;
  std::map<std::string, Session*> instances_;
};

// One program's desktop on the virtual desktop.
class Session : public desktop::Desktop,
                desktop::Clock,
                desktop::MessageBoxes,
                desktop::FileDialog,
                desktop::WindowDirectory,
                desktop::SingleInstance,
                desktop::Processes,
                desktop::Autostart,
                desktop::Sound {
 public:
  Session(VirtualDesktop& world, std::string programName, std::string folderText);
  ~Session() override;

  VirtualDesktop& World() const { return *world_; }
  const std::string& ProgramName() const { return name_; }
  // The program on this session while it runs: nullptr once it has ended or is gone, so that
  // nothing of the desktop reaches it any more.
  forms::Program* RunningProgram() const { return ended_ ? nullptr : program_; }
  // Window handles on this desktop tell the programs apart.
  uint64_t HandleOf(const forms::Form& f) const;

  // forms::Platform
  void ArmTimer(forms::Timer& timer, int intervalMs) override;
  void DisarmTimer(forms::Timer& timer) override;
  forms::Twips ScreenWidth() const override { return world_->ScreenWidth(); }
  forms::Twips ScreenHeight() const override { return world_->ScreenHeight(); }
  void SetTopMost(forms::Form& form, bool on) override;
  void SetWindowRegion(forms::Form& form, std::optional<forms::EllipseRegion> region) override;
  void StartWindowMove(forms::Form& form) override;
  forms::PictureFileRead ReadPictureFile(const std::string& pathText) override;
  void FormCreated(forms::Form& form) override;
  void ReportHandlerError(forms::Program& program, const std::string& where,
                          const std::string& what) override;
  void ProgramEnded(forms::Program& program) override;
  void ProgramGone(forms::Program& program) override;

  // desktop::Desktop
  desktop::Clock& clock() override { return *this; }
  desktop::MessageBoxes& messageBoxes() override { return *this; }
  desktop::FileDialog& fileDialog() override { return *this; }
  desktop::WindowDirectory& windows() override { return *this; }
  desktop::SingleInstance& instance() override { return *this; }
  desktop::Processes& processes() override { return *this; }
  desktop::Autostart& autostart() override { return *this; }
  desktop::Sound& sound() override { return *this; }
  std::string ProgramFolderText() const override { return folder_; }

  desktop::DateTime Now() const override { return world_->Now(); }
  int Show(const std::string& text, int style, const std::string& title,
           desktop::BoxText kind) override;
  std::optional<std::string> Open(const std::string& title, const std::string& filter,
                                  const std::string& initDir) override;
  uint64_t FindWindow(const std::string& caption) override;
  bool PostClose(uint64_t window) override;
  bool PreviousInstanceRunning() override;
  std::string Error() const override { return instanceError_; }
  bool Start(const std::string& pathText) override;
  desktop::AutostartResult Write(const std::string& name, const std::string& commandPath) override;
  desktop::AutostartResult Delete(const std::string& name) override;
  void Play(const std::string& pathText) override;
  void Beep(int frequencyHz, int durationMs) override;

  bool Ended() const { return ended_; }

 private:
  void Record(const std::string& what, const std::string& detail);
  VirtualDesktop* world_;
  std::string name_;
  std::string folder_;
  forms::Program* program_ = nullptr;
  int index_ = 0;
  bool ended_ = false;
  bool instanceChecked_ = false;
  bool previous_ = false;
  std::string instanceError_;
};

}  // namespace orvenda::headless
