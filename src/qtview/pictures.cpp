#include "qtview/pictures.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "desktop/pictures.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace orvenda::qtview {

namespace {

using Clock = std::chrono::steady_clock;

// A small area of a picture kept on its own.
struct Part {
  QRect area;  // in the picture's pixels
  QPixmap pixmap;
};

struct Decoded {
  std::weak_ptr<const forms::Picture> picture;
  QSize size;            // known once decoded; empty when the file is no picture Qt can decode
  bool reduced = false;  // decoded smaller than its size (see kMaxDecodedPixels)
  // The file as it was when the whole picture was last decoded; the parts and the stretched copy
  // were made from it.
  forms::FileStamp decodedFrom;
  // The file as it was when it last could not be decoded: not read again until it changes.
  std::optional<forms::FileStamp> undecodable;
  QPixmap whole;
  QPixmap stretched;  // the whole picture stretched to the size it was last drawn at
  Clock::time_point lastWhole, lastStretched;
  std::vector<Part> parts;
  std::optional<QCursor> cursor;
  bool cursorMade = false;
};

// Around an area drawn on its own, the part kept takes this much more on each side, so that a
// line whose text grows or shrinks a little still finds its part.
constexpr int kPartPadX = 32;
constexpr int kPartPadY = 8;
// A part covers at most an eighth of its picture, all its parts together at most a quarter, and
// a picture keeps eight parts at most.
constexpr int kPartShare = 8;
constexpr int kPartsShare = 4;
constexpr size_t kMaxParts = 8;

struct Cache {
  // Keyed by the model's picture, which every window and control showing it shares.
  std::map<const forms::Picture*, Decoded> entries;
  QTimer* release = nullptr;  // gives back whole pictures; made with the first one
};

Cache& TheCache() {
  static Cache cache;
  // Pixmaps, cursors and the timer must go before the application does.
  static const bool cleared = [] {
    qAddPostRoutine([] {
      delete TheCache().release;
      TheCache().release = nullptr;
      TheCache().entries.clear();
    });
    return true;
  }();
  (void)cleared;
  return cache;
}

const char* FormatOf(forms::Picture::Kind kind) {
  switch (kind) {
    case forms::Picture::Kind::Jpeg:
      return "JPG";
    case forms::Picture::Kind::Gif:
      return "GIF";
    case forms::Picture::Kind::Icon:
      return "ICO";
    case forms::Picture::Kind::Cursor:
      return "CUR";
    case forms::Picture::Kind::Bmp:
      return "BMP";
    case forms::Picture::Kind::Png:
      return "PNG";
  }
  return nullptr;
}

// A picture decoded, and its own size, which is larger when it was decoded scaled down.
struct DecodedPicture {
  QImage image;
  QSize size;
};

// Reads a picture of the given format (nullptr: as its bytes say), scaled down to at most
// kMaxDecodedPixels.
DecodedPicture Read(const std::vector<uint8_t>& bytes, const char* format) {
  QByteArray raw = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                           static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&raw);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format ? QByteArray(format) : QByteArray());
  const QSize size = reader.size();
  const int64_t pixels = size.isValid() ? int64_t{size.width()} * size.height() : 0;
  if (pixels > kMaxDecodedPixels) {
    const double scale = std::sqrt(static_cast<double>(kMaxDecodedPixels) / pixels);
    reader.setScaledSize(QSize(std::max(1, static_cast<int>(size.width() * scale)),
                               std::max(1, static_cast<int>(size.height() * scale))));
  }
  DecodedPicture d;
  d.image = reader.read();
  d.size = size.isValid() && !d.image.isNull() ? size : d.image.size();
  return d;
}

