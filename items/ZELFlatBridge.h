#pragma once

#include "FurnitureKinds.h"
#include "ZELBoxGrobj.h"

// The furniture kind "Flat Bridge", a box placed by its centre and direction.
class ZELFlatBridge : public ZELBoxGrobj
{
public:
    ZELFlatBridge(const ZELVector2& centre, const ZELVector2& direction, Window* view)
        : ZELBoxGrobj(FurnitureKindOf(Furniture::FlatBridge), centre, direction, view)
    {
    }
    ZELFlatBridge() : ZELBoxGrobj(FurnitureKindOf(Furniture::FlatBridge)) {}
    ZELFlatBridge(const ZELFlatBridge& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
};
