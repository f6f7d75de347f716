#pragma once

#include "ToolPalettePage.h"

// The Furniture page: benches, chairs, tables, the umbrella and the barbeque.
class FurniturePage : public ToolPalettePage
{
public:
    static constexpr std::uint32_t HelpId = 6311;

    explicit FurniturePage(Window* parent);
    ~FurniturePage() override;
};
