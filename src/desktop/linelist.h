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

// GB18030 bytes (GBK among them) to UTF-8. A byte that begins no character stays the byte it
// is: such a byte is no UTF-8, so no text a person types or pastes can hold it, and writing the
// text back gives the same byte. (Two such bytes in a row never make a UTF-8 character: every
// pair of bytes that would is a character of GB18030.)
std::string GbkToUtf8(std::string_view gbk);

// UTF-8 to GB18030: GBK bytes for every character GBK holds, GB18030 bytes for the others, the
// private-use characters among them; a byte that is not UTF-8 (one that GbkToUtf8 kept) is
// written as it is. The few private-use characters whose bytes GB18030 gave to standard
// characters have none left and are written as '?'. Linear in the length of the text, whatever
// its characters.
std::string Utf8ToGbk(std::string_view utf8);

// The largest line-list file read, far beyond anything a person types into the programs: a few
// kilobytes and some sixty lines make a full timetable. A file larger than kMaxLineListBytes, one
// of more than kMaxLineListLines lines, and one that would pass kMaxLineListBytes when written
// back (every line then ends with CR LF) are no files of these programs and are refused; what
// the programs write stays within both caps, so that every file they write they read again.
inline constexpr uintmax_t kMaxLineListBytes = uintmax_t{4} << 20;
inline constexpr size_t kMaxLineListLines = size_t{1} << 16;

// A line-list file refused because it is past the caps (error EFBIG).
class FileTooLarge : public std::system_error {
 public:
  explicit FileTooLarge(const std::filesystem::path& file);
};

// What the user is told of a file refused as too large: the file, that it is too large, and that
// the program has not read it and will not change it.
std::string TooLargeMessage(std::string_view fileName, std::string_view programName);

// A line-list file that could not be written (the previous file is left as it was): the file and
// the system's error, EFBIG when the list would pass the caps.
class FileWriteError : public std::system_error {
 public:
  FileWriteError(int error, const std::filesystem::path& file);
  const std::filesystem::path& File() const { return file_; }

 private:
  std::filesystem::path file_;
};

// Reads a whole line-list file. A line ends at CR LF, a lone CR or a lone LF, the line end not
// being part of the item; a last line without a line end is still an item; nothing is trimmed;
// an empty file is an empty list. Throws std::system_error naming the file when it cannot be
// opened or read or is no regular file (a folder, a FIFO, a device), and FileTooLarge when it is
// past the caps (a file larger than kMaxLineListBytes unread). Holds little more than the file's
// bytes and its items while it reads.
std::vector<std::string> ReadLineList(const std::filesystem::path& file);
// The items of a line-list file's bytes, by the same rules, whatever their size. Linear in the
// size of the bytes.
std::vector<std::string> SplitLineList(std::string_view bytes);

// Writes every item, converted to GB18030, followed by CR LF; no items give an empty file. An
// item is one line: a CR or LF inside it is left out. The file is replaced whole: the text goes
// to a temporary file in the same folder ("<name>.orvenda-tmp-<process id>-XXXXXX"), is flushed
// to disk and then renamed over the file, so a failed write leaves the previous file as it was
// and no temporary file behind. A file that is replaced keeps its owner and group (where the
// system lets the writer give them, as it lets an administrator) and its permission bits; a new
// one is the writer's, rw-r--r--. With `mode` given the file has exactly that mode afterwards (a
// file that holds a secret). Throws FileWriteError naming the file on failure: also when the
// list would pass kMaxLineListBytes or kMaxLineListLines, and when the file-size limit is met
// (see PrepareFileWrites).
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
