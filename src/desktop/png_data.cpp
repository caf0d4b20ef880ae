#include "desktop/png_data.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <vector>

#include "desktop/pictures.h"

namespace orvenda::desktop {

namespace {

constexpr std::array<uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

uint32_t Be32(std::span<const uint8_t> b, size_t at) {
  return (static_cast<uint32_t>(b[at]) << 24) | (static_cast<uint32_t>(b[at + 1]) << 16) |
         (static_cast<uint32_t>(b[at + 2]) << 8) | b[at + 3];
}

constexpr uint32_t Type(const char (&name)[5]) {
  return (static_cast<uint32_t>(name[0]) << 24) | (static_cast<uint32_t>(name[1]) << 16) |
         (static_cast<uint32_t>(name[2]) << 8) | static_cast<uint32_t>(name[3]);
}

// A chunk: its length, its type, its data; the next begins after its check value.
struct Chunk {
  uint32_t type = 0;
  size_t data = 0;  // where its data begin
  uint32_t length = 0;
};

// The chunks of a PNG one after another, from the first after the signature, up to the first that
// runs past the bytes given.
class Chunks {
 public:
  explicit Chunks(std::span<const uint8_t> png) : png_(png) {}
  // The next chunk whole, or nothing at the end of the bytes.
  std::optional<Chunk> Next() {
    if (png_.size() - at_ < 12) return std::nullopt;
    const uint32_t length = Be32(png_, at_);
    if (length > png_.size() - at_ - 12) return std::nullopt;
    const Chunk chunk{Be32(png_, at_ + 4), at_ + 8, length};
    at_ += 12 + size_t{length};
    return chunk;
  }

 private:
  std::span<const uint8_t> png_;
  size_t at_ = kSignature.size();
};

// Where the compressed rows go once inflated: counted and dropped, a piece at a time.
constexpr size_t kSinkBytes = size_t{64} << 10;

}  // namespace

bool IsPng(std::span<const uint8_t> bytes) {
  return bytes.size() >= kSignature.size() &&
         std::equal(kSignature.begin(), kSignature.end(), bytes.begin());
}

std::optional<uint64_t> PngRowBytes(uint32_t width, uint32_t height, int bitDepth, int colourType,
                                    int compression, int filter, int interlace) {
  if (width == 0 || height == 0 || width > kMaxPictureSide || height > kMaxPictureSide)
    return std::nullopt;
  if (compression != 0 || filter != 0 || (interlace != 0 && interlace != 1)) return std::nullopt;
  int channels = 0;
  bool depthTaken = false;
  switch (colourType) {
    case 0:  // grey
      channels = 1;
      depthTaken =
          bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8 || bitDepth == 16;
      break;
    case 3:  // palette indices
      channels = 1;
      depthTaken = bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8;
      break;
    case 2:  // red, green, blue
      channels = 3;
      depthTaken = bitDepth == 8 || bitDepth == 16;
      break;
    case 4:  // grey and alpha
      channels = 2;
      depthTaken = bitDepth == 8 || bitDepth == 16;
      break;
    case 6:  // red, green, blue and alpha
      channels = 4;
      depthTaken = bitDepth == 8 || bitDepth == 16;
      break;
    default:
      return std::nullopt;
  }
  if (!depthTaken) return std::nullopt;
  const uint64_t bits = uint64_t{static_cast<uint32_t>(channels)} * static_cast<uint32_t>(bitDepth);
  const auto rows = [&](uint64_t across, uint64_t down) {
    return down * (1 + (across * bits + 7) / 8);
  };
  if (interlace == 0) return rows(width, height);
  // Adam7: each pass takes every dx-th pixel from x0 in every dy-th row from y0.
  static constexpr struct {
    uint32_t x0, dx, y0, dy;
  } kPasses[] = {{0, 8, 0, 8}, {4, 8, 0, 8}, {0, 4, 4, 8}, {2, 4, 0, 4},
                 {0, 2, 2, 4}, {1, 2, 0, 2}, {0, 1, 1, 2}};
  uint64_t total = 0;
  for (const auto& pass : kPasses) {
    const uint64_t across = width > pass.x0 ? (width - pass.x0 + pass.dx - 1) / pass.dx : 0;
    const uint64_t down = height > pass.y0 ? (height - pass.y0 + pass.dy - 1) / pass.dy : 0;
    if (across > 0 && down > 0) total += rows(across, down);
  }
  return total;
}

PngRows InflatePngRows(std::span<const uint8_t> png) {
  PngRows found;
  if (!IsPng(png)) return found;
  Chunks chunks(png);
  const std::optional<Chunk> header = chunks.Next();
  if (!header || header->type != Type("IHDR") || header->length != 13) return found;
  const uint8_t* h = png.data() + header->data;
  const std::optional<uint64_t> stated = PngRowBytes(
      Be32(png, header->data), Be32(png, header->data + 4), h[8], h[9], h[10], h[11], h[12]);
  if (!stated) return found;
  found.stated = *stated;

  // The stream's window as its own header gives it, as libpng takes it.
  z_stream z{};
  if (inflateInit2(&z, 0) != Z_OK) return found;
  struct Ender {
    z_stream& z;
    ~Ender() { inflateEnd(&z); }
  } ender{z};
  std::vector<uint8_t> sink(kSinkBytes);
  bool begun = false;
  while (const std::optional<Chunk> chunk = chunks.Next()) {
    if (chunk->type != Type("IDAT")) {
      // The rows are the IDAT chunks that follow each other: once another chunk comes after them,
      // a decoder reads no more of them.
      if (begun || chunk->type == Type("IEND")) return found;
      continue;
    }
    begun = true;
    z.next_in = const_cast<Bytef*>(png.data() + chunk->data);
    z.avail_in = chunk->length;
    while (z.avail_in > 0) {
      // Room for the rows still to come and one byte more, which tells a stream that goes on.
      const uint64_t room = found.stated + 1 - found.inflated;
      z.next_out = sink.data();
      z.avail_out = static_cast<uInt>(std::min<uint64_t>(room, sink.size()));
      const uInt before = z.avail_out;
      const int ret = inflate(&z, Z_NO_FLUSH);
      found.inflated += before - z.avail_out;
      if (found.inflated > found.stated) return found;
      if (ret == Z_STREAM_END) {
        found.whole = found.inflated == found.stated;
        return found;
      }
      if (ret != Z_OK) return found;  // damaged
    }
  }
  return found;  // the stream never ended
}

int HidePngExtras(std::span<uint8_t> png) {
  if (!IsPng(png)) return 0;
  // A private ancillary chunk that no decoder knows: passed over unread.
  static constexpr uint8_t kHidden[4] = {'s', 'k', 'I', 'p'};
  int hidden = 0;
  Chunks chunks(png);
  while (const std::optional<Chunk> chunk = chunks.Next()) {
    if (chunk->type == Type("IEND")) break;
    if (chunk->type != Type("zTXt") && chunk->type != Type("iTXt") && chunk->type != Type("iCCP"))
      continue;
    uint8_t* type = png.data() + chunk->data - 4;
    std::copy(std::begin(kHidden), std::end(kHidden), type);
    uLong crc = crc32(0, type, 4);
    crc = crc32_z(crc, png.data() + chunk->data, chunk->length);
    uint8_t* check = png.data() + chunk->data + chunk->length;
    for (int k = 0; k < 4; ++k) check[k] = static_cast<uint8_t>(crc >> (24 - 8 * k));
    ++hidden;
  }
  return hidden;
}

}  // namespace orvenda::desktop
