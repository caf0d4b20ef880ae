// Window rules that the three programs share: a window held at its fixed size, and the
// companions' refusal to run without the main program.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "desktop/services.h"
#include "forms/form.h"

namespace orvenda::common {

// The main window's caption, by which the companion programs recognise a running main program.
inline constexpr const char* kMainWindowCaption = "Orvenda v1.23";

// A window's fixed outer size in twips, and what its keeper remembers between resizes.
struct FixedSize {
  forms::Twips width = 0, height = 0;
  // The size the window last had before it was given its fixed size back. When the window
  // system answers with that same size again it has refused the fixed size: the window then
  // keeps the size it was given, so that the two never ask each other back and forth.
  std::optional<std::pair<forms::Twips, forms::Twips>> correctedFrom;
  bool keeping = false;  // inside the keeper: the resizes its own setters cause change nothing
};

// Run by a window's resize handler: unless the window is minimised, its height and then its
// width are set to the fixed values.
void KeepFixedSize(forms::Form& window, FixedSize& size);

// Looks for the main program's window (our own programs' windows only, hidden ones too). When
// there is none, shows an information box with the text and title and ends the program.
void RequireMainWindow(desktop::Desktop& desktop, forms::Program& program, const std::string& text,
                       const std::string& title);

}  // namespace orvenda::common
