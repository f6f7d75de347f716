#pragma once

#include <QImage>
#include <QString>

// The surface textures of the 3D view and its backdrop. Every texture tiles without a seam: each is a
// function of the pixel that repeats with the picture's size, and the panorama's two ends meet.
namespace SurfaceArt {

constexpr int TextureSize = 128;

// The texture of a tag of the surface looks; a null image for a tag it does not know.
QImage Texture(const QString& tag);
// The mask of a masked look: white where the picture shows, black where it is cut out.
QImage Mask(const QString& tag);
// Sky and distant trees all round, for the 3D view's backdrop.
QImage Panorama(int width, int height);

} // namespace SurfaceArt
