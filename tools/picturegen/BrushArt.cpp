// The brush bitmaps of the plan view that tile the ground, and the colours of the slope view.
#include "GardenStyle.h"
#include "PictureArt.h"

#include <QImage>
#include <QPainter>

#include <cstdint>

namespace {

// A repeatable hash of a pixel, so that the picture is the same at every build.
std::uint32_t Hash(int x, int y, std::uint32_t seed)
{
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

} // namespace

namespace PictureArt {

void GroundBrush(QPainter& p, QSize size)
{
    // Short meadow grass seen from above: a pale green with darker and lighter blades and a few
    // specks of soil. Every speck wraps round the edges, so the tiles meet without a seam.
    const int w = size.width(), h = size.height();
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(0xbf, 0xd4, 0x9a));
    const QColor dark(0xa6, 0xc2, 0x80), light(0xd2, 0xe2, 0xb2), soil(0xb9, 0xa9, 0x7c);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t r = Hash(x, y, 7) % 100;
            if (r < 14) {
                // A blade: two pixels, the second below, wrapped.
                const QColor& c = r < 9 ? dark : light;
                image.setPixelColor(x, y, c);
                image.setPixelColor(x, (y + 1) % h, c);
            } else if (r < 16) {
                image.setPixelColor(x, y, soil);
            }
        }
    p.drawImage(0, 0, image);
}

QImage HeightBands()
{
    // The slope view's eleven bands, lowest first, as the first entries of the colour table: water
    // blue at the lower height limit, greens and ochres in between, snow at the upper limit. The
    // picture shows them as a row of swatches.
    const QRgb bands[11] = {0x1e3c8c, 0x286eaa, 0x3ca0aa, 0x5aaf6e, 0x8cc35a, 0xbecd5f,
                            0xdcc864, 0xcda050, 0xaa733c, 0x8c5a3c, 0xebebeb};
    QVector<QRgb> table;
    for (QRgb c : bands)
        table.push_back(0xff000000u | c);
    QImage image(110, 16, QImage::Format_Indexed8);
    image.setColorTable(table);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, static_cast<uint>(x / 10));
    return image;
}

} // namespace PictureArt
