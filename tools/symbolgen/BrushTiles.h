#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QPainter;

// The plan view's brush bitmaps by file name: 32 x 32 tiles that repeat without a seam.
namespace BrushTiles {

// The tile of a name of the plan view's brush table; a null image for a name without a drawing.
QImage Draw(const QString& name);

// The pieces the tiles are made of, shared by the materials and the furniture.
inline constexpr int Tile = 32;
std::uint32_t TileHash(int x, int y, std::uint32_t seed);
// A number in [0, 1) for a seed and an index.
double Rand(std::uint32_t seed, int i);
QColor Vary(const QColor& c, int amount);
// A flat colour with a fine grain of +-`grain` per pixel.
QImage Grain(const QColor& c, int grain, std::uint32_t seed);
// Paints `draw` at every place it shows when the tile repeats.
void Wrapped(QImage& image, const std::function<void(QPainter&)>& draw, bool smooth = true);
void Speckle(QImage& image, const QColor& c, int per1000, std::uint32_t seed);
// Boards side by side, `across` pixels each, running along x when `horizontal`.
QImage Boards(const QColor& wood, const QColor& gap, int across, bool horizontal, std::uint32_t seed,
              int grainLines = 2);
// Courses of bricks or blocks, `w` by `h`, each course shifted by half a unit.
QImage Courses(const QColor& unit, const QColor& mortar, int w, int h, int vary, std::uint32_t seed, int grain = 8);
// Irregular stones parted by joints.
QImage Cells(int count, const QColor& stone, int vary, const QColor& joint, double jointWidth, std::uint32_t seed,
             int grain);
void Pebbles(QImage& image, int count, double r, const std::vector<QColor>& colours, std::uint32_t seed);
void Blades(QImage& image, int count, const std::vector<QColor>& colours, double length, std::uint32_t seed);

} // namespace BrushTiles
