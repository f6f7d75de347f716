#pragma once

#include "ToolPalettePage.h"

// The Plants page: hedges, ground covers, the lawn, the garden plants, and the plant search.
class PlantsPage : public ToolPalettePage
{
public:
    static constexpr std::uint32_t HelpId = 6305;

    explicit PlantsPage(Window* parent);
    ~PlantsPage() override;

    // The page's ids go on to the main window's commands as well.
    void ButtonClicked(std::uint16_t id) override;
};
