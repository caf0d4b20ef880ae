// Controls that have no place on the window: the timer, the sound player and the open-file
// dialog.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "forms/control_base.h"

namespace orvenda::forms {

// A timer ticks while its window is loaded, shown or hidden, also inside message boxes and file
// dialogs. Its first tick comes one interval after it is switched on; switching on a running
// timer changes nothing, while a new interval or switching off and on again restarts it. Its
// handler is never re-entered, and ticks missed meanwhile come as one.
class Timer : public Control {
 public:
  Timer(Form& f, std::string name);
  ~Timer() override;
  int Interval() const;
  void Interval(int ms);
  bool Enabled() const;
  void Enabled(bool on);
  std::function<void()> Tick;  // the Timer event

  // The platform calls this when the timer is due; returns false when it did not run
  // (its handler is running, its window is gone, it is off, or the program ended).
  bool Fire();
  // Whether its tick's handler is running (waiting in a message box, say).
  bool Running() const { return running_; }
  bool Armed() const { return armed_; }
  int PeekInterval() const { return interval_; }
  bool PeekEnabled() const { return on_; }
  // The window calls these when it is created and unloaded.
  void Start();
  void Stop();
  void ResetToDefaults() override;
  void ApplyDesign(const Props& p) override;

 private:
  void Rearm();
  std::string where_;  // "Form1.Timer1.Timer", for reports
  int interval_ = 0;
  bool on_ = true;
  bool armed_ = false;
  bool running_ = false;
};

// The invisible multimedia control through which a program plays sounds.
class SoundPlayer : public Control {
 public:
  SoundPlayer(Form& f, std::string name);
  const std::string& FileName() const;
  void FileName(std::string v);
  // "sound" plays FileName asynchronously; other commands are ignored. Nothing is checked.
  void Command(const std::string& command);
  std::function<void(const std::string& file)> play;  // set by the program to its sound service
  void ResetToDefaults() override;

 private:
  std::string fileName_;
};

// The common dialog control: an open-file dialog.
class CommonDialog : public Control {
 public:
  CommonDialog(Form& f, std::string name);
  const std::string& Filter() const;
  void Filter(std::string v);
  const std::string& InitDir() const;
  void InitDir(std::string v);
  const std::string& FileName() const;
  void FileName(std::string v);
  const std::string& DialogTitle() const;
  void DialogTitle(std::string v);
  // Shows the dialog; returns false on Cancel, with FileName kept as it was.
  bool ShowOpen();
  // Set by the program to its file dialog service: (title, filter, initDir) -> chosen file.
  std::function<std::optional<std::string>(const std::string&, const std::string&,
                                           const std::string&)>
      open;
  void ResetToDefaults() override;

 private:
  std::string filter_, initDir_, fileName_, title_;
};

}  // namespace orvenda::forms
