// Captions as a user reads them, in every window of the three programs: each caption's ink lies
// inside its label at the design's font, the lines of a longer one neither touch nor are cut at
// the top, a centred caption is centred to the pixel, texts aligned with blanks line up, and a
// word that fits on a line is never broken.
#include <gtest/gtest.h>

#include <QImage>
#include <QListWidget>
#include <QScrollBar>
#include <functional>
#include <sstream>

#include "companions/companion_fixture.h"
#include "help/help_window.h"
#include "menueditor/menu_name_editor.h"
#include "password/password.h"
#include "support/program_fixture.h"
#include "view_fixture.h"

namespace orvenda::view_test {
namespace {

constexpr int kInkAlpha = 96;  // from this opacity on a pixel counts as ink
constexpr int kMargin = 48;    // room around a label for ink drawn outside it

// The ink of lines [from, to) of a caption laid out in `area`, in the same coordinates; an
// empty rectangle when they draw nothing.
QRect InkOf(const qtview::CaptionLayout& layout, const QRect& area, size_t from, size_t to) {
  qtview::CaptionLayout part = layout;
  part.lines.assign(layout.lines.begin() + static_cast<std::ptrdiff_t>(from),
                    layout.lines.begin() + static_cast<std::ptrdiff_t>(to));
  QImage canvas(area.size() + QSize(2 * kMargin, 2 * kMargin), QImage::Format_ARGB32);
  canvas.fill(Qt::transparent);
  {
    QPainter p(&canvas);
    p.translate(kMargin - area.left(), kMargin - area.top());
    qtview::DrawCaption(p, part, Qt::black);
  }
  int left = canvas.width(), top = canvas.height(), right = -1, bottom = -1;
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x)
      if (qAlpha(canvas.pixel(x, y)) >= kInkAlpha) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  if (right < 0) return {};
  return QRect(QPoint(left, top), QPoint(right, bottom))
      .translated(area.left() - kMargin, area.top() - kMargin);
}

std::string Describe(const QRect& r) {
  std::ostringstream s;
  s << "(" << r.left() << "," << r.top() << ")-(" << r.right() << "," << r.bottom() << ")";
  return s.str();
}

bool Shows(const forms::Control& c) {
  for (const forms::Control* k = &c; k; k = k->Peek().container)
    if (!k->Peek().visible) return false;
  return true;
}

bool Blank(const std::string& caption) {
  return caption.find_first_not_of(" \r\n") == std::string::npos;
}

// Whether a text's first character is as wide as a Chinese character in `fm`.
bool OpensWide(const QString& text, const QFontMetricsF& fm, int em) {
  return !text.isEmpty() &&
         fm.horizontalAdvance(text.left(text.at(0).isHighSurrogate() ? 2 : 1)) >= em;
}

// What is wrong with the caption of one label as it is drawn; empty when nothing is.
std::vector<std::string> CaptionFaults(const forms::Label& l) {
  std::vector<std::string> faults;
  const std::string& caption = l.PeekLabel().caption;
  if (Blank(caption)) return faults;
  const QRect rect = qtview::ControlRect(l);
  const QRect box = qtview::LabelTextBox(l, rect);
  const qtview::CaptionLayout layout = qtview::LabelCaption(l, rect);
  const QRect area = box.united(layout.Bounds());
  const std::string where = l.FullName() + " \"" + caption + "\" in " + Describe(box) + ": ";
  const bool cut = !l.PeekLabel().autoSize;
  // The lines the label shows whole: of a label that cuts its caption, those whose line lies
  // inside its box, and the first however low the box is.
  size_t whole = layout.lines.size();
  if (cut) {
    whole = 1;
    while (whole < layout.lines.size() &&
           layout.top + static_cast<int>(whole + 1) * layout.em <= box.bottom() + 1)
      ++whole;
  }
  QRect above;
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    const QRect line = InkOf(layout, area, i, i + 1);
    if (line.isEmpty()) continue;
    const std::string which = "line " + std::to_string(i + 1) + " ";
    if (i >= whole && line.intersects(box))
      faults.push_back(where + which + "shows in part: " + Describe(line));
    if (i < whole && !box.contains(line))
      faults.push_back(where + which + "ink " + Describe(line) + " outside");
    if (!above.isEmpty() && line.top() <= above.bottom())
      faults.push_back(where + which + "touches the one above: " + Describe(above) + " " +
                       Describe(line));
    above = line;
  }
  // The last line shown of a caption that goes on past it holds every Chinese character that
  // fits: what moves on to the next line is not seen.
  if (cut && whole > 0) {
    const QString text = qtview::CaptionText(caption);
    int at = 0;
    for (size_t i = 0; i < whole; ++i) {
      const QString& line = layout.lines[i].text;
      const int found = text.indexOf(line, at);
      if (found >= 0) at = found + static_cast<int>(line.size());
    }
    QString gap;
    while (at < text.size() && (text[at] == u' ' || text[at] == u'\t')) gap += text[at++];
    const QString next = text.mid(at, at < text.size() && text[at].isHighSurrogate() ? 2 : 1);
    const QFontMetricsF fm(layout.font);
    if (!next.isEmpty() && next != u"\n" && OpensWide(next, fm, layout.em) &&
        fm.horizontalAdvance(layout.lines[whole - 1].text + gap + next) <= box.width())
      faults.push_back(where + "line " + std::to_string(whole) + " \"" +
                       qtview::S(layout.lines[whole - 1].text) + "\" leaves out \"" +
                       qtview::S(next) + "\", which fits");
  }
  if (layout.lines.size() == 1 && l.PeekLabel().alignment == forms::Alignment::Center) {
    // A centred line: as much room on its left as on its right, to the pixel.
    const qtview::CaptionLine& line = layout.lines[0];
    const int left = line.baseline.x() - box.left();
    const int right = box.right() + 1 - (line.baseline.x() + line.width);
    if (std::abs(left - right) > 1)
      faults.push_back(where + "off centre: " + std::to_string(left) + " px left, " +
                       std::to_string(right) + " px right");
  }
  return faults;
}

