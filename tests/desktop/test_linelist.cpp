#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "desktop/linelist.h"

using namespace orvenda;

namespace {

namespace fs = std::filesystem;
using Items = std::vector<std::string>;

// UTF-8 of one code point.
std::string Utf8(char32_t cp) {
  if (cp < 0x80) return std::string(1, static_cast<char>(cp));
  if (cp < 0x800)
    return {static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F))};
  if (cp < 0x10000)
    return {static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
            static_cast<char>(0x80 | (cp & 0x3F))};
  return {static_cast<char>(0xF0 | (cp >> 18)), static_cast<char>(0x80 | ((cp >> 12) & 0x3F)),
          static_cast<char>(0x80 | ((cp >> 6) & 0x3F)), static_cast<char>(0x80 | (cp & 0x3F))};
}

std::string Repeat(const std::string& text, size_t times) {
  std::string out;
  out.reserve(text.size() * times);
  for (size_t i = 0; i < times; ++i) out += text;
  return out;
}

// GBK bytes of "星期一" and "课程表".
const std::string kMondayGbk = "\xD0\xC7\xC6\xDA\xD2\xBB";
const std::string kTimetableGbk = "\xBF\xCE\xB3\xCC\xB1\xED";

class LineListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "orv-linelist-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir_, ec);
  }

  fs::path File(const std::string& name) const { return dir_ / name; }

  static void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  static std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The names in the folder, to see that no temporary file was left behind.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;
};

