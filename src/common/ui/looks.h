// Looks and sounds that the three programs share: the link label's two looks and the click sound
// played through a window's own sound player.
#pragma once

#include <string>

#include "forms/control.h"

namespace orvenda::common {

// The idle colours of link labels: blue for help links and topics, black for the editor's
// copy and clear links.
inline constexpr forms::Color kLinkBlue = 0xFF0000, kLinkBlack = 0x0;

// A label used as a link under the pointer: red and underlined.
void LinkHoverLook(forms::Label& link);
// The same label at rest: its idle colour, no underline.
void LinkIdleLook(forms::Label& link, forms::Color idle = kLinkBlue);

// Plays a WAV file of the program folder ("\\Start.wav") through a sound player: its file name
// becomes the folder followed by the name, then its command "sound". Nothing is waited for or
// checked.
void PlaySound(forms::SoundPlayer& player, const std::string& folderText, const std::string& file);

}  // namespace orvenda::common
