/*
 * Measures what a repaint would cost between two moments of program time. Take records, for every
 * control of every form, its drawn-change serial, whether it is on screen, a text of its drawn
 * properties and its pixel rectangle. Compare looks again and counts the controls whose serial
 * moved. It splits them into those whose look or visibility changed and those that did not, and
 * sizes the old and new rectangles against the main window's client area. Each Compare keeps the
 * new looks as the next baseline.
 */
#include "repaint_probe.h"

#include <algorithm>
#include <sstream>

namespace orvenda::bench {

namespace {

using forms::ControlKind;

int Px(double twips) { return forms::TwipsToPixels(twips); }

void Put(std::ostringstream& out, const forms::Font& f) {
  out << f.name << '|' << f.size << '|' << f.bold << f.italic << f.underline << f.strikethrough
      << '|';
}

// The pixel rectangle of the windows' client area.
double ClientArea(const forms::Form& f) {
  const auto& look = f.Peek();
  // Window size less frame, in pixels, each side held to at least 1, so the product is never zero
  // and Compare's percentages never divide by zero.
  const double w = std::max(1, Px(look.width - f.FrameWidth()));
  const double h = std::max(1, Px(look.height - f.FrameHeight()));
  return w * h;
}

}  // namespace

PixelRect PixelRect::United(const PixelRect& o) const {
  // An empty side adds nothing, so Compare can start from a default PixelRect and unite into it.
  if (Empty()) return o;
  if (o.Empty()) return *this;
  return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
          std::max(bottom, o.bottom)};
}

// Example: (0,0,10,10) and (5,5,15,15) give strips 0–5, 5–10, 10–15 with covered heights 10, 15,
// 10, so 50 + 75 + 50 = 175, the 25 shared pixels counted once.
int64_t UnionArea(const std::vector<PixelRect>& rects) {
  // Few rectangles: sweep the distinct x intervals and merge the y intervals in each.
  std::vector<int> xs;
  for (const PixelRect& r : rects) {
    if (r.Empty()) continue;
    xs.push_back(r.left);
    xs.push_back(r.right);
  }
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  int64_t area = 0;
  for (size_t i = 0; i + 1 < xs.size(); ++i) {
    std::vector<std::pair<int, int>> spans;
    for (const PixelRect& r : rects)
      if (!r.Empty() && r.left <= xs[i] && r.right >= xs[i + 1])
        spans.emplace_back(r.top, r.bottom);
    std::sort(spans.begin(), spans.end());
    int64_t covered = 0;
    int from = 0, to = 0;
    bool open = false;
    for (const auto& [a, b] : spans) {
      // A span starting past the current run closes it; one that touches or overlaps extends it.
      if (!open || a > to) {
        if (open) covered += to - from;
        from = a;
        to = b;
        open = true;
      } else {
        to = std::max(to, b);
      }
    }
    if (open) covered += to - from;
    area += covered * (xs[i + 1] - xs[i]);
  }
  return area;
}

// Fields are separated by '|' so neighbouring values cannot run together; Compare treats any
// difference in this text as a visible change.
std::string DrawnLook(const forms::Control& c) {
  std::ostringstream out;
  const auto& p = c.Peek();
  out << c.EffectivelyVisible() << c.EffectivelyEnabled() << '|' << p.left << ',' << p.top << ','
      << p.width << ',' << p.height << '|' << p.foreColor << ',' << p.backColor << '|';
  Put(out, p.font);
  switch (c.Kind()) {
    case ControlKind::Label: {
      const auto& s = static_cast<const forms::Label&>(c).PeekLabel();
      out << s.caption << '|' << s.backStyle << s.borderStyle << static_cast<int>(s.appearance)
          << static_cast<int>(s.alignment) << s.autoSize << s.wordWrap;
      break;
    }
    case ControlKind::TextBox: {
      const auto& s = static_cast<const forms::TextBox&>(c).PeekText();
      out << s.text << '|' << s.passwordChar << '|' << s.selStart << ',' << s.selLength;
      break;
    }
    case ControlKind::ComboBox:
    case ControlKind::ListBox: {
      const auto& list = static_cast<const forms::ListControl&>(c);
      for (const std::string& item : list.PeekItems()) out << item << '\x1f';
      out << '|' << list.PeekListIndex();
      break;
    }
    case ControlKind::CheckBox: {
      const auto& b = static_cast<const forms::CheckBox&>(c);
      out << b.PeekCaption() << '|' << b.PeekValue();
      break;
    }
    case ControlKind::OptionButton: {
      const auto& b = static_cast<const forms::OptionButton&>(c);
      out << b.PeekCaption() << '|' << b.PeekValue();
      break;
    }
    case ControlKind::CommandButton: {
      const auto& b = static_cast<const forms::CommandButton&>(c);
      out << b.PeekCaption() << '|' << b.PeekDefault();
      break;
    }
    case ControlKind::HScrollBar: {
      const auto& s = static_cast<const forms::HScrollBar&>(c).PeekScroll();
      out << s.min << ',' << s.max << ',' << s.value;
      break;
    }
    case ControlKind::Frame: {
      const auto& f = static_cast<const forms::Frame&>(c);
      out << f.PeekCaption() << '|' << f.PeekBorderStyle();
      break;
    }
    case ControlKind::Image: {
      const auto& i = static_cast<const forms::Image&>(c);
      // The picture is compared by pointer: another picture object changes the text, the same
      // object changed in place does not.
      out << static_cast<const void*>(i.PeekPicture().get()) << '|' << i.PeekStretch()
          << i.PeekBorderStyle();
      break;
    }
    case ControlKind::Shape: {
      const auto& s = static_cast<const forms::Shape&>(c).PeekShape();
      out << static_cast<int>(s.shape) << ',' << s.borderColor << ',' << s.borderWidth << ','
          << s.fillStyle << ',' << s.fillColor << ',' << s.backStyle;
      break;
    }
    case ControlKind::Line: {
      const auto& s = static_cast<const forms::Line&>(c).PeekLine();
      out << s.x1 << ',' << s.y1 << ',' << s.x2 << ',' << s.y2 << ',' << s.borderColor << ','
          << s.borderWidth;
      break;
    }
    default:
      break;
  }
  return out.str();
}

