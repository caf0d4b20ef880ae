// Names for the cases of parameterised tests that are given by a stored text: ctest's log and
// --gtest_filter then name a case by what it stores, not by its number.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace orvenda::test {

// Letters and digits stay, a blank becomes "_", "." "dot" and "-" "minus"; any other byte is
// written as x and its hex digits; nothing at all is "Empty".
inline std::string NameOfText(std::string_view text) {
  if (text.empty()) return "Empty";
  std::string name;
  for (const unsigned char c : text) {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
      name += static_cast<char>(c);
    } else if (c == ' ') {
      name += '_';
    } else if (c == '.') {
      name += "dot";
    } else if (c == '-') {
      name += "minus";
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "x%02X", c);
      name += hex;
    }
  }
  return name;
}

}  // namespace orvenda::test
