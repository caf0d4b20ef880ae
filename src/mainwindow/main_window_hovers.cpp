// What the pointer over the grid does: a hint in the status line for every clickable label with
// only the label under the pointer highlighted, and the day summary over a weekday header.
#include <array>
#include <string>

#include "app/shell.h"
#include "mainwindow/looks.h"
#include "mainwindow/main_window.h"

namespace orvenda::ui {

namespace {

constexpr forms::Color kHighlight = 0xFFFF;
constexpr const char* kPeriods[] = {"1--2", "3--4", "5--6", "7--8", "9--10"};
constexpr const char* kWeekdayWords[] = {"星期一", "星期二", "星期三", "星期四",
                                         "星期五", "星期六", "星期日"};
constexpr const char* kHeaderWords[] = {"周一", "周二", "周三", "周四", "周五", "周六", "周日"};

// The hints of Label1 to Label40: a cell names its weekday and period, a period-time cell its
// period.
const std::array<std::string, 40>& GridHints() {
  static const std::array<std::string, 40> hints = [] {
    std::array<std::string, 40> h;
    for (int i = 0; i < 35; ++i)
      h[i] = std::string("^_^您可以单击，修改") + kWeekdayWords[i / 5] + kPeriods[i % 5] +
             "节课的科目";
    for (int p = 0; p < 5; ++p)
      h[35 + p] = std::string("^_^您可以单击，修改") + kPeriods[p] + "节课的时间";
    return h;
  }();
  return hints;
}

// The summary's lines are broken by a line feed followed by a carriage return.
constexpr const char* kBreak = "\n\r";
constexpr const char* kPeriodPrefixes[] = {"  1--2 ：", "  3--4 ：", "  5--6 ：", "  7--8 ：",
                                           "  9--10："};

}  // namespace

// Every move writes the hint and all forty colours in label order, also when they are already so.
void MainWindow::GridLabel_MouseMove(int k) {
  StatusHint(app(), GridHints()[k]);
  for (int j = 0; j < 40; ++j)
    ClickableGridLabel(*this, j).ForeColor(j == k ? kHighlight : kGridIdle);
}

void MainWindow::WeekNumber_MouseMove(forms::Label& hovered) {
  TermWeeksLabel.ForeColor(&hovered == &TermWeeksLabel ? kHighlight : kWeekNumberIdle);
  CurrentWeekLabel.ForeColor(&hovered == &CurrentWeekLabel ? kHighlight : kWeekNumberIdle);
  if (&hovered == &TermWeeksLabel)
    StatusHint(app(), "^_^本学期共有" + TermWeeksLabel.Caption() + "周，修改请点击此处");
  else
    StatusHint(app(), "^_^本周在本学期中是第" + CurrentWeekLabel.Caption() + "周，修改请点击此处");
}

// The summary shows 300 twips below the pointer and 720 twips to its left (Sunday's, at the
// window's right edge, 1080), unclamped; it is built from the grid as displayed.
void MainWindow::WeekdayHeader_MouseMove(int d, float x, float y) {
  forms::Label& header = WeekdayHeader(d);
  const std::string word = kHeaderWords[d];
  StatusHint(app(), "^_^ " + word);
  DaySummaryPopup.Top(header.Top() + 300 + y);
  DaySummaryPopup.Left(header.Left() + x - (d == 6 ? 1080 : 720));
  DaySummaryPopup.Visible(true);
  const DayClassList classes = DayClasses(app(), d);
  std::string text = " 您好！本周是第" + CurrentWeekLabel.Caption() + "周" + kBreak;
  if (NoClasses(classes)) {
    text += "   您 " + word + " 没有课";
  } else {
    text += "   您 " + word + " 有课";
    for (int p = 0; p < 5; ++p) text += kBreak + (kPeriodPrefixes[p] + classes[p]);
  }
  DaySummaryPopup.Caption(std::move(text));
}

}  // namespace orvenda::ui