// Decodes the picture from its file as the file is now: read again, and recognised again, so
// that a file changed since is decoded only if it is still a picture that may be decoded. The
// bytes go as soon as they are decoded.
DecodedPicture Decode(const forms::Picture& picture, forms::FileStamp& file) {
  std::vector<uint8_t> bytes;
  if (!desktop::ReadPictureBytes(picture.path, bytes, file)) return {};
  const forms::PictureRef now = desktop::RecognisePicture(picture.path, bytes, file);
  if (!now) return {};
  DecodedPicture d = Read(bytes, FormatOf(now->kind));
  if (d.image.isNull()) d = Read(bytes, nullptr);
  if (now->kind == forms::Picture::Kind::Cursor && d.image.isNull()) {
    // A cursor file is an icon file with hot spots in place of the colour counts: read it as one.
    bytes[2] = 1;
    d = Read(bytes, "ICO");
  }
  return d;
}

int64_t BytesOf(const QPixmap& pixmap) {
  return pixmap.isNull()
             ? 0
             : int64_t{pixmap.width()} * pixmap.height() * std::max(1, pixmap.depth() / 8);
}

int64_t HeldBytes(const Decoded& d) {
  int64_t held = BytesOf(d.whole) + BytesOf(d.stretched);
  for (const Part& part : d.parts) held += BytesOf(part.pixmap);
  return held;
}

Decoded* Entry(const forms::PictureRef& picture) {
  if (!picture) return nullptr;
  auto& entries = TheCache().entries;
  auto it = entries.find(picture.get());
  if (it != entries.end() && it->second.picture.lock() == picture) return &it->second;
  // Forget pictures the model no longer holds.
  if (entries.size() > 64)
    std::erase_if(entries, [](const auto& entry) { return entry.second.picture.expired(); });
  Decoded d;
  d.picture = picture;
  d.decodedFrom = picture->file;
  return &(entries[picture.get()] = std::move(d));
}

void ArmRelease() {
  Cache& cache = TheCache();
  if (!cache.release) {
    if (!QCoreApplication::instance()) return;
    cache.release = new QTimer;
    cache.release->setSingleShot(true);
    cache.release->setTimerType(Qt::CoarseTimer);
    QObject::connect(cache.release, &QTimer::timeout, [] { ReleaseIdlePictures(); });
  }
  if (!cache.release->isActive()) cache.release->start(kWholePictureKeepMs);
}

Clock::time_point LastUse(const Decoded& d) { return std::max(d.lastWhole, d.lastStretched); }

// Keeps what the cache holds decoded within kDecodedBudgetBytes: the whole pictures (with their
// stretched copies) drawn longest ago are given back first; `drawing` keeps its own.
void KeepWithinBudget(const Decoded& drawing) {
  auto& entries = TheCache().entries;
  int64_t held = 0;
  for (const auto& [key, d] : entries) held += HeldBytes(d);
  while (held > kDecodedBudgetBytes) {
    Decoded* oldest = nullptr;
    for (auto& [key, d] : entries) {
      if (&d == &drawing || (d.whole.isNull() && d.stretched.isNull())) continue;
      if (!oldest || LastUse(d) < LastUse(*oldest)) oldest = &d;
    }
    if (!oldest) break;
    held -= BytesOf(oldest->whole) + BytesOf(oldest->stretched);
    oldest->whole = QPixmap();
    oldest->stretched = QPixmap();
  }
}

// Whether the picture's file is still the one it was, as `stamp` has it.
bool FileIs(const forms::Picture& picture, const forms::FileStamp& stamp) {
  forms::Picture now = picture;
  now.file = stamp;
  return desktop::PictureFileUnchanged(now);
}

// The whole decoded picture, decoded again from its file when it was given back. What was kept
// from the file as it was before (parts, the stretched copy) goes when the file has changed.
const QPixmap& Whole(Decoded& d, const forms::Picture& picture) {
  d.lastWhole = Clock::now();
  if (d.whole.isNull() && !(d.undecodable && FileIs(picture, *d.undecodable))) {
    forms::FileStamp file;
    DecodedPicture decoded = Decode(picture, file);
    d.whole = QPixmap::fromImage(std::move(decoded.image));
    if (d.whole.isNull()) {
      d.undecodable = file;
    } else {
      d.undecodable.reset();
      if (!(file == d.decodedFrom)) {
        d.parts.clear();
        d.stretched = QPixmap();
        d.decodedFrom = file;
      }
      d.size = decoded.size;
      d.reduced = d.whole.size() != d.size;
    }
    KeepWithinBudget(d);
  }
  if (!d.whole.isNull()) ArmRelease();
  return d.whole;
}

