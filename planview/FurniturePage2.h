#pragma once

#include "ToolPalettePage.h"

// The Furniture section's second page: the gas grill.
class FurniturePage2 : public ToolPalettePage
{
public:
    static constexpr std::uint32_t HelpId = 6311;

    explicit FurniturePage2(Window* parent);
    ~FurniturePage2() override;
};