TEST_F(LineListTest, ReadsEveryKindOfLineEnd) {
  struct Case {
    std::string bytes;
    Items items;
  };
  const std::vector<Case> cases = {
      {"", {}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},  // last line without a line end
      {"a", {"a"}},
      {"a\r\n\r\n", {"a", ""}},  // CR LF CR LF: one empty item
      {"\r\n", {""}},
      {"a\r\rb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},  // LF then CR are two line ends
      {"a\r\n\nb\r", {"a", "", "b"}},
      {" a \r\n\r\n  \r\n\tb\t\r\n", {" a ", "", "  ", "\tb\t"}},  // nothing trimmed
      {"        \r\n", {"        "}},
  };
  for (const Case& c : cases) {
    WriteBytes(File("list.dat"), c.bytes);
    EXPECT_EQ(desktop::ReadLineList(File("list.dat")), c.items) << testing::PrintToString(c.bytes);
  }
}

TEST_F(LineListTest, WritesEveryItemWithCrLf) {
  struct Case {
    Items items;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {{}, ""},
      {{""}, "\r\n"},
      {{"a", " b ", "", "  "}, "a\r\n b \r\n\r\n  \r\n"},
      {{"星期一", "课程表"}, kMondayGbk + "\r\n" + kTimetableGbk + "\r\n"},
      // A line end typed or pasted into an item does not make it two lines.
      {{"a\r\nb", "c\nd\re", "\n"}, "ab\r\ncde\r\n\r\n"},
  };
  for (const Case& c : cases) {
    desktop::WriteLineList(File("list.dat"), c.items);
    EXPECT_EQ(ReadBytes(File("list.dat")), c.bytes) << testing::PrintToString(c.items);
  }
}

TEST_F(LineListTest, ChineseTextRoundTripsByteForByte) {
  const std::string gbk = " \xB8\xDF\xB5\xC8\xCA\xFD\xD1\xA7 ";  // " 高等数学 "
  const std::string file = kMondayGbk + "\r\n" + kTimetableGbk + "\r\n" + gbk + "\r\n";
  WriteBytes(File("class1.dat"), file);

  const Items items = desktop::ReadLineList(File("class1.dat"));
  EXPECT_EQ(items, (Items{"星期一", "课程表", " 高等数学 "}));
  desktop::WriteLineList(File("class1.dat"), items);
  EXPECT_EQ(ReadBytes(File("class1.dat")), file);
}

TEST_F(LineListTest, OddBytesRoundTripByteForByte) {
  // 0xFF is never GBK, 0x81 followed by a line end is a cut-off character, 0xA2 0xE3 and
  // 0xFE 0xFE are user-defined codes with no character, 0xD0 at the very end is cut off.
  const std::string file = std::string(
                               "a\xFF"
                               "b\r\n") +
                           "\x81\r\n" + "x\xA2\xE3y\r\n" + "\xFE\xFE" + kMondayGbk + "\r\n" +
                           "\x80\r\n" + "\xD0";
  WriteBytes(File("odd.dat"), file);

  const Items items = desktop::ReadLineList(File("odd.dat"));
  ASSERT_EQ(items.size(), 6u);
  EXPECT_EQ(items[0],
            "a\xFF"
            "b");               // kept as the byte, which no text typed can hold
  EXPECT_EQ(items[1], "\x81");  // a cut-off character
  EXPECT_EQ(items[4], "€");     // 0x80 is the euro sign
  EXPECT_NE(items[3].find("星期一"), std::string::npos);

  desktop::WriteLineList(File("odd.dat"), items);
  EXPECT_EQ(ReadBytes(File("odd.dat")), file + "\r\n");
}

// Private-use characters typed or pasted are text like any other: written as GB18030 encodes
// them, read back as typed, and none of them becomes a line end or another byte.
TEST_F(LineListTest, TypedPrivateUseCharactersAreWrittenAsTheyAreEncoded) {
  const Items items = {"A\uF70AB\uF70DC", "\uF700\uF780\uF7FF", "8:00"};
  desktop::WriteLineList(File("class1.dat"), items);
  EXPECT_EQ(ReadBytes(File("class1.dat")),
            "A\x83\x39\xCC\x39"
            "B\x83\x39\xCD\x32"
            "C\r\n"
            "\x83\x39\xCB\x39\x83\x39\xD8\x37\x83\x39\xE5\x34\r\n"
            "8:00\r\n");
  EXPECT_EQ(desktop::ReadLineList(File("class1.dat")), items);
  // Every character of U+F700..U+F7FF alone.
  for (char32_t cp = 0xF700; cp <= 0xF7FF; ++cp) {
    const std::string typed = Utf8(cp);
    const std::string bytes = desktop::Utf8ToGbk(typed);
    EXPECT_EQ(bytes.size(), 4u) << std::hex << uint32_t{cp};
    EXPECT_EQ(desktop::GbkToUtf8(bytes), typed) << std::hex << uint32_t{cp};
  }
}

// Every text of one or two bytes reads and writes back as those bytes: a byte that begins no
// character stays a byte, and two such bytes never read as a character they are not.
TEST(GbkTest, EveryOneAndTwoByteTextRoundTrips) {
  for (int a = 0; a < 256; ++a) {
    const std::string one(1, static_cast<char>(a));
    ASSERT_EQ(desktop::Utf8ToGbk(desktop::GbkToUtf8(one)), one) << a;
    for (int b = 0; b < 256; ++b) {
      const std::string two = {static_cast<char>(a), static_cast<char>(b)};
      ASSERT_EQ(desktop::Utf8ToGbk(desktop::GbkToUtf8(two)), two) << a << " " << b;
    }
  }
}

TEST(GbkTest, ConvertsBothWays) {
  EXPECT_EQ(desktop::GbkToUtf8(kMondayGbk + "abc"), "星期一abc");
  EXPECT_EQ(desktop::Utf8ToGbk("星期一abc"), kMondayGbk + "abc");
  EXPECT_EQ(desktop::GbkToUtf8(""), "");
  EXPECT_EQ(desktop::Utf8ToGbk(""), "");
  // Characters GBK cannot hold take their GB18030 bytes and read back; only a byte that is not
  // UTF-8 becomes '?'.
  EXPECT_EQ(desktop::Utf8ToGbk("a😀b𠀀"),
            "a\x94\x39\xFC\x36"
            "b\x95\x32\x82\x36");
  EXPECT_EQ(desktop::GbkToUtf8("a\x94\x39\xFC\x36"
                               "b\x95\x32\x82\x36"),
            "a😀b𠀀");
  // A language tag, which the system's converter would drop, is kept too.
  EXPECT_EQ(desktop::Utf8ToGbk("\xF3\xA0\x81\x90"), "\xD3\x36\x9D\x38");
  EXPECT_EQ(desktop::GbkToUtf8("\xD3\x36\x9D\x38"), "\xF3\xA0\x81\x90");
  // A byte that is not UTF-8 (a byte read that began no character) is written as it is.
  EXPECT_EQ(desktop::Utf8ToGbk("星\xFF期"), "\xD0\xC7\xFF\xC6\xDA");
  EXPECT_EQ(desktop::GbkToUtf8("\xD0\xC7\xFF\xC6\xDA"), "星\xFF期");
  // A long text crosses the converter's buffer size.
  std::string longUtf8, longGbk;
  for (int i = 0; i < 500; ++i) {
    longUtf8 += "课程表";
    longGbk += kTimetableGbk;
  }
  EXPECT_EQ(desktop::Utf8ToGbk(longUtf8), longGbk);
  EXPECT_EQ(desktop::GbkToUtf8(longGbk), longUtf8);
}

// The private-use characters whose GB18030 bytes now belong to standard characters: no bytes
// hold them any more.
bool HasNoBytes(char32_t cp) {
  static const std::vector<char32_t> kNone = {0xE816, 0xE817, 0xE818, 0xE81E, 0xE826,
                                              0xE82B, 0xE82C, 0xE831, 0xE832, 0xE83B,
                                              0xE843, 0xE854, 0xE855, 0xE864};
  return (cp >= 0xE78D && cp <= 0xE796) || std::count(kNone.begin(), kNone.end(), cp) != 0;
}

TEST(GbkTest, EveryCharacterRoundTrips) {
  // A block of 256 code points at a time, as one text, the private-use area among them.
  for (char32_t first = 0; first < 0x110000; first += 0x100) {
    std::string text;
    for (char32_t cp = first; cp < first + 0x100; ++cp) {
      if ((cp >= 0xD800 && cp <= 0xDFFF) || HasNoBytes(cp)) continue;
      text += Utf8(cp);
    }
    const std::string bytes = desktop::Utf8ToGbk(text);
    ASSERT_EQ(desktop::GbkToUtf8(bytes), text) << "block U+" << std::hex << uint32_t{first};
    if (first == 0) {
      EXPECT_EQ(bytes.substr(0, 0x80), text.substr(0, 0x80));  // ASCII as it is
    }
  }
  // Those without bytes are written as '?', never as nothing or as another character.
  for (char32_t cp = 0xE000; cp <= 0xF8FF; ++cp) {
    if (HasNoBytes(cp)) {
      EXPECT_EQ(desktop::Utf8ToGbk(Utf8(cp)), "?") << std::hex << uint32_t{cp};
    }
  }
}

TEST(GbkTest, ALongLineConvertsWholeBothWays) {
  // Four megabytes of file bytes on one line, of each kind of character: the conversion gives the
  // character's bytes over and over and reads back as the line.
  struct Case {
    const char* name;
    std::string utf8, bytes;  // one character and its file bytes
  };
  const std::vector<Case> cases = {
      {"ascii", "a", "a"},
      {"gbk", "课", "\xBF\xCE"},
      {"beyond gbk", "\xC4\x80", "\x81\x30\x8B\x38"},  // U+0100
      {"beyond the basic plane", "😀", "\x94\x39\xFC\x36"},
      {"euro", "€", "\x80"},
  };
  constexpr size_t kFileBytes = 4u << 20;
  for (const Case& c : cases) {
    std::string line, bytes;
    for (size_t n = 0; n < kFileBytes / c.bytes.size(); ++n) {
      line += c.utf8;
      bytes += c.bytes;
    }
    EXPECT_TRUE(desktop::Utf8ToGbk(line) == bytes) << c.name;
    EXPECT_TRUE(desktop::GbkToUtf8(bytes) == line) << c.name;
  }
}

TEST_F(LineListTest, TextBeyondGbkIsWrittenAndReadBackAndOddFourBytesStayAsTheyAre) {
  const Items items = {"课程😀", "𠀀 €", "\t"};
  desktop::WriteLineList(File("wide.dat"), items);
  EXPECT_EQ(desktop::ReadLineList(File("wide.dat")), items);
  EXPECT_EQ(ReadBytes(File("wide.dat")).find('?'), std::string::npos);
  // Four bytes shaped like a GB18030 character that is none, and cut-off ones, read as odd bytes
  // and write back unchanged.
  const std::string odd = "\x84\x31\xA5\x30|\xFE\x39\xFE\x39|\x81\x30\x81";
  WriteBytes(File("odd4.dat"), odd + "\r\n");
  desktop::WriteLineList(File("odd4.dat"), desktop::ReadLineList(File("odd4.dat")));
  EXPECT_EQ(ReadBytes(File("odd4.dat")), odd + "\r\n");
}

TEST_F(LineListTest, MissingFileThrowsNamingIt) {
  try {
    desktop::ReadLineList(File("missing.dat"));
    FAIL() << "no exception";
  } catch (const std::system_error& e) {
    EXPECT_NE(std::string(e.what()).find("missing.dat"), std::string::npos) << e.what();
    EXPECT_EQ(e.code(), std::errc::no_such_file_or_directory);
  }
  EXPECT_THROW(desktop::ReadLineList(dir_), std::system_error);  // a folder
}

TEST_F(LineListTest, OnlyRegularFilesAreReadAndAFifoDoesNotWait) {
  ASSERT_EQ(::mkfifo(File("class1.dat").c_str(), 0600), 0);
  fs::create_directory(File("class2.dat"));
  EXPECT_THROW(desktop::ReadLineList(File("class1.dat")), std::system_error);
  EXPECT_THROW(desktop::ReadLineList(File("class2.dat")), std::system_error);
  EXPECT_THROW(desktop::ReadLineList("/dev/null"), std::system_error);
}

TEST_F(LineListTest, AFileBeyondTheCapIsRefusedUnreadAndNamed) {
  struct Case {
    const char* name;
    uintmax_t size;
    bool refused;
  };
  const uintmax_t cap = desktop::kMaxLineListBytes;
  const std::vector<Case> cases = {
      {"at the cap once written back", cap - 2, false},  // its last line gains CR LF
      {"at the cap, its last line without a line end", cap, true},
      {"one byte beyond", cap + 1, true},
      {"a gigabyte", uintmax_t{1} << 30, true},  // sparse on disk: refused before it is read
  };
  for (const Case& c : cases) {
    WriteBytes(File("class2.dat"), "a\r\n");
    fs::resize_file(File("class2.dat"), c.size);
    try {
      const Items items = desktop::ReadLineList(File("class2.dat"));
      EXPECT_FALSE(c.refused) << c.name;
      ASSERT_EQ(items.size(), 2u) << c.name;
      EXPECT_EQ(items[1].size(), c.size - 3) << c.name;  // the zero bytes after the first line
    } catch (const desktop::FileTooLarge& e) {
      EXPECT_TRUE(c.refused) << c.name;
      EXPECT_EQ(e.code(), std::errc::file_too_large) << c.name;
      EXPECT_NE(std::string(e.what()).find("class2.dat"), std::string::npos) << e.what();
    }
    EXPECT_EQ(fs::file_size(File("class2.dat")), c.size) << c.name;
  }
  EXPECT_EQ(desktop::TooLargeMessage("class2.dat", "Orvenda"),
            "文件 class2.dat 太大（超过 4 MB 或 65536 行），Orvenda 没有读取它，也不会改写它。");
}

// Whatever is read is written back within the caps, and what would not be is not read: no file
// the programs write is one they refuse to read.
TEST_F(LineListTest, EveryFileReadIsWrittenBackWithinTheCaps) {
  struct Case {
    const char* name;
    std::string bytes;
    bool refused;
  };
  const size_t cap = desktop::kMaxLineListBytes;
  const size_t lines = desktop::kMaxLineListLines;
  // Lines of 1000 bytes with the given line end, up to `size` bytes.
  const auto linesOf = [](const std::string& end, size_t size) {
    std::string bytes;
    while (bytes.size() + 1000 <= size) bytes += std::string(1000 - end.size(), 'x') + end;
    return bytes;
  };
  const std::vector<Case> cases = {
      {"lone LFs just under the cap", std::string(cap - 4000, '\n'), true},
      {"lone CRs just under the cap", std::string(cap - 4000, '\r'), true},
      {"lines ended by LF whose CR LF ends pass the cap", linesOf("\n", cap - 1000), true},
      {"lines ended by CR LF up to the cap", linesOf("\r\n", cap), false},
      {"as many lines as the programs read", Repeat("\r\n", lines), false},
      {"a line more", Repeat("\r\n", lines) + "x", true},
      {"as many lone LFs", std::string(lines, '\n'), false},
  };
  for (const Case& c : cases) {
    WriteBytes(File("critical.bin"), c.bytes);
    try {
      const Items items = desktop::ReadLineList(File("critical.bin"));
      EXPECT_FALSE(c.refused) << c.name;
      desktop::WriteLineList(File("critical.bin"), items);
      EXPECT_LE(fs::file_size(File("critical.bin")), cap) << c.name;
      EXPECT_EQ(desktop::ReadLineList(File("critical.bin")), items) << c.name;
    } catch (const desktop::FileTooLarge&) {
      EXPECT_TRUE(c.refused) << c.name;
      EXPECT_TRUE(ReadBytes(File("critical.bin")) == c.bytes) << c.name;
    }
  }
}

TEST_F(LineListTest, AListPastTheCapsIsNotWrittenAndTheOldFileStays) {
  struct Case {
    const char* name;
    Items items;
  };
  const size_t cap = desktop::kMaxLineListBytes;
  const std::vector<Case> cases = {
      {"one item of more bytes than the cap", {std::string(cap - 1, 'x')}},
      {"text beyond GBK that doubles as it is written",
       {Repeat("\xC4\x80", cap / 4 + 1)}},  // U+0100
      {"more lines than the programs read", Items(desktop::kMaxLineListLines + 1, "")},
  };
  for (const Case& c : cases) {
    WriteBytes(File("class1.dat"), "old\r\n");
    try {
      desktop::WriteLineList(File("class1.dat"), c.items);
      ADD_FAILURE() << c.name << " was written";
    } catch (const desktop::FileWriteError& e) {
      EXPECT_EQ(e.code(), std::errc::file_too_large) << c.name;
      EXPECT_EQ(e.File(), File("class1.dat"));
    }
    EXPECT_EQ(ReadBytes(File("class1.dat")), "old\r\n") << c.name;
    EXPECT_EQ(Entries(), (std::vector<std::string>{"class1.dat"})) << c.name;
  }
  // Up to the caps it is written: as many lines as are read, and as many bytes.
  desktop::WriteLineList(File("class1.dat"), Items(desktop::kMaxLineListLines, ""));
  EXPECT_EQ(desktop::ReadLineList(File("class1.dat")).size(), desktop::kMaxLineListLines);
  desktop::WriteLineList(File("class1.dat"), {std::string(cap - 2, 'x')});
  EXPECT_EQ(fs::file_size(File("class1.dat")), cap);
  EXPECT_EQ(desktop::ReadLineList(File("class1.dat")).size(), 1u);
}

TEST_F(LineListTest, LongLinesOfEveryKindReadWhole) {
  // About a megabyte per line, the four lines within the size cap: Chinese text, odd bytes, plain
  // text and a mixture; each item writes back as its line's bytes.
  constexpr size_t kLine = (1u << 20) - 64;
  std::string chinese, odd, mixed;
  while (chinese.size() < kLine) chinese += kMondayGbk + kTimetableGbk;
  while (odd.size() < kLine) odd += "\xFF\x80";
  while (mixed.size() < kLine) mixed += kMondayGbk + "\xFF" + "a\x81" + kTimetableGbk + "\x80z";
  const std::string plain(kLine, 'x');
  WriteBytes(File("big.dat"), chinese + "\r\n" + odd + "\n" + plain + "\r" + mixed);
  const Items items = desktop::ReadLineList(File("big.dat"));
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].size(), chinese.size() / 2 * 3);
  EXPECT_EQ(items[0].substr(0, 9), "星期一");
  EXPECT_EQ(items[2], plain);
  const std::vector<std::string> lines = {chinese, odd, plain, mixed};
  for (size_t i = 0; i < lines.size(); ++i)
    EXPECT_TRUE(desktop::Utf8ToGbk(items[i]) == lines[i]) << "line " << i;
}

