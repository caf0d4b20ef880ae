// Sound on the real desktop: WAV files played without waiting (a new sound replaces the one
// playing) and the beep as a generated sine tone. Where no audio output exists both stay
// silent; nothing is ever reported.
#pragma once

#include <QByteArray>
#include <memory>
#include <string>

#include "desktop/services.h"

class QSoundEffect;
class QAudioSink;
class QBuffer;

namespace orvenda::qtview {

class QtSound : public desktop::Sound {
 public:
  QtSound();
  ~QtSound() override;
  void Play(const std::string& pathText) override;
  void Beep(int frequencyHz, int durationMs) override;

 private:
  std::unique_ptr<QSoundEffect> effect_;
  std::unique_ptr<QAudioSink> sink_;
  std::unique_ptr<QBuffer> tone_;
  QByteArray toneBytes_;
};

}  // namespace orvenda::qtview
