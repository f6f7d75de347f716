#pragma once

#include <QImage>
#include <QString>

#include <vector>

// The pictures of the tool book's buttons, the small palettes, the ground palette and the book's own
// parts: each tool shown by a small picture of what it places (its plan symbol, its material, or a
// drawing), on the raised face of the program's buttons when up and the pressed face when down.
namespace ToolButtonArt {

struct Picture
{
    QString path; // below the tree folder
    QImage image;
};

std::vector<Picture> DrawAll();

// The file names of the button pictures, up and down alike, so that a table that names one missing is
// told by its name.
std::vector<QString> ButtonPictureNames();

} // namespace ToolButtonArt