std::vector<std::string> WindowFaults(const forms::Form& form) {
  std::vector<std::string> faults;
  for (const forms::Control* c : form.ZOrderList())
    if (c->Kind() == forms::ControlKind::Label && Shows(*c)) {
      const auto more = CaptionFaults(static_cast<const forms::Label&>(*c));
      faults.insert(faults.end(), more.begin(), more.end());
    }
  return faults;
}

// The ink of a label's caption drawn where the label lies in its window.
QRect LabelInk(const forms::Label& l) {
  const QRect rect = qtview::ControlRect(l);
  const qtview::CaptionLayout layout = qtview::LabelCaption(l, rect);
  return InkOf(layout, rect.united(layout.Bounds()), 0, layout.lines.size());
}

// The ink columns of a label's caption, in its container's pixels.
std::vector<bool> InkColumns(const forms::Label& l, int width) {
  const QRect rect = qtview::ControlRect(l);
  const qtview::CaptionLayout layout = qtview::LabelCaption(l, rect);
  std::vector<bool> columns(width, false);
  QImage canvas(width, rect.bottom() + kMargin, QImage::Format_ARGB32);
  canvas.fill(Qt::transparent);
  {
    QPainter p(&canvas);
    qtview::DrawCaption(p, layout, Qt::black);
  }
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < canvas.height() && !columns[x]; ++y)
      columns[x] = qAlpha(canvas.pixel(x, y)) >= kInkAlpha;
  return columns;
}

// The column where a menu item's ">>" starts: the start of the last run of ink.
int ArrowColumn(const forms::Label& item) {
  const std::vector<bool> ink = InkColumns(item, 400);
  int x = static_cast<int>(ink.size()) - 1;
  while (x >= 0 && !ink[x]) --x;
  while (x > 0 && (ink[x - 1] || (x > 1 && ink[x - 2]))) --x;
  return x;
}

// ---------------------------------------------------------------- layouts

