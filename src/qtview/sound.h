// Sound on the real desktop: WAV files played without waiting (a new sound replaces the one
// playing) and the beep as a generated tone. The audio stack lives in the OrvendaSound.so
// module of the program folder, loaded (once, never unloaded) by the first sound that has to
// play; an idle program never maps it. Where the module cannot be loaded, or no audio output
// exists, sound stays silent; nothing is ever reported.
#pragma once

#include <filesystem>
#include <string>

#include "desktop/services.h"
#include "sound/sound_module.h"

namespace orvenda::qtview {

class QtSound : public desktop::Sound {
 public:
  // moduleFolder: the absolute folder that holds OrvendaSound.so; empty for the folder of the
  // running executable. A relative folder is never searched: sound stays silent.
  explicit QtSound(std::filesystem::path moduleFolder = {});
  ~QtSound() override;
  QtSound(const QtSound&) = delete;
  QtSound& operator=(const QtSound&) = delete;

  void Play(const std::string& pathText) override;
  void Beep(int frequencyHz, int durationMs) override;

 private:
  // The module's player, loaded on the first call; nullptr for the rest of the run when the
  // module could not be loaded or made no player.
  OrvendaSoundPlayer* Player();

  std::filesystem::path moduleFolder_;
  bool tried_ = false;
  const OrvendaSoundTable* table_ = nullptr;
  OrvendaSoundPlayer* player_ = nullptr;
};

}  // namespace orvenda::qtview