TEST_F(LineListTest, ReplacesAnExistingFileWholeAndKeepsItsPermissions) {
  WriteBytes(File("critical.bin"), "1\r\n1\r\n1\r\n1\r\n");
  fs::permissions(File("critical.bin"), fs::perms::owner_read | fs::perms::owner_write);
  desktop::WriteLineList(File("critical.bin"), {"0"});
  EXPECT_EQ(ReadBytes(File("critical.bin")), "0\r\n");
  EXPECT_EQ(fs::status(File("critical.bin")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);

  desktop::WriteLineList(File("new.dat"), {"x"});
  EXPECT_EQ(fs::status(File("new.dat")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                fs::perms::others_read);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"critical.bin", "new.dat"}));
}

// A file rewritten by someone else (an administrator's run on a user's program folder) stays
// its owner's, with its group and mode; a file that holds a secret gets its own mode and still
// stays its owner's.
TEST_F(LineListTest, ARewrittenFileKeepsItsOwnerGroupAndMode) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user takes a privileged user";
  struct Case {
    const char* file;
    mode_t mode;
    std::optional<mode_t> wanted;
    mode_t after;
  };
  const std::vector<Case> cases = {
      {"class1.dat", 0640, std::nullopt, 0640},
      {"critical.bin", 0604, std::nullopt, 0604},
      {"12text.dll", 0644, 0600, 0600},
  };
  constexpr uid_t kUser = 4242;
  constexpr gid_t kGroup = 4343;
  for (const Case& c : cases) {
    WriteBytes(File(c.file), "old\r\n");
    ASSERT_EQ(::chown(File(c.file).c_str(), kUser, kGroup), 0);
    ASSERT_EQ(::chmod(File(c.file).c_str(), c.mode), 0);
    desktop::WriteLineList(File(c.file), {"new"}, c.wanted);
    struct stat st {};
    ASSERT_EQ(::stat(File(c.file).c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, kUser) << c.file;
    EXPECT_EQ(st.st_gid, kGroup) << c.file;
    EXPECT_EQ(st.st_mode & 07777, c.after) << c.file;
    EXPECT_EQ(ReadBytes(File(c.file)), "new\r\n");
  }
  // A new file is the writer's.
  desktop::WriteLineList(File("new.dat"), {"x"});
  struct stat st {};
  ASSERT_EQ(::stat(File("new.dat").c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 0u);
}

TEST_F(LineListTest, WritingThroughALinkKeepsTheLink) {
  WriteBytes(File("real.dat"), "old\r\n");
  fs::create_symlink("real.dat", File("link.dat"));
  desktop::WriteLineList(File("link.dat"), {"new"});
  EXPECT_TRUE(fs::is_symlink(File("link.dat")));
  EXPECT_EQ(ReadBytes(File("real.dat")), "new\r\n");
}

TEST_F(LineListTest, TargetThatIsAFolderFailsAndLeavesNothingBehind) {
  fs::create_directory(File("menu.dll"));
  WriteBytes(File("menu.dll") / "inside", "keep");
  EXPECT_THROW(desktop::WriteLineList(File("menu.dll"), {"a"}), std::system_error);
  EXPECT_TRUE(fs::is_directory(File("menu.dll")));
  EXPECT_EQ(ReadBytes(File("menu.dll") / "inside"), "keep");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"menu.dll"}));
}

