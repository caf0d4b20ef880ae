/*
 * Renders background scenes and supplies the drawing helpers they are built from. RenderScene
 * paints a scene callback at twice the target size, scales it down, optionally washes it toward
 * white, and SaveJpeg writes the result. The helpers draw skies, suns, clouds, ridges, water,
 * trees, grass, soft out-of-focus spots, hearts, leaves, stems and several kinds of flower onto
 * whatever painter and transform the caller has set. Angles are in degrees with y pointing down,
 * so 90 points down the image. Helpers that take an Rng draw their random values from it in a
 * fixed order, so the sequence of calls decides which values each one gets.
 */
#include "paint_kit.h"

#include <QImageWriter>
#include <QLinearGradient>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

double Rad(double deg) { return deg * kPi / 180.0; }

// Returns the point at distance r from c in direction deg. With y down, 0 is right, 90 is down and
// -90 is up.
QPointF Polar(QPointF c, double r, double deg) {
  return {c.x() + r * std::cos(Rad(deg)), c.y() + r * std::sin(Rad(deg))};
}

// A teardrop petal from the origin along +x.
QPainterPath PetalShape(double length, double width) {
  QPainterPath path;
  path.moveTo(0, 0);
  // Two mirrored cubics with control points at ±width, meeting at the tip (length, 0).
  path.cubicTo(length * 0.25, -width, length * 0.85, -width * 0.9, length, 0);
  path.cubicTo(length * 0.85, width * 0.9, length * 0.25, width, 0, 0);
  return path;
}

// The path is scaled, then rotated about the origin, then moved to at, since QTransform applies
// its last added operation to points first.
QPainterPath Placed(const QPainterPath& path, QPointF at, double angleDeg, double scale = 1.0) {
  QTransform t;
  t.translate(at.x(), at.y());
  t.rotate(angleDeg);
  t.scale(scale, scale);
  return t.map(path);
}

}  // namespace

QImage RenderScene(QSize size, const SceneFn& scene, double wash) {
  // Supersampled twice in each direction. The white fill is the backdrop for anything the scene
  // leaves unpainted.
  QImage big(size * 2, QImage::Format_ARGB32_Premultiplied);
  big.fill(Qt::white);
  {
    // The painter lives in its own block, so it has ended before the buffer is read.
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The 2x scale lets the scene draw in target-size coordinates, and it receives the target
    // size, not the buffer's.
    p.scale(2.0, 2.0);
    scene(p, QSizeF(size));
  }
  // Smooth scaling back to the target size blends the doubled pixels into antialiased edges; RGB32
  // drops alpha.
  QImage out = big.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                   .convertToFormat(QImage::Format_RGB32);
  if (wash > 0.0) {
    // The wash blends each channel toward 255 in 8-bit fixed point: c' = (c·keep + 255·(256 −
    // keep)) >> 8. With wash 0.25, keep is 192 and add is 16320, so black becomes 63 and white
    // stays 255.
    const int keep = static_cast<int>(std::lround((1.0 - wash) * 256.0));
    const int add = 255 * (256 - keep);
    for (int y = 0; y < out.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
      for (int x = 0; x < out.width(); ++x) {
        const QRgb c = line[x];
        line[x] = qRgb((qRed(c) * keep + add) >> 8, (qGreen(c) * keep + add) >> 8,
                       (qBlue(c) * keep + add) >> 8);
      }
    }
  }
  return out;
}

// Writes a baseline JPEG with optimisation and progressive scan turned off, and throws with the
// writer's own error text on failure.
void SaveJpeg(const QImage& image, const QString& path, int quality) {
  QImageWriter writer(path, "jpeg");
  writer.setQuality(quality);
  writer.setOptimizedWrite(false);
  writer.setProgressiveScanWrite(false);
  if (!writer.write(image)) {
    throw std::runtime_error("cannot write " + path.toStdString() + ": " +
                             writer.errorString().toStdString());
  }
}

// A linear blend of all four channels in floating point: t = 0 gives a, t = 1 gives b, and
// Mix(black, white, 0.5) is mid grey.
QColor Mix(const QColor& a, const QColor& b, double t) {
  return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                          static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                          static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                          static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// Takes the colour by value and returns the copy with its alpha (0–255) replaced.
QColor WithAlpha(QColor c, int alpha) {
  c.setAlpha(alpha);
  return c;
}

// Stop positions run from 0 at the rectangle's top edge to 1 at its bottom edge.
void FillVertical(QPainter& p, const QRectF& r,
                  const std::vector<std::pair<double, QColor>>& stops) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  for (const auto& [at, colour] : stops) g.setColorAt(at, colour);
  p.fillRect(r, g);
}

