#pragma once

#include "ToolPalettePage.h"

// The Shrubs page: a tool for each shrub shape, the hedge, and the plant search.
class ShrubsPage : public ToolPalettePage
{
public:
    static constexpr std::uint32_t HelpId = 6304;
    static constexpr std::uint16_t PageId = 1905;

    explicit ShrubsPage(Window* parent);
    ~ShrubsPage() override;

    // The page's ids go on to the main window's commands as well.
    void ButtonClicked(std::uint16_t id) override;
};
