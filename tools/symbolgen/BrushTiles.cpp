// The plan view's brush bitmaps: small tiles that repeat without a seam, in the colours of the
// materials they stand for. Every mark is drawn at the nine places it takes when the tile repeats,
// so whatever crosses an edge comes back in at the opposite one.
#include "BrushTiles.h"

#include "FurnitureBrushes.h"

#include "GardenStyle.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>

namespace BrushTiles {

std::uint32_t TileHash(int x, int y, std::uint32_t seed)
{
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// A number in [0, 1) for a seed and an index.
double Rand(std::uint32_t seed, int i) { return (TileHash(i, 7, seed) & 0xFFFF) / 65536.0; }

QColor Vary(const QColor& c, int amount)
{
    return QColor(std::clamp(c.red() + amount, 0, 255), std::clamp(c.green() + amount, 0, 255),
                  std::clamp(c.blue() + amount, 0, 255));
}

// A flat colour with a fine grain of +-`grain` per pixel.
QImage Grain(const QColor& c, int grain, std::uint32_t seed)
{
    QImage image(Tile, Tile, QImage::Format_RGB32);
    for (int y = 0; y < Tile; ++y)
        for (int x = 0; x < Tile; ++x) {
            const int v = grain == 0 ? 0 : int(TileHash(x, y, seed) % std::uint32_t(2 * grain + 1)) - grain;
            image.setPixel(x, y, Vary(c, v).rgb());
        }
    return image;
}

// Paints `draw` at every place it shows when the tile repeats.
void Wrapped(QImage& image, const std::function<void(QPainter&)>& draw, bool smooth)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, smooth);
    for (int dy = -Tile; dy <= Tile; dy += Tile)
        for (int dx = -Tile; dx <= Tile; dx += Tile) {
            p.save();
            p.translate(dx, dy);
            draw(p);
            p.restore();
        }
}

void Speckle(QImage& image, const QColor& c, int per1000, std::uint32_t seed)
{
    for (int y = 0; y < Tile; ++y)
        for (int x = 0; x < Tile; ++x)
            if (TileHash(x, y, seed) % 1000 < std::uint32_t(per1000))
                image.setPixel(x, y, c.rgb());
}

// Boards side by side: `across` pixels each, running along x when `horizontal`, with grain lines,
// dark gaps between them and staggered butt joints.
QImage Boards(const QColor& wood, const QColor& gap, int across, bool horizontal, std::uint32_t seed, int grainLines)
{
    QImage image = Grain(wood, 6, seed);
    Wrapped(image, [&](QPainter& p) {
        // The gaps fall inside the tile, so its edge rows are of wood.
        for (int b = 0; b < Tile / across; ++b) {
            const int o = b * across + across / 2;
            const QColor tone = Vary(wood, int(Rand(seed, b) * 24) - 12);
            QRectF board = horizontal ? QRectF(0, o + 1, Tile, across - 1) : QRectF(o + 1, 0, across - 1, Tile);
            p.fillRect(board, tone);
            p.setPen(QPen(Vary(tone, -22), 1));
            for (int g = 0; g < grainLines; ++g) {
                const double at = o + 1 + (across - 1) * (g + 1.0) / (grainLines + 1) + Rand(seed, 40 + b * 3 + g) - 0.5;
                QPainterPath line;
                for (int s = 0; s <= 8; ++s) {
                    const double t = s * Tile / 8.0;
                    const double wob = 0.6 * std::sin(t * 2 * M_PI / Tile * 2 + b + g);
                    horizontal ? (s ? line.lineTo(t, at + wob) : line.moveTo(t, at + wob))
                               : (s ? line.lineTo(at + wob, t) : line.moveTo(at + wob, t));
                }
                p.drawPath(line);
            }
            p.setPen(Qt::NoPen);
            p.setBrush(gap);
            horizontal ? p.drawRect(QRectF(0, o, Tile, 1)) : p.drawRect(QRectF(o, 0, 1, Tile));
            // One butt joint per board, staggered.
            const double j = std::fmod(b * 11.0 + Rand(seed, 80 + b) * 6, Tile);
            horizontal ? p.drawRect(QRectF(j, o, 1, across)) : p.drawRect(QRectF(o, j, across, 1));
        }
    }, false);
    return image;
}

