#pragma once
// Inside this layer only: what a Bitmap looks like to the painter. Included by .cpp files of the layer.
#include "native/LayerOnly.h"
#include "Bitmap.h"

#include <QImage>

struct Bitmap::Native
{
    QImage image; // Format_RGB32
};
