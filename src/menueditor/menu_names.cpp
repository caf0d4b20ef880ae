/*
 * Looks up a picture collection by its trimmed choice text, builds picture paths from the
 * collection's folder, and keeps each name on one line at its own line of the list.
 */
#include "menueditor/menu_names.h"

#include <cstdio>

#include "common/text.h"

namespace orvenda::velmora {

const PictureCollection* FindCollection(std::string_view choiceText) {
  const std::string choice = common::Trim(choiceText);
  for (const PictureCollection& c : kCollections)
    if (choice == c.choice) return &c;
  return nullptr;
}

std::string PicturePath(const PictureCollection& c, int j) {
  char number[16];
  // %02d pads the number to two digits, so j = 3 gives \bg\flower\03.jpg and j = 13 gives 13.jpg.
  std::snprintf(number, sizeof number, "%02d", j);
  return std::string("\\bg\\") + c.folder + "\\" + number + ".jpg";
}

std::string OneLine(std::string_view name) {
  std::string line;
  line.reserve(name.size());
  for (char ch : name)
    if (ch != '\r' && ch != '\n') line.push_back(ch);
  return line;
}

void SetNameLine(forms::ListControl& lines, int line, std::string name) {
  while (lines.ListCount() <= line) lines.AddItem("");
  lines.List(line, std::move(name));
}

}  // namespace orvenda::velmora
