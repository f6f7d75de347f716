#include "ZELPropertyLine.h"

ZELPropertyLine::ZELPropertyLine(const ZELVector2& corner1, const ZELVector2& corner2, Window* view)
    : ZELBoundaryGrobj(9, 16, corner1, corner2, ZELVector2(30, 30), 8, view)
{
}

const char* ZELPropertyLine::TypeName() const
{
    return "Property Line";
}

ZELGrobj* ZELPropertyLine::Clone() const
{
    return new ZELPropertyLine(*this);
}

std::string ZELPropertyLine::DisplayName() const
{
    return TypeName();
}

void ZELPropertyLine::AddToScene(r3d::Scene*) {}

void ZELPropertyLine::AddMaterials(ZELEstimateSink*) {}

void ZELPropertyLine::DrawLabel(const Rectangle&, OutputDevice*) {}
