#pragma once

#include "FurnitureKinds.h"
#include "ZELBoxGrobj.h"

// The furniture kind "Plastic Chair", a box placed by its centre and direction.
class ZELPlasticChair : public ZELBoxGrobj
{
public:
    ZELPlasticChair(const ZELVector2& centre, const ZELVector2& direction, Window* view)
        : ZELBoxGrobj(FurnitureKindOf(Furniture::PlasticChair), centre, direction, view)
    {
    }
    ZELPlasticChair() : ZELBoxGrobj(FurnitureKindOf(Furniture::PlasticChair)) {}
    ZELPlasticChair(const ZELPlasticChair& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
};
