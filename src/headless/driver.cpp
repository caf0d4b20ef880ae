/*
 * Drives a program's windows as a user would, without a display. A target is named "Form" or
 * "Form.Control": the name is resolved to the window and control, checked to be shown, visible
 * and, for input, enabled, and turned into a point in the window's coordinates. Mouse actions feed
 * that point to the window's Input methods; typed text becomes key downs and characters, while
 * focus, list choices and scrolling run through Program::Dispatch. Any target that cannot be
 * reached throws std::logic_error.
 */
#include "headless/driver.h"

#include <stdexcept>

namespace orvenda::headless {

namespace {
// Decodes UTF-8 into code points: "é" as 0xC3 0xA9 gives 0x03, then (0x03 << 6) | 0x29 = 0xE9. A
// sequence cut off by the end of the string keeps the bits read so far.
std::vector<char32_t> CodePoints(const std::string& s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    const size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t cp = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
    for (size_t k = 1; k < n && i + k < s.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}
}  // namespace

forms::Form& Driver::FormNamed(const std::string& name) const {
  // The window is the part before the first dot, or the whole name when there is none:
  // "Main.txtName" gives "Main".
  const std::string formName = name.substr(0, name.find('.'));
  forms::Form* f = program_->FindForm(formName);
  if (!f) throw std::logic_error("no window " + formName);
  return *f;
}

forms::Control& Driver::ControlNamed(const std::string& name) const {
  const auto dot = name.find('.');
  if (dot == std::string::npos) throw std::logic_error(name + " names no control");
  // Everything after the first dot is the control's name within that window.
  forms::Control* c = FormNamed(name).FindControl(name.substr(dot + 1));
  if (!c) throw std::logic_error("no control " + name);
  return *c;
}

Driver::Point Driver::PointOn(const std::string& name,
                              std::optional<std::pair<float, float>> at) const {
  // The window is resolved before the ended and shown checks, so an unknown name throws as no
  // window even after the program has ended.
  forms::Form& f = FormNamed(name);
  if (program_->Ended()) throw std::logic_error("the program has ended");
  if (!f.IsLoaded() || !f.Peek().visible) throw std::logic_error(f.Name() + " is not shown");
  if (name.find('.') == std::string::npos) {
    // A bare window name aims at (1, 1) unless a point is given.
    const float x = at ? at->first : 1;
    const float y = at ? at->second : 1;
    return {&f, x, y};
  }
  forms::Control& c = ControlNamed(name);
  if (!c.EffectivelyVisible()) throw std::logic_error(name + " is not visible");
  const auto& p = c.Peek();
  // For a control the point is its middle, or `at` measured from its top-left: AbsLeft 120 and
  // width 600 give x 420.
  const float x = c.AbsLeft() + (at ? at->first : p.width / 2);
  const float y = c.AbsTop() + (at ? at->second : p.height / 2);
  return {&f, x, y};
}

void Driver::MoveTo(const std::string& name, int button) {
  Point p = PointOn(name, std::nullopt);
  // `button` is passed as the buttons held while moving, 0 for none.
  p.form->InputMouseMove(button, 0, p.x, p.y);
}

void Driver::MoveTo(const std::string& name, float x, float y, int button) {
  Point p = PointOn(name, std::make_pair(x, y));
  p.form->InputMouseMove(button, 0, p.x, p.y);
}

void Driver::Press(const std::string& name, int button) {
  Point p = PointOn(name, std::nullopt);
  // Moves onto the target with no button held before pressing, so the pointer is there when the
  // press arrives.
  p.form->InputMouseMove(0, 0, p.x, p.y);
  p.form->InputMouseDown(button, 0, p.x, p.y);
}

void Driver::Release(const std::string& name, int button) {
  Point p = PointOn(name, std::nullopt);
  p.form->InputMouseUp(button, 0, p.x, p.y);
}

void Driver::Click(const std::string& name, int button) {
  Point p = PointOn(name, std::nullopt);
  p.form->InputMouseMove(0, 0, p.x, p.y);
  p.form->InputMouseDown(button, 0, p.x, p.y);
  p.form->InputMouseUp(button, 0, p.x, p.y);
}

void Driver::ClickAt(const std::string& name, float x, float y, int button) {
  Point p = PointOn(name, std::make_pair(x, y));
  p.form->InputMouseMove(0, 0, p.x, p.y);
  p.form->InputMouseDown(button, 0, p.x, p.y);
  p.form->InputMouseUp(button, 0, p.x, p.y);
}

void Driver::DoubleClick(const std::string& name) {
  Point p = PointOn(name, std::nullopt);
  p.form->InputMouseMove(0, 0, p.x, p.y);
  p.form->InputMouseDown(forms::vbLeftButton, 0, p.x, p.y);
  p.form->InputMouseUp(forms::vbLeftButton, 0, p.x, p.y);
  // The second press comes as InputDblClick, followed by its own release.
  p.form->InputDblClick(forms::vbLeftButton, 0, p.x, p.y);
  p.form->InputMouseUp(forms::vbLeftButton, 0, p.x, p.y);
}

forms::Control& Driver::Reachable(const std::string& name) const {
  // Run for its checks alone (window shown, control visible); the point is not used.
  PointOn(name, std::nullopt);
  forms::Control& c = ControlNamed(name);
  if (!c.EffectivelyEnabled()) throw std::logic_error(name + " is disabled");
  // The window itself must be enabled as well as the control.
  if (!c.Parent().Peek().enabled) throw std::logic_error(c.Parent().Name() + " is disabled");
  return c;
}

void Driver::Type(const std::string& name, const std::string& text) {
  forms::Control& c = Reachable(name);
  forms::Form& f = c.Parent();
  if (f.Focused() != &c) {
    // Focusing runs as its own dispatch, so the handlers it starts run as an event before any key.
    program_->Dispatch(name + ".focus", [&] { f.FocusTo(&c); });
  }
  for (char32_t ch : CodePoints(text)) {
    switch (ch) {
      case '\r':
        // A key down that returns true takes the place of the character; otherwise the character
        // follows.
        if (!f.InputKeyDown(forms::vbKeyReturn, 0)) f.InputChar(13);
        break;
      case '\t':
        // Tab goes as a key down only, never as a character.
        f.InputKeyDown(forms::vbKeyTab, 0);
        break;
      case '\b':
        if (!f.InputKeyDown(forms::vbKeyBack, 0)) f.InputChar(8);
        break;
      default: {
        int code = 0;
        // Letters send the key code of their capital, digits and space their own, and code points
        // from 0x80 send code 229; other ASCII punctuation sends no key down, only the character.
        if (ch >= 'a' && ch <= 'z')
          code = static_cast<int>(ch - 'a' + 'A');
        else if ((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == ' ')
          code = static_cast<int>(ch);
        else if (ch >= 0x80)
          code = 229;  // composed by the input method
        if (code == 0 || !f.InputKeyDown(code, 0)) f.InputChar(ch);
      }
    }
    // A handler may end the program; the rest of the text is then dropped.
    if (program_->Ended()) return;
  }
}

void Driver::Key(const std::string& name, int keyCode, int shift) {
  forms::Control& c = Reachable(name);
  forms::Form& f = c.Parent();
  if (f.Focused() != &c) program_->Dispatch(name + ".focus", [&] { f.FocusTo(&c); });
  // Only the key down is sent; no character follows.
  f.InputKeyDown(keyCode, shift);
}

void Driver::Choose(const std::string& name, int k) {
  forms::Control& c = Reachable(name);
  auto* list = dynamic_cast<forms::ListControl*>(&c);
  if (!list) throw std::logic_error(name + " is no list");
  // k counts entries from 0 and must be below the number of items.
  if (k < 0 || k >= static_cast<int>(list->PeekItems().size()))
    throw std::logic_error(name + " has no entry " + std::to_string(k));
  // Focus and choice run in one dispatch, so the focus change and the list's handlers come as one
  // event.
  program_->Dispatch(name + ".Click", [&] {
    c.Parent().FocusTo(&c);
    list->UserChoose(k);
  });
}

void Driver::Scroll(const std::string& name, int value) {
  forms::Control& c = Reachable(name);
  auto* bar = dynamic_cast<forms::HScrollBar*>(&c);
  // Only a horizontal bar is accepted; the value goes to UserScroll as given.
  if (!bar) throw std::logic_error(name + " is no scroll bar");
  program_->Dispatch(name + ".Change", [&] { bar->UserScroll(value); });
}

void Driver::CloseBox(const std::string& formName) {
  forms::Form& f = FormNamed(formName);
  if (!f.IsLoaded() || !f.Peek().visible) throw std::logic_error(formName + " is not shown");
  if (!f.Peek().controlBox) throw std::logic_error(formName + " has no close box");
  // Asks to close as the close box would, with vbFormControlMenu as the reason QueryUnload
  // receives.
  f.RequestClose(forms::vbFormControlMenu);
}

std::string Driver::ToolTipOver(const std::string& name) {
  Point p = PointOn(name, std::nullopt);
  p.form->InputMouseMove(0, 0, p.x, p.y);
  // The move's handlers may end the program or unload the window; then there is no tip.
  if (program_->Ended() || !p.form->IsLoaded()) return {};
  p.form->InputToolTipShowing();
  if (program_->Ended() || !p.form->IsLoaded() || !p.form->Peek().visible) return {};
  // The tip is that of the control under the point once InputToolTipShowing has run, and empty
  // when no control is there.
  const forms::Control* hit = p.form->HitTest(p.x, p.y);
  return hit ? hit->Peek().toolTip : std::string();
}

}  // namespace orvenda::headless
