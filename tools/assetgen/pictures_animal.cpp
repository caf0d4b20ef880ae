// The animal collection: galloping horses, a duck with red ears, a phoenix, insects on leaves,
// a crane in the water and an eagle with spread wings.
#include <QLinearGradient>
#include <QPolygonF>
#include <QRadialGradient>
#include <cmath>

#include "pictures.h"

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Converts an angle in degrees to a unit vector. Painter y grows downwards, so 90 points down and
// -90 points up: Unit(-90) is about (0, -1), which is why upward petals and fans use negative
// angles.
QPointF Unit(double deg) { return {std::cos(deg * kPi / 180), std::sin(deg * kPi / 180)}; }

// A limb of two tapering segments with a hoof or foot at the end.
void Limb(QPainter& p, QPointF top, QPointF joint, QPointF end, double w0, double w1, double w2,
          const QColor& colour, const QColor& foot) {
  // Draws one tapering piece as a quadrilateral offset by half the width on each side of the
  // centre line, plus a round cap at b so the next piece joins without a notch. Example: a=(0,0),
  // b=(0,10), wa=20, wb=10 gives the normal n=(-1,0) and the corners (-10,0), (-5,10), (5,10),
  // (10,0).
  auto segment = [&](QPointF a, QPointF b, double wa, double wb) {
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    // A zero-length piece has no direction, so no normal can be formed and nothing is drawn.
    if (len <= 0) return;
    const QPointF n(-d.y() / len, d.x() / len);
    QPolygonF poly;
    poly << a + n * (wa / 2) << b + n * (wb / 2) << b - n * (wb / 2) << a - n * (wa / 2);
    p.drawPolygon(poly);
    p.drawEllipse(b, wb / 2, wb / 2);
  };
  // With no pen, the cap circles and the quadrilaterals merge into one silhouette with no seams.
  // The pen and brush set here are left on the painter for the caller.
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  // A round cap at the top joint lets the limb blend into the body it is tucked under.
  p.drawEllipse(top, w0 / 2, w0 / 2);
  segment(top, joint, w0, w1);
  segment(joint, end, w1, w2);
  // A default-constructed, invalid colour skips the hoof. Every call in this file passes a valid
  // hoof colour.
  if (foot.isValid()) {
    // The hoof is aimed along the lower segment, from the joint to the end.
    const QPointF d = end - joint;
    const double len = std::hypot(d.x(), d.y());
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    QPolygonF hoof;
    // The hoof flares away from the leg. With w2=8 it is 9.6 wide where it meets the leg, 12 wide
    // at the far edge, and 8.8 long.
    hoof << end + n * (w2 * 0.6) << end + u * (w2 * 1.1) + n * (w2 * 0.75)
         << end + u * (w2 * 1.1) - n * (w2 * 0.75) << end - n * (w2 * 0.6);
    p.setBrush(foot);
    p.drawPolygon(hoof);
  }
}

struct HorseLook {
  // The coat colour also sets the far-leg shade, the outline and the body gradient.
  QColor coat, mane;
  bool gathered;  // legs drawn in under the body instead of stretched out
};