void DrawSun(QPainter& p, QPointF c, double r, const QColor& core, const QColor& glow) {
  // A soft halo four times the disc's radius, fading from alpha 170 through 60 at 35 % to clear at
  // the edge.
  QRadialGradient halo(c, r * 4);
  halo.setColorAt(0.0, WithAlpha(glow, 170));
  halo.setColorAt(0.35, WithAlpha(glow, 60));
  halo.setColorAt(1.0, WithAlpha(glow, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(halo);
  p.drawEllipse(c, r * 4, r * 4);
  QRadialGradient disc(c, r);
  // The disc is lightest at its centre, 60 % of the way from core to white.
  disc.setColorAt(0.0, Mix(core, Qt::white, 0.6));
  disc.setColorAt(1.0, core);
  p.setBrush(disc);
  p.drawEllipse(c, r, r);
}

void DrawCloud(QPainter& p, QPointF c, double w, const QColor& colour) {
  QPainterPath cloud;
  const double h = w * 0.28;
  // Four overlapping ellipses sized from the width, with h at 0.28 of it: two flat ones along the
  // base line and two taller puffs above.
  cloud.addEllipse(QPointF(c.x() - w * 0.25, c.y()), w * 0.25, h * 0.6);
  cloud.addEllipse(QPointF(c.x() + w * 0.22, c.y()), w * 0.28, h * 0.65);
  cloud.addEllipse(QPointF(c.x() - w * 0.05, c.y() - h * 0.45), w * 0.24, h * 0.85);
  cloud.addEllipse(QPointF(c.x() + w * 0.15, c.y() - h * 0.3), w * 0.18, h * 0.7);
  // Winding fill plus simplified() merges the overlaps into a single outline before it is filled.
  cloud.setFillRule(Qt::WindingFill);
  QLinearGradient g(c.x(), c.y() - h, c.x(), c.y() + h * 0.6);
  g.setColorAt(0.0, colour);
  // The underside shades halfway toward a blue-grey that keeps the colour's own alpha, so a
  // translucent cloud stays evenly translucent.
  g.setColorAt(1.0, Mix(colour, QColor(200, 210, 230, colour.alpha()), 0.5));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(cloud.simplified());
}

QPainterPath RidgePath(const QSizeF& s, double baseY, double amp, Rng& rng, double roughness) {
  // Six values are drawn from rng, three frequencies then three phases, before any sampling, so
  // every ridge consumes the same amount of the sequence.
  const double f1 = rng.Range(1.0, 2.2), f2 = rng.Range(2.5, 4.5), f3 = rng.Range(7.0, 11.0);
  const double ph1 = rng.Range(0, 6.28), ph2 = rng.Range(0, 6.28), ph3 = rng.Range(0, 6.28);
  QPainterPath path;
  // Starting and ending at the bottom corners closes the ridge into an area filled down to the
  // image's bottom.
  path.moveTo(0, s.height());
  // 161 samples run across the width, one every width / 160.
  const int steps = 160;
  for (int i = 0; i <= steps; ++i) {
    const double x = s.width() * i / steps;
    const double t = x / s.width() * 2 * kPi;
    // Three sines weighted 0.6, 0.3 and 0.1 × roughness, so with roughness 1 v stays within ±1 and
    // the ridge within baseY ± amp.
    const double v = 0.6 * std::sin(f1 * t + ph1) + 0.3 * std::sin(f2 * t + ph2) +
                     0.1 * roughness * std::sin(f3 * t + ph3);
    path.lineTo(x, baseY - amp * v);
  }
  path.lineTo(s.width(), s.height());
  path.closeSubpath();
  return path;
}

void DrawRidge(QPainter& p, const QSizeF& s, double baseY, double amp, const QColor& top,
               const QColor& bottom, Rng& rng, double roughness) {
  // The gradient starts at baseY − amp, the highest the ridge reaches for roughness up to 1, and
  // ends at the image bottom.
  QLinearGradient g(0, baseY - amp, 0, s.height());
  g.setColorAt(0.0, top);
  g.setColorAt(1.0, bottom);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(RidgePath(s, baseY, amp, rng, roughness));
}

void DrawWaterRipples(QPainter& p, const QRectF& r, const QColor& colour, Rng& rng, int count) {
  for (int i = 0; i < count; ++i) {
    // Raising a uniform value to 0.8 pushes it toward 1, so more ripples fall toward the bottom of
    // r. Each ripple draws three values.
    const double y = r.top() + r.height() * std::pow(rng.Unit(), 0.8);
    const double depth = (y - r.top()) / r.height();
    // depth runs from 0 at the top of r to 1 at its bottom. Lower ripples are longer, wider (0.6
    // to 1.8) and more opaque (alpha 90 to 190).
    const double len = 8 + 40 * depth * rng.Range(0.5, 1.2);
    // The start is bounded by r.right() − len, leaving room for the ripple's length.
    const double x = rng.Range(r.left(), r.right() - len);
    p.setPen(QPen(WithAlpha(colour, static_cast<int>(90 + 100 * depth)), 0.6 + 1.2 * depth,
                  Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x, y), QPointF(x + len, y));
  }
}

void DrawPine(QPainter& p, QPointF base, double h, const QColor& colour, bool snow) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(110, 80, 60));
  // The trunk is 0.08h wide and 0.15h tall, standing on base.
  p.drawRect(QRectF(base.x() - h * 0.04, base.y() - h * 0.15, h * 0.08, h * 0.15));
  const int tiers = 4;
  // Tiers are drawn bottom first, each 0.2h higher with a half-width 0.055h smaller, so the upper
  // tiers overlap the lower ones. With h = 100 the lowest tier spans 30 either side and peaks 50
  // above base; the fourth peaks 110 above base.
  for (int i = 0; i < tiers; ++i) {
    const double bottom = base.y() - h * 0.12 - i * h * 0.2;
    const double half = h * (0.3 - i * 0.055);
    const double top = bottom - h * 0.38;
    QPainterPath tier;
    tier.moveTo(base.x(), top);
    tier.quadTo(base.x() + half * 0.5, bottom - h * 0.12, base.x() + half, bottom);
    tier.quadTo(base.x(), bottom - h * 0.05, base.x() - half, bottom);
    tier.quadTo(base.x() - half * 0.5, bottom - h * 0.12, base.x(), top);
    // The diagonal gradient runs from light at the upper left to dark at the lower right.
    QLinearGradient g(base.x() - half, top, base.x() + half, bottom);
    g.setColorAt(0.0, colour.lighter(125));
    g.setColorAt(1.0, colour.darker(120));
    p.setBrush(g);
    p.drawPath(tier);
    if (snow) {
      // The snow cap follows the tier's upper 0.22h.
      QPainterPath cap;
      cap.moveTo(base.x(), top);
      cap.quadTo(base.x() + half * 0.35, top + h * 0.14, base.x() + half * 0.55, top + h * 0.22);
      cap.quadTo(base.x(), top + h * 0.15, base.x() - half * 0.55, top + h * 0.22);
      cap.quadTo(base.x() - half * 0.35, top + h * 0.14, base.x(), top);
      p.setBrush(QColor(250, 252, 255));
      p.drawPath(cap);
    }
  }
}

