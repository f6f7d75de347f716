#pragma once

#include "ToolPalettePage.h"

// The Accents section's second page: sundials, lanterns, columns, sculptures and boulders.
class AccentsPage2 : public ToolPalettePage
{
public:
    explicit AccentsPage2(Window* parent);
    ~AccentsPage2() override;
};
