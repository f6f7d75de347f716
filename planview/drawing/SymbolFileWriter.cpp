#include "SymbolFileWriter.h"

#include "AtomicFileWriter.h"
#include "BmpFile.h"
#include "Metafile.h"
#include "PlaceableMetafileHeader.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

// Little-endian bytes, with the first value that does not fit its field remembered as the error.
class SymbolBytes
{
public:
    std::string bytes;
    std::string error;

    void U8(unsigned v) { bytes += char(v & 0xFF); }
    void U16(unsigned v)
    {
        U8(v);
        U8(v >> 8);
    }
    void U32(std::uint32_t v)
    {
        U16(v & 0xFFFF);
        U16(v >> 16);
    }
    void S16(std::int32_t v)
    {
        Check(v);
        U16(static_cast<std::uint16_t>(v));
    }
    // A coordinate, size or distance of the stream: a 32-bit field whose low 16 bits the reader takes.
    void Coord(std::int32_t v)
    {
        Check(v);
        U32(static_cast<std::uint32_t>(v));
    }
    void Fail(const std::string& why)
    {
        if (error.empty())
            error = why;
    }

private:
    void Check(std::int32_t v)
    {
        if (v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max())
            Fail("the coordinate " + std::to_string(v) + " does not fit in 16 bits");
    }
};

// --- The metafile stream ------------------------------------------------------------------------

class StreamEncoder
{
public:
    void Header(const Metafile& m, std::uint32_t count)
    {
        const MapMode& mode = m.GetPrefMapMode();
        out.bytes += "SVGDI";
        out.U16(42);
        out.U16(200);
        out.Coord(m.GetPrefSize().Width());
        out.Coord(m.GetPrefSize().Height());
        out.U16(static_cast<unsigned>(mode.GetMapUnit()));
        out.Coord(mode.GetOrigin().X());
        out.Coord(mode.GetOrigin().Y());
        for (const Fraction& f : {mode.GetScaleX(), mode.GetScaleY()}) {
            out.U32(static_cast<std::uint32_t>(f.GetNumerator()));
            out.U32(static_cast<std::uint32_t>(f.GetDenominator()));
        }
        out.U32(count);
    }

    void Action(const MetaAction& a)
    {
        SymbolBytes fields;
        Fields(a, fields);
        out.Fail(fields.error);
        out.U16(static_cast<unsigned>(a.type));
        out.U32(static_cast<std::uint32_t>(4 + fields.bytes.size()));
        out.bytes += fields.bytes;
    }

    SymbolBytes out;

private:
    static void Point(SymbolBytes& f, const ::Point& p)
    {
        f.Coord(p.X());
        f.Coord(p.Y());
    }
    static void Rect(SymbolBytes& f, const Rectangle& r)
    {
        f.Coord(r.Left());
        f.Coord(r.Top());
        f.Coord(r.RightOrLeft());
        f.Coord(r.BottomOrTop());
    }
    static void Colour(SymbolBytes& f, const Color& c)
    {
        // The reader takes the high byte of each 16-bit component.
        f.U16(c.GetRed() * 257u);
        f.U16(c.GetGreen() * 257u);
        f.U16(c.GetBlue() * 257u);
    }
    static void Points(SymbolBytes& f, const Polygon& p)
    {
        f.U32(static_cast<std::uint32_t>(p.GetSize()));
        for (std::size_t i = 0; i < p.GetSize(); ++i)
            Point(f, p[i]);
    }
    static void Text(SymbolBytes& f, const std::string& text)
    {
        f.bytes += text;
        f.U8(0);
    }
    static void Image(SymbolBytes& f, const Bitmap& bitmap)
    {
        std::string image, error;
        if (!BmpFile::Encode(bitmap.GetRaster(), image, error))
            f.Fail("a bitmap cannot be stored: " + error);
        f.bytes += image;
    }
    static void BrushFields(SymbolBytes& f, const Brush& b)
    {
        if (b.GetStyle() == BrushStyle::Bitmap)
            f.Fail("a brush of a bitmap pattern has no record");
        Colour(f, b.GetColor());
        Colour(f, b.GetFillColor());
        f.U16(static_cast<unsigned>(b.GetStyle()));
        f.U16(b.IsTransparent() ? 1 : 0);
    }

