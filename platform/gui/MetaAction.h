#pragma once
#include "Bitmap.h"
#include "Brush.h"
#include "Color.h"
#include "Figure.h"
#include "Font.h"
#include "MapMode.h"
#include "Pen.h"
#include "Point.h"
#include "Polygon.h"
#include "RasterOp.h"
#include "Rectangle.h"
#include "Region.h"
#include "Size.h"

#include <cstdint>
#include <string>
#include <vector>

class OutputDevice;

enum class MetaActionType : uint8_t
{
    Pixel = 1,
    Point = 2,
    Line = 3,
    Rect = 4,
    Ellipse = 5,
    Arc = 6,
    Pie = 7,
    Invert = 8,
    Highlight = 9,
    PolyLine = 10,
    Polygon = 11,
    PolyPolygon = 12,
    Text = 13,
    TextArray = 14,
    Bitmap = 17,
    BitmapScale = 18,
    Pen = 19,
    Font = 20,
    BackgroundBrush = 21,
    FillBrush = 22,
    MapMode = 23,
    ClipRegion = 24,
    RasterOp = 25,
    Push = 26,
    Pop = 27,
    MoveClipRegion = 28,
    IntersectClipRegion = 29,
    BitmapScalePart = 30,
    Figure = 31,
};

// One recorded drawing call of a metafile; the fields its type uses hold the call's arguments:
// a, b points (start/end, position); rect; radiusX, radiusY; color; polygons; figure; text, index, length,
// distances; size (destination), srcPoint, srcSize; bitmap; pen; brush; font; mapMode; rasterOp;
// clipOn and region (a clip region, or none when clipOn is false); dx, dy.
struct MetaAction
{
    MetaActionType type = MetaActionType::Push;
    ::Point a;
    ::Point b;
    Rectangle rect;
    int32_t radiusX = 0;
    int32_t radiusY = 0;
    Color color;
    std::vector<::Polygon> polygons;
    ::Figure figure;
    std::string text;
    std::size_t index = 0;
    std::size_t length = std::string::npos;
    std::vector<int32_t> distances;
    Size size;
    ::Point srcPoint;
    Size srcSize;
    ::Bitmap bitmap;
    ::Pen pen;
    Brush brush;
    ::Font font;
    ::MapMode mapMode;
    ::RasterOp rasterOp = ::RasterOp::OverPaint;
    bool clipOn = false;
    Region region;
    int32_t dx = 0;
    int32_t dy = 0;

    explicit MetaAction(MetaActionType t = MetaActionType::Push) : type(t) {}

    // Carries the call out on the device.
    void Play(OutputDevice& device) const;
};
