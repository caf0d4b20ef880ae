#include "qtview/pictures.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "desktop/pictures.h"
#include "forms/program.h"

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
  // The reading of its file by the model that what is kept is of (forms::Picture::Revision).
  uint64_t revision = 0;
  // Its own size: a JPEG's as its header says until it is decoded, any other picture's once it is
  // decoded; empty while not known, or when the file is no picture Qt can decode.
  QSize size;
  bool reduced = false;  // `view` is the whole picture decoded smaller (see kMaxDecodedPixels)
  // The file as it was when the picture was last decoded; the parts and the stretched copy were
  // made from it.
  forms::FileStamp decodedFrom;
  // The file as it was when it last could not be decoded: not read again until it changes.
  std::optional<forms::FileStamp> undecodable;
  // What is decoded to draw from: the whole picture, or of a JPEG larger than what was drawn,
  // only the area drawn (`viewArea`, in the picture's own pixels).
  QPixmap view;
  QRect viewArea;
  QPixmap stretched;  // the whole picture stretched to the size it was last drawn at
  Clock::time_point lastView, lastStretched;
  QSize lastDecoded;  // the size the file was last decoded into
  int reads = 0;      // how often the file was read to be decoded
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
  // Those told of a picture file changed unseen, by owner (see WhenPictureFilesChange).
  std::vector<std::pair<const void*, std::function<void()>>> fileChanged;
};

Cache& TheCache() {
  static Cache cache;
  // Pixmaps, cursors and the timer must go before the application does.
  static const bool cleared = [] {
    qAddPostRoutine([] {
      delete TheCache().release;
      TheCache().release = nullptr;
      TheCache().entries.clear();
      TheCache().fileChanged.clear();
    });
    return true;
  }();
  (void)cleared;
  return cache;
}

const char* FormatOf(forms::PictureKind kind) {
  switch (kind) {
    case forms::PictureKind::Jpeg:
      return "JPG";
    case forms::PictureKind::Gif:
      return "GIF";
    case forms::PictureKind::Icon:
      return "ICO";
    case forms::PictureKind::Cursor:
      return "CUR";
    case forms::PictureKind::Bmp:
      return "BMP";
    case forms::PictureKind::Png:
      return "PNG";
  }
  return nullptr;
}

int64_t Pixels(const QRect& r) { return int64_t{r.width()} * r.height(); }
int64_t Pixels(const QSize& s) { return int64_t{s.width()} * s.height(); }

// The size to ask a JPEG decoder for, instead of `wanted`, so that what it puts out stays within
// `maxPixels`. It decodes at the nearest of its eighths of the picture's width and height no
// smaller than asked: `wanted` itself when that eighth stays within, else a hair below the
// largest eighth that does, which it then takes; empty when not even an eighth does.
QSize JpegRequestWithin(const QSize& size, const QSize& wanted, int64_t maxPixels) {
  const auto eighths = [&](int m) {
    return QSize((size.width() * m + 7) / 8, (size.height() * m + 7) / 8);
  };
  int fits = 0;
  while (fits < 8 && Pixels(eighths(fits + 1)) <= maxPixels) ++fits;
  if (fits == 0) return {};
  int taken = 1;
  while (taken < 8 && (int64_t{size.width()} * taken < int64_t{wanted.width()} * 8 ||
                       int64_t{size.height()} * taken < int64_t{wanted.height()} * 8))
    ++taken;
  if (taken <= fits) return wanted;
  return QSize(std::max(1, size.width() * fits / 8), std::max(1, size.height() * fits / 8));
}

// What to decode of a picture: the whole of it (scaled down to at most kMaxDecodedPixels), only
// an area of it, or the whole of it at another size.
struct Request {
  QRect area;    // in its own pixels; empty: the whole picture
  QSize scaled;  // valid: the whole picture at this size
};

// A picture decoded, its own size, and the area of it decoded; the image is smaller than the
// area when it was decoded scaled down.
struct DecodedPicture {
  QImage image;
  QSize size;
  QRect area;
};

