#include "desktop/linelist.h"

#include <fcntl.h>
#include <iconv.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <memory>
#include <mutex>
#include <system_error>

#include "common/text.h"

namespace orvenda::desktop {

namespace {

namespace fs = std::filesystem;

// One iconv conversion, opened once per thread and reset before every use.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      throw std::system_error(errno, std::generic_category(),
                              std::string("cannot convert from ") + from + " to " + to);
    }
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts from `in` on, appending to `out`. Returns 0 when all of it was converted, else the
  // error (EILSEQ, EINVAL) with `in` left at the offending input. The output goes straight into
  // `out`, grown as needed: small output buffers make iconv redo work on every call.
  int Convert(std::string_view& in, std::string& out) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    size_t used = out.size();
    size_t chunk = std::min<size_t>(in.size() * 3 + 16, kFirstChunk);
    out.resize(used + chunk);
    int error = 0;
    while (true) {
      char* source = const_cast<char*>(in.data());
      size_t sourceLeft = in.size();
      char* target = out.data() + used;
      size_t targetLeft = out.size() - used;
      const size_t result = iconv(cd_, &source, &sourceLeft, &target, &targetLeft);
      error = result == static_cast<size_t>(-1) ? errno : 0;
      used = static_cast<size_t>(target - out.data());
      in = std::string_view(source, sourceLeft);
      if (error != E2BIG) break;
      chunk = std::min(chunk * 2, kLastChunk);
      out.resize(used + chunk);
    }
    if (error == 0) {
      // Flush any pending shift state (none for these encodings, but harmless).
      out.resize(used + 16);
      char* target = out.data() + used;
      size_t targetLeft = 16;
      iconv(cd_, nullptr, nullptr, &target, &targetLeft);
      used = static_cast<size_t>(target - out.data());
    }
    out.resize(used);
    return error;
  }

 private:
  // Output room: small at first (most texts are short), doubled while more is needed.
  static constexpr size_t kFirstChunk = 256;
  static constexpr size_t kLastChunk = size_t{1} << 20;
  iconv_t cd_;
};

// GBK first, for the bytes of every GBK character as they have always been; GB18030 for every
// character that GBK cannot hold.
Converter& Decoder() {
  thread_local Converter converter("UTF-8", "GBK");
  return converter;
}

Converter& Encoder() {
  thread_local Converter converter("GBK", "UTF-8");
  return converter;
}

Converter& WideDecoder() {
  thread_local Converter converter("UTF-8", "GB18030");
  return converter;
}

Converter& WideEncoder() {
  thread_local Converter converter("GB18030", "UTF-8");
  return converter;
}

// A GBK character as UTF-8; size 0 where the bytes are no character that reads back as them.
struct Decoded {
  std::array<char, 4> utf8{};
  uint8_t size = 0;
};

// Decodes one character of exactly `bytes` bytes, accepted only when it encodes back to the same
// bytes.
Decoded DecodeExactly(std::string_view bytes, Converter& decoder) {
  std::string decoded;
  std::string_view in = bytes;
  Decoded d;
  if (decoder.Convert(in, decoded) != 0 || !in.empty() || decoded.empty() ||
      decoded.size() > d.utf8.size() || Utf8ToGbk(decoded) != bytes)
    return d;
  std::copy(decoded.begin(), decoded.end(), d.utf8.begin());
  d.size = static_cast<uint8_t>(decoded.size());
  return d;
}

// Every byte from 0x80 alone, decoded once, and every pair that begins with such a byte, decoded
// once per lead byte when a text first holds that lead byte, so that reading a text costs the same
// for every byte however long the text, and only the rows a program's texts use are ever made. A
// pair that is no GBK character may be a GB18030 one.
class GbkTable {
 public:
  using Row = std::array<Decoded, 256>;  // by trail byte

  GbkTable() {
    for (int b = 0x80; b <= 0xFF; ++b)
      single_[b - 0x80] = DecodeExactly(std::string(1, char(b)), Decoder());
  }

  const Decoded& Single(unsigned char byte) const { return single_[byte - 0x80]; }

