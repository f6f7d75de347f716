#pragma once

#include "ZELHedgeGrobj.h"

// A vine: a hedge of climbing plants along its run.
class ZELVineGrobj : public ZELHedgeGrobj
{
public:
    ZELVineGrobj(int record, const ZELVector2& start, const ZELVector2& end, Window* view)
        : ZELHedgeGrobj(record, start, end, view)
    {
    }
    ZELVineGrobj() = default;
    ZELVineGrobj(const ZELVineGrobj& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
