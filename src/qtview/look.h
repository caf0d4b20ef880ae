// What the view needs to turn the model's values into Qt's: text, colours, fonts, rectangles in
// pixels, key codes, mouse buttons, pictures and pointers.
#pragma once

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <optional>
#include <string>

#include "forms/control.h"
#include "forms/types.h"

class QKeyEvent;

namespace orvenda::qtview {

inline QString Q(const std::string& s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
std::string S(const QString& s);

// A colour of the model (system colours resolved) as Qt's.
QColor ToQColor(forms::Color c);

// Twips to pixels, and a rectangle by its edges so that controls that touch in twips touch in
// pixels.
inline int Px(double twips) { return forms::TwipsToPixels(twips); }
QRect PxRect(double left, double top, double width, double height);
// A control's rectangle in pixels, relative to its container.
QRect ControlRect(const forms::Control& c);

// Captions: "\r\n", "\n\r", a lone "\r" and a lone "\n" are each one line break.
QString CaptionText(const std::string& caption);
// A tooltip without the line ends it may finish with.
QString TooltipText(const std::string& tip);

// The desktop's fonts: the Chinese font names of the designs mapped onto installed CJK fonts.
// Called once, after the application object exists.
void InstallFontSubstitutions();
// A font's size in pixels: points at 96 pixels to the inch, as the original desktop had them, so
// that text fits the twips layout whatever the screen's resolution. One em: a Chinese character
// is as wide, and a line of text as high.
int PixelSize(const forms::Font& f);
// A font of the model, at PixelSize.
QFont ToQFont(const forms::Font& f);
// The face captions draw every printable ASCII character of a Song font from, in the font's
// weight and slant, at `pixelSize`: the Song stand-in's own Latin characters are hard to tell
// apart at the designs' sizes (its "l" is a "1", its "0" an "O"), while this face's stay clear
// and fit half a Chinese character at a size a little below the font's. Drawn sharp up to the
// largest size of the Song face's bitmaps, so that its strokes are one pixel wide like those of
// the Chinese characters beside them. nullopt for the other fonts, and where the face is not
// installed.
std::optional<QFont> LatinFaceFor(const forms::Font& f, int pixelSize);
// The application palette from the system colour table.
void InstallClassicLook();

// Key codes and shift state as the handlers receive them; 0 for a key that has no code.
int VbKeyCode(const QKeyEvent& e);
int VbShift(Qt::KeyboardModifiers m);
int VbButton(Qt::MouseButton b);
int VbButtons(Qt::MouseButtons b);

// The pointer for a mouse-pointer value; nullopt for the default.
std::optional<QCursor> PointerCursor(forms::MousePointer pointer, const forms::PictureRef& icon);
// What a pointer shows: its kind and, for one of a cursor file, the picture as the program last
// read its file, so that a cursor file read again is applied again. The picture is held, so that
// another picture made where one let go stood is never taken for it.
struct PointerLook {
  forms::MousePointer pointer = forms::MousePointer::Default;
  forms::PictureRef icon;
  uint64_t reading = 0;
  bool operator==(const PointerLook&) const = default;
};
inline PointerLook PointerLookOf(forms::MousePointer pointer, const forms::PictureRef& icon) {
  return {pointer, icon, icon ? icon->Revision() : 0};
}

// Positions in a text: the model counts code points, Qt counts UTF-16 units.
int CodePointsToUnits(const QString& text, int codePoints);
int UnitsToCodePoints(const QString& text, int units);

}  // namespace orvenda::qtview
