// Drawing helpers shared by the background pictures: rendering at double size, the soft wash
// that keeps timetable text readable, and the shapes the scenes are built from.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

#include "rng.h"

namespace assetgen {

using SceneFn = std::function<void(QPainter&, const QSizeF&)>;

// Draws the scene at twice the size with antialiasing, scales it down smoothly and blends it
// towards white by `wash` (0 keeps the colours, 1 gives white).
QImage RenderScene(QSize size, const SceneFn& scene, double wash);

// Writes a baseline JPEG; throws std::runtime_error when the file cannot be written.
void SaveJpeg(const QImage& image, const QString& path, int quality);

QColor Mix(const QColor& a, const QColor& b, double t);
QColor WithAlpha(QColor c, int alpha);

// Sky, ground and water.
void FillVertical(QPainter& p, const QRectF& r,
                  const std::vector<std::pair<double, QColor>>& stops);
void DrawSun(QPainter& p, QPointF c, double r, const QColor& core, const QColor& glow);
void DrawCloud(QPainter& p, QPointF c, double w, const QColor& colour);
// A ridge line across the whole width around baseY, filled down to the bottom.
QPainterPath RidgePath(const QSizeF& s, double baseY, double amp, Rng& rng, double roughness = 1.0);
void DrawRidge(QPainter& p, const QSizeF& s, double baseY, double amp, const QColor& top,
               const QColor& bottom, Rng& rng, double roughness = 1.0);
void DrawWaterRipples(QPainter& p, const QRectF& r, const QColor& colour, Rng& rng, int count);
void DrawPine(QPainter& p, QPointF base, double h, const QColor& colour, bool snow);
void DrawRoundTree(QPainter& p, QPointF base, double h, const QColor& crown, const QColor& trunk);
void DrawGrass(QPainter& p, const QRectF& band, const QColor& colour, Rng& rng, int blades);

// Soft round spots of light.
void DrawBokeh(QPainter& p, const QSizeF& s, Rng& rng, int count,
               const std::vector<QColor>& colours, double rMin, double rMax, int alpha);

// Hearts: `w` is the full width, the height is about 0.9 w.
QPainterPath HeartPath(QPointF c, double w, double angleDeg = 0);
void DrawHeart(QPainter& p, QPointF c, double w, const QColor& colour, double angleDeg = 0,
               bool glossy = true);
void DrawHeartOutline(QPainter& p, QPointF c, double w, const QColor& colour, double pen,
                      double angleDeg = 0);

// Plants.
QPainterPath LeafPath(QPointF base, double angleDeg, double length, double width);
void DrawLeaf(QPainter& p, QPointF base, double angleDeg, double length, double width,
              const QColor& colour);
void DrawStem(QPainter& p, QPointF from, QPointF to, double bend, double width,
              const QColor& colour);
// A flower of `petals` teardrop petals around c.
void DrawPetalFlower(QPainter& p, QPointF c, double r, int petals, const QColor& petal,
                     const QColor& centre, double rotationDeg, double petalWidth = 0.35);
// A rose seen from above.
void DrawRose(QPainter& p, QPointF c, double r, const QColor& colour, double rotationDeg = 0);
// A rose bud seen from the side, opening upwards.
void DrawRoseBud(QPainter& p, QPointF c, double r, const QColor& colour);
void DrawTulip(QPainter& p, QPointF c, double h, const QColor& colour, double angleDeg = 0);
void DrawLily(QPainter& p, QPointF c, double r, const QColor& petal, const QColor& throat,
              double rotationDeg);
void DrawDandelionClock(QPainter& p, QPointF c, double r, Rng& rng);
void DrawDandelionSeed(QPainter& p, QPointF c, double size, double angleDeg);
void DrawMorningGlory(QPainter& p, QPointF c, double r, const QColor& colour, double rotationDeg);
void DrawMapleLeaf(QPainter& p, QPointF c, double size, const QColor& colour, double angleDeg);

}  // namespace assetgen
