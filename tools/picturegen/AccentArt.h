#pragma once

#include <QImage>
#include <QString>

// The picture accents' textures for the 3D view: people, pets and garden ornaments seen from the
// front or the side, each filling its rectangle of the texture and lit from the upper left, as the
// 3D view's light falls.
namespace AccentArt {

struct AccentPicture
{
    QImage texture;
    QImage mask; // white where the figure shows, black where it is cut out
};

// The picture of a texture name of the picture accents' table; null images for a name it does not draw.
AccentPicture Draw(const QString& texture);

} // namespace AccentArt
