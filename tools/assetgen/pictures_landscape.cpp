// The landscape collection: hills and water under the sky, in winter, with a waterfall, under
// the sun and its planets, and at dawn.
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "pictures.h"

namespace assetgen {

namespace {

// Mirrors what `draw` paints above the waterline into the water below it, faintly.
void Reflect(QPainter& p, const QSizeF& s, double waterline, int alpha,
             const std::function<void(QPainter&)>& draw) {
  // The reflection is painted at twice the scene size and later drawn into a rect of size s, so it
  // is scaled down by half. The layer starts fully transparent, so only what draw paints will
  // show.
  QImage layer((s * 2).toSize(), QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  {
    // lp lives only in this inner block. It is destroyed, and painting on layer ends, before layer
    // is drawn onto p below.
    QPainter lp(&layer);
    lp.setRenderHint(QPainter::Antialiasing, true);
    // After scale(2, 2), lp works in scene coordinates. The translate and flip then map a scene y
    // to 2 * waterline - y, mirroring about the waterline: with waterline 300, a pine tip at y 240
    // lands at 360, as far below the line as it was above.
    lp.scale(2, 2);
    lp.translate(0, 2 * waterline);
    lp.scale(1, -1);
    draw(lp);
  }
  p.save();
  // Only the part of the flipped image below the waterline is kept. restore undoes both the clip
  // and the opacity, so later drawing on p is unaffected.
  p.setClipRect(QRectF(0, waterline, s.width(), s.height() - waterline));
  // alpha is on the 0–255 scale. WinterScene's 90 gives an opacity of about 0.35.
  p.setOpacity(alpha / 255.0);
  p.drawImage(QRectF(QPointF(0, 0), s), layer);
  p.restore();
}

// Painting order sets the layering: sky, sun, land, water, the land's reflection, ice, the near
// bank with its pines, and snow over everything.
void WinterScene(QPainter& p, const QSizeF& s) {
  Rng rng(301);
  FillVertical(
      p, QRectF(QPointF(0, 0), s),
      {{0, QColor(178, 205, 235)}, {0.5, QColor(225, 236, 248)}, {1, QColor(240, 244, 250)}});
  DrawSun(p, QPointF(540, 110), 24, QColor(255, 245, 220), QColor(255, 240, 215));
  const double waterline = 300;
  // land builds its own Rng from a fixed seed on every call instead of drawing from rng. The
  // direct call and the call made through Reflect both start from that seed, and rng is left
  // untouched by either.
  auto land = [&](QPainter& q) {
    Rng r2(3011);
    DrawRidge(q, s, 200, 40, QColor(235, 240, 250), QColor(205, 215, 235), r2, 1.5);
    DrawRidge(q, s, 255, 26, QColor(250, 252, 255), QColor(215, 225, 240), r2);
    // Nine pines start at x 30 and are spaced 85 apart, each shifted up to 20 either way. Their
    // bases sit between 8 above the waterline and on it.
    for (int i = 0; i < 9; ++i)
      DrawPine(q, QPointF(30 + i * 85 + r2.Range(-20, 20), waterline - r2.Range(0, 8)),
               r2.Range(40, 70), QColor(70, 110, 100), true);
  };
  land(p);
  // The water is filled after land, so it hides whatever the ridges painted below the waterline
  // before the reflection goes on top.
  FillVertical(p, QRectF(0, waterline, s.width(), s.height() - waterline),
               {{0, QColor(200, 220, 238)}, {1, QColor(225, 236, 248)}});
  Reflect(p, s, waterline, 90, land);
  // Ice: long pale streaks.
  p.setPen(QPen(QColor(255, 255, 255, 200), 1.5, Qt::SolidLine, Qt::RoundCap));
  // Each streak starts at least 6 below the waterline. x may start beyond either edge, so some
  // streaks run in from the sides.
  for (int i = 0; i < 30; ++i) {
    const double y = rng.Range(waterline + 6, 445);
    const double x = rng.Range(-50, 700);
    p.drawLine(QPointF(x, y), QPointF(x + rng.Range(40, 140), y + rng.Range(-3, 3)));
  }
  // Snowy bank in front with two big pines.
  QPainterPath bank;
  // The bank outline is left open. Filling the path closes it from the curve's end at (300, 449)
  // straight back to (0, 449).
  bank.moveTo(0, 449);
  bank.lineTo(0, 390);
  bank.cubicTo(120, 370, 200, 400, 300, 449);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 252, 255));
  p.drawPath(bank);
  DrawPine(p, QPointF(60, 410), 150, QColor(60, 105, 95), true);
  DrawPine(p, QPointF(150, 420), 110, QColor(70, 115, 100), true);
  // Falling snow.
  p.setBrush(QColor(255, 255, 255, 230));
  // The flakes are drawn last, over the bank and pines, and are spread over the full picture
  // height.
  for (int i = 0; i < 160; ++i) {
    const double r = rng.Range(0.8, 2.6);
    p.drawEllipse(QPointF(rng.Range(0, 721), rng.Range(0, 449)), r, r);
  }
}

// Layering: sky, cloud, two ridges, the cliffs and their texture, grass and trees on the cliff
// tops, the falls, then the pool over the falls' foot, with foam and stones on top.
void WaterfallScene(QPainter& p, const QSizeF& s) {
  Rng rng(302);
  FillVertical(
      p, QRectF(QPointF(0, 0), s),
      {{0, QColor(190, 220, 240)}, {0.6, QColor(230, 242, 246)}, {1, QColor(230, 240, 230)}});
  DrawCloud(p, QPointF(120, 60), 150, QColor(255, 255, 255, 200));
  DrawRidge(p, s, 150, 60, QColor(170, 200, 190), QColor(190, 215, 205), rng, 2.0);
  DrawRidge(p, s, 210, 40, QColor(130, 180, 140), QColor(160, 200, 160), rng, 1.6);
  // Two rocky cliffs with the falls between them, their inner edges ragged.
  QPainterPath leftCliff;
  leftCliff.moveTo(0, 449);
  leftCliff.lineTo(0, 200);
  leftCliff.cubicTo(80, 185, 160, 215, 240, 195);
  leftCliff.cubicTo(280, 185, 310, 190, 334, 200);
  // This adds eight zigzag points down the inner edge, 20 apart from y 220 to 360. Odd steps go 10
  // left and even steps 4 right, and every step drifts 1.5 further left. i = 1 gives (322.5, 220)
  // and i = 2 gives (335, 240). The right cliff mirrors this with the signs swapped.
  for (int i = 1; i <= 8; ++i)
    leftCliff.lineTo(334 + ((i % 2) ? -10.0 : 4.0) - i * 1.5, 200 + i * 20);
  // The curve ends on the bottom edge, and filling closes it back to (0, 449).
  leftCliff.cubicTo(280, 380, 200, 410, 150, 449);
  QPainterPath rightCliff;
  rightCliff.moveTo(721, 449);
  rightCliff.lineTo(721, 215);
  rightCliff.cubicTo(640, 190, 560, 215, 480, 195);
  rightCliff.cubicTo(450, 188, 430, 192, 410, 200);
  for (int i = 1; i <= 8; ++i)
    rightCliff.lineTo(410 + ((i % 2) ? 10.0 : -4.0) + i * 1.5, 200 + i * 20);
  rightCliff.cubicTo(470, 380, 540, 410, 590, 449);
  // One vertical gradient from 190 to 449 serves both cliffs, so they shade alike.
  QLinearGradient rock(0, 190, 0, 449);
  rock.setColorAt(0, QColor(150, 145, 130));
  rock.setColorAt(1, QColor(115, 110, 100));
  p.setPen(QPen(QColor(100, 95, 85), 1));
  p.setBrush(rock);
  p.drawPath(leftCliff);
  p.drawPath(rightCliff);
  // Cracks, ledges and moss on the rock.
  for (const QPainterPath* cliff : {&leftCliff, &rightCliff}) {
    p.save();
    p.setClipPath(*cliff);
    for (int i = 0; i < 40; ++i) {
      const QPointF a(rng.Range(0, 721), rng.Range(200, 449));
      p.setPen(QPen(QColor(95, 90, 80, 160), rng.Range(0.8, 2.0), Qt::SolidLine, Qt::RoundCap));
      p.drawLine(a, a + QPointF(rng.Range(-30, 30), rng.Range(5, 25)));
      p.setPen(QPen(QColor(185, 180, 165, 150), 1.2, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(a + QPointF(2, -3), a + QPointF(rng.Range(10, 40), -3));
    }
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 30; ++i) {
      p.setBrush(QColor(110, 160, 90, 120));
      p.drawEllipse(QPointF(rng.Range(0, 721), rng.Range(200, 449)), rng.Range(6, 18),
                    rng.Range(3, 8));
    }
    p.restore();
  }
  // Grass and trees along the tops of the cliffs.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 175, 100));
  for (int i = 0; i < 40; ++i) {
    // The first 20 tufts run from x 0 to 323 along the left cliff top. The other 20 run from 410
    // to 714 along the right cliff top. Each row bobs on its own sine.
    const double x = i < 20 ? i * 17.0 : 410 + (i - 20) * 16.0;
    p.drawEllipse(QPointF(x, i < 20 ? 200 - 8 * std::sin(i * 0.5) : 205 - 6 * std::sin(i * 0.7)),
                  14, 6);
  }
  // Six pines go on the left cliff and six round trees on the right. They are drawn after the
  // tufts, so they stand in front of them.
  for (int i = 0; i < 6; ++i) {
    DrawPine(p, QPointF(20 + i * 50, 205), rng.Range(50, 80), QColor(70, 130, 90), false);
    DrawRoundTree(p, QPointF(470 + i * 45, 210), rng.Range(45, 65), QColor(95, 165, 95),
                  QColor(110, 90, 70));
  }
  // The falling water.
  QLinearGradient fall(330, 0, 415, 0);
  fall.setColorAt(0, QColor(200, 230, 245));
  fall.setColorAt(0.5, QColor(250, 253, 255));
  fall.setColorAt(1, QColor(195, 225, 242));
  p.setBrush(fall);
  QPainterPath water;
  // The falls widen from 84 across at the lip (330–414 at y 198) to 118 across at y 368 (312–430).
  water.moveTo(330, 198);
  water.lineTo(414, 198);
  water.cubicTo(416, 280, 425, 330, 430, 368);
  water.lineTo(312, 368);
  water.cubicTo(318, 330, 328, 280, 330, 198);
  p.setPen(Qt::NoPen);
  p.drawPath(water);
  p.setPen(QPen(QColor(170, 210, 235), 1.2));
  // The streaks start in the upper part of the falls (200–280) and run 30 to 100 down, all within
  // the falls' width.
  for (int i = 0; i < 22; ++i) {
    const double x = rng.Range(334, 410);
    const double y = rng.Range(200, 280);
    p.drawLine(QPointF(x, y), QPointF(x, y + rng.Range(30, 100)));
  }
  // The pool and its foam.
  FillVertical(p, QRectF(0, 360, s.width(), 89),
               {{0, QColor(170, 215, 225)}, {1, QColor(150, 200, 215)}});
  // The pool fill just above spans 360 to 449 and is painted after the falls, hiding their last 8
  // rows. The ripples cover the band from 365 down.
  DrawWaterRipples(p, QRectF(0, 365, s.width(), 84), QColor(240, 250, 255), rng, 70);
  p.setPen(Qt::NoPen);
  // The foam ellipses cluster at the foot of the falls (x 320–425) and straddle the pool's top
  // edge at 360. Each has its own alpha from 150 to 230 and is 0.7 as tall as it is wide.
  for (int i = 0; i < 40; ++i) {
    const double r = rng.Range(5, 14);
    p.setBrush(QColor(255, 255, 255, rng.Int(150, 230)));
    p.drawEllipse(QPointF(rng.Range(320, 425), rng.Range(350, 378)), r, r * 0.7);
  }
  // Stones at the water's edge.
  for (int i = 0; i < 8; ++i) {
    // The stones are scattered across the width in the bottom band, 400 to 440.
    const QPointF c(rng.Range(20, 700), rng.Range(400, 440));
    p.setBrush(QColor(150, 145, 135));
    p.drawEllipse(c, rng.Range(12, 24), rng.Range(6, 10));
  }
}

// The sky is filled first, then stars in the upper part, then the orbits, sun and planets, and
// finally the hills, lake, reflection and ripples below.
void SolarScene(QPainter& p, const QSizeF& s) {
  Rng rng(303);
  FillVertical(
      p, QRectF(QPointF(0, 0), s),
      {{0, QColor(176, 176, 222)}, {0.55, QColor(214, 206, 236)}, {1, QColor(250, 222, 222)}});
  // Stars.
  p.setPen(Qt::NoPen);
  // The stars are confined to the top 250 rows.
  for (int i = 0; i < 90; ++i) {
    const double r = rng.Range(0.6, 1.8);
    p.setBrush(QColor(255, 255, 255, rng.Int(150, 240)));
    p.drawEllipse(QPointF(rng.Range(0, 721), rng.Range(0, 250)), r, r);
  }
  // The sun at the left edge and its planets on their orbits.
  const QPointF sun(-40, 120);
  p.setBrush(Qt::NoBrush);
  // Each orbit is an ellipse whose vertical radius is 0.45 of its horizontal one. All are centred
  // on the sun at (-40, 120), just off the left edge, and the largest, 610, reaches x 570.
  const double orbits[] = {110, 150, 195, 240, 320, 420, 520, 610};
  // The orbits are stroked before the sun, so the sun covers their innermost arcs.
  for (double r : orbits) {
    p.setPen(QPen(QColor(255, 255, 255, 110), 1));
    p.drawEllipse(sun, r, r * 0.45);
  }
  DrawSun(p, sun, 75, QColor(255, 200, 90), QColor(255, 220, 150));
  // angles, planets and orbits are parallel arrays read with the same i. Each holds 8 entries,
  // matching the loop bound.
  const double angles[] = {20, 60, 35, 15, 28, 10, 22, 8};
  const struct {
    double r;
    QColor c;
  } planets[] = {{4, QColor(180, 170, 160)},  {7, QColor(235, 205, 150)},
                 {8, QColor(90, 150, 220)},   {6, QColor(220, 120, 80)},
                 {20, QColor(225, 190, 150)}, {16, QColor(230, 210, 150)},
                 {11, QColor(160, 220, 230)}, {11, QColor(100, 140, 230)}};
  for (int i = 0; i < 8; ++i) {
    const double a = angles[i] * 3.14159265 / 180;
    // A planet sits on its orbit ellipse at the given angle in degrees. For i 0, 20° gives (-40 +
    // 110 * 0.940, 120 + 110 * 0.45 * 0.342) ≈ (63.4, 136.9). A positive sine moves a planet down
    // the screen.
    const QPointF c(sun.x() + orbits[i] * std::cos(a), sun.y() + orbits[i] * 0.45 * std::sin(a));
    const double r = planets[i].r;
    // Qt arcs are measured in sixteenths of a degree, counter-clockwise from three o'clock, so 0
    // to 180 * 16 is the upper half. That is the ring's back, drawn before the planet so the
    // planet covers it. The lower half is drawn after the planet.
    if (i == 5) {  // Saturn's rings behind and in front.
      p.setPen(QPen(QColor(210, 190, 140), 2.5));
      p.setBrush(Qt::NoBrush);
      p.drawArc(QRectF(c.x() - r * 2.1, c.y() - r * 0.6, r * 4.2, r * 1.2), 0, 180 * 16);
    }
    // The gradient's centre is offset up and left, and its radius is 1.4 r. Each planet is
    // therefore light at the upper left and darkens toward the lower right.
    QRadialGradient g(QPointF(c.x() - r * 0.4, c.y() - r * 0.4), r * 1.4);
    g.setColorAt(0, planets[i].c.lighter(135));
    g.setColorAt(1, planets[i].c.darker(125));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    // Three bands sit 0.4 r above the centre, through it and 0.4 r below it, each spanning 1.8 r.
    if (i == 4) {  // Jupiter's bands.
      p.setPen(QPen(QColor(190, 140, 110, 170), 2));
      for (int k = -1; k <= 1; ++k)
        p.drawLine(QPointF(c.x() - r * 0.9, c.y() + k * r * 0.4),
                   QPointF(c.x() + r * 0.9, c.y() + k * r * 0.4));
    }
    if (i == 2) {  // The earth's land.
      p.setBrush(QColor(110, 180, 100));
      p.drawEllipse(QPointF(c.x() - 2, c.y() - 1), 3, 2.5);
    }
    if (i == 5) {
      p.setPen(QPen(QColor(220, 200, 150), 2.5));
      p.setBrush(Qt::NoBrush);
      p.drawArc(QRectF(c.x() - r * 2.1, c.y() - r * 0.6, r * 4.2, r * 1.2), 180 * 16, 180 * 16);
    }
  }
  // Hills and a lake below.
  const double waterline = 350;
  // As in WinterScene, land seeds its own Rng, so the direct call and the call inside Reflect
  // paint the same ridges.
  auto land = [&](QPainter& q) {
    Rng r2(3031);
    DrawRidge(q, s, 290, 30, QColor(160, 150, 200), QColor(180, 170, 210), r2);
    DrawRidge(q, s, 325, 20, QColor(130, 140, 185), QColor(150, 160, 200), r2);
  };
  land(p);
  FillVertical(p, QRectF(0, waterline, s.width(), s.height() - waterline),
               {{0, QColor(200, 195, 230)}, {1, QColor(185, 185, 225)}});
  Reflect(p, s, waterline, 80, land);
  // The ripples start 4 below the waterline and are 95 tall, reaching the bottom edge at 449.
  DrawWaterRipples(p, QRectF(0, waterline + 4, s.width(), 95), QColor(245, 240, 255), rng, 80);
}

// The sky fills only down to the waterline. The water below is filled separately after the land.
void DawnScene(QPainter& p, const QSizeF& s) {
  Rng rng(304);
  const double waterline = 290;
  FillVertical(
      p, QRectF(0, 0, s.width(), waterline),
      {{0, QColor(170, 200, 235)}, {0.55, QColor(250, 215, 200)}, {1, QColor(255, 200, 150)}});
  // Rays and the rising sun.
  p.setPen(Qt::NoPen);
  // Nine thin wedges fan out from the sun's centre at 200° to 340° in 17.5° steps. With y pointing
  // down, these angles point upward. Each wedge is 0.06 rad wide and 700 long, so it runs off the
  // picture. They are drawn before the sun, which covers their common point.
  for (int i = 0; i < 9; ++i) {
    const double a = (200 + i * 17.5) * 3.14159265 / 180;
    QPainterPath ray;
    ray.moveTo(430, 265);
    ray.lineTo(430 + 700 * std::cos(a - 0.03), 265 + 700 * std::sin(a - 0.03));
    ray.lineTo(430 + 700 * std::cos(a + 0.03), 265 + 700 * std::sin(a + 0.03));
    ray.closeSubpath();
    p.setBrush(QColor(255, 240, 200, 70));
    p.drawPath(ray);
  }
  DrawSun(p, QPointF(430, 265), 46, QColor(255, 185, 90), QColor(255, 210, 150));
  auto land = [&](QPainter& q) {
    Rng r2(3041);
    DrawRidge(q, s, 255, 30, QColor(190, 160, 190), QColor(200, 170, 190), r2);
    DrawRidge(q, s, 280, 18, QColor(150, 130, 170), QColor(160, 140, 175), r2);
  };
  land(p);
  FillVertical(p, QRectF(0, waterline, s.width(), s.height() - waterline),
               {{0, QColor(250, 205, 180)}, {1, QColor(190, 190, 225)}});
  Reflect(p, s, waterline, 80, land);
  // The sun's path on the water.
  for (int i = 0; i < 30; ++i) {
    // Thirty strokes, 5 apart, run from 4 below the waterline to 149 below it. They widen by 3 per
    // row from about 20 and fade from alpha 200 to 55. Each is centred under the sun at x 430 with
    // its ends moved up to 5 at random.
    const double y = waterline + 4 + i * 5;
    const double w = 20 + i * 3 + rng.Range(-6, 6);
    p.setPen(QPen(QColor(255, 235, 190, 200 - i * 5), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(430 - w / 2 + rng.Range(-5, 5), y),
               QPointF(430 + w / 2 + rng.Range(-5, 5), y));
  }
  DrawWaterRipples(p, QRectF(0, waterline + 4, s.width(), 150), QColor(255, 240, 230), rng, 60);
  // Birds.
  p.setPen(QPen(QColor(110, 90, 110), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Five birds sit roughly 32 apart from x 230, within 25 above or below y 120.
  for (int i = 0; i < 5; ++i) {
    const QPointF c(230 + i * 32 + rng.Range(-10, 10), 120 + rng.Range(-25, 25));
    const double w = rng.Range(7, 11);
    QPainterPath bird;
    // Each bird is two quadratic curves that meet at c, with wing tips 0.3 w above it, forming a
    // shallow V.
    bird.moveTo(c.x() - w, c.y() - w * 0.3);
    bird.quadTo(c.x() - w * 0.5, c.y() - w * 0.6, c.x(), c.y());
    bird.quadTo(c.x() + w * 0.5, c.y() - w * 0.6, c.x() + w, c.y() - w * 0.3);
    p.drawPath(bird);
  }
  // Reeds in the front corners.
  for (int i = 0; i < 26; ++i) {
    // The first 13 reeds stand in the left corner (x 0–120) and the other 13 in the right (x
    // 610–721). All grow from the bottom edge, 60 to 140 tall, with a random bend.
    const bool left = i < 13;
    const double x = left ? rng.Range(0, 120) : rng.Range(610, 721);
    const double h = rng.Range(60, 140);
    QPainterPath reed;
    reed.moveTo(x, 449);
    reed.quadTo(x + rng.Range(-10, 10), 449 - h * 0.6, x + rng.Range(-15, 15), 449 - h);
    p.setPen(QPen(QColor(120, 110, 90), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(reed);
    // Every third reed (i = 0, 3, …, 24, nine in all) gets a seed head placed 92% of the way along
    // its curve.
    if (i % 3 == 0) {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(140, 100, 70));
      const QPointF top = reed.pointAtPercent(0.92);
      p.drawEllipse(top, 3, 9);
    }
  }
}

}  // namespace

// Pictures are numbered from 1 in array order and zero-padded to two digits, giving
// bg/hill&water/01.jpg to 04.jpg. Reordering the array renames the files.
void AddLandscapePictures(std::vector<Picture>& out) {
  const SceneFn scenes[] = {WinterScene, WaterfallScene, SolarScene, DawnScene};
  int n = 1;
  for (const auto& scene : scenes)
    out.push_back({QString("bg/hill&water/%1.jpg").arg(n++, 2, 10, QChar('0')), kMainBackgroundSize,
                   scene, 0.25});
}

}  // namespace assetgen
