#include "SampleWorkshop.h"

#include "DrawResources.h"
#include "EditCommands.h"
#include "Folders.h"
#include "GuiScript.h"
#include "ProgramRegistration.h"
#include "ProgramResources.h"
#include "ResourceRegistry.h"
#include "ShellGlobals.h"
#include "ZELEditMenu.h"
#include "ZELMaterial.h"
#include "ZELPlantDatabase.h"

SampleWorkshop::Registration::Registration()
{
    RegisterProgramParts();
    ResourceRegistry::Clear();
    RegisterProgramResources();
}

SampleWorkshop::SampleWorkshop()
{
    TheMenuBar = &mMenuBar;
    TheEditMenu = &mMenuBar;
    SetTheLandscape(&mLandscape);
    BuildMaterialCatalogue();
    mFrame.SetOutputSizePixel(Size(1000, 800));
    mView.SetPosSizePixel(Point(0, 0), Size(1000, 800));
    TheTopView = &mView;
}

SampleWorkshop::~SampleWorkshop()
{
    DeleteAllObjects();
    DeleteAllMaterials();
    ThePlantDatabase.Close();
    FreeDrawResources();
    TheTopView = nullptr;
    SetTheLandscape(nullptr);
    TheEditMenu = nullptr;
    TheMenuBar = nullptr;
}

bool SampleWorkshop::OpenPlants(std::string& error)
{
    const std::string path = GetDBDir() + "plants.db";
    if (!ThePlantDatabase.Open(path) || ThePlantDatabase.RecordCount() == 0) {
        error = "the plant database " + path + " could not be read";
        return false;
    }
    return true;
}
