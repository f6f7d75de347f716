#pragma once

#include "FurnitureKinds.h"
#include "ZELBoxGrobj.h"

// The furniture kind "Metal Chair", a box placed by its centre and direction.
class ZELMetalChair : public ZELBoxGrobj
{
public:
    ZELMetalChair(const ZELVector2& centre, const ZELVector2& direction, Window* view)
        : ZELBoxGrobj(FurnitureKindOf(Furniture::MetalChair), centre, direction, view)
    {
    }
    ZELMetalChair() : ZELBoxGrobj(FurnitureKindOf(Furniture::MetalChair)) {}
    ZELMetalChair(const ZELMetalChair& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
};
