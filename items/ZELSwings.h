#pragma once

#include "FurnitureKinds.h"
#include "ZELBoxGrobj.h"

// The furniture kind "Swings", a box placed by its centre and direction.
class ZELSwings : public ZELBoxGrobj
{
public:
    ZELSwings(const ZELVector2& centre, const ZELVector2& direction, Window* view)
        : ZELBoxGrobj(FurnitureKindOf(Furniture::Swings), centre, direction, view)
    {
    }
    ZELSwings() : ZELBoxGrobj(FurnitureKindOf(Furniture::Swings)) {}
    ZELSwings(const ZELSwings& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
};