TEST(CaptionLayoutTest, WrapsAtBlanksAndBreaksOnlyWhatNoLineHolds) {
  TheApplication();
  struct Case {
    const char* text;
    int widthInChars;  // the box's width in Chinese characters of 12 pixels
    std::vector<const char*> lines;
  };
  const std::vector<Case> cases = {
      // A word that fits on a line of its own goes whole to the next line.
      {"图片集合1-- 百合 修改为：", 7, {"图片集合1--", "百合 修改为："}},
      {"图片集合4-- 爱情之花 修改为：", 7, {"图片集合4--", "爱情之花", "修改为："}},
      // A word longer than a line fills it and goes on; an opening indent stays.
      {"    为确保数据的安全，该程序已被锁定", 8, {"    为确保数据的", "安全，该程序已被", "锁定"}},
      // No line begins with a closing mark.
      {"一二三四五六七，八", 7, {"一二三四五六", "七，八"}},
      // Blanks at a break are dropped; blanks inside a line are kept.
      {"ab  cd    ef", 3, {"ab  cd", "ef"}},
      {"第一行\n\n第三行", 10, {"第一行", "", "第三行"}},
  };
  Font f;
  for (const Case& c : cases) {
    const qtview::CaptionLayout layout = qtview::LayOutCaption(
        QString::fromUtf8(c.text), f, Alignment::Left, QRect(0, 0, 12 * c.widthInChars, 200), true);
    std::vector<std::string> lines;
    for (const auto& line : layout.lines) lines.push_back(qtview::S(line.text));
    EXPECT_EQ(lines, std::vector<std::string>(c.lines.begin(), c.lines.end())) << c.text;
    // Lines one em apart, the first at the top of the box.
    EXPECT_EQ(layout.Bounds().top(), 0) << c.text;
    for (size_t i = 1; i < layout.lines.size(); ++i)
      EXPECT_EQ(layout.lines[i].baseline.y() - layout.lines[i - 1].baseline.y(), 12) << c.text;
  }
}

TEST(CaptionLayoutTest, AlignsEachLineInItsBoxToWholePixels) {
  TheApplication();
  Font f;
  const QRect box(10, 5, 65, 17);
  const struct {
    Alignment alignment;
    int left;
  } cases[] = {
      {Alignment::Left, 10}, {Alignment::Center, 10 + (65 - 48) / 2}, {Alignment::Right, 27}};
  for (const auto& c : cases) {
    const auto layout =
        qtview::LayOutCaption(QString::fromUtf8("高等数学"), f, c.alignment, box, true);
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_EQ(layout.lines[0].baseline.x(), c.left) << static_cast<int>(c.alignment);
    EXPECT_EQ(layout.lines[0].width, 48);
  }
}

// A caption cut at its box shows the lines that fit in it whole; the last of them holds every
// Chinese character that fits, a closing mark's neighbour too, while a Latin word and the line
// breaks above it keep their rules.
TEST(CaptionLayoutTest, ACutCaptionShowsWholeLinesTheLastFull) {
  TheApplication();
  struct Case {
    const char* text;
    int width, height;  // the box, in pixels; a Chinese character is 12 pixels wide and high
    std::vector<const char*> lines;
  };
  const std::vector<Case> cases = {
      {"个月！", 30, 13, {"个月"}},
      {"个月！", 30, 26, {"个", "月！"}},
      {"一二三四五六七，八", 84, 12, {"一二三四五六七"}},
      {"一二三四五六七，八", 84, 30, {"一二三四五六", "七，八"}},
      {"图片集合4-- 爱情之花 修改为：", 84, 17, {"图片集合4-- 爱"}},
      {"ab cdefgh", 48, 12, {"ab"}},
      {"abcdefghij", 48, 12, {"abcdefgh"}},
      {"第一行\n第二行\n第三行", 60, 35, {"第一行", "第二行"}},
      // A box lower than a line still shows its first line.
      {"高等数学", 60, 8, {"高等数学"}},
  };
  Font f;
  for (const Case& c : cases) {
    const qtview::CaptionLayout layout = qtview::LayOutCaption(
        QString::fromUtf8(c.text), f, Alignment::Left, QRect(0, 0, c.width, c.height), true, true);
    std::vector<std::string> lines;
    for (const auto& line : layout.lines) lines.push_back(qtview::S(line.text));
    EXPECT_EQ(lines, std::vector<std::string>(c.lines.begin(), c.lines.end()))
        << c.text << " in " << c.width << " x " << c.height;
  }
}

