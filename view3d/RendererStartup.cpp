#include "RendererStartup.h"

#include "Folders.h"
#include "ModelLoading.h"
#include "PaletteMode.h"
#include "RenderLibrary.h"
#include "SystemServices.h"
#include "ZELSurfaceMaterialTable.h"

void OpenRenderer()
{
    r3d::RenderLibrary::Open();
    // Models and textures are found by name in the models folder, then the textures folder, then the
    // add-on folder when one is set.
    r3d::RenderLibrary::AddSearchPath(GetModelsDir());
    r3d::RenderLibrary::AddSearchPath(GetTextureDir());
    const std::string addOn = GetAddOnDir();
    if (!addOn.empty())
        r3d::RenderLibrary::AddSearchPath(addOn);
    // A palette display would be handed the main window's palette here; the layer never reports one.
    FillMaterialTable();
    TheSurfaceLooks = &TheSurfaceMaterialTable;
    SetRendererMemoryHooks({ReleaseSurfaceMaterials, DestroyUnusedTextures});
    ThePaletteMode = r3d::RenderLibrary::IsPaletteDisplay() ? 1 : 0;
}

void CloseRenderer()
{
    SetRendererMemoryHooks({});
    if (TheSurfaceLooks == &TheSurfaceMaterialTable)
        TheSurfaceLooks = nullptr;
    DeleteSurfaceMaterials();
    ForgetLoadedModels();
    r3d::RenderLibrary::Close();
}
