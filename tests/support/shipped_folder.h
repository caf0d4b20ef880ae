// The program folder the build assembles, copied with the installation's first files, for a test.
// The first term of the first files begins on the Monday of the week the folder was assembled;
// a copy for a test has it begin on Monday 2026-12-7, whatever day the build ran, since the
// tests' dates are counted in that term's weeks.
#pragma once

#include <string>
#include <vector>

#include "desktop/linelist.h"
#include "headless/temp_folder.h"
#include "store/settings_store.h"

namespace orvenda::test {

// Monday of week 1 of the first files' term in every test, in the short date form they store.
inline constexpr const char* kTestTermStart = "2026-12-7";

// Has the first files' term in `folder` begin on kTestTermStart.
inline void PinTermStart(const headless::TempProgramFolder& folder) {
  const auto file = folder.File("\\12text.dll");
  std::vector<std::string> items = desktop::ReadLineList(file);
  if (items.size() <= static_cast<size_t>(text::TermAnchorDate)) return;
  items[text::TermAnchorDate] = kTestTermStart;
  desktop::WriteLineList(file, items);
}

// A copy of the assembled program folder with the first files, the term pinned.
class ShippedProgramFolder : public headless::TempProgramFolder {
 public:
  ShippedProgramFolder() : TempProgramFolder(ORV_PROGRAM_FOLDER, ORV_ASSETS_STAGING) {
    PinTermStart(*this);
  }
};

}  // namespace orvenda::test