// A galloping horse facing right, its body centred on the origin, about 330 wide.
void Horse(QPainter& p, const HorseLook& look) {
  const QColor coat = look.coat;
  // darker(125) divides the brightness by 1.25. This shade makes the far legs recede behind the
  // near ones, which use the plain coat.
  const QColor far = coat.darker(125);
  const QColor hoof(70, 60, 55);
  // The legs on the far side first.
  if (look.gathered) {
    // The layers are painted in order: far legs, tail, body, mane, then near legs. The body
    // therefore covers the tops of the far legs, and the near legs sit over it.
    Limb(p, {45, 22}, {52, 68}, {58, 110}, 20, 11, 8, far, hoof);
    Limb(p, {-75, 15}, {-95, 62}, {-82, 106}, 26, 12, 8, far, hoof);
  } else {
    Limb(p, {45, 25}, {80, 62}, {96, 98}, 20, 11, 8, far, hoof);
    Limb(p, {-68, 20}, {-82, 62}, {-118, 90}, 26, 12, 8, far, hoof);
  }
  // Tail.
  QPainterPath tail;
  tail.moveTo(-95, -22);
  // The gathered pose lets the tail hang lower and closer, ending at (-150, 40). The stretched
  // pose streams it out to (-170, 10).
  tail.cubicTo(-130, -30, -150, -5, look.gathered ? -150 : -170, look.gathered ? 40 : 10);
  p.setBrush(Qt::NoBrush);
  // Five strokes of one curve, shifted from -6 to +6 in steps of 3, read as strands. Each stroke
  // moves 10% further towards the coat colour and gets thinner. The last one, i=4, is 3.4 wide,
  // 40% coat, and shifted down by 6.
  for (int i = 0; i < 5; ++i) {
    p.setPen(QPen(Mix(look.mane, coat, i * 0.1), 9 - i * 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(tail.translated(0, i * 3.0 - 6));
  }
  // Body and neck.
  QPainterPath body;
  // The five cubics return to the start point (88,0), so the body path is closed without
  // closeSubpath.
  body.moveTo(88, 0);
  body.cubicTo(92, 35, 60, 45, 20, 42);
  body.cubicTo(-20, 45, -60, 42, -85, 28);
  body.cubicTo(-110, 12, -108, -28, -82, -36);
  body.cubicTo(-40, -42, 30, -40, 58, -32);
  body.cubicTo(75, -28, 86, -15, 88, 0);
  QPainterPath neck;
  neck.moveTo(48, -34);
  neck.cubicTo(62, -72, 88, -98, 116, -104);
  neck.lineTo(134, -90);
  neck.cubicTo(118, -62, 104, -22, 90, 8);
  neck.closeSubpath();
  QPainterPath head;
  head.moveTo(110, -108);
  head.cubicTo(128, -116, 150, -100, 170, -76);
  head.cubicTo(176, -68, 168, -58, 158, -60);
  head.cubicTo(146, -66, 132, -76, 120, -80);
  head.closeSubpath();
  // Uniting the three paths gives one outline. The pen then traces a single contour, with no lines
  // inside where the neck overlaps the body.
  QPainterPath horse = body.united(neck).united(head);
  // The gradient runs from the top of the head (y=-110) to the belly (y=45): lighter above, darker
  // below.
  QLinearGradient g(0, -110, 0, 45);
  g.setColorAt(0, coat.lighter(118));
  g.setColorAt(1, coat.darker(112));
  // This pen and the gradient brush are still set when the ear is drawn, so the ear shares the
  // outline and shading.
  p.setPen(QPen(coat.darker(150), 1));
  p.setBrush(g);
  p.drawPath(horse);
  // Ears, eye, nostril.
  QPolygonF ear;
  ear << QPointF(112, -104) << QPointF(110, -124) << QPointF(122, -108);
  p.drawPolygon(ear);
  // Eye and nostril are drawn with no outline.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 30, 30));
  p.drawEllipse(QPointF(134, -93), 3, 2.6);
  p.drawEllipse(QPointF(164, -70), 2, 1.6);
  // Mane.
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 10; ++i) {
    // The ten roots are spaced evenly from (50,-36) to (112,-104) along the crest of the neck.
    // Dividing by 9 makes i=0 and i=9 land exactly on the two ends. Each lock curls back and down
    // from its root.
    const double t = i / 9.0;
    const QPointF root(50 + t * 62, -36 - t * 68);
    QPainterPath lock;
    lock.moveTo(root);
    lock.quadTo(root + QPointF(-14, -4), root + QPointF(-24, 8));
    p.setPen(QPen(look.mane, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(lock);
  }
  // The near legs.
  if (look.gathered) {
    // The near legs use the full coat colour. In the stretched pose the forelegs reach to x=140
    // and the hind legs to x=-158, which gives the flying gallop.
    Limb(p, {60, 20}, {84, 56}, {64, 92}, 22, 12, 8, coat, hoof);
    Limb(p, {-62, 18}, {-42, 58}, {-22, 96}, 30, 13, 8, coat, hoof);
  } else {
    Limb(p, {60, 20}, {98, 40}, {140, 30}, 22, 12, 8, coat, hoof);
    Limb(p, {-75, 15}, {-108, 48}, {-158, 60}, 30, 13, 8, coat, hoof);
  }
}

// The positions are fixed for the 721 x 449 main picture. The grass band starts at 320 and is 129
// tall, so it ends exactly at 449. The far, rougher ridge is drawn before the nearer, flatter one.
// Both ridges and the grass draw from rng, so whatever the caller draws afterwards depends on this
// sequence.
void GrasslandBackdrop(QPainter& p, const QSizeF& s, Rng& rng, const QColor& skyTop) {
  FillVertical(p, QRectF(QPointF(0, 0), s),
               {{0, skyTop}, {0.6, QColor(236, 242, 246)}, {1, QColor(220, 236, 200)}});
  DrawCloud(p, QPointF(150, 70), 170, QColor(255, 255, 255, 210));
  DrawCloud(p, QPointF(600, 50), 120, QColor(255, 255, 255, 190));
  DrawRidge(p, s, 250, 35, QColor(190, 205, 220), QColor(205, 220, 225), rng, 1.6);
  DrawRidge(p, s, 300, 15, QColor(185, 220, 150), QColor(160, 205, 125), rng);
  DrawGrass(p, QRectF(0, 320, s.width(), 129), QColor(110, 170, 80), rng, 350);
}

void HorseScene(QPainter& p, const QSizeF& s) {
  // Each scene has its own fixed seed (401 to 408). Every run therefore draws the same picture,
  // and changing one scene does not disturb the others.
  Rng rng(401);
  GrasslandBackdrop(p, s, rng, QColor(175, 210, 240));
  // Dust behind the hooves.
  p.setPen(Qt::NoPen);
  // The dust is drawn before the horse so the horse overlaps it. It is spread over x 120 to 300,
  // behind a horse that faces right.
  for (int i = 0; i < 14; ++i) {
    p.setBrush(QColor(230, 215, 190, 120));
    p.drawEllipse(QPointF(rng.Range(120, 300), rng.Range(380, 420)), rng.Range(10, 26),
                  rng.Range(5, 12));
  }
  // Horse draws around the origin at about 330 wide. Scaling by 1.35 makes it about 445 wide,
  // centred at (390,270). restore also discards the pen and brush that Horse leaves set.
  p.save();
  p.translate(390, 270);
  p.scale(1.35, 1.35);
  Horse(p, {QColor(165, 105, 65), QColor(70, 45, 35), false});
  p.restore();
}

void TwoHorsesScene(QPainter& p, const QSizeF& s) {
  Rng rng(402);
  GrasslandBackdrop(p, s, rng, QColor(200, 215, 240));
  // Twenty five-petal flowers alternate white and yellow by index parity. Their rotation only
  // needs 0 to 72 degrees, because five petals repeat every 72 degrees.
  for (int i = 0; i < 20; ++i)
    DrawPetalFlower(p, QPointF(rng.Range(0, 720), rng.Range(360, 440)), rng.Range(5, 8), 5,
                    i % 2 ? QColor(255, 255, 255) : QColor(250, 220, 90), QColor(240, 170, 60),
                    rng.Range(0, 72), 0.5);
  // The dark, gathered horse is drawn first and smaller, so the larger white horse in front
  // overlaps it where they meet.
  p.save();
  p.translate(250, 250);
  p.scale(0.95, 0.95);
  Horse(p, {QColor(120, 80, 60), QColor(50, 35, 30), true});
  p.restore();
  p.save();
  p.translate(470, 285);
  p.scale(1.15, 1.15);
  Horse(p, {QColor(245, 243, 238), QColor(200, 195, 190), false});
  p.restore();
}

// The lotus leaf is a flat ellipse, r by 0.38 r, with a thin wedge removed from its centre to the
// right edge. The wedge reaches 1.1 r so the cut goes through the rim. For r=70 its far corners
// are (77,-3.5) and (77,7) from the centre.
void LotusLeaf(QPainter& p, QPointF c, double r) {
  QPainterPath leaf;
  leaf.addEllipse(c, r, r * 0.38);
  QPainterPath notch;
  notch.moveTo(c);
  notch.lineTo(c + QPointF(r * 1.1, -r * 0.05));
  notch.lineTo(c + QPointF(r * 1.1, r * 0.1));
  notch.closeSubpath();
  QRadialGradient g(c, r);
  g.setColorAt(0, QColor(150, 200, 110));
  g.setColorAt(1, QColor(90, 160, 80));
  p.setPen(QPen(QColor(80, 140, 70), 1));
  p.setBrush(g);
  p.drawPath(leaf.subtracted(notch));
}

void Lotus(QPainter& p, QPointF c, double r) {
  const QColor pink(245, 160, 190);
  for (int i = 0; i < 7; ++i) {
    // Seven petals fan out at -168 to -12 degrees in steps of 26, centred straight up. The middle
    // petal is 1.05 r long. The others shorten by 0.05 r per step from the middle, so i=0 is 0.80
    // r. They are painted from left to right, so each petal overlaps the one on its left.
    const double a = -90 + (i - 3) * 26;
    QPainterPath petal =
        LeafPath(c, a, r * (i == 3 ? 1.05 : 0.95 - std::abs(i - 3) * 0.05), r * 0.42);
    // The gradient runs along the petal's own direction: pale at the base, pink at the tip.
    QLinearGradient g(c, c + Unit(a) * r);
    g.setColorAt(0, QColor(255, 240, 245));
    g.setColorAt(1, pink);
    p.setPen(QPen(pink.darker(130), 0.8));
    p.setBrush(g);
    p.drawPath(petal);
  }
}

void DuckScene(QPainter& p, const QSizeF& s) {
  Rng rng(403);
  // The sky fills the top 150 rows. The ridge is given a size only 150 tall, so its fill ends at
  // the waterline instead of the picture bottom. The water fills the rest, from 150 to 449.
  FillVertical(p, QRectF(0, 0, s.width(), 150),
               {{0, QColor(200, 225, 240)}, {1, QColor(225, 238, 240)}});
  DrawRidge(p, QSizeF(s.width(), 150), 120, 20, QColor(160, 200, 160), QColor(150, 195, 150), rng);
  FillVertical(p, QRectF(0, 150, s.width(), 299),
               {{0, QColor(190, 225, 230)}, {1, QColor(160, 205, 220)}});
  DrawWaterRipples(p, QRectF(0, 155, s.width(), 294), QColor(235, 248, 252), rng, 110);
  LotusLeaf(p, QPointF(110, 230), 70);
  LotusLeaf(p, QPointF(620, 200), 60);
  LotusLeaf(p, QPointF(640, 390), 80);
  LotusLeaf(p, QPointF(80, 400), 60);
  // The stem is drawn before the lotus, and it ends at y=120 inside the flower centred at y=125,
  // so the flower hides the stem's tip.
  DrawStem(p, QPointF(600, 205), QPointF(590, 120), 0.05, 3, QColor(100, 150, 80));
  Lotus(p, QPointF(590, 125), 40);
  // The duck, facing left, with a red patch at the ear.
  p.save();
  // The duck is drawn in its own frame, 1.6 times larger, centred at (360,300). It faces left: the
  // head is at negative x and the tail tip points up to (110,-35).
  p.translate(360, 300);
  p.scale(1.6, 1.6);
  QPainterPath body;
  body.moveTo(-60, 0);
  body.cubicTo(-60, 30, 40, 35, 75, 10);
  body.cubicTo(90, 0, 100, -20, 110, -35);
  body.cubicTo(80, -25, 50, -35, 20, -30);
  body.cubicTo(-20, -25, -55, -25, -60, 0);
  QLinearGradient bg(0, -35, 0, 30);
  bg.setColorAt(0, QColor(180, 150, 120));
  bg.setColorAt(1, QColor(130, 100, 80));
  p.setPen(QPen(QColor(100, 80, 60), 0.8));
  p.setBrush(bg);
  p.drawPath(body);
  QPainterPath wing;
  wing.moveTo(-15, -22);
  wing.cubicTo(20, -35, 70, -25, 95, -22);
  wing.cubicTo(60, 0, 20, 10, -15, -22);
  p.setBrush(QColor(110, 85, 70));
  p.drawPath(wing);
  p.setPen(QPen(QColor(80, 120, 200), 3, Qt::SolidLine, Qt::RoundCap));
  // A blue stripe across the wing.
  p.drawLine(QPointF(30, -18), QPointF(60, -16));
  // Neck and head.
  p.setPen(QPen(QColor(60, 110, 80), 0.8));
  QLinearGradient hg(-60, -80, -30, -20);
  hg.setColorAt(0, QColor(60, 130, 90));
  hg.setColorAt(1, QColor(40, 90, 70));
  p.setBrush(hg);
  QPainterPath neck;
  neck.moveTo(-50, -10);
  neck.cubicTo(-55, -40, -45, -50, -40, -60);
  neck.lineTo(-20, -55);
  neck.cubicTo(-25, -40, -28, -25, -20, -18);
  neck.closeSubpath();
  p.drawPath(neck);
  // The head uses the neck's pen and gradient, so the two read as one.
  p.drawEllipse(QPointF(-38, -68), 19, 16);
  p.setPen(QPen(QColor(250, 250, 250), 2.5));
  // The angles are in sixteenths of a degree, counted anticlockwise from three o'clock. The 200 to
  // 340 degree span is the lower arc of the small rectangle, which draws a white ring at the base
  // of the neck.
  p.drawArc(QRectF(-52, -38, 30, 12), 200 * 16, 140 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(225, 50, 45));
  // A red patch at the ear, then the eye with a small white highlight nudged up and to the right.
  p.drawEllipse(QPointF(-30, -64), 7, 5);
  p.setBrush(QColor(20, 20, 20));
  p.drawEllipse(QPointF(-43, -72), 2.6, 2.6);
  p.setBrush(QColor(255, 255, 255));
  p.drawEllipse(QPointF(-42.2, -72.8), 0.9, 0.9);
  QPainterPath bill;
  bill.moveTo(-54, -72);
  bill.cubicTo(-66, -74, -76, -68, -78, -62);
  bill.cubicTo(-70, -60, -60, -62, -52, -63);
  bill.closeSubpath();
  p.setBrush(QColor(240, 190, 60));
  p.drawPath(bill);
  // Restoring here lets the rings below use plain scene coordinates, without the duck's scale.
  p.restore();
  // Rings on the water round the duck.
  p.setPen(QPen(QColor(255, 255, 255, 170), 1.2));
  p.setBrush(Qt::NoBrush);
  // Three flat rings, each 30 wider, 5 taller and 4 lower than the last. The outermost, i=2, is
  // centred at (390,343) with radii 210 by 24.
  for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(390, 335 + i * 4), 150 + i * 30, 14 + i * 5);
}

void PhoenixScene(QPainter& p, const QSizeF& s) {
  Rng rng(404);
  // The farthest corner, (0,449), is about 454 from the centre, which is inside the 520 radius. So
  // no part of the picture reaches the outer colour at full strength.
  QRadialGradient bg(QPointF(380, 200), 520);
  bg.setColorAt(0, QColor(255, 246, 226));
  bg.setColorAt(1, QColor(250, 222, 200));
  p.fillRect(QRectF(QPointF(0, 0), s), bg);
  // Auspicious clouds: curls.
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 7; ++i) {
    const QPointF c(rng.Range(40, 680), rng.Range(40, 420));
    const double r = rng.Range(14, 26);
    p.setPen(QPen(QColor(240, 200, 170, 200), 3, Qt::SolidLine, Qt::RoundCap));
    QPainterPath curl;
    // The spiral turns 540 degrees, one and a half turns, while its radius shrinks from r to 0.3
    // r. At k=0 it starts at c+(r,0), which is where the straight tail line begins.
    for (int k = 0; k <= 60; ++k) {
      const double t = k / 60.0;
      const QPointF pt = c + Unit(t * 540) * (r * (1 - t * 0.7));
      if (k == 0)
        curl.moveTo(pt);
      else
        curl.lineTo(pt);
    }
    p.drawPath(curl);
    p.drawLine(c + QPointF(r, 0), c + QPointF(r * 3, 0));
  }
  // Tail plumes sweeping down to the lower left, each ending in an eye.
  const QColor plume[] = {QColor(230, 80, 60), QColor(245, 150, 50), QColor(240, 110, 70),
                          QColor(250, 190, 70), QColor(225, 70, 90)};
  for (int i = 0; i < 5; ++i) {
    QPainterPath feather;
    feather.moveTo(340, 240);
    // The plume ends run from (90,330) through (145,365), (200,400), (255,315) to (310,350). The
    // (i % 3) term staggers them so they do not line up. The pen thins from 7 to 4.6.
    const QPointF end(90 + i * 55, 330 + (i % 3) * 40 - i * 5);
    feather.cubicTo(300, 300 + i * 10, 200 - i * 10, 250 + i * 25, end.x(), end.y());
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(plume[i], 7 - i * 0.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(feather);
    p.setPen(QPen(WithAlpha(plume[i].lighter(130), 160), 2));
    // Barbs sit at the 11 interior points. angleAtPercent counts degrees anticlockwise with y
    // upwards, and Unit uses the y-down painter frame, so the angle is negated. Each barb points
    // back at ±140 degrees from the tangent. The barbs lengthen from about 10.8 to 17.3 towards
    // the tip.
    for (int k = 1; k < 12; ++k) {
      const double t = k / 12.0;
      const QPointF at = feather.pointAtPercent(t);
      const double a = -feather.angleAtPercent(t);
      p.drawLine(at, at + Unit(a + 140) * (10 + 8 * t));
      p.drawLine(at, at + Unit(a - 140) * (10 + 8 * t));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 200, 80));
    // The eye is three nested ellipses drawn over the end of the curve: gold, teal, then a dark
    // pupil.
    p.drawEllipse(end, 12, 9);
    p.setBrush(QColor(60, 160, 150));
    p.drawEllipse(end, 7, 5);
    p.setBrush(QColor(40, 60, 120));
    p.drawEllipse(end, 3.5, 2.5);
  }
  // Wings raised: fans of long feathers.
  for (int side = 0; side < 2; ++side) {
    // The two wing fans grow from slightly different roots.
    const QPointF root = side == 0 ? QPointF(350, 200) : QPointF(390, 195);
    for (int k = 0; k < 9; ++k) {
      // The left fan steps from -175 to -79 degrees. The right fan steps from -5 to -101. Both
      // fans close in towards straight up. Feather k=3 is the longest at 150 and k=8 the shortest
      // at 90. The colours shade from gold at k=0 to red at k=8. The wings are drawn before the
      // body, so the body covers their roots.
      const double a = side == 0 ? -175 + k * 12 : -5 - k * 12;
      const double len = 150 - std::abs(k - 3) * 12;
      const QColor c = Mix(QColor(250, 200, 80), QColor(230, 80, 60), k / 8.0);
      DrawLeaf(p, root, a, len, 22, c);
    }
  }
  // Body, neck and head with its crest.
  QPainterPath body;
  // The body and the neck are a single path. The neck rises to the short edge from (455,100) to
  // (470,105), where the head ellipse sits.
  body.moveTo(320, 230);
  body.cubicTo(330, 180, 390, 160, 420, 170);
  body.cubicTo(440, 140, 450, 120, 455, 100);
  body.lineTo(470, 105);
  body.cubicTo(465, 140, 450, 190, 420, 230);
  body.cubicTo(390, 260, 340, 265, 320, 230);
  QLinearGradient g(320, 100, 470, 260);
  g.setColorAt(0, QColor(250, 210, 90));
  g.setColorAt(1, QColor(230, 90, 60));
  p.setPen(QPen(QColor(200, 90, 50), 1));
  p.setBrush(g);
  p.drawPath(body);
  // The head shares the body's pen and gradient.
  p.drawEllipse(QPointF(468, 96), 15, 12);
  QPolygonF beak;
  beak << QPointF(480, 92) << QPointF(500, 100) << QPointF(480, 102);
  p.setBrush(QColor(240, 170, 60));
  p.drawPolygon(beak);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 30, 30));
  p.drawEllipse(QPointF(472, 93), 2.5, 2.5);
  // Three crest plumes leave the back of the head and end in gold beads at (435,55), (447,49) and
  // (459,43). The pen and brush are reset on each pass, because the bead step changes them.
  for (int k = 0; k < 3; ++k) {
    QPainterPath crest;
    crest.moveTo(462, 86);
    crest.cubicTo(455, 70 - k * 5, 445 + k * 8, 60 - k * 8, 435 + k * 12, 55 - k * 6);
    p.setPen(QPen(QColor(230, 80, 60), 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(crest);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 190, 70));
    p.drawEllipse(QPointF(435 + k * 12, 55 - k * 6), 4, 4);
  }
  // Wattle and neck feathers.
  p.setPen(QPen(QColor(250, 230, 150, 180), 1.5));
  // Six pale strokes, stepping down and left along the front of the neck.
  for (int k = 0; k < 6; ++k)
    p.drawLine(QPointF(452 - k * 3, 115 + k * 12), QPointF(440 - k * 4, 122 + k * 12));
}

