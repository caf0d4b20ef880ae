#include "icons.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

namespace assetgen {

namespace {

// Artwork is drawn on a 32 x 32 grid and scaled to the image size.
using Artwork = std::function<void(QPainter&)>;

QImage Render(const Artwork& art, int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.scale(size / 32.0, size / 32.0);
  art(p);
  p.end();
  return image;
}

void PutU16(QByteArray& out, std::uint16_t v) {
  out.append(static_cast<char>(v & 0xFF));
  out.append(static_cast<char>(v >> 8));
}

void PutU32(QByteArray& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// An icon or cursor image as stored in the container: a BITMAPINFOHEADER of doubled height,
// the 32-bit BGRA rows bottom-up, then the 1-bit AND mask (1 = transparent), also bottom-up.
QByteArray DibEntry(const QImage& source) {
  const QImage image = source.convertToFormat(QImage::Format_ARGB32);
  const int w = image.width(), h = image.height();
  const int maskStride = ((w + 31) / 32) * 4;
  QByteArray out;
  PutU32(out, 40);
  PutU32(out, static_cast<std::uint32_t>(w));
  PutU32(out, static_cast<std::uint32_t>(2 * h));
  PutU16(out, 1);
  PutU16(out, 32);
  PutU32(out, 0);
  PutU32(out, static_cast<std::uint32_t>(w * h * 4 + maskStride * h));
  PutU32(out, 0);
  PutU32(out, 0);
  PutU32(out, 0);
  PutU32(out, 0);
  for (int y = h - 1; y >= 0; --y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < w; ++x) {
      out.append(static_cast<char>(qBlue(line[x])));
      out.append(static_cast<char>(qGreen(line[x])));
      out.append(static_cast<char>(qRed(line[x])));
      out.append(static_cast<char>(qAlpha(line[x])));
    }
  }
  for (int y = h - 1; y >= 0; --y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    QByteArray row(maskStride, '\0');
    for (int x = 0; x < w; ++x)
      if (qAlpha(line[x]) < 128) row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
    out.append(row);
  }
  return out;
}

QByteArray PngEntry(const QImage& image) {
  QByteArray out;
  QBuffer buffer(&out);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) throw std::runtime_error("cannot encode a PNG icon image");
  return out;
}

struct Entry {
  QImage image;
  int hotX = 0, hotY = 0;  // cursors only
};

// The ICO (type 1) or CUR (type 2) container. Images of 256 pixels are stored as PNG, the
// smaller ones as 32-bit DIBs, which every reader understands.
QByteArray Container(int type, const std::vector<Entry>& entries) {
  std::vector<QByteArray> blobs;
  for (const Entry& e : entries)
    blobs.push_back(e.image.width() >= 256 ? PngEntry(e.image) : DibEntry(e.image));
  QByteArray out;
  PutU16(out, 0);
  PutU16(out, static_cast<std::uint16_t>(type));
  PutU16(out, static_cast<std::uint16_t>(entries.size()));
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    out.append(static_cast<char>(e.image.width() >= 256 ? 0 : e.image.width()));
    out.append(static_cast<char>(e.image.height() >= 256 ? 0 : e.image.height()));
    out.append('\0');
    out.append('\0');
    if (type == 2) {
      PutU16(out, static_cast<std::uint16_t>(e.hotX));
      PutU16(out, static_cast<std::uint16_t>(e.hotY));
    } else {
      PutU16(out, 1);
      PutU16(out, 32);
    }
    PutU32(out, static_cast<std::uint32_t>(blobs[i].size()));
    PutU32(out, offset);
    offset += static_cast<std::uint32_t>(blobs[i].size());
  }
  for (const QByteArray& blob : blobs) out.append(blob);
  return out;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
    throw std::runtime_error("cannot write " + path.toStdString());
}

void WriteIcon(const QString& path, const Artwork& art, std::initializer_list<int> sizes) {
  std::vector<Entry> entries;
  for (int size : sizes) entries.push_back({Render(art, size)});
  WriteFile(path, Container(1, entries));
}