// Reads a picture of the given format (nullptr: as its bytes say), its decoder putting out at
// most `maxPixels`. A JPEG's decoder reads only the rows down to an area's bottom and keeps only
// the area's columns, and decodes a picture asked for smaller at the nearest of its reduced sizes
// (an eighth, two eighths, ...) no smaller than asked, scaled smoothly the rest of the way; other
// decoders decode the whole picture and cut or scale it afterwards.
DecodedPicture Read(const std::vector<uint8_t>& bytes, const char* format, bool jpeg,
                    const Request& request, int64_t maxPixels) {
  QByteArray raw = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                           static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&raw);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format ? QByteArray(format) : QByteArray());
  // Drawn as stored, whatever turn a camera wrote beside it, so that an area is where it is.
  reader.setAutoTransform(false);
  const QSize size = reader.size();
  const QRect bounds(QPoint(0, 0), size);
  DecodedPicture d;
  d.area = bounds;
  const QRect area = request.area & bounds;
  QSize scaled;
  if (size.isValid() && !area.isEmpty() && area != bounds && Pixels(area) <= maxPixels) {
    reader.setClipRect(area);
    d.area = area;
  } else if (request.scaled.isValid() && Pixels(request.scaled) <= maxPixels) {
    scaled = request.scaled;
  } else if (Pixels(size) > maxPixels) {
    const double scale = std::sqrt(static_cast<double>(maxPixels) / Pixels(size));
    scaled = QSize(std::max(1, static_cast<int>(size.width() * scale)),
                   std::max(1, static_cast<int>(size.height() * scale)));
  }
  if (jpeg && scaled.isValid() && size.isValid()) {
    scaled = JpegRequestWithin(size, scaled, maxPixels);
    if (scaled.isEmpty()) return {};
  }
  if (scaled.isValid()) reader.setScaledSize(scaled);
  d.image = reader.read();
  if (size.isValid() && !d.image.isNull()) {
    d.size = size;
  } else {
    d.size = d.image.size();
    d.area = QRect(QPoint(0, 0), d.size);
  }
  return d;
}

// Decodes the picture from its file as the file is now: recognised again from its head, so that
// a file changed since is read whole and decoded only if it is still a picture that may be
// decoded. `file` is the file as the bytes decoded came from it. The bytes go as soon as they are
// decoded.
DecodedPicture Decode(const forms::Picture& picture, forms::FileStamp& file,
                      const Request& request) {
  std::vector<uint8_t> bytes;
  const forms::PictureFileRead read = desktop::ReadPicture(picture.Now().path, &bytes);
  file = read.file;
  const std::optional<forms::PictureReading>& now = read.picture;
  if (!now || !desktop::ReadyForDecoding(bytes)) return {};
  // What the decoder holds besides the picture it puts out leaves that much less for the picture.
  const bool jpeg = now->kind == forms::PictureKind::Jpeg;
  const int64_t maxPixels =
      jpeg ? (desktop::kMaxDecodeBytes - desktop::JpegCoefficientBytes(bytes)) / 4
           : kMaxDecodedPixels;
  DecodedPicture d = Read(bytes, FormatOf(now->kind), jpeg, request, maxPixels);
  if (d.image.isNull()) d = Read(bytes, nullptr, jpeg, request, maxPixels);
  if (now->kind == forms::PictureKind::Cursor && d.image.isNull()) {
    // A cursor file is an icon file with hot spots in place of the colour counts: read it as one.
    bytes[2] = 1;
    d = Read(bytes, "ICO", false, request, maxPixels);
  }
  return d;
}

int64_t BytesOf(const QPixmap& pixmap) {
  return pixmap.isNull()
             ? 0
             : int64_t{pixmap.width()} * pixmap.height() * std::max(1, pixmap.depth() / 8);
}

int64_t HeldBytes(const Decoded& d) {
  int64_t held = BytesOf(d.view) + BytesOf(d.stretched);
  for (const Part& part : d.parts) held += BytesOf(part.pixmap);
  return held;
}

