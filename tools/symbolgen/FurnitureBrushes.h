#pragma once

#include <QImage>
#include <QString>

// The plan pictures of the furniture: 32 x 32 tiles that fill each item's footprint with what it
// looks like from above (boards and benches, grill bars, shingles, glass), repeating without a seam.
namespace FurnitureBrushes {

// The tile of a furniture brush's file name; a null image for a name it does not draw.
QImage Draw(const QString& name);

} // namespace FurnitureBrushes
