#pragma once

#include "Brush.h"
#include "Pen.h"

// A plan fill style: the brush that fills an outline and the pen that draws its edge.
struct ZELFillStyle
{
    Brush brush;
    Pen pen;
};

// The plan view's fill styles by index (its shadings), made on first use and kept. The plan view
// implements it and sets TheFillStyles.
class ZELFillStyles
{
public:
    virtual ~ZELFillStyles() = default;

    // The style of an index; null, after the plan view's own message, for an index without one.
    virtual const ZELFillStyle* Shading(int index) = 0;
    // The brush that tiles a brush bitmap of an index (the furniture's plan pictures); null when the
    // index has none or the file cannot be read.
    virtual const Brush* Bitmap(int index);

protected:
    ZELFillStyles() = default;
    ZELFillStyles(const ZELFillStyles&) = default;
    ZELFillStyles& operator=(const ZELFillStyles&) = default;
};

// Null until the plan view exists: the areas then draw nothing.
extern ZELFillStyles* TheFillStyles;
