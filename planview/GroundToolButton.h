#pragma once

#include "PaletteButton.h"

// A terrain tool button of the ground palette: no palette of its own, pinned whenever it is pressed,
// so that its tool stays after every use until it is clicked again or another tool is chosen.
class GroundToolButton : public PaletteButton
{
public:
    GroundToolButton(Window* parent, const Bitmap& up, const Bitmap& down, std::uint16_t toolId,
                     const std::string& tip);
    ~GroundToolButton() override;

    void Click() override;
    // Only the picture: the pin is not shown, although the button is pinned while it is down.
    void Paint(const Rectangle& area) override;
};