void WriteCursor(const QString& path, const Artwork& art, int hotX, int hotY) {
  WriteFile(path, Container(2, {{Render(art, 32), hotX, hotY}}));
}

// --- Artwork -------------------------------------------------------------------------------

void ClosedFolder(QPainter& p) {
  QPainterPath back;
  back.moveTo(2, 8);
  back.lineTo(12, 8);
  back.lineTo(14.5, 10.5);
  back.lineTo(30, 10.5);
  back.lineTo(30, 27);
  back.lineTo(2, 27);
  back.closeSubpath();
  p.setPen(QPen(QColor(170, 120, 20), 1));
  p.setBrush(QColor(235, 180, 60));
  p.drawPath(back);
  QLinearGradient g(0, 12, 0, 27);
  g.setColorAt(0, QColor(255, 225, 120));
  g.setColorAt(1, QColor(240, 185, 60));
  p.setBrush(g);
  p.drawRoundedRect(QRectF(2, 12.5, 28, 14.5), 1.5, 1.5);
}

void OpenFolder(QPainter& p) {
  QPainterPath back;
  back.moveTo(2, 7);
  back.lineTo(11, 7);
  back.lineTo(13.5, 9.5);
  back.lineTo(28, 9.5);
  back.lineTo(28, 27);
  back.lineTo(2, 27);
  back.closeSubpath();
  p.setPen(QPen(QColor(170, 120, 20), 1));
  p.setBrush(QColor(225, 170, 55));
  p.drawPath(back);
  p.setPen(QPen(QColor(160, 160, 170), 0.8));
  p.setBrush(QColor(255, 255, 255));
  p.drawRect(QRectF(6, 4, 17, 16));
  p.setPen(QPen(QColor(150, 170, 210), 1));
  for (int i = 0; i < 4; ++i) p.drawLine(QPointF(8.5, 7.5 + i * 3), QPointF(20.5, 7.5 + i * 3));
  QPainterPath front;
  front.moveTo(6, 15);
  front.lineTo(31, 15);
  front.lineTo(27, 27);
  front.lineTo(2, 27);
  front.closeSubpath();
  QLinearGradient g(0, 15, 0, 27);
  g.setColorAt(0, QColor(255, 230, 130));
  g.setColorAt(1, QColor(240, 185, 60));
  p.setPen(QPen(QColor(170, 120, 20), 1));
  p.setBrush(g);
  p.drawPath(front);
}

void NotAllowed(QPainter& p) {
  QRadialGradient g(QPointF(13, 12), 18);
  g.setColorAt(0, QColor(250, 110, 100));
  g.setColorAt(1, QColor(200, 30, 30));
  p.setPen(QPen(QColor(150, 20, 20), 1));
  p.setBrush(g);
  p.drawEllipse(QPointF(16, 16), 14, 14);
  p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
  p.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
}

void PointingHand(QPainter& p) {
  QPainterPath hand;
  hand.moveTo(9, 18.5);
  hand.lineTo(9, 3.5);
  hand.quadTo(11, 0.8, 13, 3.5);
  hand.lineTo(13, 11);
  hand.quadTo(15, 9.5, 17, 11.5);
  hand.quadTo(19, 10.5, 21, 12.5);
  hand.quadTo(23.5, 12, 24.5, 14.5);
  hand.lineTo(24.5, 21);
  hand.quadTo(24.5, 26, 21, 29);
  hand.lineTo(12.5, 29);
  hand.quadTo(9.5, 27, 7.5, 23.5);
  hand.lineTo(3.2, 18.2);
  hand.quadTo(2.4, 15.4, 5.2, 15.8);
  hand.closeSubpath();
  p.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::white);
  p.drawPath(hand);
  p.setPen(QPen(Qt::black, 0.9, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(13, 11), QPointF(13, 16));
  p.drawLine(QPointF(17, 11.5), QPointF(17, 16));
  p.drawLine(QPointF(21, 12.5), QPointF(21, 16.5));
}

