#pragma once

#include "ZELWallGrobj.h"

// The construction kind "Railing": a railing of wood or wrought iron along a deck or a stair. In
// 3D it stands as railing panels with an end post closing each segment; its estimate names it but
// lists no materials.
class ZELRailing : public ZELWallGrobj
{
public:
    // The tool's run from a drag: LAYER 37, 4 ft high, 0.33 ft wide, wood.
    ZELRailing(const ZELVector2& start, const ZELVector2& stop, Window* view);
    ZELRailing() = default;
    ZELRailing(const ZELRailing& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
    void AddToScene(r3d::Scene* scene) override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    void Inspect() override;

protected:
    const TypeTable& Types() const override;
};