void DrawRoundTree(QPainter& p, QPointF base, double h, const QColor& crown, const QColor& trunk) {
  p.setPen(Qt::NoPen);
  p.setBrush(trunk);
  QPainterPath stem;
  // The trunk tapers from 0.1h wide at the base to 0.06h at 0.55h height.
  stem.moveTo(base.x() - h * 0.05, base.y());
  stem.lineTo(base.x() - h * 0.03, base.y() - h * 0.55);
  stem.lineTo(base.x() + h * 0.03, base.y() - h * 0.55);
  stem.lineTo(base.x() + h * 0.05, base.y());
  p.drawPath(stem);
  // The crown is centred 0.65h above base: a large ellipse with two smaller ones lower on either
  // side, merged as in DrawCloud, and lit from up and to the left.
  const QPointF c(base.x(), base.y() - h * 0.65);
  QRadialGradient g(QPointF(c.x() - h * 0.12, c.y() - h * 0.15), h * 0.5);
  g.setColorAt(0.0, crown.lighter(130));
  g.setColorAt(1.0, crown.darker(115));
  p.setBrush(g);
  QPainterPath blob;
  blob.addEllipse(c, h * 0.3, h * 0.27);
  blob.addEllipse(QPointF(c.x() - h * 0.2, c.y() + h * 0.08), h * 0.18, h * 0.16);
  blob.addEllipse(QPointF(c.x() + h * 0.2, c.y() + h * 0.08), h * 0.18, h * 0.16);
  blob.setFillRule(Qt::WindingFill);
  p.drawPath(blob.simplified());
}

void DrawGrass(QPainter& p, const QRectF& band, const QColor& colour, Rng& rng, int blades) {
  for (int i = 0; i < blades; ++i) {
    // Each blade draws five values from rng in order: x, y, height, lean and shade.
    const double x = rng.Range(band.left(), band.right());
    // Roots fall in the lower 60 % of the band.
    const double y = rng.Range(band.top() + band.height() * 0.4, band.bottom());
    // The height factor runs from 0.9 at the highest root to 1.5 at the band's bottom, so the 6–16
    // range becomes 9–24 for the lowest blades.
    const double h = rng.Range(6, 16) * (0.5 + (y - band.top()) / band.height());
    const double lean = rng.Range(-5, 5);
    p.setPen(
        QPen(Mix(colour, QColor(40, 90, 30), rng.Range(0, 0.5)), 1.0, Qt::SolidLine, Qt::RoundCap));
    QPainterPath blade;
    blade.moveTo(x, y);
    // The curve leans 30 % of the way at 60 % of its height, then swings to the full lean at the
    // tip.
    blade.quadTo(x + lean * 0.3, y - h * 0.6, x + lean, y - h);
    p.setBrush(Qt::NoBrush);
    p.drawPath(blade);
  }
}