  const Decoded& Pair(unsigned char lead, unsigned char trail) const {
    const size_t at = lead - 0x80;
    std::call_once(made_[at], [&] { rows_[at] = MakeRow(lead); });
    return (*rows_[at])[trail];
  }

 private:
  static std::unique_ptr<Row> MakeRow(unsigned char lead) {
    auto row = std::make_unique<Row>();
    for (int trail = 0x00; trail <= 0xFF; ++trail) {
      const std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
      Decoded& d = (*row)[trail];
      d = DecodeExactly(pair, Decoder());
      if (d.size == 0) d = DecodeExactly(pair, WideDecoder());
    }
    return row;
  }

  std::array<Decoded, 128> single_;  // by byte - 0x80
  mutable std::array<std::once_flag, 128> made_;
  mutable std::array<std::unique_ptr<Row>, 128> rows_;  // by lead byte - 0x80
};

const GbkTable& Table() {
  static const GbkTable table;
  return table;
}

// A GB18030 four-byte sequence: lead 0x81..0xFE, a digit, 0x81..0xFE, a digit.
bool IsFourByteAt(std::string_view bytes, size_t i) {
  const auto at = [&](size_t k) { return static_cast<unsigned char>(bytes[i + k]); };
  return at(0) >= 0x81 && at(0) <= 0xFE && at(1) >= 0x30 && at(1) <= 0x39 && at(2) >= 0x81 &&
         at(2) <= 0xFE && at(3) >= 0x30 && at(3) <= 0x39;
}

// A character beyond U+FFFF and its GB18030 bytes, by the standard's arithmetic (iconv drops some
// of these characters, the language tags among them, without a word).
constexpr char32_t kFirstAstral = 0x10000, kLastCodePoint = 0x10FFFF;

std::string AstralBytes(char32_t cp) {
  uint32_t linear = cp - kFirstAstral;
  std::string bytes(4, '\0');
  bytes[3] = static_cast<char>(0x30 + linear % 10);
  linear /= 10;
  bytes[2] = static_cast<char>(0x81 + linear % 126);
  linear /= 126;
  bytes[1] = static_cast<char>(0x30 + linear % 10);
  bytes[0] = static_cast<char>(0x90 + linear / 10);
  return bytes;
}

// Four GB18030 bytes as a character: beyond U+FFFF by the arithmetic, below it through iconv.
Decoded DecodeFour(std::string_view bytes) {
  const auto at = [&](size_t k) { return static_cast<unsigned char>(bytes[k]); };
  if (at(0) < 0x90) return DecodeExactly(bytes, WideDecoder());
  const uint32_t linear =
      ((uint32_t(at(0) - 0x90) * 10 + (at(1) - 0x30)) * 126 + (at(2) - 0x81)) * 10 + (at(3) - 0x30);
  Decoded d;
  if (linear > kLastCodePoint - kFirstAstral) return d;
  const char32_t cp = kFirstAstral + linear;
  d.utf8 = {static_cast<char>(0xF0 | (cp >> 18)), static_cast<char>(0x80 | ((cp >> 12) & 0x3F)),
            static_cast<char>(0x80 | ((cp >> 6) & 0x3F)), static_cast<char>(0x80 | (cp & 0x3F))};
  d.size = 4;
  return d;
}

// The bytes of every character up to U+FFFF: GBK bytes for a character GBK holds, else its
// GB18030 bytes; made a block of 256 characters at a time, when a text first holds a character of
// that block, so that writing a text costs the same for every character however long the text.
// (Converting the rest of a long text anew after each character GBK cannot hold made writing such
// a text take seconds per megabyte.)
class EncodeTable {
 public:
  struct Encoded {
    std::array<char, 4> bytes{};
    uint8_t size = 0;  // 0: no bytes hold the character
  };
  using Block = std::array<Encoded, 256>;  // by the low byte of the code point

  const Encoded& Of(char32_t cp) const {
    const size_t at = cp >> 8;
    std::call_once(made_[at], [&] { blocks_[at] = MakeBlock(static_cast<char32_t>(at << 8)); });
    return (*blocks_[at])[cp & 0xFF];
  }

