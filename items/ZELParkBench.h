#pragma once

#include "FurnitureKinds.h"
#include "ZELBoxGrobj.h"

// The furniture kind "Park Bench", a box placed by its centre and direction.
class ZELParkBench : public ZELBoxGrobj
{
public:
    ZELParkBench(const ZELVector2& centre, const ZELVector2& direction, Window* view)
        : ZELBoxGrobj(FurnitureKindOf(Furniture::ParkBench), centre, direction, view)
    {
    }
    ZELParkBench() : ZELBoxGrobj(FurnitureKindOf(Furniture::ParkBench)) {}
    ZELParkBench(const ZELParkBench& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
};
