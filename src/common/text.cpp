/*
 * Text and number helpers built on code-point walking and standard conversions. Len, Left, Mid and
 * Right all step through the text with CharAt, so a malformed byte counts as one character in each
 * of them the same way. Val gathers the number it reads into a plain string for std::from_chars
 * and keeps the sign and decimal magnitude aside. Str rebuilds std::to_chars output, and CInt and
 * CLng share RoundHalfEven through one range-checked template.
 */
#include "common/text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace orvenda::common {

std::string Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

namespace {

bool IsValBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double Val(std::string_view text) {
  // Blanks are skipped anywhere, so read the text with its blanks taken out.
  std::string s;
  s.reserve(text.size());
  for (char c : text) {
    if (!IsValBlank(c)) s.push_back(c);
  }

  size_t i = 0;
  bool negative = false;
  // One sign is taken before the digits and applied only at the end, so the text handed to
  // from_chars is always unsigned.
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    negative = s[i] == '-';
    ++i;
  }

  // The number in the form std::from_chars reads: digits, '.', digits, 'e', sign, digits.
  std::string number;
  // Decimal exponent of the first significant digit without the exponent part; tells an
  // overflow from an underflow when the value is out of range.
  long magnitude = 0;
  bool significant = false;
  long integerDigits = 0;
  bool anyDigit = false;
  for (; i < s.size() && IsDigit(s[i]); ++i) {
    number.push_back(s[i]);
    anyDigit = true;
    if (significant || s[i] != '0') {
      significant = true;
      ++integerDigits;
    }
  }
  // Example: "0045.6" skips the leading zeros and counts 2 significant whole digits, so magnitude
  // is 1, since 45.6 is 4.56e1; "0.003" instead finds its first non-zero digit at position 3 and
  // sets magnitude -3.
  if (significant) magnitude = integerDigits - 1;
  if (i < s.size() && s[i] == '.') {
    ++i;
    number.push_back('.');
    long position = 0;
    for (; i < s.size() && IsDigit(s[i]); ++i) {
      number.push_back(s[i]);
      anyDigit = true;
      ++position;
      if (!significant && s[i] != '0') {
        significant = true;
        magnitude = -position;
      }
    }
  }
  // No digits ("", "abc", ".") or only zeros ("-0.00") give a plain 0.0 here, without reading an
  // exponent and without the sign.
  if (!anyDigit || !significant) return 0.0;

  // A marker with no digits after it, as in "5e" or "5e+", is left unread and the value is 5.
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    size_t j = i + 1;
    bool expNegative = false;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
      expNegative = s[j] == '-';
      ++j;
    }
    if (j < s.size() && IsDigit(s[j])) {
      number.push_back('e');
      if (expNegative) number.push_back('-');
      long exponent = 0;
      for (; j < s.size() && IsDigit(s[j]); ++j) {
        number.push_back(s[j]);
        // The count stops growing at a million so the long cannot overflow; every digit still goes
        // to from_chars, and the capped count keeps the sign that tells overflow from underflow.
        if (exponent < 1'000'000) exponent = exponent * 10 + (s[j] - '0');
      }
      magnitude += expNegative ? -exponent : exponent;
    }
  }

  double value = 0.0;
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value,
                                         std::chars_format::general);
  (void)end;
  // Example: "1e400" has magnitude 400 and gives infinity; "-1e-400" has magnitude -400 and gives
  // -0.0 through the sign applied below.
  if (ec == std::errc::result_out_of_range) {
    // A number too large for a double reads as infinity with its sign, so that no text can stop
    // a reader; converting it to a whole number is what fails.
    if (magnitude > 0) return negative ? -HUGE_VAL : HUGE_VAL;
    value = 0.0;
  } else if (ec != std::errc()) {
    return 0.0;
  }
  return negative ? -value : value;
}