// Courses of bricks or blocks: `w` by `h`, each course shifted by half a unit, joints `joint` wide.
QImage Courses(const QColor& unit, const QColor& mortar, int w, int h, int vary, std::uint32_t seed, int grain)
{
    QImage image = Grain(mortar, 4, seed);
    Wrapped(image, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        int n = 0;
        // Joints sit inside the tile, not on its edges, so the edge rows are of brick.
        for (int row = 0; row < Tile / h; ++row) {
            const int shift = (row % 2) * (w / 2) + w / 4;
            for (int k = -1; k <= Tile / w; ++k, ++n) {
                const QColor c = Vary(unit, int(Rand(seed, n) * 2 * vary) - vary);
                p.setBrush(c);
                p.drawRect(QRectF(k * w + shift + 1, row * h + h / 2 + 1, w - 1, h - 1));
            }
        }
    }, false);
    // The grain of the fired surface over it.
    for (int y = 0; y < Tile; ++y)
        for (int x = 0; x < Tile; ++x) {
            const QColor c = QColor::fromRgb(image.pixel(x, y));
            const int v = int(TileHash(x, y, seed + 5) % std::uint32_t(2 * grain + 1)) - grain;
            image.setPixel(x, y, Vary(c, v).rgb());
        }
    return image;
}

// Irregular stones: the cells round points scattered over the repeating tile, parted by joints.
QImage Cells(int count, const QColor& stone, int vary, const QColor& joint, double jointWidth, std::uint32_t seed, int grain)
{
    std::vector<QPointF> points;
    for (int i = 0; i < count; ++i)
        points.emplace_back(Rand(seed, 2 * i) * Tile, Rand(seed, 2 * i + 1) * Tile);
    QImage image(Tile, Tile, QImage::Format_RGB32);
    for (int y = 0; y < Tile; ++y)
        for (int x = 0; x < Tile; ++x) {
            double d1 = 1e9, d2 = 1e9;
            int nearest = 0;
            for (int i = 0; i < count; ++i)
                for (int oy = -Tile; oy <= Tile; oy += Tile)
                    for (int ox = -Tile; ox <= Tile; ox += Tile) {
                        const double dx = x + 0.5 - points[std::size_t(i)].x() - ox;
                        const double dy = y + 0.5 - points[std::size_t(i)].y() - oy;
                        const double d = std::sqrt(dx * dx + dy * dy);
                        if (d < d1) {
                            d2 = d1;
                            d1 = d;
                            nearest = i;
                        } else if (d < d2) {
                            d2 = d;
                        }
                    }
            const int g = int(TileHash(x, y, seed + 9) % std::uint32_t(2 * grain + 1)) - grain;
            if (d2 - d1 < jointWidth) {
                image.setPixel(x, y, Vary(joint, g / 2).rgb());
            } else {
                // Each stone its own tone, lighter towards its middle.
                const QColor c = Vary(stone, int(Rand(seed + 3, nearest) * 2 * vary) - vary + int(std::min(d2 - d1, 6.0)));
                image.setPixel(x, y, Vary(c, g).rgb());
            }
        }
    return image;
}

