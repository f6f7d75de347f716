#pragma once

#include "FurnitureKinds.h"
#include "ZELBoxGrobj.h"

// The furniture kind "Stone Bench", a box placed by its centre and direction.
class ZELStoneBench : public ZELBoxGrobj
{
public:
    ZELStoneBench(const ZELVector2& centre, const ZELVector2& direction, Window* view)
        : ZELBoxGrobj(FurnitureKindOf(Furniture::StoneBench), centre, direction, view)
    {
    }
    ZELStoneBench() : ZELBoxGrobj(FurnitureKindOf(Furniture::StoneBench)) {}
    ZELStoneBench(const ZELStoneBench& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
};
