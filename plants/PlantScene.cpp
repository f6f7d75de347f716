// The single plant's 3D part: one upright picture panel as wide and as tall as the plant.
#include "ZELPlantGrobj.h"

#include "ModelOwner.h"
#include "PlantTextures.h"
#include "SpritePanel.h"

#include "Clump.h"
#include "Scene.h"

void ZELPlantGrobj::AddToScene(r3d::Scene* scene)
{
    if (!scene)
        return;
    float uMin = 0, vMin = 0, uMax = 1, vMax = 1;
    r3d::Texture* texture = LoadPlantTexture(GetRecordNumber(), GetFlowerColorName(),
                                             &uMin, &vMin, &uMax, &vMax);
    if (!texture)
        return;
    const ZELVector3 size = GetSize();
    r3d::Clump* panel = BuildSpritePanel(ZELVector2(size.x, size.z), texture, uMin, vMin, uMax, vMax);
    if (!panel)
        return;
    PlaceClump(panel);
    SetModelOwner(panel, this);
    scene->AddClump(panel);
}