 private:
  static std::unique_ptr<Block> MakeBlock(char32_t first) {
    auto block = std::make_unique<Block>();
    for (char32_t low = 0; low < 256; ++low) {
      const char32_t cp = first + low;
      if (cp >= 0xD800 && cp <= 0xDFFF) continue;  // surrogates are no characters
      const std::string utf8 = Utf8Of(cp);
      std::string bytes;
      std::string_view in = utf8;
      if (Encoder().Convert(in, bytes) != 0 || bytes.empty()) {
        bytes.clear();
        in = utf8;
        if (WideEncoder().Convert(in, bytes) != 0) bytes.clear();
      }
      Encoded& e = (*block)[low];
      if (bytes.empty() || bytes.size() > e.bytes.size()) continue;
      std::copy(bytes.begin(), bytes.end(), e.bytes.begin());
      e.size = static_cast<uint8_t>(bytes.size());
    }
    return block;
  }

  static std::string Utf8Of(char32_t cp) {
    if (cp < 0x80) return std::string(1, static_cast<char>(cp));
    if (cp < 0x800)
      return {static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F))};
    return {static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
            static_cast<char>(0x80 | (cp & 0x3F))};
  }

  mutable std::array<std::once_flag, 256> made_;
  mutable std::array<std::unique_ptr<Block>, 256> blocks_;  // by the high byte of the code point
};

const EncodeTable& Encodings() {
  static const EncodeTable table;
  return table;
}

std::system_error FileError(int error, const char* what, const fs::path& file) {
  return std::system_error(error, std::generic_category(),
                           std::string(what) + " \"" + file.string() + "\"");
}

}  // namespace

std::string GbkToUtf8(std::string_view gbk) {
  const GbkTable& table = Table();
  // Room for the longest UTF-8 the bytes can give, so the text is never copied as it grows: at
  // most 3 bytes for 2 (a GBK pair), 4 for 4, and 3 for the one byte of the euro sign.
  std::string out;
  out.reserve(gbk.size() + gbk.size() / 2 +
              static_cast<size_t>(std::count(gbk.begin(), gbk.end(), '\x80')) * 3 / 2);
  const auto append = [&out](const Decoded& d) { out.append(d.utf8.data(), d.size); };
  size_t i = 0;
  while (i < gbk.size()) {
    const auto byte = static_cast<unsigned char>(gbk[i]);
    if (byte < 0x80) {
      out.push_back(static_cast<char>(byte));
      ++i;
    } else if (const Decoded& one = table.Single(byte); one.size != 0) {
      append(one);
      ++i;
    } else if (i + 1 < gbk.size() &&
               table.Pair(byte, static_cast<unsigned char>(gbk[i + 1])).size != 0) {
      append(table.Pair(byte, static_cast<unsigned char>(gbk[i + 1])));
      i += 2;
    } else if (i + 3 < gbk.size() && IsFourByteAt(gbk, i)) {
      if (const Decoded four = DecodeFour(gbk.substr(i, 4)); four.size != 0) {
        append(four);
        i += 4;
      } else {
        out.push_back(static_cast<char>(byte));
        ++i;
      }
    } else {
      // Not a character: kept as the byte it is.
      out.push_back(static_cast<char>(byte));
      ++i;
    }
  }
  return out;
}

namespace {

// Appends the GB18030 bytes of a UTF-8 text.
void AppendGb18030(std::string& out, std::string_view utf8) {
  const EncodeTable& table = Encodings();
  size_t i = 0;
  while (i < utf8.size()) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte < 0x80) {
      out.push_back(static_cast<char>(byte));
      ++i;
      continue;
    }
    const common::Utf8Char c = common::CharAt(utf8, i);
    i += c.length;
    if (!c.valid) {
      out.push_back(static_cast<char>(byte));  // a byte read that began no character
    } else if (c.codePoint >= kFirstAstral) {
      out += AstralBytes(c.codePoint);
    } else if (const EncodeTable::Encoded& e = table.Of(c.codePoint); e.size != 0) {
      out.append(e.bytes.data(), e.size);
    } else {
      out.push_back('?');
    }
  }
}

}  // namespace

std::string Utf8ToGbk(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  AppendGb18030(out, utf8);
  return out;
}

FileTooLarge::FileTooLarge(const fs::path& file)
    : std::system_error(EFBIG, std::generic_category(),
                        "line-list file too large \"" + file.string() + "\"") {}

