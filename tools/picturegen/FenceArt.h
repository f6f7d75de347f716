#pragma once

#include "WallLookRows.h"

#include <QImage>
#include <QString>

#include <vector>

// The panel pictures of fences, gates, railings and the trellis: a texture and its mask for every
// tag the construction kinds' table names, each drawn inside the rectangle the table gives it.
// A picture of a run repeats along it: its columns at the rectangle's left and right edges are
// the same, so panels meet without a seam. Tags compare without regard to case, as the 3D
// layer's names do.
namespace FenceArt {

constexpr int TextureSize = 128;

// The texture of a panel tag; a null image for a tag without a drawing.
QImage Texture(const QString& tag);
// Its mask: white where the picture stands, black where it is cut out and all round the rectangle.
QImage Mask(const QString& tag);
// Every panel and post picture the table names, posts and panels of the runs and the gates.
std::vector<PanelPictureRow> AllPanelPictures();

} // namespace FenceArt
