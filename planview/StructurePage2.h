#pragma once

#include "ToolPalettePage.h"

// The Structure section's second page: water, bridges, fountains and play equipment.
class StructurePage2 : public ToolPalettePage
{
public:
    explicit StructurePage2(Window* parent);
    ~StructurePage2() override;
};
