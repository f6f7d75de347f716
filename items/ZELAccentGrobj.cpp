#include "ZELAccentGrobj.h"

#include "AccentKinds.h"
#include "ItemInspectors.h"
#include "ModelOwner.h"
#include "SpritePanel.h"
#include "ZELEstimateSink.h"
#include "ZELHowToSink.h"
#include "ZELSoundEffects.h"

#include "Clump.h"
#include "Scene.h"

#include <array>

namespace {

constexpr int AccentHelpId = 5230;

struct PictureMask
{
    const char* texture;
    const char* mask;
    float left, top, right, bottom;
};

// Whole 127ths of the texture, as the pictures are drawn.
constexpr std::array<PictureMask, 7> PictureMasks{{
    {"child__t", "child__m", 0.007874f, 0.007874f, 0.425197f, 1.0f},
    {"dog____t", "dog____m", 0.007874f, 0.031496f, 0.566929f, 0.992126f},
    {"flamgo_t", "flamgo_m", 0.0f, 0.03937f, 0.606299f, 1.0f},
    {"scpltr1t", "scpltr1m", 0.0f, 0.031496f, 0.314961f, 1.0f},
    {"adult__t", "adult__m", 0.086614f, 0.03937f, 0.433071f, 0.968504f},
    {"cat____t", "cat____m", 0.062992f, 0.377953f, 0.937008f, 0.913386f},
    {"whrlgg_t", "whrlgg_m", 0.0f, 0.03937f, 0.409449f, 1.0f},
}};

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
    for (const PictureMask& m : PictureMasks) {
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
