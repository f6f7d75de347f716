#pragma once

#include "FurnitureKinds.h"
#include "ZELBoxGrobj.h"

// The furniture kind "Planter", a box placed by its centre and direction.
class ZELPlanter : public ZELBoxGrobj
{
public:
    ZELPlanter(const ZELVector2& centre, const ZELVector2& direction, Window* view)
        : ZELBoxGrobj(FurnitureKindOf(Furniture::Planter), centre, direction, view)
    {
    }
    ZELPlanter() : ZELBoxGrobj(FurnitureKindOf(Furniture::Planter)) {}
    ZELPlanter(const ZELPlanter& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
};
