#include "qtview/look.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontInfo>
#include <QKeyEvent>
#include <QPalette>
#include <QStringList>
#include <QStyleFactory>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "qtview/pictures.h"

namespace orvenda::qtview {

std::string S(const QString& s) {
  const QByteArray bytes = s.toUtf8();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

QColor ToQColor(forms::Color c) {
  const forms::Color rgb = forms::ResolveColor(c);
  return QColor(forms::Red(rgb), forms::Green(rgb), forms::Blue(rgb));
}

QRect PxRect(double left, double top, double width, double height) {
  const int x1 = Px(left), y1 = Px(top);
  const int x2 = Px(left + std::max(0.0, width)), y2 = Px(top + std::max(0.0, height));
  return QRect(x1, y1, x2 - x1, y2 - y1);
}

QRect ControlRect(const forms::Control& c) {
  const auto& p = c.Peek();
  return PxRect(p.left, p.top, p.width, p.height);
}

QString CaptionText(const std::string& caption) {
  std::string out;
  out.reserve(caption.size());
  for (size_t i = 0; i < caption.size(); ++i) {
    const char c = caption[i];
    if (c == '\r' || c == '\n') {
      if (i + 1 < caption.size() && (caption[i + 1] == '\r' || caption[i + 1] == '\n') &&
          caption[i + 1] != c)
        ++i;
      out += '\n';
    } else {
      out += c;
    }
  }
  return Q(out);
}

QString TooltipText(const std::string& tip) {
  QString text = CaptionText(tip);
  while (text.endsWith('\n')) text.chop(1);
  return text;
}

// ---------------------------------------------------------------- fonts

namespace {
// 宋体 is a Song (Ming) face whose blanks and Latin letters are half as wide as a Chinese
// character, with a line as high as its size; the designs align texts with blanks on those
// widths. AR PL UMing keeps both, and carries hand-tuned bitmaps for the small sizes.
const QStringList kSongFamilies = {"AR PL UMing CN",          "AR PL SungtiL GB",
                                   "WenQuanYi Zen Hei Sharp", "WenQuanYi Zen Hei",
                                   "Noto Sans CJK SC",        "Droid Sans Fallback"};
const QStringList kHeiFamilies = {"WenQuanYi Zen Hei", "WenQuanYi Micro Hei", "Noto Sans CJK SC",
                                  "Droid Sans Fallback"};
const QStringList kYuanFamilies = {"WenQuanYi Micro Hei", "WenQuanYi Zen Hei", "Noto Sans CJK SC",
                                   "Droid Sans Fallback"};
// The Latin face: hand-tuned hints keep its strokes whole pixels at small sizes, drawn sharp or
// smooth, and its "l", "1" and "I", "0" and "O" differ (the "0" has a dot). Its characters are
// six tenths of an em wide: drawn about a sixth smaller than the Song font, they fit half a
// Chinese character.
const char* const kLatinFamily = "DejaVu Sans Mono";
// The Song face's bitmaps span these sizes in pixels; drawn from them, its characters keep a
// blank row inside their line, so lines one size apart never touch.
constexpr int kSongBitmapMin = 11, kSongBitmapMax = 16;

bool IsSongName(const QString& name) {
  for (const char* song : {"宋体", "新宋体", "SimSun", "NSimSun"})
    if (name.compare(QString::fromUtf8(song), Qt::CaseInsensitive) == 0) return true;
  return false;
}
}  // namespace

void InstallFontSubstitutions() {
  for (const char* name : {"宋体", "新宋体", "SimSun", "NSimSun"})
    QFont::insertSubstitutions(QString::fromUtf8(name), kSongFamilies);
  for (const char* name : {"黑体", "SimHei"})
    QFont::insertSubstitutions(QString::fromUtf8(name), kHeiFamilies);
  for (const char* name : {"幼圆", "YouYuan"})
    QFont::insertSubstitutions(QString::fromUtf8(name), kYuanFamilies);
}

int PixelSize(const forms::Font& f) {
  return std::max(1, static_cast<int>(std::lround(f.size * 96.0 / 72.0)));
}

namespace {

QFont MakeFont(const forms::Font& f) {
  QFont q;
  // The design's name, the installed fonts it stands for, then a CJK family so that Chinese
  // text always has glyphs.
  const QString name = Q(f.name);
  QStringList families{name};
  for (const QString& family : QFont::substitutes(name) + kSongFamilies)
    if (!families.contains(family)) families << family;
  q.setFamilies(families);
  const int px = PixelSize(f);
  q.setPixelSize(px);
  q.setBold(f.bold);
  q.setItalic(f.italic);
  q.setUnderline(f.underline);
  q.setStrikeOut(f.strikethrough);
  if (IsSongName(name) && px >= kSongBitmapMin && px <= kSongBitmapMax)
    q.setStyleStrategy(QFont::NoAntialias);
  return q;
}

// The fonts made so far, one per look of the model. A font made anew would look its faces up in
// the font database again on its first use; a copy of one made before finds them at once. The
// designs use a handful of looks; past this many (a program that makes looks without end) the
// fonts are simply made anew.
constexpr size_t kMaxKeptFonts = 64;

struct KeptFonts {
  std::vector<std::pair<forms::Font, QFont>> fonts;
  bool clearAtExit = false;
};

KeptFonts& Kept() {
  static KeptFonts kept;
  return kept;
}

}  // namespace

QFont ToQFont(const forms::Font& f) {
  KeptFonts& kept = Kept();
  for (const auto& [font, q] : kept.fonts)
    if (font == f) return q;
  QFont q = MakeFont(f);
  if (kept.fonts.size() < kMaxKeptFonts && QCoreApplication::instance()) {
    kept.fonts.emplace_back(f, q);
    // The fonts go with the application, which holds their faces.
    if (!kept.clearAtExit) {
      kept.clearAtExit = true;
      qAddPostRoutine([] {
        Kept().fonts.clear();
        Kept().clearAtExit = false;
      });
    }
  }
  return q;
}

std::optional<QFont> LatinFaceFor(const forms::Font& f, int pixelSize) {
  if (!IsSongName(Q(f.name))) return std::nullopt;
  // The Song face's line carries the underline and strikeout.
  QFont q = ToQFont(f);
  q.setFamilies({QString::fromLatin1(kLatinFamily)});
  q.setUnderline(false);
  q.setStrikeOut(false);
  q.setPixelSize(std::max(1, pixelSize));
  q.setStyleStrategy(pixelSize <= kSongBitmapMax ? QFont::NoAntialias : QFont::PreferDefault);
  if (QFontInfo(q).family() != QString::fromLatin1(kLatinFamily)) return std::nullopt;
  return q;
}

void InstallClassicLook() {
  if (QStyle* style = QStyleFactory::create("Windows")) QApplication::setStyle(style);
  namespace sc = forms::syscolor;
  QPalette pal;
  const auto set = [&](QPalette::ColorRole role, forms::Color c) {
    pal.setColor(QPalette::All, role, ToQColor(c));
  };
  set(QPalette::Window, sc::ButtonFace);
  set(QPalette::WindowText, sc::WindowText);
  set(QPalette::Base, sc::WindowBackground);
  set(QPalette::AlternateBase, sc::ButtonFace);
  set(QPalette::Text, sc::WindowText);
  set(QPalette::Button, sc::ButtonFace);
  set(QPalette::ButtonText, sc::ButtonText);
  set(QPalette::Light, sc::ButtonHighlight);
  set(QPalette::Midlight, sc::Light3D);
  set(QPalette::Mid, sc::ButtonShadow);
  set(QPalette::Dark, sc::ButtonShadow);
  set(QPalette::Shadow, sc::DarkShadow3D);
  set(QPalette::Highlight, sc::Highlight);
  set(QPalette::HighlightedText, sc::HighlightText);
  set(QPalette::ToolTipBase, sc::InfoBackground);
  set(QPalette::ToolTipText, sc::InfoText);
  pal.setColor(QPalette::Disabled, QPalette::WindowText, ToQColor(sc::GrayText));
  pal.setColor(QPalette::Disabled, QPalette::Text, ToQColor(sc::GrayText));
  pal.setColor(QPalette::Disabled, QPalette::ButtonText, ToQColor(sc::GrayText));
  QApplication::setPalette(pal);
  QApplication::setFont(ToQFont(forms::Font{}));
}

// ---------------------------------------------------------------- keys and buttons

int VbKeyCode(const QKeyEvent& e) {
  const int key = e.key();
  const bool keypad = e.modifiers() & Qt::KeypadModifier;
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return keypad ? 96 + (key - Qt::Key_0) : key;
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace:
      return forms::vbKeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return forms::vbKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return forms::vbKeyReturn;
    case Qt::Key_Shift:
      return 16;
    case Qt::Key_Control:
      return 17;
    case Qt::Key_Alt:
      return 18;
    case Qt::Key_Pause:
      return 19;
    case Qt::Key_CapsLock:
      return 20;
    case Qt::Key_Escape:
      return forms::vbKeyEscape;
    case Qt::Key_Space:
      return forms::vbKeySpace;
    case Qt::Key_PageUp:
      return 33;
    case Qt::Key_PageDown:
      return 34;
    case Qt::Key_End:
      return 35;
    case Qt::Key_Home:
      return 36;
    case Qt::Key_Left:
      return forms::vbKeyLeft;
    case Qt::Key_Up:
      return forms::vbKeyUp;
    case Qt::Key_Right:
      return forms::vbKeyRight;
    case Qt::Key_Down:
      return forms::vbKeyDown;
    case Qt::Key_Print:
      return 44;
    case Qt::Key_Insert:
      return 45;
    case Qt::Key_Delete:
      return forms::vbKeyDelete;
    case Qt::Key_Meta:
      return 91;
    case Qt::Key_NumLock:
      return 144;
    case Qt::Key_ScrollLock:
      return 145;
    case Qt::Key_Asterisk:
      return keypad ? 106 : 56;
    case Qt::Key_Plus:
      return keypad ? 107 : 187;
    case Qt::Key_Minus:
      return keypad ? 109 : 189;
    case Qt::Key_Period:
      return keypad ? 110 : 190;
    case Qt::Key_Slash:
      return keypad ? 111 : 191;
    case Qt::Key_Semicolon:
    case Qt::Key_Colon:
      return 186;
    case Qt::Key_Equal:
      return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less:
      return 188;
    case Qt::Key_Underscore:
      return 189;
    case Qt::Key_Greater:
      return 190;
    case Qt::Key_Question:
      return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde:
      return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft:
      return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar:
      return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight:
      return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl:
      return 222;
    default:
      return 0;
  }
}

int VbShift(Qt::KeyboardModifiers m) {
  return ((m & Qt::ShiftModifier) ? forms::vbShiftMask : 0) |
         ((m & Qt::ControlModifier) ? forms::vbCtrlMask : 0) |
         ((m & Qt::AltModifier) ? forms::vbAltMask : 0);
}

int VbButton(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton:
      return forms::vbLeftButton;
    case Qt::RightButton:
      return forms::vbRightButton;
    case Qt::MiddleButton:
      return forms::vbMiddleButton;
    default:
      return 0;
  }
}

