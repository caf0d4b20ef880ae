#include "qtview/caption_layout.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "qtview/look.h"

namespace orvenda::qtview {

namespace {

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

// Where the baseline lies in a line one em high: at the face's ascent scaled to the em, moved
// so that a Chinese character's ink stays within the line where it can.
int BaselineInLine(const QFontMetricsF& fm, int em) {
  const double asc = fm.ascent(), desc = fm.descent();
  int base = asc + desc > 0 ? static_cast<int>(std::lround(em * asc / (asc + desc))) : em;
  const QRectF ink = fm.boundingRect(QChar(0x56FD));  // 国, a full square character
  if (ink.isEmpty()) return base;
  const int inkTop = static_cast<int>(std::floor(ink.top()));
  const int inkBottom = static_cast<int>(std::ceil(ink.bottom()));
  if (inkBottom - inkTop > em) return (em - (inkBottom - inkTop)) / 2 - inkTop;
  if (base + inkTop < 0) base = -inkTop;
  if (base + inkBottom > em) base = em - inkBottom;
  return base;
}

struct QStringHash {
  size_t operator()(const QString& s) const { return qHash(s); }
};

// What was used lately, kept in two generations: what was used since the last turn and what was
// used in the turn before. A generation turns when it holds 256 entries; an entry not used for a
// whole generation is dropped.
template <typename Key, typename Value, typename Hash>
class TwoGenerations {
 public:
  // The value kept for `key`, made by `make` when none is kept.
  template <typename Make>
  const Value& Get(const Key& key, Make&& make) {
    if (auto it = recent_.find(key); it != recent_.end()) return it->second;
    Value value;
    if (auto it = older_.find(key); it != older_.end()) {
      value = std::move(it->second);
      older_.erase(it);
    } else {
      value = make();
    }
    if (recent_.size() >= kPerGeneration) {
      older_ = std::move(recent_);
      recent_.clear();
    }
    return recent_.emplace(key, std::move(value)).first->second;
  }
  void Clear() {
    recent_.clear();
    older_.clear();
  }

 private:
  static constexpr size_t kPerGeneration = 256;
  std::unordered_map<Key, Value, Hash> recent_, older_;
};

bool IsLatin(QChar c) { return c >= LatinLook::kFirst && c <= LatinLook::kLast; }

int LatinNumber(QChar c) { return c.unicode() - LatinLook::kFirst; }

QChar LatinCharacter(int number) { return QChar(LatinLook::kFirst + number); }

// The ink of each of `characters` drawn at the origin: the pixels it covers, as a rectangle.
std::vector<QRect> Inks(const QFont& font, const QString& characters) {
  const int size = std::max(1, font.pixelSize());
  const int step = 3 * size;
  QImage canvas(step * static_cast<int>(characters.size()), step, QImage::Format_ARGB32);
  canvas.fill(Qt::transparent);
  {
    QPainter p(&canvas);
    p.setFont(font);
    p.setPen(Qt::black);
    for (int i = 0; i < characters.size(); ++i)
      p.drawText(QPoint(i * step + size, 2 * size), QString(characters[i]));
  }
  std::vector<QRect> inks(characters.size());
  for (int y = 0; y < canvas.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
    for (int x = 0; x < canvas.width(); ++x)
      if (qAlpha(row[x]) > 0) inks[x / step] |= QRect(x % step - size, y - 2 * size, 1, 1);
  }
  return inks;
}

// The look of a Song font's Latin characters, or nullptr where they keep the Song face's own (the
// other fonts, no Latin face installed, no size of it that fits).
std::shared_ptr<const LatinLook> LatinLookOf(const forms::Font& f, const QFontMetricsF& song,
                                             int em, int baseline) {
  QString all;
  for (int n = 0; n < LatinLook::kCount; ++n) all += LatinCharacter(n);
  double narrowest = em;
  for (const QChar c : all) narrowest = std::min(narrowest, song.horizontalAdvance(c));
  // A cell may start between two pixels: the ink keeps to its whole pixels.
  const int cell = static_cast<int>(std::floor(narrowest));
  for (int size = em; size > 1; --size) {
    const std::optional<QFont> face = LatinFaceFor(f, size);
    if (!face) return nullptr;
    const std::vector<QRect> inks = Inks(*face, all);
    QRect reach;
    for (const QRect& ink : inks) reach |= ink;
    if (reach.height() > em) continue;
    if (std::any_of(inks.begin(), inks.end(), [&](const QRect& ink) { return ink.width() > cell; }))
      continue;
    auto look = std::make_shared<LatinLook>();
    look->font = *face;
    look->lift = std::max(0, baseline + reach.bottom() + 1 - em);
    if (baseline - look->lift + reach.top() < 0) continue;
    // Each where the face puts it in its advance, the advance centred in the cell, moved only as
    // far as its ink needs to keep to the cell.
    const QFontMetricsF latin(*face);
    for (int n = 0; n < LatinLook::kCount; ++n) {
      const QRect& ink = inks[n];
      const double advance = latin.horizontalAdvance(all[n]);
      int offset = static_cast<int>(std::lround((cell - advance) / 2));
      if (!ink.isEmpty()) offset = std::clamp(offset, -ink.left(), cell - 1 - ink.right());
      look->offset[n] = offset;
    }
    return look;
  }
  return nullptr;
}

// What a font's texts measure, remembered: a caption laid out again after a small change (the
// clock's line, once a second) measures again only the words that changed.
class FontMeasures {
 public:
  explicit FontMeasures(const forms::Font& font)
      : font_(font), metrics_(ToQFont(font)), em_(PixelSize(font)) {}

