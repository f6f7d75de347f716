#include "ZELPool.h"

#include "PlanCoordinates.h"
#include "VertexEditing.h"
#include "ZELHowToSink.h"

ZELPool::ZELPool(const ZELVector2& corner1, const ZELVector2& corner2, Window* view)
    : ZELAreaGrobj(0.0f, 13, 1, corner1, corner2, ZELVector2(12, 8), view, true)
{
    mPolygon = BuildOutline(corner1, corner2);
    RecalcOutline();
}

ZELPolygon2 ZELPool::BuildOutline(const ZELVector2& corner1, const ZELVector2& corner2)
{
    // The click shape as offsets in feet from its first point, clockwise.
    static const ZELVector2 clickShape[] = {
        {0.0f, 0.0f},           {-1.359375f, 8.701172f},  {-0.679932f, 15.906738f}, {2.039307f, 19.849365f},
        {5.982178f, 20.801025f}, {9.924561f, 20.121338f},  {12.371582f, 16.042725f}, {13.731445f, 8.429199f},
        {12.371826f, -0.407715f}, {9.924805f, -3.262695f}, {6.390137f, -4.486328f},  {2.583252f, -3.126709f},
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

const char* ZELPool::TypeName() const
{
    return "Pool";
}

ZELGrobj* ZELPool::Clone() const
{
    return new ZELPool(*this);
}

void ZELPool::AddHowToTopics(ZELHowToSink* sink)
{
    if (sink == nullptr)
        return;
    sink->AddGuideTopic("Screening for Privacy", "screening_for_privacy");
    sink->AddGuideTopic("Using Sun and Shade", "using_sun_and_shade");
    sink->AddGuideTopic("Buffering Wind", "buffering_wind");
    sink->AddGuideTopic("How Big to Make It?", "how_big_to_make_it");
    sink->AddHelpTopic("Help", 6300);
}

int ZELPool::BrushIndex() const
{
    return 12;
}
