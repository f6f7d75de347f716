#pragma once

#include "FurnitureKinds.h"
#include "ZELBoxGrobj.h"

// The furniture kind "Jungle Gym", a box placed by its centre and direction.
class ZELJungleGym : public ZELBoxGrobj
{
public:
    ZELJungleGym(const ZELVector2& centre, const ZELVector2& direction, Window* view)
        : ZELBoxGrobj(FurnitureKindOf(Furniture::JungleGym), centre, direction, view)
    {
    }
    ZELJungleGym() : ZELBoxGrobj(FurnitureKindOf(Furniture::JungleGym)) {}
    ZELJungleGym(const ZELJungleGym& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
};
