#pragma once

#include "ZELTypedAreaGrobj.h"

// The area kind "Raised Bed": a raised bed of soil; its fill and ground surface 22.
class ZELRaisedBed : public ZELTypedAreaGrobj
{
public:
    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
    int BrushIndex() const override;
    int GetTypeCount() const override;
    std::string GetTypeName(int index) const override;
};
