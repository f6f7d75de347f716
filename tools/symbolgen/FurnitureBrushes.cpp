#include "FurnitureBrushes.h"

#include "BrushTiles.h"
#include "GardenStyle.h"

#include <QPainter>

#include <cmath>
#include <functional>
#include <map>

namespace FurnitureBrushes {

using BrushTiles::Blades;
using BrushTiles::Boards;
using BrushTiles::Courses;
using BrushTiles::Grain;
using BrushTiles::Pebbles;
using BrushTiles::Rand;
using BrushTiles::Speckle;
using BrushTiles::Tile;
using BrushTiles::TileHash;
using BrushTiles::Vary;
using BrushTiles::Wrapped;

namespace {

// A band of `width` pixels across the tile at `at`, lit on its upper edge and shaded on its lower,
// as a board or a bar seen from above with the light from the upper left.
void FurnitureBand(QPainter& p, double at, double width, const QColor& c, bool horizontal)
{
    const QRectF band = horizontal ? QRectF(0, at, Tile, width) : QRectF(at, 0, width, Tile);
    p.fillRect(band, c);
    const QRectF lit = horizontal ? QRectF(0, at, Tile, 1) : QRectF(at, 0, 1, Tile);
    const QRectF shade = horizontal ? QRectF(0, at + width - 1, Tile, 1) : QRectF(at + width - 1, 0, 1, Tile);
    p.fillRect(lit, c.lighter(130));
    p.fillRect(shade, c.darker(140));
}

// The wooden archway: white rafters across, a climbing rose between them.
QImage FurnitureArchway()
{
    QImage image = Grain(QColor(0x4f, 0x8a, 0x36), 10, 71);
    Blades(image, 30, {GardenStyle::LeafDark, GardenStyle::LeafLight}, 3, 72);
    Wrapped(image, [](QPainter& p) {
        for (int k = 0; k < 4; ++k)
            FurnitureBand(p, k * 8 + 2, 3, QColor(0xf2, 0xee, 0xe2), true);
    }, false);
    Speckle(image, GardenStyle::Bloom, 14, 73);
    return image;
}

// The gas grill from above: chrome bars over the dark fire box, a heavier frame bar between grates.
QImage FurnitureGasGrill()
{
    QImage image = Grain(QColor(0x2a, 0x2a, 0x2c), 4, 48);
    Wrapped(image, [](QPainter& p) {
        for (int k = 0; k < 8; ++k)
            p.fillRect(QRectF(k * 4 + 1, 0, 2, Tile), QColor(0xa8, 0xac, 0xb0));
        for (int k = 0; k < 8; ++k)
            p.fillRect(QRectF(k * 4 + 1, 0, 1, Tile), QColor(0xd8, 0xdc, 0xe0));
        FurnitureBand(p, 14, 4, QColor(0x5a, 0x5c, 0x60), true);
    }, false);
    return image;
}

// The park bench: slats along the seat, held by dark green cast-iron frames.
QImage FurnitureParkBench()
{
    QImage image = Boards(QColor(0xa8, 0x70, 0x3c), QColor(0x2e, 0x24, 0x18), 5, true, 72, 1);
    Wrapped(image, [](QPainter& p) {
        for (int k = 0; k < 2; ++k)
            FurnitureBand(p, k * 16 + 6, 3, QColor(0x2c, 0x4a, 0x34), false);
    }, false);
    return image;
}

// The cement slab bench: smooth cast concrete with its aggregate, a chamfered edge every slab.
QImage FurnitureSlabBench()
{
    QImage image = Grain(QColor(0xc4, 0xc0, 0xb6), 5, 73);
    Speckle(image, QColor(0x8e, 0x8a, 0x80), 50, 74);
    Speckle(image, QColor(0xe4, 0xe0, 0xd8), 40, 75);
    Wrapped(image, [](QPainter& p) {
        p.fillRect(QRectF(0, 15, Tile, 1), QColor(0xe8, 0xe6, 0xe0));
        p.fillRect(QRectF(0, 16, Tile, 1), QColor(0x8a, 0x86, 0x7c));
    }, false);
    return image;
}

// A bridge's deck: boards across the walk, with the bolts that hold them to the beams.
QImage FurnitureBridgeDeck(const QColor& wood, const QColor& gap, std::uint32_t seed)
{
    QImage image = Boards(wood, gap, 8, false, seed, 1);
    Wrapped(image, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(gap.darker(120));
        for (int k = 0; k < 4; ++k)
            for (double y : {5.0, 26.0})
                p.drawEllipse(QPointF(k * 8 + 8.5, y), 0.8, 0.8);
    });
    return image;
}

// The metal chair: a black wrought-iron lattice of diamonds on its seat.
QImage FurnitureMetalChair()
{
    QImage image = Grain(QColor(0x5e, 0x66, 0x5c), 6, 76);
    Wrapped(image, [](QPainter& p) {
        p.setPen(QPen(QColor(0x1e, 0x22, 0x20), 1.6));
        for (int k = -1; k < 5; ++k) {
            p.drawLine(QPointF(k * 8, 0), QPointF(k * 8 + Tile, Tile));
            p.drawLine(QPointF(k * 8 + Tile, 0), QPointF(k * 8, Tile));
        }
        p.setPen(QPen(QColor(0x8a, 0x92, 0x88), 0.6));
        for (int k = -1; k < 5; ++k)
            p.drawLine(QPointF(k * 8 - 0.8, 0), QPointF(k * 8 + Tile - 0.8, Tile));
    });
    return image;
}

// The plastic chair: white moulded slats with soft grey slots.
QImage FurniturePlasticChair()
{
    QImage image = Grain(QColor(0xf4, 0xf4, 0xf0), 3, 77);
    Wrapped(image, [](QPainter& p) {
        for (int k = 0; k < 4; ++k) {
            p.fillRect(QRectF(0, k * 8 + 3, Tile, 2), QColor(0xa8, 0xa8, 0xa2));
            p.fillRect(QRectF(0, k * 8 + 5, Tile, 1), QColor(0xff, 0xff, 0xff));
        }
    }, false);
    return image;
}

QImage FurnitureCompost()
{
    QImage image = Grain(QColor(0x4a, 0x34, 0x22), 10, 49);
    Pebbles(image, 18, 1.6, {QColor(0x6a, 0x4c, 0x2a), QColor(0x5a, 0x6a, 0x2c), QColor(0x8a, 0x6a, 0x3a)}, 50);
    Blades(image, 20, {QColor(0xa8, 0x8a, 0x4a), QColor(0x6a, 0x7e, 0x36)}, 4, 51);
    return image;
}

// Roof shingles in courses, each course's lower edge in shadow.
QImage FurnitureShingles(const QColor& c, std::uint32_t seed)
{
    QImage image = Courses(c, Vary(c, -50), 8, 8, 16, seed, 6);
    for (int y = 0; y < Tile; ++y)
        if (y % 8 == 3)
            for (int x = 0; x < Tile; ++x)
                image.setPixel(x, y, Vary(QColor::fromRgb(image.pixel(x, y)), -20).rgb());
    return image;
}

// The diving board's blue non-slip top.
QImage FurnitureNonSlip()
{
    QImage image = Grain(QColor(0x3a, 0x7c, 0xb8), 4, 52);
    for (int y = 0; y < Tile; ++y)
        for (int x = 0; x < Tile; ++x)
            if ((x % 4 == 1 && y % 4 == 1) || (x % 4 == 3 && y % 4 == 3))
                image.setPixel(x, y, QColor(0x6e, 0xa4, 0xd4).rgb());
    return image;
}

// Glass panes in white glazing bars, the plants inside showing through.
QImage FurnitureGreenhouse()
{
    QImage image(Tile, Tile, QImage::Format_RGB32);
    for (int y = 0; y < Tile; ++y)
        for (int x = 0; x < Tile; ++x) {
            const int g = int(TileHash(x, y, 53) % 13) - 6;
            const bool plant = TileHash(x / 3, y / 3, 54) % 5 == 0;
            image.setPixel(x, y, Vary(plant ? QColor(0x8a, 0xb8, 0x7a) : QColor(0xc4, 0xe0, 0xd8), g).rgb());
        }
    Wrapped(image, [](QPainter& p) {
        for (int k = 0; k < 4; ++k)
            p.fillRect(QRectF(k * 8 + 4, 0, 1, Tile), QColor(0xf6, 0xf6, 0xf0));
        FurnitureBand(p, 15, 2, QColor(0xf0, 0xf0, 0xea), true);
    }, false);
    return image;
}

// The jungle gym: its timber beams over a bed of bark.
QImage FurnitureJungleGym()
{
    QImage image = Grain(QColor(0xb8, 0x8e, 0x5c), 12, 55);
    Speckle(image, QColor(0x7a, 0x52, 0x2e), 60, 56);
    Wrapped(image, [](QPainter& p) {
        FurnitureBand(p, 4, 4, QColor(0x9a, 0x6c, 0x3e), false);
        FurnitureBand(p, 20, 4, QColor(0x9a, 0x6c, 0x3e), true);
        FurnitureBand(p, 21, 3, QColor(0x9a, 0x6c, 0x3e), false);
        FurnitureBand(p, 4, 2, QColor(0x3c, 0x8a, 0xc8), true);
    }, false);
    return image;
}

// The coiled hose: green rings on the lawn.
QImage FurnitureHose()
{
    QImage image = Grain(QColor(0x5c, 0x5a, 0x54), 6, 56);
    Wrapped(image, [](QPainter& p) {
        p.setBrush(Qt::NoBrush);
        for (int k = 0; k < 3; ++k) {
            p.setPen(QPen(QColor(0x3c, 0x9a, 0x3c).darker(100 + k * 15), 2.5));
            p.drawEllipse(QPointF(16, 16), 5.0 + k * 4, 5.0 + k * 4);
        }
    });
    return image;
}

// The mailbox: black sheet metal, the sheen along its rounded top, a red flag.
QImage FurnitureMailbox()
{
    QImage image = Grain(QColor(0x26, 0x2a, 0x2e), 4, 79);
    Wrapped(image, [](QPainter& p) {
        for (int k = 0; k < 2; ++k) {
            p.fillRect(QRectF(0, k * 16 + 6, Tile, 3), QColor(0x5a, 0x62, 0x6a));
            p.fillRect(QRectF(0, k * 16 + 7, Tile, 1), QColor(0x9a, 0xa4, 0xae));
        }
        p.fillRect(QRectF(22, 12, 6, 2), QColor(0xc8, 0x2a, 0x22));
    }, false);
    return image;
}

// The picnic table with its benches: the table's two boards between a bench board on each side,
// the ground showing in the gaps.
QImage FurniturePicnicTable()
{
    QImage image = Grain(QColor(0x3e, 0x5a, 0x2c), 8, 80); // the grass in the gaps, in shade
    Wrapped(image, [](QPainter& p) {
        const QColor wood(0xc0, 0x8e, 0x58);
        FurnitureBand(p, 2, 5, Vary(wood, -12), true); // bench
        FurnitureBand(p, 10, 6, wood, true);           // table
        FurnitureBand(p, 16, 6, Vary(wood, 8), true);  // table
        FurnitureBand(p, 25, 5, Vary(wood, -12), true); // bench
        p.setPen(QPen(QColor(0x8a, 0x5e, 0x32), 0.6));
        for (double y : {12.5, 18.5})
            p.drawLine(QPointF(0, y), QPointF(Tile, y + 0.5));
    }, false);
    return image;
}

// The planter: soil with its plants and a few blooms.
QImage FurniturePlanter()
{
    QImage image = Grain(QColor(0x6e, 0x4a, 0x2c), 10, 40);
    Pebbles(image, 16, 1.8, {QColor(0x5a, 0x3a, 0x20), QColor(0x82, 0x5c, 0x38)}, 41);
    Pebbles(image, 7, 3.2, {QColor(0x5a, 0x9a, 0x3c), QColor(0x6e, 0xaa, 0x48)}, 57);
    Speckle(image, GardenStyle::Bloom, 6, 58);
    return image;
}

// The swings: bark under the frame, its top beam and two seats hanging from it.
QImage FurnitureSwings()
{
    QImage image = Grain(QColor(0xb0, 0x86, 0x56), 12, 59);
    Speckle(image, QColor(0x7a, 0x52, 0x2e), 50, 60);
    Wrapped(image, [](QPainter& p) {
        FurnitureBand(p, 14, 4, QColor(0x8e, 0x62, 0x38), true);
        p.fillRect(QRectF(5, 9, 7, 3), QColor(0x2c, 0x2c, 0x30));
        p.fillRect(QRectF(21, 20, 7, 3), QColor(0x2c, 0x2c, 0x30));
        p.setPen(QPen(QColor(0x9a, 0x9a, 0x9a), 0.6));
        p.drawLine(QPointF(6, 10.5), QPointF(6, 14));
        p.drawLine(QPointF(11, 10.5), QPointF(11, 14));
        p.drawLine(QPointF(22, 18), QPointF(22, 21.5));
        p.drawLine(QPointF(27, 18), QPointF(27, 21.5));
    });
    return image;
}

using FurnitureMaker = std::function<QImage()>;

const std::map<QString, FurnitureMaker>& FurnitureMakers()
{
    static const std::map<QString, FurnitureMaker> makers = {
        {"ARCHWY_R.BMP", FurnitureArchway},
        {"BBQGAS_R.BMP", FurnitureGasGrill},
        {"BENCHP_R.BMP", FurnitureParkBench},
        {"BENCHS_R.BMP", FurnitureSlabBench},
        {"BRIDGE1R.BMP", [] { return FurnitureBridgeDeck(QColor(0xa8, 0x44, 0x30), QColor(0x4a, 0x1e, 0x16), 74); }},
        {"BRIDGE2R.BMP", [] { return FurnitureBridgeDeck(QColor(0x9c, 0x8e, 0x7a), QColor(0x4a, 0x42, 0x38), 75); }},
        {"CHAIRM_R.BMP", FurnitureMetalChair},
        {"CHAIRP_R.BMP", FurniturePlasticChair},
        {"COMPST_R.BMP", FurnitureCompost},
        {"DHOUSE_R.BMP", [] { return FurnitureShingles(QColor(0xa8, 0x4a, 0x34), 78); }},
        {"DVNGBD_R.BMP", FurnitureNonSlip},
        {"GRNHSE_R.BMP", FurnitureGreenhouse},
        {"GYMSET_R.BMP", FurnitureJungleGym},
        {"HOSE__1R.BMP", FurnitureHose},
        {"MAILBX_R.BMP", FurnitureMailbox},
        {"PICNIC_R.BMP", FurniturePicnicTable},
        {"PLANTR_R.BMP", FurniturePlanter},
        {"SHED___R.BMP", [] { return FurnitureShingles(QColor(0x5a, 0x66, 0x5c), 81); }},
        {"SWINGS_R.BMP", FurnitureSwings},
    };
    return makers;
}

} // namespace

QImage Draw(const QString& name)
{
    const auto it = FurnitureMakers().find(name);
    return it == FurnitureMakers().end() ? QImage() : it->second();
}

} // namespace FurnitureBrushes
