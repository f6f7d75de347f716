#pragma once

#include "AccentKinds.h"
#include "ZELAccentGrobj.h"

// The accent kind "Metal Table", placed by its centre with a click; a model in 3D.
class ZELMetalTable : public ZELAccentGrobj
{
public:
    ZELMetalTable(const ZELVector2& centre, Window* view) : ZELAccentGrobj(AccentKindOf(Accent::MetalTable), centre, view) {}
    ZELMetalTable() : ZELAccentGrobj(AccentKindOf(Accent::MetalTable)) {}
    ZELMetalTable(const ZELMetalTable& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
    bool IsPictureAccent() const override;
};