// Draws the leaf, then vein pairs at seven points along the straight line from base in the
// direction of angle. The veins branch at ±40 degrees, and their length follows width × 0.55 ×
// sin(t × pi). They are longest mid-leaf and shrink towards both ends: at t=0.5 with width 210
// each vein is 115.5. The vein colour is the leaf colour moved 30% towards white.
void LeafWithVeins(QPainter& p, QPointF base, double angle, double length, double width,
                   const QColor& colour) {
  DrawLeaf(p, base, angle, length, width, colour);
  p.setPen(QPen(Mix(colour, Qt::white, 0.3), 1.4, Qt::SolidLine, Qt::RoundCap));
  for (int i = 1; i < 8; ++i) {
    const double t = i / 8.0;
    const QPointF at = base + Unit(angle) * (length * t);
    const double side = width * 0.55 * std::sin(t * kPi);
    p.drawLine(at, at + Unit(angle - 40) * side);
    p.drawLine(at, at + Unit(angle + 40) * side);
  }
}

// The ladybird is built facing +x in a frame rotated by angle. Legs and antennae come first, so
// the shell covers their inner ends. The head sits at 0.85 r, and the shell at -0.1 r overlaps its
// rear. The black centre line splits the wing cases, and the highlight is drawn last.
void Ladybird(QPainter& p, QPointF c, double r, double angle) {
  p.save();
  p.translate(c);
  p.rotate(angle);
  p.setPen(QPen(QColor(30, 30, 30), r * 0.06, Qt::SolidLine, Qt::RoundCap));
  for (int i = -1; i <= 1; ++i) {
    p.drawLine(QPointF(i * r * 0.4, 0), QPointF(i * r * 0.5, -r * 1.15));
    p.drawLine(QPointF(i * r * 0.4, 0), QPointF(i * r * 0.5, r * 1.15));
  }
  p.drawLine(QPointF(r * 0.95, -r * 0.2), QPointF(r * 1.4, -r * 0.5));
  p.drawLine(QPointF(r * 0.95, r * 0.2), QPointF(r * 1.4, r * 0.5));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 30, 30));
  p.drawEllipse(QPointF(r * 0.85, 0), r * 0.35, r * 0.4);
  p.setBrush(QColor(255, 255, 255));
  p.drawEllipse(QPointF(r * 0.95, -r * 0.18), r * 0.08, r * 0.08);
  p.drawEllipse(QPointF(r * 0.95, r * 0.18), r * 0.08, r * 0.08);
  QRadialGradient g(QPointF(-r * 0.2, -r * 0.3), r * 1.3);
  g.setColorAt(0, QColor(250, 90, 70));
  g.setColorAt(1, QColor(200, 30, 30));
  p.setBrush(g);
  p.drawEllipse(QPointF(-r * 0.1, 0), r * 0.85, r * 0.8);
  p.setPen(QPen(QColor(30, 30, 30), r * 0.06));
  p.drawLine(QPointF(-r * 0.95, 0), QPointF(r * 0.7, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 30, 30));
  // Four spot positions, in units of r. Each is drawn again mirrored across the centre line, which
  // gives eight spots.
  const double spots[][2] = {{0.3, 0.4}, {-0.2, 0.45}, {-0.55, 0.3}, {0.05, 0.15}};
  for (const auto& sp : spots) {
    p.drawEllipse(QPointF(sp[0] * r, sp[1] * r), r * 0.13, r * 0.13);
    p.drawEllipse(QPointF(sp[0] * r, -sp[1] * r), r * 0.13, r * 0.13);
  }
  p.setBrush(QColor(255, 255, 255, 140));
  p.drawEllipse(QPointF(-r * 0.2, -r * 0.5), r * 0.25, r * 0.1);
  p.restore();
}