const Part* PartCovering(const Decoded& d, const QRect& area) {
  for (const Part& part : d.parts)
    if (part.area.contains(area)) return &part;
  return nullptr;
}

int64_t Pixels(const QRect& r) { return int64_t{r.width()} * r.height(); }

// Keeps the area around `drawn` as a part, merged with the parts it meets. The oldest parts give
// way when the parts together would cover more than a share of the picture.
void KeepPart(Decoded& d, const QRect& drawn, const QPixmap& whole) {
  const QRect bounds(QPoint(0, 0), d.size);
  QRect area = drawn.adjusted(-kPartPadX, -kPartPadY, kPartPadX, kPartPadY) & bounds;
  for (const Part& part : d.parts)
    if (part.area.intersects(area)) area |= part.area;
  if (Pixels(area) * kPartShare > Pixels(bounds)) return;
  std::erase_if(d.parts, [&](const Part& part) { return part.area.intersects(area); });
  int64_t kept = Pixels(area);
  for (const Part& part : d.parts) kept += Pixels(part.area);
  while (!d.parts.empty() && (d.parts.size() >= kMaxParts || kept * kPartsShare > Pixels(bounds))) {
    kept -= Pixels(d.parts.front().area);
    d.parts.erase(d.parts.begin());
  }
  d.parts.push_back({area, whole.copy(area)});
}

// Draws the picture unscaled into `target` where it meets `dirty`, from its parts where they
// cover what is to be drawn. Only a small area drawn on its own leaves parts behind: a window
// drawn whole (its region cut up by the controls that have windows of their own) keeps none.
void DrawUnscaled(QPainter& p, const QRect& target, Decoded& d, const forms::Picture& picture,
                  const QRegion& dirty) {
  const QRegion area = dirty.intersected(target);
  if (d.reduced) {
    // Decoded smaller than its size: each area is drawn scaled up from it, and kept no part.
    const QPixmap& whole = Whole(d, picture);
    if (whole.isNull()) return;
    const double sx = static_cast<double>(whole.width()) / d.size.width();
    const double sy = static_cast<double>(whole.height()) / d.size.height();
    for (const QRect& r : area) {
      const QRectF source(QRectF(r.translated(-target.topLeft())));
      p.drawPixmap(
          QRectF(r), whole,
          QRectF(source.x() * sx, source.y() * sy, source.width() * sx, source.height() * sy));
    }
    return;
  }
  int64_t drawn = 0;
  for (const QRect& r : area) drawn += Pixels(r);
  const bool small = drawn * kPartShare <= Pixels(target);
  for (const QRect& r : area) {
    const QRect source = r.translated(-target.topLeft());
    if (const Part* part = PartCovering(d, source)) {
      p.drawPixmap(r.topLeft(), part->pixmap, source.translated(-part->area.topLeft()));
      continue;
    }
    const QPixmap& whole = Whole(d, picture);
    if (whole.isNull()) return;
    if (small) KeepPart(d, source, whole);
    p.drawPixmap(r.topLeft(), whole, source);
  }
}

// The entry of a picture that has been decoded once, so that its size is known; nullptr when it
// is no picture that can be drawn.
Decoded* Sized(const forms::PictureRef& picture) {
  Decoded* d = Entry(picture);
  if (!d) return nullptr;
  if (d->size.isEmpty()) Whole(*d, *picture);
  return d->size.isEmpty() ? nullptr : d;
}

}  // namespace

QPixmap PixmapOf(const forms::PictureRef& picture) {
  Decoded* d = Entry(picture);
  return d ? Whole(*d, *picture) : QPixmap();
}

