#pragma once

#include "FurnitureKinds.h"
#include "ZELBoxGrobj.h"

// The furniture kind "Compost", a box placed by its centre and direction.
class ZELCompost : public ZELBoxGrobj
{
public:
    ZELCompost(const ZELVector2& centre, const ZELVector2& direction, Window* view)
        : ZELBoxGrobj(FurnitureKindOf(Furniture::Compost), centre, direction, view)
    {
    }
    ZELCompost() : ZELBoxGrobj(FurnitureKindOf(Furniture::Compost)) {}
    ZELCompost(const ZELCompost& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
};
