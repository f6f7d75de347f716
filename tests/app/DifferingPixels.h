#pragma once
// Shared by the tests that compare two pictures of one window (the GUI layer's and the program's).
#include "Bitmap.h"
#include "Point.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

// The pixels in which two pictures of the same window differ.
inline std::vector<Point> DifferingPixels(const Bitmap& a, const Bitmap& b)
{
    EXPECT_EQ(a.GetSizePixel(), b.GetSizePixel());
    std::vector<Point> at;
    const int width = std::min(a.GetSizePixel().Width(), b.GetSizePixel().Width());
    const int height = std::min(a.GetSizePixel().Height(), b.GetSizePixel().Height());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (a.GetPixel(x, y) != b.GetPixel(x, y))
                at.emplace_back(x, y);
    return at;
}