// The entry of a picture; all that was kept of it goes once the model has read its file again.
Decoded* Entry(const forms::PictureRef& picture) {
  if (!picture) return nullptr;
  auto& entries = TheCache().entries;
  auto it = entries.find(picture.get());
  if (it != entries.end() && it->second.picture.lock() == picture) {
    if (it->second.revision == picture->Revision()) return &it->second;
    entries.erase(it);
  }
  // Forget pictures the model no longer holds.
  if (entries.size() > 64)
    std::erase_if(entries, [](const auto& entry) { return entry.second.picture.expired(); });
  Decoded d;
  d.picture = picture;
  d.revision = picture->Revision();
  d.decodedFrom = picture->Now().file;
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

// Whether what is decoded of the picture stays for as long as the model holds the picture as read:
// the whole of a picture no larger than an icon, which windows show as their icons and pointers
// and as small pictures, so that its file is decoded once for all of them.
bool KeptDecoded(const Decoded& d) {
  return !d.view.isNull() && !d.reduced && d.viewArea == QRect(QPoint(0, 0), d.size) &&
         d.size.width() <= desktop::kMaxIconSide && d.size.height() <= desktop::kMaxIconSide;
}

Clock::time_point LastUse(const Decoded& d) { return std::max(d.lastView, d.lastStretched); }

// Keeps what the cache holds decoded within kDecodedBudgetBytes: the pictures decoded (with their
// stretched copies) drawn longest ago are given back first, all but what stays decoded
// (KeptDecoded); `drawing` keeps its own.
void KeepWithinBudget(const Decoded& drawing) {
  auto& entries = TheCache().entries;
  int64_t held = 0;
  for (const auto& [key, d] : entries) held += HeldBytes(d);
  const auto givable = [](const Decoded& d) {
    return (!d.view.isNull() && !KeptDecoded(d)) || !d.stretched.isNull();
  };
  while (held > kDecodedBudgetBytes) {
    Decoded* oldest = nullptr;
    for (auto& [key, d] : entries) {
      if (&d == &drawing || !givable(d)) continue;
      if (!oldest || LastUse(d) < LastUse(*oldest)) oldest = &d;
    }
    if (!oldest) break;
    if (!KeptDecoded(*oldest)) {
      held -= BytesOf(oldest->view);
      oldest->view = QPixmap();
    }
    held -= BytesOf(oldest->stretched);
    oldest->stretched = QPixmap();
  }
}

// Whether the picture's file is still the one it was, as `stamp` has it.
bool FileIs(const forms::Picture& picture, const forms::FileStamp& stamp) {
  const std::optional<forms::FileStamp> now = desktop::PictureFileNow(picture.Now().path);
  return now && *now == stamp;
}

void TellPictureFilesChanged() {
  for (const auto& [owner, call] : std::vector(TheCache().fileChanged)) call();
}

// Tells the program when the picture's file is no longer the one the model read (or found
// missing).
void NoticeRewrite(const forms::Picture& picture) {
  if (TheCache().fileChanged.empty() ||
      desktop::PictureFileNow(picture.Now().path).value_or(forms::FileStamp{}) ==
          picture.Now().file)
    return;
  TellPictureFilesChanged();
}

// Decodes what is asked of the picture, as its file now is; a null pixmap when the file is no
// picture that decodes, which is not read again until it changes. What was kept from the file as
// it was before (parts, the stretched copy) goes when the file has changed.
QPixmap DecodeFor(Decoded& d, const forms::Picture& picture, const Request& request, QRect& area) {
  if (d.undecodable && FileIs(picture, *d.undecodable)) return {};
  ++d.reads;
  forms::FileStamp file;
  DecodedPicture decoded = Decode(picture, file, request);
  d.lastDecoded = decoded.image.size();
  QPixmap pixmap = QPixmap::fromImage(std::move(decoded.image));
  if (pixmap.isNull()) {
    d.undecodable = file;
    return {};
  }
  d.undecodable.reset();
  if (!(file == d.decodedFrom) || decoded.size != d.size) {
    d.parts.clear();
    d.view = QPixmap();
    d.stretched = QPixmap();
    d.decodedFrom = file;
  }
  d.size = decoded.size;
  area = decoded.area;
  return pixmap;
}

// What is decoded of the picture to draw the area `need` of it (in its own pixels; empty: the
// whole picture), decoded again from its file when it was given back or holds too little: a JPEG
// only the area, any other picture whole. nullptr when the file is no picture that decodes.
const QPixmap* View(Decoded& d, const forms::Picture& picture, const QRect& need) {
  const QRect bounds(QPoint(0, 0), d.size);
  const bool whole = need.isEmpty() || need == bounds;
  const bool held = !d.view.isNull() && (whole ? d.viewArea == bounds : d.viewArea.contains(need));
  if (!held) {
    d.view = QPixmap();  // given back before the file is decoded again
    Request request;
    if (!whole && picture.Now().kind == forms::PictureKind::Jpeg) request.area = need;
    QRect area;
    d.view = DecodeFor(d, picture, request, area);
    d.viewArea = area;
    d.reduced = !d.view.isNull() && d.view.size() != area.size();
    KeepWithinBudget(d);
  }
  // Drawn from as of now, once decoded: a decode that took a while is kept as long as any other.
  d.lastView = Clock::now();
  if (d.view.isNull()) return nullptr;
  if (!KeptDecoded(d)) ArmRelease();
  return &d.view;
}

const QPixmap* Whole(Decoded& d, const forms::Picture& picture) { return View(d, picture, {}); }

const Part* PartCovering(const Decoded& d, const QRect& area) {
  for (const Part& part : d.parts)
    if (part.area.contains(area)) return &part;
  return nullptr;
}

// The area kept as a part around `drawn`: a margin on each side, merged with the parts it meets;
// empty when that would cover more than a part's share of the picture.
QRect PartArea(const Decoded& d, const QRect& drawn) {
  const QRect bounds(QPoint(0, 0), d.size);
  QRect area = drawn.adjusted(-kPartPadX, -kPartPadY, kPartPadX, kPartPadY) & bounds;
  for (const Part& part : d.parts)
    if (part.area.intersects(area)) area |= part.area;
  return Pixels(area) * kPartShare > Pixels(bounds) ? QRect() : area;
}

// Keeps the area around `drawn` as a part, merged with the parts it meets, when what is decoded
// holds all of it. The oldest parts give way when the parts together would cover more than a
// share of the picture.
void KeepPart(Decoded& d, const QRect& drawn) {
  const QRect area = PartArea(d, drawn);
  if (area.isEmpty() || !d.viewArea.contains(area)) return;
  std::erase_if(d.parts, [&](const Part& part) { return part.area.intersects(area); });
  const int64_t picture = Pixels(d.size);
  int64_t kept = Pixels(area);
  for (const Part& part : d.parts) kept += Pixels(part.area);
  while (!d.parts.empty() && (d.parts.size() >= kMaxParts || kept * kPartsShare > picture)) {
    kept -= Pixels(d.parts.front().area);
    d.parts.erase(d.parts.begin());
  }
  d.parts.push_back({area, d.view.copy(area.translated(-d.viewArea.topLeft()))});
}

// What the painter's window (or image) shows of `target`, in the painter's coordinates.
QRect Shown(const QPainter& p, const QRect& target) {
  const QPaintDevice* device = p.device();
  if (!device) return target;
  const QRect shown =
      target & p.transform().inverted().mapRect(QRect(0, 0, device->width(), device->height()));
  return shown.isEmpty() ? target : shown;
}

// Draws the picture unscaled into `target` where it meets `dirty`, from its parts where they
// cover what is to be drawn, and decodes only what they do not cover. Only a small area of what
// the window shows of the picture, drawn on its own, leaves parts behind: a window drawn whole
// (its region cut up by the controls that have windows of their own) keeps none, however large
// its picture. False, having drawn nothing, when its file turned out to hold a picture of another
// size than `target`.
bool DrawUnscaled(QPainter& p, const QRect& target, Decoded& d, const forms::Picture& picture,
                  const QRegion& dirty) {
  const QRegion area = dirty.intersected(target);
  int64_t drawn = 0;
  for (const QRect& r : area) drawn += Pixels(r);
  const bool small = drawn * kPartShare <= Pixels(Shown(p, target));
  // What the parts do not cover, with the margins a part would keep around a small area.
  QRect need;
  for (const QRect& r : area) {
    const QRect source = r.translated(-target.topLeft());
    if (PartCovering(d, source)) continue;
    const QRect keep = small ? PartArea(d, source) : QRect();
    need |= keep.isEmpty() ? source : keep;
  }
  const QPixmap* view = nullptr;
  if (!need.isEmpty()) {
    view = View(d, picture, need);
    if (d.size != target.size()) return false;
  }
  for (const QRect& r : area) {
    const QRect source = r.translated(-target.topLeft());
    if (const Part* part = PartCovering(d, source)) {
      p.drawPixmap(r.topLeft(), part->pixmap, source.translated(-part->area.topLeft()));
      continue;
    }
    if (!view) continue;
    if (d.reduced) {
      // Decoded smaller than its size: the area is drawn scaled up from it, and kept no part.
      const double sx = static_cast<double>(view->width()) / d.size.width();
      const double sy = static_cast<double>(view->height()) / d.size.height();
      const QRectF s(source);
      p.drawPixmap(QRectF(r), *view,
                   QRectF(s.x() * sx, s.y() * sy, s.width() * sx, s.height() * sy));
      continue;
    }
    if (!d.viewArea.contains(source)) continue;
    if (small) KeepPart(d, source);
    p.drawPixmap(r.topLeft(), *view, source.translated(-d.viewArea.topLeft()));
  }
  return true;
}

// The entry of a picture being drawn, the program told when its file has changed since the model
// read it; nullptr for a picture that cannot be read.
Decoded* Current(const forms::PictureRef& picture) {
  if (!picture) return nullptr;
  NoticeRewrite(*picture);
  return picture->Readable() ? Entry(picture) : nullptr;
}

// The entry of a picture whose size is known; nullptr when it is no picture that can be drawn. A
// JPEG's size is its header's; any other picture is decoded once to know its size.
Decoded* Sized(const forms::PictureRef& picture) {
  Decoded* d = Current(picture);
  if (!d) return nullptr;
  if (d->size.isEmpty() && !d->undecodable && picture->Now().kind == forms::PictureKind::Jpeg)
    d->size = QSize(picture->Now().widthPx, picture->Now().heightPx);
  if (d->size.isEmpty()) Whole(*d, *picture);
  return d->size.isEmpty() ? nullptr : d;
}

// Stretches the picture to `size` as the painter would draw it, from the whole picture while it
// is held decoded. A JPEG stretched smoothly is otherwise decoded at the size it is drawn, which
// its decoder comes near by itself and smooths the rest of the way; only a picture stretched
// without smoothing is still decoded whole, each pixel taken from the whole picture.
QPixmap Stretched(QPainter& p, Decoded& d, const forms::Picture& picture, const QSize& size) {
  const bool smooth = p.testRenderHint(QPainter::SmoothPixmapTransform);
  const Qt::TransformationMode mode = smooth ? Qt::SmoothTransformation : Qt::FastTransformation;
  const bool wholeHeld = !d.view.isNull() && d.viewArea == QRect(QPoint(0, 0), d.size);
  if (smooth && !wholeHeld && picture.Now().kind == forms::PictureKind::Jpeg &&
      Pixels(size) <= kMaxDecodedPixels) {
    d.stretched = QPixmap();  // given back before the file is decoded again
    Request request;
    request.scaled = size;
    QRect area;
    const QPixmap pixmap = DecodeFor(d, picture, request, area);
    return pixmap.isNull() || pixmap.size() == size
               ? pixmap
               : pixmap.scaled(size, Qt::IgnoreAspectRatio, mode);
  }
  const QPixmap* whole = Whole(d, picture);
  return whole ? whole->scaled(size, Qt::IgnoreAspectRatio, mode) : QPixmap();
}

// Whether the picture's file is one the program may decode as a window's icon or a pointer: told
// from the picture's size as the program read it, before anything of it is decoded.
bool UsableAsIcon(const forms::PictureRef& picture) {
  return picture && picture->Readable() && desktop::FitsAnIcon(picture->Now());
}

// Whether what was decoded of it is small enough for one: its file may have been written larger
// since the program read it.
bool DecodedFitsAnIcon(const QPixmap& pixmap) {
  return pixmap.width() <= desktop::kMaxIconSide && pixmap.height() <= desktop::kMaxIconSide;
}

}  // namespace

