#pragma once
// Shared pieces of the art generators: a seeded generator, periodic noise for seamless tiles,
// fonts loaded from their files, and the writers that stop the build with the picture's name.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace artgen {

// SplitMix64: small, fast and identical on every machine.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
  std::uint64_t Next() {
    std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
  double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
  int Int(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

 private:
  std::uint64_t s_;
};

// Value noise on a lattice of nx x ny cells that wraps at both edges, so a tile built from it
// joins its neighbours without a seam. Coordinates u, v run over [0, 1).
class PeriodicNoise {
 public:
  PeriodicNoise(std::uint64_t seed, int nx, int ny);
  double At(double u, double v) const;  // in [0, 1]
 private:
  int nx_, ny_;
  std::vector<double> grid_;
};

// Fractal sum of periodic octaves, base lattice nx x ny, each octave doubling it.
class Fbm {
 public:
  Fbm(std::uint64_t seed, int nx, int ny, int octaves, double gain = 0.5);
  double At(double u, double v) const;  // about [0, 1]
 private:
  std::vector<PeriodicNoise> octaves_;
  double gain_;
};

// Cell noise (distance to the nearest and second nearest of n scattered points) over a torus.
struct CellSample {
  double f1, f2;
  int id;
};
class PeriodicCells {
 public:
  PeriodicCells(std::uint64_t seed, int n, double aspect);
  CellSample At(double u, double v) const;
  const std::vector<QPointF>& Points() const { return pts_; }

 private:
  std::vector<QPointF> pts_;
  double aspect_;
};

QColor Mix(const QColor& a, const QColor& b, double t);
double Smooth(double e0, double e1, double x);

// Fonts come from files so that the same inputs give the same pixels on every machine.
void LoadFonts(const QString& tahomaFile, const QString& tahomaBoldFile, const QString& symbolFile);
QFont TextFont(double pixelSize, bool bold = false);
QFont SymbolFont(double pixelSize);

// Suit shapes, 0 Hearts, 1 Spades, 2 Diamonds, 3 Clubs, centred on (0, 0) with height 1.
QPainterPath SuitPath(int suit);
bool SuitIsRed(int suit);

// Writes a PNG, or stops the program naming the picture.
void SavePng(const QImage& image, const QString& path, const QString& what);
// Writes a picture ready to use: "DMRGBA01" ("DMRGBX01" for an opaque one), width and height
// (32-bit little-endian), then the rows of premultiplied ARGB32 pixels (alpha 255 when opaque). The program copies it out of its resources without
// decoding, which keeps start-up fast. Stops the program naming the picture on failure.
void SaveRaw(const QImage& image, const QString& path, const QString& what);
[[noreturn]] void Fail(const QString& what, const QString& why);

// A picture made at 1x and 2x from one drawing routine working in 1x pixel units.
using Drawer = std::function<void(QImage& target, double scale)>;
void SaveBoth(const QString& dir, const QString& stem, int w, int h, const Drawer& draw,
              const QString& what);

int RunFaces(const QString& svgFile, const QString& outDir);
int RunBacks(const QString& outDir);
int RunTiles(const QString& outDir);
int RunHolders(const QString& outDir);
int RunSounds(const QString& outDir);
int RunIcons(const QString& outDir);

}  // namespace artgen