TEST_F(LineListTest, MissingFolderFails) {
  EXPECT_THROW(desktop::WriteLineList(File("nofolder") / "a.dat", {"a"}), std::system_error);
  EXPECT_TRUE(Entries().empty());
}

TEST_F(LineListTest, FailedWriteKeepsTheOldFile) {
  // A file-size limit makes the write itself fail part way, even for a privileged user.
  const std::string old = "old\r\nlines\r\n";
  WriteBytes(File("12text.dll"), old);
  const Items items(100, "a long line that does not fit under the limit");

  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 64;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  bool threw = false;
  try {
    desktop::WriteLineList(File("12text.dll"), items);
  } catch (const std::system_error&) {
    threw = true;
  }
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, savedHandler);

  EXPECT_TRUE(threw);
  EXPECT_EQ(ReadBytes(File("12text.dll")), old);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"12text.dll"}));
}

// Runs `body` in a child process under a file-size limit of 64 bytes; returns its wait status.
template <typename Body>
int RunUnderSizeLimit(Body body) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    rlimit small{};
    ::getrlimit(RLIMIT_FSIZE, &small);
    small.rlim_cur = 64;
    ::setrlimit(RLIMIT_FSIZE, &small);
    ::_exit(body());
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return status;
}

TEST_F(LineListTest, AFileTooBigForTheLimitFailsAndTheNextIsStillWritten) {
  WriteBytes(File("12text.dll"), "old\r\n");
  const Items big(100, "a long line that does not fit under the limit");
  const int status = RunUnderSizeLimit([&] {
    desktop::PrepareFileWrites(dir_);
    int code = 0;
    try {
      desktop::WriteLineList(File("12text.dll"), big);
      code = 1;
    } catch (const std::system_error& e) {
      if (e.code().value() != EFBIG) code = 2;
    }
    desktop::WriteLineList(File("critical.bin"), {"0"});
    return code;
  });
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(ReadBytes(File("12text.dll")), "old\r\n");
  EXPECT_EQ(ReadBytes(File("critical.bin")), "0\r\n");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"12text.dll", "critical.bin"}));
}

