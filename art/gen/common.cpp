/*
 * Helpers shared by the art generators: a seeded random source, periodic noise and cell noise that
 * wrap at the tile edges, colour and easing helpers, fonts loaded from files, suit outlines, and
 * writers that end the process on any failure. The font functions read family names that LoadFonts
 * stores in file-level globals, so LoadFonts must run before TextFont or SymbolFont. PeriodicNoise
 * and PeriodicCells take their values from Rng, and Fbm stacks several PeriodicNoise octaves.
 * SaveBoth draws a picture at scales 1 and 2 onto transparent images and hands each one to
 * SaveRaw.
 */
#include "art/gen/common.h"

#include <QFile>
#include <QFontDatabase>
#include <QImageWriter>
#include <QTransform>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace artgen {

namespace {
// Family names set only by LoadFonts and read by TextFont and SymbolFont.
QString gTahoma, gTahomaBold, gSymbol;

// Smoothstep 3t² − 2t³, for example t = 0.5 gives 0.5; its zero slope at 0 and 1 hides the lattice
// lines in the noise.
double Fade(double t) { return t * t * (3.0 - 2.0 * t); }
// True modulo for negative indices, for example Wrap(-1, 8) = 7, which C++'s % alone would give as
// -1.
int Wrap(int i, int n) { return ((i % n) + n) % n; }
}  // namespace

PeriodicNoise::PeriodicNoise(std::uint64_t seed, int nx, int ny) : nx_(nx), ny_(ny) {
  Rng rng(seed);
  // One value in [0, 1) per lattice point, stored row-major at j * nx + i.
  grid_.resize(static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny));
  for (double& g : grid_) g = rng.Unit();
}

double PeriodicNoise::At(double u, double v) const {
  // Both corner indices wrap, so the last cell blends back into column 0. For example, nx = 4 and
  // u = 0.9 give x = 3.6, x0 = 3 and x1 = 0.
  const double x = u * nx_, y = v * ny_;
  const double fx = std::floor(x), fy = std::floor(y);
  const int x0 = Wrap(static_cast<int>(fx), nx_), y0 = Wrap(static_cast<int>(fy), ny_);
  const int x1 = Wrap(x0 + 1, nx_), y1 = Wrap(y0 + 1, ny_);
  const double tx = Fade(x - fx), ty = Fade(y - fy);
  auto g = [&](int i, int j) { return grid_[static_cast<std::size_t>(j * nx_ + i)]; };
  // Bilinear blend of the four corners, with faded rather than linear weights.
  const double a = g(x0, y0) + (g(x1, y0) - g(x0, y0)) * tx;
  const double b = g(x0, y1) + (g(x1, y1) - g(x0, y1)) * tx;
  return a + (b - a) * ty;
}

Fbm::Fbm(std::uint64_t seed, int nx, int ny, int octaves, double gain) : gain_(gain) {
  // Octave o uses a lattice of nx << o by ny << o, so each octave has twice the frequency and
  // still a whole number of cells, which keeps it seamless. Seed * 31 + o gives every octave its
  // own grid.
  for (int o = 0; o < octaves; ++o) octaves_.emplace_back(seed * 31 + static_cast<std::uint64_t>(o), nx << o, ny << o);
}

double Fbm::At(double u, double v) const {
  // Weighted average: dividing by the summed amplitudes keeps the result near [0, 1]. With gain
  // 0.5 and three octaves the weights are 1, 0.5 and 0.25, and norm is 1.75.
  double sum = 0, amp = 1, norm = 0;
  for (const PeriodicNoise& n : octaves_) {
    sum += amp * n.At(u, v);
    norm += amp;
    amp *= gain_;
  }
  return sum / norm;
}

PeriodicCells::PeriodicCells(std::uint64_t seed, int n, double aspect) : aspect_(aspect) {
  Rng rng(seed);
  // Points are uniform in the unit square; Points() exposes them in this order, which matches the
  // ids that At reports.
  for (int i = 0; i < n; ++i) pts_.emplace_back(rng.Unit(), rng.Unit());
}