// Dots of a few colours scattered as round stones or crumbs, each `r` across.
void Pebbles(QImage& image, int count, double r, const std::vector<QColor>& colours, std::uint32_t seed)
{
    Wrapped(image, [&](QPainter& p) {
        for (int i = 0; i < count; ++i) {
            const QColor c = colours[std::size_t(i) % colours.size()];
            const QPointF at(Rand(seed, 3 * i) * Tile, Rand(seed, 3 * i + 1) * Tile);
            const double size = r * (0.7 + 0.6 * Rand(seed, 3 * i + 2));
            p.setPen(QPen(c.darker(140), 0.6));
            p.setBrush(c);
            p.drawEllipse(at, size, size * 0.8);
            p.setPen(Qt::NoPen);
            p.setBrush(c.lighter(125));
            p.drawEllipse(at - QPointF(size * 0.3, size * 0.3), size * 0.35, size * 0.3);
        }
    });
}

// Short strokes of grass or needles in a few colours.
void Blades(QImage& image, int count, const std::vector<QColor>& colours, double length, std::uint32_t seed)
{
    Wrapped(image, [&](QPainter& p) {
        for (int i = 0; i < count; ++i) {
            const QPointF at(Rand(seed, 3 * i) * Tile, Rand(seed, 3 * i + 1) * Tile);
            const double a = (Rand(seed, 3 * i + 2) - 0.5) * 1.4 - M_PI / 2;
            p.setPen(QPen(colours[std::size_t(i) % colours.size()], 1));
            p.drawLine(at, at + QPointF(std::cos(a), std::sin(a)) * length);
        }
    });
}

// Wavy light lines on water.
void Ripples(QImage& image, const QColor& c, int count, std::uint32_t seed)
{
    Wrapped(image, [&](QPainter& p) {
        p.setPen(QPen(c, 1));
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < count; ++i) {
            const QPointF at(Rand(seed, 2 * i) * Tile, Rand(seed, 2 * i + 1) * Tile);
            QPainterPath arc;
            arc.moveTo(at);
            arc.cubicTo(at + QPointF(3, -2), at + QPointF(6, 2), at + QPointF(9, 0));
            p.drawPath(arc);
        }
    });
}

namespace {

QImage GroundTile()
{
    // Short meadow grass seen from above: a pale green with darker and lighter blades and a few
    // specks of soil; each blade wraps round the edges.
    QImage image(Tile, Tile, QImage::Format_RGB32);
    image.fill(QColor(0xbf, 0xd4, 0x9a));
    const QColor dark(0xa6, 0xc2, 0x80), light(0xd2, 0xe2, 0xb2), soil(0xb9, 0xa9, 0x7c);
    for (int y = 0; y < Tile; ++y)
        for (int x = 0; x < Tile; ++x) {
            const std::uint32_t r = TileHash(x, y, 7) % 100;
            if (r < 14) {
                const QColor& c = r < 9 ? dark : light;
                image.setPixelColor(x, y, c);
                image.setPixelColor(x, (y + 1) % Tile, c);
            } else if (r < 16) {
                image.setPixelColor(x, y, soil);
            }
        }
    return image;
}

QImage Lawn()
{
    QImage image = Grain(QColor(0x6a, 0xa8, 0x40), 7, 11);
    Blades(image, 90, {QColor(0x57, 0x92, 0x33), QColor(0x86, 0xbf, 0x56), QColor(0x4b, 0x84, 0x2c)}, 3, 12);
    return image;
}

QImage GroundCoverTile()
{
    QImage image = Grain(QColor(0x4e, 0x7e, 0x34), 8, 13);
    Pebbles(image, 26, 2.6, {QColor(0x5f, 0x96, 0x3c), QColor(0x6e, 0xa4, 0x46), QColor(0x4a, 0x80, 0x30)}, 14);
    Speckle(image, QColor(0xe8, 0xe0, 0x9a), 8, 15);
    return image;
}

QImage GroundSide()
{
    // The bank of a slope: earth with tufts of grass.
    QImage image = Grain(QColor(0xa5, 0x8a, 0x5c), 10, 16);
    Blades(image, 40, {QColor(0x7c, 0x9a, 0x4c), QColor(0x93, 0xa8, 0x5c)}, 3, 17);
    Speckle(image, QColor(0x7a, 0x60, 0x3c), 40, 18);
    return image;
}

QImage PondTile()
{
    QImage image = Grain(QColor(0x3f, 0x7e, 0x8e), 4, 19);
    Ripples(image, QColor(0x7f, 0xb5, 0xc0), 7, 20);
    return image;
}

QImage PoolTile()
{
    QImage image = Grain(QColor(0x4f, 0xb6, 0xdc), 3, 21);
    // The light net that the surface throws on the floor of a pool.
    Wrapped(image, [](QPainter& p) {
        p.setPen(QPen(QColor(0xa6, 0xe2, 0xf4), 1));
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 5; ++i) {
            QPainterPath wave;
            const double y = i * Tile / 5.0 + 2;
            wave.moveTo(0, y);
            wave.cubicTo(8, y - 3, 16, y + 3, 32, y);
            p.drawPath(wave);
            QPainterPath down;
            const double x = i * Tile / 5.0 + 4;
            down.moveTo(x, 0);
            down.cubicTo(x + 3, 10, x - 3, 22, x, 32);
            p.drawPath(down);
        }
    });
    return image;
}