void DrawBokeh(QPainter& p, const QSizeF& s, Rng& rng, int count,
               const std::vector<QColor>& colours, double rMin, double rMax, int alpha) {
  p.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    // Each spot draws four values: x, y, radius and colour index. colours must hold at least one
    // entry.
    const QPointF c(rng.Range(0, s.width()), rng.Range(0, s.height()));
    const double r = rng.Range(rMin, rMax);
    const QColor col =
        colours[static_cast<size_t>(rng.Int(0, static_cast<int>(colours.size()) - 1))];
    QRadialGradient g(c, r);
    // Full alpha at the centre, two thirds of it out to 75 % of the radius, then fading to nothing
    // at the edge.
    g.setColorAt(0.0, WithAlpha(col, alpha));
    g.setColorAt(0.75, WithAlpha(col, alpha * 2 / 3));
    g.setColorAt(1.0, WithAlpha(col, 0));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
  }
}

QPainterPath HeartPath(QPointF c, double w, double angleDeg) {
  QPainterPath h;
  // The unit heart spans x from −1 to 1 with its point at y = 0.95, drawn as four mirrored cubics.
  h.moveTo(0, 0.95);
  h.cubicTo(-0.55, 0.55, -1.05, 0.15, -1.0, -0.35);
  h.cubicTo(-0.95, -0.85, -0.25, -1.0, 0, -0.55);
  h.cubicTo(0.25, -1.0, 0.95, -0.85, 1.0, -0.35);
  h.cubicTo(1.05, 0.15, 0.55, 0.55, 0, 0.95);
  h.closeSubpath();
  QTransform t;
  t.translate(c.x(), c.y());
  t.rotate(angleDeg);
  // Scaling by w / 2 makes the heart w wide, and the rotation is about c. The final translate
  // lifts the unit shape by 0.05, which is w / 40 after scaling.
  t.scale(w / 2, w / 2);
  t.translate(0, -0.05);
  return t.map(h);
}

void DrawHeart(QPainter& p, QPointF c, double w, const QColor& colour, double angleDeg,
               bool glossy) {
  const QPainterPath heart = HeartPath(c, w, angleDeg);
  p.setPen(Qt::NoPen);
  if (glossy) {
    // The light point sits up and to the left of the centre by a fifth of the width, and the
    // gradient darkens toward the rim.
    QRadialGradient g(QPointF(c.x() - w * 0.2, c.y() - w * 0.2), w * 0.9);
    g.setColorAt(0.0, Mix(colour, Qt::white, 0.45));
    g.setColorAt(0.6, colour);
    g.setColorAt(1.0, colour.darker(125));
    p.setBrush(g);
    p.drawPath(heart);
    p.save();
    p.translate(c);
    // The highlight is placed in a frame rotated with the heart plus another −35 degrees, so it
    // keeps its place on the heart at any angle.
    p.rotate(angleDeg - 35);
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawEllipse(QPointF(-w * 0.05, -w * 0.37), w * 0.13, w * 0.07);
    p.restore();
  } else {
    p.setBrush(colour);
    p.drawPath(heart);
  }
}

// The same heart shape as DrawHeart, stroked only, with pen as the stroke width.
void DrawHeartOutline(QPainter& p, QPointF c, double w, const QColor& colour, double pen,
                      double angleDeg) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(colour, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(HeartPath(c, w, angleDeg));
}

// A flatter variant of the petal shape, placed at base and turned to angleDeg, with its tip length
// away along that angle.
QPainterPath LeafPath(QPointF base, double angleDeg, double length, double width) {
  QPainterPath leaf;
  leaf.moveTo(0, 0);
  leaf.cubicTo(length * 0.3, -width * 0.75, length * 0.7, -width * 0.6, length, 0);
  leaf.cubicTo(length * 0.7, width * 0.6, length * 0.3, width * 0.75, 0, 0);
  return Placed(leaf, base, angleDeg);
}

