// Units, colours, fonts and the constants shared by every window and control.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvenda::forms {

// Positions and sizes are in twips: 1/1440 inch, 15 twips to the pixel on this desktop.
using Twips = float;
inline constexpr int kTwipsPerPixel = 15;
inline int TwipsToPixels(double twips) {
  return static_cast<int>(twips / kTwipsPerPixel + (twips >= 0 ? 0.5 : -0.5));
}
inline Twips PixelsToTwips(double pixels) { return static_cast<Twips>(pixels * kTwipsPerPixel); }

// Colours are 0x00BBGGRR, or a system colour 0x800000nn.
using Color = uint32_t;
inline constexpr Color kSystemColorFlag = 0x80000000u;
inline constexpr bool IsSystemColor(Color c) { return (c & kSystemColorFlag) != 0; }
// The 0x00BBGGRR value of a colour, system colours looked up in the desktop's table.
Color ResolveColor(Color c);
inline constexpr uint8_t Red(Color c) { return c & 0xFF; }
inline constexpr uint8_t Green(Color c) { return (c >> 8) & 0xFF; }
inline constexpr uint8_t Blue(Color c) { return (c >> 16) & 0xFF; }
inline constexpr Color RGB(int r, int g, int b) {
  return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

namespace syscolor {
inline constexpr Color ScrollBars = 0x80000000;
inline constexpr Color Desktop = 0x80000001;
inline constexpr Color ActiveTitleBar = 0x80000002;
inline constexpr Color InactiveTitleBar = 0x80000003;
inline constexpr Color MenuBar = 0x80000004;
inline constexpr Color WindowBackground = 0x80000005;
inline constexpr Color WindowFrame = 0x80000006;
inline constexpr Color MenuText = 0x80000007;
inline constexpr Color WindowText = 0x80000008;
inline constexpr Color TitleBarText = 0x80000009;
inline constexpr Color ActiveBorder = 0x8000000A;
inline constexpr Color InactiveBorder = 0x8000000B;
inline constexpr Color ApplicationWorkspace = 0x8000000C;
inline constexpr Color Highlight = 0x8000000D;
inline constexpr Color HighlightText = 0x8000000E;
inline constexpr Color ButtonFace = 0x8000000F;
inline constexpr Color ButtonShadow = 0x80000010;
inline constexpr Color GrayText = 0x80000011;
inline constexpr Color ButtonText = 0x80000012;
inline constexpr Color InactiveCaptionText = 0x80000013;
inline constexpr Color ButtonHighlight = 0x80000014;
inline constexpr Color DarkShadow3D = 0x80000015;
inline constexpr Color Light3D = 0x80000016;
inline constexpr Color InfoText = 0x80000017;
inline constexpr Color InfoBackground = 0x80000018;
}  // namespace syscolor

struct Font {
  std::string name = "宋体";
  double size = 9;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;
  int charset = 134;
  bool operator==(const Font&) const = default;
};

enum class MousePointer {
  Default = 0,
  Arrow = 1,
  Cross = 2,
  IBeam = 3,
  Hourglass = 11,
  Custom = 99
};
enum class Alignment { Left = 0, Right = 1, Center = 2 };
enum class Appearance { Flat = 0, ThreeD = 1 };
enum class BorderStyle {
  None = 0,
  FixedSingle = 1,
  Sizable = 2,
  FixedDialog = 3,
  FixedToolWindow = 4,
  SizableToolWindow = 5
};
enum class StartUpPosition { Manual = 0, CenterOwner = 1, CenterScreen = 2, WindowsDefault = 3 };
enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };
enum class ShapeKind {
  Rectangle = 0,
  Square = 1,
  Oval = 2,
  Circle = 3,
  RoundedRectangle = 4,
  RoundedSquare = 5
};

// Mouse buttons and shift state as the handlers receive them.
inline constexpr int vbLeftButton = 1;
inline constexpr int vbRightButton = 2;
inline constexpr int vbMiddleButton = 4;
inline constexpr int vbShiftMask = 1;
inline constexpr int vbCtrlMask = 2;
inline constexpr int vbAltMask = 4;

// Key codes used by the keyboard rules.
inline constexpr int vbKeyBack = 8;
inline constexpr int vbKeyTab = 9;
inline constexpr int vbKeyReturn = 13;
inline constexpr int vbKeyEscape = 27;
inline constexpr int vbKeySpace = 32;
inline constexpr int vbKeyLeft = 37;
inline constexpr int vbKeyUp = 38;
inline constexpr int vbKeyRight = 39;
inline constexpr int vbKeyDown = 40;
inline constexpr int vbKeyDelete = 46;

// Why a window is being unloaded, as QueryUnload receives it.
inline constexpr int vbFormControlMenu = 0;  // the user's close box or system menu
inline constexpr int vbFormCode = 1;         // Unload from code
inline constexpr int vbAppWindows = 2;       // the session is ending
inline constexpr int vbAppTaskManager = 3;   // the task manager
inline constexpr int vbFormOwner = 5;
inline constexpr int vbFormCloseRequest = 6;  // another program asked the window to close

// The identity of a file as it was read: a file written, replaced or removed since no longer
// matches it.
struct FileStamp {
  uint64_t device = 0, inode = 0;
  int64_t size = -1, changedNs = 0;
  bool operator==(const FileStamp&) const = default;
};

// What kind of picture a file holds, as its head tells.
enum class PictureKind { Jpeg, Gif, Icon, Cursor, Bmp, Png };

// What one reading of a picture file found: the file, its kind and its size. The model needs only
// to know that the file is a picture and how large it is; views read the file again to decode it.
struct PictureReading {
  std::string path;  // native path it was read from
  FileStamp file;    // the file as its bytes were read
  PictureKind kind = PictureKind::Jpeg;
  int widthPx = 0;
  int heightPx = 0;
  int hotX = 0;  // cursors only
  int hotY = 0;
};

// One reading of a picture file: the picture it holds (none: no picture this program shows) and
// the file as the bytes read came from it (size -1: there was no regular file). The stamp is of
// what was read, never taken after: a file written meanwhile differs from it, and is read again.
struct PictureFileRead {
  std::optional<PictureReading> picture;
  FileStamp file;
};

// A picture the program holds, shared by every window and control that shows it: the program's
// latest reading of its file. It changes in place, and only by the program (Program): once its
// file has been written anew, replaced or removed, the program reads it again
// (Program::RereadPictureFiles) and the picture becomes what the file now holds, or a picture that
// cannot be read, its readings counted; every window and control that holds it then shows the file
// as it now is. Everyone else sees it through a PictureRef, which cannot change it.
class Picture {
 public:
  explicit Picture(PictureReading reading) : now_(std::move(reading)) {}
  // The latest reading; a picture that cannot be read keeps the kind and size it had, and the
  // file as it was read.
  const PictureReading& Now() const { return now_; }
  // False once its file holds what is no picture this program shows, or is gone: it shows as a
  // picture that cannot be read.
  bool Readable() const { return readable_; }
  // Counts the times its file was read again; what a view keeps of it is of one reading.
  uint64_t Revision() const { return revision_; }

 private:
  friend class Program;
  // The program read the file again and found this.
  void Take(const PictureFileRead& read) {
    if (read.picture) {
      now_ = *read.picture;
      readable_ = true;
    } else {
      now_.file = read.file;
      readable_ = false;
    }
    ++revision_;
  }

  PictureReading now_;
  bool readable_ = true;
  uint64_t revision_ = 0;
};
using PictureRef = std::shared_ptr<const Picture>;

}  // namespace orvenda::forms
