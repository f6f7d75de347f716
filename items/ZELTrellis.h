#pragma once

#include "ZELWallGrobj.h"

// The construction kind "Trellis": a free-standing wooden lattice screen. In 3D it stands as
// lattice panels along its run; the shopping list prices it as one item at its own price.
class ZELTrellis : public ZELWallGrobj
{
public:
    // The tool's run from a drag: LAYER 39, 7 ft high, 0.33 ft wide, wooden.
    ZELTrellis(const ZELVector2& start, const ZELVector2& stop, Window* view);
    ZELTrellis() = default;
    ZELTrellis(const ZELTrellis& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
    void AddToScene(r3d::Scene* scene) override;
    // One priced line "each", no entry of its own.
    void AddMaterials(ZELEstimateSink* sink) override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    void Inspect() override;

protected:
    const TypeTable& Types() const override;
};