// The view keeps the layouts of the captions it draws: a caption laid out again in another look
// or box is laid out for that look and box, and laid out again in the first, as it was at first.
TEST(CaptionLayoutTest, ACaptionLaidOutAgainInAnotherLookOrBoxFollowsIt) {
  TheApplication();
  const QString text = QString::fromUtf8("高等数学 大学英语");
  const Font base;
  const QRect box(10, 5, 120, 40);
  using Layout = qtview::CaptionLayout;
  const auto lay = [&](const QString& t, const Font& f, Alignment a, const QRect& b, bool wrap) {
    return qtview::LayOutCaption(t, f, a, b, wrap);
  };
  const Layout first = lay(text, base, Alignment::Left, box, true);
  ASSERT_EQ(first.lines.size(), 1u);
  const auto lines = [](const Layout& l) {
    std::vector<std::string> out;
    for (const auto& line : l.lines)
      out.push_back(qtview::S(line.text) + "@" + std::to_string(line.baseline.x()) + "," +
                    std::to_string(line.baseline.y()) + "+" + std::to_string(line.width));
    return out;
  };
  const auto withFont = [&](auto change) {
    Font f = base;
    change(f);
    return f;
  };
  struct Case {
    const char* what;
    Layout layout;
    std::function<bool(const Layout&)> followsIt;
  };
  const std::vector<Case> cases = {
      {"another text", lay(QString::fromUtf8("程序设计"), base, Alignment::Left, box, true),
       [](const Layout& l) { return qtview::S(l.lines.at(0).text) == "程序设计"; }},
      {"another size",
       lay(text, withFont([](Font& f) { f.size = 12; }), Alignment::Left, box, true),
       [](const Layout& l) { return l.em == 16 && l.font.pixelSize() == 16; }},
      {"another face",
       lay(text, withFont([](Font& f) { f.name = "黑体"; }), Alignment::Left, box, true),
       [](const Layout& l) { return l.font.families().value(0) == QString::fromUtf8("黑体"); }},
      {"bold", lay(text, withFont([](Font& f) { f.bold = true; }), Alignment::Left, box, true),
       [](const Layout& l) { return l.font.bold(); }},
      {"italic", lay(text, withFont([](Font& f) { f.italic = true; }), Alignment::Left, box, true),
       [](const Layout& l) { return l.font.italic(); }},
      {"underlined",
       lay(text, withFont([](Font& f) { f.underline = true; }), Alignment::Left, box, true),
       [](const Layout& l) { return l.font.underline(); }},
      {"struck out",
       lay(text, withFont([](Font& f) { f.strikethrough = true; }), Alignment::Left, box, true),
       [](const Layout& l) { return l.font.strikeOut(); }},
      {"right-aligned", lay(text, base, Alignment::Right, box, true),
       [&](const Layout& l) { return l.lines.at(0).baseline.x() + l.lines.at(0).width == 130; }},
      {"a box further right", lay(text, base, Alignment::Left, box.translated(7, 0), true),
       [&](const Layout& l) { return l.lines.at(0).baseline.x() == 17; }},
      {"a box further down", lay(text, base, Alignment::Left, box.translated(0, 3), true),
       [&](const Layout& l) {
         return l.top == 8 && l.lines.at(0).baseline.y() == first.lines[0].baseline.y() + 3;
       }},
      {"a narrower box", lay(text, base, Alignment::Left, QRect(10, 5, 60, 40), true),
       [](const Layout& l) { return l.lines.size() == 2; }},
      {"not wrapped", lay(text, base, Alignment::Left, QRect(10, 5, 60, 40), false),
       [](const Layout& l) { return l.lines.size() == 1; }},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(c.followsIt(c.layout)) << c.what;
    // And the first look in the first box again, as it was.
    const Layout again = lay(text, base, Alignment::Left, box, true);
    EXPECT_EQ(lines(again), lines(first)) << "after " << c.what;
    EXPECT_EQ(again.font, first.font) << "after " << c.what;
  }
}

