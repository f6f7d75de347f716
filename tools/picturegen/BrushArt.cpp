// The colours of the slope view.
#include "GardenStyle.h"
#include "PictureArt.h"

#include <QImage>
#include <QPainter>

#include <cstdint>

namespace PictureArt {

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
