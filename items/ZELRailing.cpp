#include "ZELRailing.h"

#include "ItemInspectors.h"
#include "SoundService.h"
#include "WallLookRows.h"
#include "ZELHowToSink.h"

#include <iterator>

namespace {

// The constructions are the rows of the railing's looks, each brown on the plan, as a TYPE outside
// them is.
constexpr ZELWallGrobj::TypeTable RailingTable = {
    int(std::size(RailingLookRows)), ZELWallGrobj::LookRowConstruction<RailingLookRows>, ColorName::Brown};

} // namespace

ZELRailing::ZELRailing(const ZELVector2& start, const ZELVector2& stop, Window* view)
    : ZELWallGrobj(37, 1, start, stop, view, 4.0f, 0.33f)
{
    SetType(0);
}

const char* ZELRailing::TypeName() const
{
    return "Railing";
}

ZELGrobj* ZELRailing::Clone() const
{
    return new ZELRailing(*this);
}

void ZELRailing::Inspect()
{
    OpenInspector(InspectorKind::ConstructionRunNoWidth, *this);
}

void ZELRailing::AddToScene(r3d::Scene* scene)
{
    if (!HasListedType()) {
        SoundService::Beep();
        return;
    }
    AddPanelRun(scene, RailingLookRows[GetType()]);
}

void ZELRailing::AddHowToTopics(ZELHowToSink* sink)
{
    if (sink != nullptr)
        sink->AddHelpTopic("Help", 6300);
}

const ZELWallGrobj::TypeTable& ZELRailing::Types() const
{
    return RailingTable;
}
