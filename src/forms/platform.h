// What the forms toolkit asks of the desktop it runs on: timers, the screen, window-level
// operations and a view that puts the model on screen. The virtual desktop implements it for
// tests, the Qt view for real use.
#pragma once

#include <optional>
#include <string>

#include "forms/types.h"

namespace orvenda::forms {

class Form;
class Timer;
class Program;

// An ellipse in window pixels, the shape given to a window by its region.
struct EllipseRegion {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const EllipseRegion&) const = default;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Timers: Arm starts (or restarts) the timer so that its first tick comes one interval from
  // now; the platform calls Timer::Fire when it is due. Disarm stops it.
  virtual void ArmTimer(Timer& timer, int intervalMs) = 0;
  virtual void DisarmTimer(Timer& timer) = 0;

  // The screen's size in twips.
  virtual Twips ScreenWidth() const = 0;
  virtual Twips ScreenHeight() const = 0;

  // Window-level operations that code asks for.
  virtual void SetTopMost(Form& form, bool on) = 0;
  virtual void SetWindowRegion(Form& form, std::optional<EllipseRegion> region) = 0;
  // Starts moving the window with the mouse, as dragging its title bar does.
  virtual void StartWindowMove(Form& form) = 0;

  // Reads a picture file (JPEG, GIF, ICO, CUR): the picture, nullptr when the file is missing or
  // no picture, and the file as its bytes were read. Programs load pictures through
  // Program::LoadPicture, which shares them.
  virtual PictureFileRead ReadPictureFile(const std::string& pathText) = 0;
  // The picture file at a native path as it is now (its identity, size and change time); nothing
  // when there is none.
  virtual std::optional<FileStamp> PictureFileNow(const std::string& nativePath) = 0;

  // The view: told of creation, unloading and changes; it repaints when the handler returns.
  virtual void FormCreated(Form&) {}
  virtual void FormUnloaded(Form&) {}
  virtual void FormChanged(Form&) {}
  // Show on a window that is already shown brings it to the front.
  virtual void RaiseForm(Form&) {}

  // A handler threw: the program reports it and goes on.
  virtual void ReportHandlerError(Program& program, const std::string& where,
                                  const std::string& what) = 0;
  // The program ended (End, or its last window unloaded).
  virtual void ProgramEnded(Program&) {}
  // The program object is being destroyed, whether it ended or not: nothing may reach it after.
  virtual void ProgramGone(Program&) {}
};

}  // namespace orvenda::forms
