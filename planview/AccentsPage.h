#pragma once

#include "ToolPalettePage.h"

// The Accents page: birdbaths, people, pets, the mower and garden ornaments.
class AccentsPage : public ToolPalettePage
{
public:
    static constexpr std::uint32_t HelpId = 6309;

    explicit AccentsPage(Window* parent);
    ~AccentsPage() override;
};
