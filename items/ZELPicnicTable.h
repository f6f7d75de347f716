#pragma once

#include "FurnitureKinds.h"
#include "ZELBoxGrobj.h"

// The furniture kind "Picnic Table", a box placed by its centre and direction.
class ZELPicnicTable : public ZELBoxGrobj
{
public:
    ZELPicnicTable(const ZELVector2& centre, const ZELVector2& direction, Window* view)
        : ZELBoxGrobj(FurnitureKindOf(Furniture::PicnicTable), centre, direction, view)
    {
    }
    ZELPicnicTable() : ZELBoxGrobj(FurnitureKindOf(Furniture::PicnicTable)) {}
    ZELPicnicTable(const ZELPicnicTable& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
};
