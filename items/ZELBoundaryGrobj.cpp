#include "ZELBoundaryGrobj.h"

bool ZELBoundaryGrobj::WriteRecord(std::ostream& out)
{
    ZELThickPolygonGrobj::WriteRecord(out);
    return WriteRecordEnd(out);
}

bool ZELBoundaryGrobj::ReadRecord(std::istream& in)
{
    ZELThickPolygonGrobj::ReadRecord(in);
    return ReadRecordEnd(in);
}

void ZELBoundaryGrobj::AddToScene(r3d::Scene*) {}

void ZELBoundaryGrobj::AddMaterials(ZELEstimateSink*) {}

void ZELBoundaryGrobj::DrawLabel(const Rectangle&, OutputDevice*) {}