// ---------------------------------------------------------------- the main program

class MainProgramCaptions : public test::RunningProgram {
 protected:
  static void SetUpTestSuite() { TheApplication(); }

  // A timetable of long and short subjects, three countdowns on the main window (in days, in
  // months and in weeks, one with a text longer than its label) and a time reminder that rings
  // in the minute of the start, so that the alarm window is open.
  void SetUp() override {
    const char* subjects[] = {"高等数学", "英语", "程序设计", "体育", "选修：书法"};
    for (int d = 0; d < 7; ++d)
      for (int p = 0; p < 5; ++p) {
        SetSubject(Parity::Odd, 5 * d + p, subjects[(d + p) % 5]);
        SetStartWeek(Parity::Odd, 5 * d + p, "1");
        SetEndWeek(Parity::Odd, 5 * d + p, p == 3 ? "8" : "16");
      }
    SetFlag(flag::CourseReminderOn, "0");
    for (int c : {1, 2, 3}) SetFlag(flag::CountdownOn(c), "1");
    SetText(text::CountdownText(1), "距期末考试还有");
    SetText(text::CountdownInterval(1), "d");
    SetText(text::CountdownUnit(1), "天");
    SetText(text::CountdownText(2), "距寒假还有");
    SetText(text::CountdownInterval(2), "m");
    SetText(text::CountdownUnit(2), "月");
    SetText(text::CountdownText(3), "距离第二学期的期末考试还有");
    SetText(text::CountdownInterval(3), "w");
    SetText(text::CountdownUnit(3), "周");
    for (int c : {1, 2, 3}) {
      SetText(text::CountdownYear(c), "2027");
      SetText(text::CountdownMonth(c), "1");
      SetText(text::CountdownDay(c), "22");
    }
    SetFlag(flag::TimeReminderOn(1), "1");
    SetFlag(flag::TimeReminderArmed(1), "1");
    SetFlag(flag::AlarmBeep, "0");
    SetText(text::TimeReminderText(1), "该去上课了！");
    SetText(text::TimeReminderHour(1), "10");
    SetText(text::TimeReminderMinute(1), "0");
    SetText(text::TimeReminderSecond(1), "03");
    RunToFirstWindow();
    world.Advance(3000);
  }

  void ExpectWellSet(const forms::Form& form, const std::string& state = "") {
    const auto faults = WindowFaults(form);
    EXPECT_TRUE(faults.empty()) << form.Name() << " " << state << "\n"
                                << ::testing::PrintToString(faults);
  }
};

TEST_F(MainProgramCaptions, EveryCaptionSitsInsideItsLabel) {
  App& a = *app;
  ASSERT_TRUE(Shown(a.AlarmWindow()));
  for (forms::Form* f : std::vector<forms::Form*>{
           &a.MainWindow(), &a.CourseEditor(), &a.MainMenu(), &a.PictureCollectionMenu(),
           &a.FlowerMenu(), &a.LandscapeMenu(), &a.AnimalMenu(), &a.LoveMenu(), &a.PasswordMenu(),
           &a.AboutBox(), &a.AlarmWindow(), &a.CourseReminder(), &a.MiniWindow(), &a.MiniSettings(),
           &a.PasswordSetup(), &a.Splash()})
    ExpectWellSet(*f);
  for (const ui::ReminderHalf half :
       {ui::ReminderHalf::Countdowns, ui::ReminderHalf::TimeReminders}) {
    Do([&] { ui::ReminderSettings::Open(a, half); });
    ExpectWellSet(a.ReminderSettings(), "reminder half " + std::to_string(static_cast<int>(half)));
  }
  Do([&] { ShowAdminLogin(a); });
  ExpectWellSet(a.AdminLogin(), "login");
  Do([&] { ShowUninstallGate(a); });
  ExpectWellSet(a.AdminLogin(), "uninstall");
  Do([&] { a.PasswordChange().ChangeLayout(); });
  ExpectWellSet(a.PasswordChange(), "change");
  Do([&] { a.PasswordChange().RecoveryLayout(); });
  ExpectWellSet(a.PasswordChange(), "recovery");
}