QPixmap PixmapOf(const forms::PictureRef& picture) {
  Decoded* d = Current(picture);
  const QPixmap* whole = d ? Whole(*d, *picture) : nullptr;
  return whole ? *whole : QPixmap();
}

QPixmap WindowIconOf(const forms::PictureRef& picture) {
  if (!UsableAsIcon(picture)) return {};
  QPixmap pixmap = PixmapOf(picture);
  return DecodedFitsAnIcon(pixmap) ? pixmap : QPixmap();
}

std::optional<QCursor> CursorOf(const forms::PictureRef& picture) {
  Decoded* d = UsableAsIcon(picture) ? Entry(picture) : nullptr;
  if (!d) return std::nullopt;
  if (!d->cursorMade) {
    const QPixmap* whole = Whole(*d, *picture);
    if (!whole || !DecodedFitsAnIcon(*whole)) return std::nullopt;
    const QPixmap pm = *whole;
    d->cursorMade = true;
    const bool hasHotSpot = picture->Now().kind == forms::PictureKind::Cursor;
    const int x = hasHotSpot ? picture->Now().hotX : pm.width() / 2;
    const int y = hasHotSpot ? picture->Now().hotY : pm.height() / 2;
    d->cursor = QCursor(pm, std::clamp(x, 0, pm.width() - 1), std::clamp(y, 0, pm.height() - 1));
  }
  return d->cursor;
}

