#include "ZELWallGrobj.h"

#include "ItemInspectors.h"

ZELWallGrobj::ZELWallGrobj(std::int32_t layer, std::uint32_t mask, const ZELVector2& start, const ZELVector2& stop,
                           Window* view, ZELScalar height, ZELScalar width)
    : ZELPolylineGrobj(layer, mask, start, stop, 8, view), mHeight(height), mWidth(width)
{
}

bool ZELWallGrobj::WriteRecord(std::ostream& out)
{
    ZELPolylineGrobj::WriteRecord(out);
    return WriteRecordEnd(out);
}

bool ZELWallGrobj::ReadRecord(std::istream& in)
{
    ZELPolylineGrobj::ReadRecord(in);
    return ReadRecordEnd(in);
}

void ZELWallGrobj::AddToScene(r3d::Scene*) {}

void ZELWallGrobj::AddMaterials(ZELEstimateSink*) {}

void ZELWallGrobj::Inspect()
{
    OpenInspector(InspectorKind::ConstructionRun, *this);
}
