#pragma once
// Inside this layer only: the pixels of an image that a paint must leave as they are.
#include "native/LayerOnly.h"

#include <QImage>
#include <QRect>
#include <QRegion>

#include <vector>

// A copy of the pixels of `image` that lie wholly inside `area` (logical pixels at the image's pixel
// ratio), put back over whatever was drawn there meanwhile.
class KeptPixels
{
public:
    KeptPixels(const QImage& image, const QRegion& area);

    void PutBack(QImage& image) const;

private:
    QRect mBounds; // in the image's own pixels
    QImage mPixels;
    std::vector<QRect> mRects;
};
