#include "ZELBoxGrobj.h"

#include "ItemInspectors.h"

#include "OutputDevice.h"
#include "PlanCoordinates.h"

bool ZELBoxGrobj::WriteRecord(std::ostream& out)
{
    ZELLineGrobj::WriteRecord(out);
    return WriteRecordEnd(out);
}

bool ZELBoxGrobj::ReadRecord(std::istream& in)
{
    ZELLineGrobj::ReadRecord(in);
    return ReadRecordEnd(in);
}

void ZELBoxGrobj::DrawPlan(const Rectangle&, OutputDevice* device)
{
    if (device != nullptr)
        device->DrawLine(WorldToDevice(mStart), WorldToDevice(mStop));
}

void ZELBoxGrobj::AddToScene(r3d::Scene*) {}

void ZELBoxGrobj::AddMaterials(ZELEstimateSink*) {}

void ZELBoxGrobj::Inspect()
{
    OpenInspector(InspectorKind::Model, *this);
}

bool ZELBoxGrobj::AllowsHeightOffGround() const
{
    return true;
}