// The gradient's centre is shifted towards the lower right, while the bright highlight sits at the
// upper left. This gives the drop its glassy look.
void Dewdrop(QPainter& p, QPointF c, double r) {
  QRadialGradient g(c + QPointF(r * 0.3, r * 0.3), r * 1.2);
  g.setColorAt(0, QColor(255, 255, 255, 200));
  g.setColorAt(1, QColor(200, 235, 220, 120));
  p.setPen(QPen(QColor(150, 200, 170, 150), 0.8));
  p.setBrush(g);
  p.drawEllipse(c, r, r);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 230));
  p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.35), r * 0.22, r * 0.22);
}

void LadybirdScene(QPainter& p, const QSizeF& s) {
  Rng rng(405);
  FillVertical(p, QRectF(QPointF(0, 0), s),
               {{0, QColor(236, 246, 220)}, {1, QColor(214, 236, 200)}});
  DrawBokeh(p, s, rng, 30, {QColor(255, 255, 255), QColor(200, 235, 170), QColor(245, 250, 200)},
            10, 46, 120);
  // The stem starts just off the left edge. The two leaves grow from its end and are drawn before
  // the ladybirds, which sit on them.
  DrawStem(p, QPointF(-10, 440), QPointF(160, 360), 0.05, 6, QColor(100, 150, 70));
  LeafWithVeins(p, QPointF(150, 365), -20, 520, 210, QColor(120, 180, 80));
  LeafWithVeins(p, QPointF(140, 372), 40, 200, 90, QColor(100, 165, 75));
  Ladybird(p, QPointF(420, 245), 34, -25);
  Ladybird(p, QPointF(600, 200), 18, 160);
  Dewdrop(p, QPointF(300, 310), 12);
  Dewdrop(p, QPointF(520, 270), 8);
  Dewdrop(p, QPointF(560, 175), 6);
}

