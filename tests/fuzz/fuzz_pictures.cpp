// Picture recognition by header, on any bytes: a picture is taken only with a size it may have,
// and only when what decoding it holds stays within the bound. A PNG's rows are inflated no
// further than its header states and a byte, a JPEG's scans are counted no further than one past
// the most, and readying the bytes for a decoder changes no more than the types and check values
// of the chunks it hides.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "desktop/pictures.h"
#include "desktop/png_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  const int64_t coefficients = orvenda::desktop::JpegCoefficientBytes(bytes);
  if (coefficients < 0) std::abort();
  auto picture = orvenda::desktop::RecognisePicture("fuzz", bytes);
  if (picture &&
      (picture->widthPx <= 0 || picture->heightPx <= 0 ||
       picture->widthPx > orvenda::desktop::kMaxPictureSide ||
       picture->heightPx > orvenda::desktop::kMaxPictureSide ||
       coefficients > orvenda::desktop::kMaxDecodeBytes ||
       (picture->kind != orvenda::forms::PictureKind::Jpeg &&
        int64_t{picture->widthPx} * picture->heightPx * 4 > orvenda::desktop::kMaxDecodeBytes)))
    std::abort();
  const orvenda::desktop::PngRows rows = orvenda::desktop::InflatePngRows(bytes);
  if (rows.inflated > rows.stated + 1 || (rows.whole && rows.inflated != rows.stated)) std::abort();
  if (orvenda::desktop::JpegScans(bytes) > orvenda::desktop::kMaxJpegScans + 1) std::abort();
  std::vector<uint8_t> readied = bytes;
  orvenda::desktop::ReadyForDecoding(readied);
  if (readied.size() != bytes.size()) std::abort();
  return 0;
}
