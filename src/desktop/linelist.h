// Line-list text files: one item per line, every line ended by CR LF; read whole and written
// whole. The text is GB18030: every GBK character keeps its GBK bytes, and a character GBK
// cannot hold takes its GB18030 bytes, so nothing a person types is lost.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace orvenda::desktop {

// GB18030 bytes (GBK among them) to UTF-8. A byte that does not begin a character becomes the
// private-use character U+F700 + byte, so that writing the text back gives the same bytes.
std::string GbkToUtf8(std::string_view gbk);

// UTF-8 to GB18030: GBK bytes for every character GBK holds, GB18030 bytes for the others.
// U+F700..U+F7FF are written as the single byte they stand for; a byte that is not valid UTF-8,
// and a private-use character that GB18030 gave to a standard character, is written as '?'.
// Linear in the length of the text, whatever its characters.
std::string Utf8ToGbk(std::string_view utf8);

// The largest line-list file read, far beyond anything a person types into the programs: a few
// kilobytes make a full timetable. A larger file is no file of these programs and is refused
// unread.
inline constexpr uintmax_t kMaxLineListBytes = uintmax_t{4} << 20;

// A line-list file refused because it is larger than kMaxLineListBytes (error EFBIG).
class FileTooLarge : public std::system_error {
 public:
  explicit FileTooLarge(const std::filesystem::path& file);
};

// What the user is told of a file refused as too large: the file, that it is too large, and that
// the program has not read it and will not change it.
std::string TooLargeMessage(std::string_view fileName, std::string_view programName);

// Reads a whole line-list file. A line ends at CR LF, a lone CR or a lone LF, the line end not
// being part of the item; a last line without a line end is still an item; nothing is trimmed;
// an empty file is an empty list. Throws std::system_error naming the file when it cannot be
// opened or read or is no regular file (a folder, a FIFO, a device), and FileTooLarge when it
// holds more than kMaxLineListBytes.
std::vector<std::string> ReadLineList(const std::filesystem::path& file);
// The items of a line-list file's bytes, by the same rules. Linear in the size of the bytes.
std::vector<std::string> SplitLineList(std::string_view bytes);

// Writes every item, converted to GB18030, followed by CR LF; no items give an empty file. The file
// is replaced whole: the text goes to a temporary file in the same folder
// ("<name>.orvenda-tmp-<process id>-XXXXXX"), is flushed to disk and then renamed over the file,
// so a failed write leaves the previous file as it was and no temporary file behind. The file
// keeps its permission bits (a new one gets rw-r--r--), unless `mode` is given: then it has
// exactly that mode afterwards (a file that holds a secret). Throws std::system_error naming the
// file on failure, also when the file-size limit is met (see PrepareFileWrites).
void WriteLineList(const std::filesystem::path& file, const std::vector<std::string>& items,
                   std::optional<mode_t> mode = std::nullopt);

// Whether a file name is one of WriteLineList's temporary files, and of which process.
std::optional<pid_t> TempFileWriter(std::string_view fileName);

// Removes the temporary files that writes of processes no longer running left in the folder
// (killed in the middle of a write); only this user's regular files with the temporary name are
// touched. Returns how many were removed.
size_t RemoveStaleTempFiles(const std::filesystem::path& folder);

// Makes a program's writes fail with an error instead of ending the program: the file-size
// limit's signal (SIGXFSZ) is ignored, so that a file too big to write is reported and the other
// files are still written. Then removes the stale temporary files in the program folder.
void PrepareFileWrites(const std::filesystem::path& programFolder);

}  // namespace orvenda::desktop