// The butterfly is drawn in a frame rotated by angle. Each pass mirrors the same shapes by
// multiplying x by side (-1, then +1). The hind wing goes first so the fore wing overlaps it. Pen
// widths and spot sizes scale with size.
void Butterfly(QPainter& p, QPointF c, double size, double angle, const QColor& wing,
               const QColor& spot) {
  p.save();
  p.translate(c);
  p.rotate(angle);
  for (int side = -1; side <= 1; side += 2) {
    QPainterPath fore;
    fore.moveTo(0, -size * 0.1);
    fore.cubicTo(side * size * 0.4, -size * 1.0, side * size * 1.1, -size * 0.9, side * size * 1.0,
                 -size * 0.4);
    fore.cubicTo(side * size * 0.9, -size * 0.1, side * size * 0.4, 0, 0, 0);
    QPainterPath hind;
    hind.moveTo(0, 0);
    hind.cubicTo(side * size * 0.85, -size * 0.05, side * size * 0.9, size * 0.45,
                 side * size * 0.55, size * 0.62);
    hind.cubicTo(side * size * 0.4, size * 0.7, side * size * 0.3, size * 0.72, side * size * 0.22,
                 size * 0.78);
    hind.cubicTo(side * size * 0.15, size * 0.6, 0, size * 0.3, 0, 0);
    QRadialGradient g(QPointF(0, 0), size * 1.1);
    g.setColorAt(0, wing.lighter(125));
    g.setColorAt(1, wing.darker(115));
    p.setPen(QPen(QColor(60, 45, 40), size * 0.03));
    p.setBrush(g);
    p.drawPath(hind);
    p.drawPath(fore);
    p.setPen(Qt::NoPen);
    p.setBrush(spot);
    for (int k = 0; k < 4; ++k)
      p.drawEllipse(QPointF(side * size * (0.55 + k * 0.11), -size * (0.78 - k * 0.12)),
                    size * 0.05, size * 0.05);
    p.drawEllipse(QPointF(side * size * 0.45, -size * 0.45), size * 0.12, size * 0.1);
    for (int k = 0; k < 4; ++k)
      p.drawEllipse(QPointF(side * size * (0.78 - k * 0.09), size * (0.3 + k * 0.09)), size * 0.04,
                    size * 0.04);
  }
  // Body, head and antennae come after both wings, so they cover the wing roots.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 45, 40));
  p.drawEllipse(QPointF(0, size * 0.1), size * 0.06, size * 0.4);
  p.drawEllipse(QPointF(0, -size * 0.22), size * 0.07, size * 0.07);
  p.setPen(QPen(QColor(60, 45, 40), size * 0.02));
  p.drawLine(QPointF(0, -size * 0.25), QPointF(-size * 0.25, -size * 0.7));
  p.drawLine(QPointF(0, -size * 0.25), QPointF(size * 0.25, -size * 0.7));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(-size * 0.25, -size * 0.7), size * 0.035, size * 0.035);
  p.drawEllipse(QPointF(size * 0.25, -size * 0.7), size * 0.035, size * 0.035);
  p.restore();
}

