// Pictures decoded for painting. The model knows a picture by its file; the view reads the file
// and decodes it when it first draws the picture, and keeps none of the file's bytes once they
// are decoded. What it keeps decoded is bounded: a very large picture is decoded scaled down, and
// all decoded pictures together stay within a budget.
//
// A window that sits on the desktop all day redraws only small parts of its pictures (the clock's
// line over the background, once a second). So a picture decoded whole is given back a few
// seconds after it was last drawn whole, and a small area that is drawn on its own is kept as a
// part: the next draw of that area takes the part and decodes nothing. A picture stretched over
// its control is drawn from a copy of the control's size, kept while it is drawn; the whole
// picture is decoded only to make that copy. Drawing a picture exposed again, or stretched to
// another size, reads its file and decodes it again; a file changed since is drawn as it now is,
// if it is still a picture.
#pragma once

#include <QCursor>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QRegion>
#include <cstdint>
#include <optional>

#include "forms/types.h"

namespace orvenda::qtview {

// The whole decoded picture; a null pixmap when its file cannot be read or decoded.
QPixmap PixmapOf(const forms::PictureRef& picture);
// A pointer from a cursor file (its own hot spot) or an icon (hot spot in the middle).
std::optional<QCursor> CursorOf(const forms::PictureRef& picture);

// Draws the picture at its own size with its top-left corner at `at`, only where it meets
// `dirty` (already clipped to by the painter).
void DrawPicture(QPainter& p, QPoint at, const forms::PictureRef& picture, const QRegion& dirty);
// Draws the picture stretched over `target`, only where it meets `dirty`.
void DrawPictureIn(QPainter& p, const QRect& target, const forms::PictureRef& picture,
                   const QRegion& dirty);

// How long a picture decoded whole, or a stretched copy, stays after it was last drawn.
inline constexpr int kWholePictureKeepMs = 3000;
// A picture of more pixels is decoded scaled down to this many (about a 4K screen's worth twice
// over), keeping its shape; it draws scaled up from there.
inline constexpr int64_t kMaxDecodedPixels = int64_t{4096} * 4096;
// What all pictures decoded whole, their stretched copies and their parts may take together;
// beyond it the whole pictures drawn longest ago are given back, to be decoded again when drawn.
inline constexpr int64_t kDecodedBudgetBytes = int64_t{128} << 20;
// Gives back every whole picture not drawn whole for `keepMs`, and all it holds of pictures the
// model no longer holds; a timer of the cache does this by itself while some picture is decoded
// whole.
void ReleaseIdlePictures(int keepMs = kWholePictureKeepMs);

// What the cache holds of a picture, for tests.
struct PictureCacheState {
  bool whole = false;      // decoded whole
  bool stretched = false;  // kept stretched to the size it was last drawn at
  int parts = 0;           // areas kept on their own
  QSize decoded;           // the size it is decoded at, while it is decoded whole
};
PictureCacheState CacheStateOf(const forms::PictureRef& picture);
// The bytes of every decoded picture, stretched copy and part the cache holds.
int64_t DecodedBytes();

}  // namespace orvenda::qtview
