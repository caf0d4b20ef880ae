// The platform services the three programs use, each behind an interface. A program gets them
// all through its Desktop, which is also the forms toolkit's platform. The virtual desktop
// implements them for tests, the Qt view for real use.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "desktop/calendar.h"
#include "forms/platform.h"

namespace orvenda::desktop {

// The clock of the desktop: the local date and time.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime Now() const = 0;
};

// Message-box buttons as the boxes return them.
inline constexpr int vbOK = 1;
inline constexpr int vbCancel = 2;
inline constexpr int vbAbort = 3;
inline constexpr int vbRetry = 4;
inline constexpr int vbIgnore = 5;
inline constexpr int vbYes = 6;
inline constexpr int vbNo = 7;

// Styles: the low nibble chooses the buttons, the next the icon, then the default button.
inline constexpr int vbOKOnly = 0;
inline constexpr int vbOKCancel = 1;
inline constexpr int vbYesNo = 4;
inline constexpr int vbCritical = 16;
inline constexpr int vbQuestion = 32;
inline constexpr int vbExclamation = 48;
inline constexpr int vbInformation = 64;
inline constexpr int vbDefaultButton2 = 256;

enum class BoxIcon { None, Critical, Question, Exclamation, Information };
struct BoxStyle {
  std::vector<int> buttons;  // in order, e.g. {vbYes, vbNo}
  BoxIcon icon = BoxIcon::None;
  int defaultButton = vbOK;
  int escapeButton = vbOK;  // what closing the box otherwise counts as
};
// Decodes a style number such as 16, 20, 48, 52, 64, 305 or 308.
BoxStyle DecodeStyle(int style);
// The lines of a box's text: "\n\r", "\r\n", "\n" and "\r" each break once.
std::vector<std::string> BoxLines(const std::string& text);

// What a box's text is: a secret (a recovered password) is for the person's eyes alone.
enum class BoxText { Plain, Secret };

// Modal to the program; its timers keep ticking while the box is open. A box whose text is a
// secret is shown as any other, but whatever answers it in place of a person writes its title
// and style, never its text.
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  virtual int Show(const std::string& text, int style, const std::string& title, BoxText kind) = 0;
  int Show(const std::string& text, int style, const std::string& title) {
    return Show(text, style, title, BoxText::Plain);
  }
};

// The open-file dialog: title, filter ("描述|*.jpg|描述|*.Gif"), initial folder. nullopt on Cancel.
class FileDialog {
 public:
  virtual ~FileDialog() = default;
  virtual std::optional<std::string> Open(const std::string& title, const std::string& filter,
                                          const std::string& initDir) = 0;
};

// Finds a top-level window of our programs of the same program folder by its exact caption,
// hidden windows too, and asks it to close as its close box would.
class WindowDirectory {
 public:
  virtual ~WindowDirectory() = default;
  virtual uint64_t FindWindow(const std::string& caption) = 0;  // 0 when there is none
  virtual bool PostClose(uint64_t window) = 0;
  // Asks the window with exactly this caption to close, as PostClose(FindWindow(caption)) does;
  // a directory that cannot hear from every program at once also reaches the ones that answer
  // only later.
  virtual bool PostCloseByCaption(const std::string& caption) {
    return PostClose(FindWindow(caption));
  }
  // Bounds the time that the requests from now on spend waiting for other programs, all
  // together, until the next call; nullopt lifts the bound. A directory that never waits
  // ignores it.
  virtual void LimitWaits(std::optional<std::chrono::milliseconds> /*total*/) {}
};

// Whether a previous instance of this program is running. The first call claims the program's
// lock for this instance. When the lock cannot be taken at all, the answer is yes (no instance
// can be sure to be alone) and Error() says what went wrong, in words a person can be shown.
class SingleInstance {
 public:
  virtual ~SingleInstance() = default;
  virtual bool PreviousInstanceRunning() = 0;
  virtual std::string Error() const { return {}; }
};

// Starts a program by its path, with no arguments, no shell and no wait. False when it could
// not be started.
class Processes {
 public:
  virtual ~Processes() = default;
  virtual bool Start(const std::string& pathText) = 0;
};

// What became of a change to the autostart entry: done, or not done and why (a text the user
// can be shown).
struct AutostartResult {
  bool done = true;
  std::string reason;
  static AutostartResult Done() { return {}; }
  static AutostartResult Failed(std::string why) { return {false, std::move(why)}; }
};

// The entry that starts a program when the user's session starts. Deleting an entry that does
// not exist is done.
class Autostart {
 public:
  virtual ~Autostart() = default;
  [[nodiscard]] virtual AutostartResult Write(const std::string& name,
                                              const std::string& commandPath) = 0;
  [[nodiscard]] virtual AutostartResult Delete(const std::string& name) = 0;
};

// Asynchronous WAV playback and the beep; silence, never an error, without a sound device.
class Sound {
 public:
  virtual ~Sound() = default;
  virtual void Play(const std::string& pathText) = 0;
  virtual void Beep(int frequencyHz, int durationMs) = 0;
};

// Everything a program gets from the desktop it runs on.
class Desktop : public forms::Platform {
 public:
  virtual Clock& clock() = 0;
  virtual MessageBoxes& messageBoxes() = 0;
  virtual FileDialog& fileDialog() = 0;
  virtual WindowDirectory& windows() = 0;
  virtual SingleInstance& instance() = 0;
  virtual Processes& processes() = 0;
  virtual Autostart& autostart() = 0;
  virtual Sound& sound() = 0;
  // The folder of the running program, as the programs write it (no trailing separator).
  virtual std::string ProgramFolderText() const = 0;

  std::optional<forms::FileStamp> PictureFileNow(const std::string& nativePath) final;
};

// Shows a message box and returns the button pressed.
inline int MsgBox(Desktop& d, const std::string& text, int style, const std::string& title,
                  BoxText kind = BoxText::Plain) {
  return d.messageBoxes().Show(text, style, title, kind);
}

}  // namespace orvenda::desktop
