// The designs' Song face as captions draw it: blanks and Latin characters half as wide as a
// Chinese character, and every printable ASCII character of a caption drawn from one clear face,
// its strokes as thin as the Chinese characters' beside it, on one baseline, each in its cell.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "view_fixture.h"

namespace orvenda::view_test {
namespace {

constexpr int kInkAlpha = 96;  // from this opacity on a pixel counts as ink

// The Song face's sizes in the designs, in points.
const double kSongSizes[] = {9, 10.5, 12, 14.25};

Font SongAt(double size, bool bold = false) {
  Font f;  // 宋体, the designs' default font
  f.size = size;
  f.bold = bold;
  return f;
}

// "!" to "~", every printable ASCII character.
QString PrintableAscii() {
  QString all;
  for (char16_t c = 0x21; c <= 0x7E; ++c) all += QChar(c);
  return all;
}

// A size in points as the designs give it: "9", "10.5", "14.25".
std::string Points(double size) {
  std::string s = std::to_string(size);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s + " pt";
}

bool IsPrintableAscii(QChar c) { return c.unicode() >= 0x21 && c.unicode() <= 0x7E; }

TEST(SongFaceTest, BlanksAndLatinLettersAreHalfAChineseCharacter) {
  TheApplication();
  for (const double size : {9.0, 10.5, 12.0}) {
    const QFont font = qtview::ToQFont(SongAt(size));
    const QFontMetricsF fm(font);
    const double wide = fm.horizontalAdvance(QString::fromUtf8("中"));
    EXPECT_DOUBLE_EQ(wide, qtview::PixelSize(SongAt(size))) << size;
    for (const char* narrow : {" ", "a", "W", "i", ">", "1", "-", ":", "("})
      EXPECT_DOUBLE_EQ(2 * fm.horizontalAdvance(QString::fromLatin1(narrow)), wide)
          << Points(size) << ", \"" << narrow << "\"";
  }
  // A Song (Ming) face stands in for it, not a Hei face.
  EXPECT_EQ(QFontInfo(qtview::ToQFont(Font{})).family(), "AR PL UMing CN");
}

// The ink of `text` laid out on one line in `f` at the top left of an empty canvas.
QImage InkAtTopLeft(const QString& text, const Font& f, const QSize& canvasSize) {
  const qtview::CaptionLayout layout =
      qtview::LayOutCaption(text, f, Alignment::Left, QRect(QPoint(0, 0), canvasSize), false);
  QImage canvas(canvasSize, QImage::Format_ARGB32);
  canvas.fill(Qt::transparent);
  QPainter p(&canvas);
  qtview::DrawCaption(p, layout, Qt::black);
  return canvas;
}

bool IsInk(const QImage& canvas, int x, int y) { return qAlpha(canvas.pixel(x, y)) >= kInkAlpha; }

// The cells of a one-line text of half-em characters: character i from ceil(i * em / 2) on.
int CellLeft(int i, int em) { return static_cast<int>(std::ceil(i * em / 2.0)); }

// Where a narrow glyph's stem lies: the run of columns around the fullest one that hold at
// least half as much ink as it.
std::pair<int, int> StemColumns(const QImage& ink) {
  std::vector<int> columns(ink.width(), 0);
  for (int y = 0; y < ink.height(); ++y)
    for (int x = 0; x < ink.width(); ++x) columns[x] += IsInk(ink, x, y);
  const int fullest =
      static_cast<int>(std::max_element(columns.begin(), columns.end()) - columns.begin());
  int left = fullest, right = fullest;
  while (left > 0 && 2 * columns[left - 1] >= columns[fullest]) --left;
  while (right + 1 < ink.width() && 2 * columns[right + 1] >= columns[fullest]) ++right;
  return {left, right};
}

// The ink of a glyph's bottom row, in columns from its stem's left edge.
std::set<int> Foot(const QImage& ink) {
  const int stem = StemColumns(ink).first;
  std::set<int> foot;
  for (int y = ink.height() - 1; y >= 0 && foot.empty(); --y)
    for (int x = 0; x < ink.width(); ++x)
      if (IsInk(ink, x, y)) foot.insert(x - stem);
  return foot;
}

// An "l" that stands on a foot like a "1"'s or an "I"'s is read as one ("Kaldor" as "Ka1dor"):
// at the Song face's sizes in the designs its bottom row keeps to its stem and right of it.
TEST(SongFaceTest, AnLStandsOnNoFootLikeAOneOrAnI) {
  TheApplication();
  for (const double size : kSongSizes) {
    const Font f = SongAt(size);
    const QSize canvas(qtview::PixelSize(f), qtview::PixelSize(f));
    const std::set<int> l = Foot(InkAtTopLeft(QStringLiteral("l"), f, canvas));
    ASSERT_FALSE(l.empty()) << size;
    EXPECT_GE(*l.begin(), 0) << Points(size) << ": the \"l\" has a foot left of its stem";
    for (const char* other : {"1", "I"})
      EXPECT_NE(Foot(InkAtTopLeft(QString::fromLatin1(other), f, canvas)), l)
          << size << " pt: \"l\" stands on the foot of \"" << other << "\"";
  }
}

// A glyph's ink as a reader sees its shape: its pieces, and the holes they enclose.
struct GlyphShape {
  int pieces = 0;
  int holes = 0;
  std::vector<bool> hole;     // each pixel: paper enclosed by the ink
  std::vector<bool> outline;  // each pixel: ink or enclosed paper, the glyph filled in
};

GlyphShape ShapeOf(const QImage& ink) {
  const int w = ink.width(), h = ink.height();
  const auto isInk = [&](int x, int y) { return IsInk(ink, x, y); };
  std::vector<int> region(static_cast<size_t>(w * h), -1);
  // Ink joins its eight neighbours, paper only its four; paper at the edge is outside.
  const auto fill = [&](int x0, int y0, int id) {
    const bool ofInk = isInk(x0, y0);
    bool outside = false;
    std::vector<std::pair<int, int>> todo{{x0, y0}};
    region[y0 * w + x0] = id;
    while (!todo.empty()) {
      const auto [x, y] = todo.back();
      todo.pop_back();
      outside = outside || x == 0 || y == 0 || x == w - 1 || y == h - 1;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if ((!ofInk && dx != 0 && dy != 0) || nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
          if (isInk(nx, ny) != ofInk || region[ny * w + nx] >= 0) continue;
          region[ny * w + nx] = id;
          todo.push_back({nx, ny});
        }
    }
    return outside;
  };
  GlyphShape shape;
  std::vector<bool> enclosed;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (region[y * w + x] >= 0) continue;
      const int id = static_cast<int>(enclosed.size());
      const bool outside = fill(x, y, id);
      enclosed.push_back(!isInk(x, y) && !outside);
      if (isInk(x, y)) ++shape.pieces;
      if (enclosed.back()) ++shape.holes;
    }
  for (int i = 0; i < w * h; ++i) {
    shape.hole.push_back(enclosed[region[i]]);
    shape.outline.push_back(enclosed[region[i]] || isInk(i % w, i / w));
  }
  return shape;
}

// Whether a reader tells the "0" from the "O" by more than its outline: it has other pieces or
// holes (a dot inside, a bar or slash across), or the same outline with a mark in its counter.
bool ZeroMarked(const QImage& zero, const QImage& o) {
  const GlyphShape z = ShapeOf(zero), letter = ShapeOf(o);
  if (z.pieces != letter.pieces || z.holes != letter.holes) return true;
  return z.outline == letter.outline && z.hole != letter.hole;
}

// The characters a reader mixes up are drawn apart, in every weight: "l", "1" and "I" each
// differently, and the "0" marked, unlike the "O".
TEST(SongFaceTest, LookAlikeCharactersAreDrawnApart) {
  TheApplication();
  for (const double size : kSongSizes)
    for (const bool bold : {false, true}) {
      const Font f = SongAt(size, bold);
      const int em = qtview::PixelSize(f);
      const std::string what = Points(size) + (bold ? " bold" : "");
      const auto ink = [&](char c) {
        return InkAtTopLeft(QString(QChar::fromLatin1(c)), f, QSize(em, em));
      };
      for (const auto& [a, b] : {std::pair{'l', '1'}, std::pair{'l', 'I'}, std::pair{'1', 'I'}})
        EXPECT_NE(ink(a), ink(b)) << what << ": \"" << a << "\" and \"" << b << "\"";
      EXPECT_TRUE(ZeroMarked(ink('0'), ink('O'))) << what << ": the \"0\" is drawn as an \"O\"";
    }
}

// Every printable ASCII character of a Song caption comes from the one Latin face, in the
// caption's weight, each in the half-em cell the Song face gives it: the line is as wide as the
// Song face makes it.
TEST(SongFaceTest, EveryPrintableAsciiCharacterComesFromTheOneLatinFace) {
  TheApplication();
  const QString text = QString::fromUtf8("版本 v1.23(Kaldor) 0O l1I ") + PrintableAscii();
  for (const double size : kSongSizes)
    for (const bool bold : {false, true}) {
      const Font f = SongAt(size, bold);
      const int em = qtview::PixelSize(f);
      const std::string what = Points(size) + (bold ? " bold" : "");
      const qtview::CaptionLayout layout =
          qtview::LayOutCaption(text, f, Alignment::Left, QRect(0, 0, 4000, em), false);
      ASSERT_EQ(layout.lines.size(), 1u) << what;
      ASSERT_TRUE(layout.latin) << what;
      const QFontInfo face(layout.latin->font);
      EXPECT_EQ(face.family(), "DejaVu Sans Mono") << what;
      EXPECT_EQ(face.bold(), bold) << what;
      const qtview::CaptionLine& line = layout.lines[0];
      std::set<int> fromLatin;
      for (const qtview::CaptionLetter& letter : line.letters) fromLatin.insert(letter.index);
      for (int i = 0; i < text.size(); ++i)
        EXPECT_EQ(fromLatin.count(i), IsPrintableAscii(text[i]) ? 1u : 0u)
            << what << ": \"" << qtview::S(text.mid(i, 1)) << "\" at " << i;
      EXPECT_EQ(line.width,
                static_cast<int>(std::ceil(QFontMetricsF(layout.font).horizontalAdvance(text))))
          << what;
    }
}

// Each character keeps to the half-em cell the layout gives it and to its line, in a line of
// them as alone, so that the characters of a word neither touch nor are cut, and a line's
// characters never reach the next line.
TEST(SongFaceTest, EachCharacterKeepsToItsCellAndItsLine) {
  TheApplication();
  const QString all = PrintableAscii();
  for (const double size : kSongSizes)
    for (const bool bold : {false, true}) {
      const Font f = SongAt(size, bold);
      const int em = qtview::PixelSize(f);
      const std::string what = Points(size) + (bold ? " bold" : "");
      const QImage line = InkAtTopLeft(all, f, QSize(em * (all.size() + 2) / 2, 2 * em));
      for (int i = 0; i < all.size(); ++i) {
        const std::string c = what + " \"" + qtview::S(all.mid(i, 1)) + "\"";
        const QImage alone = InkAtTopLeft(all.mid(i, 1), f, QSize(2 * em, 2 * em));
        const int cell = CellLeft(1, em);
        int inside = 0, outside = 0;
        for (int y = 0; y < alone.height(); ++y)
          for (int x = 0; x < alone.width(); ++x)
            if (IsInk(alone, x, y)) ++(x < cell && y < em ? inside : outside);
        EXPECT_GT(inside, 0) << c;
        EXPECT_EQ(outside, 0) << c << ": ink outside its cell of " << cell << " x " << em;
        // In the line, its cell (which may begin between two pixels) holds its ink as alone, and
        // no other.
        const int from = CellLeft(i, em);
        bool same = true;
        for (int x = from; x < CellLeft(i + 1, em); ++x)
          for (int y = 0; y < line.height(); ++y)
            same = same && IsInk(line, x, y) == IsInk(alone, x - from, y);
        EXPECT_TRUE(same) << c << " is drawn otherwise in a line, at " << i;
      }
    }
}

// The letters drawn from another face leave the Song face's underline and strikeout whole.
TEST(SongFaceTest, AnUnderlinedOrStruckOutWordIsLinedWhole) {
  TheApplication();
  for (const bool underline : {true, false}) {
    Font f;
    f.underline = underline;
    f.strikethrough = !underline;
    const QString word = QStringLiteral("v1.23(Kaldor)");
    const QImage ink = InkAtTopLeft(word, f, QSize(120, 24));
    int widest = 0;
    for (int y = 0; y < ink.height(); ++y) {
      int run = 0;
      for (int x = 0; x < ink.width(); ++x)
        widest = std::max(widest, run = IsInk(ink, x, y) ? run + 1 : 0);
    }
    EXPECT_GE(widest, qtview::PixelSize(f) * word.size() / 2 - 1)
        << (underline ? "underline" : "strikeout");
  }
}

// How thick the strokes of a text's ink are, in pixels: along each row and each column, every
// run of ink shorter than a quarter em crosses a stroke, and counts with the summed opacity of
// its pixels; the mean of those.
double StrokeWidth(const QImage& ink, int em) {
  double sum = 0;
  int runs = 0;
  const auto scan = [&](int lines, int length, auto opacity) {
    for (int l = 0; l < lines; ++l) {
      double run = 0;
      int pixels = 0;
      for (int i = 0; i <= length; ++i) {
        const double a = i < length ? opacity(l, i) : 0;
        if (a > 0) {
          run += a;
          ++pixels;
          continue;
        }
        if (pixels > 0 && 4 * pixels < em) sum += run, ++runs;
        run = 0, pixels = 0;
      }
    }
  };
  scan(ink.height(), ink.width(), [&](int y, int x) { return qAlpha(ink.pixel(x, y)) / 255.0; });
  scan(ink.width(), ink.height(), [&](int x, int y) { return qAlpha(ink.pixel(x, y)) / 255.0; });
  return runs > 0 ? sum / runs : 0;
}

// The Latin characters of a caption are drawn in one weight, small letters, capitals, digits and
// marks alike, with strokes about as thin as those of the Chinese characters beside them.
TEST(SongFaceTest, LatinStrokesAreOneWeightAsThinAsTheChineseOnes) {
  TheApplication();
  const char* const latin[] = {"abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                               "0123456789", "!#$%&()*+/<=>?@[]{}"};
  for (const double size : kSongSizes) {
    const Font f = SongAt(size);
    const int em = qtview::PixelSize(f);
    const auto stroke = [&](const char* text) {
      const QString t = QString::fromUtf8(text);
      return StrokeWidth(InkAtTopLeft(t, f, QSize(em * (t.size() + 1), 2 * em)), em);
    };
    const double chinese = stroke("国学中周期末考试还有天");
    double thinnest = 2 * em, thickest = 0;
    for (const char* text : latin) {
      const double width = stroke(text);
      thinnest = std::min(thinnest, width);
      thickest = std::max(thickest, width);
      EXPECT_LE(std::max(width, chinese) / std::min(width, chinese), 1.3)
          << Points(size) << " \"" << text << "\": " << width << " px, Chinese " << chinese
          << " px";
    }
    EXPECT_LE(thickest / thinnest, 1.25)
        << Points(size) << ": Latin strokes from " << thinnest << " to " << thickest << " px";
  }
}

// The Latin characters of a caption stand on one baseline: those without a descender end on the
// same row.
TEST(SongFaceTest, LatinCharactersStandOnOneBaseline) {
  TheApplication();
  const QString text = QStringLiteral("HKxa0O1lIvnm");
  for (const double size : kSongSizes) {
    const Font f = SongAt(size);
    const int em = qtview::PixelSize(f);
    const QImage ink = InkAtTopLeft(text, f, QSize(em * text.size(), 2 * em));
    std::set<int> bottoms;
    for (int i = 0; i < text.size(); ++i) {
      int bottom = -1;
      for (int y = 0; y < ink.height(); ++y)
        for (int x = CellLeft(i, em); x < CellLeft(i + 1, em); ++x)
          if (IsInk(ink, x, y)) bottom = y;
      bottoms.insert(bottom);
    }
    EXPECT_EQ(bottoms.size(), 1u) << Points(size) << ": " << ::testing::PrintToString(bottoms);
  }
}

}  // namespace
}  // namespace orvenda::view_test
