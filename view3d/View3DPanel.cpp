#include "View3DPanel.h"

#include "GroundQualityButtons.h"
#include "ShellGlobals.h"
#include "View3D.h"

namespace {

// The panel's buttons work on the one 3D view, when there is one.
void OnView3D(void (View3D::*step)())
{
    if (auto* view = dynamic_cast<View3D*>(TheView3D))
        (view->*step)();
}

} // namespace

View3DPanel::View3DPanel(Window* parent) : View3DPanelBase(parent) {}

void View3DPanel::ConnectHandlers()
{
    struct Link
    {
        HintBitmapButton& button;
        void (View3D::*step)();
    };
    const Link links[] = {
        {moveForwardButton, &View3D::MoveForward}, {moveBackButton, &View3D::MoveBackward},
        {moveRightButton, &View3D::MoveRight},     {moveLeftButton, &View3D::MoveLeft},
        {turnRightButton, &View3D::RotateRight},   {turnLeftButton, &View3D::RotateLeft},
        {tiltUpButton, &View3D::TiltUp},           {tiltDownButton, &View3D::TiltDown},
        {moveUpButton, &View3D::MoveUp},           {moveDownButton, &View3D::MoveDown},
    };
    for (const Link& link : links)
        link.button.SetClickHdl([step = link.step](Button&) { OnView3D(step); });
    birdViewButton.SetClickHdl([](Button&) {
        OnView3D(&View3D::SetFlyMode);
        TheWalkSound = "chopper.wav";
    });
    groundViewButton.SetClickHdl([](Button&) {
        OnView3D(&View3D::SetWalkMode);
        TheWalkSound = "footstep.wav";
    });
    mConnected = true;
}

void View3DPanel::ShowGroundQuality()
{
    ShowGroundQualityButtons(lowButton, mediumButton, highButton);
}
