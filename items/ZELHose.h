#pragma once

#include "FurnitureKinds.h"
#include "ZELBoxGrobj.h"

// The furniture kind "Hose", a box placed by its centre and direction.
class ZELHose : public ZELBoxGrobj
{
public:
    ZELHose(const ZELVector2& centre, const ZELVector2& direction, Window* view)
        : ZELBoxGrobj(FurnitureKindOf(Furniture::Hose), centre, direction, view)
    {
    }
    ZELHose() : ZELBoxGrobj(FurnitureKindOf(Furniture::Hose)) {}
    ZELHose(const ZELHose& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
};
