// Picture files: JPEG, GIF, ICO, CUR (and BMP, PNG) read whole and recognised by their headers.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "forms/program.h"
#include "forms/types.h"

namespace orvenda::desktop {

// The widest and highest picture taken, in pixels: what JPEG and GIF can hold at most. A header
// that claims more (BMP and PNG headers can) is no picture this program shows, and its size would
// overflow the arithmetic of the windows that take a picture's size.
inline constexpr int kMaxPictureSide = 65535;

// A picture's bytes recognised by their header, with its size in pixels; nullptr when the bytes
// are no picture of a known kind or claim a size of 0 or beyond kMaxPictureSide.
// `file` is the file the bytes were read from, as it was then.
forms::PictureRef RecognisePicture(std::string path, std::vector<uint8_t> bytes,
                                   forms::FileStamp file = {});

// The largest picture file read; a bigger one is refused like a file that is no picture.
inline constexpr uintmax_t kMaxPictureBytes = uintmax_t{64} << 20;

// Loads a picture file; nullptr when it is missing, unreadable, not a regular file (a folder, a
// device, a FIFO), larger than kMaxPictureBytes or not a picture.
forms::PictureRef ReadPictureFile(const std::string& pathText);

// Whether the file a picture was read from is still the file it was then: the same file, not
// written since (its size and change time as they were).
bool PictureFileUnchanged(const forms::Picture& picture);

// A picture that could not be loaded: the handler that asked for it stops, nothing changed.
struct PictureLoadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Loads a picture for the program (shared, see forms::Program::LoadPicture), throwing
// PictureLoadError when it fails.
forms::PictureRef LoadPicture(forms::Program& program, const std::string& pathText);

// Loads a picture that the program's own settings name below the program folder (backgrounds
// and skins: "\bg\flower\01.jpg"), shared as LoadPicture; nullptr when the name leads out of
// the folder (see StaysBelowFolder) or the file loads no picture.
forms::PictureRef LoadFolderPicture(forms::Program& program, std::string_view backslashName);

}  // namespace orvenda::desktop