std::string TooLargeMessage(std::string_view fileName, std::string_view programName) {
  return "文件 " + std::string(fileName) + " 太大（超过 " +
         std::to_string(kMaxLineListBytes >> 20) + " MB 或 " + std::to_string(kMaxLineListLines) +
         " 行），" + std::string(programName) + " 没有读取它，也不会改写它。";
}

FileWriteError::FileWriteError(int error, const fs::path& file)
    : std::system_error(error, std::generic_category(),
                        "cannot write line-list file \"" + file.string() + "\""),
      file_(file) {}

namespace {

// Calls `line` with the bytes of each line, its line end left out. Lines are split on the raw
// bytes: GB18030 never uses CR or LF inside a character.
template <typename Line>
void ForEachLine(std::string_view bytes, Line line) {
  size_t lineStart = 0;
  size_t i = 0;
  while (i < bytes.size()) {
    const char c = bytes[i];
    if (c == '\r' || c == '\n') {
      line(bytes.substr(lineStart, i - lineStart));
      i += (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ? 2 : 1;
      lineStart = i;
    } else {
      ++i;
    }
  }
  if (lineStart < bytes.size()) line(bytes.substr(lineStart));
}

// The lines of a line-list file's bytes, and how many bytes its items take written back with
// CR LF after each.
struct LineCount {
  size_t lines = 0;
  uintmax_t writtenBytes = 0;
};

LineCount CountLines(std::string_view bytes) {
  LineCount count;
  ForEachLine(bytes, [&count](std::string_view line) {
    ++count.lines;
    count.writtenBytes += line.size() + 2;
  });
  return count;
}

// The items of the bytes, `lines` of them (as CountLines counted).
std::vector<std::string> SplitLines(std::string_view bytes, size_t lines) {
  std::vector<std::string> items;
  items.reserve(lines);
  ForEachLine(bytes, [&items](std::string_view line) { items.push_back(GbkToUtf8(line)); });
  return items;
}

}  // namespace

std::vector<std::string> ReadLineList(const fs::path& file) {
  // Opened without waiting (a FIFO would block until someone writes to it); only a regular file
  // is read.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) throw FileError(errno, "cannot open line-list file", file);
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const int error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    throw FileError(error, "cannot read line-list file", file);
  }
  if (st.st_size < 0 || static_cast<uintmax_t>(st.st_size) > kMaxLineListBytes)
    throw FileTooLarge(file);
  // Read straight into one buffer of the file's size (and a byte more, to see it grow).
  std::string bytes(static_cast<size_t>(st.st_size) + 1, '\0');
  size_t got = 0;
  while (true) {
    if (got == bytes.size()) {
      // A file that grows while it is read is refused all the same.
      if (bytes.size() > kMaxLineListBytes) throw FileTooLarge(file);
      bytes.resize(std::min<size_t>(bytes.size() * 2, kMaxLineListBytes + 1));
    }
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw FileError(errno, "cannot read line-list file", file);
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  bytes.resize(got);
  // What could not be written back within the caps is not read: every file the programs write
  // they read again.
  const LineCount count = CountLines(bytes);
  if (count.lines > kMaxLineListLines || count.writtenBytes > kMaxLineListBytes)
    throw FileTooLarge(file);
  return SplitLines(bytes, count.lines);
}

std::vector<std::string> SplitLineList(std::string_view bytes) {
  return SplitLines(bytes, CountLines(bytes).lines);
}

namespace {

// A temporary file is "<name>" + kTempMark + "<process id>-" + six characters.
constexpr std::string_view kTempMark = ".orvenda-tmp-";
constexpr std::string_view kTempRandom = "XXXXXX";

// The temporary file of a write; removed unless it was renamed over the target.
struct TempFile {
  std::string path;
  int fd = -1;
  bool renamed = false;
  ~TempFile() {
    if (fd >= 0) ::close(fd);
    if (!renamed && !path.empty()) ::unlink(path.c_str());
  }
};

}  // namespace

void WriteLineList(const fs::path& file, const std::vector<std::string>& items,
                   std::optional<mode_t> wantedMode) {
  if (items.size() > kMaxLineListLines) throw FileWriteError(EFBIG, file);
  std::string bytes;
  size_t textBytes = 0;
  for (const std::string& item : items) textBytes += item.size() + 2;
  bytes.reserve(std::min<size_t>(textBytes, kMaxLineListBytes));
  for (const std::string& item : items) {
    const size_t from = bytes.size();
    AppendGb18030(bytes, item);
    // An item is one line: a line end typed or pasted into it does not make two. (No other
    // character's bytes hold a CR or LF.)
    if (bytes.find_first_of("\r\n", from) != std::string::npos)
      bytes.erase(std::remove_if(bytes.begin() + static_cast<ptrdiff_t>(from), bytes.end(),
                                 [](char c) { return c == '\r' || c == '\n'; }),
                  bytes.end());
    bytes += "\r\n";
    // A file the programs would refuse to read is not written.
    if (bytes.size() > kMaxLineListBytes) throw FileWriteError(EFBIG, file);
  }

  // A symbolic link stays a link: the file it points to is the one replaced.
  fs::path target = file;
  std::error_code ec;
  if (fs::is_symlink(target, ec)) {
    const fs::path resolved = fs::weakly_canonical(target, ec);
    if (!ec) target = resolved;
  }

  mode_t mode = 0644;
  struct stat st {};
  const bool replacing = ::stat(target.c_str(), &st) == 0;
  if (replacing) {
    if (S_ISDIR(st.st_mode)) throw FileWriteError(EISDIR, file);
    mode = st.st_mode & 07777;
  }
  if (wantedMode) mode = *wantedMode;

  TempFile temp;
  std::string pattern = target.string() + std::string(kTempMark) + std::to_string(::getpid()) +
                        "-" + std::string(kTempRandom);
  temp.fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (temp.fd < 0) throw FileWriteError(errno, file);
  temp.path = pattern;

  // The file stays its owner's and its group's, also when someone else (an administrator) writes
  // it; where the system does not let the writer give it away, the writer keeps it, as before.
  if (replacing && ::fchown(temp.fd, st.st_uid, st.st_gid) != 0)
    (void)::fchown(temp.fd, static_cast<uid_t>(-1), st.st_gid);
  // After the owner: a change of owner may clear the set-user and set-group bits.
  if (::fchmod(temp.fd, mode) != 0) throw FileWriteError(errno, file);
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(temp.fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw FileWriteError(errno, file);
    }
    written += static_cast<size_t>(n);
  }
  if (::fsync(temp.fd) != 0) throw FileWriteError(errno, file);
  const int fd = temp.fd;
  temp.fd = -1;
  if (::close(fd) != 0) throw FileWriteError(errno, file);
  if (::rename(temp.path.c_str(), target.c_str()) != 0) throw FileWriteError(errno, file);
  temp.renamed = true;

