#include "forms/program.h"

#include <algorithm>

#include "forms/form.h"

namespace orvenda::forms {

Program::Program(std::string name, Platform& platform)
    : name_(std::move(name)), platform_(&platform) {}

Program::~Program() { platform_->ProgramGone(*this); }

PictureRef Program::LoadPicture(const std::string& pathText) {
  // Forget the pictures that nothing holds any more.
  std::erase_if(pictures_, [](const auto& entry) { return entry.second.expired(); });
  if (const auto it = pictures_.find(pathText); it != pictures_.end()) {
    const std::shared_ptr<Picture> held = it->second.lock();
    if (!PictureFileUnchanged(*held)) RereadPicture(*held, pathText);
    return held->Readable() ? held : nullptr;
  }
  std::optional<PictureReading> loaded = platform_->ReadPictureFile(pathText).picture;
  if (!loaded) return nullptr;
  // Shared with every window that shows it, and changed when the file changes.
  auto picture = std::make_shared<Picture>(std::move(*loaded));
  pictures_[pathText] = picture;
  return picture;
}

void Program::RereadPictureFiles(const std::vector<std::string>& written) {
  std::erase_if(pictures_, [](const auto& entry) { return entry.second.expired(); });
  for (const auto& [pathText, held] : pictures_) {
    const std::shared_ptr<Picture> picture = held.lock();
    if (!picture) continue;
    if (std::find(written.begin(), written.end(), picture->Now().path) != written.end() ||
        !PictureFileUnchanged(*picture))
      RereadPicture(*picture, pathText);
  }
}

std::vector<std::string> Program::PictureFiles() const {
  std::vector<std::string> files;
  for (const auto& [pathText, held] : pictures_)
    if (const std::shared_ptr<Picture> picture = held.lock()) files.push_back(picture->Now().path);
  return files;
}

bool Program::PictureFilesAsRead() const {
  return std::all_of(pictures_.begin(), pictures_.end(), [&](const auto& entry) {
    const std::shared_ptr<Picture> picture = entry.second.lock();
    return !picture || PictureFileUnchanged(*picture);
  });
}

// A picture whose file is missing or holds no picture is unchanged while it stays so.
bool Program::PictureFileUnchanged(const Picture& picture) const {
  return platform_->PictureFileNow(picture.Now().path).value_or(FileStamp{}) == picture.Now().file;
}

void Program::RereadPicture(Picture& picture, const std::string& pathText) {
  // A reading that found no picture keeps the file as it was read: a writer that finished with it
  // since leaves it changed, to be read again.
  picture.Take(platform_->ReadPictureFile(pathText));
  for (Form* f : loaded_) f->PictureReread(picture);
}

Form* Program::FindForm(std::string_view name) const {
  for (Form* f : forms_)
    if (f->Name() == name) return f;
  return nullptr;
}

std::vector<Form*> Program::LoadedForms() const { return loaded_; }

void Program::Dispatch(const std::string& where, const std::function<void()>& handler) {
  if (ended_ || !handler) return;
  ++depth_;
  try {
    handler();
  } catch (const ProgramEnded&) {
    --depth_;
    if (depth_ > 0) throw;
    return;
  } catch (const std::exception& e) {
    platform_->ReportHandlerError(*this, where, e.what());
  } catch (...) {
    platform_->ReportHandlerError(*this, where, "unknown error");
  }
  --depth_;
  if (depth_ == 0) RunWaitingCalls();
}

void Program::AfterHandlers(std::function<void()> call) {
  if (ended_ || !call) return;
  // While the waiting calls run, a call that one of them makes comes after those still waiting.
  if (depth_ > 0 || runningWaiting_) {
    waiting_.push_back(std::move(call));
    return;
  }
  RunCall(call);
}

// A call runs outside every handler: End within it ends the program here.
void Program::RunCall(const std::function<void()>& call) {
  try {
    call();
  } catch (const ProgramEnded&) {
  } catch (const std::exception& e) {
    platform_->ReportHandlerError(*this, "AfterHandlers", e.what());
  } catch (...) {
    platform_->ReportHandlerError(*this, "AfterHandlers", "unknown error");
  }
}

void Program::RunWaitingCalls() {
  // One loop runs them in turn, also when a call dispatches a handler, whose return comes here.
  if (runningWaiting_) return;
  runningWaiting_ = true;
  while (!ended_ && depth_ == 0 && !waiting_.empty()) {
    const std::function<void()> call = std::move(waiting_.front());
    waiting_.pop_front();
    RunCall(call);
  }
  runningWaiting_ = false;
}

void Program::End() {
  MarkEnded();
  throw ProgramEnded{};
}

void Program::MarkEnded() {
  if (ended_) return;
  ended_ = true;
  waiting_.clear();  // nothing runs once the program has ended
  platform_->ProgramEnded(*this);
}

void Program::AddForm(Form* f) { forms_.push_back(f); }

void Program::FormLoaded(Form& f) {
  if (std::find(loaded_.begin(), loaded_.end(), &f) == loaded_.end()) loaded_.push_back(&f);
}

void Program::FormUnloaded(Form& f) {
  std::erase(loaded_, &f);
  // The program ends when its last window, or its main window, is unloaded.
  if (loaded_.empty() || &f == main_) MarkEnded();
}

}  // namespace orvenda::forms
