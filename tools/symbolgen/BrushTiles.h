#pragma once

#include <QImage>
#include <QString>

// The plan view's brush bitmaps by file name: 32 x 32 tiles that repeat without a seam.
namespace BrushTiles {

// The tile of a name of the plan view's brush table; a null image for a name without a drawing.
QImage Draw(const QString& name);

} // namespace BrushTiles
