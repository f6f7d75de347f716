#pragma once

#include "TabBook.h"
#include "ToolPalettePage.h"

#include <cstdint>
#include <memory>
#include <vector>

// The tool book beside the plan: the fifteen tool pages under nine tabs (House, Trees, Shrubs,
// Plants, Projects, Structure, Furniture, Utilities, Accents), starting on Trees. Releasing its
// buttons releases the ground palette's tool buttons too, so one tool stays pressed in all of them.
class ToolPaletteBook : public TabBook
{
public:
    static constexpr std::int16_t Margin = 8;
    static constexpr std::int16_t TabStep = 1;
    static constexpr std::size_t TreesPageIndex = 3;
    static constexpr std::int32_t LastPageIndex = 14;

    explicit ToolPaletteBook(Window* parent);
    ~ToolPaletteBook() override;

    void ReleaseAllButtons() override;

private:
    std::vector<std::unique_ptr<ToolPalettePage>> mToolPages;
};