void DrawPicture(QPainter& p, QPoint at, const forms::PictureRef& picture, const QRegion& dirty) {
  Decoded* d = Sized(picture);
  // A file found to hold a picture of another size is drawn again at its size.
  if (d && !DrawUnscaled(p, QRect(at, d->size), *d, *picture, dirty))
    DrawUnscaled(p, QRect(at, d->size), *d, *picture, dirty);
}

void DrawPictureIn(QPainter& p, const QRect& target, const forms::PictureRef& picture,
                   const QRegion& dirty) {
  Decoded* d = Sized(picture);
  if (!d || target.isEmpty() || !dirty.intersects(target)) return;
  if (target.size() == d->size && !d->reduced && DrawUnscaled(p, target, *d, *picture, dirty))
    return;
  // Stretched once, and drawn from the stretched copy for as long as it is drawn.
  if (d->stretched.size() != target.size()) {
    d->stretched = Stretched(p, *d, *picture, target.size());
    if (d->stretched.isNull()) return;
    KeepWithinBudget(*d);
  }
  d->lastStretched = Clock::now();
  ArmRelease();
  p.drawPixmap(target.topLeft(), d->stretched);
}

void WhenPictureFilesChange(const void* owner, std::function<void()> call) {
  auto& told = TheCache().fileChanged;
  std::erase_if(told, [&](const auto& entry) { return entry.first == owner; });
  if (call) told.emplace_back(owner, std::move(call));
}

