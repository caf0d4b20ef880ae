// The compressed data of a PNG picture, bounded by what its header states. A PNG's rows are one
// compressed stream across its IDAT chunks, and nothing in the format keeps that stream from going
// on past the rows its header states: a decoder that reads the rows and then the rest of the
// stream (as libpng does, to find its end) inflates all of it, gigabytes from a few megabytes.
// The same holds for the other chunks a decoder inflates (compressed text, a colour profile),
// which no picture needs. So before a PNG is decoded its rows are inflated here, no further than
// its header states, and the other compressed chunks are hidden from the decoder.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace orvenda::desktop {

// Whether the bytes begin with a PNG's signature.
bool IsPng(std::span<const uint8_t> bytes);

// The bytes the rows of a PNG take once inflated, from its header (IHDR): each row a filter byte
// and its pixels' bytes, an interlaced picture's seven passes each with rows of its own (a pass
// with no pixels has none). Nothing for a header no decoder takes: a colour type and bit depth
// that do not go together, a side of 0 or beyond kMaxPictureSide, another compression, filter or
// interlace method than the format's.
std::optional<uint64_t> PngRowBytes(uint32_t width, uint32_t height, int bitDepth, int colourType,
                                    int compression, int filter, int interlace);

// What inflating the compressed rows of a PNG found.
struct PngRows {
  // They come to exactly what its header states and their compressed stream ends (its check
  // value read) right there, within the IDAT chunks that follow each other: a decoder reading
  // them inflates no more. False also for a header no decoder takes, rows that are damaged, cut
  // short or missing, and a stream that goes on past the rows.
  bool whole = false;
  uint64_t stated = 0;    // what the header states they take (PngRowBytes); 0 without a header
  uint64_t inflated = 0;  // what was inflated to tell: never more than `stated` and one byte
};

// Inflates the rows of the PNG that `png` holds (its signature first), as a decoder would find
// them, and stops one byte past what its header states.
PngRows InflatePngRows(std::span<const uint8_t> png);

// Hides from a decoder every chunk of the PNG that `png` holds which it would inflate besides the
// rows (zTXt and iTXt text, an iCCP colour profile, none of which the programs use): each becomes
// a private chunk of the same length, with its check value, that decoders pass over unread. The
// rest of the bytes stay as they are. Returns how many chunks were hidden.
int HidePngExtras(std::span<uint8_t> png);

}  // namespace orvenda::desktop
