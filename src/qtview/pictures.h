// Pictures decoded for painting. The model knows a picture by its file; the view reads the file
// and decodes it when it first draws the picture, and keeps none of the file's bytes once they
// are decoded. What it decodes is bounded by what it draws: a JPEG larger than the area drawn of
// it is decoded only in that area (a photo behind a window smaller than it), and one stretched
// smoothly over a smaller control is decoded at about the control's size (its decoder reads it at
// one, two, ... eighths of its size, no smaller than drawn). Other pictures are decoded whole. No
// decode puts out more than one decode may allocate (desktop::kMaxDecodeBytes): a JPEG asked for
// more is decoded smaller and scaled up. No decode inflates more than the rows a PNG's header
// states (desktop::ReadyForDecoding): a PNG whose compressed rows run on past them is no picture.
// All that is kept decoded stays within a budget.
//
// A window that sits on the desktop all day redraws only small parts of its pictures (the clock's
// line over the background, once a second). So what is decoded of a picture is given back a few
// seconds after it was last drawn from (all but a picture no larger than an icon, kept decoded
// whole while the model holds it as read, so that a file that is the icon of several windows, a
// pointer and a picture drawn is decoded once for all of them), and a small area that is drawn on
// its own is kept as a part: the next draw of that area takes the part and decodes nothing. A
// picture stretched over its control is drawn from a copy of the control's size, kept while it is
// drawn; the picture is decoded only to make that copy. Drawing a picture larger than an icon
// exposed again, or stretched to another size, reads its file and decodes it again. Once the model
// has read the file of a picture again (forms::Picture::Revision), nothing kept of it before is
// drawn from again; a picture whose file no longer holds one that can be read draws nothing.
#pragma once

#include <QCursor>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QRegion>
#include <cstdint>
#include <functional>
#include <optional>

#include "desktop/pictures.h"
#include "forms/types.h"

namespace orvenda::forms {
class Program;
}

namespace orvenda::qtview {

// The whole decoded picture; a null pixmap when its file cannot be read or decoded.
QPixmap PixmapOf(const forms::PictureRef& picture);
// The whole decoded picture as a window's icon; a null pixmap for a picture larger than an icon
// may be (desktop::kMaxIconSide), which is not decoded.
QPixmap WindowIconOf(const forms::PictureRef& picture);
// A pointer from a cursor file (its own hot spot) or any other picture (hot spot in the middle);
// nothing for a picture larger than a pointer may be (desktop::kMaxIconSide), which is not
// decoded.
std::optional<QCursor> CursorOf(const forms::PictureRef& picture);

// Draws the picture at its own size with its top-left corner at `at`, only where it meets
// `dirty` (already clipped to by the painter).
void DrawPicture(QPainter& p, QPoint at, const forms::PictureRef& picture, const QRegion& dirty);
// Draws the picture stretched over `target`, only where it meets `dirty`.
void DrawPictureIn(QPainter& p, const QRect& target, const forms::PictureRef& picture,
                   const QRegion& dirty);

// How long what is decoded of a picture, or a stretched copy, stays after it was last drawn.
inline constexpr int kWholePictureKeepMs = 3000;
// The most pixels one decode puts out, four bytes each (4096 by 4096, about a 4K screen's worth
// twice over): a JPEG of more pixels decoded whole is decoded scaled down to this many, keeping
// its shape, and draws scaled up from there.
inline constexpr int64_t kMaxDecodedPixels = desktop::kMaxDecodeBytes / 4;
// What all pictures decoded, their stretched copies and their parts may take together; beyond it
// the pictures drawn longest ago are given back, to be decoded again when drawn.
inline constexpr int64_t kDecodedBudgetBytes = int64_t{128} << 20;
// Gives back every decoded picture not drawn from for `keepMs` (but a picture no larger than an
// icon, decoded whole) and every stretched copy not drawn for as long, and all it holds of
// pictures the model no longer holds or has read again; a timer of the cache does this by itself
// while something decoded may be given back.
void ReleaseIdlePictures(int keepMs = kWholePictureKeepMs);

// `call` runs (from painting: it should only post what it asks) when a picture being drawn has a
// file other than the one the model read, written anew, replaced or removed without the program
// having been told: the program should read its picture files again
// (forms::Program::RereadPictureFiles). Until then the picture draws what is kept of it, or else
// what its file now holds. One call for each `owner`; an empty call takes the owner's away.
void WhenPictureFilesChange(const void* owner, std::function<void()> call);
// Runs those calls when the file of a picture the program holds is no longer the one it read: for
// a window shown again (restored, uncovered), which the window system puts back as it was last
// drawn without drawing it anew.
void NoticePictureFileChanges(const forms::Program& program);

// What the cache holds of a picture, for tests.
struct PictureCacheState {
  bool whole = false;      // decoded whole
  QRect area;              // the area of it held decoded (in its own pixels), whole or not
  bool stretched = false;  // kept stretched to the size it was last drawn at
  int parts = 0;           // areas kept on their own
  QSize decoded;           // the size that area is decoded at, while it is decoded
  QSize lastDecoded;       // the size its file was last decoded into, kept or not
  int reads = 0;           // how often its file was read to be decoded
};
PictureCacheState CacheStateOf(const forms::PictureRef& picture);
// The bytes of every decoded picture, stretched copy and part the cache holds.
int64_t DecodedBytes();

}  // namespace orvenda::qtview
