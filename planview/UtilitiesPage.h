#pragma once

#include "ToolPalettePage.h"

// The Utilities page: bins, hoses, wires, pipes, meters, drains, lights and sprinklers.
class UtilitiesPage : public ToolPalettePage
{
public:
    static constexpr std::uint32_t HelpId = 6308;

    explicit UtilitiesPage(Window* parent);
    ~UtilitiesPage() override;
};
