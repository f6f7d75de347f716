#pragma once

#include "FurnitureKinds.h"
#include "ZELBoxGrobj.h"

// The furniture kind "Diving Board", a box placed by its centre and direction.
class ZELDivingBoard : public ZELBoxGrobj
{
public:
    ZELDivingBoard(const ZELVector2& centre, const ZELVector2& direction, Window* view)
        : ZELBoxGrobj(FurnitureKindOf(Furniture::DivingBoard), centre, direction, view)
    {
    }
    ZELDivingBoard() : ZELBoxGrobj(FurnitureKindOf(Furniture::DivingBoard)) {}
    ZELDivingBoard(const ZELDivingBoard& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
};
