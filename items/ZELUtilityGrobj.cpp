#include "ZELUtilityGrobj.h"

#include "ItemInspectors.h"

ZELUtilityGrobj::ZELUtilityGrobj(const ZELVector2& start, const ZELVector2& stop, Window* view)
    : ZELPolylineGrobj(49, 8, start, stop, 8, view)
{
}

bool ZELUtilityGrobj::WriteRecord(std::ostream& out)
{
    ZELPolylineGrobj::WriteRecord(out);
    return WriteRecordEnd(out);
}

bool ZELUtilityGrobj::ReadRecord(std::istream& in)
{
    ZELPolylineGrobj::ReadRecord(in);
    return ReadRecordEnd(in);
}

void ZELUtilityGrobj::AddToScene(r3d::Scene*) {}

void ZELUtilityGrobj::AddMaterials(ZELEstimateSink*) {}

void ZELUtilityGrobj::Inspect()
{
    OpenInspector(InspectorKind::Utility, *this);
}
