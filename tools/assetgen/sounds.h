// The three sounds: Start.wav (the click chime), CAMERA.wav (a shutter click) and timein.wav
// (the arrival chime of a reminder), synthesised as 16-bit PCM WAV files.
#pragma once

#include <QString>

namespace assetgen {

void WriteSounds(const QString& outDir);

}  // namespace assetgen
