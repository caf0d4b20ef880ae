#include "sounds.h"

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "rng.h"

namespace assetgen {

namespace {

constexpr int kRate = 44100;
constexpr double kTwoPi = 6.28318530717958647692;

using Samples = std::vector<double>;

Samples Silence(double seconds) { return Samples(static_cast<size_t>(seconds * kRate), 0.0); }

// A struck bell-like note: a few partials, a quick attack and an exponential decay.
void AddBell(Samples& out, double start, double freq, double amp, double decay,
             std::initializer_list<std::pair<double, double>> partials) {
  const size_t first = static_cast<size_t>(start * kRate);
  for (size_t i = first; i < out.size(); ++i) {
    const double t = static_cast<double>(i - first) / kRate;
    const double attack = std::min(1.0, t / 0.004);
    double v = 0;
    for (const auto& [ratio, level] : partials)
      v += level * std::sin(kTwoPi * freq * ratio * t) * std::exp(-t * ratio / decay);
    out[i] += amp * attack * v;
  }
}

// A burst of filtered noise with a ringing body, like a mechanical click.
void AddClick(Samples& out, double start, double amp, double decay, double body, double cutoff,
              Rng& rng) {
  const size_t first = static_cast<size_t>(start * kRate);
  const double a = std::exp(-kTwoPi * cutoff / kRate);
  double low = 0;
  for (size_t i = first; i < out.size(); ++i) {
    const double t = static_cast<double>(i - first) / kRate;
    const double env = std::exp(-t / decay);
    if (env < 1e-4) break;
    const double noise = rng.Range(-1.0, 1.0);
    low = a * low + (1 - a) * noise;
    const double high = noise - low;  // keep the crisp part of the noise
    out[i] += amp * env * (0.7 * high + 0.5 * std::sin(kTwoPi * body * t));
  }
}

void FadeOut(Samples& s, double seconds) {
  const size_t n = std::min(s.size(), static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < n; ++i) s[s.size() - n + i] *= 1.0 - static_cast<double>(i) / n;
}

// Scales the sound to the given peak and writes a mono 16-bit PCM WAV file.
void WriteWav(const QString& path, Samples samples, double peak) {
  double max = 0;
  for (double v : samples) max = std::max(max, std::abs(v));
  const double gain = max > 0 ? peak / max : 0;
  QByteArray data;
  data.reserve(static_cast<qsizetype>(samples.size()) * 2);
  for (double v : samples) {
    const auto s = static_cast<std::int16_t>(std::lround(std::clamp(v * gain, -1.0, 1.0) * 32767));
    data.append(static_cast<char>(s & 0xFF));
    data.append(static_cast<char>((s >> 8) & 0xFF));
  }
  QByteArray out;
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  auto u16 = [&](std::uint16_t v) {
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>(v >> 8));
  };
  out.append("RIFF");
  u32(static_cast<std::uint32_t>(36 + data.size()));
  out.append("WAVE");
  out.append("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  out.append("data");
  u32(static_cast<std::uint32_t>(data.size()));
  out.append(data);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(out) != out.size())
    throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace

void WriteSounds(const QString& outDir) {
  // Start.wav: the click of every button, a short bright two-note "ting".
  Samples start = Silence(0.32);
  AddBell(start, 0.0, 1318.5, 1.0, 0.07, {{1, 1.0}, {2, 0.25}, {3, 0.08}});
  AddBell(start, 0.05, 1975.5, 0.7, 0.08, {{1, 1.0}, {2, 0.2}});
  FadeOut(start, 0.03);
  WriteWav(outDir + "/Start.wav", start, 0.5);

  // CAMERA.wav: a shutter opening and closing.
  Rng rng(601);
  Samples camera = Silence(0.3);
  AddClick(camera, 0.0, 1.0, 0.012, 2400, 1800, rng);
  AddClick(camera, 0.075, 0.8, 0.02, 900, 900, rng);
  AddClick(camera, 0.1, 0.25, 0.03, 600, 500, rng);
  FadeOut(camera, 0.05);
  WriteWav(outDir + "/CAMERA.wav", camera, 0.6);

  // timein.wav: a reminder is due, a soft two-tone "ding-dong".
  Samples chime = Silence(1.4);
  AddBell(chime, 0.0, 783.99, 1.0, 0.5, {{1, 1.0}, {2, 0.3}, {3, 0.08}, {4.2, 0.03}});
  AddBell(chime, 0.42, 659.25, 1.0, 0.6, {{1, 1.0}, {2, 0.3}, {3, 0.08}, {4.2, 0.03}});
  FadeOut(chime, 0.15);
  WriteWav(outDir + "/timein.wav", chime, 0.45);
}

}  // namespace assetgen
