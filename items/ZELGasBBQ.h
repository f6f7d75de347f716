#pragma once

#include "FurnitureKinds.h"
#include "ZELBoxGrobj.h"

// The furniture kind "Gas BBQ", a box placed by its centre and direction.
class ZELGasBBQ : public ZELBoxGrobj
{
public:
    ZELGasBBQ(const ZELVector2& centre, const ZELVector2& direction, Window* view)
        : ZELBoxGrobj(FurnitureKindOf(Furniture::GasBBQ), centre, direction, view)
    {
    }
    ZELGasBBQ() : ZELBoxGrobj(FurnitureKindOf(Furniture::GasBBQ)) {}
    ZELGasBBQ(const ZELGasBBQ& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
};