void DrawLeaf(QPainter& p, QPointF base, double angleDeg, double length, double width,
              const QColor& colour) {
  const QPainterPath leaf = LeafPath(base, angleDeg, length, width);
  const QPointF tip = Polar(base, length, angleDeg);
  QLinearGradient g(base, tip);
  // Darker at the base and lighter at the tip. The pale midrib below stops at 90 % of the length
  // and is at least 0.6 wide.
  g.setColorAt(0.0, colour.darker(115));
  g.setColorAt(1.0, colour.lighter(125));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(leaf);
  p.setPen(
      QPen(Mix(colour, Qt::white, 0.35), std::max(0.6, width * 0.06), Qt::SolidLine, Qt::RoundCap));
  p.drawLine(base, Polar(base, length * 0.9, angleDeg));
}

void DrawStem(QPainter& p, QPointF from, QPointF to, double bend, double width,
              const QColor& colour) {
  // The control point lies bend times the stem's length off its midpoint, perpendicular to it, and
  // the curve bulges half that far: a 100-long stem with bend 0.2 bows by 10. For a stem drawn
  // upward, a positive bend bows it to the right.
  const QPointF mid = (from + to) / 2;
  const QPointF d = to - from;
  const QPointF normal(-d.y(), d.x());
  QPainterPath stem;
  stem.moveTo(from);
  stem.quadTo(mid + normal * bend, to);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(stem);
}

void DrawPetalFlower(QPainter& p, QPointF c, double r, int petals, const QColor& petal,
                     const QColor& centre, double rotationDeg, double petalWidth) {
  // Each petal is the same shape, rotated about c in equal steps from rotationDeg: five petals sit
  // 72 degrees apart.
  const QPainterPath shape = PetalShape(r, r * petalWidth);
  p.setPen(QPen(petal.darker(118), std::max(0.4, r * 0.02)));
  for (int i = 0; i < petals; ++i) {
    const double a = rotationDeg + 360.0 * i / petals;
    // Each petal darkens toward the centre and lightens toward its tip.
    QLinearGradient g(c, Polar(c, r, a));
    g.setColorAt(0.0, petal.darker(110));
    g.setColorAt(0.5, petal);
    g.setColorAt(1.0, Mix(petal, Qt::white, 0.35));
    p.setBrush(g);
    p.drawPath(Placed(shape, c, a));
  }
  // The centre disc has a radius of 0.22r and is lit from the upper left.
  QRadialGradient g(QPointF(c.x() - r * 0.06, c.y() - r * 0.06), r * 0.28);
  g.setColorAt(0.0, centre.lighter(140));
  g.setColorAt(1.0, centre.darker(120));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(c, r * 0.22, r * 0.22);
}

void DrawRose(QPainter& p, QPointF c, double r, const QColor& colour, double rotationDeg) {
  p.setPen(QPen(colour.darker(140), std::max(0.5, r * 0.03)));
  // Outer petals, then an inner ring turned half a petal.
  for (int ring = 0; ring < 3; ++ring) {
    const int n = 5;
    // Rings shrink by 22 %, giving radii r, 0.78r and 0.56r, and shade from darker outside to
    // lighter inside. Each petal is an ellipse centred halfway out along its direction.
    const double rr = r * (1.0 - ring * 0.22);
    const QColor shade = Mix(colour.darker(125), colour.lighter(115), ring / 2.0);
    for (int i = 0; i < n; ++i) {
      const double a = rotationDeg + ring * 36 + 360.0 * i / n;
      const QPointF pc = Polar(c, rr * 0.5, a);
      QRadialGradient g(pc, rr * 0.6);
      g.setColorAt(0.0, shade.lighter(115));
      g.setColorAt(1.0, shade);
      p.setBrush(g);
      p.save();
      p.translate(pc);
      p.rotate(a);
      p.drawEllipse(QPointF(0, 0), rr * 0.5, rr * 0.46);
      p.restore();
    }
  }
  // The heart of the rose: a filled centre with a spiral of petal edges.
  QRadialGradient g(c, r * 0.45);
  g.setColorAt(0.0, colour.darker(135));
  g.setColorAt(1.0, colour);
  p.setBrush(g);
  p.setPen(Qt::NoPen);
  p.drawEllipse(c, r * 0.42, r * 0.42);
  QPainterPath spiral;
  // 121 points spiral 2.5 turns (900 degrees) while the radius grows from 0.03r to 0.42r, the edge
  // of the centre disc.
  for (int i = 0; i <= 120; ++i) {
    const double t = i / 120.0;
    const double a = rotationDeg + t * 720.0 * 1.25;
    const QPointF pt = Polar(c, r * (0.03 + 0.39 * t), a);
    if (i == 0)
      spiral.moveTo(pt);
    else
      spiral.lineTo(pt);
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(colour.darker(165), std::max(0.6, r * 0.05), Qt::SolidLine, Qt::RoundCap));
  p.drawPath(spiral);
  // The spiral is drawn again, lighter and nudged up and to the right, as a highlight. The painter
  // was not saved, so the translate is undone by hand afterwards.
  p.setPen(
      QPen(Mix(colour, Qt::white, 0.4), std::max(0.4, r * 0.025), Qt::SolidLine, Qt::RoundCap));
  p.translate(r * 0.02, -r * 0.03);
  p.drawPath(spiral);
  p.translate(-r * 0.02, r * 0.03);
}

