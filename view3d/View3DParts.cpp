#include "View3DParts.h"

#include "ModelPackaging.h"
#include "ProgramParts.h"
#include "RendererStartup.h"
#include "TextureCache.h"
#include "TextureCacheDialog.h"
#include "View3D.h"
#include "View3DPanel.h"
#include "ZELSurfaceMaterialTable.h"

#include <memory>

void RegisterView3DParts()
{
    // The surface looks are the table's from the start; the table is filled when the 3D layer opens
    // and emptied, and the looks withdrawn, when it closes.
    TheSurfaceLooks = &TheSurfaceMaterialTable;
    ProgramParts& parts = TheProgramParts;
    parts.openRenderer = OpenRenderer;
    parts.closeRenderer = CloseRenderer;
    parts.makeView3D = [](Window& parent) { return std::make_unique<View3D>(&parent); };
    parts.makeView3DPanel = [](Window& parent) { return std::make_unique<View3DPanel>(&parent); };
    parts.updateTextureCache = UpdateTextureCache;
    parts.setTessellate3DView = SetTessellate3DView;
    parts.packageModelsAndTextures = PackageModelsAndTextures;
    parts.measureMaskBounds = MeasureMaskBounds;
    parts.runTextureCacheDialog = [](Window& parent) { TextureCacheDialog(&parent).Execute(); };
}
