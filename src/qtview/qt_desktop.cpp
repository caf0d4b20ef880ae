#include "qtview/qt_desktop.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSocketNotifier>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "desktop/linelist.h"
#include "desktop/pictures.h"
#include "desktop/programfolder.h"
#include "desktop/runtime.h"
#include "forms/control.h"
#include "forms/form.h"
#include "qtview/form_view.h"
#include "qtview/pictures.h"

namespace orvenda::qtview {

namespace {

std::optional<std::string> ClockStart() {
  const char* v = std::getenv("ORVENDA_CLOCK_START");
  if (!v || !*v) return std::nullopt;
  return std::string(v);
}

std::filesystem::path RuntimeFolderOrNone(const std::string& program) {
  try {
    return desktop::RuntimeFolder();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s; windows of other programs cannot be found\n", program.c_str(),
                 e.what());
    return {};
  }
}

}  // namespace

// ---------------------------------------------------------------- services

// Fails closed: without the lock this instance cannot know that it is the only one on the store.
bool QtDesktop::SafeInstance::PreviousInstanceRunning() {
  const bool previous = lock_.PreviousInstanceRunning();
  if (previous && !lock_.Error().empty() && !reported_) {
    reported_ = true;
    std::fprintf(stderr, "%s: cannot make sure that no other instance runs: %s\n", name_.c_str(),
                 lock_.Error().c_str());
    std::fflush(stderr);
  }
  return previous;
}

QtDesktop::ReapedProcesses::ReapedProcesses(std::string name) : posix_(std::move(name)) {
  reaper_.setInterval(1000);
  QObject::connect(&reaper_, &QTimer::timeout, &reaper_, [this] {
    if (posix_.Reap() == 0) reaper_.stop();
  });
}

bool QtDesktop::ReapedProcesses::Start(const std::string& pathText) {
  const bool started = posix_.Start(pathText);
  if (!posix_.Children().empty() && !reaper_.isActive()) reaper_.start();
  return started;
}

QtDesktop::QtDesktop(std::string programName, std::string folderText,
                     std::filesystem::path soundFolder)
    : name_(std::move(programName)),
      folder_(std::move(folderText)),
      clock_(ClockStart()),
      boxes_([this] { return program_; }),
      dialog_([this] { return program_; }),
      instance_(name_, folder_),
      processes_(name_),
      autostart_(name_),
      sound_(std::move(soundFolder)) {
  beat_.setSingleShot(true);
  beat_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&beat_, &QTimer::timeout, &context_, [this] { BeatTick(); });
  // The folder is taken as it is, whatever it holds; a write cut short earlier is cleaned up.
  desktop::UseProgramFolder(folder_);
  desktop::PrepareFileWrites(desktop::NativePath(folder_));

  desktop::SocketWindowDirectory::Local local{
      [this](const std::string& caption) { return FindOwnWindow(caption); },
      [this](uint32_t window) { return PostOwnClose(window); },
      [this](int fd, bool open) { WatchConnection(fd, open); }};
  directory_ = std::make_unique<desktop::SocketWindowDirectory>(
      RuntimeFolderOrNone(name_), desktop::NativePath(folder_), name_, std::move(local));
  connectionIdle_.setInterval(desktop::SocketWindowDirectory::kIdleMs / 4);
  QObject::connect(&connectionIdle_, &QTimer::timeout, &context_, [this] {
    directory_->HandleIdle();
    if (directory_->OpenConnections() == 0) connectionIdle_.stop();
  });
  if (directory_->ListenFd() >= 0) {
    directoryNotifier_ =
        std::make_unique<QSocketNotifier>(directory_->ListenFd(), QSocketNotifier::Read);
    QObject::connect(directoryNotifier_.get(), &QSocketNotifier::activated, &context_,
                     [this] { directory_->HandleReadable(); });
  } else if (!directory_->Error().empty()) {
    std::fprintf(stderr, "%s: %s\n", name_.c_str(), directory_->Error().c_str());
  }
}

QtDesktop::~QtDesktop() {
  ended_ = true;
  beat_.stop();
  for (auto& [timer, entry] : timers_)
    if (entry.qt) entry.qt->stop();
  // The program is gone by now: the views are deleted without touching it.
  for (auto& [form, view] : views_) delete view;
  views_.clear();
  for (auto& view : unloadedViews_) delete view.data();
  unloadedViews_.clear();
  connectionIdle_.stop();
  connectionNotifiers_.clear();
  directoryNotifier_.reset();
}

