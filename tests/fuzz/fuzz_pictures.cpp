// Picture recognition by header, on any bytes: a picture is taken only with a size it may have.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "desktop/pictures.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto picture =
      orvenda::desktop::RecognisePicture("fuzz", std::vector<uint8_t>(data, data + size));
  if (picture && (picture->widthPx <= 0 || picture->heightPx <= 0 ||
                  picture->widthPx > orvenda::desktop::kMaxPictureSide ||
                  picture->heightPx > orvenda::desktop::kMaxPictureSide || !picture->bytes ||
                  picture->bytes->size() != size))
    std::abort();
  return 0;
}