double RoundHalfEven(double value) {
  if (!std::isfinite(value)) return value;
  const double lower = std::floor(value);
  const double fraction = value - lower;  // exact for every finite double
  if (fraction < 0.5) return lower;
  if (fraction > 0.5) return lower + 1.0;
  // An exact half goes to whichever of lower and lower + 1 is even: 2.5 gives 2, and -2.5 has
  // lower -3, odd, so it gives -2.
  return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

namespace {

template <typename Int>
Int RoundInto(double value, const char* what) {
  const double rounded = RoundHalfEven(value);
  // A negated range test, so that NaN, which fails every comparison, throws as well. Example:
  // CInt(32767.5) rounds to 32768, above the 16-bit maximum, and throws; CInt(32766.5) gives
  // 32766.
  if (!(rounded >= static_cast<double>(std::numeric_limits<Int>::min()) &&
        rounded <= static_cast<double>(std::numeric_limits<Int>::max()))) {
    throw std::overflow_error(std::string(what) + ": value out of range");
  }
  return static_cast<Int>(rounded);
}

}  // namespace

int16_t CInt(double value) { return RoundInto<int16_t>(value, "CInt"); }
int32_t CLng(double value) { return RoundInto<int32_t>(value, "CLng"); }

std::string Str(double value) {
  if (std::isnan(value)) return " NaN";
  if (std::isinf(value)) return value > 0 ? " Inf" : "-Inf";
  if (value == 0.0) return " 0";

  const std::string sign = value < 0 ? "-" : " ";
  // 15 significant digits, correctly rounded, as d.dddddddddddddde[+-]x.
  std::array<char, 64> buffer{};
  // Precision 14 after the point gives 15 significant digits, and the printed exponent already
  // includes any carry from rounding, so the format chosen below follows the rounded value.
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                    std::chars_format::scientific, 14);
  const std::string_view scientific(buffer.data(), result.ptr - buffer.data());
  const size_t ePos = scientific.find('e');
  std::string digits;
  for (char c : scientific.substr(0, ePos)) {
    if (c != '.') digits.push_back(c);
  }
  int exponent = 0;
  std::from_chars(scientific.data() + ePos + (scientific[ePos + 1] == '+' ? 2 : 1),
                  scientific.data() + scientific.size(), exponent);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string body;
  // Example: 1.5e15 gives digits "15" and exponent 15, so " 1.5E+15"; a one-digit exponent is
  // padded to two.
  if (exponent >= 15 || exponent < -4) {
    body = digits.substr(0, 1);
    if (digits.size() > 1) body += "." + digits.substr(1);
    body += exponent < 0 ? "E-" : "E+";
    const std::string magnitude = std::to_string(std::abs(exponent));
    if (magnitude.size() < 2) body += "0";
    body += magnitude;
  } else if (exponent < 0) {
    // Example: 0.00025 gives digits "25" and exponent -4, so three zeros follow the point:
    // ".00025".
    body = "." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  } else {
    const size_t integerDigits = static_cast<size_t>(exponent) + 1;
    // Example: 1200 gives digits "12" and exponent 3, padded to "1200"; 123.45 gives digits
    // "12345" and exponent 2, split into "123.45".
    if (digits.size() <= integerDigits) {
      body = digits + std::string(integerDigits - digits.size(), '0');
    } else {
      body = digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
    }
  }
  return sign + body;
}

bool IsOne(std::string_view flag) { return flag == "1"; }
bool IsNotZero(std::string_view flag) { return flag != "0"; }

Utf8Char CharAt(std::string_view text, size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return {lead, 1, true};
  size_t length = 0;
  char32_t cp = 0;
  unsigned char secondMin = 0x80, secondMax = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    cp = lead & 0x0F;
    if (lead == 0xE0) secondMin = 0xA0;  // no overlong forms
    if (lead == 0xED) secondMax = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    cp = lead & 0x07;
    if (lead == 0xF0) secondMin = 0x90;  // no overlong forms
    if (lead == 0xF4) secondMax = 0x8F;  // nothing beyond U+10FFFF
  } else {
    // Continuation bytes, C0, C1 and leads above F4 can begin no sequence and become a one-byte
    // character with no code point.
    return {};
  }
  // A sequence cut off by the end of the text is one invalid byte, so callers still advance by
  // one.
  if (at + length > text.size()) return {};
  for (size_t k = 1; k < length; ++k) {
    const auto c = static_cast<unsigned char>(text[at + k]);
    const unsigned char low = k == 1 ? secondMin : 0x80;
    const unsigned char high = k == 1 ? secondMax : 0xBF;
    if (c < low || c > high) return {};
    // Each continuation byte adds six bits. Example: E4 B8 AD builds 0x4, then 0x138, then 0x4E2D,
    // with length 3.
    cp = (cp << 6) | (c & 0x3F);
  }
  return {cp, length, true};
}

namespace {

size_t CharLength(std::string_view text, size_t i) { return CharAt(text, i).length; }

// The byte offset of character index `chars` (0-based), or text.size() when the text has
// fewer characters.
size_t ByteOffset(std::string_view text, size_t chars) {
  size_t i = 0;
  for (size_t k = 0; k < chars && i < text.size(); ++k) i += CharLength(text, i);
  return i;
}

}  // namespace

size_t Len(std::string_view text) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); i += CharLength(text, i)) ++count;
  return count;
}

std::string Left(std::string_view text, size_t n) {
  return std::string(text.substr(0, ByteOffset(text, n)));
}

std::string Mid(std::string_view text, size_t start1, size_t n) {
  // Example: Mid("a中b", 2, 1) skips one character (1 byte), leaves "中b" and takes its first 3
  // bytes, "中"; a start past the end leaves rest empty.
  if (start1 == 0) throw std::invalid_argument("Mid: the start position begins at 1");
  const std::string_view rest = text.substr(ByteOffset(text, start1 - 1));
  if (n == std::string_view::npos) return std::string(rest);
  return std::string(rest.substr(0, ByteOffset(rest, n)));
}

std::string Right(std::string_view text, size_t n) {
  const size_t length = Len(text);
  // Example: Right("a中b", 2) counts 3 characters and starts at character index 1, byte 1, giving
  // "中b".
  if (n >= length) return std::string(text);
  return std::string(text.substr(ByteOffset(text, length - n)));
}

}  // namespace orvenda::common
