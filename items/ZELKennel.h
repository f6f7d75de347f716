#pragma once

#include "FurnitureKinds.h"
#include "ZELBoxGrobj.h"

// The furniture kind "Kennel", a box placed by its centre and direction.
class ZELKennel : public ZELBoxGrobj
{
public:
    ZELKennel(const ZELVector2& centre, const ZELVector2& direction, Window* view)
        : ZELBoxGrobj(FurnitureKindOf(Furniture::Kennel), centre, direction, view)
    {
    }
    ZELKennel() : ZELBoxGrobj(FurnitureKindOf(Furniture::Kennel)) {}
    ZELKennel(const ZELKennel& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
};
