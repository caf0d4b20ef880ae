#include "forms/invisible_controls.h"

#include <algorithm>

#include "forms/form.h"
#include "forms/program.h"

namespace orvenda::forms {

// ---------------------------------------------------------------- timer

// Shorter intervals than the desktop's timer resolution are clamped to it.
inline constexpr int kTimerResolutionMs = 16;

Timer::Timer(Form& f, std::string name)
    : Control(f, std::move(name), ControlKind::Timer), where_(FullName() + ".Timer") {}

// A timer that goes away is no longer due anywhere.
Timer::~Timer() { Stop(); }

int Timer::Interval() const {
  Touch();
  return interval_;
}
void Timer::Interval(int ms) {
  Touch();
  interval_ = std::max(0, ms);
  Changed();
  Rearm();
}
bool Timer::Enabled() const {
  Touch();
  return on_;
}
void Timer::Enabled(bool on) {
  Touch();
  if (on_ == on) return;  // switching on a running timer changes nothing
  on_ = on;
  Changed();
  Rearm();
}

void Timer::Rearm() {
  if (Designing()) return;
  Platform& platform = Parent().program().platform();
  if (Parent().IsLoaded() && on_ && interval_ > 0) {
    platform.ArmTimer(*this, std::max(interval_, kTimerResolutionMs));
    armed_ = true;
  } else if (armed_) {
    platform.DisarmTimer(*this);
    armed_ = false;
  }
}

void Timer::Start() { Rearm(); }

void Timer::Stop() {
  if (armed_) Parent().program().platform().DisarmTimer(*this);
  armed_ = false;
}

bool Timer::Fire() {
  Program& app = Parent().program();
  if (!armed_ || running_ || !Parent().IsLoaded() || !on_ || app.Ended()) return false;
  // The tick runs while its handler does, a message box within it included, and the timer's next
  // ticks wait for it. What waited for that handler to return (a close it asked for, whose query
  // may open a box) runs after the tick, and the timer ticks on meanwhile, as the others do.
  app.Dispatch(where_, [this] {
    running_ = true;
    struct Done {
      bool& flag;
      ~Done() { flag = false; }
    } done{running_};
    if (Tick) Tick();
  });
  return true;
}

void Timer::ResetToDefaults() {
  Control::ResetToDefaults();
  Stop();
  interval_ = 0;
  on_ = true;
}

void Timer::ApplyDesign(const Props& p) {
  Control::ApplyDesign(p);
  Take(interval_, p.interval);
  Take(on_, p.enabled);
}

// ---------------------------------------------------------------- sound player, dialog

SoundPlayer::SoundPlayer(Form& f, std::string name)
    : Control(f, std::move(name), ControlKind::SoundPlayer) {}
const std::string& SoundPlayer::FileName() const {
  Touch();
  return fileName_;
}
void SoundPlayer::FileName(std::string v) { Set(fileName_, std::move(v)); }
void SoundPlayer::Command(const std::string& command) {
  Touch();
  if (command == "sound" && play) play(fileName_);
}
void SoundPlayer::ResetToDefaults() {
  Control::ResetToDefaults();
  fileName_.clear();
}

CommonDialog::CommonDialog(Form& f, std::string name)
    : Control(f, std::move(name), ControlKind::CommonDialog) {}
const std::string& CommonDialog::Filter() const {
  Touch();
  return filter_;
}
void CommonDialog::Filter(std::string v) { Set(filter_, std::move(v)); }
const std::string& CommonDialog::InitDir() const {
  Touch();
  return initDir_;
}
void CommonDialog::InitDir(std::string v) { Set(initDir_, std::move(v)); }
const std::string& CommonDialog::FileName() const {
  Touch();
  return fileName_;
}
void CommonDialog::FileName(std::string v) { Set(fileName_, std::move(v)); }
const std::string& CommonDialog::DialogTitle() const {
  Touch();
  return title_;
}
void CommonDialog::DialogTitle(std::string v) { Set(title_, std::move(v)); }
bool CommonDialog::ShowOpen() {
  Touch();
  if (!open) return false;
  std::optional<std::string> chosen = open(title_, filter_, initDir_);
  if (!chosen) return false;
  fileName_ = *chosen;
  Changed();
  return true;
}
void CommonDialog::ResetToDefaults() {
  Control::ResetToDefaults();
  filter_.clear();
  initDir_.clear();
  fileName_.clear();
  title_.clear();
}

}  // namespace orvenda::forms
