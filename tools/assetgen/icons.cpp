/*
 * Renders small vector drawings into images and packs them into Windows ICO and CUR files, plus a
 * few PNG and JPEG pictures. Each drawing is a painter callback on a 32-unit grid. Render scales
 * it to the wanted size, and MakeEntry pairs the image with a palette when fewer colours are
 * wanted. Container then lays out the file header, the directory and the image blobs made by
 * PngEntry or DibEntry. Sixteen-colour palettes come from a median cut of the drawing's own opaque
 * pixels; two-colour ones are fixed black and white. WriteCursorsAndIcons creates both output
 * folders first and throws std::runtime_error on any folder, encode or write failure.
 */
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
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

namespace assetgen {

namespace {

// Artwork is drawn on a 32 x 32 grid and scaled to the image size.
using Artwork = std::function<void(QPainter&)>;

// The painter scale makes one grid unit size/32 pixels: 0.5 at 16 pixels, 8 at 256. The image
// starts transparent so that pixels the drawing leaves untouched end up set in the AND mask.
QImage Render(const Artwork& art, int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.scale(size / 32.0, size / 32.0);
  art(p);
  // Painting must be finished before the image is returned, since the painter still works on it.
  p.end();
  return image;
}

// Little-endian, as the container and bitmap headers need: 0x1234 becomes the bytes 34 then 12.
void PutU16(QByteArray& out, std::uint16_t v) {
  out.append(static_cast<char>(v & 0xFF));
  out.append(static_cast<char>(v >> 8));
}

// Little-endian, lowest byte first.
void PutU32(QByteArray& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// An icon or cursor image as stored in the container: a BITMAPINFOHEADER of doubled height,
// the colour rows bottom-up, then the 1-bit AND mask (1 = transparent), also bottom-up. True
// colour images store 32-bit BGRA rows; paletted ones (two or sixteen colours) store their
// palette after the header and one palette index per pixel. A transparent pixel's colour is
// index 0, black, so that the screen shows through unchanged.
struct Entry {
  QImage image;
  // Up to two entries give 1 bit per pixel and more give 4; see BitsOf.
  std::vector<QRgb> palette;  // empty: 32-bit colour
  int hotX = 0, hotY = 0;     // cursors only
};

// Bit depth follows the palette length: none gives 32, one or two entries give 1, three or more
// give 4. A sixteen-colour palette that median cut left with only two entries is therefore stored
// as 1-bit.
int BitsOf(const Entry& e) {
  if (e.palette.empty()) return 32;
  return e.palette.size() <= 2 ? 1 : 4;
}

// The palette slot count the header announces: 2 or 16 for paletted entries, 0 for true colour.
// DibEntry pads a shorter stored palette with black up to this count.
int ColourCountOf(const Entry& e) { return e.palette.empty() ? 0 : 1 << BitsOf(e); }

// Returns the index of the closest palette colour by a squared RGB distance that weights green 4,
// red 3 and blue 2. Ties keep the lower index, and an empty palette gives 0.
int NearestIndex(const std::vector<QRgb>& palette, QRgb c) {
  int best = 0;
  // -1 marks that no distance has been taken yet, so the first entry always wins the first
  // comparison.
  long bestDistance = -1;
  for (size_t i = 0; i < palette.size(); ++i) {
    const long dr = qRed(c) - qRed(palette[i]), dg = qGreen(c) - qGreen(palette[i]),
               db = qBlue(c) - qBlue(palette[i]);
    const long distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
    if (bestDistance < 0 || distance < bestDistance) {
      best = static_cast<int>(i);
      bestDistance = distance;
    }
  }
  return best;
}

// Alpha 128 and above counts as opaque. Anything fainter becomes a set bit in the AND mask and
// palette index 0.
bool Opaque(QRgb c) { return qAlpha(c) >= 128; }

// Encodes one entry as a bitmap without a file header: the 40-byte info header, the palette if
// any, the colour rows, then the mask rows, both sets written from the bottom row up.
QByteArray DibEntry(const Entry& e) {
  const QImage image = e.image.convertToFormat(QImage::Format_ARGB32);
  const int w = image.width(), h = image.height();
  const int bits = BitsOf(e), colours = ColourCountOf(e);
  // Rows are padded to a multiple of four bytes. A 32-pixel 4-bit row needs (128 + 31) / 32 * 4 =
  // 16 bytes; a 1-bit row needs 4.
  const int colourStride = ((w * bits + 31) / 32) * 4;
  // The mask always has 1 bit per pixel: 32 pixels need 4 bytes, and 48 pixels need (48 + 31) / 32
  // * 4 = 8.
  const int maskStride = ((w + 31) / 32) * 4;
  QByteArray out;
  PutU32(out, 40);
  PutU32(out, static_cast<std::uint32_t>(w));
  // The height field covers the colour and mask images together, hence twice the pixel height.
  PutU32(out, static_cast<std::uint32_t>(2 * h));
  PutU16(out, 1);
  PutU16(out, static_cast<std::uint16_t>(bits));
  // Compression 0 means plain uncompressed rows.
  PutU32(out, 0);
  // The image size covers both bitmaps. The two zeros after it are the resolution fields, followed
  // by the used and important colour counts.
  PutU32(out, static_cast<std::uint32_t>((colourStride + maskStride) * h));
  PutU32(out, 0);
  PutU32(out, 0);
  PutU32(out, static_cast<std::uint32_t>(colours));
  PutU32(out, 0);
  for (int i = 0; i < colours; ++i) {
    // Slots beyond a short palette are written as black, so the table always has exactly colours
    // entries.
    const QRgb c = i < static_cast<int>(e.palette.size()) ? e.palette[i] : qRgb(0, 0, 0);
    out.append(static_cast<char>(qBlue(c)));
    out.append(static_cast<char>(qGreen(c)));
    out.append(static_cast<char>(qRed(c)));
    // Each palette entry is stored as blue, green, red and a zero byte.
    out.append('\0');
  }
  for (int y = h - 1; y >= 0; --y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    // 32-bit rows are four bytes per pixel and need no padding. Alpha is kept, and the mask below
    // is still written for these entries.
    if (bits == 32) {
      for (int x = 0; x < w; ++x) {
        out.append(static_cast<char>(qBlue(line[x])));
        out.append(static_cast<char>(qGreen(line[x])));
        out.append(static_cast<char>(qRed(line[x])));
        out.append(static_cast<char>(qAlpha(line[x])));
      }
      continue;
    }
    QByteArray row(colourStride, '\0');
    for (int x = 0; x < w; ++x) {
      // Transparent pixels take index 0, black, whatever colour they carry.
      const int index = Opaque(line[x]) ? NearestIndex(e.palette, line[x]) : 0;
      const int bit = x * bits;
      // Indices are packed from the high bits down. At 4 bits, pixel 3 starts at bit 12, so it
      // lands in byte 1 shifted by 8 - 4 - 4 = 0. At 1 bit, pixel 3 lands in byte 0 shifted by 4.
      row[bit / 8] = static_cast<char>(row[bit / 8] | (index << (8 - bits - bit % 8)));
    }
    out.append(row);
  }
  for (int y = h - 1; y >= 0; --y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    QByteArray row(maskStride, '\0');
    for (int x = 0; x < w; ++x)
      if (!Opaque(line[x])) row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
    out.append(row);
  }
  return out;
}

// Encodes the image as PNG into memory and throws if the PNG writer fails.
QByteArray PngEntry(const QImage& image) {
  QByteArray out;
  QBuffer buffer(&out);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) throw std::runtime_error("cannot encode a PNG icon image");
  return out;
}

// The ICO (type 1) or CUR (type 2) container. Images of 256 pixels are stored as PNG, the
// smaller ones as DIBs, which every reader understands.
QByteArray Container(int type, const std::vector<Entry>& entries) {
  // All blobs are encoded first because each directory entry needs its blob's size and file
  // offset.
  std::vector<QByteArray> blobs;
  for (const Entry& e : entries)
    blobs.push_back(e.image.width() >= 256 ? PngEntry(e.image) : DibEntry(e));
  QByteArray out;
  // The header is a reserved zero, the type, then the image count.
  PutU16(out, 0);
  PutU16(out, static_cast<std::uint16_t>(type));
  PutU16(out, static_cast<std::uint16_t>(entries.size()));
  // The first image follows the 6-byte header and one 16-byte directory entry per image. With four
  // images it starts at 6 + 64 = 70.
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    // Width and height are single bytes, and 0 stands for 256.
    out.append(static_cast<char>(e.image.width() >= 256 ? 0 : e.image.width()));
    out.append(static_cast<char>(e.image.height() >= 256 ? 0 : e.image.height()));
    // This is 0 for true colour, otherwise 2 or 16.
    out.append(static_cast<char>(ColourCountOf(e) < 256 ? ColourCountOf(e) : 0));
    out.append('\0');
    // Cursors store the hot spot in the two fields that icons use for planes and bit count.
    if (type == 2) {
      PutU16(out, static_cast<std::uint16_t>(e.hotX));
      PutU16(out, static_cast<std::uint16_t>(e.hotY));
    } else {
      PutU16(out, 1);
      PutU16(out, static_cast<std::uint16_t>(BitsOf(e)));
    }
    PutU32(out, static_cast<std::uint32_t>(blobs[i].size()));
    PutU32(out, offset);
    // Offsets accumulate in the same order the blobs are appended below, which keeps the directory
    // and the data aligned.
    offset += static_cast<std::uint32_t>(blobs[i].size());
  }
  for (const QByteArray& blob : blobs) out.append(blob);
  return out;
}

// Sixteen colours for a drawing: black first (the colour of transparent pixels and of
// outlines), then fifteen found by median cut over the opaque pixels: the box whose pixel count
// times widest channel range is largest is split at the median of that channel, until there are
// fifteen boxes; each gives its mean colour.
std::vector<QRgb> SixteenColours(const QImage& source) {
  // Only opaque pixels count, with alpha forced to full so that equal colours compare equal.
  const QImage image = source.convertToFormat(QImage::Format_ARGB32);
  std::vector<QRgb> pixels;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (Opaque(line[x])) pixels.push_back(line[x] | 0xFF000000u);
  }
  // Channel 0 is red, 1 is green and 2 is blue.
  const auto channel = [](QRgb c, int k) {
    return k == 0 ? qRed(c) : (k == 1 ? qGreen(c) : qBlue(c));
  };
  // A box covers a half-open range of the pixels vector, which sorting inside the box keeps
  // contiguous. channel and range record its widest channel.
  struct Box {
    size_t first, last;  // [first, last) of pixels
    int channel = 0, range = 0;
  };
  // Starting range at -1 makes even a zero-range box pick a channel. The strict comparison means
  // red wins ties, then green.
  const auto measure = [&](Box& b) {
    b.range = -1;
    for (int k = 0; k < 3; ++k) {
      int lo = 255, hi = 0;
      for (size_t i = b.first; i < b.last; ++i) {
        lo = std::min(lo, channel(pixels[i], k));
        hi = std::max(hi, channel(pixels[i], k));
      }
      if (hi - lo > b.range) {
        b.range = hi - lo;
        b.channel = k;
      }
    }
  };
  std::vector<Box> boxes;
  // With no opaque pixels there are no boxes, and the palette is black alone.
  if (!pixels.empty()) {
    boxes.push_back({0, pixels.size()});
    measure(boxes.back());
  }
  // At most fifteen boxes plus black make sixteen entries. The loop stops early once no box of two
  // or more pixels has any spread.
  while (boxes.size() < 15) {
    Box* widest = nullptr;
    long widestScore = 0;
    for (Box& b : boxes) {
      // The score is pixel count times range. A box of 100 pixels spanning 50 levels (5000) is
      // split before one of 1000 pixels spanning 4 (4000).
      const long score = static_cast<long>(b.last - b.first) * b.range;
      if (b.last - b.first > 1 && score > widestScore) {
        widest = &b;
        widestScore = score;
      }
    }
    // No box has a positive score, so further splits could not add distinct colours.
    if (!widest) break;
    const int k = widest->channel;
    const auto first = pixels.begin() + static_cast<long>(widest->first);
    const auto last = pixels.begin() + static_cast<long>(widest->last);
    // The tie-break on the whole value makes the order, and so the palette, the same on every run,
    // since std::sort is not stable.
    std::sort(first, last, [&](QRgb a, QRgb b) {
      return channel(a, k) != channel(b, k) ? channel(a, k) < channel(b, k) : a < b;
    });
    // The split is at the middle index, not the middle value: a box [10, 30) becomes [10, 20) and
    // [20, 30), and both stay non-empty.
    Box upper{(widest->first + widest->last) / 2, widest->last};
    // widest points into boxes, so it is shrunk and remeasured before push_back, which may
    // reallocate the vector and leave the pointer dangling.
    widest->last = upper.first;
    measure(*widest);
    measure(upper);
    boxes.push_back(upper);
  }
  std::vector<QRgb> palette{qRgb(0, 0, 0)};
  for (const Box& b : boxes) {
    long r = 0, g = 0, bl = 0;
    for (size_t i = b.first; i < b.last; ++i) {
      r += qRed(pixels[i]);
      g += qGreen(pixels[i]);
      bl += qBlue(pixels[i]);
    }
    // Every box holds at least one pixel, so n is never zero. Adding n / 2 rounds the mean to the
    // nearest value.
    const long n = static_cast<long>(b.last - b.first);
    palette.push_back(qRgb(static_cast<int>((r + n / 2) / n), static_cast<int>((g + n / 2) / n),
                           static_cast<int>((bl + n / 2) / n)));
  }
  return palette;
}

