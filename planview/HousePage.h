#pragma once

#include "ToolPalettePage.h"

// The House section's first page: the house itself, its windows, doors and steps.
class HousePage : public ToolPalettePage
{
public:
    static constexpr std::uint32_t HelpId = 6301;

    explicit HousePage(Window* parent);
    ~HousePage() override;
};
