// The program's sounds, synthesised: 16-bit PCM mono WAVE at 22050 Hz, each normalised to a
// peak well below full scale so nothing clips.
#include <QFile>
#include <cmath>
#include <vector>

#include "art/gen/common.h"

namespace artgen {
namespace {

constexpr int kRate = 22050;
using Samples = std::vector<double>;

Samples Silence(double seconds) { return Samples(static_cast<std::size_t>(seconds * kRate), 0.0); }

// A card's snap: a burst of noise through a one-pole low-pass, decaying fast.
void Snap(Samples& s, double at, double length, double cutoff, double gain, Rng& rng) {
  const double a = std::exp(-2 * M_PI * cutoff / kRate);
  double lp = 0, lp2 = 0;
  const int start = static_cast<int>(at * kRate), n = static_cast<int>(length * kRate);
  for (int i = 0; i < n && start + i < static_cast<int>(s.size()); ++i) {
    const double t = static_cast<double>(i) / n;
    const double env = std::exp(-t * 7) * std::min(1.0, i / 30.0);
    const double white = rng.Range(-1, 1);
    lp = (1 - a) * white + a * lp;
    lp2 = (1 - a) * lp + a * lp2;
    s[static_cast<std::size_t>(start + i)] += gain * env * (lp - 0.5 * lp2);
  }
}

// A soft bell: a few partials with their own decays.
void Bell(Samples& s, double at, double freq, double length, double gain) {
  const int start = static_cast<int>(at * kRate), n = static_cast<int>(length * kRate);
  const double partials[4][3] = {{1, 1, 3}, {2, 0.45, 5}, {3, 0.2, 7}, {4.2, 0.08, 10}};
  for (int i = 0; i < n && start + i < static_cast<int>(s.size()); ++i) {
    const double t = static_cast<double>(i) / kRate;
    double v = 0;
    for (const auto& p : partials) v += p[1] * std::exp(-t * p[2]) * std::sin(2 * M_PI * freq * p[0] * t);
    s[static_cast<std::size_t>(start + i)] += gain * v * std::min(1.0, i / 60.0);
  }
}

// A pitch glide with a smooth envelope.
void Glide(Samples& s, double at, double f0, double f1, double length, double gain) {
  const int start = static_cast<int>(at * kRate), n = static_cast<int>(length * kRate);
  double phase = 0;
  for (int i = 0; i < n && start + i < static_cast<int>(s.size()); ++i) {
    const double t = static_cast<double>(i) / n;
    const double f = f0 * std::pow(f1 / f0, t);
    phase += 2 * M_PI * f / kRate;
    const double env = std::sin(M_PI * t);
    s[static_cast<std::size_t>(start + i)] += gain * env * env * (std::sin(phase) + 0.2 * std::sin(2 * phase));
  }
}

// FNV-1a of the name: a seed that is the same in every run (qHash is seeded per process).
std::uint64_t Seed(const QString& name) {
  std::uint64_t h = 1469598103934665603ull;
  for (QChar c : name) h = (h ^ c.unicode()) * 1099511628211ull;
  return h;
}

Samples Make(const QString& name) {
  Rng rng(Seed(name));
  if (name == "START") {  // a riffle shuffle and a squared-up deck
    Samples s = Silence(0.62);
    for (int i = 0; i < 26; ++i) Snap(s, 0.01 + i * 0.016 + rng.Range(0, 0.004), 0.02, 3000, 0.5 + 0.3 * rng.Unit(), rng);
    Snap(s, 0.5, 0.1, 900, 1.4, rng);
    return s;
  }
  if (name == "CARDDOWN") {
    Samples s = Silence(0.09);
    Snap(s, 0.0, 0.08, 1400, 1.0, rng);
    return s;
  }
  if (name == "CARDUP") {
    Samples s = Silence(0.07);
    Snap(s, 0.0, 0.06, 3200, 1.0, rng);
    return s;
  }
  if (name == "AUTOPLAY") {  // a swish landing with a tap
    Samples s = Silence(0.16);
    Snap(s, 0.0, 0.1, 5000, 0.4, rng);
    Snap(s, 0.09, 0.06, 1600, 1.0, rng);
    return s;
  }
  if (name == "UNDO") {
    Samples s = Silence(0.14);
    Glide(s, 0.0, 880, 520, 0.13, 0.6);
    Snap(s, 0.0, 0.04, 2500, 0.4, rng);
    return s;
  }
  if (name == "WIN") {  // a rising arpeggio, C E G C
    Samples s = Silence(1.5);
    const double notes[4] = {523.25, 659.25, 783.99, 1046.5};
    for (int i = 0; i < 4; ++i) Bell(s, i * 0.13, notes[i], 1.5 - i * 0.13, i == 3 ? 0.9 : 0.6);
    return s;
  }
  if (name == "SEL") {
    Samples s = Silence(0.05);
    Glide(s, 0.0, 1200, 1500, 0.04, 0.5);
    return s;
  }
  // STOCK: a card turned over.
  Samples s = Silence(0.1);
  Snap(s, 0.0, 0.05, 4000, 0.6, rng);
  Snap(s, 0.04, 0.05, 1800, 0.9, rng);
  return s;
}

void Put16(QByteArray& b, int v) {
  b.append(static_cast<char>(v & 0xff));
  b.append(static_cast<char>((v >> 8) & 0xff));
}
void Put32(QByteArray& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xff));
}

}  // namespace

int RunSounds(const QString& outDir) {
  for (const QString name : {"START", "CARDDOWN", "CARDUP", "AUTOPLAY", "UNDO", "WIN", "SEL", "STOCK"}) {
    Samples s = Make(name);
    double peak = 0;
    for (double v : s) peak = std::max(peak, std::fabs(v));
    if (peak <= 0) Fail("sound " + name, "it is silent");
    const double k = 0.7 / peak;
    // A short fade at both ends so no sound starts or stops with a click.
    const std::size_t ramp = std::min<std::size_t>(s.size() / 4, 64);
    QByteArray pcm;
    for (std::size_t i = 0; i < s.size(); ++i) {
      double g = 1;
      if (i < ramp) g = static_cast<double>(i) / ramp;
      if (s.size() - 1 - i < ramp) g = static_cast<double>(s.size() - 1 - i) / ramp;
      Put16(pcm, static_cast<int>(std::lround(s[i] * k * g * 32767)));
    }
    QByteArray wav("RIFF");
    Put32(wav, static_cast<std::uint32_t>(36 + pcm.size()));
    wav.append("WAVEfmt ");
    Put32(wav, 16);
    Put16(wav, 1);                // PCM
    Put16(wav, 1);                // mono
    Put32(wav, kRate);
    Put32(wav, kRate * 2);        // bytes per second
    Put16(wav, 2);                // block align
    Put16(wav, 16);               // bits per sample
    wav.append("data");
    Put32(wav, static_cast<std::uint32_t>(pcm.size()));
    wav.append(pcm);
    QFile f(outDir + "/" + name + ".wav");
    if (!f.open(QIODevice::WriteOnly) || f.write(wav) != wav.size()) Fail("sound " + name, "cannot write " + f.fileName());
  }
  return 0;
}

}  // namespace artgen
