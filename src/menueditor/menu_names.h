// menu.dll: the names of the four picture collections and their 35 pictures, one name per line.
// Each collection owns its name line and the run of picture lines after it; the line number is
// the only link between a name and its picture.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "forms/control.h"

namespace orvenda::velmora {

inline constexpr const char* kMenuFile = "menu.dll";

struct PictureCollection {
  const char* choice;  // the entry of the collection list that stands for it
  const char* folder;  // below the program folder's bg
  int nameLine;        // its pictures follow on the next lines
  int pictures;
};

inline constexpr std::array<PictureCollection, 4> kCollections{{
    {"图片集合1", "flower", 0, 10},
    {"图片集合2", "hill&water", 11, 4},
    {"图片集合3", "animal", 16, 8},
    {"图片集合4", "love", 25, 13},
}};

// The collection whose choice text equals the text given, trimmed; nullptr for none.
const PictureCollection* FindCollection(std::string_view choiceText);

// Picture j (from 1) of a collection below the program folder: "\bg\flower\01.jpg".
std::string PicturePath(const PictureCollection& c, int j);

// A name as one line: the line ends typed or pasted into it are dropped, so that a name never
// becomes two lines of the file.
std::string OneLine(std::string_view name);

// Sets a line of the names; a line past the end of a short file is reached through empty
// lines, and no other line changes.
void SetNameLine(forms::ListControl& lines, int line, std::string name);

}  // namespace orvenda::velmora
