#include "desktop/pictures.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <optional>
#include <span>

#include "desktop/png_data.h"
#include "desktop/programfolder.h"
#include "desktop/services.h"

namespace orvenda::desktop {

namespace {

int U16le(const std::vector<uint8_t>& b, size_t at) { return b[at] | (b[at + 1] << 8); }
int U16be(const std::vector<uint8_t>& b, size_t at) { return (b[at] << 8) | b[at + 1]; }
int32_t U32le(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<int32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
                              (static_cast<uint32_t>(b[at + 3]) << 24));
}
int U32be(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<int>((static_cast<uint32_t>(b[at]) << 24) | (b[at + 1] << 16) |
                          (b[at + 2] << 8) | b[at + 3]);
}

// What the markers of a JPEG say up to its first scan.
struct JpegFrame {
  bool sized = false;  // a start-of-frame marker with a size was found
  int width = 0, height = 0;
  bool progressive = false;
  struct Component {
    int h = 1, v = 1;  // sampling factors
  };
  std::vector<Component> components;
  int scanComponents = -1;  // the colours of the first scan; -1 when its header was not found
  // The markers went on past the bytes given: this many bytes in all are needed to read on.
  size_t needed = 0;
};

bool IsStartOfFrame(uint8_t marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The frame of a JPEG from its first start-of-frame marker, and the colours of its first scan.
// The segments between are stepped over without being looked into.
JpegFrame ReadJpegFrame(const std::vector<uint8_t>& b) {
  JpegFrame f;
  size_t i = 2;
  for (;;) {
    if (i + 4 > b.size()) {  // a marker and its segment's length
      f.needed = i + 4;
      break;
    }
    if (b[i] != 0xFF) break;
    const uint8_t marker = b[i + 1];
    if (marker == 0xFF) {
      ++i;
      continue;
    }
    if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
      i += 2;
      continue;
    }
    const size_t len = U16be(b, i + 2);
    if (len < 2) break;
    if (!f.sized && IsStartOfFrame(marker)) {
      if (len < 8) break;
      if (i + 2 + len > b.size()) {
        f.needed = i + 2 + len;
        break;
      }
      f.height = U16be(b, i + 5);
      f.width = U16be(b, i + 7);
      if (f.width <= 0 || f.height <= 0) break;
      f.sized = true;
      f.progressive = marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
      const size_t count = b[i + 9];
      if (len >= 8 + 3 * count) {
        for (size_t k = 0; k < count; ++k) {
          const uint8_t factors = b[i + 11 + 3 * k];
          // Factors outside 1..4 are refused by the decoder; counted as the nearest it takes.
          f.components.push_back({std::clamp(factors >> 4, 1, 4), std::clamp(factors & 15, 1, 4)});
        }
      }
    } else if (f.sized && marker == 0xDA) {
      if (i + 5 > b.size()) {
        f.needed = i + 5;
        break;
      }
      f.scanComponents = b[i + 4];
      break;
    }
    i += 2 + len;
  }
  return f;
}

int64_t CeilDiv(int64_t a, int64_t b) { return (a + b - 1) / b; }

forms::FileStamp StampOf(const struct stat& st) {
  return {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino),
          static_cast<int64_t>(st.st_size),
          static_cast<int64_t>(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec};
}

}  // namespace

int64_t JpegCoefficientBytes(const std::vector<uint8_t>& bytes) {
  if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8 || bytes[2] != 0xFF) return 0;
  const JpegFrame f = ReadJpegFrame(bytes);
  const auto colours = static_cast<int>(f.components.size());
  if (!f.sized || colours == 0) return 0;
  if (!f.progressive && !(f.scanComponents >= 0 && f.scanComponents < colours)) return 0;
  int hMax = 1, vMax = 1;
  for (const JpegFrame::Component& c : f.components) {
    hMax = std::max(hMax, c.h);
    vMax = std::max(vMax, c.v);
  }
  // Each colour in blocks of 8 by 8, rounded up to whole groups of its sampling factors; 64
  // coefficients of two bytes to a block.
  int64_t blocks = 0;
  for (const JpegFrame::Component& c : f.components) {
    const int64_t across = CeilDiv(int64_t{f.width} * c.h, int64_t{8} * hMax);
    const int64_t down = CeilDiv(int64_t{f.height} * c.v, int64_t{8} * vMax);
    blocks += CeilDiv(across, c.h) * c.h * (CeilDiv(down, c.v) * c.v);
  }
  return blocks * 64 * 2;
}