QImage RoadTile()
{
    QImage image = Grain(QColor(0x5a, 0x5c, 0x5e), 12, 22);
    Speckle(image, QColor(0x82, 0x84, 0x86), 60, 23);
    Speckle(image, QColor(0x40, 0x42, 0x44), 60, 24);
    return image;
}

QImage ConcreteTile()
{
    QImage image = Grain(QColor(0xc4, 0xc2, 0xba), 6, 25);
    Speckle(image, QColor(0xa8, 0xa6, 0x9e), 50, 26);
    Speckle(image, QColor(0xd8, 0xd6, 0xce), 30, 27);
    return image;
}

QImage ShadowTile()
{
    // A shaded ground: darker and a little cooler than the lawn, grained so it reads as shade.
    QImage image = Grain(QColor(0x5a, 0x6e, 0x4e), 5, 28);
    Speckle(image, QColor(0x4c, 0x5e, 0x42), 120, 29);
    return image;
}

QImage StepsTile()
{
    QImage image = Grain(QColor(0xbc, 0xb4, 0xa4), 5, 30);
    Wrapped(image, [](QPainter& p) {
        for (int k = 0; k < 4; ++k) {
            const int y = k * 8 + 4;
            p.fillRect(QRectF(0, y, Tile, 1), QColor(0x6a, 0x62, 0x56)); // the riser's shadow
            p.fillRect(QRectF(0, y + 1, Tile, 1), QColor(0xdc, 0xd6, 0xc8)); // the lit nosing
        }
    }, false);
    return image;
}

QImage StoneTile()
{
    // Cut paving slabs of two sizes.
    QImage image = Courses(QColor(0xb8, 0xae, 0x9c), QColor(0x8a, 0x82, 0x74), 16, 16, 14, 31, 6);
    return image;
}

QImage WindowTile()
{
    QImage image(Tile, Tile, QImage::Format_RGB32);
    for (int y = 0; y < Tile; ++y)
        for (int x = 0; x < Tile; ++x) {
            // Glass lighter towards the top left of each pane, the reflection of the sky.
            const int px = (x + 8) % 16, py = (y + 8) % 16;
            const int v = 40 - (px + py) * 2;
            image.setPixel(x, y, Vary(QColor(0x9c, 0xc8, 0xe4), v / 2).rgb());
        }
    Wrapped(image, [](QPainter& p) {
        for (int k = 0; k < 2; ++k) {
            p.fillRect(QRectF(k * 16 + 7, 0, 2, Tile), QColor(0xf4, 0xf2, 0xea));
            p.fillRect(QRectF(0, k * 16 + 7, Tile, 2), QColor(0xf4, 0xf2, 0xea));
        }
    }, false);
    return image;
}

