#include "qtview/sound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <cmath>
#include <cstring>
#include <numbers>

#include "desktop/programfolder.h"
#include "qtview/look.h"

namespace orvenda::qtview {

namespace {

bool HaveOutput() { return !QMediaDevices::audioOutputs().isEmpty(); }

// Writes one sample of -1..1 in the format's sample type.
void PutSample(QByteArray& out, double v, QAudioFormat::SampleFormat format) {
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
  const int frames = static_cast<int>(int64_t{rate} * durationMs / 1000);
  const int fade = std::min(frames / 2, rate / 200);  // 5 ms
  QByteArray out;
  out.reserve(frames * channels * std::max(1, format.bytesPerSample()));
  for (int i = 0; i < frames; ++i) {
    double gain = 0.5;
    if (fade > 0 && i < fade) gain *= static_cast<double>(i) / fade;
    if (fade > 0 && frames - i < fade) gain *= static_cast<double>(frames - i) / fade;
    const double v = gain * std::sin(2 * std::numbers::pi * frequencyHz * i / rate);
    for (int c = 0; c < channels; ++c) PutSample(out, v, format.sampleFormat());
  }
  return out;
}

}  // namespace

QtSound::QtSound() = default;

QtSound::~QtSound() {
  if (sink_) sink_->stop();
  sink_.reset();
  tone_.reset();
  effect_.reset();
}

void QtSound::Play(const std::string& pathText) {
  if (!desktop::FileExists(pathText) || !HaveOutput()) return;
  if (!effect_) effect_ = std::make_unique<QSoundEffect>();
  effect_->stop();
  const QUrl url = QUrl::fromLocalFile(Q(desktop::NativePath(pathText).string()));
  if (effect_->source() != url) effect_->setSource(url);
  effect_->play();  // a sound still loading plays once loaded
}

void QtSound::Beep(int frequencyHz, int durationMs) {
  if (frequencyHz <= 0 || durationMs <= 0 || !HaveOutput()) return;
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return;
  QAudioFormat format;
  format.setSampleRate(44100);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  if (!device.isFormatSupported(format)) format = device.preferredFormat();
  if (frequencyHz * 2 >= format.sampleRate()) return;
  if (sink_) sink_->stop();
  sink_.reset();
  tone_.reset();
  toneBytes_ = Samples(frequencyHz, durationMs, format);
  tone_ = std::make_unique<QBuffer>(&toneBytes_);
  tone_->open(QIODevice::ReadOnly);
  sink_ = std::make_unique<QAudioSink>(device, format);
  sink_->start(tone_.get());
}

}  // namespace orvenda::qtview
