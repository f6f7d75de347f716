#pragma once

#include "ToolPalettePage.h"

// The Plants section's second page: more garden plants, beds, planters and pots.
class PlantsPage2 : public ToolPalettePage
{
public:
    explicit PlantsPage2(Window* parent);
    ~PlantsPage2() override;
};