void DrawRoseBud(QPainter& p, QPointF c, double r, const QColor& colour) {
  // Everything up to restore() is in a unit frame: coordinates are multiples of r, and the pen
  // width 0.035 becomes 0.035r.
  p.save();
  p.translate(c);
  p.scale(r, r);
  p.setPen(QPen(colour.darker(145), 0.035));
  // Horizontal shading, darker at both edges by the given factors and lighter in the middle.
  auto shade = [&](double x0, double x1, int darkLeft, int darkRight) {
    QLinearGradient g(x0, 0, x1, 0);
    g.setColorAt(0.0, colour.darker(darkLeft));
    g.setColorAt(0.5, colour.lighter(112));
    g.setColorAt(1.0, colour.darker(darkRight));
    return g;
  };
  // The furled centre, standing highest.
  QPainterPath centre;
  centre.moveTo(-0.35, 0.2);
  centre.cubicTo(-0.45, -0.5, -0.15, -0.95, 0.05, -1.0);
  centre.cubicTo(0.3, -0.9, 0.45, -0.5, 0.35, 0.2);
  centre.closeSubpath();
  // The centre is painted first, so the side and front petals drawn later cover its base.
  p.setBrush(shade(-0.4, 0.4, 135, 140));
  p.drawPath(centre);
  // Two petals wrapping the centre from either side.
  QPainterPath left;
  left.moveTo(0.1, 0.9);
  left.cubicTo(-0.5, 0.85, -0.85, 0.3, -0.7, -0.45);
  left.cubicTo(-0.45, -0.55, -0.15, -0.35, 0.05, -0.1);
  left.cubicTo(-0.1, 0.3, -0.05, 0.6, 0.1, 0.9);
  p.setBrush(shade(-0.8, 0.1, 125, 105));
  p.drawPath(left);
  QPainterPath right;
  right.moveTo(-0.1, 0.9);
  right.cubicTo(0.5, 0.85, 0.85, 0.3, 0.72, -0.4);
  right.cubicTo(0.5, -0.5, 0.2, -0.4, 0.0, -0.05);
  right.cubicTo(0.1, 0.3, 0.05, 0.6, -0.1, 0.9);
  p.setBrush(shade(-0.1, 0.8, 105, 135));
  p.drawPath(right);
  // The outer petal in front, its rim rolled slightly back.
  QPainterPath front;
  front.moveTo(-0.62, 0.0);
  front.cubicTo(-0.3, 0.12, 0.3, 0.12, 0.62, 0.0);
  front.cubicTo(0.6, 0.55, 0.3, 0.95, 0.0, 0.95);
  front.cubicTo(-0.3, 0.95, -0.6, 0.55, -0.62, 0.0);
  p.setBrush(shade(-0.6, 0.6, 120, 130));
  p.drawPath(front);
  p.restore();
  // Sepals.
  const QColor sepal(70, 130, 60);
  // The sepals are drawn after restore, in the caller's frame, from a point 0.9r below the centre:
  // two point out to the sides and slightly up, and a shorter one points down.
  DrawLeaf(p, QPointF(c.x(), c.y() + r * 0.9), 205, r * 0.75, r * 0.22, sepal);
  DrawLeaf(p, QPointF(c.x(), c.y() + r * 0.9), -25, r * 0.75, r * 0.22, sepal);
  DrawLeaf(p, QPointF(c.x(), c.y() + r * 0.9), 100, r * 0.4, r * 0.18, sepal);
}

