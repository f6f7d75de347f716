#pragma once

#include <QImage>
#include <QRect>
#include <QString>

// The plants' pictures for the 3D view, by picture code (family, "__", season letter, colour letter).
// Each picture fills exactly its family's rectangle of a texture 128 texels a side; its mask is white
// where the plant is and black elsewhere.
namespace PlantArt {

constexpr int PictureSize = 128;

struct PlantPicture {
    QImage texture;
    QImage mask;
};

// The rectangle in texels, inclusive, that the family's pictures fill.
QRect FamilyRect(const QString& code);
// A null texture for a code of no known family.
PlantPicture Draw(const QString& code);
// The plant alone on a transparent ground, `scale` times the texture's size: what the texture is made
// from, and what the plant photos show. Null for a code of no known family.
QImage Art(const QString& code, int scale);

} // namespace PlantArt