enum class Colours { True, Sixteen, Two };

// True colour leaves the palette empty.
Entry MakeEntry(const QImage& image, Colours colours) {
  Entry e{image, {}};
  if (colours == Colours::Sixteen) e.palette = SixteenColours(image);
  if (colours == Colours::Two) e.palette = {qRgb(0, 0, 0), qRgb(255, 255, 255)};
  return e;
}

// Truncates any existing file, and throws on an open failure or a short write.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
    throw std::runtime_error("cannot write " + path.toStdString());
}

// Each size is rendered afresh from the vector artwork rather than scaled from another size.
void WriteIcon(const QString& path, const Artwork& art, std::initializer_list<int> sizes,
               Colours colours = Colours::True) {
  std::vector<Entry> entries;
  for (int size : sizes) entries.push_back(MakeEntry(Render(art, size), colours));
  WriteFile(path, Container(1, entries));
}

// A 32 x 32 cursor whose hot spot is (hotX, hotY).
void WriteCursor(const QString& path, const Artwork& art, int hotX, int hotY, Colours colours) {
  // Cursors are always rendered at 32 pixels, so grid units equal pixels and the hot spot uses the
  // same numbers as the artwork.
  Entry e = MakeEntry(Render(art, 32), colours);
  e.hotX = hotX;
  e.hotY = hotY;
  WriteFile(path, Container(2, {e}));
}

