#pragma once

#include "FurnitureKinds.h"
#include "ZELBoxGrobj.h"

// The furniture kind "Pre-fab Shed", a box placed by its centre and direction.
class ZELPrefabShed : public ZELBoxGrobj
{
public:
    ZELPrefabShed(const ZELVector2& centre, const ZELVector2& direction, Window* view)
        : ZELBoxGrobj(FurnitureKindOf(Furniture::PrefabShed), centre, direction, view)
    {
    }
    ZELPrefabShed() : ZELBoxGrobj(FurnitureKindOf(Furniture::PrefabShed)) {}
    ZELPrefabShed(const ZELPrefabShed& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
};