PixelRect DrawnRect(const forms::Control& c) {
  const double dx = c.AbsLeft() - c.Peek().left;  // the containing frames' offset
  const double dy = c.AbsTop() - c.Peek().top;
  // A line's rectangle bounds its two end points, padded on every side by the border width (at
  // least 1) plus one pixel; border width 3 pads by 4.
  if (c.Kind() == ControlKind::Line) {
    const auto& s = static_cast<const forms::Line&>(c).PeekLine();
    const int w = std::max(1, s.borderWidth) + 1;
    return {Px(dx + std::min(s.x1, s.x2)) - w, Px(dy + std::min(s.y1, s.y2)) - w,
            Px(dx + std::max(s.x1, s.x2)) + w, Px(dy + std::max(s.y1, s.y2)) + w};
  }
  const auto& p = c.Peek();
  // Right and bottom are sums of separately rounded values.
  const int left = Px(c.AbsLeft()), top = Px(c.AbsTop());
  return {left, top, left + Px(p.width), top + Px(p.height)};
}

bool OnScreen(const forms::Form& f) {
  return f.IsLoaded() && f.Peek().visible && f.Peek().windowState != forms::WindowState::Minimized;
}

RepaintProbe::RepaintProbe(const forms::Program& program, const forms::Form& mainWindow)
    : program_(&program), mainArea_(ClientArea(mainWindow)) {
  // This first look is the baseline of the first Compare.
  Take();
}

RepaintProbe::Seen RepaintProbe::Look(const forms::Control& c) const {
  Seen s;
  s.serial = c.DrawnSerial();
  s.onScreen = OnScreen(c.Parent()) && c.IsVisual() && c.EffectivelyVisible();
  s.look = DrawnLook(c);
  s.rect = DrawnRect(c);
  return s;
}

void RepaintProbe::Take() {
  seen_.clear();
  for (const forms::Form* f : program_->Forms())
    for (const forms::Control* c : f->Controls()) seen_[c] = Look(*c);
}

RepaintProbe::Changes RepaintProbe::Compare() {
  Changes out;
  // Built afresh and moved into seen_ at the end, so vanished controls are forgotten and new ones
  // kept.
  std::map<const forms::Control*, Seen> next;
  double notifiedBoxes = 0;
  int64_t drawnArea = 0;
  for (const forms::Form* f : program_->Forms()) {
    PixelRect notifiedBox;
    std::vector<PixelRect> dirty;
    for (const forms::Control* c : f->Controls()) {
      // Stored before any skip, so unchanged controls also carry into the next baseline.
      const Seen& now = next[c] = Look(*c);
      const auto before = seen_.find(c);
      // A control not seen before compares against a default Seen (serial 0, off screen, empty
      // look), so any nonzero serial counts as a change.
      const Seen was = before != seen_.end() ? before->second : Seen{};
      if (now.serial == was.serial || !c->IsVisual()) continue;
      // Only the form matters here; a changed control that is hidden on a shown form is still
      // notified.
      if (!OnScreen(*f)) {
        ++out.unseen;
        continue;
      }
      ++out.notified;
      // Old place only if it was on screen, new place only if it is now, so a control that appears
      // dirties only its new rectangle.
      const PixelRect places =
          (was.onScreen ? was.rect : PixelRect{}).United(now.onScreen ? now.rect : PixelRect{});
      if (!c->IsWindowed()) notifiedBox = notifiedBox.United(places);
      // Drawn needs the control on screen at least once and a change of visibility or look;
      // otherwise it is listed as notified but undrawn.
      if ((was.onScreen || now.onScreen) &&
          (was.onScreen != now.onScreen || was.look != now.look)) {
        ++out.drawn;
        out.drawnNames.push_back(c->FullName());
        dirty.push_back(places);
      } else {
        out.undrawnNames.push_back(c->FullName());
      }
    }
    // Box and dirty area are per form and summed over forms, as each form has its own pixel
    // coordinates.
    if (!notifiedBox.Empty())
      notifiedBoxes += static_cast<double>(notifiedBox.right - notifiedBox.left) *
                       (notifiedBox.bottom - notifiedBox.top);
    drawnArea += UnionArea(dirty);
    // What a view that tests each control against the region draws.
    for (const forms::Control* c : f->ZOrderList()) {
      if (c->IsWindowed() || !c->IsVisual() || !c->EffectivelyVisible()) continue;
      const PixelRect r = DrawnRect(*c);
      if (std::any_of(dirty.begin(), dirty.end(),
                      [&](const PixelRect& d) { return d.Intersects(r); }))
        ++out.painted;
    }
  }
  // Divided by the main window's area taken at construction, so the figures can pass 100.
  out.notifiedBoxPercent = 100 * notifiedBoxes / mainArea_;
  out.drawnAreaPercent = 100 * static_cast<double>(drawnArea) / mainArea_;
  seen_ = std::move(next);
  return out;
}

}  // namespace orvenda::bench