// --- Artwork -------------------------------------------------------------------------------

void ClosedFolder(QPainter& p) {
  // The back panel with its tab is outlined in dark amber, then the front panel is drawn over its
  // lower part with a top-to-bottom gradient.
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
  // A back panel, then a white sheet with four ruled lines standing in it, then a slanted front
  // panel drawn last so that it hides the sheet's lower part.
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
  // A red disc whose gradient is lightest at the upper left, crossed by a white X with round caps.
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

// A hand with a raised index finger around the top of its fingertip at the origin: the finger
// four pixels wide, the knuckles of three bent fingers to its right, the thumb to its left.
QPainterPath HandOutline() {
  QPainterPath hand;
  hand.moveTo(-2, 15.5);
  hand.lineTo(-2, 1.3);
  // The curve's peak lies at y = 0 (0.25·1.3 − 0.5·1.3 + 0.25·1.3), so the outline's top touches
  // the origin.
  hand.quadTo(0, -1.3, 2, 1.3);
  hand.lineTo(2, 8.6);
  hand.quadTo(4, 7.1, 6, 9.1);
  hand.quadTo(8, 8.1, 10, 10.1);
  hand.quadTo(12.4, 9.6, 13.4, 12.1);
  hand.lineTo(13.4, 17.3);
  hand.quadTo(13.4, 22.2, 10, 25);
  hand.lineTo(1.5, 25);
  hand.quadTo(-1.4, 23.2, -3.2, 20);
  hand.lineTo(-5.2, 16.8);
  hand.quadTo(-5.9, 14, -3.6, 14);
  hand.closeSubpath();
  return hand;
}

// Three short creases start at the outline's knuckle points, 2, 6 and 10 units right of the
// finger's centre.
void HandCreases(QPainter& p, const QPen& pen) {
  p.setPen(pen);
  p.drawLine(QPointF(2, 8.6), QPointF(2, 13.5));
  p.drawLine(QPointF(6, 9.1), QPointF(6, 13.5));
  p.drawLine(QPointF(10, 10.1), QPointF(10, 14));
}

// The hand's fingertip lies on pixel (x, y): the outline's top edge on the pixel's top.
QPointF Fingertip(int x, int y) { return {x + 0.5, y + 0.6}; }

// The two-colour hand: white with a black outline and creases.
Artwork TwoColourHand(QPointF tip) {
  // The tip is captured by value, so the callback stays valid after this call returns.
  return [tip](QPainter& p) {
    // Moving the origin to the fingertip lets HandOutline keep its own coordinates.
    p.translate(tip);
    // The 1.2 pen reaches 0.6 beyond the path, which is why Fingertip adds 0.6: the outline's
    // outer edge then sits on the pixel's top edge.
    p.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(HandOutline());
    HandCreases(p, QPen(Qt::black, 0.9, Qt::SolidLine, Qt::RoundCap));
  };
}

// The help link's own two-colour hand: the hand with a question mark beside the finger.
Artwork HelpHand(QPointF tip) {
  return [tip](QPainter& p) {
    TwoColourHand(tip)(p);
    // resetTransform drops both the hand's translation and Render's scale, which is 1 at the
    // 32-pixel cursor size. The painter is then translated to the tip once.
    p.resetTransform();
    p.translate(tip);
    QPainterPath mark;
    // The mark's curl starts to the right of the finger and ends in a short stem above the dot at
    // (10.6, 5.3).
    mark.moveTo(7, 0.2);
    mark.quadTo(7.2, -2.6, 10.2, -2.6);
    mark.quadTo(13.2, -2.4, 13, 0);
    mark.quadTo(12.8, 1.6, 10.6, 2.4);
    mark.lineTo(10.6, 3.4);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(mark);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(10.6, 5.3), 0.9, 0.9);
  };
}

