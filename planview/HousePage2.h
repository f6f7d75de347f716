#pragma once

#include "ToolPalettePage.h"

// The House section's second page: gutters, the garage, the drive, the road and the lot.
class HousePage2 : public ToolPalettePage
{
public:
    explicit HousePage2(Window* parent);
    ~HousePage2() override;
};
