// Laying out captions in the designs' fonts, and drawing them: the lines of a caption, where
// each starts and how wide it is, and the Latin characters a Song font draws from a clearer face.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "forms/types.h"

namespace orvenda::qtview {

// A caption laid out as the designs' sizes expect of their fonts: lines one em (the font's size
// in pixels) apart with no leading, the first at the top of the box, each aligned in the box to
// whole pixels. Wrapping breaks a line at blanks; a word longer than a whole line is broken
// between its characters, and a word that fits on a line of its own is never broken.
// A caption cut at its box shows only the lines that fit in it whole (the first always); the
// last of them holds every Chinese character that fits, since what moves on to the next line is
// not seen.
// The Latin characters of a Song font, every printable ASCII character, are drawn from one
// clearer face (LatinLook), each in the half-em cell the Song face gives it: the widths, and so
// the layout, are the Song face's.
struct CaptionLetter {
  int index = 0;  // where the character stands in its line's text
  int x = 0;      // where it is drawn, from the start of the line's baseline
};
struct CaptionLine {
  QString text;
  QPoint baseline;                     // where the line's baseline starts
  int width = 0;                       // its advance in pixels
  std::vector<CaptionLetter> letters;  // the Latin characters, drawn from the Latin face
};
// How a Song font's Latin characters, "!" to "~", are drawn: every one from the Latin face
// (LatinFaceFor) in the font's weight and slant, at the largest size at which each keeps to its
// cell and all keep to the line, on one baseline (lifted above the line's where the descenders
// need it).
struct LatinLook {
  static constexpr char16_t kFirst = u'!', kLast = u'~';
  static constexpr int kCount = kLast - kFirst + 1;
  QFont font;
  std::array<int, kCount> offset{};  // where each is drawn from its cell's left edge
  int lift = 0;                      // their baseline above the line's
};
struct CaptionLayout {
  QFont font;
  int em = 0;
  int top = 0;  // the top of the first line
  std::vector<CaptionLine> lines;
  std::shared_ptr<const LatinLook> latin;  // how those characters are drawn, when there are any
  // The lines' boxes, each one em high and as wide as its advance.
  QRect Bounds() const;
};
CaptionLayout LayOutCaption(const QString& text, const forms::Font& font,
                            forms::Alignment alignment, const QRect& box, bool wrap,
                            bool cut = false);

// Draws the lines in `pen`, unclipped; the font's underline and strikeout run under the whole
// line, its letters included.
void DrawCaption(QPainter& p, const CaptionLayout& layout, const QColor& pen);

}  // namespace orvenda::qtview
