#include "PlanViewParts.h"

#include "DrawResources.h"
#include "FeaturePalette.h"
#include "GroundPalette.h"
#include "LandscapeSizeDialog.h"
#include "ProgramParts.h"
#include "SelectionBar.h"
#include "ShadowCasterDialog.h"
#include "ToolPaletteBook.h"
#include "TopView.h"
#include "ViewPalette.h"
#include "ViewToolsPalette.h"

#include <memory>

void RegisterPlanViewParts()
{
    ProgramParts& parts = TheProgramParts;
    parts.makeTopView = [](Window& parent) { return std::make_unique<TopView>(&parent); };
    parts.makeSelectionBar = [](Window& parent) { return std::make_unique<SelectionBar>(&parent); };
    parts.makeViewPalette = [](Window& parent) { return std::make_unique<ViewPalette>(&parent); };
    parts.makeFeaturePalette = [](Window& parent) { return std::make_unique<FeaturePalette>(&parent); };
    parts.makeViewToolsPalette = [](Window& parent) { return std::make_unique<ViewToolsPalette>(&parent); };
    parts.makeToolBook = [](Window& parent) { return std::make_unique<ToolPaletteBook>(&parent); };
    parts.makeGroundPalette = [](Window& parent) { return std::make_unique<GroundPalette>(&parent); };
    parts.freeDrawResources = FreeDrawResources;
    parts.runLandscapeSizeDialog = [](Window& parent) { LandscapeSizeDialog(&parent).Execute(); };
    parts.runShadowCasterDialog = [](Window& parent) { ShadowCasterDialog(&parent).Execute(); };
}
