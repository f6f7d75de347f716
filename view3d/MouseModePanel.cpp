#include "MouseModePanel.h"

#include "ShellGlobals.h"
#include "View3DPart.h"

MouseModePanel::MouseModePanel(Window* parent) : MouseModePanelBase(parent)
{
    ShowMode(false);
    walkButton.SetClickHdl([this](Button&) { WalkClicked(); });
    editButton.SetClickHdl([this](Button&) { EditClicked(); });
}

void MouseModePanel::ShowMode(bool edit)
{
    editButton.Check(edit);
    walkButton.Check(!edit);
}

// The buttons are already as they should be: the view is told not to set them again.
void MouseModePanel::WalkClicked()
{
    if (TheView3D)
        TheView3D->SetMouseMode(0, false);
}

void MouseModePanel::EditClicked()
{
    if (TheView3D)
        TheView3D->SetMouseMode(1, false);
}
