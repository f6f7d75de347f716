#pragma once

#include "ToolPalettePage.h"

// Zoom Out, Zoom In, Note and Ruler, below the tool book.
class ViewToolsPalette : public ToolPalettePage
{
public:
    static constexpr std::uint32_t HelpId = 6310;

    explicit ViewToolsPalette(Window* parent);
    void ButtonClicked(std::uint16_t id) override;
};
