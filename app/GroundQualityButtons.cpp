#include "GroundQualityButtons.h"

#include "MainWindow.h"
#include "RadioButton.h"
#include "ShellGlobals.h"
#include "SystemServices.h"
#include "WarningBox.h"
#include "ZELLandscape.h"

namespace {

constexpr const char* GroundQualityMemoryCaution =
    "Caution:  How much memory does your system have?\n\nThis option works best with 16 Mb.  "
    "If you have 8 Mb, your Verdalis scene may fail to render.  "
    "To be safe, you may want to save your file first.\n\nProceed anyway?";

bool ProceedDespiteMemory()
{
    if (TotalPhysicalMemoryMB() >= GroundQualityCautionMemoryMB)
        return true;
    return WarningBox(TheMainWindow, WB_OK_CANCEL, GroundQualityMemoryCaution).Execute() == RET_OK;
}

} // namespace

void ShowGroundQualityButtons(RadioButton& low, RadioButton& medium, RadioButton& high)
{
    const int resolution = TheLandscape ? TheLandscape->Grid().Resolution() : ZELGroundGrid::LowResolution;
    low.Check(resolution == ZELGroundGrid::LowResolution);
    medium.Check(resolution == ZELGroundGrid::MediumResolution);
    high.Check(resolution == ZELGroundGrid::HighResolution);
}

void ApplyGroundQualityButtons(RadioButton& low, RadioButton& medium, RadioButton& high, Window& buttons)
{
    ZELGroundGrid* grid = TheLandscape ? &TheLandscape->Grid() : nullptr;
    int wanted = 0;
    if (low.IsChecked())
        wanted = ZELGroundGrid::LowResolution;
    else if (medium.IsChecked())
        wanted = ZELGroundGrid::MediumResolution;
    else if (high.IsChecked())
        wanted = ZELGroundGrid::HighResolution;
    if (wanted == 0)
        return;
    if (wanted != ZELGroundGrid::LowResolution && !ProceedDespiteMemory()) {
        if (grid)
            grid->SetResolution(ZELGroundGrid::LowResolution);
        ShowGroundQualityButtons(low, medium, high);
        buttons.Invalidate();
        buttons.Update();
        return;
    }
    // A grid that does not fit keeps its resolution (the grid has said so).
    if (grid)
        grid->SetResolution(wanted);
}
