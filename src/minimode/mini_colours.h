// The mini window's four colour objects: the colour file value.zor, the colour lists held by the
// mini settings window, and the routines that move colours between the file, the lists and the
// mini window.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "forms/types.h"

namespace orvenda {

class App;

// The colour objects by number: 0 the status lines, 1 the period lines, 2 the date-and-time
// lines, 3 the window's back colour.
inline constexpr int kColourObjects = 4;
inline constexpr std::array<const char*, kColourObjects> kColourObjectNames = {
    "本周位置颜色", "科目颜色", "时间颜色", "窗口背景"};
inline constexpr int kBackgroundObject = 3;

// The object named by a text of the object list, trimmed; -1 when it names none.
int ColourObjectOf(std::string_view name);

// The number of a component text: the decimal number it begins with (blanks before it skipped,
// a half rounded to the even neighbour), 0 when it begins with none, brought into 0..255.
int ComponentNumber(std::string_view text);

// The colour of object k from item k of the red, green and blue lists.
forms::Color ObjectColour(App& app, int k);

// Empties the four lists and fills them afresh from value.zor: every line of the file into the
// line list, the twelve components into the red, green and blue lists (a missing or damaged
// component as its number, "0" when the line is missing). A missing file reads as empty, and so
// does one refused as too large (the user is told once).
void ReadColourFile(App& app);
// Puts the components back into the line list and writes value.zor whole from it: the twelve
// components, then any further lines the file had, each trimmed. A file refused as too large is
// left as it is.
void WriteColourFile(App& app);

// The built-in colours on the mini window, its background picture cleared.
void ApplyDefaultColours(App& app);
// Object k coloured on the mini window from the lists.
void ApplyObjectColour(App& app, int k);
// Every object from the lists, then the stored background picture when the picture background
// is chosen and the file exists.
void ApplyListColours(App& app);
// Loads the stored background picture onto the mini window when its name is not empty and the
// file exists; a file that is no picture leaves the window's picture as it is.
void ApplyStoredPicture(App& app);

}  // namespace orvenda
