#pragma once

#include "FurnitureKinds.h"
#include "ZELBoxGrobj.h"

// The furniture kind "Greenhouse", a box placed by its centre and direction.
class ZELGreenhouse : public ZELBoxGrobj
{
public:
    ZELGreenhouse(const ZELVector2& centre, const ZELVector2& direction, Window* view)
        : ZELBoxGrobj(FurnitureKindOf(Furniture::Greenhouse), centre, direction, view)
    {
    }
    ZELGreenhouse() : ZELBoxGrobj(FurnitureKindOf(Furniture::Greenhouse)) {}
    ZELGreenhouse(const ZELGreenhouse& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
};