    static void Fields(const MetaAction& a, SymbolBytes& f)
    {
        switch (a.type) {
        case MetaActionType::Pixel:
            Point(f, a.a);
            Colour(f, a.color);
            break;
        case MetaActionType::Point: Point(f, a.a); break;
        case MetaActionType::Line:
            Point(f, a.a);
            Point(f, a.b);
            break;
        case MetaActionType::Rect:
            Rect(f, a.rect);
            f.Coord(a.radiusX);
            f.Coord(a.radiusY);
            break;
        case MetaActionType::Ellipse:
        case MetaActionType::Invert:
        case MetaActionType::Highlight:
        case MetaActionType::IntersectClipRegion: Rect(f, a.rect); break;
        case MetaActionType::Arc:
        case MetaActionType::Pie:
            Rect(f, a.rect);
            Point(f, a.a);
            Point(f, a.b);
            break;
        case MetaActionType::PolyLine:
        case MetaActionType::Polygon:
            Points(f, a.polygons.empty() ? ::Polygon() : a.polygons.front());
            break;
        case MetaActionType::PolyPolygon:
            f.U32(static_cast<std::uint32_t>(a.polygons.size()));
            for (const ::Polygon& p : a.polygons)
                Points(f, p);
            break;
        case MetaActionType::Text: {
            const std::size_t index = std::min(a.index, a.text.size());
            const std::size_t count = std::min(a.length, a.text.size() - index);
            if (a.text.size() > 0xFFFF)
                f.Fail("a text longer than 65535 characters has no record");
            Point(f, a.a);
            f.U32(static_cast<std::uint32_t>(index));
            f.U32(static_cast<std::uint32_t>(count));
            f.U32(static_cast<std::uint32_t>(a.text.size()));
            Text(f, a.text);
            break;
        }
        case MetaActionType::TextArray:
            if (a.text.size() > 0xFFFF || a.distances.size() > 0xFFFF)
                f.Fail("a text longer than 65535 characters has no record");
            Point(f, a.a);
            f.U32(0);
            f.U32(static_cast<std::uint32_t>(a.text.size()));
            f.U32(static_cast<std::uint32_t>(a.text.size()));
            f.U32(static_cast<std::uint32_t>(a.distances.size()));
            Text(f, a.text);
            for (const std::int32_t d : a.distances)
                f.Coord(d);
            break;
        case MetaActionType::Bitmap:
            Point(f, a.a);
            Image(f, a.bitmap);
            break;
        case MetaActionType::BitmapScale:
            Point(f, a.a);
            f.Coord(a.size.Width());
            f.Coord(a.size.Height());
            Image(f, a.bitmap);
            break;
        case MetaActionType::Pen:
            Colour(f, a.pen.GetColor());
            f.Coord(a.pen.GetWidth());
            f.U16(static_cast<unsigned>(a.pen.GetStyle()));
            break;
        case MetaActionType::Font: {
            const Font& font = a.font;
            Colour(f, font.GetColor());
            Colour(f, font.GetFillColor());
            std::string face = font.GetName().substr(0, 31);
            face.resize(32, '\0');
            f.bytes += face;
            f.Coord(font.GetSize().Width());
            f.Coord(font.GetSize().Height());
            f.U16(static_cast<std::uint16_t>(font.GetOrientation()));
            f.U16(static_cast<std::uint16_t>(font.GetOrientation()));
            f.U16(0); // the program's own character set: the text is taken as it is
            f.U16(static_cast<unsigned>(font.GetFamily()));
            f.U16(static_cast<unsigned>(font.GetPitch()));
            f.U16(static_cast<unsigned>(font.GetAlign()));
            f.U16(font.GetWeight() == FontWeight::Bold ? 8 : 5);
            f.U16(font.IsUnderline() ? 1 : 0);
            f.U16(font.IsStrikeout() ? 1 : 0);
            f.U8(font.IsItalic() ? 1 : 0);
            f.U8(0);
            f.U8(0);
            f.U8(font.IsTransparent() ? 1 : 0);
            break;
        }
        case MetaActionType::BackgroundBrush:
        case MetaActionType::FillBrush: BrushFields(f, a.brush); break;
        case MetaActionType::MapMode: {
            const MapMode& m = a.mapMode;
            f.U16(static_cast<unsigned>(m.GetMapUnit()));
            Point(f, m.GetOrigin());
            // The reader takes the scales of this record from their low 16 bits.
            for (const Fraction& s : {m.GetScaleX(), m.GetScaleY()}) {
                f.Coord(s.GetNumerator());
                f.Coord(s.GetDenominator());
            }
            break;
        }
        case MetaActionType::ClipRegion: {
            const Region& r = a.region;
            if (!a.clipOn) {
                f.U16(0);
                f.U16(0);
                Rect(f, Rectangle(0, 0, 0, 0));
            } else if (r.Polygons().empty() && r.Rectangles().size() == 1) {
                f.U16(1);
                f.U16(0);
                Rect(f, Rectangle(0, 0, 0, 0));
                Rect(f, r.Rectangles().front());
            } else {
                f.U16(3);
                f.U16(0);
                Rect(f, Rectangle(0, 0, 0, 0));
                f.U32(static_cast<std::uint32_t>(r.Rectangles().size() + r.Polygons().size()));
                for (const Rectangle& rect : r.Rectangles())
                    Points(f, ::Polygon(rect));
                for (const ::Polygon& p : r.Polygons())
                    Points(f, p);
            }
            break;
        }
        case MetaActionType::RasterOp: f.U16(static_cast<unsigned>(a.rasterOp)); break;
        case MetaActionType::Push:
        case MetaActionType::Pop: break;
        case MetaActionType::MoveClipRegion:
            f.Coord(a.dx);
            f.Coord(a.dy);
            break;
        case MetaActionType::BitmapScalePart: f.Fail("a part of a bitmap has no record of the stream"); break;
        case MetaActionType::Figure: f.Fail("a figure of arcs has no record of the stream"); break;
        }
    }
};

