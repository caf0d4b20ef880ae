// The fixed entries of the course editor's lists and what its files share about them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvenda::ui::editor {

inline constexpr std::array<const char*, 7> kWeekdays = {"周一", "周二", "周三", "周四",
                                                         "周五", "周六", "周日"};
inline constexpr std::array<const char*, 5> kPeriods = {"1--2", "3--4", "5--6", "7--8", "9--10"};

// "1", "2", ... "n".
inline std::vector<std::string> Numbers(int from, int to) {
  std::vector<std::string> items;
  for (int i = from; i <= to; ++i) items.push_back(std::to_string(i));
  return items;
}

// The index (0-based) of a text among the given names, compared exactly.
template <size_t N>
std::optional<int> IndexAmong(const std::string& text, const std::array<const char*, N>& names) {
  for (size_t i = 0; i < N; ++i)
    if (text == names[i]) return static_cast<int>(i);
  return std::nullopt;
}

// The list index of week w: w - 1 rounded to the nearest whole number, a half to the even
// neighbour; an index no list can hold selects nothing.
int WeekIndex(double week);

// What a text box's text is stored as: trimmed, a line end made a blank, eight blanks when
// nothing is left.
std::string StoredBoxText(std::string_view typed);

}  // namespace orvenda::ui::editor