QImage DoorTile()
{
    QImage image = Boards(QColor(0x8a, 0x5a, 0x36), QColor(0x5a, 0x36, 0x1e), 8, false, 32);
    return image;
}

QImage DownspoutTile()
{
    QImage image(Tile, Tile, QImage::Format_RGB32);
    for (int y = 0; y < Tile; ++y)
        for (int x = 0; x < Tile; ++x) {
            // A round pipe lit from the left, ribbed every eight pixels.
            const double shade = std::cos((x % 16 - 6) / 16.0 * M_PI) * 30;
            const int rib = (y % 8 == 3) ? -30 : 0;
            image.setPixel(x, y, Vary(QColor(0x9a, 0xa0, 0xa4), int(shade) + rib).rgb());
        }
    return image;
}

QImage GarageDoorTile()
{
    QImage image = Grain(QColor(0xe6, 0xe4, 0xdc), 3, 33);
    Wrapped(image, [](QPainter& p) {
        for (int k = 0; k < 4; ++k) {
            p.fillRect(QRectF(0, k * 8 + 4, Tile, 1), QColor(0xa8, 0xa6, 0x9e));
            p.fillRect(QRectF(0, k * 8 + 5, Tile, 1), QColor(0xfa, 0xfa, 0xf6));
        }
    }, false);
    return image;
}

QImage WoodTile() { return Boards(QColor(0xb0, 0x7c, 0x4a), QColor(0x6e, 0x46, 0x26), 8, false, 34, 2); }
QImage DeckTile() { return Boards(QColor(0xa8, 0x74, 0x44), QColor(0x4e, 0x32, 0x1c), 8, true, 35, 2); }

QImage PicketTile()
{
    // White pickets with the garden showing between them.
    QImage image = Grain(QColor(0x6a, 0x9a, 0x46), 8, 36);
    Wrapped(image, [](QPainter& p) {
        for (int k = 0; k < 4; ++k) {
            p.fillRect(QRectF(k * 8 + 2, 0, 5, Tile), QColor(0xf4, 0xf2, 0xea));
            p.fillRect(QRectF(k * 8 + 6, 0, 1, Tile), QColor(0xb8, 0xb4, 0xa8));
        }
    }, false);
    return image;
}

QImage BoardTile() { return Boards(QColor(0x96, 0x6a, 0x42), QColor(0x3c, 0x28, 0x16), 6, false, 37, 1); }

QImage GravelTile()
{
    QImage image = Grain(QColor(0xb0, 0xa4, 0x8c), 8, 38);
    Pebbles(image, 34, 2.2,
            {QColor(0xc8, 0xbc, 0xa4), QColor(0x9c, 0x94, 0x86), QColor(0xd6, 0xcc, 0xb4), QColor(0xa8, 0x98, 0x7c)}, 39);
    return image;
}

QImage SoilTile()
{
    QImage image = Grain(QColor(0x6e, 0x4a, 0x2c), 10, 40);
    Pebbles(image, 16, 1.8, {QColor(0x5a, 0x3a, 0x20), QColor(0x82, 0x5c, 0x38)}, 41);
    Speckle(image, QColor(0x9a, 0x7a, 0x52), 30, 42);
    return image;
}

QImage BlocksTile() { return Courses(QColor(0xa4, 0x6a, 0x4e), QColor(0x7a, 0x74, 0x6a), 16, 8, 16, 43, 5); }
QImage BrickTile() { return Courses(QColor(0xb0, 0x4c, 0x34), QColor(0xc8, 0xc0, 0xb0), 16, 8, 18, 44, 9); }
QImage TimberTile() { return Boards(QColor(0x6e, 0x4c, 0x30), QColor(0x2e, 0x1e, 0x12), 16, true, 45, 4); }

QImage FlagstoneTile()
{
    return Cells(6, QColor(0xb4, 0xa0, 0x82), 18, QColor(0x7a, 0x70, 0x5e), 1.6, 46, 6);
}