// --- The placeable Windows metafile -------------------------------------------------------------

class PlaceableEncoder
{
public:
    explicit PlaceableEncoder(const Metafile& m) : mPicture(m) {}

    bool Encode(std::string& bytes, std::string& error)
    {
        const MapMode& mode = mPicture.GetPrefMapMode();
        if (mode.GetScaleX().Value() != 1.0 || mode.GetScaleY().Value() != 1.0) {
            error = "the placeable form holds only pictures of scale 1";
            return false;
        }
        const double inches = MapMode::InchesPerUnit(mode.GetMapUnit());
        const long unitsPerInch = inches == 0.0 ? 96 : std::lround(1.0 / inches);
        if (unitsPerInch < 1 || unitsPerInch > 0xFFFF) {
            error = "the picture's unit has no units per inch for the placeable form";
            return false;
        }
        const std::int32_t w = mPicture.GetPrefSize().Width();
        const std::int32_t h = mPicture.GetPrefSize().Height();

        // The window is the picture's logical extent, which the bounding box places.
        Record(0x020B, {-mode.GetOrigin().Y(), -mode.GetOrigin().X()});
        Record(0x020C, {h, w});
        for (const MetaAction& a : mPicture.GetActions())
            Action(a);
        Record(0x0000, {});
        if (!mRecords.error.empty()) {
            error = mRecords.error;
            return false;
        }

        SymbolBytes out;
        out.U32(PlaceableMetafileHeader::Key);
        out.U16(0);
        const std::int32_t box[4] = {0, 0, w, h};
        for (const std::int32_t v : box)
            out.S16(v);
        out.U16(static_cast<unsigned>(unitsPerInch));
        out.U32(0);
        // The checksum is the exclusive-or of the header's ten words before it.
        unsigned sum = 0;
        for (std::size_t i = 0; i < 20; i += 2)
            sum ^= std::uint8_t(out.bytes[i]) | (std::uint8_t(out.bytes[i + 1]) << 8);
        out.U16(sum);

        const std::uint32_t words = 9 + static_cast<std::uint32_t>(mRecords.bytes.size() / 2);
        out.U16(1);      // in memory
        out.U16(9);      // header words
        out.U16(0x0300); // version
        out.U32(words);
        out.U16(static_cast<unsigned>(mObjects.size()));
        out.U32(mLargestRecord);
        out.U16(0);
        out.bytes += mRecords.bytes;
        if (!out.error.empty()) {
            error = out.error;
            return false;
        }
        bytes = std::move(out.bytes);
        return true;
    }

private:
    // A record: its size in words, its function, its 16-bit parameters.
    void Record(unsigned function, const std::vector<std::int32_t>& params)
    {
        const std::uint32_t words = 3 + static_cast<std::uint32_t>(params.size());
        mLargestRecord = std::max(mLargestRecord, words);
        mRecords.U32(words);
        mRecords.U16(function);
        for (const std::int32_t p : params)
            mRecords.S16(p);
    }
    void RawRecord(unsigned function, const std::vector<std::uint16_t>& params)
    {
        const std::uint32_t words = 3 + static_cast<std::uint32_t>(params.size());
        mLargestRecord = std::max(mLargestRecord, words);
        mRecords.U32(words);
        mRecords.U16(function);
        for (const std::uint16_t p : params)
            mRecords.U16(p);
    }
    static std::vector<std::uint16_t> ColourRef(const Color& c)
    {
        return {static_cast<std::uint16_t>(c.GetRed() | (c.GetGreen() << 8)), c.GetBlue()};
    }
    // An object of the table: each distinct pen or brush is made once and selected again by its
    // slot, so nothing is deleted while a saved state may still hold it.
    void Select(const std::vector<std::uint16_t>& create, unsigned function)
    {
        std::vector<std::uint16_t> key = create;
        key.insert(key.begin(), static_cast<std::uint16_t>(function));
        std::size_t slot = 0;
        while (slot < mObjects.size() && mObjects[slot] != key)
            ++slot;
        if (slot == mObjects.size()) {
            mObjects.push_back(key);
            RawRecord(function, create);
        }
        RawRecord(0x012D, {static_cast<std::uint16_t>(slot)});
    }
    void Points(const Polygon& p, std::vector<std::int32_t>& params)
    {
        for (std::size_t i = 0; i < p.GetSize(); ++i) {
            params.push_back(p[i].X());
            params.push_back(p[i].Y());
        }
    }
    // Windows leaves the right and bottom edge out of its boxes; the reader puts them back.
    static std::vector<std::int32_t> Box(const Rectangle& r)
    {
        return {r.BottomOrTop() + 1, r.RightOrLeft() + 1, r.Top(), r.Left()};
    }

