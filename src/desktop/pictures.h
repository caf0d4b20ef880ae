// Picture files: JPEG, GIF, ICO, CUR (and BMP, PNG) read whole and recognised by their headers.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "forms/types.h"

namespace orvenda::desktop {

// The widest and highest picture taken, in pixels: what JPEG and GIF can hold at most. A header
// that claims more (BMP and PNG headers can) is no picture this program shows, and its size would
// overflow the arithmetic of the windows that take a picture's size.
inline constexpr int kMaxPictureSide = 65535;

// A picture's bytes recognised by their header, with its size in pixels; nullptr when the bytes
// are no picture of a known kind or claim a size of 0 or beyond kMaxPictureSide.
forms::PictureRef RecognisePicture(std::string path, std::vector<uint8_t> bytes);

// The largest picture file read; a bigger one is refused like a file that is no picture.
inline constexpr uintmax_t kMaxPictureBytes = uintmax_t{64} << 20;

// Loads a picture file; nullptr when it is missing, unreadable, not a regular file (a folder, a
// device, a FIFO), larger than kMaxPictureBytes or not a picture.
forms::PictureRef ReadPictureFile(const std::string& pathText);

// A picture that could not be loaded: the handler that asked for it stops, nothing changed.
struct PictureLoadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Desktop;
// Loads a picture through the desktop, throwing PictureLoadError when it fails.
forms::PictureRef LoadPicture(Desktop& desktop, const std::string& pathText);

// Loads a picture that the program's own settings name below the program folder (backgrounds
// and skins: "\bg\flower\01.jpg"); nullptr when the name leads out of the folder (see
// StaysBelowFolder) or the file loads no picture.
forms::PictureRef LoadFolderPicture(Desktop& desktop, std::string_view backslashName);

}  // namespace orvenda::desktop
