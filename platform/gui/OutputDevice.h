#pragma once
#include "Bitmap.h"
#include "Brush.h"
#include "Color.h"
#include "Figure.h"
#include "Font.h"
#include "FontMetric.h"
#include "MapMode.h"
#include "Pen.h"
#include "Point.h"
#include "Polygon.h"
#include "RasterOp.h"
#include "Rectangle.h"
#include "Region.h"
#include "Size.h"

#include <memory>
#include <string>
#include <vector>

class Metafile;

// What windows, off-screen images and the printer draw with. Coordinates are logical: pixels unless a
// map mode says otherwise. Drawing state (pen, brushes, font, raster operation, map mode, clipping)
// stays until changed, and Push/Pop save and restore all of it.
class OutputDevice
{
public:
    virtual ~OutputDevice();
    OutputDevice(const OutputDevice&) = delete;
    OutputDevice& operator=(const OutputDevice&) = delete;

    void SetPen(const Pen& pen);
    Pen ChangePen(const Pen& pen);
    const Pen& GetPen() const;
    // The brush that fills rectangles, ellipses, pies and polygons.
    void SetFillInBrush(const Brush& brush);
    Brush ChangeFillInBrush(const Brush& brush);
    const Brush& GetFillInBrush() const;
    // The brush behind text and hatch lines.
    void SetBackgroundBrush(const Brush& brush);
    Brush ChangeBackgroundBrush(const Brush& brush);
    const Brush& GetBackgroundBrush() const;
    void SetFont(const Font& font);
    Font ChangeFont(const Font& font);
    const Font& GetFont() const;
    void SetRasterOp(RasterOp op);
    RasterOp ChangeRasterOp(RasterOp op);
    RasterOp GetRasterOp() const;

    void SetMapMode(const MapMode& mode);
    MapMode ChangeMapMode(const MapMode& mode);
    const MapMode& GetMapMode() const;
    Point LogicToPixel(const Point& p) const;
    Size LogicToPixel(const Size& s) const;
    Rectangle LogicToPixel(const Rectangle& r) const;
    Point PixelToLogic(const Point& p) const;
    Size PixelToLogic(const Size& s) const;
    Rectangle PixelToLogic(const Rectangle& r) const;
    Point LogicToPixel(const Point& p, const MapMode& mode) const;
    Size LogicToPixel(const Size& s, const MapMode& mode) const;
    Point PixelToLogic(const Point& p, const MapMode& mode) const;
    Size PixelToLogic(const Size& s, const MapMode& mode) const;
    // Device pixels per inch across and down.
    Size GetPixelsPerInch() const;
    // Device pixels per logical pixel each way: above 1 for a window on a scaled screen, whose
    // backing image holds that many more; 1 for a printer.
    double GetPixelRatio() const;
    // A size given in pixels of the screen, in logical units: on a printer, whose pixels are far
    // finer, as large as it shows on the screen. Pens of width 0, hatches, bitmap fills and letter
    // heights given in pixels are so scaled by the device itself.
    Size ScreenPixelToLogic(const Size& s) const;

    // The drawable size, in pixels and in logical units.
    virtual Size GetOutputSizePixel() const;
    Size GetOutputSize() const;

    // Clipping, in logical coordinates at the time it is set.
    void SetClipRegion();
    void SetClipRegion(const Region& region);
    void IntersectClipRegion(const Rectangle& r);
    void MoveClipRegion(int32_t dx, int32_t dy);
    bool IsClipRegion() const;

    // Saves the whole drawing state; Pop restores the last saved one (a Pop without Push does nothing).
    void Push();
    void Pop();

    void DrawPixel(const Point& p, const Color& c);
    void DrawPoint(const Point& p);
    void DrawLine(const Point& from, const Point& to);
    // Filled with the fill brush and outlined with the pen; corners rounded when a radius is given.
    void DrawRect(const Rectangle& r, int32_t radiusX = 0, int32_t radiusY = 0);
    void DrawEllipse(const Rectangle& r);
    // The outline of the inscribed ellipse counter-clockwise from the direction of `start` to that of
    // `end`, seen from the centre; the pie closes it with two radii and fills it.
    void DrawArc(const Rectangle& r, const Point& start, const Point& end);
    void DrawPie(const Rectangle& r, const Point& start, const Point& end);
    void DrawPolyLine(const Polygon& p);
    void DrawPolygon(const Polygon& p);
    void DrawPolyPolygon(const std::vector<Polygon>& polygons);
    // Filled with the fill brush and outlined with the pen as one shape; an open figure's outline
    // leaves out the side back to its start.
    void DrawFigure(const Figure& figure);

    // The reference point is the top-left corner of the text's cell (the font's alignment may say
    // baseline or bottom); `index` and `length` pick part of the text.
    void DrawText(const Point& p, const std::string& text, std::size_t index = 0,
                  std::size_t length = std::string::npos);
    // Each character after the first at the given distance from the start.
    void DrawTextArray(const Point& p, const std::string& text, const std::vector<int32_t>& distances);
    Size GetTextSize(const std::string& text) const;
    int32_t GetTextWidth(const std::string& text) const;
    int32_t GetTextHeight() const;
    FontMetric GetFontMetric() const;

    // At its own size (in pixels, converted to logical units) or stretched into a rectangle. Under the
    // inverting raster operation a bitmap is combined by exclusive-or, so drawing it twice restores
    // the picture.
    void DrawBitmap(const Point& p, const Bitmap& bitmap);
    void DrawBitmap(const Point& p, const Size& size, const Bitmap& bitmap);
    void DrawBitmap(const Point& dest, const Size& destSize, const Point& srcPixel, const Size& srcSizePixel,
                    const Bitmap& bitmap);

    // Inverts every pixel of the rectangle; twice restores them. Nothing on a printer.
    void Invert(const Rectangle& r);
    void Highlight(const Rectangle& r);

    // Reading back; only devices that hold an image (windows, off-screen images) answer, a printer
    // gives black and an empty bitmap.
    Color GetPixel(const Point& p) const;
    Bitmap GetBitmap(const Point& p, const Size& size) const;

    bool IsPrinter() const;

    // While a metafile records, every drawing call and state change is appended to it as well.
    void SetRecordingMetafile(Metafile* metafile);
    Metafile* GetRecordingMetafile() const;

    struct Backend;
    struct Impl;
    Impl& GetImpl() const { return *mImpl; }

protected:
    explicit OutputDevice(std::unique_ptr<Backend> backend);
    void SetBackend(std::unique_ptr<Backend> backend);
    Backend* GetBackend() const;

private:
    std::unique_ptr<Impl> mImpl;
};
