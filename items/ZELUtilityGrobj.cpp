#include "ZELUtilityGrobj.h"

#include "ItemInspectors.h"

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
