#include "ZELRaisedBed.h"

#include <iterator>

namespace {

// The materials of the list, by TYPE.
constexpr const char* RaisedBedTypeNames[] = {
    "Wood",
    "Concrete Block",
    "Brick",
    "Stone",
};

} // namespace

const char* ZELRaisedBed::TypeName() const
{
    return "Raised Bed";
}

ZELGrobj* ZELRaisedBed::Clone() const
{
    return new ZELRaisedBed(*this);
}

int ZELRaisedBed::BrushIndex() const
{
    return 22;
}

int ZELRaisedBed::GetTypeCount() const
{
    return int(std::size(RaisedBedTypeNames));
}

std::string ZELRaisedBed::GetTypeName(int index) const
{
    return index >= 0 && index < GetTypeCount() ? RaisedBedTypeNames[index] : "*Bad Type*";
}
