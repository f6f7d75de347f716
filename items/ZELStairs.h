#pragma once

#include "ZELTypedAreaGrobj.h"

// The area kind "Stairs": where garden stairs go, in the material chosen from its list, which gives
// its fill and ground surface.
class ZELStairs : public ZELTypedAreaGrobj
{
public:
    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
    int BrushIndex() const override;
    int GetTypeCount() const override;
    std::string GetTypeName(int index) const override;
};