TEST_F(MainProgramCaptions, SubjectsAndPeriodTimesAreCentredInTheGridsCells) {
  ui::MainWindow& m = Main();
  const auto centre = [](const QRect& r) { return (r.left() + r.right()) / 2.0; };
  for (int i = 0; i < kCellCount; ++i) {
    // The cell's week-range line below it spans the cell.
    const QRect cell = qtview::ControlRect(m.WeekRangeLine(i));
    EXPECT_NEAR(centre(LabelInk(m.GridCell(i))), centre(cell), 1.0)
        << m.GridCell(i).Caption() << " in cell " << i;
  }
  // The period times between the lines left and right of their column.
  const double column = (qtview::Px(2160) + qtview::Px(3480)) / 2.0;
  for (int p = 0; p < 5; ++p)
    EXPECT_NEAR(centre(LabelInk(m.PeriodTimeCell(p))), column, 1.0)
        << m.PeriodTimeCell(p).Caption();
}

TEST_F(MainProgramCaptions, TextsAlignedWithBlanksLineUp) {
  // The course editor's note: the green words fill the gap of blanks in the grey line, with
  // neither ink under the other and no wider gap than a blank's on either side.
  ui::CourseEditor& e = app->CourseEditor();
  const int width = qtview::Px(7485);
  const std::vector<bool> note = InkColumns(e.NoteLine, width);
  const QRect green = LabelInk(e.NoteHighlight);
  for (int x = green.left(); x <= green.right(); ++x) EXPECT_FALSE(note[x]) << "column " << x;
  int before = green.left() - 1, after = green.right() + 1;
  while (before > 0 && !note[before]) --before;
  while (after < width - 1 && !note[after]) ++after;
  EXPECT_LE(green.left() - before, 12) << "gap before the green words";
  EXPECT_LE(after - green.right(), 12) << "gap after the green words";

  // The ">>" of the menu items that open a submenu stand in one column.
  ui::MainMenu& menu = app->MainMenu();
  EXPECT_EQ(ArrowColumn(menu.PasswordItem), ArrowColumn(menu.WindowBackgroundItem));
  ui::PictureCollectionMenu& collections = app->PictureCollectionMenu();
  const int arrow = ArrowColumn(collections.CollectionItem(0));
  for (int k = 1; k < 4; ++k) EXPECT_EQ(ArrowColumn(collections.CollectionItem(k)), arrow) << k;
}

// The widest run of the pen's colour in one row of the label's inner box, in pixels.
int WidestRowOf(const forms::Label& l, const QColor& pen) {
  const QRect rect = qtview::ControlRect(l);
  QImage canvas(rect.size(), QImage::Format_ARGB32);
  canvas.fill(Qt::white);
  {
    QPainter p(&canvas);
    p.translate(-rect.topLeft());
    qtview::PaintWindowless(p, l.Parent(), static_cast<const forms::Frame*>(l.Peek().container),
                            QRegion(rect));
  }
  const QRect inner = qtview::LabelTextBox(l, rect).translated(-rect.topLeft());
  int widest = 0;
  for (int y = inner.top(); y <= inner.bottom(); ++y) {
    int run = 0;
    for (int x = inner.left(); x <= inner.right(); ++x) {
      run = canvas.pixelColor(x, y) == pen ? run + 1 : 0;
      widest = std::max(widest, run);
    }
  }
  return widest;
}