// The sixteen-colour hand: skin shaded from light at the fingertip to warm at the wrist, a
// brown outline, a pale nail and a blue cuff.
Artwork ShadedHand(QPointF tip) {
  return [tip](QPainter& p) {
    // The same translation and outline as the two-colour hand, so the fingertip lands on the hot
    // spot the same way.
    p.translate(tip);
    const QPainterPath hand = HandOutline();
    QLinearGradient skin(-4, 0, 10, 25);
    skin.setColorAt(0, QColor(255, 236, 214));
    skin.setColorAt(0.6, QColor(246, 196, 150));
    skin.setColorAt(1, QColor(222, 156, 110));
    p.setPen(QPen(QColor(96, 52, 28), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(skin);
    p.drawPath(hand);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 244));
    // The nail is a pale rounded rectangle just below the fingertip.
    p.drawRoundedRect(QRectF(-1.2, 0.8, 2.4, 2.6), 1, 1);
    HandCreases(p, QPen(QColor(160, 96, 60), 0.9, Qt::SolidLine, Qt::RoundCap));
    QLinearGradient cuff(0, 22, 0, 26);
    cuff.setColorAt(0, QColor(90, 140, 230));
    cuff.setColorAt(1, QColor(30, 70, 170));
    p.setPen(QPen(QColor(20, 40, 110), 1));
    p.setBrush(cuff);
    // The cuff is drawn last, over the bottom of the hand.
    p.drawRoundedRect(QRectF(0.6, 22.4, 12, 3.6), 1, 1);
  };
}

