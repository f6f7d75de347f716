#include "native/KeptPixels.h"

#include <cmath>
#include <cstring>

KeptPixels::KeptPixels(const QImage& image, const QRegion& area)
{
    if (image.isNull() || area.isEmpty())
        return;
    const double ratio = image.devicePixelRatio();
    // An edge between logical pixels lies at the nearest edge of the image's pixels, where the
    // painter puts the edges of its clip.
    const auto edge = [ratio](int logical) { return int(std::floor(logical * ratio + 0.5)); };
    for (const QRect& r : area) {
        const QRect pixels = QRect(QPoint(edge(r.left()), edge(r.top())),
                                   QPoint(edge(r.right() + 1) - 1, edge(r.bottom() + 1) - 1))
                                 .intersected(image.rect());
        if (!pixels.isEmpty()) {
            mRects.push_back(pixels);
            mBounds |= pixels;
        }
    }
    if (!mBounds.isEmpty())
        mPixels = image.copy(mBounds);
}

void KeptPixels::PutBack(QImage& image) const
{
    if (mPixels.isNull() || image.format() != mPixels.format() || !image.rect().contains(mBounds))
        return;
    const int bytesPerPixel = image.depth() / 8;
    for (const QRect& r : mRects)
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(image.scanLine(y) + r.left() * bytesPerPixel,
                        mPixels.constScanLine(y - mBounds.top()) + (r.left() - mBounds.left()) * bytesPerPixel,
                        std::size_t(r.width()) * std::size_t(bytesPerPixel));
}
