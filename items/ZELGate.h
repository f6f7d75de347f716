#pragma once

#include "ZELWallGrobj.h"

// The construction kind "Gate": a garden gate, usually set into a fence, of wood, chain link,
// wrought iron, picket or white picket. In 3D each segment shows the gate's picture once,
// stretched to its length; its estimate lists the parts of one gate of a standard size.
class ZELGate : public ZELWallGrobj
{
public:
    // The tool's run from a drag: LAYER 38, 4 ft high, 0.33 ft wide, picket.
    ZELGate(const ZELVector2& start, const ZELVector2& stop, Window* view);
    ZELGate() = default;
    ZELGate(const ZELGate& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
    void AddToScene(r3d::Scene* scene) override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    void Inspect() override;

protected:
    const TypeTable& Types() const override;
    const EstimateTable& Estimate() const override;
};

// The end of a new gate's run: the release point of a drag of 4 ft or more, else 4 ft from the
// start along the drag, due east when the drag was shorter than 3 pixels.
ZELVector2 GateEnd(const ZELVector2& start, const ZELVector2& stop);
