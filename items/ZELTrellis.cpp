#include "ZELTrellis.h"

#include "ItemInspectors.h"

ZELTrellis::ZELTrellis(const ZELVector2& start, const ZELVector2& stop, Window* view)
    : ZELWallGrobj(39, 1, start, stop, view, 7.0f, 0.33f)
{
    SetType(0);
}

const char* ZELTrellis::TypeName() const
{
    return "Trellis";
}

ZELGrobj* ZELTrellis::Clone() const
{
    return new ZELTrellis(*this);
}

void ZELTrellis::Inspect()
{
    OpenInspector(InspectorKind::ConstructionRunNoWidth, *this);
}
