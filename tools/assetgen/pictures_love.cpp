// The love collection: hearts, a path to a heart, a bench waiting under a heart tree, three
// ladies, heart flowers, a village of hearts, two swans, a green wreath, a heart of hearts in
// dark cyan, a rose in a heart and a maple grove.
#include <QFont>
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "pictures.h"

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Draws count hearts with random centres over the whole of s. colours must hold at least one
// entry, because the colour index is drawn from 0 to size - 1. Each heart gets alpha 120–220, a
// size between wMin and wMax and a tilt of up to 25° either way.
void FloatingHearts(QPainter& p, const QSizeF& s, Rng& rng, int count,
                    const std::vector<QColor>& colours, double wMin, double wMax) {
  for (int i = 0; i < count; ++i) {
    const QPointF c(rng.Range(0, s.width()), rng.Range(0, s.height()));
    const QColor col =
        colours[static_cast<size_t>(rng.Int(0, static_cast<int>(colours.size()) - 1))];
    DrawHeart(p, c, rng.Range(wMin, wMax), WithAlpha(col, rng.Int(120, 220)), rng.Range(-25, 25));
  }
}

void MissYouScene(QPainter& p, const QSizeF& s) {
  Rng rng(201);
  // The background gradient is centred right of the middle at (500, 200) and reaches its outer
  // colour at radius 600.
  QRadialGradient bg(QPointF(500, 200), 600);
  bg.setColorAt(0, QColor(255, 236, 242));
  bg.setColorAt(1, QColor(248, 206, 222));
  p.fillRect(QRectF(QPointF(0, 0), s), bg);
  DrawBokeh(p, s, rng, 24, {QColor(255, 255, 255), QColor(255, 190, 210)}, 10, 40, 120);
  FloatingHearts(p, s, rng, 26,
                 {QColor(240, 110, 150), QColor(250, 160, 190), QColor(230, 80, 120)}, 10, 26);
  DrawHeart(p, QPointF(410, 250), 120, QColor(245, 150, 185), -14);
  DrawHeart(p, QPointF(520, 200), 230, QColor(232, 70, 110), 6);
  // The text is white and centred in a 200 by 60 box around (520, 190), over the larger heart at
  // (520, 200).
  p.setPen(QColor(255, 255, 255, 235));
  QFont font("WenQuanYi Zen Hei");
  font.setPixelSize(40);
  p.setFont(font);
  p.drawText(QRectF(420, 160, 200, 60), Qt::AlignCenter, QString::fromUtf8("好想你"));
  // A ribbon of small hearts rising from the big one.
  for (int i = 0; i < 9; ++i) {
    // The ribbon rises as t goes from 0 to 1: y climbs from 110 to 10, x sways 30 on a sine and
    // size shrinks from 16 to 9. At t 0.5 the heart sits near (658, 60) with size 12.5.
    const double t = i / 8.0;
    DrawHeart(p, QPointF(640 + 30 * std::sin(t * 5), 110 - t * 100), 16 - t * 7,
              QColor(235, 90, 130), 10);
  }
}

