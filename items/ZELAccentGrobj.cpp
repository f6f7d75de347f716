#include "ZELAccentGrobj.h"

#include "AccentKinds.h"
#include "ItemInspectors.h"
#include "ModelOwner.h"
#include "PictureAccentRows.h"
#include "SpritePanel.h"
#include "ZELEstimateSink.h"
#include "ZELHowToSink.h"
#include "ZELSoundEffects.h"

#include "Clump.h"
#include "Scene.h"

namespace {

constexpr int AccentHelpId = 5230;

} // namespace

ZELAccentGrobj::ZELAccentGrobj(const AccentKind& kind, const ZELVector2& centre, Window* view)
    : ZELMetafileGrobj(kind.layer, kind.mask, centre, ZELVector3(kind.width, kind.length, kind.height),
                       AccentSymbol(kind), AccentEmptySymbol(), view)
{
    SetSquare(kind.square);
    SetNotResizeable(kind.notResizeable);
    SetMinWidth(1);
    SetMinLength(1);
    SetMaxWidth(kind.maxWidth);
    SetMaxLength(kind.maxLength);
}

ZELAccentGrobj::ZELAccentGrobj(const AccentKind& kind)
{
    SetSymbol(AccentSymbol(kind));
    SetSymbol2(AccentEmptySymbol());
}

bool ZELAccentGrobj::WriteRecord(std::ostream& out)
{
    ZELMetafileGrobj::WriteRecord(out);
    return WriteRecordEnd(out);
}

bool ZELAccentGrobj::ReadAccentRecord(std::istream& in, const AccentKind& kind)
{
    ZELGrobj::ReadRecord(in);
    SetSymbol(AccentSymbol(kind));
    SetSymbol2(AccentEmptySymbol());
    return ReadRecordEnd(in);
}

void ZELAccentGrobj::AddToScene(r3d::Scene* scene)
{
    if (!IsPictureAccent()) {
        ZELMetafileGrobj::AddToScene(scene);
        return;
    }
    const char* tag = ModelTag();
    if (tag == nullptr || scene == nullptr)
        return;
    std::string mask;
    float left = 0, top = 0, right = 1, bottom = 1;
    PictureMaskFor(tag, mask, left, top, right, bottom);
    const ZELVector3 size = GetSize();
    r3d::Clump* panel =
        BuildSpritePanelFromNames(tag, mask.c_str(), ZELVector2(size.x, size.z), left, top, right, bottom);
    if (panel == nullptr)
        return;
    // Never turned: the picture faces north and south, its lower edge on the ground.
    PlaceClump(panel);
    SetModelOwner(panel, this);
    scene->AddClump(panel);
}

void ZELAccentGrobj::AddMaterials(ZELEstimateSink* sink)
{
    if (sink != nullptr)
        sink->AddItemLine(TypeName(), "each", 1.0, this);
}

void ZELAccentGrobj::Inspect()
{
    OpenInspector(IsNotResizeable() ? InspectorKind::Model : InspectorKind::Item, *this);
}

bool ZELAccentGrobj::AllowsHeightOffGround() const
{
    return true;
}

bool PictureMaskFor(const std::string& texture, std::string& mask, float& left, float& top, float& right,
                    float& bottom)
{
    for (const PictureAccentRow& m : PictureAccentRows) {
        if (texture == m.texture) {
            mask = m.mask;
            left = m.left;
            top = m.top;
            right = m.right;
            bottom = m.bottom;
            return true;
        }
    }
    ModelBeep();
    mask = "invalidm";
    left = 0;
    top = 0;
    right = 1;
    bottom = 1;
    return true;
}

void AddAccentHelp(ZELHowToSink* sink)
{
    if (sink != nullptr)
        sink->AddHelpTopic("Help", AccentHelpId);
}