    void Action(const MetaAction& a)
    {
        switch (a.type) {
        case MetaActionType::Pen: {
            static constexpr std::uint16_t Styles[] = {5, 0, 2, 1, 3}; // none, solid, dot, dash, dash-dot
            const auto style = static_cast<std::size_t>(a.pen.GetStyle());
            std::vector<std::uint16_t> create = {style < 5 ? Styles[style] : std::uint16_t(0),
                                                 static_cast<std::uint16_t>(a.pen.GetWidth()), 0};
            if (a.pen.GetWidth() > 0x7FFF)
                mRecords.Fail("a pen wider than 16 bits");
            for (const std::uint16_t v : ColourRef(a.pen.GetColor()))
                create.push_back(v);
            Select(create, 0x02FA);
            break;
        }
        case MetaActionType::FillBrush: {
            // Windows' brush styles: 0 solid, 1 none, 2 hatched with the hatch of the last field.
            std::uint16_t style = 2, hatch = 0;
            switch (a.brush.GetStyle()) {
            case BrushStyle::Null: style = 1; break;
            case BrushStyle::Solid: style = 0; break;
            case BrushStyle::Horizontal: hatch = 0; break;
            case BrushStyle::Vertical: hatch = 1; break;
            case BrushStyle::DownDiagonal: hatch = 2; break;
            case BrushStyle::UpDiagonal: hatch = 3; break;
            case BrushStyle::Cross: hatch = 4; break;
            case BrushStyle::DiagonalCross: hatch = 5; break;
            default: mRecords.Fail("the placeable form has no record for this brush style"); break;
            }
            std::vector<std::uint16_t> create = {style};
            for (const std::uint16_t v : ColourRef(a.brush.GetColor()))
                create.push_back(v);
            create.push_back(hatch);
            Select(create, 0x02FC);
            break;
        }
        case MetaActionType::Line:
            Record(0x0214, {a.a.Y(), a.a.X()});
            Record(0x0213, {a.b.Y(), a.b.X()});
            break;
        case MetaActionType::Rect:
            if (a.radiusX == 0 && a.radiusY == 0) {
                Record(0x041B, Box(a.rect));
            } else {
                std::vector<std::int32_t> params = {2 * a.radiusY, 2 * a.radiusX};
                for (const std::int32_t v : Box(a.rect))
                    params.push_back(v);
                Record(0x061C, params);
            }
            break;
        case MetaActionType::Ellipse: Record(0x0418, Box(a.rect)); break;
        case MetaActionType::Polygon:
        case MetaActionType::PolyLine: {
            const Polygon p = a.polygons.empty() ? Polygon() : a.polygons.front();
            std::vector<std::int32_t> params = {static_cast<std::int32_t>(p.GetSize())};
            Points(p, params);
            Record(a.type == MetaActionType::Polygon ? 0x0324 : 0x0325, params);
            break;
        }
        case MetaActionType::PolyPolygon: {
            std::vector<std::int32_t> params = {static_cast<std::int32_t>(a.polygons.size())};
            for (const Polygon& p : a.polygons)
                params.push_back(static_cast<std::int32_t>(p.GetSize()));
            for (const Polygon& p : a.polygons)
                Points(p, params);
            Record(0x0538, params);
            break;
        }
        case MetaActionType::Push: Record(0x001E, {}); break;
        case MetaActionType::Pop: Record(0x0127, {-1}); break;
        default:
            mRecords.Fail("the placeable form has no record for action type " +
                          std::to_string(static_cast<int>(a.type)));
            break;
        }
    }

