#include "ZELHedgeGrobj.h"

#include "PlantKindRules.h"
#include "PlantWalks.h"

ZELHedgeGrobj::ZELHedgeGrobj(int record, const ZELVector2& start, const ZELVector2& end, Window* view)
    : ZELScalingPolylineGrobj(PlantLayer, 1, start, end, 2.0f, view)
{
    const ZELVector3 plant = PlantingSize(PlantRecordOrEmpty(record));
    SetScalingThickness(plant.x);
    // The plants are sorted by the height of their boxes.
    const ZELVector3 size = GetSize();
    SetSize({size.x, size.y, plant.z});
}

const char* ZELHedgeGrobj::TypeName() const
{
    return "Hedge";
}

ZELGrobj* ZELHedgeGrobj::Clone() const
{
    return new ZELHedgeGrobj(*this);
}

bool ZELHedgeGrobj::WriteRecord(std::ostream& out)
{
    ZELScalingPolylineGrobj::WriteRecord(out);
    return WriteRecordEnd(out);
}

bool ZELHedgeGrobj::ReadRecord(std::istream& in)
{
    ZELScalingPolylineGrobj::ReadRecord(in);
    return ReadRecordEnd(in);
}

void ZELHedgeGrobj::AddToScene(r3d::Scene*) {}

void ZELHedgeGrobj::AddMaterials(ZELEstimateSink*) {}
