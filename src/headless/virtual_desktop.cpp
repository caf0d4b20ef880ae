/*
 * Simulates the desktop for tests. VirtualDesktop owns a millisecond clock, the armed timers, a
 * queue of posted close requests, the queued answers for message boxes and file dialogs, and the
 * recorders; each Session is one program's view of it and forwards that program's platform calls
 * there, stamping effects with the current clock. Advance is the only place where time moves and
 * timers fire, and ShowBox and ShowDialog call back into it when an answer has a wait, so handlers
 * can nest. Sessions find each other's windows by handles built from the session number and the
 * form's position.
 */
#include "headless/virtual_desktop.h"

#include <algorithm>

#include "desktop/pictures.h"
#include "desktop/programfolder.h"
#include "forms/control.h"
#include "forms/form.h"

namespace orvenda::headless {

// Every desktop starts at the same fixed moment, so dates a program shows or stores are the same
// from run to run.
VirtualDesktop::VirtualDesktop() { SetNow({{2026, 9, 7}, 8, 0, 0, 0}); }

// The sessions are cleared here because each Session destructor calls ForgetSession, which touches
// instances_; that member is declared after sessions_ and would already be destroyed if the
// sessions went with the implicit member destruction.
VirtualDesktop::~VirtualDesktop() {
  timers_.clear();
  sessions_.clear();
}

Session& VirtualDesktop::Attach(const std::string& programName, const std::string& folderText) {
  // The Session is built before push_back, so its constructor still sees the old session count and
  // numbers itself from 1.
  sessions_.push_back(std::make_unique<Session>(*this, programName, folderText));
  return *sessions_.back();
}

// ---------------------------------------------------------------- clock and timers

void VirtualDesktop::SetNow(const desktop::DateTime& t) { nowMs_ = desktop::MillisecondSerial(t); }

desktop::DateTime VirtualDesktop::Now() const { return desktop::FromMillisecondSerial(nowMs_); }

void VirtualDesktop::ArmTimer(Session& s, forms::Timer& t, int intervalMs) {
  // Arming an armed timer restarts it: its old entry goes, and the new one gets a fresh sequence
  // number, so among timers due at once it now comes last.
  DisarmTimer(t);
  timers_.push_back({&s, &t, nowMs_ + intervalMs, intervalMs, ++seq_});
}

void VirtualDesktop::DisarmTimer(forms::Timer& t) {
  std::erase_if(timers_, [&](const TimerEntry& e) { return e.timer == &t; });
}

void VirtualDesktop::ForgetTimers(Session& s) {
  std::erase_if(timers_, [&](const TimerEntry& e) { return e.session == &s; });
}

// Drops the session's timers and every single-instance claim it holds, so neither keeps a pointer
// to a destroyed session.
void VirtualDesktop::ForgetSession(Session& s) {
  ForgetTimers(s);
  for (auto it = instances_.begin(); it != instances_.end();)
    it = it->second == &s ? instances_.erase(it) : std::next(it);
}

// Takes one posted handle per call and asks the matching loaded form of a running program to close
// as if by a close request. A handle that matches no window is dropped but still returns true, so
// Advance keeps calling until the queue is empty before it looks at timers.
bool VirtualDesktop::DeliverPosted() {
  if (posted_.empty()) return false;
  const uint64_t window = posted_.front();
  posted_.pop_front();
  for (const auto& s : sessions_) {
    forms::Program* p = s->RunningProgram();
    if (!p) continue;
    for (forms::Form* f : p->LoadedForms())
      if (s->HandleOf(*f) == window) {
        f->RequestClose(forms::vbFormCloseRequest);
        return true;
      }
  }
  return true;
}

void VirtualDesktop::Advance(int64_t ms) {
  // A negative ms is treated as zero, so time never runs backwards.
  const int64_t target = nowMs_ + std::max<int64_t>(0, ms);
  for (;;) {
    // Posted closes come before every timer, and the loop returns here after each tick, so a close
    // posted by a tick is delivered before the next tick.
    if (DeliverPosted()) continue;
    // The next due timer whose handler is not running, by due time, then by start order.
    // A nested loop (a message box inside a handler) may have taken the clock past the target:
    // what became due meanwhile is overdue and comes now.
    const int64_t limit = std::max(target, nowMs_);
    const TimerEntry* next = nullptr;
    for (const TimerEntry& e : timers_) {
      // Skipping a timer whose handler is still running keeps a nested Advance from re-entering
      // that handler.
      if (e.due > limit || e.timer->Running()) continue;
      // Example: timers of 100 and 250 ms armed at 0, then Advance(300), tick at 100, 200, 250 and
      // 300; the 100 ms one is next due at 400, past the limit, so the loop stops with the clock
      // at 300.
      if (!next || e.due < next->due || (e.due == next->due && e.seq < next->seq)) next = &e;
    }
    if (!next) break;
    // The max keeps an overdue timer from pulling the clock back.
    nowMs_ = std::max(nowMs_, next->due);
    // The values are copied out because Fire may arm or disarm timers, which changes timers_ and
    // invalidates next.
    forms::Timer* timer = next->timer;
    const uint64_t seq = next->seq;
    const int interval = next->interval;
    // The next tick is one interval after this one; ticks missed while the handler ran
    // (a message box inside it) come as this one.
    for (TimerEntry& e : timers_)
      if (e.timer == timer && e.seq == seq) e.due = nowMs_ + interval;
    // The new due time is set before Fire, so a handler that disarms or re-arms its own timer
    // replaces this schedule rather than having it overwritten afterwards.
    timer->Fire();
  }
  // With nothing more due, the clock ends at the target, or stays later when a nested loop already
  // went past it.
  nowMs_ = std::max(nowMs_, target);
}

void VirtualDesktop::SetScreenPixels(int width, int height) {
  screenW_ = forms::PixelsToTwips(width);
  screenH_ = forms::PixelsToTwips(height);
}

// ---------------------------------------------------------------- answers

void VirtualDesktop::AnswerBox(int button, std::string textHas, int64_t afterMs) {
  boxAnswers_.push_back({button, std::move(textHas), afterMs});
}

void VirtualDesktop::AnswerFileDialog(std::optional<std::string> file, int64_t afterMs) {
  dialogAnswers_.push_back({std::move(file), afterMs});
}

int VirtualDesktop::ShowBox(Session& s, const std::string& text, int style,
                            const std::string& title, desktop::BoxText kind) {
  const desktop::BoxStyle decoded = desktop::DecodeStyle(style);
  const bool secret = kind == desktop::BoxText::Secret;
  ShownBox shown{s.ProgramName(), title, style, text, decoded.defaultButton, secret};
  const std::string quoted = secret ? "(a secret)" : text;
  // Without a queued answer the box is recorded and returns its default button, so the program
  // goes on and the test fails only through errors.
  if (boxAnswers_.empty()) {
    errors.push_back("unexpected message box \"" + title + "\": " + quoted);
    boxes.push_back(shown);
    return decoded.defaultButton;
  }
  BoxAnswer answer = boxAnswers_.front();
  boxAnswers_.pop_front();
  // A missing text or a button the box does not have is recorded as an error, but the given button
  // is still returned.
  if (!answer.textHas.empty() && text.find(answer.textHas) == std::string::npos)
    errors.push_back("message box \"" + quoted + "\" does not say \"" + answer.textHas + "\"");
  if (std::find(decoded.buttons.begin(), decoded.buttons.end(), answer.button) ==
      decoded.buttons.end())
    errors.push_back("message box \"" + quoted + "\" has no button " +
                     std::to_string(answer.button));
  shown.answer = answer.button;
  boxes.push_back(shown);
  // Advancing here is a nested loop: timers of every session tick while the box is open, and the
  // outer Advance may then find the clock beyond its own target.
  if (answer.afterMs > 0) Advance(answer.afterMs);  // the program's timers tick meanwhile
  return answer.button;
}

std::optional<std::string> VirtualDesktop::ShowDialog(const std::string& title,
                                                      const std::string& filter,
                                                      const std::string& initDir) {
  ShownDialog shown{title, filter, initDir, std::nullopt};
  // With no queued answer the dialog returns nullopt, which the program sees as Cancel.
  if (dialogAnswers_.empty()) {
    errors.push_back("unexpected file dialog \"" + title + "\"");
    dialogs.push_back(shown);
    return std::nullopt;
  }
  DialogAnswer answer = dialogAnswers_.front();
  dialogAnswers_.pop_front();
  shown.answer = answer.file;
  dialogs.push_back(shown);
  if (answer.afterMs > 0) Advance(answer.afterMs);
  return answer.file;
}

std::vector<VirtualDesktop::Effect> VirtualDesktop::EffectsOf(const std::string& what) const {
  std::vector<Effect> out;
  for (const Effect& e : effects)
    if (e.what == what) out.push_back(e);
  return out;
}

// ---------------------------------------------------------------- window directory, instances

uint64_t VirtualDesktop::FindWindow(const std::string& caption,
                                    std::optional<std::string_view> folderText) const {
  for (const auto& s : sessions_) {
    forms::Program* p = s->RunningProgram();
    // Ended or destroyed programs give no RunningProgram, so their windows are never found.
    if (!p || (folderText && s->ProgramFolderText() != *folderText)) continue;
    for (forms::Form* f : p->LoadedForms())
      if (f->Peek().caption == caption) return s->HandleOf(*f);
  }
  return 0;
}

bool VirtualDesktop::PostClose(uint64_t window) {
  // Handle 0 is what FindWindow returns for no window, so it is refused; any other handle is
  // queued and only delivered by the next Advance or RunPending.
  if (window == 0) return false;
  posted_.push_back(window);
  return true;
}

bool VirtualDesktop::ClaimInstance(Session& s, const std::string& programName) {
  auto it = instances_.find(programName);
  // Another session's claim counts only while that session has not ended; otherwise, and on the
  // claimant's own repeat, the claim passes to s and false means no previous instance.
  if (it != instances_.end() && it->second != &s && !it->second->Ended()) return true;
  instances_[programName] = &s;
  return false;
}

// ---------------------------------------------------------------- session

Session::Session(VirtualDesktop& world, std::string programName, std::string folderText)
    : world_(&world), name_(std::move(programName)), folder_(std::move(folderText)) {
  // Example: the third session attached gets index 3.
  index_ = static_cast<int>(world.Sessions().size()) + 1;
}

Session::~Session() { world_->ForgetSession(*this); }

uint64_t Session::HandleOf(const forms::Form& f) const {
  const auto& forms = f.program().Forms();
  const auto at = std::find(forms.begin(), forms.end(), &f) - forms.begin();
  // The session number goes in the high 32 bits and the form's position in its program's form
  // list, plus one, in the low ones: the second form of session 2 has handle 2 << 32 | 2, and no
  // window gets handle 0.
  return (static_cast<uint64_t>(index_) << 32) | static_cast<uint64_t>(at + 1);
}

void Session::Record(const std::string& what, const std::string& detail) {
  // Each effect is stamped with the desktop clock, so a test can tell which tick or wait caused
  // it.
  world_->effects.push_back({name_, what, detail, world_->NowMs()});
}

void Session::ArmTimer(forms::Timer& timer, int intervalMs) {
  world_->ArmTimer(*this, timer, intervalMs);
}
void Session::DisarmTimer(forms::Timer& timer) { world_->DisarmTimer(timer); }

void Session::SetTopMost(forms::Form& form, bool on) {
  Record("topmost", form.Name() + (on ? " on" : " off"));
}
void Session::SetWindowRegion(forms::Form& form, std::optional<forms::EllipseRegion> region) {
  Record("region", region ? form.Name() + " " + std::to_string(region->x1) + "," +
                                std::to_string(region->y1) + "," + std::to_string(region->x2) +
                                "," + std::to_string(region->y2)
                          : form.Name() + " none");
}
void Session::StartWindowMove(forms::Form& form) { Record("move", form.Name()); }

forms::PictureFileRead Session::ReadPictureFile(const std::string& pathText) {
  Record("picture", pathText);
  forms::PictureFileRead read = desktop::ReadPictureFile(pathText);
  // The hook runs after the file is read but before the result is returned, so changes it makes
  // are not in what the program gets.
  if (world_->afterPictureRead) world_->afterPictureRead(desktop::NativePath(pathText).string());
  return read;
}

void Session::FormCreated(forms::Form& form) {
  // One session can host programs one after another; a new program resets ended_ from that
  // program's own state.
  if (&form.program() != program_) {  // a new program on this session
    program_ = &form.program();
    ended_ = program_->Ended();
  }
  Record("create", form.Name());
}

void Session::ReportHandlerError(forms::Program&, const std::string& where,
                                 const std::string& what) {
  world_->errors.push_back(name_ + ": " + where + ": " + what);
}

// Only the session's latest program counts: an earlier one on the same session is over already.
void Session::ProgramEnded(forms::Program& program) {
  // Reports from an earlier program of the session are ignored so they cannot end the current one.
  if (program_ && &program != program_) return;
  program_ = &program;
  ended_ = true;
  world_->ForgetTimers(*this);  // nothing of an ended program ticks again
}

// A program destroyed without ending (a test that starts it again) counts as ended: its single
// instance is free, and its windows are found no more.
void Session::ProgramGone(forms::Program& program) {
  if (program_ && &program != program_) return;
  ProgramEnded(program);
  // Clearing program_ lets the next created form register a new program even if that program lies
  // at the same address as the gone one.
  program_ = nullptr;
}

int Session::Show(const std::string& text, int style, const std::string& title,
                  desktop::BoxText kind) {
  return world_->ShowBox(*this, text, style, title, kind);
}

std::optional<std::string> Session::Open(const std::string& title, const std::string& filter,
                                         const std::string& initDir) {
  return world_->ShowDialog(title, filter, initDir);
}

// Our programs find each other within one program folder: a main program and the companions it
// started from its own folder.
uint64_t Session::FindWindow(const std::string& caption) {
  return world_->FindWindow(caption, folder_);
}
bool Session::PostClose(uint64_t window) { return world_->PostClose(window); }

bool Session::PreviousInstanceRunning() {
  // The answer is worked out once and kept, so repeated asks neither claim again nor change the
  // result.
  if (!instanceChecked_) {
    instanceChecked_ = true;
    instanceError_ = world_->instanceLockFails;
    // When the lock is made to fail, the program is told a previous instance runs and Error gives
    // the reason; ClaimInstance is not called then, so no claim is taken.
    previous_ = !instanceError_.empty() || world_->ClaimInstance(*this, name_);
  }
  return previous_;
}

bool Session::Start(const std::string& pathText) {
  Record("start", pathText);
  // Nothing is started; the result only says whether the file exists, and the attempt is recorded
  // either way.
  return desktop::FileExists(pathText);
}

desktop::AutostartResult Session::Write(const std::string& name, const std::string& commandPath) {
  // Recording comes before the failure check, so a failed write still shows among the effects.
  Record("autostart-write", name + "=" + commandPath);
  if (!world_->autostartWriteFails.empty())
    return desktop::AutostartResult::Failed(world_->autostartWriteFails);
  world_->autostartEntries[name] = commandPath;
  return desktop::AutostartResult::Done();
}

desktop::AutostartResult Session::Delete(const std::string& name) {
  Record("autostart-delete", name);
  if (!world_->autostartDeleteFails.empty())
    return desktop::AutostartResult::Failed(world_->autostartDeleteFails);
  world_->autostartEntries.erase(name);
  return desktop::AutostartResult::Done();
}

void Session::Play(const std::string& pathText) { Record("sound", pathText); }

void Session::Beep(int frequencyHz, int durationMs) {
  Record("beep", std::to_string(frequencyHz) + "," + std::to_string(durationMs));
}

}  // namespace orvenda::headless
