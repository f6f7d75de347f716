#include "GroundPalette.h"

#include "GroundQualityButtons.h"
#include "ShellGlobals.h"
#include "ZELLandscape.h"
#include "ZELPlanView.h"

namespace {

// The four tilt buttons and the way each sinks the plot.
struct Tilt
{
    HintBitmapButton GroundPaletteBase::*button;
    ZELVector2 direction;
};
const Tilt Tilts[] = {
    {&GroundPaletteBase::tiltNorthButton, ZELVector2(0, 1)},
    {&GroundPaletteBase::tiltWestButton, ZELVector2(-1, 0)},
    {&GroundPaletteBase::tiltEastButton, ZELVector2(1, 0)},
    {&GroundPaletteBase::tiltSouthButton, ZELVector2(0, -1)},
};

// The quality buttons and the resolution each stands for.
struct Quality
{
    RadioButton GroundPaletteBase::*button;
    int resolution;
};
const Quality Qualities[] = {
    {&GroundPaletteBase::lowButton, ZELGroundGrid::LowResolution},
    {&GroundPaletteBase::mediumButton, ZELGroundGrid::MediumResolution},
    {&GroundPaletteBase::highButton, ZELGroundGrid::HighResolution},
};

} // namespace

GroundPalette::GroundPalette(Window* parent) : GroundPaletteBase(parent)
{
    for (const Tilt& t : Tilts)
        (this->*t.button).SetClickHdl([this, direction = t.direction](Button&) {
            if (TheLandscape)
                TheLandscape->Grid().TiltToward(direction);
            GroundChanged();
        });
    resetButton.SetClickHdl([this](Button&) {
        if (TheLandscape)
            TheLandscape->Grid().Flatten();
        GroundChanged();
    });
    for (const Quality& q : Qualities)
        (this->*q.button).SetClickHdl([this, resolution = q.resolution](Button&) {
            if (TheLandscape)
                TheLandscape->Grid().SetResolution(resolution);
            ShowGroundQuality();
            GroundChanged();
        });
}

void GroundPalette::SelectFirstTool() {}

// The ground tools have no buttons of their own here yet: nothing to release, nothing pinned.
void GroundPalette::ReleaseAll() {}

bool GroundPalette::AnyButtonPinned() const
{
    return false;
}

void GroundPalette::ShowGroundQuality()
{
    ShowGroundQualityButtons(lowButton, mediumButton, highButton);
}

void GroundPalette::GroundChanged()
{
    if (ThePlanView)
        ThePlanView->RedrawAll();
}