TEST_F(LineListTest, AWriteCutShortLeavesATemporaryFileThatIsRemovedLater) {
  WriteBytes(File("value.zor"), "old\r\n");
  // Killed by the file-size limit's signal in the middle of the write.
  const int status = RunUnderSizeLimit([&] {
    desktop::WriteLineList(File("value.zor"), Items(100, "a long line that does not fit"));
    return 0;
  });
  ASSERT_TRUE(WIFSIGNALED(status));
  const auto left = Entries();
  ASSERT_EQ(left.size(), 2u);
  EXPECT_TRUE(left[1].starts_with("value.zor.orvenda-tmp-")) << left[1];
  EXPECT_TRUE(desktop::TempFileWriter(left[1]).has_value());

  // Temporary files of writers that still run, and files that only look alike, stay.
  const std::string running = "menu.dll.orvenda-tmp-" + std::to_string(::getppid()) + "-Ab12Cd";
  const std::string own = "menu.dll.orvenda-tmp-" + std::to_string(::getpid()) + "-Ab12Cd";
  for (const std::string& name :
       {running, own, std::string("value.zor.Ab12Cd"), std::string("notes.orvenda-tmp-12-x"),
        std::string(".orvenda-tmp-999999999-Ab12Cd")})
    WriteBytes(File(name), "x");
  fs::create_directory(File("class1.dat.orvenda-tmp-999999999-Ab12Cd"));
  EXPECT_EQ(desktop::RemoveStaleTempFiles(dir_), 1u);
  auto expected = std::vector<std::string>{".orvenda-tmp-999999999-Ab12Cd",
                                           "class1.dat.orvenda-tmp-999999999-Ab12Cd",
                                           own,
                                           running,
                                           "notes.orvenda-tmp-12-x",
                                           "value.zor",
                                           "value.zor.Ab12Cd"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Entries(), expected);
  EXPECT_EQ(ReadBytes(File("value.zor")), "old\r\n");
}

TEST_F(LineListTest, ReadOnlyFolderFailsAndKeepsTheOldFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "folder permissions do not bind a privileged user";
  WriteBytes(File("zordz1.dat"), "1\r\n");
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_THROW(desktop::WriteLineList(File("zordz1.dat"), {"2"}), std::system_error);
  fs::permissions(dir_, fs::perms::owner_all);
  EXPECT_EQ(ReadBytes(File("zordz1.dat")), "1\r\n");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"zordz1.dat"}));
}

}  // namespace