    const Metafile& mPicture;
    SymbolBytes mRecords;
    std::vector<std::vector<std::uint16_t>> mObjects;
    std::uint32_t mLargestRecord = 3;
};

} // namespace

bool EncodeSymbolFile(const Metafile& picture, SymbolFileForm form, std::string& bytes, std::string& error)
{
    const Size size = picture.GetPrefSize();
    if (size.Width() == 0 || size.Height() == 0) {
        error = "the picture's extent " + std::to_string(size.Width()) + " x " + std::to_string(size.Height()) +
                " has a zero side";
        return false;
    }
    if (form == SymbolFileForm::Placeable)
        return PlaceableEncoder(picture).Encode(bytes, error);
    StreamEncoder encoder;
    encoder.Header(picture, static_cast<std::uint32_t>(picture.GetActionCount()));
    for (const MetaAction& a : picture.GetActions())
        encoder.Action(a);
    if (!encoder.out.error.empty()) {
        error = encoder.out.error;
        return false;
    }
    bytes = std::move(encoder.out.bytes);
    return true;
}

bool WriteSymbolFile(const std::string& path, const Metafile& picture, SymbolFileForm form, std::string& error)
{
    std::string bytes;
    if (!EncodeSymbolFile(picture, form, bytes, error))
        return false;
    AtomicFileWriter writer(path);
    if (!writer.Write(bytes) || !writer.Commit()) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}
