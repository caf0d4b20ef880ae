// Painting the controls that have no window of their own (labels, images, shapes, lines) onto the
// surface of their window or frame, back to front in the window's z-order.
#pragma once

#include <QFont>
#include <QPainter>
#include <QRect>
#include <QRegion>
#include <QString>
#include <memory>
#include <vector>

#include "forms/control.h"
#include "forms/form.h"

namespace orvenda::qtview {

// A caption laid out as the designs' sizes expect of their fonts: lines one em (the font's size
// in pixels) apart with no leading, the first at the top of the box, each aligned in the box to
// whole pixels. Wrapping breaks a line at blanks; a word longer than a whole line is broken
// between its characters, and a word that fits on a line of its own is never broken.
// A caption cut at its box shows only the lines that fit in it whole (the first always); the
// last of them holds every Chinese character that fits, since what moves on to the next line is
// not seen.
// The small Latin letters of a Song font are drawn from a clearer face (LatinFaceFor), each in
// the half-em cell the Song face gives it: the widths, and so the layout, are the Song face's.
struct CaptionLetter {
  int index = 0;  // where the letter stands in its line's text
  int x = 0;      // where it is drawn, from the start of the line's baseline
};
struct CaptionLine {
  QString text;
  QPoint baseline;                     // where the line's baseline starts
  int width = 0;                       // its advance in pixels
  std::vector<CaptionLetter> letters;  // the small letters, drawn from the Latin face
};
struct LatinLook;
struct CaptionLayout {
  QFont font;
  int em = 0;
  int top = 0;  // the top of the first line
  std::vector<CaptionLine> lines;
  std::shared_ptr<const LatinLook> latin;  // how those letters are drawn, when there are any
  // The lines' boxes, each one em high and as wide as its advance.
  QRect Bounds() const;
};
CaptionLayout LayOutCaption(const QString& text, const forms::Font& font,
                            forms::Alignment alignment, const QRect& box, bool wrap,
                            bool cut = false);
// The box a label lays its caption out in and cuts it at: its rectangle `r` inside its border.
QRect LabelTextBox(const forms::Label& l, const QRect& r);
// A label's caption laid out as its paint draws it, within the label's rectangle `r`; cut at
// its box unless the label sizes itself to its caption.
CaptionLayout LabelCaption(const forms::Label& l, const QRect& r);
// Draws the lines in `pen`, unclipped; the font's underline and strikeout run under the whole
// line, its letters included.
void DrawCaption(QPainter& p, const CaptionLayout& layout, const QColor& pen);

// Whether a control is painted by its container rather than being a widget of its own.
bool IsWindowless(const forms::Control& c);

// The rectangle a windowless control paints, in its container's pixels (empty when it paints
// nothing): what must be repainted when it changes.
QRect PaintRect(const forms::Control& c);

// Paints the visible windowless controls lying directly in `container` (nullptr: the window's
// own surface), back to front; a control whose painted rectangle does not meet the region to
// paint is skipped (the region itself, not its bounding rectangle). Reads the model through its
// Peek accessors only. `painted`, when given, receives the controls painted, in order.
void PaintWindowless(QPainter& p, const forms::Form& form, const forms::Frame* container,
                     const QRegion& dirty, std::vector<const forms::Control*>* painted = nullptr);

// The window's surface within the region to paint: its back colour and its picture at the top
// left.
void PaintFormSurface(QPainter& p, const forms::Form& form, const QRegion& dirty);

// A frame's surface: back colour, etched border and caption.
void PaintFrameSurface(QPainter& p, const forms::Frame& frame, const QRect& bounds);

// The classic sunken edge, two pixels wide.
void DrawSunkenEdge(QPainter& p, const QRect& r);

}  // namespace orvenda::qtview