  // Make the rename itself durable; the file is already in place if this fails.
  fs::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
}

std::optional<pid_t> TempFileWriter(std::string_view fileName) {
  const size_t mark = fileName.rfind(kTempMark);
  if (mark == std::string_view::npos || mark == 0) return std::nullopt;
  std::string_view rest = fileName.substr(mark + kTempMark.size());
  const size_t dash = rest.find('-');
  if (dash == std::string_view::npos || rest.size() - dash - 1 != kTempRandom.size())
    return std::nullopt;
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + dash, pid);
  if (error != std::errc() || end != rest.data() + dash || pid <= 0) return std::nullopt;
  return pid;
}

size_t RemoveStaleTempFiles(const fs::path& folder) {
  size_t removed = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& path = it->path();
    const std::optional<pid_t> writer = TempFileWriter(path.filename().string());
    if (!writer || *writer == ::getpid()) continue;
    // A writer that still runs (or runs as someone else) keeps its file.
    if (::kill(*writer, 0) == 0 || errno != ESRCH) continue;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid())
      continue;
    if (::unlink(path.c_str()) == 0) ++removed;
  }
  return removed;
}

void PrepareFileWrites(const fs::path& programFolder) {
  ::signal(SIGXFSZ, SIG_IGN);
  RemoveStaleTempFiles(programFolder);
}

}  // namespace orvenda::desktop
