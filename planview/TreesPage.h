#pragma once

#include "ToolPalettePage.h"

// The Trees page: a tool for each tree shape, and the plant search.
class TreesPage : public ToolPalettePage
{
public:
    static constexpr std::uint32_t HelpId = 6303;
    static constexpr std::uint16_t PageId = 1904;

    explicit TreesPage(Window* parent);
    ~TreesPage() override;

    // The page's ids go on to the main window's commands as well.
    void ButtonClicked(std::uint16_t id) override;
};
