#include "GrowthOverTimeDialog.h"

#include "MainWindow.h"
#include "PlantWalks.h"
#include "ShellGlobals.h"
#include "TopView.h"
#include "View3DPart.h"

namespace {

constexpr int GrowthView3DMode = 2;

// The 3D scene is built again from the grown plants without moving the eye; the plan is repainted.
void RedrawGrowthView()
{
    if (TheMainWindow != nullptr && TheMainWindow->GetViewMode() == GrowthView3DMode) {
        if (TheView3D != nullptr)
            TheView3D->Rebuild(false);
    } else if (auto* plan = dynamic_cast<TopView*>(TheTopView)) {
        plan->Redraw();
    }
}

} // namespace

GrowthOverTimeDialog::GrowthOverTimeDialog(Window* parent) : GrowthOverTimeDialogBase(parent)
{
    // Its own handler: the OK-type button shows the grown plants and leaves the dialog open.
    updateButton.SetClickHdl([this](Button&) { UpdatePlantAges(); });
    SaveGrowthOfAll();
}

GrowthOverTimeDialog::~GrowthOverTimeDialog()
{
    RestoreGrowthOfAll();
    RedrawGrowthView();
}

void GrowthOverTimeDialog::UpdatePlantAges()
{
    ApplyGrowthToAll(float(yearsField.GetValue()));
    RedrawGrowthView();
}