void PathToYouScene(QPainter& p, const QSizeF& s) {
  Rng rng(202);
  FillVertical(
      p, QRectF(QPointF(0, 0), s),
      {{0, QColor(255, 226, 214)}, {0.5, QColor(255, 240, 226)}, {1, QColor(226, 240, 210)}});
  // The sun on the horizon is a heart.
  DrawSun(p, QPointF(470, 170), 1, QColor(255, 190, 190), QColor(255, 210, 200));
  // The glow fades to full transparency at radius 140 and is drawn as a circle of exactly that
  // radius, so it has no visible edge.
  QRadialGradient glow(QPointF(470, 175), 140);
  glow.setColorAt(0, QColor(255, 200, 200, 160));
  glow.setColorAt(1, QColor(255, 200, 200, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(QPointF(470, 175), 140, 140);
  DrawHeart(p, QPointF(470, 172), 70, QColor(240, 110, 130));
  DrawRidge(p, s, 215, 26, QColor(190, 215, 180), QColor(170, 205, 160), rng);
  DrawRidge(p, s, 270, 22, QColor(160, 205, 140), QColor(130, 190, 110), rng);
  DrawRidge(p, s, 330, 14, QColor(140, 195, 115), QColor(110, 175, 90), rng);
  // A winding path from the front up to the horizon.
  QPainterPath road;
  // The road is one closed outline. Its left edge climbs from (150, 449) to (465, 212), a 10-wide
  // top edge crosses to (475, 212), and its right edge returns to (330, 449), so the road narrows
  // toward the horizon.
  road.moveTo(150, 449);
  road.cubicTo(300, 380, 180, 320, 360, 280);
  road.cubicTo(460, 255, 420, 230, 465, 212);
  road.lineTo(475, 212);
  road.cubicTo(440, 232, 500, 258, 390, 290);
  road.cubicTo(240, 330, 420, 390, 330, 449);
  road.closeSubpath();
  p.setBrush(QColor(240, 225, 195));
  p.setPen(QPen(QColor(215, 195, 160), 1));
  p.drawPath(road);
  // Little hearts like footprints along it.
  QPainterPath centre;
  // centre runs between the road's two edges. It only places the hearts below and is never drawn.
  centre.moveTo(240, 449);
  centre.cubicTo(330, 385, 200, 325, 375, 285);
  centre.cubicTo(470, 262, 430, 232, 470, 212);
  // Fifteen hearts sit at t = i / 16. They alternate 5 * (1 - t) to either side of the line and
  // shrink from 14.25 to 3.75 toward the horizon. i 8 gives t 0.5, an offset of -2.5 and size 9.
  for (int i = 1; i < 16; ++i) {
    const double t = i / 16.0;
    const QPointF at = centre.pointAtPercent(t);
    DrawHeart(p, QPointF(at.x() + ((i % 2) ? 5 : -5) * (1 - t), at.y()), 12 * (1 - t) + 3,
              QColor(235, 120, 140), 0, false);
  }
  // Balloons floating up.
  const struct {
    double x, y, w;
    QColor c;
  } balloons[] = {{110, 110, 46, QColor(240, 100, 130)},
                  {160, 70, 36, QColor(250, 170, 190)},
                  {620, 90, 40, QColor(235, 80, 110)},
                  {670, 140, 30, QColor(250, 150, 180)}};
  // Each string starts 0.45 w below the heart's centre and hangs to 2.2 w below it. It is stroked
  // before the heart, so the heart hides its top.
  for (const auto& b : balloons) {
    QPainterPath string;
    string.moveTo(b.x, b.y + b.w * 0.45);
    string.cubicTo(b.x - 8, b.y + b.w, b.x + 8, b.y + b.w * 1.5, b.x, b.y + b.w * 2.2);
    p.setPen(QPen(QColor(170, 140, 140), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(string);
    DrawHeart(p, QPointF(b.x, b.y), b.w, b.c);
  }
  // Twelve flowers go in the near band, y 360 to 440, alternating white and pink.
  for (int i = 0; i < 12; ++i)
    DrawPetalFlower(p, QPointF(rng.Range(0, 720), rng.Range(360, 440)), rng.Range(5, 8), 5,
                    i % 2 ? QColor(255, 255, 255) : QColor(250, 190, 210), QColor(250, 210, 90), 0,
                    0.45);
}

// c is the middle of the seat. The legs reach 0.25 w down and the back posts 0.3 w up; the iron is
// drawn first so the planks cover the joints. With w 150, the legs are 37.5 long, the back posts
// 45 high and the back and seat planks 150 and 156 wide.
void Bench(QPainter& p, QPointF c, double w) {
  const QColor wood(170, 120, 85);
  const QColor iron(90, 80, 80);
  p.setPen(QPen(iron, w * 0.025, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(c.x() - w * 0.42, c.y()), QPointF(c.x() - w * 0.45, c.y() + w * 0.25));
  p.drawLine(QPointF(c.x() + w * 0.42, c.y()), QPointF(c.x() + w * 0.45, c.y() + w * 0.25));
  p.drawLine(QPointF(c.x() - w * 0.4, c.y()), QPointF(c.x() - w * 0.36, c.y() - w * 0.3));
  p.drawLine(QPointF(c.x() + w * 0.4, c.y()), QPointF(c.x() + w * 0.36, c.y() - w * 0.3));
  p.setPen(QPen(wood.darker(130), 0.6));
  p.setBrush(wood);
  // Three back slats, each 0.05 w high, have their tops at 0.32, 0.24 and 0.16 w above c.
  for (int i = 0; i < 3; ++i)
    p.drawRoundedRect(QRectF(c.x() - w * 0.5, c.y() - w * 0.32 + i * w * 0.08, w, w * 0.05), 2, 2);
  // Two seat planks, 1.04 w wide, overhang the back slats by 0.02 w on each side.
  for (int i = 0; i < 2; ++i)
    p.drawRoundedRect(QRectF(c.x() - w * 0.52, c.y() - w * 0.02 + i * w * 0.05, w * 1.04, w * 0.04),
                      2, 2);
}

// The trunk outline splits into two branches about 0.62 to 0.66 h up. The crown is a heart of size
// 0.95 h centred 0.78 h above the base, washed with the first colour at alpha 90, so colours must
// not be empty.
void HeartTree(QPainter& p, QPointF base, double h, Rng& rng, const std::vector<QColor>& colours) {
  QPainterPath trunk;
  trunk.moveTo(base.x() - h * 0.06, base.y());
  trunk.cubicTo(base.x() - h * 0.03, base.y() - h * 0.3, base.x() - h * 0.05, base.y() - h * 0.45,
                base.x() - h * 0.18, base.y() - h * 0.62);
  trunk.lineTo(base.x() - h * 0.14, base.y() - h * 0.64);
  trunk.cubicTo(base.x() - h * 0.02, base.y() - h * 0.52, base.x() + h * 0.02, base.y() - h * 0.5,
                base.x() + h * 0.16, base.y() - h * 0.66);
  trunk.lineTo(base.x() + h * 0.19, base.y() - h * 0.63);
  trunk.cubicTo(base.x() + h * 0.05, base.y() - h * 0.45, base.x() + h * 0.03, base.y() - h * 0.3,
                base.x() + h * 0.06, base.y());
  trunk.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(140, 100, 80));
  p.drawPath(trunk);
  // The crown is itself a heart, filled with little hearts.
  const QPointF crown(base.x(), base.y() - h * 0.78);
  const QPainterPath outline = HeartPath(crown, h * 0.95);
  p.setBrush(WithAlpha(colours.front(), 90));
  p.drawPath(outline);
  // 170 candidate points fall in a box 0.5 h wide and 0.45 h tall on each side of the crown
  // centre. Points outside the heart are skipped, so fewer than 170 hearts are drawn, and only
  // accepted points go on to draw a colour, size and tilt. With h 265, the box is ±132.5 by
  // ±119.25 and the hearts are 13.25 to 23.85.
  for (int i = 0; i < 170; ++i) {
    const QPointF at(crown.x() + rng.Range(-h * 0.5, h * 0.5),
                     crown.y() + rng.Range(-h * 0.45, h * 0.45));
    if (!outline.contains(at)) continue;
    const QColor col =
        colours[static_cast<size_t>(rng.Int(0, static_cast<int>(colours.size()) - 1))];
    DrawHeart(p, at, rng.Range(h * 0.05, h * 0.09), col, rng.Range(-30, 30), false);
  }
}

// Layering: sky, moon and stars, ridge and grass, the tree, then the bench in front of it, the
// lamp, and falling petals over everything.
void WaitingScene(QPainter& p, const QSizeF& s) {
  Rng rng(203);
  FillVertical(
      p, QRectF(QPointF(0, 0), s),
      {{0, QColor(214, 206, 240)}, {0.55, QColor(246, 222, 236)}, {1, QColor(232, 236, 214)}});
  // A crescent moon and a few stars.
  p.setPen(Qt::NoPen);
  // The crescent is a circle of radius 34 at (120, 80) minus a circle of radius 30 at (136, 70).
  // Because the bite sits up and right, the lit sliver is left on the lower left.
  QPainterPath moon;
  moon.addEllipse(QPointF(120, 80), 34, 34);
  QPainterPath bite;
  bite.addEllipse(QPointF(136, 70), 30, 30);
  p.setBrush(QColor(255, 250, 215));
  p.drawPath(moon.subtracted(bite));
  for (int i = 0; i < 22; ++i) {
    const QPointF c(rng.Range(0, 720), rng.Range(0, 160));
    const double r = rng.Range(1, 2.4);
    p.setBrush(QColor(255, 255, 240, 220));
    p.drawEllipse(c, r, r);
  }
  DrawRidge(p, s, 340, 10, QColor(190, 215, 170), QColor(160, 200, 140), rng);
  DrawGrass(p, QRectF(0, 335, s.width(), 114), QColor(110, 170, 90), rng, 300);
  HeartTree(
      p, QPointF(470, 350), 265, rng,
      {QColor(240, 130, 160), QColor(250, 170, 195), QColor(235, 100, 140), QColor(255, 200, 215)});
  Bench(p, QPointF(330, 350), 150);
  // A lamp post.
  p.setPen(QPen(QColor(80, 80, 90), 4));
  p.drawLine(QPointF(640, 360), QPointF(640, 180));
  p.setPen(Qt::NoPen);
  QRadialGradient lamp(QPointF(640, 170), 60);
  lamp.setColorAt(0, QColor(255, 240, 180, 200));
  lamp.setColorAt(1, QColor(255, 240, 180, 0));
  p.setBrush(lamp);
  p.drawEllipse(QPointF(640, 170), 60, 60);
  p.setBrush(QColor(80, 80, 90));
  p.drawRect(QRectF(628, 158, 24, 4));
  p.setBrush(QColor(255, 245, 200));
  p.drawRect(QRectF(632, 162, 16, 18));
  // Heart petals falling on the bench and the grass.
  for (int i = 0; i < 24; ++i)
    DrawHeart(p, QPointF(rng.Range(250, 650), rng.Range(200, 430)), rng.Range(6, 11),
              QColor(240, 140, 170), rng.Range(-60, 60), false);
}

// Pose chooses both the arm positions and the item drawn in the hands in Lady.
enum class Pose { Parasol, Balloon, Bouquet };

// A standing lady, feet at `feet`, `h` tall.
void Lady(QPainter& p, QPointF feet, double h, const QColor& dress, const QColor& hair, Pose pose) {
  // Every size is proportional to h, measured up from the feet at y. The head centre is 0.87 h up
  // with radius 0.065 h; for h 360, that is 313.2 up with radius 23.4.
  const QColor skin(252, 226, 210);
  const double x = feet.x(), y = feet.y();
  const QPointF head(x, y - h * 0.87);
  const double hr = h * 0.065;
  const QPointF leftShoulder(x - h * 0.07, y - h * 0.76), rightShoulder(x + h * 0.07, y - h * 0.76);
  // Long hair behind.
  QPainterPath back;
  // The back hair is drawn first so the dress, neck and face all cover it.
  back.moveTo(head.x() - hr * 1.1, head.y() - hr * 0.2);
  back.cubicTo(head.x() - hr * 1.6, head.y() + hr * 2.0, head.x() - hr * 1.5, head.y() + hr * 3.3,
               head.x() - hr * 0.9, head.y() + hr * 3.9);
  back.lineTo(head.x() + hr * 0.9, head.y() + hr * 3.9);
  back.cubicTo(head.x() + hr * 1.5, head.y() + hr * 3.3, head.x() + hr * 1.6, head.y() + hr * 2.0,
               head.x() + hr * 1.1, head.y() - hr * 0.2);
  back.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(hair);
  p.drawPath(back);
  // Legs and shoes.
  p.setPen(QPen(skin.darker(105), h * 0.022, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(x - h * 0.04, y - h * 0.15), QPointF(x - h * 0.04, y - h * 0.02));
  p.drawLine(QPointF(x + h * 0.04, y - h * 0.15), QPointF(x + h * 0.04, y - h * 0.02));
  p.setPen(Qt::NoPen);
  p.setBrush(dress.darker(150));
  p.drawEllipse(QPointF(x - h * 0.05, y - h * 0.01), h * 0.03, h * 0.014);
  p.drawEllipse(QPointF(x + h * 0.05, y - h * 0.01), h * 0.03, h * 0.014);
  // Arms (behind the dress at the shoulders).
  p.setPen(QPen(skin, h * 0.024, Qt::SolidLine, Qt::RoundCap));
  QPointF leftHand, rightHand;
  // The arms are drawn before the gown, which covers them at the shoulders. Parasol bends the
  // right arm at an elbow near (x + 0.15 h, y - 0.64 h). Balloon raises the right hand to 0.92 h,
  // above head height. Bouquet brings both forearms in to meet at the middle.
  switch (pose) {
    case Pose::Parasol:
      leftHand = QPointF(x - h * 0.11, y - h * 0.56);
      rightHand = QPointF(x + h * 0.12, y - h * 0.72);
      p.drawLine(leftShoulder, leftHand);
      p.drawLine(rightShoulder, QPointF(x + h * 0.15, y - h * 0.64));
      p.drawLine(QPointF(x + h * 0.15, y - h * 0.64), rightHand);
      break;
    case Pose::Balloon:
      leftHand = QPointF(x - h * 0.1, y - h * 0.55);
      rightHand = QPointF(x + h * 0.2, y - h * 0.92);
      p.drawLine(leftShoulder, leftHand);
      p.drawLine(rightShoulder, rightHand);
      break;
    case Pose::Bouquet:
      leftHand = QPointF(x - h * 0.02, y - h * 0.6);
      rightHand = QPointF(x + h * 0.02, y - h * 0.6);
      p.drawLine(leftShoulder, QPointF(x - h * 0.1, y - h * 0.63));
      p.drawLine(QPointF(x - h * 0.1, y - h * 0.63), leftHand);
      p.drawLine(rightShoulder, QPointF(x + h * 0.1, y - h * 0.63));
      p.drawLine(QPointF(x + h * 0.1, y - h * 0.63), rightHand);
      break;
  }
  // Dress: bodice and a flared skirt with a wavy hem.
  QPainterPath gown;
  gown.moveTo(leftShoulder);
  gown.lineTo(rightShoulder);
  gown.lineTo(x + h * 0.05, y - h * 0.6);
  gown.cubicTo(x + h * 0.12, y - h * 0.45, x + h * 0.2, y - h * 0.3, x + h * 0.22, y - h * 0.15);
  // The hem runs right to left in six scallops, each 0.44 h / 6 ≈ 0.0733 h wide, from x + 0.22 h
  // to x - 0.22 h. Each control point at y - 0.12 h lies below the hem line at y - 0.15 h, so the
  // scallops bulge downward.
  for (int i = 0; i < 6; ++i) {
    const double x0 = x + h * 0.22 - i * h * 0.44 / 6;
    gown.quadTo(x0 - h * 0.037, y - h * 0.12, x0 - h * 0.073, y - h * 0.15);
  }
  gown.cubicTo(x - h * 0.2, y - h * 0.3, x - h * 0.12, y - h * 0.45, x - h * 0.05, y - h * 0.6);
  gown.closeSubpath();
  // The gradient spans the skirt's width and is lightest just left of centre.
  QLinearGradient g(x - h * 0.2, 0, x + h * 0.2, 0);
  g.setColorAt(0, dress.darker(112));
  g.setColorAt(0.45, dress.lighter(115));
  g.setColorAt(1, dress.darker(120));
  p.setPen(QPen(dress.darker(135), h * 0.004));
  p.setBrush(g);
  p.drawPath(gown);
  // A sash at the waist.
  p.setPen(QPen(dress.darker(135), h * 0.012, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(x - h * 0.05, y - h * 0.6), QPointF(x + h * 0.05, y - h * 0.6));
  // Neck, head, fringe and face.
  p.setPen(Qt::NoPen);
  p.setBrush(skin);
  // The neck is drawn before the head ellipse, so the head covers its top.
  p.drawRect(QRectF(x - h * 0.012, head.y() + hr * 0.8, h * 0.024, h * 0.04));
  p.drawEllipse(head, hr, hr * 1.08);
  // The fringe is an arch over the crown of the head, closed by a curve that dips lower on the
  // left. It is drawn after the head so the hair lies over it.
  QPainterPath fringe;
  fringe.moveTo(head.x() - hr * 1.08, head.y() + hr * 0.2);
  fringe.cubicTo(head.x() - hr * 1.2, head.y() - hr * 1.4, head.x() + hr * 1.2, head.y() - hr * 1.4,
                 head.x() + hr * 1.08, head.y() + hr * 0.2);
  fringe.cubicTo(head.x() + hr * 0.6, head.y() - hr * 0.5, head.x() - hr * 0.2, head.y() - hr * 0.2,
                 head.x() - hr * 1.08, head.y() + hr * 0.2);
  p.setBrush(hair);
  p.drawPath(fringe);
  p.setBrush(QColor(70, 50, 50));
  p.drawEllipse(QPointF(head.x() - hr * 0.38, head.y() + hr * 0.2), hr * 0.1, hr * 0.14);
  p.drawEllipse(QPointF(head.x() + hr * 0.38, head.y() + hr * 0.2), hr * 0.1, hr * 0.14);
  p.setBrush(QColor(250, 170, 180, 170));
  p.drawEllipse(QPointF(head.x() - hr * 0.55, head.y() + hr * 0.55), hr * 0.2, hr * 0.12);
  p.drawEllipse(QPointF(head.x() + hr * 0.55, head.y() + hr * 0.55), hr * 0.2, hr * 0.12);
  p.setPen(QPen(QColor(200, 90, 100), hr * 0.08, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // The span runs counter-clockwise from 200° to 340°, the lower part of the ellipse, giving a
  // smile.
  p.drawArc(QRectF(head.x() - hr * 0.22, head.y() + hr * 0.35, hr * 0.44, hr * 0.35), 200 * 16,
            140 * 16);
  // What she holds.
  switch (pose) {
    case Pose::Parasol: {
      // The shaft runs from just below the hand to a top point 0.06 h left of and 0.28 h above it.
      const QPointF top(rightHand.x() - h * 0.06, rightHand.y() - h * 0.28);
      p.setPen(QPen(QColor(120, 90, 80), h * 0.008, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(rightHand.x() + h * 0.01, rightHand.y() + h * 0.04), top);
      // The canopy is drawn in local coordinates centred on the shaft top and turned 12°
      // counter-clockwise on screen. restore removes that transform.
      p.save();
      p.translate(top);
      p.rotate(-12);
      const double R = h * 0.3;
      QPainterPath canopy;
      // The dome spans (-R, 0.35 R) to (R, 0.35 R), then six scallops return along the rim. Each
      // scallop is 2 R / 6 wide, with its control point at 0.2 R, so the rim arches up between the
      // rib ends.
      canopy.moveTo(-R, R * 0.35);
      canopy.cubicTo(-R, -R * 0.45, R, -R * 0.45, R, R * 0.35);
      for (int i = 0; i < 6; ++i) {
        const double x0 = R - i * 2 * R / 6;
        canopy.quadTo(x0 - R / 6, R * 0.2, x0 - 2 * R / 6, R * 0.35);
      }
      QLinearGradient cg(-R, 0, R, 0);
      cg.setColorAt(0, QColor(250, 190, 210));
      cg.setColorAt(0.5, QColor(255, 225, 235));
      cg.setColorAt(1, QColor(240, 160, 190));
      p.setPen(QPen(QColor(220, 130, 160), h * 0.004));
      p.setBrush(cg);
      p.drawPath(canopy);
      // Five ribs run from just below the apex to the rim points between scallops, at x = -2R/3,
      // -R/3, 0, R/3 and 2R/3.
      for (int i = 1; i < 6; ++i)
        p.drawLine(QPointF(0, -R * 0.1), QPointF(-R + i * 2 * R / 6, R * 0.3));
      p.restore();
      break;
    }
    case Pose::Balloon: {
      // The balloon centre is 0.1 h right of and 0.3 h above the hand. The string curves up to
      // 0.08 h below that centre and is drawn before the heart.
      const QPointF balloon(rightHand.x() + h * 0.1, rightHand.y() - h * 0.3);
      QPainterPath string;
      string.moveTo(rightHand);
      string.cubicTo(rightHand + QPointF(h * 0.05, -h * 0.1),
                     balloon + QPointF(-h * 0.05, h * 0.15), balloon + QPointF(0, h * 0.08));
      p.setPen(QPen(QColor(150, 130, 130), h * 0.004));
      p.setBrush(Qt::NoBrush);
      p.drawPath(string);
      DrawHeart(p, balloon, h * 0.2, QColor(235, 70, 100));
      break;
    }
    case Pose::Bouquet: {
      // Three leaves fan out from b at -140°, -90° and -40°. Five roses lie on an arc from -2.6 to
      // -0.4 rad around a point 0.03 h above b, spread 0.045 h across and 0.04 h up. Since every
      // sine there is negative, all five sit above that point.
      const QPointF b(x, y - h * 0.62);
      for (int i = 0; i < 3; ++i)
        DrawLeaf(p, b, -140 + i * 50, h * 0.08, h * 0.03, QColor(90, 150, 80));
      const QColor flowers[] = {QColor(240, 110, 150), QColor(255, 255, 255), QColor(250, 200, 80),
                                QColor(240, 150, 190), QColor(230, 90, 130)};
      for (int i = 0; i < 5; ++i) {
        const double a = -2.6 + i * 0.55;
        DrawRose(
            p, QPointF(b.x() + h * 0.045 * std::cos(a), b.y() - h * 0.03 + h * 0.04 * std::sin(a)),
            h * 0.028, flowers[i], i * 20);
      }
      break;
    }
  }
}

void ParasolLadyScene(QPainter& p, const QSizeF& s) {
  Rng rng(204);
  FillVertical(
      p, QRectF(QPointF(0, 0), s),
      {{0, QColor(236, 246, 232)}, {0.6, QColor(246, 244, 236)}, {1, QColor(214, 234, 200)}});
  DrawBokeh(p, s, rng, 20, {QColor(255, 255, 255), QColor(250, 215, 230)}, 12, 40, 120);
  DrawRidge(p, s, 390, 10, QColor(180, 220, 160), QColor(150, 205, 130), rng);
  for (int i = 0; i < 30; ++i) {
    const QPointF c(rng.Range(10, 710), rng.Range(380, 440));
    // A nonzero i % 3 picks pink, so every third flower (i = 0, 3, …), 10 of the 30, is white.
    DrawPetalFlower(p, c, rng.Range(6, 11), 5,
                    i % 3 ? QColor(250, 180, 205) : QColor(255, 255, 255), QColor(250, 210, 90),
                    rng.Range(0, 70), 0.5);
  }
  Lady(p, QPointF(470, 420), 360, QColor(245, 160, 190), QColor(110, 70, 60), Pose::Parasol);
  FloatingHearts(p, s, rng, 10, {QColor(245, 150, 180), QColor(250, 190, 210)}, 10, 20);
  // Two butterflies.
  for (int i = 0; i < 2; ++i) {
    // Two butterflies sit at (150, 140) and (240, 200). Upper wings go first, then lower wings,
    // then the body on top.
    const QPointF c(150 + i * 90, 140 + i * 60);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 190, 120, 220));
    p.drawEllipse(QPointF(c.x() - 8, c.y() - 5), 9, 7);
    p.drawEllipse(QPointF(c.x() + 8, c.y() - 5), 9, 7);
    p.setBrush(QColor(250, 160, 150, 220));
    p.drawEllipse(QPointF(c.x() - 6, c.y() + 5), 6, 5);
    p.drawEllipse(QPointF(c.x() + 6, c.y() + 5), 6, 5);
    p.setBrush(QColor(90, 70, 60));
    p.drawEllipse(c, 1.6, 7);
  }
}

void BalloonLadyScene(QPainter& p, const QSizeF& s) {
  Rng rng(205);
  FillVertical(
      p, QRectF(QPointF(0, 0), s),
      {{0, QColor(190, 220, 248)}, {0.6, QColor(228, 240, 252)}, {1, QColor(236, 244, 236)}});
  DrawCloud(p, QPointF(140, 90), 180, QColor(255, 255, 255, 220));
  DrawCloud(p, QPointF(620, 70), 140, QColor(255, 255, 255, 200));
  DrawRidge(p, s, 400, 12, QColor(190, 225, 170), QColor(160, 210, 140), rng);
  Lady(p, QPointF(300, 430), 300, QColor(130, 170, 235), QColor(70, 50, 45), Pose::Balloon);
  // More heart balloons drifting up on the right.
  for (int i = 0; i < 6; ++i) {
    // Six balloons climb to the upper right: x steps 38 from 470 and y rises 30 per step from 260,
    // each moved at random. Strings hang from 14 to 55 below the centre. Odd i is pink and even i
    // red.
    const QPointF c(470 + i * 38 + rng.Range(-10, 10), 260 - i * 30 + rng.Range(-20, 20));
    QPainterPath string;
    string.moveTo(c.x(), c.y() + 14);
    string.cubicTo(c.x() - 6, c.y() + 30, c.x() + 6, c.y() + 40, c.x() - 2, c.y() + 55);
    p.setPen(QPen(QColor(150, 130, 130), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawPath(string);
    DrawHeart(p, c, rng.Range(24, 34), i % 2 ? QColor(250, 150, 180) : QColor(240, 90, 120));
  }
}

void BouquetLadyScene(QPainter& p, const QSizeF& s) {
  Rng rng(206);
  FillVertical(
      p, QRectF(QPointF(0, 0), s),
      {{0, QColor(255, 236, 224)}, {0.7, QColor(255, 246, 236)}, {1, QColor(240, 226, 214)}});
  // Blossoming branches across the top.
  QPainterPath branch;
  // Each moveTo starts a separate stroke, so the path holds three unjoined branches.
  branch.moveTo(-10, 40);
  branch.cubicTo(150, 70, 260, 20, 420, 60);
  branch.moveTo(200, 50);
  branch.cubicTo(240, 90, 280, 110, 330, 115);
  branch.moveTo(730, 30);
  branch.cubicTo(640, 60, 560, 40, 500, 90);
  p.setPen(QPen(QColor(130, 95, 80), 4, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(branch);
  for (int i = 0; i < 46; ++i) {
    // pointAtPercent measures along the whole path, so blossoms land on all three branches in
    // proportion to their lengths, then shift up to 8 each way.
    const QPointF at = branch.pointAtPercent(rng.Unit());
    DrawPetalFlower(p, at + QPointF(rng.Range(-8, 8), rng.Range(-8, 8)), rng.Range(7, 12), 5,
                    QColor(250, 195, 210), QColor(235, 120, 150), rng.Range(0, 70), 0.55);
  }
  for (int i = 0; i < 26; ++i) {
    // save, translate and rotate turn each 5 by 3 petal independently, and restore resets the
    // transform before the next one.
    p.save();
    p.translate(rng.Range(0, 720), rng.Range(100, 440));
    p.rotate(rng.Range(0, 360));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 190, 205, 200));
    p.drawEllipse(QPointF(0, 0), 5, 3);
    p.restore();
  }
  // The floor strip runs from 410 to the bottom edge and is drawn before the lady, whose feet at
  // 430 stand on it.
  p.fillRect(QRectF(0, 410, s.width(), 39), QColor(236, 222, 205));
  Lady(p, QPointF(360, 430), 320, QColor(250, 236, 170), QColor(60, 45, 40), Pose::Bouquet);
  DrawHeart(p, QPointF(560, 250), 60, QColor(240, 130, 160));
  DrawHeart(p, QPointF(610, 200), 34, QColor(250, 170, 195));
  DrawHeart(p, QPointF(150, 230), 44, QColor(245, 150, 180));
}

void HeartFlower(QPainter& p, QPointF c, double r, const QColor& colour, double rotation) {
  // Five hearts sit at 72° steps on a circle of radius 0.55 r, each turned by its own angle plus
  // 90 so they turn with their positions, while rotation turns the whole flower. With r 60 and
  // rotation 0, the first heart is at (c.x + 33, c.y), turned 90. The centre disc of radius 0.18 r
  // is drawn last.
  for (int i = 0; i < 5; ++i) {
    const double a = rotation + i * 72.0;
    const double rad = a * kPi / 180;
    DrawHeart(p, QPointF(c.x() + r * 0.55 * std::cos(rad), c.y() + r * 0.55 * std::sin(rad)),
              r * 0.68, colour, a + 90);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 225, 120));
  p.drawEllipse(c, r * 0.18, r * 0.18);
}

void HeartFlowerScene(QPainter& p, const QSizeF& s) {
  Rng rng(207);
  FillVertical(
      p, QRectF(QPointF(0, 0), s),
      {{0, QColor(255, 240, 246)}, {0.7, QColor(250, 232, 240)}, {1, QColor(226, 240, 214)}});
  DrawBokeh(p, s, rng, 24, {QColor(255, 255, 255), QColor(255, 210, 225)}, 10, 40, 110);
  DrawRidge(p, s, 410, 8, QColor(180, 220, 160), QColor(150, 205, 130), rng);
  const struct {
    double x, y, r;
    QColor c;
  } flowers[] = {{120, 250, 60, QColor(235, 80, 120)},  {260, 170, 46, QColor(245, 140, 180)},
                 {400, 240, 70, QColor(225, 60, 95)},   {540, 150, 50, QColor(200, 120, 220)},
                 {640, 270, 56, QColor(245, 120, 160)}, {330, 330, 34, QColor(250, 170, 200)}};
  // The stems and leaves of all flowers are drawn before any head, so no stem or leaf crosses a
  // head. Each stem base is shifted up to 20 along the bottom edge. The two leaves sit 1.5 r and
  // 2.1 r below the head, 16 to either side, tilted -60° and 60°.
  for (const auto& f : flowers) {
    DrawStem(p, QPointF(f.x + rng.Range(-20, 20), 449), QPointF(f.x, f.y), 0.05, 3.5,
             QColor(90, 150, 75));
    DrawHeart(p, QPointF(f.x - 16, f.y + f.r * 1.5), f.r * 0.45, QColor(100, 170, 90), -60, false);
    DrawHeart(p, QPointF(f.x + 16, f.y + f.r * 2.1), f.r * 0.45, QColor(100, 170, 90), 60, false);
  }
  for (const auto& f : flowers) HeartFlower(p, QPointF(f.x, f.y), f.r, f.c, rng.Range(0, 72));
  // Passing a size only 120 tall keeps these hearts in the top 120 rows.
  FloatingHearts(p, QSizeF(s.width(), 120), rng, 12, {QColor(245, 150, 180), QColor(230, 100, 140)},
                 8, 16);
}

void House(QPainter& p, QPointF base, double w, const QColor& wall, const QColor& roof) {
  // The wall is 0.7 w tall. The roof overhangs it by 0.12 w on each side, with its peak 0.5 w
  // above the wall top, and the door is 0.2 w wide and 0.45 of the wall tall. With w 80: the wall
  // is 80 by 56, the roof 99.2 wide and the peak 40 above the wall.
  const double h = w * 0.7;
  p.setPen(QPen(wall.darker(140), 0.8));
  p.setBrush(wall);
  p.drawRect(QRectF(base.x() - w / 2, base.y() - h, w, h));
  QPainterPath top;
  top.moveTo(base.x() - w * 0.62, base.y() - h);
  top.lineTo(base.x(), base.y() - h - w * 0.5);
  top.lineTo(base.x() + w * 0.62, base.y() - h);
  top.closeSubpath();
  p.setPen(QPen(roof.darker(130), 0.8));
  p.setBrush(roof);
  p.drawPath(top);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(150, 100, 80));
  p.drawRoundedRect(QRectF(base.x() - w * 0.1, base.y() - h * 0.45, w * 0.2, h * 0.45), 2, 2);
  DrawHeart(p, QPointF(base.x() - w * 0.28, base.y() - h * 0.62), w * 0.2, QColor(240, 100, 130), 0,
            false);
  DrawHeart(p, QPointF(base.x() + w * 0.28, base.y() - h * 0.62), w * 0.2, QColor(240, 100, 130), 0,
            false);
}

void VillageScene(QPainter& p, const QSizeF& s) {
  Rng rng(208);
  FillVertical(
      p, QRectF(QPointF(0, 0), s),
      {{0, QColor(190, 222, 248)}, {0.6, QColor(236, 244, 250)}, {1, QColor(240, 246, 230)}});
  DrawSun(p, QPointF(90, 70), 26, QColor(255, 220, 130), QColor(255, 240, 200));
  // Three white hearts serve as clouds, sized 60, 52 and 44, with the middle one 30 lower.
  for (int i = 0; i < 3; ++i)
    DrawHeart(p, QPointF(260 + i * 180, 60 + (i % 2) * 30), 60 - i * 8, QColor(255, 255, 255, 220),
              0, false);
  DrawRidge(p, s, 250, 30, QColor(175, 215, 150), QColor(150, 200, 130), rng);
  const struct {
    double x, y, w;
    QColor wall, roof;
  } far[] = {{120, 245, 50, QColor(250, 240, 225), QColor(220, 110, 120)},
             {230, 232, 44, QColor(255, 245, 235), QColor(200, 120, 170)},
             {560, 240, 48, QColor(250, 240, 225), QColor(230, 130, 110)}};
  // The far houses go between the two ridges and the near houses after the second, giving two
  // depths.
  for (const auto& h : far) House(p, QPointF(h.x, h.y), h.w, h.wall, h.roof);
  DrawRidge(p, s, 330, 18, QColor(150, 205, 120), QColor(120, 185, 95), rng);
  const struct {
    double x, y, w;
    QColor wall, roof;
  } near[] = {{330, 335, 80, QColor(255, 246, 236), QColor(225, 95, 115)},
              {470, 345, 70, QColor(250, 238, 220), QColor(210, 120, 170)},
              {640, 330, 76, QColor(255, 246, 236), QColor(235, 120, 100)}};
  for (const auto& h : near) House(p, QPointF(h.x, h.y), h.w, h.wall, h.roof);
  // Trees with heart-shaped crowns.
  const double trees[][2] = {{60, 350}, {170, 360}, {400, 360}, {560, 365}, {700, 350}};
  // Each trunk is 30 tall. Its heart crown is centred 45 above the base, overlapping the trunk
  // top.
  for (const auto& t : trees) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(140, 100, 75));
    p.drawRect(QRectF(t[0] - 3, t[1] - 30, 6, 30));
    DrawHeart(p, QPointF(t[0], t[1] - 45), 46, QColor(100, 175, 90));
  }
  DrawGrass(p, QRectF(0, 380, s.width(), 69), QColor(100, 170, 80), rng, 250);
  for (int i = 0; i < 14; ++i)
    DrawHeart(p, QPointF(rng.Range(0, 720), rng.Range(395, 440)), rng.Range(7, 11),
              QColor(240, 120, 150), 0, false);
}

// A swan facing right whose neck arches to a head at `head`; mirror the painter for the other.
void Swan(QPainter& p) {
  // Body, with the wing raised at the back.
  QPainterPath body;
  // The swan is drawn in local coordinates: the head is near (-14, -103), the chest near (-20, 30)
  // and the tail out at x -190, so it faces +x. The caller places and mirrors it.
  body.moveTo(-20, 30);
  body.cubicTo(-20, 60, -90, 70, -150, 48);
  body.cubicTo(-175, 40, -185, 10, -190, -15);
  body.cubicTo(-160, 0, -140, -30, -110, -20);
  body.cubicTo(-80, -10, -40, 0, -20, 30);
  QLinearGradient g(0, -30, 0, 60);
  g.setColorAt(0, QColor(255, 255, 255));
  g.setColorAt(1, QColor(210, 215, 228));
  // This pen serves the body, wing and feathers. The brush is cleared before the feathers, so they
  // are only stroked.
  p.setPen(QPen(QColor(170, 175, 190), 1));
  p.setBrush(g);
  p.drawPath(body);
  QPainterPath wing;
  wing.moveTo(-40, 20);
  wing.cubicTo(-80, -20, -130, -40, -175, -60);
  wing.cubicTo(-150, -20, -140, 10, -120, 25);
  wing.cubicTo(-90, 35, -60, 35, -40, 20);
  p.setBrush(QColor(245, 246, 252));
  p.drawPath(wing);
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 3; ++i) {
    QPainterPath feather;
    feather.moveTo(-60 - i * 25, 25);
    feather.cubicTo(-80 - i * 25, 5, -100 - i * 20, -10 - i * 10, -130 - i * 15, -20 - i * 12);
    p.drawPath(feather);
  }
  // The neck: half of a heart.
  QPainterPath neck;
  neck.moveTo(-22, 28);
  neck.cubicTo(-40, -10, -95, -40, -85, -110);
  neck.cubicTo(-78, -160, -20, -160, -12, -105);
  // The neck is a 15-wide, round-capped white stroke. A thin grey copy shifted by (6, 2) shades
  // one side.
  p.setPen(QPen(QColor(250, 250, 255), 15, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(neck);
  p.setPen(QPen(QColor(215, 220, 232), 1.2));
  p.drawPath(neck.translated(6, 2));
  // Head, beak and eye.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 250, 255));
  // The head is drawn over the top end of the neck.
  p.drawEllipse(QPointF(-14, -103), 11, 9);
  QPainterPath beak;
  beak.moveTo(-10, -100);
  beak.lineTo(-2, -82);
  beak.lineTo(-16, -95);
  beak.closeSubpath();
  p.setBrush(QColor(240, 140, 60));
  p.drawPath(beak);
  p.setBrush(QColor(40, 40, 40));
  p.drawEllipse(QPointF(-12, -101), 3, 3);
  p.drawEllipse(QPointF(-18, -106), 2, 2);
}

void SwansScene(QPainter& p, const QSizeF& s) {
  Rng rng(209);
  FillVertical(
      p, QRectF(0, 0, s.width(), 260),
      {{0, QColor(246, 210, 226)}, {0.6, QColor(255, 228, 214)}, {1, QColor(255, 240, 220)}});
  // The sky stops at 260, where the water starts, and the water runs to the bottom edge. The swans
  // are drawn after the ripples.
  DrawSun(p, QPointF(360, 235), 40, QColor(255, 200, 160), QColor(255, 225, 200));
  DrawRidge(p, s, 250, 22, QColor(210, 190, 215), QColor(200, 185, 210), rng);
  FillVertical(p, QRectF(0, 260, s.width(), 189),
               {{0, QColor(240, 205, 215)}, {1, QColor(200, 200, 235)}});
  DrawWaterRipples(p, QRectF(0, 265, s.width(), 184), QColor(255, 245, 250), rng, 120);
  const QPointF centre(360, 340);
  // Side 0 draws the swan as it is at centre, and side 1 mirrors it about x 360. The translate(-2,
  // 0) after the scale moves each swan 2 px away from the middle, so the heads end near x 344 and
  // 376, facing each other.
  for (int side = 0; side < 2; ++side) {
    p.save();
    p.translate(centre);
    p.scale(side == 0 ? 1 : -1, 1);
    p.translate(-2, 0);
    Swan(p);
    p.restore();
  }
  // Ripples round the swans and small hearts rising from between them.
  p.setPen(QPen(QColor(255, 255, 255, 180), 1.2));
  p.setBrush(Qt::NoBrush);
  // Three rings are centred at x 360 beneath the swans. Each is 40 wider, 5 taller and 6 lower
  // than the one before.
  for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(360, 392 + i * 6), 190 + i * 40, 12 + i * 5);
  // Six hearts rise from y 200 to 60, shrinking from 20 to 10 and staying within 40 of the middle.
  for (int i = 0; i < 6; ++i)
    DrawHeart(p, QPointF(360 + rng.Range(-40, 40), 200 - i * 28), 20 - i * 2, QColor(240, 120, 150),
              rng.Range(-15, 15));
}

void GreenWreathScene(QPainter& p, const QSizeF& s) {
  Rng rng(210);
  FillVertical(p, QRectF(QPointF(0, 0), s),
               {{0, QColor(226, 244, 226)}, {1, QColor(200, 232, 200)}});
  DrawBokeh(p, s, rng, 30, {QColor(255, 255, 255), QColor(180, 225, 170), QColor(235, 250, 220)}, 8,
            40, 120);
  const QPainterPath heart = HeartPath(QPointF(360, 235), 330);
  // Ninety points are spread along the heart by t. Each gets two leaves of one mixed colour: one
  // set 20–60° off the tangent on one side, the other flipped by 180° and set 20–60° off on the
  // other side, so the wreath is leafy on both sides.
  for (int i = 0; i < 90; ++i) {
    const double t = i / 90.0;
    const QPointF at = heart.pointAtPercent(t);
    const double angle = heart.angleAtPercent(t);
    const QColor leaf = Mix(QColor(80, 160, 80), QColor(150, 210, 110), rng.Unit());
    DrawLeaf(p, at, -angle + rng.Range(-60, -20), rng.Range(22, 32), 11, leaf);
    DrawLeaf(p, at, -angle + rng.Range(20, 60) + 180, rng.Range(18, 28), 10, leaf);
  }
  for (int i = 0; i < 16; ++i) {
    // Sixteen flowers sit at t from 0.02 to 0.9575, turned i * 11 degrees.
    const QPointF at = heart.pointAtPercent(i / 16.0 + 0.02);
    DrawPetalFlower(p, at, 8, 5, QColor(255, 255, 250), QColor(250, 210, 90), i * 11, 0.55);
  }
  // A solid heart fills the middle, and a small translucent white heart up and to its left serves
  // as a highlight.
  DrawHeart(p, QPointF(360, 240), 110, QColor(120, 195, 110));
  DrawHeart(p, QPointF(330, 230), 40, QColor(255, 255, 255, 150), -15, false);
  // Little green hearts drifting about.
  FloatingHearts(p, s, rng, 18, {QColor(110, 190, 100), QColor(160, 220, 130)}, 10, 22);
}

void DarkCyanScene(QPainter& p, const QSizeF& s) {
  Rng rng(211);
  QRadialGradient bg(QPointF(360, 220), 520);
  bg.setColorAt(0, QColor(205, 236, 238));
  bg.setColorAt(1, QColor(120, 180, 192));
  p.fillRect(QRectF(QPointF(0, 0), s), bg);
  DrawBokeh(p, s, rng, 34, {QColor(255, 255, 255), QColor(150, 220, 225), QColor(90, 170, 185)}, 8,
            46, 110);
  // A big heart made of small hearts in cyan and teal.
  const QPainterPath outline = HeartPath(QPointF(360, 225), 300);
  const std::vector<QColor> tones = {QColor(40, 140, 158), QColor(70, 165, 178),
                                     QColor(110, 195, 202), QColor(30, 125, 145),
                                     QColor(150, 215, 220)};
  // 520 candidates fall in a box from x 200 to 520 and y 80 to 380 around the outline. Only those
  // inside are drawn, and only they go on to draw size, tone and tilt. Int(0, 4) covers the five
  // tones.
  for (int i = 0; i < 520; ++i) {
    const QPointF at(rng.Range(200, 520), rng.Range(80, 380));
    if (!outline.contains(at)) continue;
    DrawHeart(p, at, rng.Range(12, 24), WithAlpha(tones[static_cast<size_t>(rng.Int(0, 4))], 170),
              rng.Range(-30, 30));
  }
  // Two rings larger than the filled shape frame it, the outer one fainter and thinner.
  DrawHeartOutline(p, QPointF(360, 225), 340, QColor(255, 255, 255, 180), 2.5);
  DrawHeartOutline(p, QPointF(360, 225), 370, QColor(255, 255, 255, 110), 1.2);
  FloatingHearts(p, s, rng, 16, {QColor(255, 255, 255), QColor(160, 225, 230)}, 8, 18);
}

void RoseHeartScene(QPainter& p, const QSizeF& s) {
  Rng rng(212);
  QRadialGradient bg(QPointF(360, 230), 520);
  bg.setColorAt(0, QColor(255, 240, 240));
  bg.setColorAt(1, QColor(245, 205, 215));
  p.fillRect(QRectF(QPointF(0, 0), s), bg);
  DrawBokeh(p, s, rng, 22, {QColor(255, 255, 255), QColor(255, 200, 215)}, 12, 44, 110);
  DrawHeartOutline(p, QPointF(360, 225), 380, QColor(230, 90, 120, 200), 5);
  DrawHeartOutline(p, QPointF(360, 225), 400, QColor(245, 160, 180, 160), 2);
  // A long-stemmed rose across the heart.
  DrawStem(p, QPointF(240, 400), QPointF(380, 200), 0.05, 5, QColor(80, 140, 70));
  // The leaves are drawn after the stem, and the rose comes last at the stem's upper end.
  DrawLeaf(p, QPointF(300, 310), -170, 70, 26, QColor(75, 140, 70));
  DrawLeaf(p, QPointF(320, 280), -20, 60, 24, QColor(75, 140, 70));
  DrawRose(p, QPointF(385, 190), 80, QColor(210, 35, 60), 15);
  // Petals falling, each a tiny heart.
  for (int i = 0; i < 22; ++i)
    DrawHeart(p, QPointF(rng.Range(40, 690), rng.Range(30, 430)), rng.Range(8, 16),
              QColor(220, 60, 85), rng.Range(-40, 40));
}

void MapleScene(QPainter& p, const QSizeF& s) {
  Rng rng(213);
  FillVertical(
      p, QRectF(QPointF(0, 0), s),
      {{0, QColor(255, 236, 210)}, {0.6, QColor(255, 226, 196)}, {1, QColor(240, 205, 170)}});
  DrawRidge(p, s, 300, 16, QColor(230, 190, 150), QColor(220, 180, 140), rng);
  const QColor reds[] = {QColor(220, 80, 40), QColor(235, 120, 40), QColor(240, 160, 50),
                         QColor(200, 60, 50)};
  // Maple trees: trunks and crowns of leaves.
  const double trees[][3] = {{70, 330, 250}, {200, 310, 200}, {560, 315, 210}, {680, 335, 260}};
  // Each tree row is {x, base y, height}. The trunk is 0.05 h thick and 0.55 h tall, with two
  // thinner branches forking from 0.35 h and 0.4 h up.
  for (const auto& t : trees) {
    p.setPen(QPen(QColor(110, 75, 60), t[2] * 0.05, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(t[0], t[1]), QPointF(t[0], t[1] - t[2] * 0.55));
    p.setPen(QPen(QColor(110, 75, 60), t[2] * 0.02, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(t[0], t[1] - t[2] * 0.35), QPointF(t[0] - t[2] * 0.18, t[1] - t[2] * 0.6));
    p.drawLine(QPointF(t[0], t[1] - t[2] * 0.4), QPointF(t[0] + t[2] * 0.2, t[1] - t[2] * 0.62));
    // Sixty leaves lie in an ellipse of radii 0.32 h by 0.25 h centred 0.7 h above the base.
    // Taking the square root of a unit draw for the distance spreads them evenly over the area
    // instead of bunching them at the centre. For h 250, the centre is 175 up, the radii 80 by
    // 62.5 and the leaves 20 to 30. The reds index 0–3 matches the four entries.
    for (int i = 0; i < 60; ++i) {
      const double a = rng.Range(0, 2 * kPi), d = std::sqrt(rng.Unit());
      const QPointF at(t[0] + std::cos(a) * d * t[2] * 0.32,
                       t[1] - t[2] * 0.7 + std::sin(a) * d * t[2] * 0.25);
      DrawMapleLeaf(p, at, t[2] * rng.Range(0.08, 0.12), reds[rng.Int(0, 3)], rng.Range(-40, 40));
    }
  }
  // A path of leaves and a heart laid out in leaves in the middle.
  FillVertical(p, QRectF(0, 330, s.width(), 119),
               {{0, QColor(235, 190, 140)}, {1, QColor(225, 170, 120)}});
  // The ground fill just above starts at 330 and is painted after the trees, covering any trunk
  // below that line; the tree based at 335 loses its last 5 rows. Seventy leaves are then
  // scattered over the ground.
  for (int i = 0; i < 70; ++i)
    DrawMapleLeaf(p, QPointF(rng.Range(0, 720), rng.Range(335, 445)), rng.Range(10, 16),
                  reds[rng.Int(0, 3)], rng.Range(0, 360));
  // Forty leaves of size 22 outline a heart centred at (380, 190). They alternate two reds and
  // turn from 0 to 351 in 9° steps.
  const QPainterPath heart = HeartPath(QPointF(380, 190), 200);
  for (int i = 0; i < 40; ++i)
    DrawMapleLeaf(p, heart.pointAtPercent(i / 40.0), 22,
                  i % 2 ? QColor(225, 60, 50) : QColor(240, 110, 50), i * 9);
  // Leaves falling.
  for (int i = 0; i < 20; ++i)
    DrawMapleLeaf(p, QPointF(rng.Range(250, 520), rng.Range(20, 320)), rng.Range(10, 15),
                  reds[rng.Int(0, 3)], rng.Range(0, 360));
}

}  // namespace

void AddLovePictures(std::vector<Picture>& out) {
  // Each scene is paired with its wash value; only DarkCyanScene uses 0.4. Files are numbered in
  // array order from bg/love/01.jpg to 13.jpg, so reordering the array renames them.
  const std::pair<SceneFn, double> scenes[] = {
      {MissYouScene, 0.3},     {PathToYouScene, 0.3},   {WaitingScene, 0.3},
      {ParasolLadyScene, 0.3}, {BalloonLadyScene, 0.3}, {BouquetLadyScene, 0.3},
      {HeartFlowerScene, 0.3}, {VillageScene, 0.3},     {SwansScene, 0.3},
      {GreenWreathScene, 0.3}, {DarkCyanScene, 0.4},    {RoseHeartScene, 0.3},
      {MapleScene, 0.3}};
  int n = 1;
  for (const auto& [scene, wash] : scenes)
    out.push_back(
        {QString("bg/love/%1.jpg").arg(n++, 2, 10, QChar('0')), kMainBackgroundSize, scene, wash});
}

}  // namespace assetgen