// --- The tool book -------------------------------------------------------------------------------

QImage PaperTile(const QColor& tint, std::uint32_t seed)
{
    QImage image = Grain(tint, 3, seed);
    Speckle(image, Vary(tint, -14), 18, seed + 1);
    return image;
}

QImage BookEdgeTile()
{
    // The book's cloth binding: a fine weave in the program's dark green.
    QImage image(Tile, Tile, QImage::Format_RGB32);
    for (int y = 0; y < Tile; ++y)
        for (int x = 0; x < Tile; ++x) {
            const int weave = ((x + y) % 2 == 0) ? 8 : -6;
            const int g = int(TileHash(x, y, 47) % 9) - 4;
            image.setPixel(x, y, Vary(QColor(0x3d, 0x64, 0x2c), weave + g).rgb());
        }
    return image;
}

using Maker = std::function<QImage()>;

const std::map<QString, Maker>& Makers()
{
    static const std::map<QString, Maker> makers = {
        {"bookedge.bmp", BookEdgeTile},
        {"bookpage.bmp", [] { return PaperTile(QColor(0xf6, 0xf1, 0xdf), 60); }},
        {"brick.bmp", BrickTile},
        {"concrete.bmp", ConcreteTile},
        {"deck.bmp", DeckTile},
        {"door.bmp", DoorTile},
        {"downspot.bmp", DownspoutTile},
        {"gdoor.bmp", GarageDoorTile},
        {"gndcover.bmp", GroundCoverTile},
        {"groundsi.bmp", GroundSide},
        {"groundto.bmp", GroundTile},
        {"lawn.bmp", Lawn},
        {"pond.bmp", PondTile},
        {"pool.bmp", PoolTile},
        {"road.bmp", RoadTile},
        {"shadow.bmp", ShadowTile},
        {"steps.bmp", StepsTile},
        {"stone.bmp", StoneTile},
        {"window.bmp", WindowTile},
        {"wood.bmp", WoodTile},
        {"picket.bmp", PicketTile},
        {"board.bmp", BoardTile},
        // The tabs of the tool book: each page's paper in its own light tint.
        {"thouse.bmp", [] { return PaperTile(QColor(0xf4, 0xe6, 0xcc), 61); }},
        {"ttrees.bmp", [] { return PaperTile(QColor(0xdc, 0xec, 0xc8), 62); }},
        {"tshrubs.bmp", [] { return PaperTile(QColor(0xe2, 0xea, 0xd0), 63); }},
        {"tproject.bmp", [] { return PaperTile(QColor(0xdc, 0xe8, 0xf0), 64); }},
        {"tstructu.bmp", [] { return PaperTile(QColor(0xf2, 0xdc, 0xcc), 65); }},
        {"tutility.bmp", [] { return PaperTile(QColor(0xe0, 0xe2, 0xe8), 66); }},
        {"taccents.bmp", [] { return PaperTile(QColor(0xf2, 0xdc, 0xe4), 67); }},
        {"ttools.bmp", [] { return PaperTile(QColor(0xf2, 0xee, 0xc8), 68); }},
        {"tfurnitr.bmp", [] { return PaperTile(QColor(0xec, 0xe0, 0xcc), 69); }},
        {"tplants.bmp", [] { return PaperTile(QColor(0xe6, 0xf0, 0xcc), 70); }},
        {"gravel.bmp", GravelTile},
        {"soil.bmp", SoilTile},
        {"blocks.bmp", BlocksTile},
        {"timber.bmp", TimberTile},
        {"flagston.bmp", FlagstoneTile},
    };
    return makers;
}

} // namespace

QImage Draw(const QString& name)
{
    const auto it = Makers().find(name);
    return it == Makers().end() ? FurnitureBrushes::Draw(name) : it->second();
}

} // namespace BrushTiles
