// Drives a program on the virtual desktop as a user would: by control name ("Form1.Label7"),
// through the same hit-testing and enabling rules as real input. Acting on a window that is not
// shown is a fault of the test and throws.
#pragma once

#include <string>

#include "forms/control.h"
#include "forms/form.h"
#include "forms/program.h"

namespace orvenda::headless {

class Driver {
 public:
  explicit Driver(forms::Program& program) : program_(&program) {}

  // The control or window of a name "Form1.Label7" or "Form1"; throws when there is none.
  forms::Control& ControlNamed(const std::string& name) const;
  forms::Form& FormNamed(const std::string& name) const;

  // The pointer moves over the control (at its centre, or at an offset in twips within it).
  void MoveTo(const std::string& name, int button = 0);
  void MoveTo(const std::string& name, float x, float y, int button = 0);
  void Press(const std::string& name, int button = forms::vbLeftButton);
  void Release(const std::string& name, int button = forms::vbLeftButton);
  void Click(const std::string& name, int button = forms::vbLeftButton);
  void ClickAt(const std::string& name, float x, float y, int button = forms::vbLeftButton);
  void RightClick(const std::string& name) { Click(name, forms::vbRightButton); }
  void DoubleClick(const std::string& name);
  // Types text into the control, which takes the focus first; "\r" is Enter, "\t" Tab, "\b"
  // Backspace.
  void Type(const std::string& name, const std::string& text);
  void Key(const std::string& name, int keyCode, int shift = 0);
  // The user picks entry k of a drop-down list or list box.
  void Choose(const std::string& name, int k);
  // The user moves a scroll bar to a value.
  void Scroll(const std::string& name, int value);
  // The user's close box of a window.
  void CloseBox(const std::string& formName);
  // The pointer comes to rest over the control (at its centre) until its tooltip shows: the
  // pointer moves there, the window renews its tooltips (Form_ToolTipShowing), and the text of
  // the tooltip that shows is returned: the ToolTipText of the topmost control under the
  // pointer, which may lie over the named one. Empty when no tooltip shows.
  std::string ToolTipOver(const std::string& name);

 private:
  struct Point {
    forms::Form* form;
    float x, y;
  };
  Point PointOn(const std::string& name, std::optional<std::pair<float, float>> at) const;
  forms::Control& Reachable(const std::string& name) const;
  forms::Program* program_;
};

}  // namespace orvenda::headless
