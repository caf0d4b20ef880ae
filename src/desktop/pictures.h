// Picture files: JPEG, GIF, ICO, CUR (and BMP, PNG) read whole and recognised by their headers.
#pragma once

#include <stdexcept>
#include <string>

#include "forms/types.h"

namespace orvenda::desktop {

// A picture's bytes recognised by their header, with its size in pixels; nullptr when the bytes
// are no picture of a known kind.
forms::PictureRef RecognisePicture(std::string path, std::vector<uint8_t> bytes);

// Loads a picture file; nullptr when it is missing, unreadable or not a picture.
forms::PictureRef ReadPictureFile(const std::string& pathText);

// A picture that could not be loaded: the handler that asked for it stops, nothing changed.
struct PictureLoadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Desktop;
// Loads a picture through the desktop, throwing PictureLoadError when it fails.
forms::PictureRef LoadPicture(Desktop& desktop, const std::string& pathText);

}  // namespace orvenda::desktop
