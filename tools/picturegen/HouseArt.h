#pragma once

#include <QImage>
#include <QString>

#include <vector>

// The house inspector's preview pictures: for each offered roofing, wall covering and trim, its part
// of a small house front, drawn with the surface look it stands for.
namespace HouseArt {

struct Preview
{
    QString file; // in the house texture folder
    QImage image;
};

// Every preview picture the inspector's tables name; a look without a texture drawn for it is named
// on the error stream and left out.
std::vector<Preview> AllPreviews(bool& failed);

} // namespace HouseArt