void DrawTulip(QPainter& p, QPointF c, double h, const QColor& colour, double angleDeg) {
  p.save();
  // A unit frame scaled by h and turned by angleDeg about c, so the pen width 0.012 becomes
  // 0.012h.
  p.translate(c);
  p.rotate(angleDeg);
  p.scale(h, h);
  QPainterPath body;
  // The cup's top edge is a zigzag with its central point at y = −0.68; the base is at y = 0.5.
  body.moveTo(-0.42, -0.55);
  body.quadTo(-0.28, -0.32, -0.14, -0.42);
  body.lineTo(0, -0.68);
  body.lineTo(0.14, -0.42);
  body.quadTo(0.28, -0.32, 0.42, -0.55);
  body.cubicTo(0.52, 0.0, 0.4, 0.45, 0, 0.5);
  body.cubicTo(-0.4, 0.45, -0.52, 0.0, -0.42, -0.55);
  QLinearGradient g(-0.45, 0, 0.45, 0);
  g.setColorAt(0.0, colour.darker(125));
  g.setColorAt(0.4, colour.lighter(118));
  g.setColorAt(1.0, colour.darker(135));
  p.setPen(QPen(colour.darker(150), 0.012));
  p.setBrush(g);
  p.drawPath(body);
  // The middle petal, lighter toward its tip, is drawn over the cup.
  QPainterPath middle;
  middle.moveTo(0, -0.68);
  middle.cubicTo(0.2, -0.35, 0.2, 0.3, 0, 0.5);
  middle.cubicTo(-0.2, 0.3, -0.2, -0.35, 0, -0.68);
  QLinearGradient gm(0, -0.7, 0, 0.5);
  gm.setColorAt(0.0, colour.lighter(135));
  gm.setColorAt(1.0, colour);
  p.setBrush(gm);
  p.drawPath(middle);
  p.restore();
}

void DrawLily(QPainter& p, QPointF c, double r, const QColor& petal, const QColor& throat,
              double rotationDeg) {
  const QPainterPath shape = PetalShape(r, r * 0.26);
  // Two layers of three petals. The second layer is turned 60 degrees and is 8 % shorter, so six
  // petals alternate long and short.
  for (int layer = 0; layer < 2; ++layer) {
    for (int i = 0; i < 3; ++i) {
      const double a = rotationDeg + layer * 60 + 120.0 * i;
      const double len = layer == 0 ? 1.0 : 0.92;
      QLinearGradient g(c, Polar(c, r * len, a));
      g.setColorAt(0.0, throat);
      g.setColorAt(0.45, Mix(throat, petal, 0.7));
      g.setColorAt(1.0, petal);
      p.setPen(QPen(petal.darker(125), std::max(0.4, r * 0.015)));
      p.setBrush(g);
      p.drawPath(Placed(shape, c, a, len));
      // The midrib and a few freckles.
      p.setPen(QPen(Mix(throat, petal, 0.3).darker(115), std::max(0.5, r * 0.02), Qt::SolidLine,
                    Qt::RoundCap));
      p.drawLine(Polar(c, r * 0.1, a), Polar(c, r * 0.75 * len, a));
      p.setPen(Qt::NoPen);
      p.setBrush(throat.darker(150));
      for (int k = 0; k < 4; ++k) {
        // Four freckles from 0.2r to 0.47r out, alternating 0.05r to either side of the midrib.
        const double d = r * (0.2 + 0.09 * k);
        p.drawEllipse(Polar(Polar(c, d, a), r * 0.05 * ((k % 2) ? 1 : -1), a + 90), r * 0.018,
                      r * 0.018);
      }
    }
  }
  // Stamens.
  for (int i = 0; i < 6; ++i) {
    // Each stamen falls midway between a long and a short petal, skewed by 8 degrees, with a
    // filament 0.55r long and an anther set across it.
    const double a = rotationDeg + 30 + 60.0 * i;
    const QPointF tip = Polar(c, r * 0.55, a + 8);
    p.setPen(QPen(QColor(200, 220, 150), std::max(0.5, r * 0.015)));
    p.drawLine(c, tip);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 100, 40));
    p.save();
    p.translate(tip);
    p.rotate(a + 90);
    p.drawEllipse(QPointF(0, 0), r * 0.06, r * 0.025);
    p.restore();
  }
}

