#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class QPainter;

// The pictures of the plant dialogs: the photos of the plants and the stand-in for a missing one, and
// the hardiness-zone map.
namespace PlantDialogArt {

// "nofoto.bmp": shown where a plant has no photo.
void NoPhoto(QPainter& p, QSize size);

// A photo of the plant of a picture code, `side` pixels square: the plant on a lawn under the sky.
// Null for a code of no known family.
QImage PlantPhoto(const QString& code, int side);

// The zone map of "hardzone.bmp": the states coloured by hardiness zone, with a legend whose swatch of
// zone k (2 to 10) holds the pixel (403, 161 + 17 (k - 2)). The map and the legend share their
// colours exactly, for the dialog finds the zone of a clicked pixel by its colour.
QImage HardinessMap();
constexpr int HardinessSwatchX = 403;
constexpr int HardinessSwatchY = 161;
constexpr int HardinessSwatchStep = 17;

// The picture in 256 colours of its own, dithered: photos are kept at 8 bits to keep the tree small.
QImage Indexed(const QImage& picture);

} // namespace PlantDialogArt
