/*
 * Renders a model window off screen into an image. A FormView in offscreen mode is brought in step
 * once, and its grab becomes the client area. Unless the window has no border, a frame is painted
 * around that client area: a raised edge, a gradient caption bar with the icon, the caption
 * buttons laid from the right, and the caption text. RenderFormToPng only saves what RenderForm
 * returns.
 */
#include "qtview/render.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

#include "qtview/form_view.h"
#include "qtview/look.h"
#include "qtview/paint.h"
#include "qtview/pictures.h"

namespace orvenda::qtview {

namespace {

namespace sc = forms::syscolor;

// The edge is two rings: the outer one light on top and left and dark on bottom and right, the
// inner one inset a pixel in highlight and shadow.
void DrawRaised(QPainter& p, const QRect& r) {
  p.save();
  p.setPen(ToQColor(sc::Light3D));
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(ToQColor(sc::DarkShadow3D));
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
  p.setPen(ToQColor(sc::ButtonHighlight));
  p.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
  p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
  p.setPen(ToQColor(sc::ButtonShadow));
  p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
  p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
  p.restore();
}

// A caption button: the close cross, the minimise bar or the maximise box.
void DrawCaptionButton(QPainter& p, const QRect& r, char glyph) {
  p.fillRect(r, ToQColor(sc::ButtonFace));
  DrawRaised(p, r);
  // The glyph area is inset by a quarter of each side plus one pixel, so a 16 by 14 button gets a
  // 6 by 6 area (16-2*5, 14-2*4).
  const QRect g =
      r.adjusted(r.width() / 4 + 1, r.height() / 4 + 1, -r.width() / 4 - 1, -r.height() / 4 - 1);
  p.save();
  QPen pen(ToQColor(sc::ButtonText));
  pen.setWidth(2);
  p.setPen(pen);
  switch (glyph) {
    case 'x':
      p.drawLine(g.topLeft(), g.bottomRight());
      p.drawLine(g.topRight(), g.bottomLeft());
      break;
    case '_':
      p.drawLine(g.left(), g.bottom(), g.left() + g.width() / 2, g.bottom());
      break;
    default:
      // Any other glyph, 'o' as called below, is drawn as an unfilled box.
      p.setBrush(Qt::NoBrush);
      p.drawRect(g);
      break;
  }
  p.restore();
}

}  // namespace

QImage RenderForm(forms::Form& form) {
  if (!QApplication::instance() || !form.IsLoaded()) return {};
  FormView view(form, FormView::Mode::Offscreen);
  view.Sync();
  const QPixmap client = view.grab();
  const auto& look = form.Peek();
  if (look.borderStyle == forms::BorderStyle::None) return client.toImage();

  // Half the frame width is the border on each side and the rest of the frame height is the
  // caption, so frameW 8 and frameH 30 give border 4, captionH 22 and a bar 21 high.
  const int frameW = Px(form.FrameWidth()), frameH = Px(form.FrameHeight());
  const int border = frameW / 2;
  const int captionH = frameH - 2 * border;
  QImage image(client.width() + frameW, client.height() + frameH, QImage::Format_RGB32);
  QPainter p(&image);
  p.fillRect(image.rect(), ToQColor(sc::ButtonFace));
  DrawRaised(p, image.rect());
  const QRect bar(border, border, image.width() - 2 * border, captionH - 1);
  QLinearGradient gradient(bar.topLeft(), bar.topRight());
  gradient.setColorAt(0, ToQColor(sc::ActiveTitleBar));
  gradient.setColorAt(1, QColor(166, 202, 240));
  p.fillRect(bar, gradient);
  int x = bar.left() + 2;
  const bool tool = look.borderStyle == forms::BorderStyle::FixedToolWindow ||
                    look.borderStyle == forms::BorderStyle::SizableToolWindow;
  const QPixmap icon = WindowIconOf(look.icon);
  if (!icon.isNull() && !tool && look.controlBox) {
    const int side = std::min(16, bar.height() - 2);
    p.drawPixmap(QRect(x, bar.top() + (bar.height() - side) / 2, side, side), icon);
    x += side + 3;
  }
  int right = bar.right() - 2;
  if (look.controlBox) {
    const int side = bar.height() - 4;
    // Buttons are laid right to left, each side+2 wide, while right moves by side+4, leaving two
    // pixels between them; close is drawn first, so it is the rightmost.
    const auto button = [&](char glyph) {
      DrawCaptionButton(p, QRect(right - side - 2, bar.top() + 2, side + 2, side), glyph);
      right -= side + 4;
    };
    button('x');
    // Tool windows and fixed dialogs get the close button alone.
    const bool dialog = tool || look.borderStyle == forms::BorderStyle::FixedDialog;
    if (!dialog && (look.minButton || look.maxButton)) {
      button('o');
      button('_');
    }
  }
  // The caption in the desktop's bold Song face, on one line in the middle of the bar.
  forms::Font font;
  font.bold = true;
  const int em = PixelSize(font);
  // The text runs from after the icon to the leftmost button; if these overlap, its width is
  // clamped to zero and the clip hides the caption.
  const QRect text(x, bar.top() + (bar.height() - em) / 2, std::max(0, right - x), em);
  p.save();
  p.setClipRect(QRect(x, bar.top(), text.width(), bar.height()));
  DrawCaption(p, LayOutCaption(Q(look.caption), font, forms::Alignment::Left, text, false),
              ToQColor(sc::TitleBarText));
  p.restore();
  // The client area goes below the caption bar, inside the left border.
  p.drawPixmap(border, border + captionH, client);
  p.end();
  return image;
}

bool RenderFormToPng(forms::Form& form, const std::string& pngPath) {
  const QImage image = RenderForm(form);
  // A null image returns false without any save being tried.
  return !image.isNull() && image.save(Q(pngPath), "PNG");
}

}  // namespace orvenda::qtview
