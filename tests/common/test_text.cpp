/*
 * Tests the shared text helpers: trimming, reading a leading number with Val, half-even rounding
 * through RoundHalfEven, CInt and CLng, number formatting with Str, the two flag tests, and
 * code-point counting and cutting with Len, Left, Mid, Right and CharAt. Most tests are
 * table-driven: a vector of input/expected pairs is run in one loop. On failure the loop prints
 * the input, in brackets where leading or trailing blanks matter. The expected values fix the
 * exact rules these helpers follow.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/text.h"

using namespace orvenda;

namespace {

using common::CInt;
using common::CLng;

// Only the plain space U+0020 is stripped, and only at the ends: tabs, newlines and the full-width
// blank U+3000 stay, so " \t x \n " loses just its outer spaces.
TEST(TrimTest, RemovesOnlyPlainBlanksAtBothEnds) {
  struct Case {
    std::string in, out;
  };
  const std::vector<Case> cases = {
      {"", ""},
      {"    ", ""},
      {" a ", "a"},
      {"  a b  ", "a b"},
      {"\ta\t", "\ta\t"},
      {"\u3000课程\u3000", "\u3000课程\u3000"},  // full-width blanks
      {" \t x \n ", "\t x \n"},
      {"        ", ""},  // the empty-cell text
  };
  // The brackets around the input make leading and trailing blanks visible in the failure message.
  for (const Case& c : cases) EXPECT_EQ(common::Trim(c.in), c.out) << "[" << c.in << "]";
}

// Val skips blanks anywhere in the number (" 1 2" gives 12, "- 4" gives -4) and takes e/E or d/D
// exponents. It stops at the first other character. An exponent with no digits is dropped ("3e+"
// gives 3). Text that does not start with a decimal number gives 0, as with "&H10" or "0x10".
TEST(ValTest, TakesTheLeadingDecimalNumber) {
  struct Case {
    std::string in;
    double out;
  };
  const std::vector<Case> cases = {
      {"", 0},         {"   ", 0},    {"abc", 0},
      {"3a", 3},       {"2.5", 2.5},  {" 1 2", 12},
      {"-4", -4},      {"+5", 5},     {"- 4", -4},
      {"\t7\r\n", 7},  {" 21", 21},   {"1e3", 1000},
      {"1E-2", 0.01},  {"1d2", 100},  {"2D+1", 20},
      {"1 e 3", 1000}, {"3e", 3},     {"3e+", 3},
      {"3ex", 3},      {".5", 0.5},   {"5.", 5},
      {".", 0},        {"-", 0},      {"--5", 0},
      {"1.2.3", 1.2},  {"1,000", 1},  {"12abc34", 12},
      {"&H10", 0},     {"0x10", 0},   {"00025", 25},
      {"0.000", 0},    {"1e-400", 0}, {"\xEF\xBC\x93", 0},  // a full-width digit is no digit
  };
  // EXPECT_DOUBLE_EQ allows a few units in the last place, so "1E-2" only has to come near 0.01.
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(common::Val(c.in), c.out) << "[" << c.in << "]";
}

// Too large a magnitude gives ±HUGE_VAL, not an exception, while "1e-400" in the table above
// underflows to 0.
TEST(ValTest, NumberTooLargeOverflows) {
  EXPECT_EQ(common::Val("1e400"), HUGE_VAL);
  EXPECT_EQ(common::Val("-9e99999999999"), -HUGE_VAL);
  EXPECT_DOUBLE_EQ(common::Val("1e308"), 1e308);
}

// An exact half goes to the even neighbour: 2.5→2, 3.5→4, -2.5→-2. The case 0.49999999999999994,
// the largest double below 0.5, must give 0. floor(x + 0.5) would give 1, because that sum rounds
// up to 1.0.
TEST(RoundingTest, HalfGoesToTheEvenNeighbour) {
  struct Case {
    double in, out;
  };
  const std::vector<Case> cases = {
      {0.5, 0},   {1.5, 2},    {2.5, 2},       {3.5, 4},   {-0.5, 0}, {-1.5, -2},
      {-2.5, -2}, {2.4999, 2}, {2.5000001, 3}, {-2.6, -3}, {7, 7},    {0.49999999999999994, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(common::RoundHalfEven(c.in), c.out) << c.in;
  // CLng uses the same rounding; every case here fits in 32 bits.
  for (const Case& c : cases) EXPECT_EQ(CLng(c.in), static_cast<int32_t>(c.out)) << c.in;
  // Above 2^53 doubles are spaced by 2, so 1e16 + 2 is already whole and must come back unchanged.
  EXPECT_EQ(common::RoundHalfEven(1e16 + 2), 1e16 + 2);
}

// CInt rounds first and checks the 16-bit range afterwards. So 32767.5 becomes 32768 and throws,
// while -32768.5 rounds to the even -32768 and passes. NaN and infinity also throw overflow_error.
TEST(RoundingTest, CIntRangeIsSixteenBits) {
  EXPECT_EQ(CInt(32767.4), 32767);
  EXPECT_EQ(CInt(-32768.5), -32768);  // rounds to the even -32768
  EXPECT_EQ(CInt(20.5), 20);
  EXPECT_THROW(CInt(32767.5), std::overflow_error);  // rounds to 32768
  EXPECT_THROW(CInt(-32768.6), std::overflow_error);
  EXPECT_THROW(CInt(1e10), std::overflow_error);
  EXPECT_THROW(CInt(std::numeric_limits<double>::quiet_NaN()), std::overflow_error);
  EXPECT_THROW(CInt(std::numeric_limits<double>::infinity()), std::overflow_error);
}

// The same order of rounding, then range check, holds for CLng over the 32-bit range.
TEST(RoundingTest, CLngRangeIsThirtyTwoBits) {
  EXPECT_EQ(CLng(2147483646.5), 2147483646);
  // Written as -2147483647 - 1 because the literal 2147483648 does not fit in int.
  EXPECT_EQ(CLng(-2147483648.5), -2147483647 - 1);
  EXPECT_THROW(CLng(2147483647.5), std::overflow_error);  // rounds to the even 2147483648
  EXPECT_THROW(CLng(-2147483649.0), std::overflow_error);
  EXPECT_THROW(CLng(std::numeric_limits<double>::quiet_NaN()), std::overflow_error);
}

// Str writes a blank where a plus sign would be, drops the zero before the point (" .5"), and
// keeps 15 significant digits, so 1/3 gives .333333333333333 and 0.1 + 0.2 gives .3. It switches
// to E notation with a signed exponent of at least two digits from 1e15 upward and below 1e-4,
// e.g. 0.00001 → " 1E-05". Negative zero prints as " 0".
TEST(StrTest, BlankInPlaceOfThePlusSign) {
  struct Case {
    double in;
    std::string out;
  };
  const std::vector<Case> cases = {
      {0, " 0"},
      {-0.0, " 0"},
      {21, " 21"},
      {-3, "-3"},
      {32768, " 32768"},
      {2.5, " 2.5"},
      {-2.5, "-2.5"},
      {0.5, " .5"},
      {-0.25, "-.25"},
      {0.1 + 0.2, " .3"},
      {1.0 / 3, " .333333333333333"},
      {2.0 / 3, " .666666666666667"},
      {123456789012345, " 123456789012345"},
      {1e15, " 1E+15"},
      {-1.5e300, "-1.5E+300"},
      {0.0001, " .0001"},
      {0.00001, " 1E-05"},
      {2.5e-7, " 2.5E-07"},
      {1234.5678, " 1234.5678"},
  };
  for (const Case& c : cases) EXPECT_EQ(common::Str(c.in), c.out) << c.in;
}

// IsOne is true only for exactly "1", and IsNotZero is false only for exactly "0". So the empty
// text, " 0" and "01" are all not one yet not zero.
TEST(FlagTest, TheTwoTestFormsDifferOnEmptyAndOddTexts) {
  struct Case {
    std::string flag;
    bool isOne, isNotZero;
  };
  const std::vector<Case> cases = {
      {"", false, true},   {"1", true, true},   {"0", false, false}, {" 1", false, true},
      {"1 ", false, true}, {" 0", false, true}, {"2", false, true},  {"01", false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(common::IsOne(c.flag), c.isOne) << "[" << c.flag << "]";
    EXPECT_EQ(common::IsNotZero(c.flag), c.isNotZero) << "[" << c.flag << "]";
  }
}

// Counting is by code point, not byte: "星期一abc" is 12 bytes but 6 characters. Mid starts at 1 and
// throws invalid_argument for 0. A start past the end gives "", and a length past the end is cut
// short. Left and Right return the whole text when asked for more than it has.
TEST(CharactersTest, CountAndCutByCodePoints) {
  const std::string text = "星期一abc";
  EXPECT_EQ(common::Len(text), 6u);
  EXPECT_EQ(common::Len(""), 0u);
  EXPECT_EQ(common::Len("\xF0\x9F\x98\x80"), 1u);  // one character outside the BMP

  EXPECT_EQ(common::Left(text, 0), "");
  EXPECT_EQ(common::Left(text, 2), "星期");
  EXPECT_EQ(common::Left(text, 4), "星期一a");
  EXPECT_EQ(common::Left(text, 100), text);

  EXPECT_EQ(common::Mid(text, 1), text);
  EXPECT_EQ(common::Mid(text, 3, 2), "一a");
  EXPECT_EQ(common::Mid(text, 5), "bc");
  EXPECT_EQ(common::Mid(text, 6, 10), "c");
  EXPECT_EQ(common::Mid(text, 7), "");
  EXPECT_EQ(common::Mid(text, 2, 0), "");
  EXPECT_THROW(common::Mid(text, 0), std::invalid_argument);

  EXPECT_EQ(common::Right(text, 0), "");
  EXPECT_EQ(common::Right(text, 4), "一abc");
  EXPECT_EQ(common::Right(text, 6), text);
  EXPECT_EQ(common::Right(text, 100), text);
}

TEST(CharactersTest, MalformedBytesCountOneEach) {
  // A stray byte, a cut-off sequence and an overlong form are never merged with their neighbours.
  EXPECT_EQ(common::Len("a\xFF"
                        "b"),
            3u);
  // The two bytes of a cut-off three-byte sequence count as two characters, one each.
  EXPECT_EQ(common::Len("\xE6\x98"), 2u);
  EXPECT_EQ(common::Len("\xC0\xAF"), 2u);
  // Left of 2 on the cut-off bytes followed by 期 returns just the two stray bytes, since each is
  // one character.
  EXPECT_EQ(common::Left("\xE6\x98"
                         "期",
                         2),
            "\xE6\x98");
  EXPECT_EQ(common::Right("x\xFF"
                          "期",
                          2),
            "\xFF"
            "期");
  // A private-use character (how odd file bytes travel) is one character.
  EXPECT_EQ(common::Len("\xEF\x9F\xBF"
                        "a"),
            2u);
}

// CharAt decodes the sequence starting at byte offset `at` into its code point and byte length.
// Any bad form (beyond U+10FFFF, surrogate, overlong, cut off, lone continuation, 0xFF) gives
// length 1, codePoint 0 and valid false, so a caller stepping by length moves on one byte.
TEST(CharactersTest, CharAtGivesTheCodePointOrOneByteThatIsNone) {
  struct Case {
    std::string text;
    size_t at;
    common::Utf8Char want;
  };
  const std::vector<Case> cases = {
      {"a", 0, {U'a', 1, true}},
      {"x\xC4\x80", 1, {0x100, 2, true}},
      {"星", 0, {0x661F, 3, true}},
      {"\xF0\x9F\x98\x80", 0, {0x1F600, 4, true}},
      {"\xF4\x8F\xBF\xBF", 0, {0x10FFFF, 4, true}},
      {"\xF4\x90\x80\x80", 0, {0, 1, false}},  // beyond U+10FFFF
      {"\xED\xA0\x80", 0, {0, 1, false}},      // a surrogate
      {"\xE0\x80\xAF", 0, {0, 1, false}},      // overlong
      {"\xC0\xAF", 0, {0, 1, false}},          // overlong
      {"\xE6\x98", 0, {0, 1, false}},          // cut off at the end
      {"\xE6\x98-", 0, {0, 1, false}},         // cut off before another character
      {"\x80", 0, {0, 1, false}},              // a continuation byte alone
      {"\xFF", 0, {0, 1, false}},
  };
  for (const Case& c : cases) {
    const common::Utf8Char got = common::CharAt(c.text, c.at);
    EXPECT_EQ(got.valid, c.want.valid) << testing::PrintToString(c.text);
    EXPECT_EQ(got.length, c.want.length) << testing::PrintToString(c.text);
    EXPECT_EQ(uint32_t{got.codePoint}, uint32_t{c.want.codePoint})
        << testing::PrintToString(c.text);
  }
}

}  // namespace
