#pragma once

#include "GroundPaletteBase.h"
#include "GroundPalettePart.h"

// The palette of the slope view: tilting the whole plot, levelling it, and the ground's quality.
class GroundPalette : public GroundPaletteBase, public GroundPalettePart
{
public:
    explicit GroundPalette(Window* parent);

    Window& GetWindow() override { return *this; }
    void SelectFirstTool() override;
    void ShowGroundQuality() override;
    void ReleaseAll() override;
    bool AnyButtonPinned() const override;

private:
    void GroundChanged();
};
