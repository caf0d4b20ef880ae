// Text and number rules shared by the three programs. Every string is UTF-8; character
// positions and lengths count code points, never bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvenda::common {

// Removes leading and trailing blanks (U+0020 only; tabs and full-width blanks stay).
std::string Trim(std::string_view text);

// The numeric value of a text: the decimal number it begins with (optional sign, digits with an
// optional decimal point, an optional exponent e/E/d/D), blanks (space, tab, LF, CR) skipped
// anywhere before and inside the number, reading stopping at the first other character. An
// empty text or one that begins with no number gives 0. A number too large for a double gives
// infinity with its sign; one too small to represent gives 0. Val never throws.
double Val(std::string_view text);

// Rounds to the nearest whole number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double value);

// Rounds half to even into a 16-bit or 32-bit integer; std::overflow_error when the rounded value
// does not fit (or the value is not a number).
int16_t CInt(double value);
int32_t CLng(double value);

// A number as text: a leading blank in place of the sign for zero and positive numbers, "-" for
// negative ones; at most 15 significant digits; whole numbers without a decimal point; no "0"
// before the decimal point of a number below 1 (" .5"); numbers from 1E+15 up and below 1E-04
// in exponent form (" 1E+15", "-2.5E-07").
std::string Str(double value);

// The two ways a flag item is tested, both exact and untrimmed:
// equal to "1" (empty or anything else is off) ...
bool IsOne(std::string_view flag);
// ... and not equal to "0" (empty or anything else is on).
bool IsNotZero(std::string_view flag);

// Code-point helpers. A byte that does not begin a valid UTF-8 sequence counts as one character.

// The character that starts at byte `at` of the text: its code point and its length in bytes. A
// byte that does not begin a well-formed UTF-8 sequence (a stray byte, an overlong form, a
// surrogate, a sequence cut off) is a character of one byte with no code point.
struct Utf8Char {
  char32_t codePoint = 0;
  size_t length = 1;
  bool valid = false;
};
Utf8Char CharAt(std::string_view text, size_t at);

size_t Len(std::string_view text);
// The first n characters (the whole text when it is shorter).
std::string Left(std::string_view text, size_t n);
// n characters from character start1 (1-based) on, or all to the end; a start past the end
// gives the empty text; start1 = 0 throws std::invalid_argument.
std::string Mid(std::string_view text, size_t start1, size_t n = std::string_view::npos);
// The last n characters (the whole text when it is shorter).
std::string Right(std::string_view text, size_t n);

}  // namespace orvenda::common
