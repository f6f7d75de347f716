#include "Shadings.h"

#include "BrushBitmap.h"
#include "QueuedMessageBoxes.h"

#include <array>
#include <memory>
#include <set>
#include <string>

namespace {

// No brush bitmap: the kind is hatched instead.
constexpr int Hatched = -1;

struct ShadingRow
{
    int brushIndex;
    bool greyOutline;
};

// By shading kind: the brush bitmap that fills it and whether its outline is grey rather than black.
constexpr ShadingRow ShadingRows[Shadings::Count] = {
    {10, true},  {2, false},  {3, false},  {Hatched, false}, {5, false},  {6, false},  {7, false},
    {8, true},   {9, false},  {10, false}, {11, true},       {12, true},  {13, true},  {14, true},
    {16, false}, {17, false}, {18, false}, {19, false},      {4, false},  {20, false}, {21, false},
    {32, false}, {33, false}, {34, false}, {35, false},      {36, false},
};

std::array<std::unique_ptr<ZELFillStyle>, Shadings::Count> TheShadingSlots;
std::set<int> TheReportedKinds;

ZELFillStyle MakeShading(const ShadingRow& row)
{
    ZELFillStyle style;
    if (row.brushIndex == Hatched) {
        style.brush = Brush(Color(ColorName::Black), BrushStyle::DiagonalCross);
    } else if (const Brush* brush = BrushBitmap(row.brushIndex)) {
        style.brush = *brush;
    } else {
        style.brush = Brush(BrushStyle::Null);
    }
    style.pen = row.greyOutline ? Pen(Color(128, 128, 128)) : Pen(Color(ColorName::Black));
    return style;
}

} // namespace

Shadings TheShadings;

const ZELFillStyle* Shadings::Shading(int index)
{
    return shading(index);
}

const Brush* Shadings::Bitmap(int index)
{
    return BrushBitmap(index);
}

const ZELFillStyle* shading(int kind)
{
    if (kind < 0 || kind >= Shadings::Count) {
        if (TheReportedKinds.insert(kind).second)
            QueuedMessageBoxes::Queue(QueuedMessageBoxes::Kind::Error,
                                      "Bad shading in shading(): " + std::to_string(kind));
        return nullptr;
    }
    std::unique_ptr<ZELFillStyle>& slot = TheShadingSlots[static_cast<std::size_t>(kind)];
    if (!slot)
        slot = std::make_unique<ZELFillStyle>(MakeShading(ShadingRows[kind]));
    return slot.get();
}

void FreeShadings()
{
    for (std::unique_ptr<ZELFillStyle>& slot : TheShadingSlots)
        slot.reset();
    TheReportedKinds.clear();
}
