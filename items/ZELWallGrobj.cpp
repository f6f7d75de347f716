#include "ZELWallGrobj.h"

#include "ItemInspectors.h"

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
