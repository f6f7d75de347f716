#include "ZELTypedAreaGrobj.h"

#include "ItemInspectors.h"

void ZELTypedAreaGrobj::Inspect()
{
    OpenInspector(InspectorKind::ConstructionArea, *this);
}
