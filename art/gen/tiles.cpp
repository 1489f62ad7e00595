// Background tiles. Each is a function of (u, v) over [0, 1) built only from noise and patterns
// with whole periods, so the tile wraps without a seam at any sampling, 1x or 2x.
#include <QPainter>
#include <cmath>
#include <map>

#include "art/gen/common.h"

namespace artgen {
namespace {

// Colours are doubles from 0 to 1 per channel. They are not clamped until DrawTile quantises them,
// so sums may exceed 1.
struct Rgb {
  double r, g, b;
};
Rgb operator*(Rgb a, double k) { return {a.r * k, a.g * k, a.b * k}; }
Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
Rgb Lerp(Rgb a, Rgb b, double t) { return a * (1 - t) + b * t; }
// Turns 0-255 channel values into 0-1; for example C(255, 0, 0) is {1, 0, 0}.
Rgb C(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }
// Always in [0, 1), negatives included: Frac(-0.25) is 0.75.
double Frac(double x) { return x - std::floor(x); }
// The same integer triple seeds the same Rng, so a given brick, cell or plank gets the same value
// in every run.
std::uint64_t Hash(int a, int b, int c) {
  Rng r(static_cast<std::uint64_t>(a) * 73856093u ^ static_cast<std::uint64_t>(b) * 19349663u ^
        static_cast<std::uint64_t>(c) * 83492791u);
  return r.Next();
}
// Keeps the top 53 bits and multiplies by 2^-53, which gives a uniform value in [0, 1).
double HashUnit(int a, int b, int c) { return static_cast<double>(Hash(a, b, c) >> 11) * (1.0 / 9007199254740992.0); }

using Shader = std::function<Rgb(double u, double v)>;

struct TileSpec {
  int w, h;
};
// Logical size for each tile id; the map's key order is the order in which RunTiles makes them. Id
// 73 has no case of its own in TileShader and takes the default.
const std::map<int, TileSpec> kSizes = {
    {1, {128, 128}}, {2, {128, 128}}, {3, {128, 128}}, {4, {128, 128}}, {5, {128, 128}},
    {11, {96, 96}},  {12, {128, 128}}, {13, {128, 128}},
    {21, {80, 80}},  {22, {125, 125}}, {23, {80, 80}},  {24, {80, 80}},  {25, {80, 80}},
    {31, {128, 128}}, {32, {125, 125}}, {33, {128, 128}}, {34, {96, 96}},
    {41, {125, 129}}, {42, {100, 100}}, {43, {125, 125}},
    {51, {100, 100}}, {52, {100, 100}}, {53, {100, 100}}, {54, {100, 100}}, {55, {100, 100}},
    {61, {100, 140}}, {62, {180, 120}}, {63, {100, 140}}, {64, {100, 140}}, {65, {125, 125}},
    {71, {200, 109}}, {72, {96, 96}},  {73, {96, 96}},
};

// Bricks laid in `rows` courses of `perRow` bricks, every other course shifted by half a brick.
Shader Bricks(int id, int rows, int perRow, Rgb brick, Rgb mortar, double spread, double mortarPx, int size) {
  auto grain = std::make_shared<Fbm>(id, 8, 8, 4);
  auto fine = std::make_shared<Fbm>(id + 100, 32, 32, 2);
  return [=](double u, double v) {
    const double y = v * rows;
    const int row = static_cast<int>(std::floor(y));
    // Odd courses shift half a brick. The stagger lines up across v = 0 and v = 1 only when rows
    // is even, as in every call here.
    const double x = u * perRow + (row % 2 ? 0.5 : 0.0);
    // The modulo wraps column perRow back to 0, so the half brick that crosses u = 1 shares its
    // hash, and its tone, with the half at u = 0.
    const int col = static_cast<int>(std::floor(x)) % perRow;
    const double fx = Frac(x), fy = Frac(y);
    // Mortar width in units of one brick. For tile 1 that is 1.6 x 4 / 128 = 0.05 of a brick's
    // width.
    const double mx = mortarPx * perRow / size, my = mortarPx * rows / size;
    // edge is the distance to the nearest brick side, counted in mortar widths; the final blend
    // from mortar to brick runs from 0.6 to 1.4 of it.
    const double edge = std::min({fx / mx, (1 - fx) / mx, fy / my, (1 - fy) / my});
    // Each brick's tone varies by up to spread / 2 either way of 1; tile 1 gives about 0.86 to
    // 1.14.
    const double tone = 1 + spread * (HashUnit(id, row, col) - 0.5);
    Rgb b = brick * (tone * (0.82 + 0.3 * grain->At(u, v)) + 0.08 * (fine->At(u, v) - 0.5));
    // A little light from the top left, shade at the bottom right of each brick.
    b = b * (1 + 0.10 * Smooth(0.12, 0.0, fy) - 0.14 * Smooth(0.8, 1.0, fy) - 0.06 * Smooth(0.85, 1.0, fx));
    const Rgb m = mortar * (0.85 + 0.3 * fine->At(u * 2, v * 2));
    return Lerp(m, b, Smooth(0.6, 1.4, edge));
  };
}

Shader Marble(int id, Rgb base, Rgb vein, int kx, int ky, double warp) {
  auto n = std::make_shared<Fbm>(id, 4, 4, 5);
  auto cloud = std::make_shared<Fbm>(id + 7, 3, 3, 4);
  return [=](double u, double v) {
    // Integer kx and ky give whole stripes across the tile, so the wave wraps. The warp term bends
    // the stripes with noise.
    const double t = std::sin(2 * M_PI * (kx * u + ky * v) + warp * n->At(u, v));
    // Raising to the 6th power keeps only a thin band near t = 0. At |t| = 0.5 the vein weight is
    // already 1/64.
    const double line = std::pow(1 - std::fabs(t), 6);
    const Rgb ground = base * (0.9 + 0.16 * cloud->At(u, v));
    return Lerp(ground, vein, 0.85 * line);
  };
}

// flecks is the share of speck values that darken. With 0.05, values above 0.95 dim by up to 0.25,
// and 0 turns flecks off.
Shader Paper(int id, Rgb base, double flecks) {
  auto n = std::make_shared<Fbm>(id, 5, 5, 5, 0.6);
  auto fibre = std::make_shared<PeriodicNoise>(id + 3, 40, 6);
  auto speck = std::make_shared<PeriodicNoise>(id + 5, 60, 60);
  return [=](double u, double v) {
    double k = 0.95 + 0.07 * (n->At(u, v) - 0.5) + 0.04 * (fibre->At(u, v) - 0.5);
    const double s = speck->At(u, v);
    if (flecks > 0 && s > 1 - flecks) k -= 0.25 * Smooth(1 - flecks, 1, s);
    return base * k;
  };
}

// Each cell takes a tone from its id. e = f2 - f1 falls toward zero at a joint, so stones shade
// darker near the edge and turn to gap colour below about 0.003 to 0.014.
Shader Rocks(int id, int cells, Rgb light, Rgb dark, Rgb gap, double aspect) {
  auto c = std::make_shared<PeriodicCells>(id, cells, aspect);
  auto n = std::make_shared<Fbm>(id + 1, 6, 6, 4);
  return [=](double u, double v) {
    const CellSample s = c->At(u, v);
    const double tone = HashUnit(id, s.id, 1);
    Rgb stone = Lerp(dark, light, tone) * (0.82 + 0.3 * n->At(u, v));
    const double e = s.f2 - s.f1;
    stone = stone * (0.72 + 0.28 * Smooth(0.0, 0.06, e));  // rounded towards the joints
    return Lerp(gap, stone, Smooth(0.003, 0.014, e));
  };
}

Shader Granite(int id, Rgb base) {
  auto n = std::make_shared<Fbm>(id, 8, 8, 4);
  auto grain = std::make_shared<Fbm>(id + 9, 40, 40, 2);
  auto grain2 = std::make_shared<Fbm>(id + 11, 32, 32, 2);
  return [=](double u, double v) {
    Rgb g = base * (0.88 + 0.2 * n->At(u, v));
    const double a = grain->At(u, v), b = grain2->At(u, v);
    // Two fine grain fields are thresholded into dark specks and then light specks, which gives
    // the granite its salt and pepper.
    g = Lerp(g, C(70, 62, 64), 0.6 * Smooth(0.6, 0.75, a));
    g = Lerp(g, C(226, 214, 204), 0.5 * Smooth(0.62, 0.78, b));
    return g;
  };
}

Shader Slate(int id, Rgb base) {
  auto n = std::make_shared<Fbm>(id, 2, 12, 5);
  return [=](double u, double v) {
    // Six layer bands down the tile, bent by noise; the last tenth of each band lightens into a
    // ridge.
    const double layers = Frac(v * 6 + 0.6 * n->At(u, v));
    return base * (0.82 + 0.2 * n->At(u * 1, v) + 0.08 * Smooth(0.9, 1.0, layers));
  };
}

// The stars are placed once, when the shader is built, from a seed made from id, so every sample
// and both scales see the same sky.
Shader Stars(int id, int w, int h, Rgb sky, Rgb nebula, int count) {
  auto n = std::make_shared<Fbm>(id, 3, 3, 5);
  struct Star {
    double x, y, r, a;
  };
  auto stars = std::make_shared<std::vector<Star>>();
  Rng rng(static_cast<std::uint64_t>(id) * 977);
  for (int i = 0; i < count; ++i) {
    const double big = rng.Unit();
    // About 7% of stars, those with big > 0.93, get radius 1.3; the rest get 0.45 to 0.8.
    stars->push_back({rng.Unit(), rng.Unit(), big > 0.93 ? 1.3 : 0.45 + 0.35 * rng.Unit(), 0.4 + 0.6 * rng.Unit()});
  }
  return [=](double u, double v) {
    const double cl = n->At(u, v);
    Rgb c = Lerp(sky, nebula, Smooth(0.45, 0.8, cl) * 0.7);
    for (const Star& s : *stars) {
      double dx = std::fabs(u - s.x), dy = std::fabs(v - s.y);
      // The distance takes the shorter way round the tile, so a star near an edge also glows on
      // the opposite side. It is converted to logical pixels with w and h, which keeps stars round
      // on tiles that are not square.
      dx = std::min(dx, 1 - dx) * w;
      dy = std::min(dy, 1 - dy) * h;
      const double d2 = dx * dx + dy * dy;
      // Each star adds light only within 4 pixels (d2 < 16), and the glow sums, so a bright pixel
      // can exceed 1 before DrawTile clamps it.
      if (d2 < 16) c = c + C(255, 250, 235) * (s.a * std::exp(-d2 / (s.r * s.r)));
    }
    return c;
  };
}

Shader Felt(int id, Rgb base) {
  auto n = std::make_shared<Fbm>(id, 6, 6, 3);
  auto fine = std::make_shared<PeriodicNoise>(id + 2, 50, 50);
  auto fine2 = std::make_shared<PeriodicNoise>(id + 4, 100, 100);
  return [=](double u, double v) {
    return base * (0.94 + 0.06 * n->At(u, v) + 0.07 * (fine->At(u, v) - 0.5) + 0.07 * (fine2->At(u, v) - 0.5));
  };
}

Shader Leather(int id, Rgb base) {
  auto c = std::make_shared<PeriodicCells>(id, 90, 1.0);
  auto n = std::make_shared<Fbm>(id + 1, 4, 4, 4);
  return [=](double u, double v) {
    const CellSample s = c->At(u, v);
    // Creases lie where two cells nearly tie, and they darken the leather to as little as 0.78 of
    // base.
    const double crease = Smooth(0.0, 0.025, s.f2 - s.f1);
    return base * ((0.78 + 0.22 * crease) * (0.88 + 0.24 * n->At(u, v)));
  };
}

Shader Canvas(int id, Rgb base) {
  auto n = std::make_shared<PeriodicNoise>(id, 25, 25);
  return [=](double u, double v) {
    const double a = std::sin(2 * M_PI * 25 * u), b = std::sin(2 * M_PI * 25 * v);
    // 25 threads run each way. The sign of a * b marks the quarters where one thread lies on top
    // of the other, and each quarter's shade follows the thread on top.
    const bool over = (a * b) > 0;
    const double thread = over ? 0.5 + 0.5 * std::fabs(b) : 0.5 + 0.5 * std::fabs(a);
    return base * (0.86 + 0.14 * thread + 0.06 * (n->At(u, v) - 0.5));
  };
}

Shader Water(int id, int cells, Rgb deep, Rgb light, double aspect, double bright) {
  auto c = std::make_shared<PeriodicCells>(id, cells, aspect);
  auto n = std::make_shared<Fbm>(id + 1, 3, 3, 4);
  auto warpU = std::make_shared<Fbm>(id + 2, 2, 2, 3);
  auto warpV = std::make_shared<Fbm>(id + 3, 2, 2, 3);
  return [=](double u, double v) {
    // The domain warp moves samples by up to 0.02, and Frac keeps the warped point in [0, 1), as
    // the cell lookup expects.
    const double wu = Frac(u + 0.04 * (warpU->At(u, v) - 0.5));
    const double wv = Frac(v + 0.04 * (warpV->At(u, v) - 0.5));
    const CellSample s = c->At(wu, wv);
    // Light peaks along the cell borders, where f2 - f1 is near zero, and fades out by 0.05.
    const double caustic = std::pow(1 - Smooth(0.0, 0.05, s.f2 - s.f1), 2);
    const Rgb base = Lerp(deep, light, 0.35 * n->At(u, v));
    return Lerp(base, light, bright * caustic);
  };
}

Shader Wood(int id, Rgb lightC, Rgb darkC, int planks, int rings, int knotCells) {
  auto n = std::make_shared<Fbm>(id, 2, 6, 4);
  auto fine = std::make_shared<PeriodicNoise>(id + 5, 4, 120);
  auto knots = std::make_shared<PeriodicCells>(id + 9, std::max(1, knotCells), 1.0);
  return [=](double u, double v) {
    // Grain runs along u (across the tile); planks are stacked in v.
    const double pv = v * planks;
    const int plank = static_cast<int>(std::floor(pv));
    const double fv = Frac(pv);
    const double shift = HashUnit(id, plank, 3);
    // A per-plank hash shifts both the ring phase and the noise, so neighbouring planks do not
    // line up.
    double w = rings * Frac(fv + shift) + 2.5 * n->At(Frac(u + shift), v);
    if (knotCells > 0) {
      const CellSample k = knots->At(u, v);
      // A knot bumps the ring count near each cell's centre; at f1 of about 0.033 the bump has
      // fallen to 1.2/e.
      w += 1.2 * std::exp(-k.f1 * k.f1 * 900);
    }
    const double ring = std::pow(Frac(w), 3);
    Rgb c = Lerp(lightC, darkC, 0.55 * ring + 0.25 * fine->At(u, v));
    c = c * (0.92 + 0.12 * HashUnit(id, plank, 4));
    // 109 is the height of tile 71, the only tile with planks > 1. So seam is roughly the pixel
    // distance to the nearest plank join, and the join darkens to 0.55 within 1.2 of it.
    const double seam = std::min(fv, 1 - fv) * 109.0 / std::max(1, planks) / 1.0;
    return c * (planks > 1 ? 0.55 + 0.45 * Smooth(0.0, 1.2, seam) : 1.0);
  };
}

Shader TileShader(int id, int w, int h) {
  // aspect is h / w; the cell-based shaders take it along with their cell counts.
  const double aspect = static_cast<double>(h) / w;
  switch (id) {
    case 1: return Bricks(id, 8, 4, C(168, 64, 44), C(200, 194, 182), 0.28, 1.6, 128);
    case 2: return Bricks(id, 8, 4, C(110, 62, 42), C(60, 56, 52), 0.3, 1.4, 128);
    case 3: return Bricks(id, 8, 4, C(214, 180, 120), C(238, 230, 210), 0.18, 1.4, 128);
    case 4: return Bricks(id, 4, 2, C(140, 140, 138), C(80, 80, 80), 0.25, 1.8, 128);
    case 5: return Bricks(id, 16, 4, C(236, 234, 226), C(180, 176, 168), 0.08, 1.1, 128);
    case 11: return Marble(id, C(232, 230, 226), C(120, 120, 130), 2, 1, 7);
    case 12: return Marble(id, C(40, 110, 80), C(200, 235, 210), 1, 2, 8);
    case 13: return Marble(id, C(220, 170, 160), C(130, 60, 60), 2, 2, 6);
    case 21: return Paper(id, C(240, 228, 196), 0);
    case 22: return Paper(id, C(214, 226, 238), 0.02);
    case 23: return Paper(id, C(196, 180, 150), 0.05);
    case 24: return Paper(id, C(214, 232, 206), 0);
    case 25: return Paper(id, C(244, 214, 218), 0.01);
    case 31: return Rocks(id, 26, C(170, 166, 158), C(96, 92, 88), C(40, 38, 36), aspect);
    case 32: return Granite(id, C(160, 140, 132));
    case 33: return Slate(id, C(70, 80, 92));
    case 34: return Rocks(id, 30, C(190, 160, 120), C(120, 90, 60), C(60, 44, 30), aspect);
    case 41: return Stars(id, w, h, C(6, 10, 34), C(60, 30, 90), 55);
    case 42: return Stars(id, w, h, C(2, 4, 12), C(20, 40, 70), 40);
    case 43: return Stars(id, w, h, C(14, 20, 60), C(110, 50, 80), 50);
    case 51: return Felt(id, C(28, 110, 52));
    case 52: return Felt(id, C(30, 70, 130));
    case 53: return Felt(id, C(130, 24, 32));
    case 54: return Leather(id, C(120, 70, 36));
    case 55: return Canvas(id, C(210, 196, 160));
    case 61: return Water(id, 14, C(10, 50, 120), C(120, 190, 240), aspect, 0.7);
    case 62: return Water(id, 20, C(10, 110, 130), C(150, 240, 230), aspect, 0.6);
    case 63: return Water(id, 12, C(6, 30, 60), C(60, 120, 170), aspect, 0.6);
    case 64: return Water(id, 16, C(20, 130, 150), C(200, 250, 240), aspect, 0.7);
    case 65: return Water(id, 18, C(150, 200, 225), C(240, 250, 255), aspect, 0.6);
    case 71: return Wood(id, C(196, 142, 86), C(120, 70, 34), 3, 5, 0);
    case 72: return Wood(id, C(110, 68, 40), C(50, 28, 16), 1, 6, 2);
    default: return Wood(id, C(236, 204, 150), C(190, 140, 80), 1, 4, 1);
  }
}

// Samples are normalised by the image's own W and H, so the same shader fills both the 1x and the
// 2x image. Each pixel averages 2 x 2 samples at quarter offsets; for example pixel 0 of a
// 128-wide image samples u = 0.25/128 and 0.75/128.
void DrawTile(QImage& img, int id, int w, int h) {
  const Shader shade = TileShader(id, w, h);
  const int W = img.width(), H = img.height();
  constexpr int kSub = 2;  // 2 x 2 samples per pixel
  for (int y = 0; y < H; ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < W; ++x) {
      Rgb sum{0, 0, 0};
      for (int sy = 0; sy < kSub; ++sy)
        for (int sx = 0; sx < kSub; ++sx)
          sum = sum + shade((x + (sx + 0.5) / kSub) / W, (y + (sy + 0.5) / kSub) / H);
      sum = sum * (1.0 / (kSub * kSub));
      // The clamp is needed because shaders can go past 1, as star light does, or below 0.
      auto q = [](double c) { return std::clamp(static_cast<int>(std::lround(c * 255)), 0, 255); };
      line[x] = qRgb(q(sum.r), q(sum.g), q(sum.b));
    }
  }
}

}  // namespace

// Both scales build their shader from the same id and logical size, so the 2x tile shows the same
// picture at twice the resolution.
int RunTiles(const QString& outDir) {
  for (const auto& [id, size] : kSizes) {
    for (int scale : {1, 2}) {
      QImage img(size.w * scale, size.h * scale, QImage::Format_RGB32);
      DrawTile(img, id, size.w, size.h);
      SaveRaw(img, outDir + "/" + QString::number(id) + (scale == 2 ? "@2x" : "") + ".rgba",
              "background tile " + QString::number(id) + (scale == 2 ? " (2x)" : ""));
    }
  }
  return 0;
}

}  // namespace artgen
