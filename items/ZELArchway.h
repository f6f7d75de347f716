#pragma once

#include "FurnitureKinds.h"
#include "ZELBoxGrobj.h"

// The furniture kind "Archway", a box placed by its centre and direction.
class ZELArchway : public ZELBoxGrobj
{
public:
    ZELArchway(const ZELVector2& centre, const ZELVector2& direction, Window* view)
        : ZELBoxGrobj(FurnitureKindOf(Furniture::Archway), centre, direction, view)
    {
    }
    ZELArchway() : ZELBoxGrobj(FurnitureKindOf(Furniture::Archway)) {}
    ZELArchway(const ZELArchway& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
};