void DrawDandelionClock(QPainter& p, QPointF c, double r, Rng& rng) {
  // A white glow slightly larger than the head.
  QRadialGradient glow(c, r * 1.15);
  glow.setColorAt(0.0, QColor(255, 255, 255, 170));
  glow.setColorAt(0.8, QColor(255, 255, 255, 90));
  glow.setColorAt(1.0, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(c, r * 1.15, r * 1.15);
  const int seeds = 90;
  for (int i = 0; i < seeds; ++i) {
    // Each of the 90 seeds draws two values from rng: an angle jitter of up to 2 degrees and a
    // length of 0.8–1.0 r. The head therefore consumes 180 values.
    const double a = 360.0 * i / seeds + rng.Range(-2, 2);
    const double len = r * rng.Range(0.8, 1.0);
    const QPointF end = Polar(c, len, a);
    p.setPen(QPen(QColor(235, 235, 225, 200), std::max(0.3, r * 0.008)));
    p.drawLine(Polar(c, r * 0.12, a), end);
    p.setPen(QPen(QColor(255, 255, 255, 220), std::max(0.3, r * 0.007)));
    // Seven hairs fan out 14 degrees apart from each stalk's end, spanning ±42 degrees.
    for (int k = -3; k <= 3; ++k) p.drawLine(end, Polar(end, r * 0.13, a + k * 14));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(150, 130, 90));
  p.drawEllipse(c, r * 0.12, r * 0.12);
}

void DrawDandelionSeed(QPainter& p, QPointF c, double size, double angleDeg) {
  // A brown dot at c, a stalk of the given size along angleDeg, and nine hairs 17 degrees apart at
  // its end.
  const QPointF end = Polar(c, size, angleDeg);
  p.setPen(QPen(QColor(120, 100, 70, 200), std::max(0.4, size * 0.05)));
  p.setBrush(QColor(120, 100, 70));
  p.drawEllipse(c, size * 0.06, size * 0.06);
  p.setPen(QPen(QColor(245, 245, 240, 220), std::max(0.3, size * 0.025)));
  p.drawLine(c, end);
  for (int k = -4; k <= 4; ++k) p.drawLine(end, Polar(end, size * 0.45, angleDeg + k * 17));
}

void DrawMorningGlory(QPainter& p, QPointF c, double r, const QColor& colour, double rotationDeg) {
  QPainterPath rim;
  for (int i = 0; i <= 100; ++i) {
    const double a = rotationDeg + 360.0 * i / 100;
    // The rim's radius swings between 0.86r and r with five peaks at rotationDeg + 72k, the same
    // directions as the white rays.
    const double rr = r * (0.93 + 0.07 * std::cos(Rad(5 * (a - rotationDeg))));
    const QPointF pt = Polar(c, rr, a);
    if (i == 0)
      rim.moveTo(pt);
    else
      rim.lineTo(pt);
  }
  rim.closeSubpath();
  QRadialGradient g(c, r);
  g.setColorAt(0.0, QColor(255, 255, 240));
  g.setColorAt(0.25, Mix(colour, Qt::white, 0.7));
  g.setColorAt(0.6, colour);
  g.setColorAt(1.0, colour.darker(115));
  p.setPen(QPen(colour.darker(130), std::max(0.4, r * 0.02)));
  p.setBrush(g);
  p.drawPath(rim);
  p.setPen(QPen(QColor(255, 255, 255, 150), std::max(0.5, r * 0.04), Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 5; ++i) {
    const double a = rotationDeg + 72.0 * i;
    p.drawLine(Polar(c, r * 0.2, a), Polar(c, r * 0.92, a));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 240, 170));
  // The pale throat at the centre.
  p.drawEllipse(c, r * 0.1, r * 0.1);
}

void DrawMapleLeaf(QPainter& p, QPointF c, double size, const QColor& colour, double angleDeg) {
  // The table traces the right half from the top point down; the left half mirrors it.
  static const double right[][2] = {{0.0, -1.0},   {0.13, -0.72}, {0.32, -0.82}, {0.26, -0.42},
                                    {0.58, -0.66}, {0.52, -0.48}, {0.84, -0.5},  {0.68, -0.28},
                                    {0.9, -0.12},  {0.55, 0.02},  {0.64, 0.22},  {0.3, 0.16},
                                    {0.06, 0.36}};
  QPolygonF poly;
  for (const auto& pt : right) poly << QPointF(pt[0], pt[1]);
  // Two stem points at the bottom join the halves.
  poly << QPointF(0.04, 0.8) << QPointF(-0.04, 0.8);
  // Mirroring stops at index 1 because index 0 lies on the centre line and would repeat.
  for (int i = static_cast<int>(std::size(right)) - 1; i >= 1; --i)
    poly << QPointF(-right[i][0], right[i][1]);
  QTransform t;
  t.translate(c.x(), c.y());
  t.rotate(angleDeg);
  // Unit coordinates are scaled by size / 2 and rotated about c. The veins use the same transform,
  // so they stay inside the leaf.
  t.scale(size / 2, size / 2);
  const QPolygonF placed = t.map(poly);
  QRadialGradient g(c, size * 0.6);
  g.setColorAt(0.0, colour.lighter(120));
  g.setColorAt(1.0, colour.darker(115));
  p.setPen(QPen(colour.darker(140), std::max(0.4, size * 0.015)));
  p.setBrush(g);
  p.drawPolygon(placed);
  p.setPen(QPen(colour.darker(130), std::max(0.4, size * 0.015)));
  // A main vein and two side veins branch from a point just below the centre.
  p.drawLine(t.map(QPointF(0, 0.5)), t.map(QPointF(0, -0.85)));
  p.drawLine(t.map(QPointF(0, 0.3)), t.map(QPointF(0.7, -0.4)));
  p.drawLine(t.map(QPointF(0, 0.3)), t.map(QPointF(-0.7, -0.4)));
}

}  // namespace assetgen
