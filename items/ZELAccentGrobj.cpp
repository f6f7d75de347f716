#include "ZELAccentGrobj.h"

#include "ItemInspectors.h"

bool ZELAccentGrobj::WriteRecord(std::ostream& out)
{
    ZELMetafileGrobj::WriteRecord(out);
    return WriteRecordEnd(out);
}

bool ZELAccentGrobj::ReadRecord(std::istream& in)
{
    ZELGrobj::ReadRecord(in);
    return ReadRecordEnd(in);
}

void ZELAccentGrobj::AddMaterials(ZELEstimateSink*) {}

void ZELAccentGrobj::Inspect()
{
    OpenInspector(IsNotResizeable() ? InspectorKind::Model : InspectorKind::Item, *this);
}

bool ZELAccentGrobj::AllowsHeightOffGround() const
{
    return true;
}