  double Advance(const QString& s) {
    if (s.isEmpty()) return 0;
    return advances_.Get(s, [&] { return metrics_.horizontalAdvance(s); });
  }

  int Baseline() {
    if (!baseline_) baseline_ = BaselineInLine(metrics_, em_);
    return *baseline_;
  }

  // Whether a character is as wide as a Chinese character.
  bool Wide(const QString& grapheme) { return Advance(grapheme) >= em_; }

  const std::shared_ptr<const LatinLook>& Latin() {
    if (!latinMeasured_) {
      latin_ = LatinLookOf(font_, metrics_, em_, Baseline());
      latinMeasured_ = true;
    }
    return latin_;
  }

  // The Latin characters of a line and where each is drawn.
  std::vector<CaptionLetter> Letters(const QString& line) {
    std::vector<CaptionLetter> letters;
    if (std::none_of(line.begin(), line.end(), IsLatin) || !Latin()) return letters;
    for (int i = 0; i < line.size(); ++i) {
      if (!IsLatin(line[i])) continue;
      const int cellLeft = static_cast<int>(std::ceil(metrics_.horizontalAdvance(line, i)));
      letters.push_back({i, cellLeft + Latin()->offset[LatinNumber(line[i])]});
    }
    return letters;
  }

 private:
  forms::Font font_;
  QFontMetricsF metrics_;
  int em_;
  std::optional<int> baseline_;
  bool latinMeasured_ = false;
  std::shared_ptr<const LatinLook> latin_;
  TwoGenerations<QString, double, QStringHash> advances_;
};

// Breaks one paragraph into lines no wider than `width`: at blanks first, the blanks at a break
// dropped; a word is broken inside only when it is wider than a whole line, at the places the
// line-breaking rules allow (between Chinese characters, not before a closing mark), and a piece
// still too wide between its characters. The rules that keep a word or a closing mark with what
// comes before serve the reader of the next line: the last line shown, when fewer than all are,
// takes every Chinese character that fits, up to where the line is full.
class Wrapper {
 public:
  Wrapper(FontMeasures& measures, double width) : measures_(measures), width_(width) {}

  // `shown`: how many lines of the paragraph are seen.
  std::vector<QString> Wrap(const QString& paragraph, size_t shown) {
    lines_.clear();
    line_.clear();
    lineW_ = 0;
    shown_ = shown;
    QString blanks;
    int i = 0;
    while (i < paragraph.size()) {
      int j = i;
      const bool blank = IsBlank(paragraph[i]);
      while (j < paragraph.size() && IsBlank(paragraph[j]) == blank) ++j;
      const QString token = paragraph.mid(i, j - i);
      i = j;
      if (blank) {
        // Blanks that open the paragraph indent it; the others wait for the next word.
        if (lines_.empty() && line_.isEmpty()) {
          Append(token);
        } else {
          blanks += token;
        }
        continue;
      }
      const double w = Advance(token);
      if (lineW_ + Advance(blanks) + w <= width_) {
        Append(blanks + token);
      } else if (w <= width_ && HasWord() &&
                 !(OnLastShownLine() && Pieces(token, true).size() > 1)) {
        NewLine();
        Append(token);
      } else {
        Append(blanks);
        Fill(token);
      }
      blanks.clear();
    }
    Append(blanks);
    lines_.push_back(line_);
    return lines_;
  }