// A connection of the window directory waiting for the rest of its request is served from the
// event loop when it has more to read; the idle timer drops it when it stays silent.
void QtDesktop::WatchConnection(int fd, bool open) {
  if (!open) {
    auto it = connectionNotifiers_.find(fd);
    if (it == connectionNotifiers_.end()) return;
    // Its own signal may be on the stack: disabled now, deleted later.
    it->second->setEnabled(false);
    it->second.release()->deleteLater();
    connectionNotifiers_.erase(it);
    return;
  }
  auto notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
  QObject::connect(notifier.get(), &QSocketNotifier::activated, &context_,
                   [this] { directory_->HandleReadable(); });
  connectionNotifiers_[fd] = std::move(notifier);
  if (!connectionIdle_.isActive()) connectionIdle_.start();
}

uint32_t QtDesktop::FindOwnWindow(const std::string& caption) const {
  if (!program_ || program_->Ended()) return 0;
  const auto& forms = program_->Forms();
  for (size_t i = 0; i < forms.size(); ++i)
    if (forms[i]->IsLoaded() && forms[i]->Peek().caption == caption)
      return static_cast<uint32_t>(i + 1);
  return 0;
}

// A close request from another program acts like the window's close box, from the event loop.
bool QtDesktop::PostOwnClose(uint32_t window) {
  if (!program_ || program_->Ended()) return false;
  const auto& forms = program_->Forms();
  if (window == 0 || window > forms.size() || !forms[window - 1]->IsLoaded()) return false;
  forms::Form* form = forms[window - 1];
  QMetaObject::invokeMethod(
      &context_,
      [this, form] {
        if (!ended_ && form->IsLoaded())
          Guarded([&] { form->RequestClose(forms::vbFormCloseRequest); });
      },
      Qt::QueuedConnection);
  return true;
}

// ---------------------------------------------------------------- timers

namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// Timers of whole seconds go on the program's beat, the whole seconds of the monotonic clock:
// each tick may come up to 5 % of its interval early or late, and moves that much towards the
// beat, so that the timers of one interval come to fall due together and share a wakeup,
// whenever each was started. Other intervals (a beep's rhythm) keep their own exact timer.
constexpr milliseconds kBeat(1000);

bool OnBeat(int intervalMs) { return intervalMs >= 1000 && intervalMs % 1000 == 0; }

// `due` moved towards the nearest whole second of the beat, by at most a twentieth of `interval`.
steady_clock::time_point TowardsBeat(steady_clock::time_point due, milliseconds interval) {
  const steady_clock::duration phase = due.time_since_epoch() % kBeat;
  const steady_clock::duration toBeat = phase < kBeat / 2 ? -phase : kBeat - phase;
  const steady_clock::duration most = interval / 20;
  return due + std::clamp<steady_clock::duration>(toBeat, -most, most);
}

}  // namespace

void QtDesktop::ArmTimer(forms::Timer& timer, int intervalMs) {
  TimerEntry& entry = timers_[&timer];
  ++entry.generation;
  entry.missed = false;
  if (OnBeat(intervalMs)) {
    if (entry.qt) entry.qt->stop();
    entry.onBeat = !ended_;
    entry.interval = milliseconds(intervalMs);
    entry.startOrder = ++startedTimers_;
    entry.due = TowardsBeat(steady_clock::now() + entry.interval, entry.interval);
    ScheduleBeat();
    return;
  }
  if (entry.onBeat) {
    entry.onBeat = false;
    ScheduleBeat();
  }
  if (!entry.qt) {
    entry.qt = std::make_unique<QTimer>();
    forms::Timer* t = &timer;
    QObject::connect(entry.qt.get(), &QTimer::timeout, &context_, [this, t] { Tick(*t); });
  }
  // Timers of a second or more may move each tick by up to 5 % of their interval; shorter ones
  // (a beep's rhythm) stay exact.
  entry.qt->setTimerType(intervalMs >= 1000 ? Qt::CoarseTimer : Qt::PreciseTimer);
  if (!ended_) entry.qt->start(intervalMs);
}

void QtDesktop::DisarmTimer(forms::Timer& timer) {
  auto it = timers_.find(&timer);
  if (it == timers_.end()) return;
  if (it->second.qt) it->second.qt->stop();  // never deleted here: the timer may be the one ticking
  ++it->second.generation;
  it->second.missed = false;
  if (it->second.onBeat) {
    it->second.onBeat = false;
    ScheduleBeat();
  }
}