std::optional<QCursor> CursorOf(const forms::PictureRef& picture) {
  Decoded* d = Entry(picture);
  if (!d) return std::nullopt;
  if (!d->cursorMade) {
    const QPixmap& pm = Whole(*d, *picture);
    if (pm.isNull()) return std::nullopt;
    d->cursorMade = true;
    const bool hasHotSpot = picture->kind == forms::Picture::Kind::Cursor;
    const int x = hasHotSpot ? picture->hotX : pm.width() / 2;
    const int y = hasHotSpot ? picture->hotY : pm.height() / 2;
    d->cursor = QCursor(pm, std::clamp(x, 0, pm.width() - 1), std::clamp(y, 0, pm.height() - 1));
  }
  return d->cursor;
}

void DrawPicture(QPainter& p, QPoint at, const forms::PictureRef& picture, const QRegion& dirty) {
  if (Decoded* d = Sized(picture)) DrawUnscaled(p, QRect(at, d->size), *d, *picture, dirty);
}

void DrawPictureIn(QPainter& p, const QRect& target, const forms::PictureRef& picture,
                   const QRegion& dirty) {
  Decoded* d = Sized(picture);
  if (!d || target.isEmpty() || !dirty.intersects(target)) return;
  if (target.size() == d->size && !d->reduced) {
    DrawUnscaled(p, target, *d, *picture, dirty);
    return;
  }
  // Stretched once, and drawn from the stretched copy for as long as it is drawn: the whole
  // picture is decoded only to stretch it, and given back a while later.
  if (d->stretched.size() != target.size()) {
    const QPixmap& whole = Whole(*d, *picture);
    if (whole.isNull()) return;
    const Qt::TransformationMode mode = p.testRenderHint(QPainter::SmoothPixmapTransform)
                                            ? Qt::SmoothTransformation
                                            : Qt::FastTransformation;
    d->stretched = whole.scaled(target.size(), Qt::IgnoreAspectRatio, mode);
    KeepWithinBudget(*d);
  }
  d->lastStretched = Clock::now();
  ArmRelease();
  p.drawPixmap(target.topLeft(), d->stretched);
}

void ReleaseIdlePictures(int keepMs) {
  Cache& cache = TheCache();
  const Clock::time_point now = Clock::now();
  const auto keep = std::chrono::milliseconds(keepMs);
  std::optional<Clock::duration> soonest;
  bool released = false;
  std::erase_if(cache.entries, [](const auto& entry) { return entry.second.picture.expired(); });
  // A whole picture and a stretched copy each go once they have not been drawn for `keep`.
  const auto release = [&](QPixmap& pixmap, Clock::time_point last) {
    if (pixmap.isNull()) return;
    const Clock::duration idle = now - last;
    if (idle >= keep) {
      pixmap = QPixmap();
      released = true;
    } else if (!soonest || keep - idle < *soonest) {
      soonest = keep - idle;
    }
  };
  for (auto& [key, d] : cache.entries) {
    release(d.whole, d.lastWhole);
    release(d.stretched, d.lastStretched);
  }
#ifdef __GLIBC__
  // The view has come to rest: what decoding and drawing took and freed since goes back to the
  // system, instead of staying with the program all day.
  if (released) malloc_trim(0);
#endif
  if (soonest && cache.release) {
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(*soonest).count();
    cache.release->start(static_cast<int>(std::max<int64_t>(1, ms)));
  }
}

PictureCacheState CacheStateOf(const forms::PictureRef& picture) {
  if (!picture) return {};
  const auto& entries = TheCache().entries;
  auto it = entries.find(picture.get());
  if (it == entries.end() || it->second.picture.lock() != picture) return {};
  const Decoded& d = it->second;
  return {!d.whole.isNull(), !d.stretched.isNull(), static_cast<int>(d.parts.size()),
          d.whole.size()};
}

int64_t DecodedBytes() {
  int64_t held = 0;
  for (const auto& [key, d] : TheCache().entries) held += HeldBytes(d);
  return held;
}

}  // namespace orvenda::qtview
