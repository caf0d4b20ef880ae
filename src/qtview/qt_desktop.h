// The real desktop a program runs on: Qt timers, the screen, the windows on screen, message
// boxes and the file dialog, and the POSIX services (window directory over a Unix socket,
// single-instance lock, process start, autostart entry), with sound through the OrvendaSound.so
// module, loaded when a sound first plays.
//
// Painting is deferred: a change in the model only marks its window; once the handler has
// returned, one posted call brings every marked window in step (FormView::Sync), and each
// repaints only what changed.
//
// The files of the pictures the program holds are followed by their names (PictureWatch): once one
// has changed, the program reads them again and every window that shows it is drawn again whole.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "desktop/autostart_xdg.h"
#include "desktop/processes_posix.h"
#include "desktop/runtime.h"
#include "desktop/services.h"
#include "desktop/windowdirectory_socket.h"
#include "forms/program.h"
#include "qtview/clock.h"
#include "qtview/dialogs.h"
#include "qtview/picture_watch.h"
#include "qtview/posted_call.h"
#include "qtview/sound.h"

class QSocketNotifier;

namespace orvenda::qtview {

class FormView;

class QtDesktop : public desktop::Desktop {
 public:
  // programName: "Orvenda", "Velmora" or "Tindrel" (names the lock, the socket and the
  // autostart entry); folderText: the program folder as the programs write it; soundFolder:
  // the absolute folder of the sound module, empty for the running executable's own folder.
  // Needs a QApplication.
  QtDesktop(std::string programName, std::string folderText,
            std::filesystem::path soundFolder = {});
  ~QtDesktop() override;
  QtDesktop(const QtDesktop&) = delete;
  QtDesktop& operator=(const QtDesktop&) = delete;

  // forms::Platform
  void ArmTimer(forms::Timer& timer, int intervalMs) override;
  void DisarmTimer(forms::Timer& timer) override;
  forms::Twips ScreenWidth() const override;
  forms::Twips ScreenHeight() const override;
  void SetTopMost(forms::Form& form, bool on) override;
  void SetWindowRegion(forms::Form& form, std::optional<forms::EllipseRegion> region) override;
  void StartWindowMove(forms::Form& form) override;
  forms::PictureFileRead ReadPictureFile(const std::string& pathText) override;
  void FormCreated(forms::Form& form) override;
  void FormUnloaded(forms::Form& form) override;
  void FormChanged(forms::Form& form) override;
  void RaiseForm(forms::Form& form) override;
  void ReportHandlerError(forms::Program& program, const std::string& where,
                          const std::string& what) override;
  void ProgramEnded(forms::Program& program) override;
  void ProgramGone(forms::Program& program) override;

  // desktop::Desktop
  desktop::Clock& clock() override { return clock_; }
  desktop::MessageBoxes& messageBoxes() override { return boxes_; }
  desktop::FileDialog& fileDialog() override { return dialog_; }
  desktop::WindowDirectory& windows() override { return *directory_; }
  desktop::SingleInstance& instance() override { return instance_; }
  desktop::Processes& processes() override { return processes_; }
  desktop::Autostart& autostart() override { return autostart_; }
  desktop::Sound& sound() override { return sound_; }
  std::string ProgramFolderText() const override { return folder_; }

  const std::string& ProgramName() const { return name_; }
  // A variable ("NAME=value") the programs this one starts get besides its own environment.
  void PassToChildren(std::string variable) { processes_.PassOn(std::move(variable)); }
  // The program on this desktop: the owner of its first window, or the one Exec runs.
  forms::Program* program() const { return program_; }
  void SetProgram(forms::Program& program) { program_ = &program; }

  // The view of a window; nullptr while it has none (it was never shown).
  FormView* ViewOf(const forms::Form& form) const;
  // Brings every window that changed in step with the model now; the event loop does this by
  // itself once the running handler has returned.
  void SyncNow();
  // The socket directory (its socket path, for tests).
  desktop::SocketWindowDirectory& directory() { return *directory_; }

 private:
  using SteadyTime = std::chrono::steady_clock::time_point;
  struct TimerEntry {
    std::unique_ptr<QTimer> qt;  // a timer off the beat: its own Qt timer
    uint64_t generation = 0;
    bool missed = false;
    // A timer on the beat (whole seconds): when its next tick is due, its interval, the order
    // it was started in, and its ticks so far.
    bool onBeat = false;
    SteadyTime due;
    std::chrono::milliseconds interval{0};
    uint64_t startOrder = 0;
    uint64_t ticks = 0;
  };
  class SafeInstance : public desktop::SingleInstance {
   public:
    SafeInstance(std::string name, const std::string& folder)
        : name_(std::move(name)), lock_(folder) {}
    bool PreviousInstanceRunning() override;
    std::string Error() const override { return lock_.Error(); }
    void Release() { lock_.Release(); }

   private:
    std::string name_;
    desktop::FolderLock lock_;
    bool reported_ = false;
  };
  class ReapedProcesses : public desktop::Processes {
   public:
    explicit ReapedProcesses(std::string name);
    bool Start(const std::string& pathText) override;
    void PassOn(std::string variable) { posix_.PassOn(std::move(variable)); }

   private:
    desktop::PosixProcesses posix_;
    QTimer reaper_;
  };

  void Tick(forms::Timer& timer);
  void BeatTick();
  void ScheduleBeat();
  void ScheduleSync();
  FormView* MakeView(forms::Form& form);
  FormView* OwnerFor(const forms::Form& form) const;
  FormView* WindowOver(const FormView& disabled) const;
  uint32_t FindOwnWindow(const std::string& caption) const;
  bool PostOwnClose(uint32_t window);
  void WatchConnection(int fd, bool open);

  std::string name_;
  std::string folder_;
  forms::Program* program_ = nullptr;
  bool ended_ = false;
  QObject context_;  // receiver of posted calls and timer ticks

  std::map<forms::Timer*, TimerEntry> timers_;
  QTimer beat_;  // wakes for the timers on the beat that are due first
  uint64_t startedTimers_ = 0;
  std::map<const forms::Form*, FormView*> views_;
  std::vector<forms::Form*> dirty_;
  std::vector<QPointer<FormView>> unloadedViews_;
  PostedCall sync_{[this] { SyncNow(); }};
  const forms::Form* lastActive_ = nullptr;

  LocalClock clock_;
  QtMessageBoxes boxes_;
  QtFileDialog dialog_;
  std::unique_ptr<desktop::SocketWindowDirectory> directory_;
  std::unique_ptr<QSocketNotifier> directoryNotifier_;
  std::map<int, std::unique_ptr<QSocketNotifier>> connectionNotifiers_;
  QTimer connectionIdle_;
  SafeInstance instance_;
  ReapedProcesses processes_;
  desktop::XdgAutostart autostart_;
  QtSound sound_;

  // Follows the files of the program's pictures; last, so that it goes first.
  PictureWatch pictures_{name_, [this] { return ended_ ? nullptr : program_; }};
};

}  // namespace orvenda::qtview
