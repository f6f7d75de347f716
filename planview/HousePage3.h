#pragma once

#include "ToolPalettePage.h"

// The House section's third page: the bubble annotation.
class HousePage3 : public ToolPalettePage
{
public:
    explicit HousePage3(Window* parent);
    ~HousePage3() override;
};