CellSample PeriodicCells::At(double u, double v) const {
  // Both distances start far above any reachable value, so the first point always becomes the
  // nearest.
  CellSample s{1e9, 1e9, 0};
  for (int i = 0; i < static_cast<int>(pts_.size()); ++i) {
    double dx = std::fabs(u - pts_[static_cast<std::size_t>(i)].x());
    double dy = std::fabs(v - pts_[static_cast<std::size_t>(i)].y());
    // Distance on a torus takes the shorter of the direct and the wrapped gap, for example 0.9
    // becomes 0.1. The vertical gap is scaled by aspect for tiles that are not square.
    dx = std::min(dx, 1.0 - dx);
    dy = std::min(dy, 1.0 - dy) * aspect_;
    const double d = std::sqrt(dx * dx + dy * dy);
    // Keeps the two smallest distances: a new nearest point pushes the old nearest down to f2, and
    // id is the index of the nearest point.
    if (d < s.f1) {
      s.f2 = s.f1;
      s.f1 = d;
      s.id = i;
    } else if (d < s.f2) {
      s.f2 = d;
    }
  }
  return s;
}

QColor Mix(const QColor& a, const QColor& b, double t) {
  // Per-channel linear blend, alpha included, with t clamped to [0, 1]; t = 0.5 gives the midpoint
  // of each channel.
  t = std::clamp(t, 0.0, 1.0);
  return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                          static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                          static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                          static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

double Smooth(double e0, double e1, double x) {
  // Smoothstep between the edges: x at or below e0 gives 0, at or above e1 gives 1.
  const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

void LoadFonts(const QString& tahomaFile, const QString& tahomaBoldFile, const QString& symbolFile) {
  // Registers each file with the application font database and keeps its first family name; an
  // unreadable file or one without a family ends the program.
  auto load = [](const QString& file) {
    const int id = QFontDatabase::addApplicationFont(file);
    if (id < 0) Fail(file, "the font file cannot be loaded");
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) Fail(file, "the font file names no family");
    return families.first();
  };
  gTahoma = load(tahomaFile);
  gTahomaBold = load(tahomaBoldFile);
  gSymbol = load(symbolFile);
}

QFont TextFont(double pixelSize, bool bold) {
  QFont f(bold ? gTahomaBold : gTahoma);
  // The pixel size is rounded with a floor of 1. No hinting lets glyph outlines scale exactly
  // between the 1x and 2x pictures.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

QFont SymbolFont(double pixelSize) {
  QFont f(gSymbol);
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

QPainterPath SuitPath(int suit) {
  QPainterPath p;
  switch (suit) {
    // Outlines sit in a unit box with y pointing down, so the heart's point is at y = 0.5, the
    // bottom.
    case 0: {  // heart
      p.moveTo(0, 0.5);
      p.cubicTo(-0.15, 0.3, -0.55, 0.05, -0.55, -0.2);
      p.cubicTo(-0.55, -0.42, -0.4, -0.5, -0.27, -0.5);
      p.cubicTo(-0.12, -0.5, -0.03, -0.4, 0, -0.3);
      p.cubicTo(0.03, -0.4, 0.12, -0.5, 0.27, -0.5);
      p.cubicTo(0.4, -0.5, 0.55, -0.42, 0.55, -0.2);
      p.cubicTo(0.55, 0.05, 0.15, 0.3, 0, 0.5);
      break;
    }
    case 1: {  // spade
      p.moveTo(0, -0.5);
      p.cubicTo(0.15, -0.28, 0.55, -0.05, 0.55, 0.18);
      p.cubicTo(0.55, 0.36, 0.4, 0.43, 0.28, 0.43);
      p.cubicTo(0.17, 0.43, 0.08, 0.36, 0.04, 0.28);
      p.cubicTo(0.05, 0.38, 0.1, 0.45, 0.2, 0.5);
      p.lineTo(-0.2, 0.5);
      p.cubicTo(-0.1, 0.45, -0.05, 0.38, -0.04, 0.28);
      p.cubicTo(-0.08, 0.36, -0.17, 0.43, -0.28, 0.43);
      p.cubicTo(-0.4, 0.43, -0.55, 0.36, -0.55, 0.18);
      p.cubicTo(-0.55, -0.05, -0.15, -0.28, 0, -0.5);
      break;
    }
    case 2: {  // diamond
      p.moveTo(0, -0.5);
      p.quadTo(0.18, -0.22, 0.4, 0);
      p.quadTo(0.18, 0.22, 0, 0.5);
      p.quadTo(-0.18, 0.22, -0.4, 0);
      p.quadTo(-0.18, -0.22, 0, -0.5);
      break;
    }
    default: {  // club
      // Three lobes and a rectangle joining them, united with the stem; the winding fill and
      // simplified() turn the overlaps into one solid outline.
      p.addEllipse(QPointF(0, -0.25), 0.22, 0.22);
      p.addEllipse(QPointF(-0.26, 0.1), 0.22, 0.22);
      p.addEllipse(QPointF(0.26, 0.1), 0.22, 0.22);
      QPainterPath stem;
      stem.moveTo(-0.05, 0.05);
      stem.lineTo(0.05, 0.05);
      stem.cubicTo(0.06, 0.3, 0.1, 0.42, 0.2, 0.5);
      stem.lineTo(-0.2, 0.5);
      stem.cubicTo(-0.1, 0.42, -0.06, 0.3, -0.05, 0.05);
      p.addRect(QRectF(-0.1, -0.15, 0.2, 0.3));
      p = p.united(stem);
      p.setFillRule(Qt::WindingFill);
      break;
    }
  }
  return p.simplified();
}

bool SuitIsRed(int suit) { return suit == 0 || suit == 2; }

void Fail(const QString& what, const QString& why) {
  std::fprintf(stderr, "art generator: %s: %s\n", qPrintable(what), qPrintable(why));
  std::exit(1);
}

void SavePng(const QImage& image, const QString& path, const QString& what) {
  if (image.isNull()) Fail(what, "nothing was drawn");
  QImageWriter writer(path, "png");
  writer.setQuality(0);  // smallest file: PNG is lossless, quality only sets the compression effort
  if (!writer.write(image)) Fail(what, "cannot write " + path + ": " + writer.errorString());
}

void SaveRaw(const QImage& image, const QString& path, const QString& what) {
  if (image.isNull()) Fail(what, "nothing was drawn");
  // Premultiplied ARGB when the picture has alpha, otherwise RGB32 with alpha bytes of 0xff.
  // Pictures from SaveBoth are ARGB32_Premultiplied, so they always get the DMRGBA01 header.
  const QImage img = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  QByteArray out(image.hasAlphaChannel() ? "DMRGBA01" : "DMRGBX01");
  // Width and then height, 4 bytes each, low byte first; a width of 71 is written as 47 00 00 00.
  for (quint32 v : {static_cast<quint32>(img.width()), static_cast<quint32>(img.height())})
    for (int i = 0; i < 4; ++i) out.append(static_cast<char>((v >> (8 * i)) & 0xff));
  for (int y = 0; y < img.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x)
      for (int i = 0; i < 4; ++i) out.append(static_cast<char>((line[x] >> (8 * i)) & 0xff));
  }
  QFile f(path);
  // A file that cannot be opened, or a short write, ends the program.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(out) != out.size()) Fail(what, "cannot write " + path);
}

void SaveBoth(const QString& dir, const QString& stem, int w, int h, const Drawer& draw,
              const QString& what) {
  for (int scale : {1, 2}) {
    QImage img(w * scale, h * scale, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    draw(img, scale);
    SaveRaw(img, dir + "/" + stem + (scale == 2 ? "@2x" : "") + ".rgba", what + (scale == 2 ? " (2x)" : ""));
  }
}

}  // namespace artgen