void Mallet(QPainter& p) {
  p.setPen(QPen(QColor(90, 55, 30), 4.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(29, 29), QPointF(12, 12));
  p.setPen(QPen(QColor(200, 150, 90), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(28.5, 28.5), QPointF(12.5, 12.5));
  p.save();
  p.translate(10, 10);
  p.rotate(-45);
  QLinearGradient g(0, -5, 0, 5);
  g.setColorAt(0, QColor(225, 180, 110));
  g.setColorAt(1, QColor(160, 105, 50));
  p.setPen(QPen(QColor(80, 45, 20), 1));
  p.setBrush(g);
  p.drawRoundedRect(QRectF(-9.5, -5, 19, 10), 1.5, 1.5);
  p.setBrush(QColor(120, 75, 35));
  p.drawRect(QRectF(-9.5, -5, 3, 10));
  p.drawRect(QRectF(6.5, -5, 3, 10));
  p.restore();
}

void Arrow(QPainter& p) {
  QPolygonF arrow;
  arrow << QPointF(1, 1) << QPointF(1, 23.5) << QPointF(6.5, 18) << QPointF(10.5, 27)
        << QPointF(14.5, 25.3) << QPointF(10.5, 16.7) << QPointF(18, 16.7);
  QLinearGradient g(0, 0, 16, 24);
  g.setColorAt(0, QColor(120, 180, 255));
  g.setColorAt(1, QColor(40, 100, 210));
  p.setPen(QPen(QColor(10, 30, 80), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(g);
  p.drawPolygon(arrow);
  p.setPen(QPen(QColor(255, 255, 255, 200), 0.8));
  p.drawLine(QPointF(2.6, 5), QPointF(2.6, 18));
}

void TimetableIcon(QPainter& p) {
  p.setPen(QPen(QColor(70, 90, 130), 1));
  p.setBrush(QColor(255, 255, 255));
  p.drawRoundedRect(QRectF(2.5, 4.5, 27, 25), 3, 3);
  QLinearGradient g(0, 4, 0, 11);
  g.setColorAt(0, QColor(90, 150, 240));
  g.setColorAt(1, QColor(40, 100, 200));
  p.setBrush(g);
  p.drawRoundedRect(QRectF(2.5, 4.5, 27, 7), 3, 3);
  p.drawRect(QRectF(2.5, 8.5, 27, 3));
  p.setPen(QPen(QColor(70, 90, 130), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(10, 2), QPointF(10, 7));
  p.drawLine(QPointF(22, 2), QPointF(22, 7));
  p.setPen(QPen(QColor(170, 185, 215), 0.8));
  for (int i = 1; i < 4; ++i)
    p.drawLine(QPointF(2.5 + i * 6.75, 11.5), QPointF(2.5 + i * 6.75, 29.5));
  for (int i = 1; i < 3; ++i) p.drawLine(QPointF(2.5, 11.5 + i * 6), QPointF(29.5, 11.5 + i * 6));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 200, 110));
  p.drawRect(QRectF(3.5, 12.5, 5.3, 4.5));
  p.setBrush(QColor(245, 140, 170));
  p.drawRect(QRectF(16.8, 18.5, 5.3, 4.5));
  p.setBrush(QColor(250, 200, 80));
  p.drawRect(QRectF(10, 24.5, 5.3, 4.5));
}

void MenuEditorIcon(QPainter& p) {
  p.setPen(QPen(QColor(80, 100, 90), 1));
  QLinearGradient g(0, 3, 0, 29);
  g.setColorAt(0, QColor(250, 252, 245));
  g.setColorAt(1, QColor(225, 240, 225));
  p.setBrush(g);
  p.drawRoundedRect(QRectF(3.5, 3.5, 22, 26), 2.5, 2.5);
  const QColor bars[] = {QColor(90, 160, 90), QColor(240, 140, 160), QColor(90, 140, 220),
                         QColor(240, 170, 60)};
  for (int i = 0; i < 4; ++i) {
    p.setPen(Qt::NoPen);
    p.setBrush(bars[i]);
    p.drawEllipse(QPointF(8, 9 + i * 5.5), 1.8, 1.8);
    p.setBrush(QColor(150, 160, 170));
    p.drawRoundedRect(QRectF(11, 8 + i * 5.5, 11 - (i % 2) * 3, 2), 1, 1);
  }
  p.save();
  p.translate(22, 22);
  p.rotate(-45);
  p.setPen(QPen(QColor(90, 60, 30), 0.8));
  p.setBrush(QColor(250, 200, 70));
  p.drawRect(QRectF(-3, -2, 12, 4));
  p.setBrush(QColor(240, 140, 150));
  p.drawRect(QRectF(9, -2, 2.5, 4));
  QPolygonF tip;
  tip << QPointF(-3, -2) << QPointF(-7.5, 0) << QPointF(-3, 2);
  p.setBrush(QColor(245, 220, 180));
  p.drawPolygon(tip);
  p.restore();
}

void HelpIcon(QPainter& p) {
  QRadialGradient g(QPointF(12, 10), 20);
  g.setColorAt(0, QColor(130, 200, 255));
  g.setColorAt(1, QColor(30, 100, 200));
  p.setPen(QPen(QColor(20, 70, 150), 1));
  p.setBrush(g);
  p.drawEllipse(QPointF(16, 16), 14, 14);
  QFont font("DejaVu Sans");
  font.setBold(true);
  font.setPixelSize(20);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRectF(2, 2, 28, 28), Qt::AlignCenter, "?");
}

}  // namespace

void WriteCursorsAndIcons(const QString& outDir) {
  const QString cur = outDir + "/cur&ico";
  const QString icons = outDir + "/icons";
  if (!QDir().mkpath(cur) || !QDir().mkpath(icons))
    throw std::runtime_error("cannot create the cursor and icon folders in " +
                             outDir.toStdString());

  WriteIcon(cur + "/CNFNOT.ico", NotAllowed, {32});
  WriteIcon(cur + "/FOLDER02.ico", ClosedFolder, {32});
  WriteIcon(cur + "/FOLDRS02.ico", OpenFolder, {32});
  WriteCursor(cur + "/H_POINT.cur", PointingHand, 11, 2);
  WriteCursor(cur + "/MALET.cur", Mallet, 10, 10);
  WriteCursor(cur + "/point.cur", Arrow, 1, 1);

  const struct {
    const char* name;
    Artwork art;
  } programs[] = {{"Orvenda", TimetableIcon}, {"Velmora", MenuEditorIcon}, {"Tindrel", HelpIcon}};
  for (const auto& program : programs) {
    WriteIcon(icons + "/" + program.name + ".ico", program.art, {16, 32, 48, 256});
    const QImage png = Render(program.art, 256);
    if (!png.save(icons + "/" + program.name + ".png", "PNG"))
      throw std::runtime_error(std::string("cannot write the icon of ") + program.name);
  }

  // The main window's title strip: 3 pixels wide, 800 high, blue at the top through orange to
  // blue at the bottom, stretched over the strip.
  QImage strip(3, 800, QImage::Format_RGB32);
  QPainter painter(&strip);
  QLinearGradient gradient(0, 0, 0, 800);
  gradient.setColorAt(0.0, QColor(40, 90, 200));
  gradient.setColorAt(0.5, QColor(250, 170, 60));
  gradient.setColorAt(1.0, QColor(40, 90, 200));
  painter.fillRect(strip.rect(), gradient);
  painter.end();
  if (!strip.save(icons + "/titlestrip.jpg", "JPG", 90))
    throw std::runtime_error("cannot write the title strip picture");
}

}  // namespace assetgen
