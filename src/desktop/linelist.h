// Line-list text files: one item per line, GBK, every line ended by CR LF; read whole and
// written whole.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orvenda::desktop {

// GBK bytes to UTF-8. A byte that does not begin a GBK character becomes the private-use
// character U+F700 + byte, so that writing the text back gives the same bytes.
std::string GbkToUtf8(std::string_view gbk);

// UTF-8 to GBK. U+F700..U+F7FF are written as the single byte they stand for; a character GBK
// cannot represent (or a byte that is not valid UTF-8) is written as '?'.
std::string Utf8ToGbk(std::string_view utf8);

// Reads a whole line-list file. A line ends at CR LF, a lone CR or a lone LF, the line end not
// being part of the item; a last line without a line end is still an item; nothing is trimmed;
// an empty file is an empty list. Throws std::system_error naming the file when it cannot be
// opened or read.
std::vector<std::string> ReadLineList(const std::filesystem::path& file);

// Writes every item, converted to GBK, followed by CR LF; no items give an empty file. The file
// is replaced whole: the text goes to a temporary file in the same folder, is flushed to disk
// and then renamed over the file, so a failed write leaves the previous file as it was and no
// temporary file behind. The file keeps its permission bits (a new one gets rw-r--r--). Throws
// std::system_error naming the file on failure.
void WriteLineList(const std::filesystem::path& file, const std::vector<std::string>& items);

}  // namespace orvenda::desktop