void QtDesktop::ScheduleBeat() {
  std::optional<steady_clock::time_point> first;
  for (const auto& [timer, entry] : timers_)
    if (entry.onBeat && (!first || entry.due < *first)) first = entry.due;
  if (!first || ended_) {
    beat_.stop();
    return;
  }
  const auto wait = std::chrono::ceil<milliseconds>(*first - steady_clock::now());
  beat_.start(static_cast<int>(std::max<int64_t>(0, wait.count())));
}

// The timers on the beat that are due tick in the order they were started, each once; their next
// ticks are set before any of them runs, since a handler may stop or start timers, or wait in a
// message box while the beat goes on.
void QtDesktop::BeatTick() {
  if (ended_) return;
  const steady_clock::time_point now = steady_clock::now();
  struct Due {
    forms::Timer* timer;
    uint64_t startOrder, generation, ticks;
  };
  std::vector<Due> due;
  for (auto& [timer, entry] : timers_) {
    if (!entry.onBeat || entry.due > now) continue;
    entry.due += entry.interval;
    // Behind by a whole interval (the program was busy): one tick now, the next an interval on.
    if (entry.due <= now) entry.due = now + entry.interval;
    entry.due = TowardsBeat(entry.due, entry.interval);
    ++entry.ticks;
    due.push_back({timer, entry.startOrder, entry.generation, entry.ticks});
  }
  std::sort(due.begin(), due.end(),
            [](const Due& a, const Due& b) { return a.startOrder < b.startOrder; });
  ScheduleBeat();
  for (const Due& d : due) {
    if (ended_) return;
    auto it = timers_.find(d.timer);
    // Stopped or started again by a handler before it, or ticked meanwhile by the beat inside a
    // message box: not this tick.
    if (it == timers_.end() || !it->second.onBeat || it->second.generation != d.generation ||
        it->second.ticks != d.ticks)
      continue;
    Tick(*d.timer);
  }
}

void QtDesktop::Tick(forms::Timer& timer) {
  if (ended_) return;
  auto it = timers_.find(&timer);
  if (it == timers_.end()) return;
  if (timer.Running()) {
    // Its handler is still running (a message box inside it): the tick waits.
    it->second.missed = true;
    return;
  }
  const uint64_t generation = it->second.generation;
  Guarded([&] { timer.Fire(); });
  it = timers_.find(&timer);
  if (ended_ || !it->second.missed || it->second.generation != generation) return;
  // Ticks missed while the handler ran come as one, right after it.
  it->second.missed = false;
  forms::Timer* t = &timer;
  QMetaObject::invokeMethod(
      &context_,
      [this, t, generation] {
        auto again = timers_.find(t);
        if (ended_ || again == timers_.end() || again->second.generation != generation ||
            t->Running())
          return;
        Guarded([&] { t->Fire(); });
      },
      Qt::QueuedConnection);
}

// ---------------------------------------------------------------- screen and windows

forms::Twips QtDesktop::ScreenWidth() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return forms::PixelsToTwips(screen ? screen->geometry().width() : 1024);
}

forms::Twips QtDesktop::ScreenHeight() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return forms::PixelsToTwips(screen ? screen->geometry().height() : 768);
}

void QtDesktop::SetTopMost(forms::Form& form, bool on) {
  // The flag itself is applied with the window's next sync; putting it on top again raises it.
  if (on)
    if (FormView* view = ViewOf(form)) view->Raise();
}

void QtDesktop::SetWindowRegion(forms::Form&, std::optional<forms::EllipseRegion>) {
  // The window remembers its region; the sync applies it as the widget's mask.
}

void QtDesktop::StartWindowMove(forms::Form& form) {
  if (FormView* view = ViewOf(form)) view->StartMove();
}

forms::PictureFileRead QtDesktop::ReadPictureFile(const std::string& pathText) {
  forms::PictureFileRead read = desktop::ReadPictureFile(pathText);
  if (read.picture) pictures_.Loaded(read.picture->path, read.file);
  return read;
}

FormView* QtDesktop::ViewOf(const forms::Form& form) const {
  auto it = views_.find(&form);
  return it == views_.end() ? nullptr : it->second;
}

FormView* QtDesktop::MakeView(forms::Form& form) {
  auto* view = new FormView(form);
  view->onActivated = [this](FormView& v) {
    forms::Form& f = v.form();
    // A disabled window takes no input, and a click on it gives the window manager no reason to
    // take the keyboard from the dialog that disabled it: the keyboard goes back to that dialog.
    if (!f.Peek().enabled) {
      if (FormView* over = WindowOver(v)) {
        over->raise();
        over->activateWindow();
      }
      return;
    }
    // The user brought another of the program's windows to the front.
    if (&f == lastActive_) return;
    lastActive_ = &f;
    Guarded([&] { f.InputActivated(); });
  };
  views_[&form] = view;
  return view;
}

