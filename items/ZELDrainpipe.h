#pragma once

#include "ZELHouseAttachment.h"

// A drainpipe down a house wall, shown on the plan as a round pipe 0.5 ft across.
class ZELDrainpipe : public ZELHouseAttachment
{
public:
    ZELDrainpipe(ZELHouse* house, std::uint32_t side, ZELScalar location, Window* view);
    // The reader's.
    explicit ZELDrainpipe(ZELHouse* house) : ZELHouseAttachment(house) {}

    const char* TypeName() const override;
    ZELHouseAttachment* CloneForHouse(ZELHouse* newHouse) const override;
    const char* ModelTag() const override;

    // The pipe's circle in the middle of its outline, whatever its WIDTH.
    void DrawPlan(const Rectangle& area, OutputDevice* device) override;
    // A box in the trim look, WIDTH by THICKNESS, from BOTTOM up to the house's eaves: TOP follows
    // the house's HEIGHT at each build and keeps it.
    void AddToScene(r3d::Scene* scene) override;

protected:
    ZELDrainpipe(const ZELDrainpipe& other, ZELHouse* newHouse) : ZELHouseAttachment(other, newHouse) {}
};
