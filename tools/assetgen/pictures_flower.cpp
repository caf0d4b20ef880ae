// The flower collection: lilies, dandelions, a single peony, daisies, forget-me-nots, morning
// glories, three kinds of roses and a field of tulips.
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "pictures.h"

namespace assetgen {

namespace {

const QColor kLeafGreen(86, 150, 72);
const QColor kStemGreen(92, 140, 70);

// Every scene takes a painter and a size, paints back to front with a fixed seed of its own (101
// to 110 across the file), and leaves its painter's pen and brush changed.
void LilyScene(QPainter& p, const QSizeF& s) {
  Rng rng(101);
  FillVertical(
      p, QRectF(QPointF(0, 0), s),
      {{0, QColor(252, 246, 232)}, {0.6, QColor(236, 246, 226)}, {1, QColor(214, 236, 204)}});
  DrawBokeh(p, s, rng, 26, {QColor(255, 255, 255), QColor(255, 225, 235), QColor(220, 245, 210)},
            10, 40, 120);
  // Stems and long narrow leaves.
  DrawStem(p, QPointF(560, 449), QPointF(560, 190), 0.06, 6, kStemGreen);
  DrawStem(p, QPointF(170, 449), QPointF(160, 300), -0.08, 5, kStemGreen);
  DrawStem(p, QPointF(330, 449), QPointF(320, 110), 0.05, 4, kStemGreen);
  DrawStem(p, QPointF(560, 330), QPointF(660, 250), 0.1, 4, kStemGreen);
  // Seven leaves climb the tall stem: y runs 440, 408, … 248, the angle alternates between -145
  // and -35 so they fall on opposite sides, and the length shrinks from 90 to 54 going up.
  for (int i = 0; i < 7; ++i) {
    const double y = 440 - i * 32;
    DrawLeaf(p, QPointF(560, y), (i % 2 ? -35 : -145), 90 - i * 6, 16, kLeafGreen);
  }
  for (int i = 0; i < 4; ++i) {
    const double y = 440 - i * 35;
    DrawLeaf(p, QPointF(168, y), (i % 2 ? -30 : -150), 70, 13, kLeafGreen);
  }
  DrawLeaf(p, QPointF(326, 420), -60, 80, 14, kLeafGreen);
  DrawLeaf(p, QPointF(324, 330), -125, 70, 12, kLeafGreen);
  // A closed bud on the middle stem.
  QPainterPath bud = LeafPath(QPointF(320, 150), -92, 80, 30);
  // The gradient runs diagonally across the bud, from its pale tip towards the green base.
  QLinearGradient g(300, 70, 340, 150);
  g.setColorAt(0, QColor(250, 235, 240));
  g.setColorAt(1, QColor(190, 215, 160));
  p.setPen(QPen(QColor(160, 170, 140), 0.8));
  p.setBrush(g);
  p.drawPath(bud);
  // Open flowers.
  DrawLily(p, QPointF(560, 185), 118, QColor(255, 246, 250), QColor(246, 160, 190), -80);
  DrawLily(p, QPointF(665, 245), 62, QColor(255, 250, 250), QColor(240, 170, 195), -40);
  DrawLily(p, QPointF(160, 295), 80, QColor(250, 205, 222), QColor(255, 245, 215), -100);
}

void DandelionScene(QPainter& p, const QSizeF& s) {
  Rng rng(102);
  FillVertical(
      p, QRectF(QPointF(0, 0), s),
      {{0, QColor(150, 200, 240)}, {0.65, QColor(215, 236, 250)}, {1, QColor(235, 245, 230)}});
  DrawCloud(p, QPointF(130, 70), 170, QColor(255, 255, 255, 220));
  DrawCloud(p, QPointF(560, 50), 130, QColor(255, 255, 255, 200));
  DrawRidge(p, s, 370, 18, QColor(170, 215, 140), QColor(120, 180, 100), rng);
  DrawRidge(p, s, 405, 10, QColor(140, 200, 110), QColor(100, 165, 80), rng);
  DrawGrass(p, QRectF(0, 380, s.width(), 69), QColor(90, 160, 70), rng, 380);
  // Each entry is a seed head's centre and radius; each stem starts 10 px right of the head at the
  // bottom edge and ends a tenth of the radius below the head's centre.
  const struct { double x, y, r; } clocks[] = {{185, 175, 70}, {430, 235, 52}, {610, 150, 82}};
  // All stems are drawn in their own loop before any head, so no stem crosses over a neighbouring
  // head.
  for (const auto& c : clocks)
    DrawStem(p, QPointF(c.x + 10, 449), QPointF(c.x, c.y + c.r * 0.1), 0.05, 3,
             QColor(120, 160, 90));
  for (const auto& c : clocks) DrawDandelionClock(p, QPointF(c.x, c.y), c.r, rng);
  // Seeds drifting away on the wind.
  for (int i = 0; i < 18; ++i) {
    // With i from 0 to 17, x spreads from about 260 to 634 while y falls by 5 per seed, so the
    // trail rises to the right; the ±15 and ±60 jitter keeps it loose.
    const double x = 260 + i * 22 + rng.Range(-15, 15);
    const double y = 150 - i * 5 + rng.Range(-60, 60);
    DrawDandelionSeed(p, QPointF(x, y), rng.Range(12, 20), -70 + rng.Range(-30, 30));
  }
  // Yellow flowers in the grass.
  for (int i = 0; i < 7; ++i) {
    // The y range 400 to 440 keeps these small flowers inside the grass band drawn from y = 380.
    const QPointF c(rng.Range(20, 700), rng.Range(400, 440));
    DrawPetalFlower(p, c, rng.Range(8, 12), 22, QColor(250, 210, 50), QColor(230, 170, 30),
                    rng.Range(0, 30), 0.18);
  }
}

void PeonyScene(QPainter& p, const QSizeF& s) {
  Rng rng(103);
  // The radial glow is centred on (470, 190), the same point as the flower centre c below, so the
  // light sits behind the bloom.
  QRadialGradient bg(QPointF(470, 190), 520);
  bg.setColorAt(0, QColor(255, 244, 236));
  bg.setColorAt(1, QColor(246, 222, 214));
  p.fillRect(QRectF(QPointF(0, 0), s), bg);
  DrawBokeh(p, s, rng, 18, {QColor(255, 255, 255), QColor(255, 215, 220)}, 12, 45, 110);
  QPainterPath stem;
  stem.moveTo(200, 449);
  // The single cubic curve ends at (470, 200), just under the flower centre, so the head hides the
  // stem's tip.
  stem.cubicTo(260, 380, 380, 330, 470, 200);
  p.setPen(QPen(kStemGreen, 6, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(stem);
  DrawLeaf(p, QPointF(250, 410), -150, 110, 34, kLeafGreen);
  DrawLeaf(p, QPointF(300, 368), -20, 120, 36, kLeafGreen);
  DrawLeaf(p, QPointF(380, 318), -120, 95, 30, kLeafGreen);
  DrawLeaf(p, QPointF(420, 280), -5, 85, 26, kLeafGreen);
  // A bud on a side stem.
  DrawStem(p, QPointF(330, 350), QPointF(190, 210), -0.12, 4, kStemGreen);
  DrawRoseBud(p, QPointF(190, 196), 24, QColor(235, 120, 150));
  // The flower: three rings of ruffled petals.
  const QPointF c(470, 190);
  // The three rings go largest first (radius 128, 95, 62 with 14, 11 and 9 petals), so each
  // smaller ring paints over the one behind it; the different rotations stagger the petals between
  // rings.
  DrawPetalFlower(p, c, 128, 14, QColor(236, 118, 152), QColor(240, 200, 80), 5, 0.5);
  DrawPetalFlower(p, c, 95, 11, QColor(242, 145, 175), QColor(240, 200, 80), 20, 0.5);
  DrawPetalFlower(p, c, 62, 9, QColor(248, 178, 198), QColor(240, 200, 80), 0, 0.5);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 40; ++i) {
    // Each stamen dot is placed in polar form: an angle up to 6.28 (about a full turn) and a
    // distance up to 22 from the centre. Because the distance is uniform, the dots crowd towards
    // the middle.
    const double a = rng.Range(0, 6.28), d = rng.Range(0, 22);
    p.setBrush(QColor(250, 220, 90));
    p.drawEllipse(QPointF(c.x() + d * std::cos(a), c.y() + d * std::sin(a)), 2.2, 2.2);
  }
}

void DaisyScene(QPainter& p, const QSizeF& s) {
  Rng rng(104);
  FillVertical(
      p, QRectF(QPointF(0, 0), s),
      {{0, QColor(226, 243, 214)}, {0.55, QColor(200, 230, 185)}, {1, QColor(150, 200, 130)}});
  DrawBokeh(p, s, rng, 30, {QColor(255, 255, 255), QColor(190, 230, 160), QColor(230, 250, 200)}, 8,
            36, 120);
  // Vines of leaves along the top.
  for (int i = 0; i < 14; ++i) {
    const double x = i * 55 + 10;
    const double y = 18 + 12 * std::sin(i * 0.9);
    DrawLeaf(p, QPointF(x, y), 60 + rng.Range(-20, 40), 42, 18, QColor(110, 170, 90));
  }
  DrawRidge(p, s, 350, 14, QColor(150, 205, 120), QColor(110, 175, 90), rng);
  DrawGrass(p, QRectF(0, 340, s.width(), 109), QColor(80, 150, 60), rng, 420);
  for (int i = 0; i < 26; ++i) {
    const QPointF c(rng.Range(15, 705), rng.Range(330, 440));
    // The radius grows with depth for a sense of perspective: a daisy at y = 330 gets r = 9, one
    // at y = 440 gets about 22.2.
    const double r = 9 + (c.y() - 330) * 0.12;
    // The stem is 2.5 radii long and ends at the flower centre. Since each daisy's stem and head
    // are drawn together, later daisies can overlap earlier heads.
    DrawStem(p, QPointF(c.x(), c.y() + r * 2.5), c, 0.05, 1.6, kStemGreen);
    DrawPetalFlower(p, c, r, 18, QColor(255, 255, 252), QColor(245, 200, 40), rng.Range(0, 20),
                    0.2);
  }
  // Two big daisies in front.
  DrawStem(p, QPointF(610, 449), QPointF(600, 250), 0.06, 4, kStemGreen);
  DrawPetalFlower(p, QPointF(600, 240), 48, 20, QColor(255, 255, 250), QColor(245, 195, 40), 4,
                  0.2);
  DrawStem(p, QPointF(110, 449), QPointF(120, 280), -0.06, 3.5, kStemGreen);
  DrawPetalFlower(p, QPointF(120, 272), 38, 20, QColor(255, 255, 250), QColor(245, 195, 40), 9,
                  0.2);
}

// Draws one five-petal forget-me-not of radius r: petals on a circle, then a pale disc and a
// yellow dot in the centre. It ends with the pen set to NoPen.
void ForgetMeNot(QPainter& p, QPointF c, double r, const QColor& colour) {
  // The outline width scales with the flower but never drops below 0.4; for r = 8, r * 0.04 is
  // 0.32, so 0.4 is used.
  p.setPen(QPen(colour.darker(125), std::max(0.4, r * 0.04)));
  for (int i = 0; i < 5; ++i) {
    // The petals sit 72 degrees apart, starting at -90 degrees, which points up in screen
    // coordinates where y grows downward.
    const double a = (i * 72 - 90) * 3.14159265 / 180;
    // Petal centres lie 0.55 r from the middle and each petal has radius 0.48 r, so neighbouring
    // petals overlap and the centre stays covered.
    const QPointF pc(c.x() + r * 0.55 * std::cos(a), c.y() + r * 0.55 * std::sin(a));
    QRadialGradient g(pc, r * 0.5);
    g.setColorAt(0, colour.lighter(118));
    g.setColorAt(1, colour);
    p.setBrush(g);
    p.drawEllipse(pc, r * 0.48, r * 0.48);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 240));
  p.drawEllipse(c, r * 0.26, r * 0.26);
  p.setBrush(QColor(250, 205, 60));
  p.drawEllipse(c, r * 0.13, r * 0.13);
}

void ForgetMeNotScene(QPainter& p, const QSizeF& s) {
  Rng rng(105);
  FillVertical(
      p, QRectF(QPointF(0, 0), s),
      {{0, QColor(140, 195, 245)}, {0.7, QColor(205, 230, 252)}, {1, QColor(228, 240, 252)}});
  DrawCloud(p, QPointF(380, 80), 220, QColor(255, 255, 255, 200));
  DrawCloud(p, QPointF(620, 150), 140, QColor(255, 255, 255, 170));
  DrawCloud(p, QPointF(90, 170), 120, QColor(255, 255, 255, 160));
  const struct {
    double x, y, spread;
    int n;
  } clusters[] = {{90, 360, 90, 22}, {640, 330, 90, 24}, {360, 420, 120, 18}, {40, 60, 45, 9}};
  for (const auto& cl : clusters) {
    // Six leaves go in first, 30 px below the cluster centre and spread only half as wide, so they
    // peek out beneath the flowers.
    for (int i = 0; i < 6; ++i)
      DrawLeaf(p, QPointF(cl.x + rng.Range(-cl.spread, cl.spread) * 0.5, cl.y + 30),
               rng.Range(-170, -10), rng.Range(35, 60), 16, QColor(110, 165, 100));
    for (int i = 0; i < cl.n; ++i) {
      // The flowers spread the full width but only 0.6 of it vertically, which makes each cluster
      // a flattened oval.
      const QPointF c(cl.x + rng.Range(-cl.spread, cl.spread),
                      cl.y + rng.Range(-cl.spread, cl.spread) * 0.6);
      const double tone = rng.Range(0, 1);
      // The tone, between 0 and 1, blends the two blues so that no two flowers in a cluster need
      // match.
      ForgetMeNot(p, c, rng.Range(8, 15), Mix(QColor(100, 150, 235), QColor(150, 195, 250), tone));
    }
  }
}

void MorningGloryScene(QPainter& p, const QSizeF& s) {
  Rng rng(106);
  FillVertical(
      p, QRectF(QPointF(0, 0), s),
      {{0, QColor(218, 232, 250)}, {0.5, QColor(230, 236, 252)}, {1, QColor(214, 222, 246)}});
  DrawBokeh(p, s, rng, 24, {QColor(255, 255, 255), QColor(200, 210, 250)}, 10, 40, 120);
  // The vine climbs in a wave across the picture.
  QPainterPath vine;
  // The vine is two cubic segments joined at (380, 300); it starts at x = -10 so the stroke enters
  // from beyond the left edge.
  vine.moveTo(-10, 380);
  vine.cubicTo(150, 250, 250, 450, 380, 300);
  vine.cubicTo(480, 180, 600, 330, 730, 120);
  p.setPen(QPen(QColor(100, 140, 80), 3.5, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(vine);
  QPainterPath tendril;
  // The tendril starts at (380, 300), where the two vine segments meet, so it grows out of that
  // joint.
  tendril.moveTo(380, 300);
  tendril.cubicTo(400, 250, 450, 260, 430, 230);
  p.setPen(QPen(QColor(120, 160, 90), 1.5));
  p.drawPath(tendril);
  // With i from 1 to 13 and t = i / 14, the leaves skip both ends of the vine. Qt's pointAtPercent
  // takes t as a fraction of the path's length, so the leaves are spread evenly along the curve.
  for (int i = 1; i < 14; ++i) {
    const double t = i / 14.0;
    const QPointF at = vine.pointAtPercent(t);
    // The side flips with each leaf, shifting it 14 px left or right and tilting the heart 20
    // degrees either way from 180.
    const double side = (i % 2) ? 1 : -1;
    const QPointF leafC(at.x() + side * 14, at.y() - 20);
    DrawHeart(p, leafC, 36, QColor(110, 170, 90), 180 + side * 20, false);
    p.setPen(QPen(QColor(160, 210, 140), 1));
    // A 24 px pale vertical stroke through the leaf centre serves as the vein.
    p.drawLine(QPointF(leafC.x(), leafC.y() + 12), QPointF(leafC.x(), leafC.y() - 12));
  }
  // These fractions of the vine's length place the six blossoms between the leaves.
  const double spots[] = {0.08, 0.24, 0.4, 0.57, 0.72, 0.9};
  for (int i = 0; i < 6; ++i) {
    const QPointF at = vine.pointAtPercent(spots[i]);
    const QColor colour = (i % 2) ? QColor(150, 140, 232) : QColor(120, 150, 240);
    // Blossoms alternate between 36 px below the vine (odd i) and 38 px above it (even i); the
    // size cycles 38, 44, 50 through i % 3, and the rotation steps by 13 degrees.
    DrawMorningGlory(p, QPointF(at.x() + 10, at.y() + ((i % 2) ? 36 : -38)), 38 + (i % 3) * 6,
                     colour, i * 13);
  }
}

// Draws a spray of three leaves from one point: a central leaf 1.3 r long and two shorter ones at
// ±40 degrees from it.
void RoseLeaves(QPainter& p, QPointF c, double r, double angle) {
  const QColor green(70, 130, 70);
  DrawLeaf(p, c, angle, r * 1.3, r * 0.55, green);
  DrawLeaf(p, c, angle + 40, r * 1.1, r * 0.45, green);
  DrawLeaf(p, c, angle - 40, r * 1.1, r * 0.45, green);
}

void RedRoseScene(QPainter& p, const QSizeF& s) {
  Rng rng(107);
  QRadialGradient bg(QPointF(200, 300), 650);
  bg.setColorAt(0, QColor(255, 238, 238));
  bg.setColorAt(1, QColor(250, 246, 236));
  p.fillRect(QRectF(QPointF(0, 0), s), bg);
  DrawBokeh(p, s, rng, 20, {QColor(255, 220, 220), QColor(255, 255, 255)}, 15, 50, 110);
  // The leaf sprays are drawn before the roses so the blooms cover where the leaves join.
  RoseLeaves(p, QPointF(170, 330), 70, 200);
  RoseLeaves(p, QPointF(260, 360), 60, -20);
  RoseLeaves(p, QPointF(120, 250), 55, -120);
  DrawRose(p, QPointF(150, 320), 85, QColor(205, 40, 60), 10);
  DrawRose(p, QPointF(280, 380), 70, QColor(215, 50, 70), 40);
  DrawRose(p, QPointF(110, 190), 55, QColor(200, 45, 65), 70);
  // Loose petals blown across.
  for (int i = 0; i < 14; ++i) {
    const QPointF c(rng.Range(380, 700), rng.Range(40, 420));
    // Each petal is drawn in its own translated and rotated frame; restore() undoes that frame so
    // the transforms don't pile up from one petal to the next.
    p.save();
    p.translate(c);
    p.rotate(rng.Range(0, 360));
    p.setPen(Qt::NoPen);
    // The gradient radius of 12 matches the largest petal half-width that Range(7, 12) can give.
    QRadialGradient g(QPointF(0, 0), 12);
    g.setColorAt(0, QColor(235, 90, 105));
    g.setColorAt(1, QColor(200, 40, 60));
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), rng.Range(7, 12), rng.Range(5, 8));
    p.restore();
  }
}

void PinkBouquetScene(QPainter& p, const QSizeF& s) {
  Rng rng(108);
  FillVertical(p, QRectF(QPointF(0, 0), s),
               {{0, QColor(246, 236, 250)}, {1, QColor(236, 220, 242)}});
  DrawBokeh(p, s, rng, 24, {QColor(255, 255, 255), QColor(250, 210, 230)}, 12, 44, 120);
  // Stems gathered under a ribbon.
  const QPointF tie(500, 350);
  for (int i = 0; i < 7; ++i) {
    // Stem tops fan out from x = 420 to 588 and cycle through heights 200, 220 and 240, while the
    // bottoms bunch between x = 470 and 530, which makes the bouquet shape.
    const QPointF top(420 + i * 28, 200 + (i % 3) * 20);
    DrawStem(p, QPointF(470 + i * 10, 449), top, 0.0, 3.5, kStemGreen);
  }
  for (int i = 0; i < 6; ++i)
    DrawLeaf(p, QPointF(440 + i * 25, 250), -160 + i * 28, 55, 22, QColor(80, 140, 75));
  const struct {
    double x, y, r;
  } roses[] = {{440, 190, 46}, {520, 170, 52}, {600, 200, 44}, {480, 250, 40}, {565, 262, 42}};
  for (int i = 0; i < 5; ++i)
    DrawRose(p, QPointF(roses[i].x, roses[i].y), roses[i].r,
             i % 2 ? QColor(240, 130, 165) : QColor(232, 110, 150), i * 25);
  DrawRoseBud(p, QPointF(400, 120), 20, QColor(240, 140, 170));
  DrawStem(p, QPointF(440, 300), QPointF(400, 140), 0.05, 2.5, kStemGreen);
  DrawRoseBud(p, QPointF(650, 115), 18, QColor(236, 125, 160));
  DrawStem(p, QPointF(560, 300), QPointF(650, 133), -0.05, 2.5, kStemGreen);
  // The ribbon bow.
  p.setPen(QPen(QColor(200, 90, 140), 1));
  p.setBrush(QColor(245, 170, 200));
  QPainterPath bow;
  bow.moveTo(tie);
  // Each cubic leaves the tie and comes back to it, which makes one closed loop per side; the two
  // loops are the bow.
  bow.cubicTo(tie + QPointF(-60, -40), tie + QPointF(-70, 30), tie);
  bow.cubicTo(tie + QPointF(60, -40), tie + QPointF(70, 30), tie);
  p.drawPath(bow);
  QPainterPath tails;
  tails.moveTo(tie);
  tails.cubicTo(tie + QPointF(-20, 40), tie + QPointF(-50, 60), tie + QPointF(-40, 95));
  // The second moveTo starts a separate subpath, so the two ribbon tails are stroked as distinct
  // lines rather than one joined curve.
  tails.moveTo(tie);
  tails.cubicTo(tie + QPointF(20, 40), tie + QPointF(45, 55), tie + QPointF(55, 90));
  // The tails are open curves, so the brush is cleared and only the thick round-capped pen draws
  // them.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(240, 150, 190), 7, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(tails);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(225, 120, 165));
  p.drawEllipse(tie, 9, 8);
  // A few small roses on the left for balance.
  for (int i = 0; i < 4; ++i) {
    // The small roses sit at x = 70, 130, 190 and 250 and alternate between y = 390 and 350.
    const QPointF c(70 + i * 60, 390 - (i % 2) * 40);
    RoseLeaves(p, c, 22, -90 + i * 20);
    DrawRose(p, c, 24, QColor(245, 165, 190), i * 30);
  }
}

void YellowRoseVaseScene(QPainter& p, const QSizeF& s) {
  Rng rng(109);
  FillVertical(
      p, QRectF(QPointF(0, 0), s),
      {{0, QColor(255, 250, 232)}, {0.75, QColor(250, 240, 214)}, {1, QColor(232, 214, 186)}});
  // The table edge.
  p.fillRect(QRectF(0, 380, s.width(), 69), QColor(230, 205, 170));
  // A 3 px darker strip at y = 378 marks the front edge of the table top, which is filled from y =
  // 380 down.
  p.fillRect(QRectF(0, 378, s.width(), 3), QColor(215, 185, 150));
  // The bokeh gets a size only 360 high, so its spots stay above the table.
  DrawBokeh(p, QSizeF(s.width(), 360), rng, 20, {QColor(255, 255, 255), QColor(255, 235, 180)}, 12,
            48, 110);
  const QPointF vase(560, 300);
  const QPointF heads[] = {{500, 120}, {570, 90}, {640, 130}, {530, 180}, {610, 185}};
  // Every stem starts at the same vase point (560, 300), which lies inside the glass drawn later;
  // the glass is translucent (alpha 110 to 160), so the stems show through it.
  for (const auto& h : heads) DrawStem(p, QPointF(vase.x(), vase.y()), h, 0.04, 3, kStemGreen);
  DrawLeaf(p, QPointF(545, 220), -150, 55, 22, QColor(80, 145, 70));
  DrawLeaf(p, QPointF(585, 225), -30, 55, 22, QColor(80, 145, 70));
  DrawRoseBud(p, heads[0], 28, QColor(250, 215, 70));
  DrawRoseBud(p, heads[1], 32, QColor(252, 225, 90));
  DrawRoseBud(p, heads[2], 28, QColor(255, 250, 235));
  DrawRose(p, heads[3], 30, QColor(250, 205, 60), 20);
  DrawRose(p, heads[4], 28, QColor(255, 245, 225), 50);
  // A glass vase.
  QPainterPath glass;
  // The path runs from the left rim down to a flat base and back up to the right rim, and
  // closeSubpath draws the top edge from (600, 250) to (520, 250).
  glass.moveTo(520, 250);
  glass.cubicTo(490, 300, 500, 370, 525, 385);
  glass.lineTo(595, 385);
  glass.cubicTo(620, 370, 630, 300, 600, 250);
  glass.closeSubpath();
  // The gradient runs horizontally across the vase's width (x from 500 to 625), with a bright band
  // at 0.3 that gives the glass its shine.
  QLinearGradient g(500, 0, 625, 0);
  g.setColorAt(0, QColor(200, 230, 240, 150));
  g.setColorAt(0.3, QColor(255, 255, 255, 110));
  g.setColorAt(1, QColor(170, 205, 225, 160));
  p.setPen(QPen(QColor(150, 190, 210), 1.2));
  p.setBrush(g);
  p.drawPath(glass);
  // Fallen petals on the table and a single rose lying on the left.
  for (int i = 0; i < 9; ++i) {
    p.save();
    p.translate(rng.Range(100, 450), rng.Range(395, 440));
    p.rotate(rng.Range(0, 360));
    p.setPen(Qt::NoPen);
    // Petals 0, 3 and 6 are cream, matching the two cream blooms; the others are yellow.
    p.setBrush(i % 3 ? QColor(250, 210, 80) : QColor(255, 245, 225));
    p.drawEllipse(QPointF(0, 0), 8, 5);
    p.restore();
  }
  DrawStem(p, QPointF(60, 420), QPointF(230, 395), 0.03, 3, kStemGreen);
  DrawLeaf(p, QPointF(140, 410), -120, 40, 16, QColor(80, 145, 70));
  DrawRoseBud(p, QPointF(250, 392), 22, QColor(250, 212, 70));
}

void TulipFieldScene(QPainter& p, const QSizeF& s) {
  Rng rng(110);
  FillVertical(
      p, QRectF(QPointF(0, 0), s),
      {{0, QColor(150, 205, 245)}, {0.55, QColor(220, 240, 250)}, {1, QColor(230, 245, 220)}});
  DrawSun(p, QPointF(620, 70), 28, QColor(255, 225, 120), QColor(255, 245, 200));
  DrawCloud(p, QPointF(180, 70), 160, QColor(255, 255, 255, 220));
  DrawCloud(p, QPointF(420, 110), 110, QColor(255, 255, 255, 190));
  DrawRidge(p, s, 230, 25, QColor(170, 210, 150), QColor(150, 200, 130), rng);
  for (int i = 0; i < 5; ++i)
    DrawRoundTree(p, QPointF(60 + i * 150, 232), 40, QColor(110, 170, 90), QColor(120, 90, 70));
  DrawRidge(p, s, 265, 12, QColor(140, 200, 100), QColor(100, 170, 70), rng);
  // Rows of tulips, smaller towards the horizon.
  const QColor colours[] = {QColor(230, 60, 70), QColor(250, 200, 50), QColor(240, 120, 170),
                            QColor(245, 140, 50), QColor(200, 90, 200)};
  // Rows go from the horizon forward, so nearer and larger rows paint over farther ones.
  for (int row = 0; row < 6; ++row) {
    // The y spacing grows quadratically: row 0 is at 272, row 1 at 300.5, and row 5 at 444.5,
    // which gives the rows perspective.
    const double y = 272 + row * 27 + row * row * 1.5;
    const double h = 11 + row * 6.5;
    // Counts run from 24 down to 9, and heights h from 11 up to 43.5, so nearer rows have fewer,
    // bigger tulips.
    const int count = 24 - row * 3;
    const QColor colour = colours[row % 5];
    for (int i = 0; i < count; ++i) {
      // Each tulip sits in the middle of its slot of width s.width() / count. Odd rows shift half
      // a slot so the rows interleave, and ±6 of jitter breaks up the grid.
      const double x = (i + 0.5 + (row % 2) * 0.5) * s.width() / count + rng.Range(-6, 6);
      const double yy = y + rng.Range(-3, 3);
      const double hh = h * rng.Range(0.9, 1.1);
      // The stem reaches 1.4 flower heights below the head, and its width scales with the head but
      // never drops below 1.
      DrawStem(p, QPointF(x, yy + hh * 1.4), QPointF(x, yy), 0.0, std::max(1.0, hh * 0.09),
               kStemGreen);
      DrawLeaf(p, QPointF(x, yy + hh * 1.3), -50 - rng.Range(0, 30), hh * 0.9, hh * 0.28,
               kLeafGreen);
      DrawLeaf(p, QPointF(x, yy + hh * 1.35), -130 + rng.Range(0, 30), hh * 0.8, hh * 0.26,
               kLeafGreen);
      // Each tulip takes its row colour blended up to 25% towards the next row's colour, which
      // varies the shade within a row.
      DrawTulip(p, QPointF(x, yy), hh, Mix(colour, colours[(row + 1) % 5], rng.Range(0, 0.25)),
                rng.Range(-8, 8));
    }
  }
}

}  // namespace

// Appends one Picture per scene to out, keeping whatever out already holds. The file names are
// numbered in array order: 01 for the lilies up to 10 for the tulips.
void AddFlowerPictures(std::vector<Picture>& out) {
  // Each scene is paired with its wash value: 0.28 for all of them except the tulip field, which
  // gets 0.38.
  const std::pair<SceneFn, double> scenes[] = {
      {LilyScene, 0.28},      {DandelionScene, 0.28},   {PeonyScene, 0.28},
      {DaisyScene, 0.28},     {ForgetMeNotScene, 0.28}, {MorningGloryScene, 0.28},
      {RedRoseScene, 0.28},   {PinkBouquetScene, 0.28}, {YellowRoseVaseScene, 0.28},
      {TulipFieldScene, 0.38}};
  int n = 1;
  for (const auto& [scene, wash] : scenes)
    out.push_back({QString("bg/flower/%1.jpg").arg(n++, 2, 10, QChar('0')), kMainBackgroundSize,
                   scene, wash});
}

}  // namespace assetgen
