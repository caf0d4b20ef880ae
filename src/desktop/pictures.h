// Picture files: JPEG, GIF, ICO, CUR (and BMP, PNG) recognised by their headers, read from their
// head first. A picture holds what its header says, never the file's bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "forms/program.h"
#include "forms/types.h"

namespace orvenda::desktop {

// The widest and highest picture taken, in pixels: what JPEG and GIF can hold at most. A header
// that claims more (BMP and PNG headers can) is no picture this program shows, and its size would
// overflow the arithmetic of the windows that take a picture's size.
inline constexpr int kMaxPictureSide = 65535;

// What decoding one picture may allocate: the picture it puts out, four bytes a pixel (eight for
// a PNG of 16-bit colours), and what its decoder holds besides. It bounds memory, not time: a JPEG
// decoded at an eighth of its size still reads every scan of its file. JPEG pictures can be
// decoded at an eighth of their width and height, any other picture (an icon's or a cursor's
// first image too) only whole: a picture that not even its smallest decode fits is no picture
// this program shows, told from its header before anything of it is decoded.
inline constexpr int64_t kMaxDecodeBytes = int64_t{64} << 20;

// The bytes a JPEG decoder holds for the coefficients of the whole picture while decoding these
// bytes: 0 when its rows come out scan by scan, or when the bytes are no JPEG it would decode.
// A JPEG whose scans must all be read before its first row comes out (progressive, or one scan
// per colour) is decoded from the coefficients of the whole picture, held at once whatever size
// it is decoded at.
int64_t JpegCoefficientBytes(const std::vector<uint8_t>& bytes);

// The most scans a JPEG is decoded with. Its decoder reads every scan over the whole picture (or
// the whole of one of its colours), however few bytes the scan takes: a file of a few hundred
// kilobytes can hold ten thousand scans, seconds of decoding, and one of 64 MB millions. A
// progressive JPEG has ten or so.
inline constexpr int kMaxJpegScans = 100;

// The scans of a JPEG (its start-of-scan markers, up to its end marker or the end of the bytes),
// counted no further than one past `most`; 0 for bytes that are no JPEG.
int JpegScans(const std::vector<uint8_t>& bytes, int most = kMaxJpegScans);

// The widest and highest icon or pointer, in pixels: the largest an icon's directory can state. An
// icon or cursor file whose first image is larger is no picture this program shows, and a picture
// of another kind that is larger is used neither as a window's icon nor as a pointer: no pointer
// is sensibly larger, and an X server refuses one of 2048 by 2048 pixels.
inline constexpr int kMaxIconSide = 256;

// Whether the picture is small enough to be a window's icon or a pointer, told from its size.
inline bool FitsAnIcon(const forms::PictureReading& picture) {
  return picture.widthPx <= kMaxIconSide && picture.heightPx <= kMaxIconSide;
}

// A picture's bytes recognised by their header, with its size in pixels; none when the bytes
// are no picture of a known kind, claim a size of 0 or beyond kMaxPictureSide, or are a picture
// whose smallest decode would take more than kMaxDecodeBytes. An icon or a cursor is as large as
// its first image is decoded: a PNG image as its own header says, a bitmap as the directory says
// (a side of 0 there as the bitmap's header says); one larger than kMaxIconSide, or a bitmap the
// decoder does not take, is no picture. The picture keeps none of the bytes: a view reads the
// file again to decode it. `file` is the file the bytes were read from, as it was then.
std::optional<forms::PictureReading> RecognisePicture(std::string path,
                                                      const std::vector<uint8_t>& bytes,
                                                      forms::FileStamp file = {});

// Readies the bytes of a picture file, read whole, for its decoder, so that decoding them inflates
// no more than the picture's rows as its header states them. The PNG among them (the file, or the
// first image of an icon or cursor file when that is a PNG, as far as the directory says it goes)
// has its compressed rows inflated here first, no further than its header states and one byte
// (InflatePngRows): a PNG whose rows come to more than that or less, are damaged, or never end, is
// no picture this program shows (false), its surplus never inflated. Its other compressed chunks,
// which a decoder would inflate however far they go, are hidden from the decoder (HidePngExtras).
// A JPEG of more than kMaxJpegScans scans is no picture either. The bytes of any other picture
// are left as they are.
bool ReadyForDecoding(std::vector<uint8_t>& bytes);

// The largest picture file read; a bigger one is refused like a file that is no picture.
inline constexpr uintmax_t kMaxPictureBytes = uintmax_t{64} << 20;

// The picture the file at a native path holds, told from the file's head: only as much of it is
// read as its header needs (a JPEG's markers up to its first scan, an icon's directory and the
// header of its first image), and the rest, into `bytes` when they are asked for, only once the
// header has said that the file is a picture this program shows. The picture is none when the
// file is missing, unreadable, not a regular file (a folder, a device, a FIFO), larger than
// kMaxPictureBytes or no picture; it keeps the path and the file as it was read.
//
// `file` is the file as the bytes read came from it, whatever they held: the stamp of the opened
// file, taken before its bytes were read (a writer that goes on after it leaves a file that
// differs from it), or for a file that could not be opened, the file at the path as it was just
// before; none (size -1) where there was no regular file. Once it differs from PictureFileNow, the
// file no longer holds what was read.
forms::PictureFileRead ReadPicture(const std::string& nativePath,
                                   std::vector<uint8_t>* bytes = nullptr);

// Loads a picture file by its path as the programs write it, from its head (ReadPicture).
forms::PictureFileRead ReadPictureFile(const std::string& pathText);

// The picture file at a native path as it is now; nothing when it is missing or not a regular
// file.
std::optional<forms::FileStamp> PictureFileNow(const std::string& nativePath);

// A picture that could not be loaded: the handler that asked for it stops, nothing changed.
struct PictureLoadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Loads a picture for the program (shared, see forms::Program::LoadPicture), throwing
// PictureLoadError when it fails.
forms::PictureRef LoadPicture(forms::Program& program, const std::string& pathText);

// Loads a picture that the program's own settings name below the program folder (backgrounds
// and skins: "\bg\flower\01.jpg"), shared as LoadPicture; nullptr when the name leads out of
// the folder (see StaysBelowFolder) or the file loads no picture.
forms::PictureRef LoadFolderPicture(forms::Program& program, std::string_view backslashName);

}  // namespace orvenda::desktop