int VbButtons(Qt::MouseButtons b) {
  return ((b & Qt::LeftButton) ? forms::vbLeftButton : 0) |
         ((b & Qt::RightButton) ? forms::vbRightButton : 0) |
         ((b & Qt::MiddleButton) ? forms::vbMiddleButton : 0);
}

// ---------------------------------------------------------------- pointers

std::optional<QCursor> PointerCursor(forms::MousePointer pointer, const forms::PictureRef& icon) {
  switch (pointer) {
    case forms::MousePointer::Default:
      return std::nullopt;
    case forms::MousePointer::Arrow:
      return QCursor(Qt::ArrowCursor);
    case forms::MousePointer::Cross:
      return QCursor(Qt::CrossCursor);
    case forms::MousePointer::IBeam:
      return QCursor(Qt::IBeamCursor);
    case forms::MousePointer::Hourglass:
      return QCursor(Qt::WaitCursor);
    case forms::MousePointer::Custom:
      return CursorOf(icon);
  }
  return std::nullopt;
}

int CodePointsToUnits(const QString& text, int codePoints) {
  int units = 0;
  for (int cp = 0; cp < codePoints && units < text.size(); ++cp)
    units += (text.at(units).isHighSurrogate() && units + 1 < text.size()) ? 2 : 1;
  return units;
}

int UnitsToCodePoints(const QString& text, int units) {
  int cps = 0;
  for (int i = 0; i < units && i < text.size(); ++cps)
    i += (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
  return cps;
}

}  // namespace orvenda::qtview
