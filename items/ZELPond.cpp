#include "ZELPond.h"

#include "PlanCoordinates.h"
#include "VertexEditing.h"
#include "ZELHowToSink.h"

ZELPond::ZELPond(const ZELVector2& corner1, const ZELVector2& corner2, Window* view)
    : ZELAreaGrobj(0.0f, 12, 1, corner1, corner2, ZELVector2(12, 8), view, true)
{
    mPolygon = BuildOutline(corner1, corner2);
    RecalcOutline();
}

ZELPolygon2 ZELPond::BuildOutline(const ZELVector2& corner1, const ZELVector2& corner2)
{
    // The click shape as offsets in feet from its first point, clockwise.
    static const ZELVector2 clickShape[] = {
        {0.0f, 0.0f},           {-1.192871f, 5.060059f}, {0.302734f, 9.818359f}, {4.789063f, 11.177979f},
        {9.819336f, 9.546387f}, {11.314941f, 4.924072f}, {9.68335f, 0.029785f},  {4.925049f, -2.009521f},
    };
    ZELPolygon2 outline;
    if ((corner2 - corner1).Length() < DeviceToWorldLength(8)) {
        for (const ZELVector2& offset : clickShape)
            outline.InsertVertex(corner1 + offset, std::int32_t(outline.Count()) - 1);
        const ZELRect2 box = outline.Bounds();
        const ZELVector2 shift = corner1 - ZELVector2((box.x0 + box.x1) / 2.0f, (box.y0 + box.y1) / 2.0f);
        outline += shift;
    } else {
        outline = ZELPolygon2::Rectangle(corner1, corner2);
    }
    for (std::int32_t i = std::int32_t(outline.Count()) - 1; i >= 0; --i)
        outline.InsertVertex(Middle(outline.vertex(i), outline.vertex(i + 1)), i);
    return outline;
}

const char* ZELPond::TypeName() const
{
    return "Pond";
}

ZELGrobj* ZELPond::Clone() const
{
    return new ZELPond(*this);
}

void ZELPond::AddHowToTopics(ZELHowToSink* sink)
{
    if (sink == nullptr)
        return;
    sink->AddHelpTopic("Help", 6300);
}

int ZELPond::BrushIndex() const
{
    return 11;
}