 private:
  double Advance(const QString& s) const { return measures_.Advance(s); }
  bool HasWord() const {
    return std::any_of(line_.begin(), line_.end(), [](QChar c) { return !IsBlank(c); });
  }
  bool OnLastShownLine() const { return lines_.size() + 1 == shown_; }
  void Append(const QString& s) {
    line_ += s;
    lineW_ += Advance(s);
  }
  // The blanks at a break are dropped.
  void NewLine() {
    while (!line_.isEmpty() && IsBlank(line_.back())) line_.chop(1);
    lines_.push_back(line_);
    line_.clear();
    lineW_ = 0;
  }
  // A word wider than the room left: as much of it on this line as fits, the rest on the next.
  void Fill(const QString& word) {
    for (const QString& piece : Pieces(word, false)) Place(piece);
  }
  void Place(const QString& piece) {
    const double w = Advance(piece);
    if (lineW_ + w > width_ && OnLastShownLine() && HasWord()) {
      // The last line shown: the Chinese characters of the piece that fit stay on it.
      if (const auto parts = Pieces(piece, true); parts.size() > 1) {
        for (const QString& part : parts) Place(part);
        return;
      }
    }
    if (lineW_ + w > width_ && HasWord()) NewLine();
    if (lineW_ + w <= width_) {
      Append(piece);
      return;
    }
    // Wider than what is left of a line: between its characters.
    for (const QString& g : Graphemes(piece)) {
      if (lineW_ + Advance(g) > width_ && HasWord()) NewLine();
      Append(g);
    }
  }
  static std::vector<QString> Graphemes(const QString& s) {
    std::vector<QString> out;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, s);
    int from = 0;
    while (finder.toNextBoundary() > 0) {
      const int at = finder.position();
      if (at > from) out.push_back(s.mid(from, at - from));
      from = at;
    }
    if (from < s.size()) out.push_back(s.mid(from));
    return out;
  }
  // The pieces of a word between the places where a line may break; `anyWide`: also on either
  // side of every character as wide as a Chinese one, a closing mark's left side included.
  std::vector<QString> Pieces(const QString& s, bool anyWide) const {
    std::vector<QString> out;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, s);
    int from = 0;
    while (finder.toNextBoundary() > 0) {
      const int at = finder.position();
      if (!(finder.boundaryReasons() & QTextBoundaryFinder::BreakOpportunity) && at < s.size())
        continue;
      if (at > from) out.push_back(s.mid(from, at - from));
      from = at;
    }
    if (from < s.size()) out.push_back(s.mid(from));
    if (!anyWide) return out;
    std::vector<QString> split;
    for (const QString& piece : out) {
      QString part;
      bool lastWide = false;
      for (const QString& g : Graphemes(piece)) {
        const bool wide = measures_.Wide(g);
        if (!part.isEmpty() && (wide || lastWide)) {
          split.push_back(part);
          part.clear();
        }
        part += g;
        lastWide = wide;
      }
      if (!part.isEmpty()) split.push_back(part);
    }
    return split;
  }

  FontMeasures& measures_;
  const double width_;
  size_t shown_ = 0;
  std::vector<QString> lines_;
  QString line_;
  double lineW_ = 0;
};

CaptionLayout MakeLayout(const QString& text, const forms::Font& font, FontMeasures& measures,
                         forms::Alignment alignment, const QRect& box, bool wrap, bool cut) {
  CaptionLayout layout;
  layout.font = ToQFont(font);
  layout.em = PixelSize(font);
  layout.top = box.top();
  const int base = measures.Baseline();
  // A caption cut at its box: the lines that fit in it whole, and the first however low it is.
  const size_t shown = cut ? static_cast<size_t>(std::max(1, box.height() / layout.em))
                           : std::numeric_limits<size_t>::max();
  Wrapper wrapper(measures, std::max(1, box.width()));
  int y = box.top();
  for (const QString& paragraph : text.split(u'\n')) {
    if (layout.lines.size() >= shown) break;
    const std::vector<QString> lines = wrap ? wrapper.Wrap(paragraph, shown - layout.lines.size())
                                            : std::vector<QString>{paragraph};
    for (const QString& line : lines) {
      if (layout.lines.size() >= shown) break;
      const int w = static_cast<int>(std::ceil(measures.Advance(line)));
      int x = box.left();
      if (alignment == forms::Alignment::Right) x = box.left() + box.width() - w;
      if (alignment == forms::Alignment::Center) x = box.left() + (box.width() - w) / 2;
      layout.lines.push_back({line, QPoint(x, y + base), w, measures.Letters(line)});
      y += layout.em;
    }
  }
  layout.latin = measures.Latin();
  return layout;
}

