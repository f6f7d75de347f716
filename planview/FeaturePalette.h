#pragma once

#include "ToolPalettePage.h"

// Book, Shadows and Growth: the How-To Guide, the Shadow Caster and Growth Over Time.
class FeaturePalette : public ToolPalettePage
{
public:
    static constexpr std::uint32_t HelpId = 6100;

    explicit FeaturePalette(Window* parent);
    void ButtonClicked(std::uint16_t id) override;
};