void ButterflyScene(QPainter& p, const QSizeF& s) {
  Rng rng(406);
  FillVertical(p, QRectF(QPointF(0, 0), s),
               {{0, QColor(250, 248, 222)}, {1, QColor(228, 240, 206)}});
  DrawBokeh(p, s, rng, 28, {QColor(255, 255, 255), QColor(250, 240, 180), QColor(210, 235, 180)},
            10, 44, 120);
  // A twig with three leaves.
  QPainterPath twig;
  // The twig enters from the top right edge. The leaves are placed at fractions of its length with
  // pointAtPercent, so they stay attached if the curve is reshaped.
  twig.moveTo(730, 80);
  twig.cubicTo(560, 140, 420, 190, 180, 330);
  p.setPen(QPen(QColor(120, 95, 70), 6, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(twig);
  LeafWithVeins(p, twig.pointAtPercent(0.2), 110, 230, 110, QColor(120, 180, 85));
  LeafWithVeins(p, twig.pointAtPercent(0.55), 150, 330, 150, QColor(110, 175, 80));
  LeafWithVeins(p, twig.pointAtPercent(0.85), 100, 190, 90, QColor(130, 185, 90));
  // A green caterpillar on the edge of the big leaf.
  const QPointF head(280, 330);
  p.setPen(QPen(QColor(90, 140, 60), 0.8));
  // The segments are drawn from the tail (i=7) to the head (i=0), so each one overlaps the one
  // behind it and the lighter head is on top. |sin(i × 0.7)| × 8 raises humps: i=2 sits about 7.9
  // above the head line.
  for (int i = 7; i >= 0; --i) {
    const QPointF c = head + QPointF(i * 11, -std::abs(std::sin(i * 0.7)) * 8);
    p.setBrush(i == 0 ? QColor(150, 200, 90) : QColor(130, 195, 80));
    p.drawEllipse(c, 8, 8);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 30, 30));
  p.drawEllipse(head + QPointF(-3, -2), 1.6, 1.6);
  Butterfly(p, QPointF(400, 200), 80, -10, QColor(245, 170, 60), QColor(255, 250, 235));
  Butterfly(p, QPointF(120, 90), 34, 20, QColor(150, 170, 240), QColor(255, 255, 255));
}

// The crane is drawn facing +x, with its feet around y=170. With legRaised, the second leg bends
// at (35,95) and its foot lifts to y=140. The legs are drawn before the body, so their tops are
// hidden.
void Crane(QPainter& p, bool legRaised) {
  // Legs.
  p.setPen(QPen(QColor(90, 90, 90), 3.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(-5, 40), QPointF(-8, 170));
  if (legRaised) {
    p.drawLine(QPointF(8, 40), QPointF(35, 95));
    p.drawLine(QPointF(35, 95), QPointF(20, 140));
  } else {
    p.drawLine(QPointF(8, 40), QPointF(14, 170));
  }
  // Body with its black bustle of feathers at the back.
  QPainterPath body;
  body.moveTo(60, -20);
  body.cubicTo(40, 40, -40, 60, -90, 20);
  body.cubicTo(-60, -10, -20, -40, 60, -20);
  QLinearGradient g(0, -40, 0, 50);
  g.setColorAt(0, QColor(255, 255, 255));
  g.setColorAt(1, QColor(215, 220, 228));
  p.setPen(QPen(QColor(180, 185, 195), 1));
  p.setBrush(g);
  p.drawPath(body);
  QPainterPath bustle;
  bustle.moveTo(-40, 10);
  bustle.cubicTo(-80, 0, -110, 20, -125, 40);
  bustle.cubicTo(-100, 45, -80, 40, -60, 30);
  bustle.cubicTo(-90, 55, -70, 60, -50, 45);
  bustle.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(45, 45, 50));
  p.drawPath(bustle);
  // The long black neck, the white cheek and the red crown.
  QPainterPath neck;
  neck.moveTo(50, -18);
  neck.cubicTo(80, -50, 50, -90, 70, -130);
  neck.cubicTo(78, -145, 92, -150, 100, -145);
  // The neck is a thick round-capped stroke. The white cheek stroke is laid over it, and then the
  // head is drawn at its tip.
  p.setPen(QPen(QColor(45, 45, 50), 10, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(neck);
  p.setPen(QPen(QColor(250, 250, 252), 4, Qt::SolidLine, Qt::RoundCap));
  QPainterPath cheek;
  cheek.moveTo(72, -100);
  cheek.cubicTo(64, -120, 74, -138, 86, -146);
  p.drawPath(cheek);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(45, 45, 50));
  p.drawEllipse(QPointF(100, -146), 9, 8);
  p.setBrush(QColor(225, 40, 40));
  p.drawEllipse(QPointF(100, -153), 5, 3.5);
  QPolygonF beak;
  beak << QPointF(106, -150) << QPointF(140, -138) << QPointF(106, -142);
  p.setBrush(QColor(150, 150, 110));
  p.drawPolygon(beak);
  p.setBrush(QColor(255, 255, 255));
  p.drawEllipse(QPointF(102, -148), 1.6, 1.6);
}

void CraneScene(QPainter& p, const QSizeF& s) {
  Rng rng(407);
  // The ridge is given a size only waterline tall, so it ends at the water. The ripple band starts
  // 5 below the waterline and is 194 tall, which reaches 449 on the main picture.
  const double waterline = 250;
  FillVertical(p, QRectF(0, 0, s.width(), waterline),
               {{0, QColor(210, 226, 240)}, {1, QColor(246, 240, 230)}});
  DrawSun(p, QPointF(580, 120), 30, QColor(255, 190, 150), QColor(255, 225, 200));
  DrawRidge(p, QSizeF(s.width(), waterline), 215, 35, QColor(190, 205, 215), QColor(200, 215, 222),
            rng, 1.4);
  FillVertical(p, QRectF(0, waterline, s.width(), s.height() - waterline),
               {{0, QColor(215, 230, 236)}, {1, QColor(180, 210, 225)}});
  DrawWaterRipples(p, QRectF(0, waterline + 5, s.width(), 194), QColor(250, 253, 255), rng, 100);
  // A crane flying far away.
  p.setPen(QPen(QColor(120, 120, 130), 1.5, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath flier;
  flier.moveTo(140, 90);
  flier.quadTo(155, 75, 170, 92);
  flier.quadTo(185, 75, 200, 88);
  flier.moveTo(170, 92);
  flier.lineTo(195, 100);
  flier.moveTo(170, 92);
  flier.lineTo(150, 98);
  p.drawPath(flier);
  // Two cranes wading, one lifting a foot and splashing.
  p.save();
  // In the first crane's frame, the raised foot at (20,140) lands near (352,394) in the scene. The
  // splash and rings below are placed around that point.
  p.translate(330, 240);
  p.scale(1.1, 1.1);
  Crane(p, true);
  p.restore();
  p.save();
  p.translate(540, 260);
  // A negative x scale mirrors the second crane around its own origin, so it faces left, towards
  // the first one.
  p.scale(-0.85, 0.85);
  Crane(p, false);
  p.restore();
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 16; ++i) {
    p.setBrush(QColor(255, 255, 255, 220));
    // Angles 200 to 340 point upward in the y-down frame, so the droplets fly up from (365,400),
    // 15 to 45 away.
    const double a = rng.Range(200, 340);
    const double d = rng.Range(15, 45);
    p.drawEllipse(QPointF(365, 400) + Unit(a) * d, rng.Range(1.5, 3.5), rng.Range(1.5, 3.5));
  }
  p.setPen(QPen(QColor(255, 255, 255, 190), 1.3));
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 3; ++i) {
    p.drawEllipse(QPointF(322, 428), 20 + i * 16, 4 + i * 3);
    p.drawEllipse(QPointF(368, 410), 14 + i * 12, 3 + i * 2);
  }
  // Reeds.
  for (int i = 0; i < 16; ++i) {
    // The reeds stand along the right edge from x=600 to 721. They rise from the bottom row with a
    // random lean of up to 12.
    const double x = rng.Range(600, 721);
    const double h = rng.Range(70, 150);
    p.setPen(QPen(QColor(130, 140, 100), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x, 449), QPointF(x + rng.Range(-12, 12), 449 - h));
  }
}

void EagleScene(QPainter& p, const QSizeF& s) {
  Rng rng(408);
  FillVertical(
      p, QRectF(QPointF(0, 0), s),
      {{0, QColor(160, 200, 238)}, {0.7, QColor(220, 234, 246)}, {1, QColor(235, 240, 245)}});
  DrawCloud(p, QPointF(110, 130), 180, QColor(255, 255, 255, 210));
  DrawCloud(p, QPointF(620, 180), 200, QColor(255, 255, 255, 200));
  // Snowy peaks below.
  QPainterPath peaks;
  peaks.moveTo(0, 449);
  // The peak outline runs through nine points. Those at odd indices (1, 3, 5, 7) have the smallest
  // y, which makes them the summits.
  const double pts[][2] = {{0, 360},   {90, 300},  {170, 350}, {280, 270}, {380, 340},
                           {470, 290}, {560, 345}, {650, 300}, {721, 330}};
  for (const auto& pt : pts) peaks.lineTo(pt[0], pt[1]);
  peaks.lineTo(721, 449);
  peaks.closeSubpath();
  QLinearGradient mg(0, 270, 0, 449);
  mg.setColorAt(0, QColor(175, 185, 205));
  mg.setColorAt(1, QColor(140, 160, 170));
  p.setPen(Qt::NoPen);
  p.setBrush(mg);
  p.drawPath(peaks);
  p.setBrush(QColor(250, 252, 255));
  // A five-point jagged cap hangs from each summit and reaches about 24 below it.
  for (int i = 1; i < 8; i += 2) {
    QPolygonF cap;
    cap << QPointF(pts[i][0], pts[i][1]) << QPointF(pts[i][0] - 28, pts[i][1] + 22)
        << QPointF(pts[i][0] - 8, pts[i][1] + 16) << QPointF(pts[i][0] + 6, pts[i][1] + 24)
        << QPointF(pts[i][0] + 26, pts[i][1] + 20);
    p.drawPolygon(cap);
  }
  // The eagle, seen from below with its wings spread wide.
  const QPointF c(370, 190);
  const QColor brown(110, 75, 50);
  for (int side = -1; side <= 1; side += 2) {
    QPainterPath wing;
    // Each wing is traced once and mirrored by side.
    wing.moveTo(c + QPointF(side * 20, -10));
    wing.cubicTo(c + QPointF(side * 90, -70), c + QPointF(side * 200, -80),
                 c + QPointF(side * 290, -40));
    // Primary feathers spread like fingers at the tip.
    for (int k = 0; k < 6; ++k) {
      // The six primaries step 18 inward and 14 down from the tip. Each one goes out 30 and comes
      // back, which makes a saw edge. For side=+1 and k=0, the base is (655,150), the tip
      // (685,160), and the return point (657,164).
      const QPointF base = c + QPointF(side * (285 - k * 18), -40 + k * 14);
      wing.lineTo(base + QPointF(side * 30, 10 + k * 4));
      wing.lineTo(base + QPointF(side * 2, 14 + k * 2));
    }
    wing.cubicTo(c + QPointF(side * 160, 30), c + QPointF(side * 80, 40),
                 c + QPointF(side * 20, 20));
    wing.closeSubpath();
    // The gradient runs outward along the wing, lighter near the body and darker at the tip.
    QLinearGradient wg(c, c + QPointF(side * 280, 0));
    wg.setColorAt(0, brown.lighter(115));
    wg.setColorAt(1, brown.darker(130));
    p.setPen(QPen(brown.darker(150), 1));
    p.setBrush(wg);
    p.drawPath(wing);
    p.setPen(QPen(brown.darker(140), 1.2));
    for (int k = 0; k < 7; ++k) {
      // Seven covert strokes run along the wing. From k=4 on, their start drops by 8 per step, so
      // they follow the lowering trailing edge: k=5 starts 34 above c.
      const QPointF a = c + QPointF(side * (40 + k * 30), -30 - k * 4 + (k > 3 ? (k - 3) * 8 : 0));
      p.drawLine(a, a + QPointF(side * 10, 40));
    }
  }
  // Tail fan, body, white head and hooked yellow beak.
  QPainterPath tail;
  // The tail is drawn before the body ellipse, which covers its top. The yellow feet and the white
  // head are drawn after the body, so they sit over it.
  tail.moveTo(c + QPointF(-18, 40));
  tail.lineTo(c + QPointF(-35, 110));
  tail.quadTo(c + QPointF(0, 122), c + QPointF(35, 110));
  tail.lineTo(c + QPointF(18, 40));
  tail.closeSubpath();
  p.setPen(QPen(QColor(200, 200, 200), 1));
  p.setBrush(QColor(250, 250, 248));
  p.drawPath(tail);
  p.setPen(QPen(brown.darker(150), 1));
  p.setBrush(brown.darker(110));
  p.drawEllipse(c + QPointF(0, 15), 26, 45);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 200, 60));
  p.drawEllipse(c + QPointF(-12, 62), 6, 9);
  p.drawEllipse(c + QPointF(12, 62), 6, 9);
  p.setBrush(QColor(252, 252, 250));
  p.setPen(QPen(QColor(200, 200, 200), 1));
  p.drawEllipse(c + QPointF(0, -38), 20, 22);
  QPainterPath beak;
  beak.moveTo(c + QPointF(-7, -30));
  beak.quadTo(c + QPointF(0, -20), c + QPointF(0, -12));
  beak.quadTo(c + QPointF(4, -20), c + QPointF(7, -30));
  beak.closeSubpath();
  p.setBrush(QColor(245, 190, 50));
  p.drawPath(beak);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 30, 20));
  p.drawEllipse(c + QPointF(-9, -40), 2.5, 2.5);
  p.drawEllipse(c + QPointF(9, -40), 2.5, 2.5);
}

}  // namespace

void AddAnimalPictures(std::vector<Picture>& out) {
  // The eight pictures are appended in this order.
  const SceneFn scenes[] = {HorseScene,    TwoHorsesScene, DuckScene,  PhoenixScene,
                            LadybirdScene, ButterflyScene, CraneScene, EagleScene};
  int n = 1;
  for (const auto& scene : scenes)
    out.push_back({QString("bg/animal/%1.jpg").arg(n++, 2, 10, QChar('0')), kMainBackgroundSize,
                   scene, 0.28});
}

}  // namespace assetgen
