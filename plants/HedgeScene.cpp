// The hedge's 3D part: one upright picture panel for each plant of the row, standing on the ground.
#include "ZELHedgeGrobj.h"

#include "PlantTextures.h"
#include "SpritePanel.h"
#include "ZELGroundSurface.h"

#include "Clump.h"
#include "Scene.h"

void ZELHedgeGrobj::AddToScene(r3d::Scene* scene)
{
    if (scene == nullptr)
        return;
    float uMin = 0, vMin = 0, uMax = 1, vMax = 1;
    r3d::Texture* texture = LoadPlantTexture(QuietPlantRecord(), GetFlowerColorName(), &uMin, &vMin, &uMax, &vMax);
    if (texture == nullptr)
        return;
    r3d::Clump* row = r3d::Clump::Create();
    if (row == nullptr)
        return;
    const float w = GetWidth().ToFloat();
    const float h = mPlantHeight;
    for (const ZELVector2& centre : PlantCentres()) {
        r3d::Clump* panel = BuildSpritePanel(ZELVector2(w, h), texture, uMin, vMin, uMax, vMax);
        if (panel == nullptr)
            continue;
        const float ground = GroundHeightAt(centre).ToFloat();
        panel->Translate(r3d::Vector3{centre.x.ToFloat(), ground + h / 2.0f, -centre.y.ToFloat()},
                         r3d::Combine::After);
        if (!row->AddChild(panel))
            r3d::Clump::Destroy(panel);
    }
    // The row is not tied to the hedge: picking in the 3D view passes it by.
    scene->AddClump(row);
}
