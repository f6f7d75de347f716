#pragma once

#include "ToolPalettePage.h"

// Top View, 3D View and Slope View: the button of the view shown stays pressed.
class ViewPalette : public ToolPalettePage
{
public:
    static constexpr std::uint32_t HelpId = 6100;

    explicit ViewPalette(Window* parent);
    void ButtonClicked(std::uint16_t id) override;
};
