// The main program started with a chosen term, and the course editor as the tests drive it.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/text.h"
#include "support/program_fixture.h"
#include "timetable/grid.h"

namespace orvenda::test {

using orvenda::Parity;
namespace flag = orvenda::flag;
namespace text = orvenda::text;

inline const std::string kSessionHint = "为加快启动速度，本人建议您随系统启动到迷你模式";

inline std::vector<std::string> WeekEntries(int n) {
  std::vector<std::string> entries;
  for (int i = 1; i <= n; ++i) entries.push_back(std::to_string(i));
  return entries;
}

class CourseEditor : public StartedProgram {
 protected:
  // A term of `weeks` weeks in which today lies in week `week`: the anchor says that Monday
  // 2026-9-7 was the Monday of that week.
  void Term(const std::string& weeks, int week) {
    SetText(text::WeeksOfTerm, weeks);
    SetText(text::TermAnchorDate, "2026-9-7");
    SetText(text::TermAnchorDayOffset, std::to_string((week - 1) * 7));
  }

  orvenda::ui::CourseEditor& Editor() { return app->CourseEditor(); }

  // The editor closed with its close box and created again by the next grid refresh: its load
  // runs on the store as it stands.
  void Reload() {
    Editor().Unload();
    orvenda::RefreshGrid(*app);
  }

  // Selects entry k of a list without running its selection handler, as a cell already chosen
  // by the user would stand.
  static void SelectQuietly(forms::ComboBox& list, int k) {
    auto handler = std::exchange(list.Click, nullptr);
    list.ListIndex(k);
    list.Click = std::move(handler);
  }

  // Records each run of an event in `trace`, with what `note` tells of that moment, before the
  // event's own handler runs.
  void Trace(std::function<void()>& event, std::function<std::string()> note) {
    event = [this, inner = event, note = std::move(note)] {
      trace.push_back(note());
      if (inner) inner();
    };
  }
  std::vector<std::string> trace;
};

}  // namespace orvenda::test