// The window that works over a disabled one: the window the user worked in last, else one the
// disabled window owns; shown, enabled and able to take the keyboard. nullptr when there is none.
FormView* QtDesktop::WindowOver(const FormView& disabled) const {
  const auto takesKeys = [&](const FormView* v) {
    return v && v != &disabled && !v->Detached() && v->isVisible() && !v->isMinimized() &&
           v->form().Peek().enabled && !(v->windowFlags() & Qt::WindowDoesNotAcceptFocus);
  };
  if (lastActive_)
    if (FormView* last = ViewOf(*lastActive_); takesKeys(last)) return last;
  for (const auto& [form, view] : views_)
    if (view->Owner() == &disabled && takesKeys(view)) return view;
  return nullptr;
}

// The main window owns the windows shown over it: the menus and the dialogs without a taskbar
// entry of their own, which stay above it and go to the taskbar with it. A window shown while the
// main window is hidden (mini mode, the start) and one kept above all others have no owner.
FormView* QtDesktop::OwnerFor(const forms::Form& form) const {
  const forms::Form* main = program_ ? program_->MainWindow() : nullptr;
  if (!main || main == &form || !main->IsLoaded()) return nullptr;
  const auto& look = form.Peek();
  if (look.showInTaskbar || look.topMost) return nullptr;
  const auto& mainLook = main->Peek();
  FormView* owner = ViewOf(*main);
  if (!owner || !mainLook.visible || mainLook.windowState == forms::WindowState::Minimized ||
      !owner->isVisible())
    return nullptr;
  return owner;
}

void QtDesktop::FormCreated(forms::Form& form) {
  if (!program_) program_ = &form.program();
}

void QtDesktop::FormUnloaded(forms::Form& form) {
  std::erase(dirty_, &form);
  if (lastActive_ == &form) lastActive_ = nullptr;
  auto it = views_.find(&form);
  if (it == views_.end()) return;
  FormView* view = it->second;
  views_.erase(it);
  view->Detach();
  // Deleted later, once no handler runs: one of its own events may be on the stack.
  unloadedViews_.push_back(view);
  ScheduleSync();
}

void QtDesktop::RaiseForm(forms::Form& form) {
  if (FormView* view = ViewOf(form)) view->Raise();
}

void QtDesktop::FormChanged(forms::Form& form) {
  if (std::find(dirty_.begin(), dirty_.end(), &form) == dirty_.end()) dirty_.push_back(&form);
  ScheduleSync();
}

void QtDesktop::ScheduleSync() {
  if (!ended_) sync_.Post();
}

void QtDesktop::SyncNow() {
  std::vector<forms::Form*> dirty;
  dirty.swap(dirty_);
  for (forms::Form* form : dirty) {
    if (!form->IsLoaded()) continue;
    FormView* view = ViewOf(*form);
    if (!view) {
      if (!form->Peek().visible) continue;  // a window gets its widget when first shown
      view = MakeView(*form);
    }
    const bool wasVisible = view->isVisible();
    if (!wasVisible) view->SetOwner(OwnerFor(*form));
    view->Sync();
    if (!wasVisible && view->isVisible()) lastActive_ = form;  // Show ran its Activate
  }
  if (!program_ || !program_->InDispatch()) {
    for (auto& view : unloadedViews_)
      if (view) view->deleteLater();
    unloadedViews_.clear();
  }
}

// ---------------------------------------------------------------- reports and the end

void QtDesktop::ReportHandlerError(forms::Program& program, const std::string& where,
                                   const std::string& what) {
  std::string line = what;
  for (char& c : line)
    if (c == '\n' || c == '\r') c = ' ';
  std::fprintf(stderr, "%s: error in %s: %s\n", program.Name().c_str(), where.c_str(),
               line.c_str());
  std::fflush(stderr);
}

// The program object goes: nothing reaches it after, a sync or a reading of its pictures posted
// before included.
void QtDesktop::ProgramGone(forms::Program& program) {
  if (program_ == &program) program_ = nullptr;
}

void QtDesktop::ProgramEnded(forms::Program&) {
  ended_ = true;
  // The program has written all it writes: the next instance need not wait for this process to
  // go away.
  instance_.Release();
  beat_.stop();
  for (auto& [timer, entry] : timers_)
    if (entry.qt) entry.qt->stop();
  for (auto& [form, view] : views_) view->Detach();
  QCoreApplication::exit(0);
}

}  // namespace orvenda::qtview