void NoticePictureFileChanges(const forms::Program& program) {
  if (!TheCache().fileChanged.empty() && !program.PictureFilesAsRead()) TellPictureFilesChanged();
}

void ReleaseIdlePictures(int keepMs) {
  Cache& cache = TheCache();
  const Clock::time_point now = Clock::now();
  const auto keep = std::chrono::milliseconds(keepMs);
  std::optional<Clock::duration> soonest;
  bool released = false;
  // What is kept of pictures the model no longer holds, or has read again since, goes.
  std::erase_if(cache.entries, [](const auto& entry) {
    const std::shared_ptr<const forms::Picture> picture = entry.second.picture.lock();
    return !picture || picture->Revision() != entry.second.revision;
  });
  // What is decoded of a picture and a stretched copy each go once they have not been drawn for
  // `keep`.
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
    if (!KeptDecoded(d)) release(d.view, d.lastView);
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
  if (it == entries.end() || it->second.picture.lock() != picture ||
      it->second.revision != picture->Revision())
    return {};
  const Decoded& d = it->second;
  PictureCacheState state;
  state.whole = !d.view.isNull() && d.viewArea == QRect(QPoint(0, 0), d.size);
  state.area = d.view.isNull() ? QRect() : d.viewArea;
  state.stretched = !d.stretched.isNull();
  state.parts = static_cast<int>(d.parts.size());
  state.decoded = d.view.size();
  state.lastDecoded = d.lastDecoded;
  state.reads = d.reads;
  return state;
}

int64_t DecodedBytes() {
  int64_t held = 0;
  for (const auto& [key, d] : TheCache().entries) held += HeldBytes(d);
  return held;
}

}  // namespace orvenda::qtview