int JpegScans(const std::vector<uint8_t>& bytes, int most) {
  const auto& b = bytes;
  const size_t n = b.size();
  if (n < 4 || b[0] != 0xFF || b[1] != 0xD8 || b[2] != 0xFF) return 0;
  int scans = 0;
  size_t i = 2;
  while (i + 1 < n) {
    if (b[i] != 0xFF) {
      // Compressed data of a scan, up to the next marker.
      const void* next = std::memchr(b.data() + i, 0xFF, n - i);
      if (!next) break;
      i = static_cast<size_t>(static_cast<const uint8_t*>(next) - b.data());
      continue;
    }
    const uint8_t marker = b[i + 1];
    if (marker == 0xFF) {  // a fill byte
      ++i;
      continue;
    }
    // A byte of data (0xFF stuffed with 0), a restart marker within a scan's data, or a marker of
    // no segment.
    if (marker == 0x00 || (marker >= 0xD0 && marker <= 0xD8) || marker == 0x01) {
      i += 2;
      continue;
    }
    if (marker == 0xD9) break;  // the end
    if (i + 4 > n) break;
    const size_t length = U16be(b, i + 2);
    if (length < 2) break;
    if (marker == 0xDA && ++scans > most) break;
    i += 2 + length;
  }
  return scans;
}

