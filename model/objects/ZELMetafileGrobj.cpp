#include "ZELMetafileGrobj.h"

#include "Metafile.h"
#include "ModelOwner.h"
#include "PlanCoordinates.h"
#include "ZELSceneLink.h"

#include "Clump.h"
#include "Scene.h"

ZELMetafileGrobj::ZELMetafileGrobj(std::int32_t layer, std::uint32_t mask, const ZELVector2& centre,
                                   const ZELVector3& size, const Metafile* symbol, const Metafile* symbol2,
                                   Window* view)
    : ZELGrobj(layer, mask, centre, size, view), mSymbol(symbol), mSymbol2(symbol2)
{
    SetPosition({centre.x - size.x / 2.0f, centre.y + size.y / 2.0f});
    SetSize(size);
}

const char* ZELMetafileGrobj::TypeName() const
{
    return "Metafile Object";
}

bool ZELMetafileGrobj::WriteRecord(std::ostream& out)
{
    return ZELGrobj::WriteRecord(out);
}

void ZELMetafileGrobj::DrawPlan(const Rectangle& area, OutputDevice* device)
{
    if (mSymbol == nullptr || device == nullptr || !IsInRect(area))
        return;
    PlayMetafile(*mSymbol, ScreenPos(), ScreenSize(), device);
}

void ZELMetafileGrobj::AddToScene(r3d::Scene* scene)
{
    AddTaggedModel(scene, ModelTag());
}

void ZELMetafileGrobj::SetSymbol(const Metafile* symbol)
{
    mSymbol = symbol;
}

void ZELMetafileGrobj::SetSymbol2(const Metafile* symbol)
{
    mSymbol2 = symbol;
}

const char* ZELMetafileGrobj::ModelTag() const
{
    return nullptr;
}
