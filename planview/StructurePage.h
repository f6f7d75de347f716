#pragma once

#include "ToolPalettePage.h"

// The Structure page: sheds, greenhouses, trellises, arbors, gazebos, decks and railings.
class StructurePage : public ToolPalettePage
{
public:
    static constexpr std::uint32_t HelpId = 6307;

    explicit StructurePage(Window* parent);
    ~StructurePage() override;
};
