/*
 * Paints the controls that have no window of their own (labels, images, shapes, lines), along with
 * the surfaces of forms and frames, through a QPainter. PaintWindowless walks the form's z-order
 * and keeps only the controls in the given container that are visible and whose PaintRect meets
 * the dirty region. It then hands each one to a painter for its kind. PaintRect and PaintLabel
 * both build their caption layout through LabelCaption and LabelTextBox, so the repainted area
 * matches what is drawn. Each painter that changes pen, brush, clip or transform saves and
 * restores the painter first.
 */
#include "qtview/paint.h"

#include <QFontMetrics>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <string>

#include "qtview/look.h"
#include "qtview/pictures.h"

namespace orvenda::qtview {

namespace {

namespace sc = forms::syscolor;

// A label wraps its words within its width, except an auto-sized one that does not wrap.
bool Wraps(const forms::Label& l) {
  const auto& s = l.PeekLabel();
  return !s.autoSize || s.wordWrap;
}

// The inset matches the border drawn: none without a border, one pixel for the flat frame, and two
// for DrawSunkenEdge's two rings.
int BorderInset(const forms::Label& l) {
  const auto& s = l.PeekLabel();
  if (s.borderStyle == 0) return 0;
  return s.appearance == forms::Appearance::Flat ? 1 : 2;
}

// Where the face puts its underline below the line, a label's inner edge may cut it off (a link
// that shows its pressed border): the underline then takes the last row inside the edge, as the
// system's faces put theirs within the line.

// The row of a line's underline as the font draws it: a whole row below the face's underline
// position, kept within its descent.
int UnderlineRow(const QFontMetricsF& fm, int baseline) {
  const qreal offset = fm.underlinePos();
  // Worked example: an underlinePos of 1.3 with a descent of 3 gives 2.5, then min with 2.5 gives
  // 2.5, floored to baseline+2. An underlinePos of 3.2, being past the descent, is not clamped and
  // gives baseline+4.
  qreal adjusted = std::ceil(offset) + 0.5;
  if (offset <= fm.descent()) adjusted = std::min(adjusted, fm.descent() - 0.5);
  return baseline + static_cast<int>(std::floor(adjusted));
}

// Whether the font's underline of a line would lie below `lastRow`.
bool UnderlineCutOff(const CaptionLayout& layout, int lastRow) {
  if (!layout.font.underline()) return false;
  const QFontMetricsF fm(layout.font);
  for (const CaptionLine& line : layout.lines)
    if (!line.text.isEmpty() && UnderlineRow(fm, line.baseline.y()) > lastRow) return true;
  return false;
}

void DrawUnderlines(QPainter& p, const CaptionLayout& layout, const QColor& pen, int lastRow) {
  const QFontMetricsF fm(layout.font);
  const int thickness = std::max(1, static_cast<int>(std::lround(fm.lineWidth())));
  for (const CaptionLine& line : layout.lines) {
    if (line.text.isEmpty()) continue;
    // The row is pulled up so that all `thickness` rows end on lastRow. With thickness 2 and
    // lastRow 40, y is at most 39, filling rows 39 and 40.
    const int y = std::min(UnderlineRow(fm, line.baseline.y()), lastRow - thickness + 1);
    p.fillRect(QRect(line.baseline.x(), y, line.width, thickness), pen);
  }
}

void PaintLabel(QPainter& p, const forms::Label& l, const QRect& r) {
  const auto& c = l.Peek();
  const auto& s = l.PeekLabel();
  // A backStyle of 0 paints no background, so whatever lies beneath shows through.
  if (s.backStyle != 0) p.fillRect(r, ToQColor(c.backColor));
  if (s.borderStyle != 0) {
    if (s.appearance == forms::Appearance::Flat) {
      p.setPen(ToQColor(sc::WindowFrame));
      p.setBrush(Qt::NoBrush);
      // A one-pixel pen's rectangle reaches one pixel past the right and bottom, so the rectangle
      // is shrunk by one to stay inside r.
      p.drawRect(r.adjusted(0, 0, -1, -1));
    } else {
      DrawSunkenEdge(p, r);
    }
  }
  if (s.caption.empty()) return;
  CaptionLayout layout = LabelCaption(l, r);
  if (layout.lines.empty()) return;
  p.save();
  // The text is cut at the label's inner edge, except an auto-sized label's.
  const QRect box = LabelTextBox(l, r);
  if (!s.autoSize) p.setClipRect(box, Qt::IntersectClip);
  // Only a clipped label can lose its underline to the clip, so an auto-sized one keeps the font's
  // own underline.
  const bool ownUnderline = !s.autoSize && UnderlineCutOff(layout, box.bottom());
  const auto draw = [&](const QColor& pen) {
    if (ownUnderline) {
      // `layout` is this call's own copy. Turning its font's underline off stops DrawCaption from
      // drawing a second underline under the one filled in here.
      layout.font.setUnderline(false);
      DrawUnderlines(p, layout, pen, box.bottom());
    }
    DrawCaption(p, layout, pen);
  };
  if (l.EffectivelyEnabled()) {
    draw(ToQColor(c.foreColor));
  } else {
    // Disabled text is etched: a light copy one pixel down and right under a grey one.
    p.translate(1, 1);
    draw(ToQColor(sc::ButtonHighlight));
    p.translate(-1, -1);
    draw(ToQColor(sc::GrayText));
  }
  p.restore();
}

void PaintImage(QPainter& p, const forms::Image& img, const QRect& r, const QRegion& dirty) {
  QRect inner = r;
  if (img.PeekBorderStyle() != 0) {
    DrawSunkenEdge(p, r);
    inner = r.adjusted(2, 2, -2, -2);
  }
  if (inner.isEmpty() || !img.PeekPicture()) return;
  if (img.PeekStretch()) {
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    DrawPictureIn(p, inner, img.PeekPicture(), dirty);
    p.restore();
  } else {
    DrawPicture(p, inner.topLeft(), img.PeekPicture(), dirty.intersected(inner));
  }
}

Qt::BrushStyle FillPattern(int fillStyle) {
  switch (fillStyle) {
    case 0:
      return Qt::SolidPattern;
    case 2:
      return Qt::HorPattern;
    case 3:
      return Qt::VerPattern;
    case 4:
      return Qt::BDiagPattern;
    case 5:
      return Qt::FDiagPattern;
    case 6:
      return Qt::CrossPattern;
    case 7:
      return Qt::DiagCrossPattern;
    default:
      // This covers 1 and any value not listed, all of which add no pattern fill.
      return Qt::NoBrush;
  }
}

void PaintShape(QPainter& p, const forms::Shape& shape, const QRect& r) {
  using K = forms::ShapeKind;
  const auto& s = shape.PeekShape();
  QRect box = r;
  if (s.shape == K::Square || s.shape == K::Circle || s.shape == K::RoundedSquare) {
    const int side = std::min(r.width(), r.height());
    // The shape is centred on the shorter side. For example, r at (0,0) of 100x60 gives side 60
    // and a box at (20,0) of 60x60.
    box = QRect(r.x() + (r.width() - side) / 2, r.y() + (r.height() - side) / 2, side, side);
  }
  const int bw = std::max(0, s.borderWidth);
  const double half = bw / 2.0;
  // The outline is inset by half the pen width so the stroke lies wholly inside box. A borderWidth
  // of 4 insets it by 2 on each side.
  const QRectF outline = QRectF(box).adjusted(half, half, -half, -half);
  const bool round = s.shape != K::Rectangle && s.shape != K::Square;
  // Rounded shapes take a corner radius of a sixth of the box's shorter side, for example 10 for a
  // 60-pixel side.
  const double radius = std::min(box.width(), box.height()) / 6.0;
  const auto draw = [&](const QRectF& rect) {
    switch (s.shape) {
      case K::Rectangle:
      case K::Square:
        p.drawRect(rect);
        break;
      case K::Oval:
      case K::Circle:
        p.drawEllipse(rect);
        break;
      case K::RoundedRectangle:
      case K::RoundedSquare:
        p.drawRoundedRect(rect, radius, radius);
        break;
    }
  };
  p.save();
  // Antialiasing is turned on only for curved shapes, so rectangles keep hard pixel edges.
  p.setRenderHint(QPainter::Antialiasing, round);
  p.setPen(Qt::NoPen);
  if (s.backStyle != 0) {
    p.setBrush(ToQColor(shape.Peek().backColor));
    draw(QRectF(box));
  }
  // The pattern is drawn over the back colour, so the gaps in the pattern show that colour, or
  // what lies beneath when backStyle is 0.
  if (const Qt::BrushStyle pattern = FillPattern(s.fillStyle); pattern != Qt::NoBrush) {
    p.setBrush(QBrush(ToQColor(s.fillColor), pattern));
    draw(QRectF(box));
  }
  if (bw > 0) {
    QPen pen(ToQColor(s.borderColor));
    pen.setWidth(bw);
    // The miter join gives wide borders square corners.
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    draw(outline);
  }
  p.restore();
}

QLine LineOf(const forms::Line& line) {
  const auto& s = line.PeekLine();
  return QLine(Px(s.x1), Px(s.y1), Px(s.x2), Px(s.y2));
}

void PaintLine(QPainter& p, const forms::Line& line) {
  const auto& s = line.PeekLine();
  QPen pen(ToQColor(s.borderColor));
  pen.setWidth(std::max(1, s.borderWidth));
  p.save();
  p.setPen(pen);
  p.drawLine(LineOf(line));
  p.restore();
}

QString FrameCaption(const std::string& caption) {
  // "&" marks the access key; "&&" is an ampersand.
  QString out;
  const QString text = Q(caption);
  for (int i = 0; i < text.size(); ++i) {
    // An ampersand is dropped and the character after it is kept. So "&&" gives "&" and "A&B"
    // gives "AB", while a trailing "&" has nothing after it and stays.
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

}  // namespace

QRect LabelTextBox(const forms::Label& l, const QRect& r) {
  const int inset = BorderInset(l);
  return r.adjusted(inset, inset, -inset, -inset);
}

CaptionLayout LabelCaption(const forms::Label& l, const QRect& r) {
  const auto& s = l.PeekLabel();
  return LayOutCaption(CaptionText(s.caption), l.Peek().font, s.alignment, LabelTextBox(l, r),
                       Wraps(l), !s.autoSize);
}

bool IsWindowless(const forms::Control& c) { return c.IsVisual() && !c.IsWindowed(); }

QRect PaintRect(const forms::Control& c) {
  if (!IsWindowless(c) || !c.Peek().visible) return {};
  switch (c.Kind()) {
    case forms::ControlKind::Line: {
      const auto& line = static_cast<const forms::Line&>(c);
      // The line's bounding box is widened by the pen width plus one so that wide pens and their
      // ends fall inside it. A borderWidth of 3 gives a margin of 4.
      const int w = std::max(1, line.PeekLine().borderWidth) + 1;
      return QRect(LineOf(line).p1(), LineOf(line).p2()).normalized().adjusted(-w, -w, w, w);
    }
    case forms::ControlKind::Label: {
      const auto& label = static_cast<const forms::Label&>(c);
      QRect r = ControlRect(c);
      // An auto-sized label's text is not cut at its rectangle.
      if (label.PeekLabel().autoSize) r = r.united(LabelCaption(label, r).Bounds());
      // The extra pixel right and down covers the etched copy that a disabled label draws one
      // pixel down and right.
      return r.adjusted(0, 0, 1, 1);  // the etched copy of disabled text
    }
    default:
      return ControlRect(c);
  }
}

void PaintWindowless(QPainter& p, const forms::Form& form, const forms::Frame* container,
                     const QRegion& dirty, std::vector<const forms::Control*>* painted) {
  for (const forms::Control* c : form.ZOrderList()) {
    if (c->Peek().container != container || !IsWindowless(*c) || !c->Peek().visible) continue;
    // Skipped controls are not added to `painted`, so that list holds only the controls that were
    // drawn.
    if (!dirty.intersects(PaintRect(*c))) continue;
    if (painted) painted->push_back(c);
    const QRect r = ControlRect(*c);
    switch (c->Kind()) {
      case forms::ControlKind::Label:
        PaintLabel(p, static_cast<const forms::Label&>(*c), r);
        break;
      case forms::ControlKind::Image:
        PaintImage(p, static_cast<const forms::Image&>(*c), r, dirty);
        break;
      case forms::ControlKind::Shape:
        PaintShape(p, static_cast<const forms::Shape&>(*c), r);
        break;
      case forms::ControlKind::Line:
        PaintLine(p, static_cast<const forms::Line&>(*c));
        break;
      default:
        break;
    }
  }
}

void PaintFormSurface(QPainter& p, const forms::Form& form, const QRegion& dirty) {
  const auto& look = form.Peek();
  const QColor back = ToQColor(look.backColor);
  // The fill covers only the region's own rectangles, not its bounding rectangle, leaving the rest
  // of the surface untouched.
  for (const QRect& r : dirty) p.fillRect(r, back);
  DrawPicture(p, QPoint(0, 0), look.picture, dirty);
}

void PaintFrameSurface(QPainter& p, const forms::Frame& frame, const QRect& bounds) {
  const auto& c = frame.Peek();
  p.fillRect(bounds, ToQColor(c.backColor));
  const QString caption = FrameCaption(frame.PeekCaption());
  const int em = PixelSize(c.font);
  if (frame.PeekBorderStyle() != 0) {
    // With a caption, the border starts half an em down, so the caption line sits across its top
    // edge.
    const int top = caption.isEmpty() ? 0 : em / 2;
    const QRect box = bounds.adjusted(0, top, 0, 0);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(ToQColor(sc::ButtonShadow));
    // A shadow rectangle is drawn, then a highlight rectangle one pixel in, so the two form an
    // etched groove. The shadow's -2 keeps the highlight visible along the right and bottom.
    p.drawRect(box.adjusted(0, 0, -2, -2));
    p.setPen(ToQColor(sc::ButtonHighlight));
    p.drawRect(box.adjusted(1, 1, -1, -1));
    p.restore();
  }
  if (caption.isEmpty()) return;
  // The caption on one line over the top edge, a blank's room on either side.
  const CaptionLayout text = LayOutCaption(caption, c.font, forms::Alignment::Left,
                                           QRect(bounds.x() + 10, bounds.y(), 100000, em), false);
  // Filling behind the caption, two pixels wider on each side, erases the border beneath it.
  p.fillRect(text.Bounds().adjusted(-2, 0, 2, 0), ToQColor(c.backColor));
  DrawCaption(p, text, frame.EffectivelyEnabled() ? ToQColor(c.foreColor) : ToQColor(sc::GrayText));
}

void DrawSunkenEdge(QPainter& p, const QRect& r) {
  // Below 2 pixels there is no room for both rings.
  if (r.width() < 2 || r.height() < 2) return;
  const int l = r.left(), t = r.top(), rr = r.right(), b = r.bottom();
  p.save();
  p.setPen(ToQColor(sc::ButtonShadow));
  // In the outer ring, shadow runs top and left and highlight runs bottom and right. The top and
  // left lines stop one pixel short, so the bottom and right lines own the corners.
  p.drawLine(l, t, rr - 1, t);
  p.drawLine(l, t, l, b - 1);
  p.setPen(ToQColor(sc::ButtonHighlight));
  p.drawLine(l, b, rr, b);
  p.drawLine(rr, t, rr, b);
  p.setPen(ToQColor(sc::DarkShadow3D));
  // The inner ring pairs dark shadow with light in the same way, one pixel in.
  p.drawLine(l + 1, t + 1, rr - 2, t + 1);
  p.drawLine(l + 1, t + 1, l + 1, b - 2);
  p.setPen(ToQColor(sc::Light3D));
  p.drawLine(l + 1, b - 1, rr - 1, b - 1);
  p.drawLine(rr - 1, t + 1, rr - 1, b - 1);
  p.restore();
}

}  // namespace orvenda::qtview
