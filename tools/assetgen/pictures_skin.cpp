// The two skins of the background folder: bg/background/01.jpg fills the course-reminder window,
// bg/background/02.jpg the pop-up menu windows. Both are soft abstract washes of colour.
#include <QLinearGradient>
#include <cmath>

#include "pictures.h"

namespace assetgen {

namespace {

// Soft bands of light flowing across the picture.
void Waves(QPainter& p, const QSizeF& s, int count, double phase, const QColor& colour) {
  // Each band i is centred at base = height × (0.25 + 0.6·i/count); for count 4 and height 400
  // that gives 100, 160, 220 and 280. The outline runs left to right along a sine over 41 points,
  // then back along the same curve moved down by 3.5% of the height, so each band is a wavy ribbon
  // of even thickness.
  p.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    const double base = s.height() * (0.25 + 0.6 * i / count);
    const double amp = s.height() * 0.05;
    QPainterPath band;
    band.moveTo(0, base);
    const int steps = 40;
    for (int k = 0; k <= steps; ++k) {
      const double x = s.width() * k / steps;
      // Adding i to the phase shifts each band's wave so the bands do not line up.
      band.lineTo(x, base + amp * std::sin(k * 0.25 + phase + i));
    }
    for (int k = steps; k >= 0; --k) {
      const double x = s.width() * k / steps;
      band.lineTo(x, base + amp * std::sin(k * 0.25 + phase + i) + s.height() * 0.035);
    }
    band.closeSubpath();
    // Odd bands get alpha 90 and even bands 70, so neighbouring ribbons differ slightly in
    // strength.
    p.setBrush(WithAlpha(colour, 70 + 20 * (i % 2)));
    p.drawPath(band);
  }
}

void ReminderSkin(QPainter& p, const QSizeF& s) {
  // A fixed seed makes the bokeh come out the same on every run, and the menu skin uses a
  // different seed so its bokeh differs.
  Rng rng(501);
  QLinearGradient g(0, 0, s.width(), s.height());
  g.setColorAt(0, QColor(214, 232, 250));
  g.setColorAt(0.5, QColor(236, 228, 248));
  g.setColorAt(1, QColor(250, 228, 236));
  p.fillRect(QRectF(QPointF(0, 0), s), g);
  Waves(p, s, 4, 0.5, QColor(255, 255, 255));
  DrawBokeh(p, s, rng, 14, {QColor(255, 255, 255), QColor(200, 220, 250), QColor(250, 210, 230)}, 6,
            22, 120);
}

void MenuSkin(QPainter& p, const QSizeF& s) {
  Rng rng(502);
  // The gradient ends at only 40% of the width, so the blend runs mostly top to bottom.
  QLinearGradient g(0, 0, s.width() * 0.4, s.height());
  g.setColorAt(0, QColor(250, 238, 224));
  g.setColorAt(0.5, QColor(244, 236, 248));
  g.setColorAt(1, QColor(226, 236, 250));
  p.fillRect(QRectF(QPointF(0, 0), s), g);
  // Faint diagonal sheen.
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 6; ++i) {
    QPainterPath stripe;
    // The first stripe starts one picture width above the top, so the upper stripes enter at a
    // slant. Each stripe drops 0.8 × width across the picture, is 14 pixels thick, and sits
    // height/5 below the one before it.
    const double y = -s.width() + i * s.height() / 5;
    stripe.moveTo(0, y);
    stripe.lineTo(s.width(), y + s.width() * 0.8);
    stripe.lineTo(s.width(), y + s.width() * 0.8 + 14);
    stripe.lineTo(0, y + 14);
    stripe.closeSubpath();
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawPath(stripe);
  }
  DrawBokeh(p, s, rng, 12, {QColor(255, 255, 255), QColor(250, 220, 235), QColor(210, 225, 250)}, 5,
            16, 110);
}

}  // namespace

void AddSkinPictures(std::vector<Picture>& out) {
  out.push_back({"bg/background/01.jpg", kReminderSkinSize, ReminderSkin, 0.05});
  out.push_back({"bg/background/02.jpg", kMenuSkinSize, MenuSkin, 0.05});
}

}  // namespace assetgen
