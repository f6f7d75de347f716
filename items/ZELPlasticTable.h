#pragma once

#include "AccentKinds.h"
#include "ZELAccentGrobj.h"

// The accent kind "Plastic Table", placed by its centre with a click; a model in 3D.
class ZELPlasticTable : public ZELAccentGrobj
{
public:
    ZELPlasticTable(const ZELVector2& centre, Window* view) : ZELAccentGrobj(AccentKindOf(Accent::PlasticTable), centre, view) {}
    ZELPlasticTable() : ZELAccentGrobj(AccentKindOf(Accent::PlasticTable)) {}
    ZELPlasticTable(const ZELPlasticTable& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
    bool IsPictureAccent() const override;
};
