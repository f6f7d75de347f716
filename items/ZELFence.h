#pragma once

#include "ZELWallGrobj.h"

// The construction kind "Fence": a fence of posts and panels along its run, in one of six
// constructions (board, picket, wood rail, chain link, white picket, wrought iron). In 3D it
// stands as textured panels, with a post closing each segment where the construction has posts;
// its estimate counts whole modules of the construction per segment.
class ZELFence : public ZELWallGrobj
{
public:
    // The tool's run from a drag: LAYER 37, 4 ft high, 0.33 ft wide, picket.
    ZELFence(const ZELVector2& start, const ZELVector2& stop, Window* view);
    ZELFence() = default;
    ZELFence(const ZELFence& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
    void AddToScene(r3d::Scene* scene) override;
    void AddMaterials(ZELEstimateSink* sink) override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    void Inspect() override;

protected:
    const TypeTable& Types() const override;
};
