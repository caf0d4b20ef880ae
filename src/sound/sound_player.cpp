// OrvendaSound.so: the player behind the module's table. WAV files are played through a
// QSoundEffect without waiting (a new sound replaces the one playing) and the beep is a
// generated sine tone through a QAudioSink. Where no audio output exists both stay silent;
// nothing is ever reported.
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>

#include "sound/sound_module.h"

// Each player owns a lazily created sound effect, plus a sink, a buffer and the sample bytes that
// are rebuilt for every beep. The buffer reads toneBytes in place, so the bytes must stay
// unchanged while the sink plays.
struct OrvendaSoundPlayer {
  std::unique_ptr<QSoundEffect> effect;
  std::unique_ptr<QAudioSink> sink;
  std::unique_ptr<QBuffer> tone;
  QByteArray toneBytes;

  // The body runs before the members are destroyed, and members are destroyed in reverse order, so
  // toneBytes would go first. Stopping and resetting the sink and the buffer here makes both of
  // them go before the bytes they read.
  ~OrvendaSoundPlayer() {
    if (sink) sink->stop();
    sink.reset();
    tone.reset();
    effect.reset();
  }
};

namespace {

// The outputs are listed again on each call, so an output that appears later is found on the next
// play or beep.
bool HaveOutput() { return !QMediaDevices::audioOutputs().isEmpty(); }

// Writes one sample of -1..1 in the format's sample type.
void PutSample(QByteArray& out, double v, QAudioFormat::SampleFormat format) {
  // UInt8 is centred on 128, so -1 gives 1 and 1 gives 255. Int16 and any other format fall to the
  // 16-bit default. Each value is appended in the machine's byte order.
  switch (format) {
    case QAudioFormat::UInt8: {
      const uint8_t s = static_cast<uint8_t>(std::lround(128 + v * 127));
      out.append(reinterpret_cast<const char*>(&s), 1);
      break;
    }
    case QAudioFormat::Int32: {
      const int32_t s = static_cast<int32_t>(std::lround(v * 2147483647.0));
      out.append(reinterpret_cast<const char*>(&s), 4);
      break;
    }
    case QAudioFormat::Float: {
      const float s = static_cast<float>(v);
      out.append(reinterpret_cast<const char*>(&s), 4);
      break;
    }
    default: {
      const int16_t s = static_cast<int16_t>(std::lround(v * 32767));
      out.append(reinterpret_cast<const char*>(&s), 2);
      break;
    }
  }
}

QByteArray Samples(int frequencyHz, int durationMs, const QAudioFormat& format) {
  const int rate = format.sampleRate();
  const int channels = std::max(1, format.channelCount());
  // The product is taken in 64 bits so that a long duration cannot overflow. For example, 44100 Hz
  // for 200 ms gives 8820 frames.
  const int frames = static_cast<int>(int64_t{rate} * durationMs / 1000);
  // At 44100 Hz the fade is 220 frames. A 2 ms tone has only 88 frames, so its fade is capped at
  // 44 and the two ramps meet in the middle.
  const int fade = std::min(frames / 2, rate / 200);  // 5 ms
  QByteArray out;
  // bytesPerSample is held to at least 1 so that an unknown format still reserves space.
  out.reserve(frames * channels * std::max(1, format.bytesPerSample()));
  for (int i = 0; i < frames; ++i) {
    double gain = 0.5;
    // The gain rises linearly from 0 at frame 0, so the tone starts without a click.
    if (fade > 0 && i < fade) gain *= static_cast<double>(i) / fade;
    // Over the last fade frames the gain falls to 1/fade of its level at the final frame.
    if (fade > 0 && frames - i < fade) gain *= static_cast<double>(frames - i) / fade;
    // The phase is computed from i on every frame rather than accumulated, so rounding errors do
    // not build up over long tones.
    const double v = gain * std::sin(2 * std::numbers::pi * frequencyHz * i / rate);
    // Every channel of a frame gets the same sample.
    for (int c = 0; c < channels; ++c) PutSample(out, v, format.sampleFormat());
  }
  return out;
}

void Play(OrvendaSoundPlayer& p, const char* nativePath) {
  if (!HaveOutput()) return;
  // The effect is created on the first play and then reused.
  if (!p.effect) p.effect = std::make_unique<QSoundEffect>();
  p.effect->stop();
  const QUrl url = QUrl::fromLocalFile(QString::fromUtf8(nativePath));
  // The source is set only when the path changes, so replaying the same file does not reload it.
  if (p.effect->source() != url) p.effect->setSource(url);
  p.effect->play();  // a sound still loading plays once loaded
}

void Beep(OrvendaSoundPlayer& p, int frequencyHz, int durationMs) {
  // A frequency or duration of zero or below, or no output at all, returns without sound.
  if (frequencyHz <= 0 || durationMs <= 0 || !HaveOutput()) return;
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return;
  QAudioFormat format;
  format.setSampleRate(44100);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  // The code asks for 44100 Hz mono Int16 and otherwise takes whatever the device prefers.
  if (!device.isFormatSupported(format)) format = device.preferredFormat();
  // A tone at or above half the sample rate cannot be represented and stays silent; for example,
  // 22050 Hz at 44100 Hz is refused. The doubling is done in 64 bits.
  if (int64_t{frequencyHz} * 2 >= format.sampleRate()) return;
  // The old sink stops and is destroyed before its buffer and bytes are replaced, because it reads
  // from them.
  if (p.sink) p.sink->stop();
  p.sink.reset();
  p.tone.reset();
  p.toneBytes = Samples(frequencyHz, durationMs, format);
  p.tone = std::make_unique<QBuffer>(&p.toneBytes);
  p.tone->open(QIODevice::ReadOnly);
  p.sink = std::make_unique<QAudioSink>(device, format);
  // start returns at once; the sink pulls the samples from the buffer as it plays.
  p.sink->start(p.tone.get());
}

// The table's functions: nothing thrown leaves the module.
OrvendaSoundPlayer* CreatePlayer() noexcept {
  // Without an application object the function returns null. A failed allocation is caught and
  // also returns null.
  if (!QCoreApplication::instance()) return nullptr;
  try {
    return new OrvendaSoundPlayer;
  } catch (...) {
    return nullptr;
  }
}

// Deleting null does nothing.
void DestroyPlayer(OrvendaSoundPlayer* player) noexcept { delete player; }

// Any exception is swallowed here. Letting it escape a noexcept function would end the program.
void PlayFile(OrvendaSoundPlayer* player, const char* nativePath) noexcept {
  if (!player || !nativePath) return;
  try {
    Play(*player, nativePath);
  } catch (...) {
  }
}

void PlayTone(OrvendaSoundPlayer* player, int frequencyHz, int durationMs) noexcept {
  if (!player) return;
  try {
    Beep(*player, frequencyHz, durationMs);
  } catch (...) {
  }
}

// The initialisers follow the field order of OrvendaSoundTable. The version and size let a loader
// reject a table built differently.
constexpr OrvendaSoundTable kTable{ORVENDA_SOUND_VERSION,
                                   sizeof(OrvendaSoundTable),
                                   CreatePlayer,
                                   DestroyPlayer,
                                   PlayFile,
                                   PlayTone};

}  // namespace

// The symbol is given default visibility so it can be found by name. It returns the address of a
// constant table that lasts as long as the module is loaded.
extern "C" __attribute__((visibility("default"))) const OrvendaSoundTable* OrvendaSoundEntry(void) {
  return &kTable;
}