// An alarm clock: a red body with two bells and two feet, a white face with its hour marks, the
// hands at ten past ten and a red second hand.
void AlarmClock(QPainter& p) {
  // The feet come first, so the body drawn later covers their upper ends.
  p.setPen(QPen(QColor(90, 20, 20), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(9, 26), QPointF(6.5, 30));
  p.drawLine(QPointF(23, 26), QPointF(25.5, 30));
  QRadialGradient bell(QPointF(7, 5), 6);
  bell.setColorAt(0, QColor(255, 230, 120));
  bell.setColorAt(1, QColor(200, 140, 20));
  p.setPen(QPen(QColor(120, 80, 10), 1));
  p.setBrush(bell);
  // Qt angles are in sixteenths of a degree. Each chord is half a circle, tilted 30 degrees, in
  // opposite directions on the two bells.
  p.drawChord(QRectF(2.5, 2.5, 10, 10), 30 * 16, 180 * 16);
  p.drawChord(QRectF(19.5, 2.5, 10, 10), -30 * 16, 180 * 16);
  p.setPen(QPen(QColor(120, 80, 10), 1.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(16, 3.5), QPointF(16, 6));
  QRadialGradient body(QPointF(12, 11), 16);
  body.setColorAt(0, QColor(255, 120, 110));
  body.setColorAt(1, QColor(190, 20, 30));
  p.setPen(QPen(QColor(110, 10, 20), 1));
  p.setBrush(body);
  p.drawEllipse(QPointF(16, 17), 12, 12);
  p.setPen(QPen(QColor(150, 150, 160), 0.8));
  p.setBrush(QColor(255, 255, 250));
  p.drawEllipse(QPointF(16, 17), 9, 9);
  p.setPen(QPen(QColor(40, 40, 60), 1.2, Qt::SolidLine, Qt::RoundCap));
  // h steps by 3, so only the 12, 3, 6 and 9 o'clock marks are drawn. a is h × 30 degrees in
  // radians, measured clockwise from the top.
  for (int h = 0; h < 12; h += 3) {
    const double a = h * 3.14159265 / 6;
    p.drawLine(QPointF(16 + 7.8 * std::sin(a), 17 - 7.8 * std::cos(a)),
               QPointF(16 + 6.3 * std::sin(a), 17 - 6.3 * std::cos(a)));
  }
  p.setPen(QPen(QColor(20, 20, 40), 1.8, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(16, 17), QPointF(12, 13.5));  // hour hand at ten
  p.setPen(QPen(QColor(20, 20, 40), 1.3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(16, 17), QPointF(21.8, 13.6));  // minute hand at two
  p.setPen(QPen(QColor(220, 30, 30), 0.8, Qt::SolidLine, Qt::RoundCap));
  // The red second hand points straight down.
  p.drawLine(QPointF(16, 17), QPointF(16, 24.5));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 20, 40));
  // A cap covers the hands' shared pivot.
  p.drawEllipse(QPointF(16, 17), 1.2, 1.2);
}

void Mallet(QPainter& p) {
  // The handle is drawn twice, a dark wide stroke under a light narrow one, which gives it an
  // outline.
  p.setPen(QPen(QColor(90, 55, 30), 4.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(29, 29), QPointF(12, 12));
  p.setPen(QPen(QColor(200, 150, 90), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(28.5, 28.5), QPointF(12.5, 12.5));
  p.save();
  // The head is centred on (10, 10), the cursor's hot spot, and turned to lie across the handle.
  p.translate(10, 10);
  p.rotate(-45);
  QLinearGradient g(0, -5, 0, 5);
  g.setColorAt(0, QColor(225, 180, 110));
  g.setColorAt(1, QColor(160, 105, 50));
  p.setPen(QPen(QColor(80, 45, 20), 1));
  p.setBrush(g);
  p.drawRoundedRect(QRectF(-9.5, -5, 19, 10), 1.5, 1.5);
  p.setBrush(QColor(120, 75, 35));
  // Darker bands mark both ends of the head.
  p.drawRect(QRectF(-9.5, -5, 3, 10));
  p.drawRect(QRectF(6.5, -5, 3, 10));
  p.restore();
}

void TimetableIcon(QPainter& p) {
  p.setPen(QPen(QColor(70, 90, 130), 1));
  p.setBrush(QColor(255, 255, 255));
  // The page is drawn first, then the blue header over its top.
  p.drawRoundedRect(QRectF(2.5, 4.5, 27, 25), 3, 3);
  QLinearGradient g(0, 4, 0, 11);
  g.setColorAt(0, QColor(90, 150, 240));
  g.setColorAt(1, QColor(40, 100, 200));
  p.setBrush(g);
  p.drawRoundedRect(QRectF(2.5, 4.5, 27, 7), 3, 3);
  // The plain rectangle squares off the header's rounded lower corners, so only the page's top
  // corners stay round.
  p.drawRect(QRectF(2.5, 8.5, 27, 3));
  p.setPen(QPen(QColor(70, 90, 130), 1.6, Qt::SolidLine, Qt::RoundCap));
  // Two binding rings rise above the page.
  p.drawLine(QPointF(10, 2), QPointF(10, 7));
  p.drawLine(QPointF(22, 2), QPointF(22, 7));
  p.setPen(QPen(QColor(170, 185, 215), 0.8));
  for (int i = 1; i < 4; ++i)
    p.drawLine(QPointF(2.5 + i * 6.75, 11.5), QPointF(2.5 + i * 6.75, 29.5));
  for (int i = 1; i < 3; ++i) p.drawLine(QPointF(2.5, 11.5 + i * 6), QPointF(29.5, 11.5 + i * 6));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 200, 110));
  // Three coloured cells, each inset one unit in its grid cell.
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
  // A pale card with four rows, each a coloured dot and a grey bar.
  p.drawRoundedRect(QRectF(3.5, 3.5, 22, 26), 2.5, 2.5);
  const QColor bars[] = {QColor(90, 160, 90), QColor(240, 140, 160), QColor(90, 140, 220),
                         QColor(240, 170, 60)};
  for (int i = 0; i < 4; ++i) {
    p.setPen(Qt::NoPen);
    p.setBrush(bars[i]);
    p.drawEllipse(QPointF(8, 9 + i * 5.5), 1.8, 1.8);
    p.setBrush(QColor(150, 160, 170));
    // Odd rows get a bar 3 units shorter, 8 wide instead of 11.
    p.drawRoundedRect(QRectF(11, 8 + i * 5.5, 11 - (i % 2) * 3, 2), 1, 1);
  }
  p.save();
  // A pencil turned 45 degrees across the lower right corner: the body, an eraser at one end and a
  // wood-coloured point at the other.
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
  // The question mark is centred in the disc's bounding square.
  p.drawText(QRectF(2, 2, 28, 28), Qt::AlignCenter, "?");
}

}  // namespace

void WriteCursorsAndIcons(const QString& outDir) {
  // Both folders are created up front, so a failure throws before any file is written.
  const QString cur = outDir + "/cur&ico";
  const QString icons = outDir + "/icons";
  if (!QDir().mkpath(cur) || !QDir().mkpath(icons))
    throw std::runtime_error("cannot create the cursor and icon folders in " +
                             outDir.toStdString());

  // These icons hold a single 32-pixel true-colour image.
  WriteIcon(cur + "/CNFNOT.ico", NotAllowed, {32});
  WriteIcon(cur + "/FOLDER02.ico", ClosedFolder, {32});
  WriteIcon(cur + "/FOLDRS02.ico", OpenFolder, {32});
  // The pointing hands: in sixteen colours with the fingertip at (12, 1), and in two colours
  // with it at (10, 3); the grid's own two-colour hand at (6, 0); the course editor's help link's
  // own two-colour hand with a question mark, at (10, 3).
  WriteCursor(cur + "/point.cur", ShadedHand(Fingertip(12, 1)), 12, 1, Colours::Sixteen);
  WriteCursor(cur + "/H_POINT.cur", TwoColourHand(Fingertip(10, 3)), 10, 3, Colours::Two);
  WriteCursor(cur + "/GRIDHAND.cur", TwoColourHand(Fingertip(6, 0)), 6, 0, Colours::Two);
  WriteCursor(cur + "/HELPHAND.cur", HelpHand(Fingertip(10, 3)), 10, 3, Colours::Two);
  // The mallet cursor stays in true colour, with its hot spot at the head's centre.
  WriteCursor(cur + "/MALET.cur", Mallet, 10, 10, Colours::True);

  // The alarm window's clock, 32 x 32 in sixteen colours.
  WriteIcon(icons + "/Clock.ico", AlarmClock, {32}, Colours::Sixteen);

  // Each entry becomes an ICO with 16, 32, 48 and 256 pixel images, the last stored as PNG, plus a
  // separate 256-pixel PNG.
  const struct {
    const char* name;
    Artwork art;
  } programs[] = {{"Orvenda", TimetableIcon}, {"Velmora", MenuEditorIcon}, {"Tindrel", HelpIcon}};
  for (const auto& program : programs) {
    WriteIcon(icons + "/" + program.name + ".ico", program.art, {16, 32, 48, 256});
    // The image is rendered again because WriteIcon does not return the images it makes.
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
  // Each row takes one colour of the gradient: blue at the top and bottom, orange halfway down.
  painter.fillRect(strip.rect(), gradient);
  painter.end();
  // Quality 90 on a 0–100 scale; throws if the JPEG cannot be written.
  if (!strip.save(icons + "/titlestrip.jpg", "JPG", 90))
    throw std::runtime_error("cannot write the title strip picture");
}

}  // namespace assetgen
