#include "ZELVaseShapedTrellis.h"

#include "ZELHowToSink.h"

const char* ZELVaseShapedTrellis::TypeName() const
{
    return FurnitureKindOf(Furniture::VaseShapedTrellis).typeName;
}

bool ZELVaseShapedTrellis::ReadRecord(std::istream& in)
{
    ZELBoxGrobj::ReadRecord(in);
    return ReadRecordEnd(in);
}

ZELGrobj* ZELVaseShapedTrellis::Clone() const
{
    return new ZELVaseShapedTrellis(*this);
}

void ZELVaseShapedTrellis::AddHowToTopics(ZELHowToSink* sink)
{
    AddFurnitureHelp(sink);
}

const char* ZELVaseShapedTrellis::ModelTag() const
{
    return FurnitureKindOf(Furniture::VaseShapedTrellis).modelTag;
}
