#pragma once

#include "AccentKinds.h"
#include "ZELAccentGrobj.h"

// The accent kind "Gazebo", placed by its centre with a click; a model in 3D.
class ZELGazebo : public ZELAccentGrobj
{
public:
    ZELGazebo(const ZELVector2& centre, Window* view) : ZELAccentGrobj(AccentKindOf(Accent::Gazebo), centre, view) {}
    ZELGazebo() : ZELAccentGrobj(AccentKindOf(Accent::Gazebo)) {}
    ZELGazebo(const ZELGazebo& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
    bool IsPictureAccent() const override;
};
