#pragma once

#include "FurnitureKinds.h"
#include "ZELBoxGrobj.h"

// The furniture kind "Arching Bridge", a box placed by its centre and direction.
class ZELArchingBridge : public ZELBoxGrobj
{
public:
    ZELArchingBridge(const ZELVector2& centre, const ZELVector2& direction, Window* view)
        : ZELBoxGrobj(FurnitureKindOf(Furniture::ArchingBridge), centre, direction, view)
    {
    }
    ZELArchingBridge() : ZELBoxGrobj(FurnitureKindOf(Furniture::ArchingBridge)) {}
    ZELArchingBridge(const ZELArchingBridge& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
};
