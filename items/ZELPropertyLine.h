#pragma once

#include "ZELBoundaryGrobj.h"

// The boundary of the owner's plot: a closed outline drawn as a grey dash-dot line, not filled.
class ZELPropertyLine : public ZELBoundaryGrobj
{
public:
    // The tool's square or box from a drag: LAYER 9, MASK 16 (shown with the tools), 30 x 30 ft for
    // a click, a band 8 pixels wide.
    ZELPropertyLine(const ZELVector2& corner1, const ZELVector2& corner2, Window* view);
    ZELPropertyLine() = default;
    ZELPropertyLine(const ZELPropertyLine& other) = default;

    const char* TypeName() const override;
    std::string DisplayName() const override;
    ZELGrobj* Clone() const override;
    // The outline with a thin grey dash-dot pen and no fill, so what lies inside stays visible.
    void DrawPlan(const Rectangle& area, OutputDevice* device) override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    // No 3D part, no line in the shopping list and no label.
    void AddToScene(r3d::Scene* scene) override;
    void AddMaterials(ZELEstimateSink* sink) override;
    void DrawLabel(const Rectangle& area, OutputDevice* device) override;
};
