#include "HouseArt.h"

#include "HouseLookRows.h"
#include "SurfaceArt.h"
#include "SurfaceLookRows.h"

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPolygonF>
#include <QTransform>

#include <cstdio>

namespace HouseArt {
namespace {

// The dialog's face, round the roof's slopes.
const QColor DialogFace(239, 239, 239);
// A 128-pixel texture covers this many preview pixels: the house front is a few yards wide.
constexpr double TextureSpan = 40.0;

const SurfaceLookRow* LookOf(std::uint8_t id)
{
    for (const SurfaceLookRow& row : SurfaceLookRows)
        if (row.id == id)
            return &row;
    return nullptr;
}

// The look as a fill: its texture shrunk to the preview's scale, or its flat colour.
QBrush FillOf(std::uint8_t id, bool& failed)
{
    const SurfaceLookRow* look = LookOf(id);
    if (look == nullptr) {
        std::fprintf(stderr, "picturegen: the house preview names surface look %d, which is not in the table\n", id);
        failed = true;
        return QBrush(Qt::gray);
    }
    if (look->texture == nullptr)
        return QBrush(QColor::fromRgbF(look->red, look->green, look->blue));
    const QImage texture = SurfaceArt::Texture(QString::fromLatin1(look->texture));
    if (texture.isNull()) {
        std::fprintf(stderr, "picturegen: no texture is drawn for the house look \"%s\"\n", look->texture);
        failed = true;
        return QBrush(Qt::gray);
    }
    QBrush brush(texture);
    brush.setTransform(QTransform::fromScale(TextureSpan / texture.width(), TextureSpan / texture.height()));
    return brush;
}

QImage Blank(int width, int height, const QColor& colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The hipped roof seen from the front: its eaves across the whole picture, its ridge a third as wide.
QImage RoofFront(const QBrush& fill)
{
    QImage image = Blank(HouseRoofPreview.width, HouseRoofPreview.height, DialogFace);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = image.width(), h = image.height();
    const QPolygonF roof({{0.5, h - 0.5}, {w * 0.3, 2.5}, {w * 0.7, 2.5}, {w - 0.5, h - 0.5}});
    p.setPen(QPen(QColor(40, 36, 34), 1.0));
    p.setBrush(fill);
    p.drawPolygon(roof);
    // The fascia board under the eaves.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRect(QRectF(1, h - 3, w - 2, 2));
    return image;
}

// The wall behind the trim, the three wall pictures cut from it: left, the strip over the trim, right.
QImage WallFront(const QBrush& fill)
{
    const int w = HouseLeftWallPreview.width + HouseMiddleWallPreview.width + HouseRightWallPreview.width;
    QImage image = Blank(w, HouseLeftWallPreview.height, Qt::white);
    QPainter p(&image);
    p.fillRect(image.rect(), fill);
    // The eaves' shadow along the top, and a darker footing.
    QLinearGradient shade(0, 0, 0, 6);
    shade.setColorAt(0, QColor(0, 0, 0, 90));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRect(0, 0, w, 6), shade);
    p.fillRect(QRect(0, image.height() - 2, w, 2), QColor(0, 0, 0, 70));
    return image;
}

// A door in its frame, in the trim's look, with two sunk panels and a knob.
QImage TrimFront(const QBrush& fill)
{
    QImage image = Blank(HouseTrimPreview.width, HouseTrimPreview.height, Qt::white);
    QPainter p(&image);
    const int w = image.width(), h = image.height();
    p.fillRect(image.rect(), fill);
    p.fillRect(QRect(3, 3, w - 6, h - 3), QColor(0, 0, 0, 40));
    p.fillRect(QRect(4, 4, w - 8, h - 4), fill);
    p.setPen(QColor(0, 0, 0, 90));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(3, 3, w - 7, h - 4));
    p.setPen(QColor(0, 0, 0, 70));
    p.drawRect(QRect(7, 7, w - 15, 10));
    p.drawRect(QRect(7, 21, w - 15, h - 26));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 170, 60));
    p.drawEllipse(QRect(w - 8, h / 2, 3, 3));
    return image;
}

} // namespace

std::vector<Preview> AllPreviews(bool& failed)
{
    std::vector<Preview> previews;
    for (const HouseLookRow& row : HouseRoofingRows)
        previews.push_back({QString::fromLatin1(row.picture), RoofFront(FillOf(row.id, failed))});
    for (const HouseLookRow& row : HouseWallRows) {
        const QImage wall = WallFront(FillOf(row.id, failed));
        const int middle = HouseLeftWallPreview.width;
        const int right = middle + HouseMiddleWallPreview.width;
        const QRect parts[3] = {
            {0, 0, HouseLeftWallPreview.width, HouseLeftWallPreview.height},
            {middle, 0, HouseMiddleWallPreview.width, HouseMiddleWallPreview.height},
            {right, 0, HouseRightWallPreview.width, HouseRightWallPreview.height},
        };
        for (int i = 0; i < 3; ++i)
            previews.push_back({QString::fromLatin1(HouseWallPreviewPrefixes[i]) + QString::fromLatin1(row.picture) +
                                    ".BMP",
                                wall.copy(parts[i])});
    }
    for (const HouseLookRow& row : HouseTrimRows)
        previews.push_back({QString::fromLatin1(row.picture), TrimFront(FillOf(row.id, failed))});
    return previews;
}

} // namespace HouseArt