// A link under the pointer is red and underlined, and a button held on it adds its border: the
// underline stays whole inside the border.
TEST_F(MainProgramCaptions, AHotLinkKeepsItsUnderlineWhilePressed) {
  App& a = *app;
  Do([&] { ShowAdminLogin(a); });
  Do([&] { ui::ReminderSettings::Open(a, ui::ReminderHalf::Countdowns); });
  struct Link {
    forms::Form* window;
    const char* name;
  };
  for (const Link& l : {Link{&a.CourseEditor(), "Label22"}, Link{&a.CourseEditor(), "Label30"},
                        Link{&a.CourseEditor(), "Label31"}, Link{&a.CourseEditor(), "Label32"},
                        Link{&a.AdminLogin(), "Label4"}, Link{&a.ReminderSettings(), "Label34"}}) {
    auto* link = dynamic_cast<forms::Label*>(l.window->FindControl(l.name));
    ASSERT_NE(link, nullptr) << l.name;
    const std::string name = link->FullName();
    Do([&] {
      link->ForeColor(0xFF);
      link->FontUnderline(true);
    });
    const QFontMetrics fm(qtview::ToQFont(link->Peek().font));
    const int text = fm.horizontalAdvance(qtview::CaptionText(link->Caption()));
    EXPECT_GE(WidestRowOf(*link, Qt::red), text - 1) << name << " hot";
    Do([&] { link->BorderStyle(1); });
    EXPECT_GE(WidestRowOf(*link, Qt::red), text - 1) << name << " hot and pressed";
  }
}

// ---------------------------------------------------------------- the companions

class CompanionCaptions : public test::CompanionTest {
 protected:
  static void SetUpTestSuite() { TheApplication(); }
};

TEST_F(CompanionCaptions, EveryCaptionOfVelmoraSitsInsideItsLabel) {
  StartMainProgram();
  velmora::App& v = StartVelmora();
  velmora::MenuNameEditor& e = v.MenuNameEditor();
  for (int k = 0; k < 4; ++k) {
    v.Dispatch("choose", [&] { e.CollectionChoice.ListIndex(k); });
    for (int i = 0; i < e.PictureList.ListCount(); ++i) {
      v.Dispatch("pick", [&] { e.PictureList.ListIndex(i); });
      const auto faults = WindowFaults(e);
      EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
      // The prompt keeps the picture's name whole on one line.
      const std::string name = e.PictureList.List(i);
      const auto layout = qtview::LabelCaption(e.RenamePrompt, qtview::ControlRect(e.RenamePrompt));
      EXPECT_TRUE(std::any_of(layout.lines.begin(), layout.lines.end(), [&](const auto& line) {
        return qtview::S(line.text).find(name) != std::string::npos;
      })) << name;
    }
  }
}

TEST_F(CompanionCaptions, EveryTopicOfTindrelSitsInsideItsPanel) {
  StartMainProgram();
  tindrel::App& t = StartTindrel();
  tindrel::HelpWindow& w = t.HelpWindow();
  for (int k = 0; k < tindrel::kTopicCount; ++k) {
    t.Dispatch("topic", [&] {
      for (int p = 0; p < tindrel::kTopicCount; ++p) w.Panels[p].Visible(p == k);
    });
    const auto faults = WindowFaults(w);
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
  }
}

TEST_F(CompanionCaptions, VelmorasPictureListShowsSevenWholeEntriesWithoutAHorizontalBar) {
  StartMainProgram();
  velmora::App& v = StartVelmora();
  velmora::MenuNameEditor& e = v.MenuNameEditor();
  v.Dispatch("choose", [&] { e.CollectionChoice.ListIndex(3); });  // thirteen pictures
  FormView view(e, FormView::Mode::Offscreen);
  view.Sync();
  view.grab();
  auto* list = dynamic_cast<QListWidget*>(view.WidgetOf(e.PictureList));
  ASSERT_NE(list, nullptr);
  EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
  const QRect seventh = list->visualItemRect(list->item(6));
  EXPECT_LE(seventh.bottom(), list->viewport()->height() - 1);
  EXPECT_EQ(seventh.height(), 12);
}

}  // namespace
}  // namespace orvenda::view_test
