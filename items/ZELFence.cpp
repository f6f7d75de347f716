#include "ZELFence.h"

#include "ItemInspectors.h"

ZELFence::ZELFence(const ZELVector2& start, const ZELVector2& stop, Window* view)
    : ZELWallGrobj(37, 1, start, stop, view, 4.0f, 0.33f)
{
    SetType(1);
}

const char* ZELFence::TypeName() const
{
    return "Fence";
}

ZELGrobj* ZELFence::Clone() const
{
    return new ZELFence(*this);
}

void ZELFence::Inspect()
{
    OpenInspector(InspectorKind::ConstructionRunNoWidth, *this);
}
