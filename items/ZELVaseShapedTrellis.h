#pragma once

#include "FurnitureKinds.h"
#include "ZELBoxGrobj.h"

// The furniture kind "Vase-shaped Trellis", a box placed by its centre and direction.
class ZELVaseShapedTrellis : public ZELBoxGrobj
{
public:
    ZELVaseShapedTrellis(const ZELVector2& centre, const ZELVector2& direction, Window* view)
        : ZELBoxGrobj(FurnitureKindOf(Furniture::VaseShapedTrellis), centre, direction, view)
    {
    }
    ZELVaseShapedTrellis() : ZELBoxGrobj(FurnitureKindOf(Furniture::VaseShapedTrellis)) {}
    ZELVaseShapedTrellis(const ZELVaseShapedTrellis& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
};
