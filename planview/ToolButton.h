#pragma once

#include "PaletteButton.h"

// The button of the tool pages and the small palettes. Dragged onto the plan and let go there, it
// hands its tool to the plan view at that point.
class ToolButton : public PaletteButton
{
public:
    using PaletteButton::PaletteButton;
    ~ToolButton() override;

    void EndDrag(const MouseEvent& event) override;
};
