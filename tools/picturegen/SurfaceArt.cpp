#include "SurfaceArt.h"

#include "FenceArt.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>

namespace SurfaceArt {
namespace {

constexpr int N = TextureSize;
constexpr double Pi = 3.14159265358979323846;

std::uint32_t Hash(int x, int y, int seed)
{
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + std::uint32_t(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

double Random(int x, int y, int seed)
{
    return double(Hash(x, y, seed) & 0xFFFFFF) / double(0xFFFFFF);
}

int Wrap(int v, int period)
{
    return ((v % period) + period) % period;
}

// Value noise on a grid of `cells` across the picture, wrapping at its edges: 0 to 1.
double Noise(double x, double y, int cells, int seed)
{
    const double fx = x * cells / N, fy = y * cells / N;
    const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
    double tx = fx - x0, ty = fy - y0;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    auto at = [&](int gx, int gy) { return Random(Wrap(gx, cells), Wrap(gy, cells), seed); };
    const double a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * tx;
    const double b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * tx;
    return a + (b - a) * ty;
}

// Several octaves, from coarse to fine: 0 to 1.
double Fbm(double x, double y, int seed, int from = 4, int octaves = 4)
{
    double sum = 0, weight = 0, w = 1;
    for (int i = 0, cells = from; i < octaves; ++i, cells *= 2, w *= 0.55) {
        sum += Noise(x, y, cells, seed + i) * w;
        weight += w;
    }
    return sum / weight;
}

QColor Mix(const QColor& a, const QColor& b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

QColor Shade(const QColor& c, double f)
{
    return QColor::fromRgbF(float(std::clamp(c.redF() * f, 0.0, 1.0)), float(std::clamp(c.greenF() * f, 0.0, 1.0)),
                            float(std::clamp(c.blueF() * f, 0.0, 1.0)));
}

using Painter = std::function<QColor(int x, int y)>;

// A surface of mottled colour between two tones.
Painter Mottled(QColor a, QColor b, int seed, int from = 4, double speckle = 0.0)
{
    return [=](int x, int y) {
        QColor c = Mix(a, b, Fbm(x, y, seed, from));
        if (speckle > 0)
            c = Shade(c, 1.0 + (Random(x, y, seed + 99) - 0.5) * speckle);
        return c;
    };
}

Painter Grass(QColor dark, QColor light, int seed, QColor flower = QColor(), double flowers = 0)
{
    return [=](int x, int y) {
        // Blades: fine noise stretched upright over coarse patches.
        const double blades = Noise(x * 4.0, y, 32, seed);
        QColor c = Mix(dark, light, 0.55 * Fbm(x, y, seed + 7, 4, 3) + 0.45 * blades);
        if (flowers > 0 && Noise(x, y, 16, seed + 3) > 1.0 - flowers && Random(x / 2, y / 2, seed) > 0.6)
            c = flower;
        return c;
    };
}

Painter Water(QColor deep, QColor light, int seed, double ripple)
{
    return [=](int x, int y) {
        const double w = 0.5 + 0.5 * std::sin(2 * Pi * (y * 4.0 / N + 0.6 * Fbm(x, y, seed, 2, 3)));
        QColor c = Mix(deep, light, 0.35 * Fbm(x, y, seed + 5, 4, 3) + ripple * w);
        return c;
    };
}

// Courses of bricks `w` x `h` with mortar, every other course shifted by half a brick.
Painter Bricks(QColor brick, QColor mortar, int w, int h, int seed, double variation = 0.18, bool herring = false)
{
    return [=](int x, int y) {
        int row = y / h;
        int shift = herring ? (row % 4) * w / 4 : (row % 2) * w / 2;
        int bx = Wrap(x + shift, N);
        if ((bx % w) < 2 || (y % h) < 2)
            return Shade(mortar, 0.9 + 0.2 * Random(x, y, seed + 1));
        const int id = bx / w + row * 97;
        QColor c = Shade(brick, 1.0 - variation / 2 + variation * Random(id, 0, seed));
        return Shade(c, 0.9 + 0.2 * Fbm(x, y, seed + 3, 16, 2));
    };
}

// Flat stones of irregular shape, with joints between: the nearest of a periodic set of points.
Painter Stones(QColor stone, QColor joint, int cells, int seed, double variation = 0.3)
{
    return [=](int x, int y) {
        const double size = double(N) / cells;
        double best = 1e9, second = 1e9;
        int bestId = 0;
        const int cx = int(x / size), cy = int(y / size);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int gx = cx + dx, gy = cy + dy;
                const int wx = Wrap(gx, cells), wy = Wrap(gy, cells);
                const double px = (gx + 0.15 + 0.7 * Random(wx, wy, seed)) * size;
                const double py = (gy + 0.15 + 0.7 * Random(wx, wy, seed + 1)) * size;
                const double d = std::hypot(px - x, py - y);
                if (d < best) {
                    second = best;
                    best = d;
                    bestId = wx + wy * cells;
                } else if (d < second) {
                    second = d;
                }
            }
        if (second - best < 2.0)
            return Shade(joint, 0.85 + 0.3 * Random(x, y, seed + 4));
        QColor c = Shade(stone, 1.0 - variation / 2 + variation * Random(bestId, 7, seed));
        return Shade(c, 0.88 + 0.24 * Fbm(x, y, seed + 9, 8, 3));
    };
}

// Boards `width` apart running across (horizontal) or up (vertical), with wood grain or plain paint.
Painter Boards(QColor paint, int width, bool vertical, bool grain, int seed)
{
    return [=](int x, int y) {
        const int across = vertical ? x : y, along = vertical ? y : x;
        const int board = across / width;
        if (across % width == 0)
            return Shade(paint, 0.55);
        if (across % width == 1)
            return Shade(paint, 1.12);
        double f = 0.92 + 0.1 * Random(board, 0, seed);
        if (grain) {
            const double g = std::sin(2 * Pi * (across * 3.0 / width + 2.0 * Noise(along, across, 8, seed + board)));
            f *= 0.9 + 0.1 * g;
        } else {
            f *= 0.97 + 0.06 * Fbm(x, y, seed + 2, 8, 2);
        }
        return Shade(paint, f);
    };
}

Painter Grain(QColor wood, int seed, double rings = 6)
{
    return [=](int x, int y) {
        const double g = std::sin(2 * Pi * (y * rings / N + 1.5 * Fbm(x, y, seed, 2, 3)));
        return Shade(wood, 0.82 + 0.12 * g + 0.08 * Noise(x * 4.0, y, 32, seed + 1));
    };
}

// Rows of shingle tabs `w` wide and `h` high, each tab a little different, with a shadow line.
Painter Shingles(QColor colour, int w, int h, int seed, double variation)
{
    return [=](int x, int y) {
        const int row = y / h;
        const int bx = Wrap(x + (row % 2) * w / 2, N);
        const int yin = y % h;
        if (bx % w == 0)
            return Shade(colour, 0.5);
        const double shadow = yin >= h - 2 ? 0.6 : 1.0;
        const double tab = 1.0 - variation / 2 + variation * Random(bx / w, row, seed);
        return Shade(colour, shadow * tab * (0.9 + 0.2 * Random(x, y, seed + 5)));
    };
}

// Diagonal slats crossing on `period` pixels; true on a slat.
bool OnLattice(int x, int y, int period, int slat)
{
    return Wrap(x + y, period) < slat || Wrap(x - y, period) < slat;
}

Painter Lattice(QColor slat, QColor gap, int period, int width, int seed)
{
    return [=](int x, int y) {
        if (!OnLattice(x, y, period, width))
            return gap;
        return Shade(slat, 0.85 + 0.15 * Fbm(x, y, seed, 16, 2));
    };
}

Painter Chainlink(QColor wire, QColor gap)
{
    return [=](int x, int y) {
        if (Wrap(x + y, 16) < 2 || Wrap(x - y, 16) < 2)
            return wire;
        return gap;
    };
}

Painter Tiles(QColor tile, QColor grout, int size, int seed)
{
    return [=](int x, int y) {
        if (x % size < 2 || y % size < 2)
            return grout;
        const double glaze = 0.9 + 0.15 * Random(x / size, y / size, seed) + 0.05 * Fbm(x, y, seed + 1, 8, 2);
        return Shade(tile, glaze);
    };
}

Painter SpanishTile(QColor clay, int seed)
{
    return [=](int x, int y) {
        // Half-round tiles in rows: light on the crown, dark in the channels.
        const double across = std::cos(2 * Pi * x * 8.0 / N);
        const double row = (y % 32) / 32.0;
        double f = 0.75 + 0.25 * across - 0.25 * row;
        if (y % 32 < 2)
            f *= 0.6;
        return Shade(clay, f * (0.94 + 0.12 * Fbm(x, y, seed, 8, 2)));
    };
}

Painter Hose(QColor hose, QColor ground)
{
    return [=](int x, int y) {
        // Coils around the middle of the tile, the tile's corners bare ground.
        const double d = std::hypot(x - N / 2.0 + 0.5, y - N / 2.0 + 0.5);
        if (d > N / 2.0 - 4)
            return ground;
        const double s = std::sin(2 * Pi * d / 8.0);
        return s > -0.3 ? Shade(hose, 0.75 + 0.3 * s) : Shade(hose, 0.45);
    };
}

Painter Rails(QColor wood, QColor gap, int seed)
{
    return [=](int x, int y) {
        const int yin = y % 64;
        const bool rail = yin < 14;
        const bool post = x % 64 < 12;
        if (!rail && !post)
            return gap;
        return Shade(wood, 0.85 + 0.2 * Fbm(x, y, seed, 8, 2));
    };
}

QColor C(int r, int g, int b)
{
    return QColor(r, g, b);
}

const std::map<QString, Painter>& Painters()
{
    static const std::map<QString, Painter> painters = {
        // Ground and growing things.
        {"defgrndt", Grass(C(58, 96, 36), C(112, 150, 64), 1)},
        {"grassg_t", Grass(C(46, 102, 34), C(104, 160, 60), 2)},
        {"grassb_t", Grass(C(40, 88, 60), C(92, 140, 104), 3)},
        {"grassd_t", Grass(C(120, 104, 60), C(186, 168, 110), 4)},
        {"grassw_t", Grass(C(50, 104, 36), C(108, 160, 62), 5, C(238, 204, 40), 0.18)},
        {"grndcvrt", Grass(C(30, 76, 30), C(80, 128, 52), 6, C(200, 120, 180), 0.08)},
        {"hedge_1t", Mottled(C(24, 60, 22), C(76, 122, 48), 7, 16, 0.5)},
        {"dirt___t", Mottled(C(92, 64, 40), C(140, 104, 70), 8, 8, 0.3)},
        {"sand___t", Mottled(C(196, 174, 128), C(226, 208, 166), 9, 16, 0.25)},
        {"snow___t", Mottled(C(214, 222, 232), C(250, 252, 255), 10, 4, 0.05)},
        {"mulch__t", Mottled(C(70, 40, 22), C(132, 82, 46), 11, 32, 0.6)},
        {"bark___t", Mottled(C(88, 58, 36), C(146, 102, 64), 12, 16, 0.5)},
        {"compst__t", Mottled(C(44, 32, 22), C(92, 70, 46), 13, 16, 0.5)},
        {"gravel_t", Mottled(C(128, 122, 110), C(196, 190, 176), 14, 32, 0.6)},
        // Water.
        {"waterg_t", Water(C(36, 78, 62), C(96, 140, 104), 15, 0.3)},
        {"waters_t", Water(C(40, 120, 190), C(120, 200, 236), 16, 0.35)},
        {"waterh_t", Water(C(60, 130, 180), C(210, 236, 246), 17, 0.55)},
        // Paving and masonry.
        {"cement_t", Mottled(C(160, 158, 150), C(196, 194, 186), 18, 8, 0.12)},
        {"concrt1t", Mottled(C(130, 128, 120), C(182, 178, 166), 19, 4, 0.2)},
        {"asphlt_t", Mottled(C(46, 46, 48), C(84, 84, 86), 20, 32, 0.5)},
        {"concrtbt", Bricks(C(172, 168, 158), C(120, 118, 112), 64, 32, 21, 0.1)},
        {"brickl1t", Bricks(C(160, 70, 50), C(190, 180, 160), 32, 32, 22, 0.2, true)},
        {"brickl2t", Bricks(C(150, 64, 46), C(186, 176, 156), 32, 16, 23, 0.2, true)},
        {"brickl3t", Stones(C(156, 72, 52), C(186, 176, 158), 8, 24, 0.2)},
        {"brickl4t", Bricks(C(166, 78, 56), C(192, 182, 162), 64, 16, 25, 0.16)},
        {"brickr1t", Bricks(C(162, 62, 44), C(200, 192, 176), 32, 16, 26)},
        {"brickr2t", Bricks(C(112, 38, 30), C(176, 168, 152), 32, 16, 27)},
        {"brickr3t", Bricks(C(150, 66, 48), C(190, 180, 160), 32, 16, 28, 0.4)},
        {"bricky1t", Bricks(C(206, 176, 110), C(214, 208, 192), 32, 16, 29)},
        {"stonel1t", Stones(C(150, 144, 132), C(92, 88, 80), 6, 30)},
        {"stonel2t", Stones(C(168, 150, 120), C(96, 110, 70), 4, 31, 0.25)},
        {"stonet1t", Stones(C(140, 136, 128), C(110, 106, 100), 8, 32, 0.2)},
        {"stonet2t", Stones(C(164, 146, 122), C(120, 108, 92), 5, 33, 0.3)},
        {"stonet3t", Stones(C(118, 118, 122), C(84, 84, 88), 10, 34, 0.35)},
        {"stonew1t", Stones(C(138, 130, 116), C(70, 66, 60), 4, 35, 0.35)},
        {"tilebb_t", Tiles(C(52, 96, 176), C(210, 214, 218), 32, 36)},
        {"sptile_t", SpanishTile(C(184, 90, 52), 37)},
        {"clay_r_t", Mottled(C(160, 76, 46), C(196, 106, 70), 38, 8, 0.15)},
        // Metals and glass.
        {"alumin_t", Mottled(C(166, 170, 174), C(206, 210, 214), 39, 16, 0.15)},
        {"bronzw_t", Mottled(C(96, 86, 50), C(150, 130, 70), 40, 8, 0.2)},
        {"chrome_t", Mottled(C(150, 156, 166), C(236, 240, 246), 41, 2, 0.05)},
        {"copprw_t", Mottled(C(80, 140, 120), C(170, 110, 70), 42, 8, 0.2)},
        {"iron_w_t", Mottled(C(96, 52, 30), C(150, 88, 50), 43, 16, 0.35)},
        {"glass1_t", Mottled(C(150, 186, 196), C(200, 226, 232), 44, 2, 0.02)},
        {"glass__t", Mottled(C(120, 170, 214), C(214, 232, 246), 45, 2, 0.02)},
        // Roofs.
        {"shingakt", Shingles(C(48, 48, 50), 32, 16, 46, 0.25)},
        {"shingabt", Shingles(C(62, 82, 118), 32, 16, 47, 0.25)},
        {"shingazt", Shingles(C(104, 76, 52), 32, 16, 48, 0.25)},
        {"shingadt", Shingles(C(84, 86, 88), 32, 16, 49, 0.25)},
        {"shingant", Shingles(C(40, 72, 48), 32, 16, 50, 0.25)},
        {"shingagt", Shingles(C(76, 112, 70), 32, 16, 51, 0.25)},
        {"shingalt", Shingles(C(150, 152, 152), 32, 16, 52, 0.2)},
        {"shingapt", Shingles(C(178, 128, 124), 32, 16, 53, 0.2)},
        {"shingart", Shingles(C(140, 50, 40), 32, 16, 54, 0.25)},
        {"shingawt", Shingles(C(222, 222, 218), 32, 16, 55, 0.12)},
        {"shingwwt", Shingles(C(232, 230, 222), 16, 32, 56, 0.1)},
        {"shingw1t", Shingles(C(176, 138, 92), 16, 32, 57, 0.35)},
        {"shingw2t", Shingles(C(132, 62, 44), 16, 32, 58, 0.3)},
        {"shingw3t", Shingles(C(96, 72, 50), 16, 32, 59, 0.35)},
        // Walls and sidings.
        {"sidingwt", Boards(C(236, 236, 230), 16, false, false, 60)},
        {"colwht_t", Boards(C(240, 240, 236), 16, false, false, 61)},
        {"colcremt", Boards(C(238, 228, 190), 16, false, false, 62)},
        {"coltan_t", Boards(C(204, 180, 136), 16, false, false, 63)},
        {"colbrwnt", Boards(C(124, 90, 60), 16, false, false, 64)},
        {"collgryt", Boards(C(192, 194, 194), 16, false, false, 65)},
        {"coldgryt", Boards(C(110, 112, 116), 16, false, false, 66)},
        {"collblut", Boards(C(168, 196, 222), 16, false, false, 67)},
        {"coldblut", Boards(C(66, 92, 136), 16, false, false, 68)},
        {"colgrent", Boards(C(118, 150, 110), 16, false, false, 69)},
        {"colyllwt", Boards(C(236, 214, 130), 16, false, false, 70)},
        {"colred_t", Boards(C(138, 46, 40), 16, false, false, 71)},
        {"colpecht", Boards(C(238, 194, 160), 16, false, false, 72)},
        {"colblakt", Boards(C(44, 44, 46), 16, false, false, 73)},
        // Wood.
        {"woodsd_t", Grain(C(100, 66, 40), 74)},
        {"woodsl_t", Grain(C(204, 166, 114), 75)},
        {"woodsm_t", Grain(C(156, 110, 68), 76)},
        {"wodruf_t", Grain(C(120, 84, 54), 77, 3)},
        {"woodhd_t", Boards(C(104, 68, 42), 16, false, true, 78)},
        {"woodhl_t", Boards(C(206, 170, 118), 16, false, true, 79)},
        {"woodhm_t", Boards(C(158, 112, 70), 16, false, true, 80)},
        {"woodvd_t", Boards(C(104, 68, 42), 16, true, true, 81)},
        {"woodvl_t", Boards(C(206, 170, 118), 16, true, true, 82)},
        {"woodvm_t", Boards(C(158, 112, 70), 16, true, true, 83)},
        {"deckingt", Boards(C(164, 120, 80), 16, false, true, 84)},
        {"bridge_t", Boards(C(126, 96, 64), 32, false, true, 85)},
        {"wodtrm1t", Grain(C(214, 182, 136), 86, 4)},
        {"wodtrm2t", Grain(C(160, 114, 72), 87, 4)},
        {"wodtrm3t", Grain(C(92, 60, 38), 88, 4)},
        // Fences and lattices; the lattice of its own mask shows its gaps in black.
        {"fencec_t", Chainlink(C(176, 180, 184), C(80, 110, 60))},
        {"fencer_t", Rails(C(134, 100, 66), C(92, 122, 66), 91)},
        {"lattcewt", Lattice(C(240, 240, 236), C(70, 96, 54), 32, 5, 92)},
        {"lattcw1t", Lattice(C(168, 128, 84), C(70, 96, 54), 32, 5, 93)},
        {"hosecd_t", Hose(C(46, 130, 56), C(98, 82, 58))},
    };
    return painters;
}

} // namespace

QImage Texture(const QString& tag)
{
    // The board and picket fence looks and the lattice are the fence panels' own pictures.
    if (QImage panel = FenceArt::Texture(tag); !panel.isNull())
        return panel;
    const auto it = Painters().find(tag);
    if (it == Painters().end())
        return QImage();
    QImage image(N, N, QImage::Format_RGB32);
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x)
            image.setPixel(x, y, it->second(x, y).rgb());
    return image;
}

QImage Mask(const QString& tag)
{
    return FenceArt::Mask(tag);
}

QImage Panorama(int width, int height)
{
    // The sky meets the 3D view's own sky colour at the top; the horizon is the picture's middle, and
    // the meadow under it is as tall as the 3D image, so it reaches the image's bottom edge however far
    // the horizon rises.
    const QColor skyTop(79, 143, 194), skyLow(198, 224, 240);
    const QColor farHill(120, 150, 150), nearHill(86, 124, 84), trees(44, 84, 44), meadow(96, 134, 66);
    const int horizon = height / 2;
    auto wave = [width](double x, int k, double phase) { return std::sin(2 * Pi * (k * x / width + phase)); };
    QImage image(width, height, QImage::Format_RGB32);
    for (int x = 0; x < width; ++x) {
        // Whole numbers of waves round the picture, so its ends meet.
        const double farLine = horizon - 18 - 10 * wave(x, 3, 0.1) - 6 * wave(x, 7, 0.4) - 3 * wave(x, 17, 0.7);
        const double nearLine = horizon - 6 - 5 * wave(x, 5, 0.3) - 3 * wave(x, 11, 0.9);
        // A line of tree crowns: overlapping round tops of varying size and height, on slots of a
        // period that divides the width.
        const int crown = 24;
        const int slotCount = width / crown;
        double treeTop = horizon;
        for (int s = x / crown - 1; s <= x / crown + 1; ++s) {
            const int id = Wrap(s, slotCount);
            const double centre = s * crown + crown / 2.0 + 8 * (Random(id, 1, 5) - 0.5);
            const double r = 9 + 8 * Random(id, 0, 5);
            const double cy = horizon - 2 - r * (0.6 + 0.6 * Random(id, 2, 5));
            const double dx = x - centre;
            if (std::abs(dx) < r)
                treeTop = std::min(treeTop, cy - std::sqrt(r * r - dx * dx));
        }
        for (int y = 0; y < height; ++y) {
            QColor c;
            if (y >= horizon)
                c = Shade(meadow, 0.95 + 0.1 * Random(x % width, y, 3) - 0.2 * (y - horizon) / double(height - horizon));
            else if (y >= treeTop)
                c = Shade(trees, 0.85 + 0.3 * Random(x / 2, y / 2, 4));
            else if (y >= nearLine)
                c = Shade(nearHill, 0.95 + 0.1 * Random(x, y, 6));
            else if (y >= farLine)
                c = Mix(farHill, skyLow, 0.25);
            else
                c = Mix(skyTop, skyLow, std::pow(double(y) / farLine, 2.0)); // paler only near the hills
            image.setPixel(x, y, c.rgb());
        }
    }
    return image;
}

} // namespace SurfaceArt