namespace {

// Whether the bytes begin as an icon (type 1) or cursor (type 2) file's directory of at least one
// image.
bool IsIconFile(const std::vector<uint8_t>& b) {
  return b.size() >= 22 && b[0] == 0 && b[1] == 0 && (b[2] == 1 || b[2] == 2) && b[3] == 0 &&
         U16le(b, 4) > 0;
}

// The rows of a bitmap from the height its BITMAPINFOHEADER gives: a negative height is a picture
// stored top row first; the most negative number has no positive counterpart and is no size.
std::optional<int> BitmapRows(int32_t height) {
  if (height == std::numeric_limits<int32_t>::min()) return std::nullopt;
  return height < 0 ? -height : height;
}

// What the head of a file tells: a picture this program shows, or how many bytes of the file the
// header needs in all when it goes on past the bytes read so far.
struct Told {
  std::optional<forms::PictureReading> picture;
  size_t need = 0;
};

// The first image of an icon or cursor file as its decoder decodes it, from the directory's first
// entry and the image's own header; `need` when the head does not reach that header. A PNG image
// is as large as its PNG header says. Any other image is a bitmap as large as the directory says,
// a side of 0 there taken from the bitmap's header (BITMAPINFOHEADER, whose height counts the mask
// below the colours and is taken without a sign). The decoder takes a bitmap of 1, 4, 8, 24 or 32
// bits a pixel (its header's count, or where that is 0 the directory's, which in a cursor file is
// the hot spot's height) and, up to 8 bits, of at most 256 colours (its header's count, or where
// that is 0 as many as its bits tell), and no other.
struct IconImage {
  bool sized = false;
  int width = 0, height = 0;
  size_t need = 0;
};
IconImage ReadIconImage(const std::vector<uint8_t>& b, size_t offset) {
  IconImage image;
  constexpr size_t kHeader = 40;  // a bitmap's header, longer than a PNG's signature and header
  if (offset + kHeader > b.size()) {
    image.need = offset + kHeader;
    return image;
  }
  if (IsPng(std::span(b).subspan(offset))) {
    image.width = U32be(b, offset + 16);
    image.height = U32be(b, offset + 20);
  } else {
    const int bits = U16le(b, offset + 14) != 0 ? U16le(b, offset + 14) : U16le(b, 12);
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return image;
    if (bits <= 8) {
      const int32_t colours = U32le(b, offset + 32);
      if ((colours != 0 ? colours : 1 << bits) > 256) return image;
    }
    image.width = b[6] != 0 ? b[6] : U32le(b, offset + 4);
    image.height =
        b[7] != 0 ? b[7] : static_cast<int>(static_cast<uint32_t>(U32le(b, offset + 8)) / 2);
  }
  image.sized = true;
  return image;
}

Told Tell(std::string path, const std::vector<uint8_t>& bytes, uint64_t fileSize,
          forms::FileStamp file) {
  forms::PictureReading p;
  p.path = std::move(path);
  p.file = file;
  const auto& b = bytes;
  const size_t n = b.size();
  bool deepPng = false;
  int largest = kMaxPictureSide;
  if (n >= 4 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) {
    p.kind = forms::PictureKind::Jpeg;
    const JpegFrame frame = ReadJpegFrame(b);
    if (frame.needed > n && frame.needed <= fileSize) return {std::nullopt, frame.needed};
    if (!frame.sized) return {};
    p.widthPx = frame.width;
    p.heightPx = frame.height;
  } else if (n >= 10 && b[0] == 'G' && b[1] == 'I' && b[2] == 'F' && b[3] == '8') {
    p.kind = forms::PictureKind::Gif;
    p.widthPx = U16le(b, 6);
    p.heightPx = U16le(b, 8);
  } else if (IsIconFile(b)) {
    // ICO (type 1) or CUR (type 2): the first image of the directory, as large as its decoder
    // decodes it, and no larger than an icon's directory can state.
    p.kind = b[2] == 1 ? forms::PictureKind::Icon : forms::PictureKind::Cursor;
    if (p.kind == forms::PictureKind::Cursor) {
      p.hotX = U16le(b, 10);
      p.hotY = U16le(b, 12);
    }
    const uint32_t size = static_cast<uint32_t>(U32le(b, 14));
    const uint32_t offset = static_cast<uint32_t>(U32le(b, 18));
    if (offset >= fileSize || size > fileSize - offset) return {};
    const IconImage image = ReadIconImage(b, offset);
    if (image.need > n && image.need <= fileSize) return {std::nullopt, image.need};
    if (!image.sized) return {};
    p.widthPx = image.width;
    p.heightPx = image.height;
    largest = kMaxIconSide;
  } else if (n >= 26 && b[0] == 'B' && b[1] == 'M') {
    p.kind = forms::PictureKind::Bmp;
    p.widthPx = U32le(b, 18);
    const std::optional<int> rows = BitmapRows(U32le(b, 22));
    if (!rows) return {};
    p.heightPx = *rows;
  } else if (n >= 24 && b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G') {
    p.kind = forms::PictureKind::Png;
    p.widthPx = U32be(b, 16);
    p.heightPx = U32be(b, 20);
    deepPng = n > 24 && b[24] == 16;
  } else {
    return {};
  }
  if (p.widthPx <= 0 || p.heightPx <= 0 || p.widthPx > largest || p.heightPx > largest) return {};
  // Its smallest decode: a JPEG at an eighth of its width and height, beside the coefficients its
  // decoder may hold; any other picture whole.
  int64_t decode = 0;
  if (p.kind == forms::PictureKind::Jpeg)
    decode = CeilDiv(p.widthPx, 8) * CeilDiv(p.heightPx, 8) * 4 + JpegCoefficientBytes(b);
  else
    decode = int64_t{p.widthPx} * p.heightPx * (deepPng ? 8 : 4);
  if (decode > kMaxDecodeBytes) return {};
  return {std::move(p), 0};
}

// Reads on from the file into `b` until it holds `want` bytes or the file ends; false when reading
// fails.
bool ReadOn(int fd, std::vector<uint8_t>& b, size_t want) {
  size_t got = b.size();
  b.resize(want);
  while (got < want) {
    const ssize_t n = ::read(fd, b.data() + got, want - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;  // the file got shorter meanwhile
    got += static_cast<size_t>(n);
  }
  b.resize(got);
  return true;
}

// What is read of a file first to tell what it holds: every header but a JPEG's markers past
// large segments, and an icon's image far into its file, fits in it.
constexpr size_t kHeadBytes = 4096;

}  // namespace

std::optional<forms::PictureReading> RecognisePicture(std::string path,
                                                      const std::vector<uint8_t>& bytes,
                                                      forms::FileStamp file) {
  return Tell(std::move(path), bytes, bytes.size(), file).picture;
}

bool ReadyForDecoding(std::vector<uint8_t>& bytes) {
  if (JpegScans(bytes) > kMaxJpegScans) return false;
  const std::span<uint8_t> all(bytes);
  std::span<uint8_t> png;
  if (IsIconFile(bytes)) {
    // The first image, as far as the directory says it goes and the file holds.
    const auto offset = static_cast<uint32_t>(U32le(bytes, 18));
    const auto size = static_cast<uint32_t>(U32le(bytes, 14));
    if (offset >= all.size()) return true;
    png = all.subspan(offset, std::min<size_t>(size, all.size() - offset));
  } else {
    png = all;
  }
  if (!InflatePngRows(png).whole) return !IsPng(png);
  HidePngExtras(png);
  return true;
}

forms::PictureFileRead ReadPicture(const std::string& nativePath, std::vector<uint8_t>* bytes) {
  if (bytes) bytes->clear();
  forms::PictureFileRead read;
  if (nativePath.empty()) return read;
  // What stands at the path before it is opened: the stamp of a file that cannot be opened, which
  // changes once another file stands there.
  const std::optional<forms::FileStamp> before = PictureFileNow(nativePath);
  // Opened without waiting (a FIFO would block) and judged by what was opened.
  const int fd = ::open(nativePath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    read.file = before.value_or(forms::FileStamp{});
    return read;
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return read;
  // The file as its bytes are read from here on: a writer that goes on changes its stamp.
  read.file = StampOf(st);
  if (st.st_size < 0 || static_cast<uintmax_t>(st.st_size) > kMaxPictureBytes) return read;
  auto size = static_cast<size_t>(st.st_size);
  // The head first, and more of it only while the header goes on past what was read.
  std::vector<uint8_t> head;
  size_t want = std::min(size, kHeadBytes);
  Told told;
  for (;;) {
    if (!ReadOn(fd, head, want)) return read;
    if (head.size() < want) size = head.size();
    told = Tell(nativePath, head, size, read.file);
    if (told.picture || told.need <= head.size() || head.size() >= size) break;
    want = std::min(size, std::max(told.need, 2 * head.size()));
  }
  if (!told.picture) return read;
  if (bytes) {
    if (!ReadOn(fd, head, size)) return read;
    *bytes = std::move(head);
  }
  read.picture = std::move(told.picture);
  return read;
}

forms::PictureFileRead ReadPictureFile(const std::string& pathText) {
  if (pathText.empty()) return {};
  return ReadPicture(NativePath(pathText).string());
}

std::optional<forms::FileStamp> PictureFileNow(const std::string& nativePath) {
  struct stat st {};
  if (nativePath.empty() || ::stat(nativePath.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
    return std::nullopt;
  return StampOf(st);
}

forms::PictureRef LoadPicture(forms::Program& program, const std::string& pathText) {
  forms::PictureRef p = program.LoadPicture(pathText);
  if (!p) throw PictureLoadError("cannot load the picture " + pathText);
  return p;
}

forms::PictureRef LoadFolderPicture(forms::Program& program, std::string_view backslashName) {
  if (!StaysBelowFolder(backslashName)) return nullptr;
  return program.LoadPicture(program.FolderText() + std::string(backslashName));
}

}  // namespace orvenda::desktop