// Captions laid out lately, by everything their layout depends on. A window repaints its
// unchanged captions again and again (the clock's line once a second paints what lies under it,
// and the rectangles of the auto-sized labels are asked for on every paint); each is laid out
// once while it is in use.
struct LayoutKey {
  QString text;
  forms::Font font;
  forms::Alignment alignment;
  QRect box;
  bool wrap;
  bool cut;
  bool operator==(const LayoutKey&) const = default;
};

struct LayoutKeyHash {
  size_t operator()(const LayoutKey& k) const {
    size_t h = qHash(k.text);
    const auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(std::hash<std::string>{}(k.font.name));
    mix(std::hash<double>{}(k.font.size));
    mix((k.font.bold ? 1u : 0u) | (k.font.italic ? 2u : 0u) | (k.font.underline ? 4u : 0u) |
        (k.font.strikethrough ? 8u : 0u) | (k.wrap ? 16u : 0u) | (k.cut ? 32u : 0u) |
        (static_cast<unsigned>(k.alignment) << 6));
    mix(static_cast<size_t>(k.font.charset));
    mix(qHash(k.box.x()) ^ (qHash(k.box.y()) << 1));
    mix(qHash(k.box.width()) ^ (qHash(k.box.height()) << 1));
    return h;
  }
};

// The designs use a handful of fonts; past this many (a program that makes fonts without end) a
// font's measures are taken anew for each layout.
constexpr size_t kMaxMeasuredFonts = 64;

struct LayoutCache {
  TwoGenerations<LayoutKey, CaptionLayout, LayoutKeyHash> layouts;
  std::vector<std::pair<forms::Font, std::unique_ptr<FontMeasures>>> fonts;
  bool clearAtExit = false;
};

LayoutCache& Layouts() {
  static LayoutCache cache;
  return cache;
}

// The measures of a font, kept while the application runs.
FontMeasures* MeasuresOf(LayoutCache& cache, const forms::Font& font) {
  for (auto& [f, measures] : cache.fonts)
    if (f == font) return measures.get();
  if (cache.fonts.size() >= kMaxMeasuredFonts) return nullptr;
  cache.fonts.emplace_back(font, std::make_unique<FontMeasures>(font));
  return cache.fonts.back().second.get();
}

}  // namespace

CaptionLayout LayOutCaption(const QString& text, const forms::Font& font,
                            forms::Alignment alignment, const QRect& box, bool wrap, bool cut) {
  if (!QCoreApplication::instance()) {
    FontMeasures measures(font);
    return MakeLayout(text, font, measures, alignment, box, wrap, cut);
  }
  LayoutCache& cache = Layouts();
  const CaptionLayout& layout = cache.layouts.Get({text, font, alignment, box, wrap, cut}, [&] {
    if (FontMeasures* measures = MeasuresOf(cache, font))
      return MakeLayout(text, font, *measures, alignment, box, wrap, cut);
    FontMeasures once(font);
    return MakeLayout(text, font, once, alignment, box, wrap, cut);
  });
  // The layouts and measures hold fonts, which go with the application.
  if (!cache.clearAtExit) {
    cache.clearAtExit = true;
    qAddPostRoutine([] {
      Layouts().layouts.Clear();
      Layouts().fonts.clear();
      Layouts().clearAtExit = false;
    });
  }
  return layout;
}

QRect CaptionLayout::Bounds() const {
  QRect r;
  for (size_t i = 0; i < lines.size(); ++i)
    r = r.united(QRect(lines[i].baseline.x(), top + static_cast<int>(i) * em,
                       std::max(1, lines[i].width), em));
  return r;
}

void DrawCaption(QPainter& p, const CaptionLayout& layout, const QColor& pen) {
  p.save();
  p.setFont(layout.font);
  p.setPen(pen);
  for (const CaptionLine& line : layout.lines) {
    if (line.text.isEmpty()) continue;
    if (line.letters.empty()) {
      p.drawText(line.baseline, line.text);
      continue;
    }
    // The Song face draws the line with blanks for its Latin characters, so that its underline
    // and strikeout run under them too; the Latin face draws them into their cells.
    QString rest = line.text;
    for (const CaptionLetter& letter : line.letters) rest[letter.index] = u' ';
    p.drawText(line.baseline, rest);
    p.setFont(layout.latin->font);
    for (const CaptionLetter& letter : line.letters)
      p.drawText(line.baseline + QPoint(letter.x, -layout.latin->lift),
                 QString(line.text[letter.index]));
    p.setFont(layout.font);
  }
  p.restore();
}

}  // namespace orvenda::qtview
