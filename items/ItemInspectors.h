#pragma once

#include "ZELInspectors.h"

// The inspectors that the object bases open, each on its own layout: the item inspector for the
// root's kinds, the length, area and perimeter inspectors for lines, areas and outlines. Each shows
// the object's type name, How-To topics, shopping-list and lock flags, price and notes, and the
// measures of its kind; OK writes back what changed and marks the design modified. Start-up points
// TheInspectors at TheItemInspectors.
class ItemInspectors : public ZELInspectors
{
public:
    ~ItemInspectors() override;

    void InspectItem(ZELGrobj& object) override;
    void InspectLength(ZELGrobj& object) override;
    void InspectArea(ZELGrobj& object) override;
    void InspectPerimeter(ZELGrobj& object) override;
};

extern ItemInspectors TheItemInspectors;
