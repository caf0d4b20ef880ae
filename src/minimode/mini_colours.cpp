/*
 * Moves the red, green and blue components of the four colour objects between value.zor, hidden
 * lists on the mini settings window, and the mini window. ReadColourFile fills the lists,
 * ObjectColour and the scroll bars read them, and WriteColourFile puts them back. The Apply
 * routines recolour the mini window only while it is loaded. Every component passes through
 * ComponentNumber, so each value written or shown is a whole number from 0 to 255.
 */
#include "minimode/mini_colours.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "common/text.h"
#include "desktop/linelist.h"
#include "desktop/programfolder.h"
#include "minimode/mini_settings.h"
#include "minimode/mini_window.h"
#include "store/settings_store.h"

namespace orvenda {

namespace {

constexpr const char* kColourFile = "value.zor";
// The built-in colours of objects 0 to 3.
constexpr std::array<forms::Color, kColourObjects> kDefaultColours = {0xFFFF, 0xFF0000, 0xFF00FF,
                                                                      0xC000};

std::array<forms::ComboBox*, 3> ComponentLists(App& app) {
  ui::MiniSettings& s = app.MiniSettings();
  return {&s.RedList, &s.GreenList, &s.BlueList};
}

}  // namespace

int ColourObjectOf(std::string_view name) {
  const std::string trimmed = common::Trim(name);
  for (int k = 0; k < kColourObjects; ++k)
    if (trimmed == kColourObjectNames[k]) return k;
  return -1;
}

int ComponentNumber(std::string_view text) {
  // Example: "12.5" rounds to 12, "13.5" to 14, "300" clamps to 255 and "-7" clamps to 0; a NaN
  // after rounding gives 0.
  const double v = common::RoundHalfEven(common::Val(text));
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::clamp(v, 0.0, 255.0));
}

forms::Color ObjectColour(App& app, int k) {
  const auto lists = ComponentLists(app);
  const int r = ComponentNumber(lists[0]->List(k));
  const int g = ComponentNumber(lists[1]->List(k));
  const int b = ComponentNumber(lists[2]->List(k));
  // Red fills the low byte, green is multiplied by 256 and blue by 65536: components 1, 2 and 3
  // give 1 + 512 + 196608 = 197121.
  return static_cast<forms::Color>(r + 256 * g + 65536 * b);
}

void ReadColourFile(App& app) {
  const auto lists = ComponentLists(app);
  forms::ComboBox& lines = app.MiniSettings().ColourLineList;
  // All four lists are emptied first, so a failed read leaves no stale items; afterwards each
  // colour list gets exactly four items.
  for (forms::ComboBox* l : lists) l->Clear();
  lines.Clear();
  try {
    app.Store().ReadFolderFile(kColourFile, lines);
  } catch (const std::system_error&) {
    // A missing or unreadable file reads as an empty one: every component 0. (So does a file
    // refused as too large, which is then never written.)
  }
  // A component that is no whole number from 0 to 255 goes into its list as its number.
  for (int c = 0; c < 3; ++c)
    for (int k = 0; k < kColourObjects; ++k)
      lists[c]->AddItem(std::to_string(ComponentNumber(lines.List(kColourObjects * c + k))));
}

void WriteColourFile(App& app) {
  // A refused file is left untouched: neither the line list nor the file is written.
  if (app.Store().Refused(kColourFile)) return;
  const auto lists = ComponentLists(app);
  forms::ComboBox& lines = app.MiniSettings().ColourLineList;
  // A short file gets all twelve lines.
  while (lines.ListCount() < 3 * kColourObjects) lines.AddItem("");
  // Lines past the twelfth are kept and written back after the components.
  for (int c = 0; c < 3; ++c)
    for (int k = 0; k < kColourObjects; ++k)
      lines.List(kColourObjects * c + k, std::to_string(ComponentNumber(lists[c]->List(k))));
  std::vector<std::string> items;
  for (const std::string& line : lines.Items()) items.push_back(common::Trim(line));
  // Failures go to the caller; SaveForTheEnd catches std::system_error around this call.
  desktop::WriteLineList(desktop::NativePath(app.Path() + "\\" + kColourFile), items);
}

void ApplyDefaultColours(App& app) {
  ui::MiniWindow& m = app.MiniWindow();
  // Nothing changes while the mini window is not loaded; the welcome label's colour is fixed and
  // belongs to no object.
  if (!m.IsLoaded()) return;
  for (forms::Label& l : m.PeriodLines) l.ForeColor(kDefaultColours[1]);
  m.ClassStatusLine.ForeColor(kDefaultColours[0]);
  m.ClassClockLine.ForeColor(kDefaultColours[2]);
  m.NoClassStatusLine.ForeColor(kDefaultColours[0]);
  m.NoClassClockLine.ForeColor(kDefaultColours[2]);
  m.WelcomeLabel.ForeColor(0xFFFF);
  m.BackColor(kDefaultColours[3]);
  m.BackgroundImage.Picture(nullptr);
}

void ApplyObjectColour(App& app, int k) {
  ui::MiniWindow& m = app.MiniWindow();
  if (!m.IsLoaded()) return;
  const forms::Color colour = ObjectColour(app, k);
  // An object number outside 0 to 3 recolours nothing.
  switch (k) {
    case 0:
      m.ClassStatusLine.ForeColor(colour);
      m.NoClassStatusLine.ForeColor(colour);
      break;
    case 1:
      for (forms::Label& l : m.PeriodLines) l.ForeColor(colour);
      break;
    case 2:
      m.ClassClockLine.ForeColor(colour);
      m.NoClassClockLine.ForeColor(colour);
      break;
    case kBackgroundObject:
      m.BackColor(colour);
      break;
    default:
      break;
  }
}

void ApplyStoredPicture(App& app) {
  if (!app.MiniWindow().IsLoaded()) return;
  const std::string path = app.Store().Text(text::MiniBackgroundPicture);
  // A blank name, a missing file or a picture that fails to load leaves the current picture in
  // place.
  if (common::Trim(path).empty() || !desktop::FileExists(common::Trim(path))) return;
  if (forms::PictureRef picture = app.LoadPicture(path))
    app.MiniWindow().BackgroundImage.Picture(picture);
}

void ApplyListColours(App& app) {
  for (int k = 0; k < kColourObjects; ++k) ApplyObjectColour(app, k);
  // The flag must be exactly "1"; the colours are applied first and the picture after them.
  if (app.Store().Flag(flag::MiniUsePicture) == "1") ApplyStoredPicture(app);
}

}  // namespace orvenda
